#pragma once

#include "scenes/content/GamePictures.h"
#include "scenes/prefabs/UiBuild.h"

namespace engine {
class Scene;
class Screen;
}  // namespace engine

// Where the widgets of a driving level's screen sit, in one place, so that the controls, the
// car's switches, the dashboard, the view switches and the minimap never cover each other on
// any screen, from 4:3 to 21:9 and wider in landscape, and in portrait. The sizes and the rules
// they keep to are uibuild's (UiBuild.h): reference units, fingers at least 44 px and 9 mm,
// text at least 16 px (12 px on small screens), margins to the safe area, gaps between panels.
//
// The Places below give each widget its shape and where it sits on the reference 1280x720
// screen, as the builders make it. When the level starts, and whenever the screen changes, the
// arrangement (addDriveLayout) moves the panels for the screen at hand. Each panel keeps its
// inside as built and is drawn at the screen's scale or larger where its keys or text would
// be too small (a phone's gear keys, a small window's trip computer). The panels go one after
// another into the safe area, each to the first of its spots with room, or slid sideways
// (along an edge) or downwards (down the middle) to the nearest free place:
//
// Landscape:
//   minimap | fuel, brake lamp, gear |        mirror view       | trip computer | gears
//   lamp switches | ride height      | PAUSE VIEW DASH MIRROR   |               | cruise
//           (roof key under the fuel gauge or beside it)
//                                    | mission status, sign     |
//                                    | mission message          |
//                                                                handbrake
//   steering arrows or wheel        speedometer cluster         brake  gas
// On a short wide screen (1280x400) the gear selector stands left of the pedals, the trip
// computer beside it. Where a row of the four switches has no room they go in two rows of two,
// or in a column.
//
// Portrait, with the thumbs' controls at the bottom and the car in the middle:
//   minimap | fuel, brake lamp, gear            trip computer
//   lamp switches | ride height | roof              gears
//            mirror view                            (cruise)
//      PAUSE VIEW DASH MIRROR
//    mission status, sign, message
//               (the car)
//         speedometer cluster                    handbrake
//   steering arrows or wheel                     brake  gas
//
// Where nothing fits at the screen's scale the arrangement tries again at smaller scales: the
// minimum sizes stay, the map and the mirror's picture shrink. The pause and result panels
// open over everything in the middle of the safe area, as large as their text needs and as
// the area allows. A new widget of a driving level gets a Place here and a line in the
// arrangement (DriveLayout.cpp); one that is left out keeps its Place on every screen.
namespace drivelayout {

using uibuild::kBottomCentre;
using uibuild::kBottomLeft;
using uibuild::kBottomRight;
using uibuild::kCentre;
using uibuild::kTopCentre;
using uibuild::kTopLeft;
using uibuild::kTopRight;
using uibuild::Place;
namespace pics = pictures;

// The plain key of the view and dashboard-layout switches.
inline constexpr const char* kSwitchPicture = "SwitchKey";

using uibuild::kGap;
using uibuild::kMargin;

// ---- Top left: the map, the car's status beside it, its switches below. ----
inline constexpr Place kMinimap{kTopLeft, {kMargin, kMargin}, {170.0f, 170.0f}};
inline constexpr float kStatusX = kMargin + 170.0f + kGap;
inline constexpr Place kFuelGauge{
    kTopLeft, {kStatusX, kMargin}, {pics::kFuelPump.x + 8.0f + pics::kFuelBar.x, pics::kFuelBar.y}};
inline constexpr float kStatusRowY = kMargin + pics::kFuelBar.y + kGap;
inline constexpr Place kBrakeLamp{kTopLeft, {kStatusX, kStatusRowY}, pics::kWarningLamp};
inline constexpr Place kGearReadout{
    kTopLeft, {kStatusX + pics::kWarningLamp.x + kGap, kStatusRowY}, {80.0f, 50.0f}};
inline constexpr Place kRoofButton{
    kTopLeft, {kStatusX, kStatusRowY + pics::kWarningLamp.y + kGap}, pics::kKey};
inline constexpr float kSwitchesY = kMargin + 170.0f + kGap;
// Two rows of two.
inline constexpr Place kLampSwitches{
    kTopLeft,
    {kMargin, kSwitchesY},
    {2 * pics::kLampSwitch.x + kGap, 2 * pics::kLampSwitch.y + kGap}};
inline constexpr Place kRideHeight{kTopLeft,
                                   {kMargin + kLampSwitches.size.x + kGap, kSwitchesY},
                                   {pics::kRideButton.x, 2 * pics::kRideButton.y + kGap}};

// ---- Top centre: the rear-view mirror's picture, the view switches under it. ----
inline constexpr Place kRearView{kTopCentre, {0.0f, kMargin}, {280.0f, 100.0f}};
inline constexpr float kSwitchRowY = kMargin + 100.0f + kGap;
inline constexpr float kSwitchPitch = pics::kWideKey.x + kGap;
inline constexpr Place kViewSwitch{kTopCentre, {-kSwitchPitch, kSwitchRowY}, pics::kWideKey};
inline constexpr Place kLayoutSwitch{kTopCentre, {0.0f, kSwitchRowY}, pics::kWideKey};
inline constexpr Place kMirrorButton{kTopCentre, {kSwitchPitch, kSwitchRowY}, pics::kWideKey};

// ---- Top right: the gear selector at the edge, the trip computer beside it. ----
inline constexpr int kGearKeys = 5;  // D, R, N, S and cruise control
inline constexpr Place kGearSelector{
    kTopRight,
    {-kMargin, kMargin},
    {pics::kKey.x, kGearKeys* pics::kKey.y + (kGearKeys - 1) * kGap}};
// Nine lines, and a taller one for the speed, whose font grows to the trip computer's
// largest size at the car's top speed.
inline constexpr float kTripLineHeight = 20.0f;
inline constexpr float kTripSpeedRowHeight = 46.0f;
inline constexpr Place kTripComputer{kTopRight,
                                     {-kMargin - pics::kKey.x - kMargin, kMargin},
                                     {230.0f, 9 * kTripLineHeight + kTripSpeedRowHeight + 10.0f}};

// ---- Bottom right: the gas pedal at the edge, the brake beside it, the handbrake above. ----
inline constexpr Place kGasPedal{kBottomRight, {-kMargin, -kMargin}, pics::kGasPedal};
inline constexpr float kBrakeX = -kMargin - pics::kGasPedal.x - 15.0f;
inline constexpr Place kBrakePedal{kBottomRight, {kBrakeX, -kMargin}, pics::kBrakePedal};
inline constexpr Place kHandbrake{
    kBottomRight, {kBrakeX, -kMargin - pics::kBrakePedal.y - 15.0f}, pics::kHandbrake};

// ---- Bottom left: the steering arrows, or the wheel in their place. ----
inline constexpr Place kSteerLeft{kBottomLeft, {kMargin, -kMargin}, pics::kSteerArrow};
inline constexpr Place kSteerRight{
    kBottomLeft, {kMargin + pics::kSteerArrow.x + 15.0f, -kMargin}, pics::kSteerArrow};
inline constexpr Place kSteeringWheel{kBottomLeft, {kMargin, -kMargin}, pics::kSteeringWheel};

// ---- Bottom centre: the gauges of the three dashboard layouts. ----
inline constexpr Place kCluster{kBottomCentre, {0.0f, -10.0f}, {390.0f, 200.0f}};
inline constexpr Place kCompactTach{kBottomCentre, {0.0f, -kMargin}, {260.0f, 70.0f}};
inline constexpr Place kInteriorTach{kBottomCentre, {0.0f, -200.0f}, {260.0f, 70.0f}};

// ---- The level's menus and the mission's lines: the pause key left of the view switches,
// the mission's status and over-speed sign under them, its message line below; the pause and
// result panels in the middle of the screen while they are open. ----
inline constexpr Place kPauseButton{kTopCentre, {-2 * kSwitchPitch, kSwitchRowY}, pics::kWideKey};
inline constexpr float kMissionRowY = kSwitchRowY + pics::kWideKey.y + kGap;
inline constexpr Place kMissionStatus{kTopCentre, {0.0f, kMissionRowY}, {260.0f, 50.0f}};
inline constexpr Place kSpeedWarning{kTopCentre, {170.0f, kMissionRowY}, {50.0f, 50.0f}};
inline constexpr Place kMissionMessage{
    kTopCentre, {0.0f, kMissionRowY + 50.0f + kGap}, {400.0f, 40.0f}};
inline constexpr Place kPausePanel{kCentre, {0.0f, 0.0f}, {420.0f, 330.0f}};
inline constexpr Place kResultPanel{kCentre, {0.0f, 0.0f}, {620.0f, 360.0f}};

}  // namespace drivelayout

// Lays the driving screen of the scene out for the screen now and whenever it changes.
void addDriveLayout(engine::Scene& scene);
// Lays it out once for this screen (what addDriveLayout does each time).
void arrangeDrivingScreen(engine::Scene& scene, const engine::Screen& screen);

#pragma once

#include "engine/core/ui/StandardPictures.h"
#include "scenes/UiBuild.h"

// Where the widgets of a driving level's screen sit, in one place, so that the controls, the
// car's switches, the dashboard, the view switches and the minimap never cover each other.
// Units are those of the 1280 x 720 reference screen; each group keeps to a corner or an edge,
// so a wider screen spreads them apart and a taller or narrower one (4:3 to 21:9) still fits:
//
//   minimap | fuel, brake lamp, gear |     mirror view     | trip computer | gears
//   lamp switches | ride height      |  VIEW  DASH MIRROR  |               | cruise
//                                                                handbrake
//   steering arrows or wheel        speedometer cluster         brake  gas
namespace drivelayout {

using uibuild::kBottomCentre;
using uibuild::kBottomLeft;
using uibuild::kBottomRight;
using uibuild::kTopCentre;
using uibuild::kTopLeft;
using uibuild::kTopRight;
using uibuild::Place;
namespace pics = engine::pictures;

// The plain key of the view and dashboard-layout switches.
inline constexpr const char* kSwitchPicture = "SwitchKey";

inline constexpr float kMargin = 20.0f;
inline constexpr float kGap = 10.0f;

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

}  // namespace drivelayout

#include "scenes/autopilot/AutopilotRoutes.h"

#include "scenes/autopilot/LaneLine.h"
#include "scenes/autopilot/OldTownTour.h"
#include "scenes/tuning/CityLayout.h"
#include "scenes/tuning/MountainLayout.h"
#include "scenes/tuning/OldTownLayout.h"

namespace autopilotroutes {

namespace {
namespace city = citylayout;
// Turns in the city sweep wide over its 8 m junctions; the old town's are tighter.
constexpr LaneStyle kCityLanes{city::kLaneWidth / 2.0f, 8.0f};
constexpr LaneStyle kTownLanes{oldtown::kHalfRoad / 2.0f, 5.0f};
// The junctions of the city loop by avenue and street.
constexpr int kWestAvenue = 1, kEastAvenue = 5;
constexpr int kSouthStreet = 0, kNorthStreet = 6;
constexpr int kStartStreet = 2;  // the car starts north of this street
// The old town's start lies on the third avenue between the second and third streets.
constexpr TownJunction kTownFrom{2, 1}, kTownTo{2, 2};

engine::Vec3 cityJunction(int avenue, int street) {
    return {city::kAvenueX[avenue], 0.0f, city::kStreetZ[street]};
}
}  // namespace

std::vector<engine::Vec3> cityLoop() {
    const std::vector<engine::Vec3> route = {
        cityJunction(kWestAvenue, kStartStreet), cityJunction(kWestAvenue, kNorthStreet),
        cityJunction(kEastAvenue, kNorthStreet), cityJunction(kEastAvenue, kSouthStreet),
        cityJunction(kWestAvenue, kSouthStreet), cityJunction(kWestAvenue, kStartStreet)};
    return laneLine(city::kStart, route, kCityLanes);
}

std::vector<engine::Vec3> oldTownTour() {
    std::vector<engine::Vec3> route;
    for (TownJunction j : ::oldTownTour(kTownFrom, kTownTo)) route.push_back(junctionMiddle(j));
    return laneLine(oldtown::kStart, route, kTownLanes);
}

std::vector<engine::Vec3> mountainTrack() {
    return mountain::makeTerrain().track;
}

}  // namespace autopilotroutes

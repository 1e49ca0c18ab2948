#pragma once

#include <compare>
#include <vector>

#include "engine/core/Math.h"

// A junction of the old town (scenes/tuning/OldTownLayout): where an avenue meets a street.
struct TownJunction {
    int avenue, street;
    auto operator<=>(const TownJunction&) const = default;
};

engine::Vec3 junctionMiddle(TownJunction j);
// Whether the plan has a road between two neighbouring junctions (the river is crossed only
// on its bridges).
bool townRoadBetween(TownJunction a, TownJunction b);
// How many stretches of road join two neighbouring junctions in the whole town.
int townStretchCount();

// A drive through the town that takes every stretch at least once, turning at junctions but
// never round on the spot: from each junction it takes a stretch not yet driven, or the
// shortest way (no U-turns on the way either) to one. It starts along from -> to.
std::vector<TownJunction> oldTownTour(TownJunction from, TownJunction to);

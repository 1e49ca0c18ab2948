#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "scenes/prefabs/CityBlocks.h"
#include "scenes/tuning/OldTownLayout.h"

// Furnishes one block of the old town: the block of the given kind whose south-west kerb
// corner is at corner, size (x and z) kerb to kerb, behind a pavement of
// oldtown::kPavementWidth. variant picks heights and colours, and mirrors the blocks whose
// layout has no fixed side (the town hall faces south across its square, the church's towers
// look west). The river row is built apart and gives an empty block.
BlockBuild furnishOldTownBlock(oldtown::BlockKind kind, engine::Vec3 corner, engine::Vec3 size,
                               std::uint32_t variant);

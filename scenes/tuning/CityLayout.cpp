#include "scenes/tuning/CityLayout.h"

namespace citylayout {

engine::Vec3 blockCorner(int column, int row) {
    return {kAvenueX[column] + kRoadWidth / 2.0f, 0.0f, kStreetZ[row] + kRoadWidth / 2.0f};
}

std::uint32_t blockVariant(int column, int row) {
    // A small integer hash: neighbours of one kind come out different.
    std::uint32_t h =
        static_cast<std::uint32_t>(column * 73856093) ^ static_cast<std::uint32_t>(row * 19349663);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}

}  // namespace citylayout

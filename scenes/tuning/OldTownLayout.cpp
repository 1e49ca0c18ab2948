#include "scenes/tuning/OldTownLayout.h"

#include "scenes/tuning/CityLayout.h"

namespace oldtown {

engine::Vec3 blockCorner(int column, int row) {
    return {kAvenueX[column] + kHalfRoad, 0.0f, kStreetZ[row] + kHalfRoad};
}

engine::Vec3 blockSize(int column, int row) {
    return {kAvenueX[column + 1] - kAvenueX[column] - kRoadWidth, 0.0f,
            kStreetZ[row + 1] - kStreetZ[row] - kRoadWidth};
}

std::uint32_t blockVariant(int column, int row) {
    // The first city's hash, moved along so the two towns' blocks do not repeat each other.
    constexpr int kShift = 7;
    return citylayout::blockVariant(column + kShift, row + kShift);
}

}  // namespace oldtown

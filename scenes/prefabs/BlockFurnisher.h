#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Math.h"
#include "scenes/prefabs/CityBlocks.h"

// How a building's faces are windowed.
struct Facade {
    float floorHeight;  // 0: no windows, a plain wall
    float sill;         // from the floor to the window's bottom
    float windowHeight;
    float windowWidth;  // 0: one band of glass along the whole face
    float pitch;        // between the centres of neighbouring windows
};

inline constexpr Facade kPlainWalls{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Facade kHouseWindows{3.0f, 0.9f, 1.4f, 1.3f, 3.2f};
inline constexpr Facade kOfficeBands{3.6f, 1.0f, 1.8f, 0.0f, 0.0f};
inline constexpr Facade kCurtainGlass{3.6f, 0.45f, 2.8f, 0.0f, 0.0f};

// Which faces of a building carry windows: the ones a neighbour does not cover.
enum FaceMask : std::uint8_t {
    kSouthFace = 1,
    kEastFace = 2,
    kNorthFace = 4,
    kWestFace = 8,
    kAllFaces = 15,
};

// A block's ground: kerb to kerb, and the width of the pavement round it.
struct BlockShape {
    float width = citylayout::kBlockSize;  // along x
    float depth = citylayout::kBlockSize;  // along z
    float pavement = citylayout::kPavementWidth;
};

// Which way a pitched roof's ridge runs: the gables face the other two sides.
enum class Ridge : std::uint8_t { AlongZ, AlongX };

// Builds one block in its own rectangle of coordinates: x east from 0 to its width and z north
// from 0 to its depth, heights from the top of the block's raised pavement. The block's variant
// may mirror that rectangle east to west and north to south, so blocks of one kind differ.
class BlockFurnisher {
  public:
    BlockFurnisher(BlockBuild& out, engine::Vec3 corner, std::uint32_t variant,
                   BlockShape shape = {});

    // A number from 0 to below n, the same every time for the same block and salt.
    int pick(int n, std::uint32_t salt) const;
    // A colour of the palette, picked the same way.
    template <std::size_t N>
    engine::Color colour(const std::array<engine::Color, N>& palette, std::uint32_t salt) const {
        return palette[pick(static_cast<int>(N), salt)];
    }

    // The raised pavement round the block and under it, with its kerb.
    void slab();
    // Ground of its own over part of the block (grass, a car park's asphalt, a pitch), lifted
    // a little over the pavement where it lies on other ground.
    void area(float x0, float z0, float x1, float z1, engine::Color colour, float lift = 0.0f);
    // A box standing on the pavement, solid unless told otherwise.
    void box(float x0, float z0, float x1, float z1, float height, engine::Color sides,
             engine::Color top, bool solid = true);
    // A building with windowed faces; `from` raises it onto a podium.
    void building(float x0, float z0, float x1, float z1, float height, const Facade& facade,
                  engine::Color wall, engine::Color roof, std::uint8_t faces = kAllFaces,
                  float from = 0.0f);
    // A roof rising to a ridge along the block's z (or x), over the box (x0, z0)-(x1, z1) at
    // eaves.
    void pitchedRoof(float x0, float z0, float x1, float z1, float eaves, float rise,
                     engine::Color colour, Ridge ridge = Ridge::AlongZ);
    // A building up to its eaves under a pitched roof, without the flat top the roof covers.
    void gabledBuilding(float x0, float z0, float x1, float z1, float eaves, float rise,
                        const Facade& facade, engine::Color wall, engine::Color roof, Ridge ridge,
                        std::uint8_t faces = kAllFaces);

    void tree(float x, float z);
    // A parked car, its length along z unless alongX.
    void parkedCar(float x, float z, bool alongX, engine::Color paint);
    // A shipping container, its length along x; level 0 on the ground, 1 stacked on another.
    void container(float x, float z, int level, engine::Color colour);
    // A shape of the shape library, for landmarks; placed in block coordinates.
    void shape(const engine::Mesh& piece, engine::Vec3 at, engine::Color colour,
               engine::Quat rotation = engine::Quat::identity());

    // A ball's hiding place and the spot from which a car drives straight at it.
    void hidingPlace(float x, float z, float leadX, float leadZ);

    // Block coordinates (heights above the pavement) to the world.
    engine::Vec3 world(float x, float y, float z) const;

  private:
    // The four walls of a building from bottom to top over the world box lo-hi, and what the
    // car runs into.
    void walls(engine::Vec3 lo, engine::Vec3 hi, float bottom, float top, const Facade& facade,
               engine::Color wall, std::uint8_t faces, bool solid);
    void face(engine::Vec3 a, engine::Vec3 b, float y0, float y1, const Facade& facade,
              engine::Color wall);
    std::uint8_t worldFaces(std::uint8_t faces) const;
    // The world box of a box in block coordinates.
    void corners(float x0, float z0, float x1, float z1, engine::Vec3& lo, engine::Vec3& hi) const;

    BlockBuild& out_;
    engine::Vec3 corner_;
    std::uint32_t variant_;
    BlockShape shape_;
    bool mirrorX_;
    bool mirrorZ_;
};

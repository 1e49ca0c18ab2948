#pragma once

#include <array>

#include "engine/core/render/Loft.h"
#include "engine/core/render/Mesh.h"

struct CarShape;
struct CarSetup;

// The smooth shapes a car is made of, from its design and its wheels: the body from bumper
// to bumper with its wheel arches, and the cabin on it. Every other part (lamps, trim,
// pillars) lies on their surfaces or on the flat faces that close the body's ends.
class CarBody {
  public:
    struct Arch {
        float z, y, radius;  // the wheel's centre at rest and the arch's radius
    };
    // One end of the body, closed by a flat face: its outline there.
    struct Face {
        float z;
        float bottom, top;
        float halfWidth;
        float facing;  // +1 the front, -1 the rear
    };

    CarBody(const CarShape& shape, const CarSetup& setup);

    const engine::Loft& body() const { return body_; }
    const engine::Loft& cabin() const { return cabin_; }
    const std::array<Arch, 2>& arches() const { return arches_; }  // front, rear
    Face frontFace() const { return face(body_.front(), 1.0f); }
    Face rearFace() const { return face(body_.rear(), -1.0f); }
    // Where the doors' cut lines run along the side, front to back.
    std::vector<float> doorLines() const;

    // The painted panels: the body, and the roof and window pillars on the cabin.
    engine::Mesh bodyMesh() const;
    engine::Mesh roofMesh() const;
    // The cabin's windows, lighter towards the top where they catch the sky.
    engine::Mesh glassMesh() const;
    // The body and the windows cut coarser, for the car seen from far away.
    engine::Mesh farBodyMesh() const;
    engine::Mesh farGlassMesh() const;
    // The dark trim: door lines and handles, sills, bumper lips, grille, intake, diffuser and
    // the arch liners that hide the wheels' wells.
    engine::Mesh trimMesh() const;

    // A piece of the body's side between two heights, from z0 to z1, on the right (side > 0)
    // or the left; heights are measured down from the body's top line when fromTop is set.
    engine::Mesh sidePatch(float z0, float z1, float y0, float y1, float side, float lift,
                           bool fromTop = false) const;
    // A flat rounded panel lying on an end face, centred at (x, y), facing out of that end.
    static engine::Mesh facePanel(const Face& face, float x, float y, float width, float height,
                                  float corner, float lift);

  private:
    Face face(float z, float facing) const;
    engine::Mesh glassMesh(int around) const;

    const CarShape& shape_;
    std::array<Arch, 2> arches_;
    engine::Loft body_;
    engine::Loft farBody_;
    engine::Loft cabin_;
};

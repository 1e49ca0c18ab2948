#pragma once

#include "engine/core/render/Texture.h"

// The game's surfaces, painted by code once and shared. Each repeats seamlessly; the tiling
// given is the repeats per metre that shows it at its true size on a mesh whose texture
// coordinates are in metres.
namespace surfaces {

struct Surface {
    engine::TexturePtr texture;
    float repeatsPerMetre;
};

Surface asphalt();   // dark grey with grain and a few lighter stones
Surface grass();     // mown grass, light and dark patches
Surface concrete();  // pale, with a slab joint every two metres
Surface brick();     // red brick courses in pale mortar
// A building's glass front: dark panes with a sky sheen in frames, a pane every 1.5 m across
// and a storey every 3 m up.
Surface windows();
// Painted lines: worn white paint. Along a ribbon (v in metres): a solid line, and a dashed
// centre line of 3 m dashes every 9 m.
Surface solidLine();
Surface dashedLine();
// A kerb's red and white blocks, a metre each, along a ribbon.
Surface kerb();

}  // namespace surfaces

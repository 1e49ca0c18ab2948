#pragma once

#include "engine/core/Vec2.h"

namespace engine {
class PictureLibrary;
}

// The shapes the menu pictures are drawn for, in reference units.
namespace menupictures {
using engine::Vec2;
// White plates that a widget's colour tints, drawn to be sliced (Image::sliceBorder): the
// corners keep their size on a widget of any size.
inline constexpr Vec2 kPlate{64.0f, 64.0f};
inline constexpr float kPlateBorder = 16.0f;  // "RoundPlate", "PanelGlass"
inline constexpr float kPillBorder = 31.0f;   // "Pill": round ends at any length
// A white ramp from clear at the top to opaque at the bottom, for shading under text.
inline constexpr Vec2 kShade{16.0f, 64.0f};
// White symbols on clear ground.
inline constexpr Vec2 kIcon{64.0f, 64.0f};
// Full-colour pictures of the stages and missions.
inline constexpr Vec2 kScene{240.0f, 135.0f};
}  // namespace menupictures

// Adds the menus' plates, symbols ("IconCoin", "IconMusic", "IconTrophy", "IconGift",
// "IconPlay", "IconGarage", "IconPerson", "IconFacebook", "IconInstagram", "IconClose",
// "IconBack", "IconVideo", "IconLock", "IconCheck", "IconPlus", "IconStar", "IconSteer",
// "IconTilt", "IconArrows", "IconSpinner") and stage pictures ("SceneDrag", "SceneCity",
// "SceneTrack", "SceneBavarian", "SceneOffRoad", "SceneHideSeek", "SceneFuel", "SceneFast").
void addMenuPictures(engine::PictureLibrary& library);

#pragma once

#include "engine/core/Vec2.h"

namespace engine {
class PictureLibrary;
}

// The shapes the game's pictures are drawn for, in reference units. A widget of the same size
// shows its picture undistorted.
namespace pictures {
using engine::Vec2;
inline constexpr Vec2 kGasPedal{110.0f, 200.0f};
inline constexpr Vec2 kBrakePedal{140.0f, 160.0f};
inline constexpr Vec2 kHandbrake{140.0f, 70.0f};
inline constexpr Vec2 kSteerArrow{130.0f, 130.0f};
inline constexpr Vec2 kSteeringWheel{260.0f, 260.0f};
inline constexpr Vec2 kKey{80.0f, 64.0f};  // gear selector, cruise control, roof
inline constexpr Vec2 kLampSwitch{80.0f, 60.0f};
inline constexpr Vec2 kRideButton{80.0f, 60.0f};
inline constexpr Vec2 kWideKey{90.0f, 50.0f};  // the mirror and the view switches
inline constexpr Vec2 kFuelBar{150.0f, 36.0f};
inline constexpr Vec2 kFuelPump{36.0f, 36.0f};
inline constexpr Vec2 kWarningLamp{50.0f, 50.0f};
inline constexpr Vec2 kDialFace{180.0f, 180.0f};
}  // namespace pictures

// Registers the game's pictures in the library, as the game world does when it is made: white
// symbols on dark plates so that a widget's colour tints the symbol and its rim while the
// plate stays dark: pedals, steering arrows and wheel, gear keys, lamp switches, mirror and
// ride-height buttons, the fuel gauge, the brake warning lamp and the dial faces. Named as
// the driving controls name their images. A new picture is a line in GamePictures.cpp.
void addGamePictures(engine::PictureLibrary& library);

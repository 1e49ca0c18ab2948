#pragma once

namespace engine {
class PictureLibrary;
}

// The garage shop's symbols, white on clear ground like the menu's, drawn for the menu's icon
// size: "IconArrowLeft", "IconArrowRight" (browsing), "IconSpray" (paint), "IconEngine",
// "IconGauge" (top speed), "IconPump" (fuel) and "IconEye" (the showcase).
void addGaragePictures(engine::PictureLibrary& library);

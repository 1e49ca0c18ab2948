#pragma once

namespace engine {
class Scene;
class Screen;
}  // namespace engine

// Where the widgets of the main menu's screens sit, on any screen from 21:9 to a phone held
// upright, in one place, keeping to the sizes and rules of uibuild (UiBuild.h) as the driving
// screen does (DriveLayout.h). The builders make each panel for the reference 1280x720
// screen; when the scene starts, and whenever the screen changes, each screen's panels go
// one after another into the safe area, each to the first of its spots with room:
//
// The home screen, in either orientation:
//   title, level                      coins (+) music trophies
//   daily                                         limited offer
//                       hint bubble
//   socials     GARAGE  PLAY  CUSTOMISE (PLAY over the other two where the row is too long)
//                                                      version
// The garage: back and title, coins; the car's figures; the panel keys and the open purchase
// panel beside them (under the figures on an upright screen); the arrows and price at the
// bottom, the showcase key beside them or above.
// The modal cards (customisation, daily reward, free coins, trophies, news) open in the
// middle; those too wide or too tall for the screen lay their contents out anew: the day
// cards, the trophies and the customisation's keys in rows of fewer.
void addMenuLayout(engine::Scene& scene);
// Lays the menu's screens out once for this screen (what addMenuLayout does each time).
void arrangeMenuScreens(engine::Scene& scene, const engine::Screen& screen);

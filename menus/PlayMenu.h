#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

// The stage selection: the player picks a stage, then a row of its list (a mission, or the
// opponent's car in the two races). The choice goes to the level through "CityTrack", "City"
// and "OpCar", and the start button loads the stage's scene behind the loading screen.
class PlayMenu : public engine::Component {
  public:
    // Level scenes are counted from this build index (0 is the intro, 1 this menu).
    static constexpr int kFirstLevelScene = 2;
    static constexpr int kStageCount = 5;

    // ---- Set in the scene ----
    engine::AudioSource* press = nullptr;
    engine::Text* StageTitle = nullptr;
    engine::Text* StageInfo = nullptr;
    engine::Text* StageScrollInfo = nullptr;
    engine::GameObject* StartButton = nullptr;
    engine::Animator* Anim = nullptr;
    std::vector<engine::GameObject*> ScrollItemsDrag;
    std::vector<engine::Text*> ScrollTextDrag;
    engine::GameObject* DragIcon = nullptr;
    std::vector<engine::GameObject*> ScrollItemsCity;
    std::vector<engine::Text*> ScrollTextCity;
    std::vector<engine::GameObject*> CityIcon;  // mission pictures 0 to 3
    std::vector<engine::GameObject*> ScrollItemsTrack;
    std::vector<engine::Text*> ScrollTextTrack;
    engine::GameObject* TrackIcon = nullptr;
    std::vector<engine::GameObject*> ScrollItems;  // every row of the shared list
    std::vector<engine::Text*> ScrollText;
    engine::GameObject* LoadingScreen = nullptr;
    // Tells the player why a stage cannot start (its level is not in this build).
    engine::Text* Notice = nullptr;

    // ---- Kept by the panel ----
    std::int32_t levelPlay = 0;
    std::int32_t SceneToLoad = 0;

    void start() override;
    void SelectStage(int stage);
    void ScrollSelect(int select);
    void back();
    void PlayScene();
    void openLoad();

  private:
    engine::Sequence loadLevel(int buildIndex);
    void click();
    void showOnlyCityIcon(int picture);
    void showRows(const std::vector<engine::GameObject*>& rows);
    void nameOpponents(const std::vector<engine::Text*>& labels);
    void writeStageTexts(int stage);
    void describeMission(int stage, int row);
    void setNotice(const std::string& text);

    bool rowPicked_ = false;  // a row of the stage shown has been picked
};

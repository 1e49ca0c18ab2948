#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "engine/core/app/BuildInfo.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/SoundLibrary.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/core/ui/UiLayout.h"
#include "menus/MainMenu.h"
#include "scenes/content/GameSounds.h"
#include "scenes/levels/IntroScene.h"
#include "scenes/levels/MainMenuScene.h"
#include "services/LocalGamesService.h"
#include "unit/doubles/ServiceDoubles.h"

// The real main-menu scene in a headless world, with test doubles for the platform's
// advertising, notification and browser services, a clock the test sets and the local games
// service. Buttons are pressed as a finger presses them, through the touch routing.
class MenuSceneTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;
    static constexpr int kFingerId = 3;

    MenuSceneTest() {
        world.log().setEcho(false);
        engine::UiEvents::install(world);
        addGameSounds(engine::SoundLibrary::of(world));
        adverts = &installed<AdvertService>(std::make_unique<doubles::ScriptedAdverts>());
        clock = &installed<engine::WallClock>(std::make_unique<doubles::FixedClock>());
        notifications =
            &installed<NotificationService>(std::make_unique<doubles::RecordingNotifications>());
        pages = &installed<WebPages>(std::make_unique<doubles::RecordingWebPages>());
        games = &LocalGamesService::install(world);
        // The intro and the menu; a test adds the level scenes it plays.
        registerIntroScene(world);
        registerMainMenuScene(world);
    }

    // A level scene that only says it was loaded, with the keys it found.
    void stubLevel(int buildIndex) {
        world.scenes().registerScene(
            buildIndex, "level-" + std::to_string(buildIndex),
            [this, buildIndex](engine::Scene&) { loadedLevels.push_back(buildIndex); });
    }

    template <class Interface, class Double>
    Double& installed(std::unique_ptr<Double> service) {
        Double& ref = *service;
        world.addService<Interface>(std::move(service));
        return ref;
    }

    engine::KeyStore& keys() { return world.keys(); }
    // A returning player: the first-visit panels (customisation, news) are behind them.
    void returningPlayer() {
        keys().setInt("MainMFirst", 1);
        keys().setInt(std::string(engine::applicationVersion()), 1);
    }
    // Loads the main menu and lets its panels settle.
    void openMenu(float seconds = 1.0f) {
        world.scenes().load(kMainMenuSceneIndex);
        world.frame(kStep);
        run(seconds);
    }
    void run(float seconds) { world.runSeconds(seconds, kStep); }
    void frames(int n) { world.runFrames(n, kStep); }

    MainMenu& menu() const { return *world.scene().findComponent<MainMenu>(); }
    template <class T>
    T& component() const {
        T* found = world.scene().findComponent<T>();
        if (!found) ADD_FAILURE() << "no such component in the scene";
        return *found;
    }
    // An object by its path of names from a root object ("Canvas/Menu/PlayButton").
    engine::GameObject& object(std::string_view path) const {
        size_t slash = path.find('/');
        engine::GameObject* root = world.scene().findIncludingInactive(path.substr(0, slash));
        engine::GameObject* found = root && slash != std::string_view::npos
                                        ? root->findChild(path.substr(slash + 1))
                                        : root;
        if (!found) throw std::runtime_error("no object " + std::string(path));
        return *found;
    }
    bool shown(std::string_view path) const {
        const engine::GameObject& o = object(path);
        if (!o.activeInHierarchy()) return false;
        auto frame = engine::UiLayout::frameOf(o);
        return !frame || !frame->hidden();
    }
    std::string text(std::string_view path) const {
        return object(path).getComponent<engine::Text>()->text;
    }
    // A finger down and up on the widget's centre, a frame apart, then a frame for the panels.
    void tap(std::string_view path) {
        engine::Rect r = object(path).getComponent<engine::RectTransform>()->screenRect();
        auto& feed = world.service<engine::Input>().feed();
        feed.touchDown(kFingerId, r.center());
        world.frame(kStep);
        feed.touchUp(kFingerId, r.center());
        world.frame(kStep);
    }
    // Taps, then lets the panels finish moving.
    void press(std::string_view path) {
        tap(path);
        run(0.5f);
    }

    mutable engine::World world;
    doubles::ScriptedAdverts* adverts = nullptr;
    doubles::FixedClock* clock = nullptr;
    doubles::RecordingNotifications* notifications = nullptr;
    doubles::RecordingWebPages* pages = nullptr;
    LocalGamesService* games = nullptr;
    std::vector<int> loadedLevels;
};

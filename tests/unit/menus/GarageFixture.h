#pragma once

#include <gtest/gtest.h>

#include <string>

#include "MenuSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "menus/CarMenu.h"
#include "menus/GarageSelector.h"
#include "menus/MainMenu.h"

// The real main-menu scene of a returning player, with the garage shop opened from the main
// menu's garage button. Fingers press the shop's buttons through the touch routing.
class GarageFixture : public MenuSceneTest {
  protected:
    static constexpr int kFinger = 4;

    explicit GarageFixture(int car = 0) {
        returningPlayer();
        keys().setInt("Car", car);
        openMenu();
        press("GarageButton");
        shop = &component<CarMenu>();
        selector = &component<GarageSelector>();
    }

    void setCoins(int coins) {
        keys().setInt("Coins", coins);
        world.frame(kStep);
    }
    engine::Vec2 centreOf(engine::GameObject& widget) {
        return widget.getComponent<engine::RectTransform>()->screenRect().center();
    }
    void fingerDown(engine::GameObject& widget) {
        world.service<engine::Input>().feed().touchDown(kFinger, centreOf(widget));
        world.frame(kStep);
    }
    void fingerUp(engine::GameObject& widget) {
        world.service<engine::Input>().feed().touchUp(kFinger, centreOf(widget));
        world.frame(kStep);
    }
    void click(engine::GameObject& widget) {
        fingerDown(widget);
        fingerUp(widget);
    }
    void click(const std::string& name) { click(object(name)); }
    // Opens a purchase panel with its button and lets it fade in.
    void open(const std::string& panelButton) { press(panelButton); }
    engine::Color colourOf(const std::string& name) {
        return object(name).getComponent<engine::Text>()->color;
    }
    bool adsOpen() { return menu().ads->getBool(engine::Animator::kDefaultFlag); }
    bool menuOpen() { return menu().menuAnim->getBool(engine::Animator::kDefaultFlag); }
    int coins() { return keys().getInt("Coins"); }
    // Steps the stand to car n with the arrows.
    void browseTo(int n) {
        while (selector->Index != n) click("ArrowRight");
        world.frame(kStep);
    }

    CarMenu* shop = nullptr;
    GarageSelector* selector = nullptr;
};

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"

namespace uitest {

using namespace engine;

// A world with the event routing, a 1280x720 screen and one canvas of the same reference
// size, so reference units are pixels unless a test resizes the screen.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() : events(UiEvents::install(world)), input(world.service<Input>()) {
        world.log().setEcho(false);
        canvasObject.addComponent<Canvas>();
    }

    GameObject& widget(const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                       GameObject* parent = nullptr) {
        GameObject& o = world.scene().createObject(name, parent ? parent : &canvasObject);
        o.addComponent<RectTransform>().place(anchor, position, size);
        return o;
    }

    // A button whose events write into the journal as "<name>:press" and so on.
    Button& button(const std::string& name, Vec2 topLeft, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = widget(name, {0, 0}, topLeft, size, parent);
        o.addComponent<Image>();
        Button& b = o.addComponent<Button>();
        b.onPress.push_back([this, name] { journal.push_back(name + ":press"); });
        b.onRelease.push_back([this, name] { journal.push_back(name + ":release"); });
        b.onClick.push_back([this, name] { journal.push_back(name + ":click"); });
        return b;
    }

    void frame() { world.frame(0.02f); }
    // Journal entries since the last call.
    std::vector<std::string> took() { return std::exchange(journal, {}); }

    World world;
    UiEvents& events;
    Input& input;
    InputFeed& feed = input.feed();
    GameObject& canvasObject = world.scene().createObject("canvas");
    std::vector<std::string> journal;
};

using Calls = std::vector<std::string>;

}  // namespace uitest

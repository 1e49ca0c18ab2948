/*
 * Presses the mirror button and checks that its show flag flips between 0 and 1 and that the
 * mirror object's visibility follows it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "vehicle/mirror.h"

using namespace engine;

TEST(MirrorTest, EachPressTogglesTheMirrorStartingWithShowingIt) {
    World world;
    auto& glass = world.scene().createObject("RearViewMirror");
    glass.setActive(false);
    auto& button = world.scene().createObject("MirrorButton").addComponent<mirror>();
    button.Mirror = &glass;
    world.frame(0.0f);
    for (bool shown : {true, false, true}) {
        button.MirrorShow();
        EXPECT_EQ(glass.activeSelf(), shown);
        EXPECT_EQ(button.show, shown ? 1 : 0);
    }
}

// The mirror pointer stays null here, so the press must skip the object and still flip the flag.
TEST(MirrorTest, WithoutAMirrorOnlyTheFlagChanges) {
    World world;
    auto& button = world.scene().createObject("MirrorButton").addComponent<mirror>();
    button.MirrorShow();
    EXPECT_EQ(button.show, 1);
}

/*
 * Checks that setAsLastSibling moves a child to the end of its parent's list without disturbing
 * the others, and that a root accepts the call too.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

TEST(SiblingOrder, LastSiblingMovesToTheEndAndKeepsTheOthersInOrder) {
    World world;
    auto& dial = world.scene().createObject("dial");
    auto& needle = world.scene().createObject("needle", &dial);
    auto& a = world.scene().createObject("a", &dial);
    auto& b = world.scene().createObject("b", &dial);

    needle.setAsLastSibling();
    EXPECT_EQ(dial.children(), (std::vector<GameObject*>{&a, &b, &needle}));
    // Repeating the call on the child that is already last must neither duplicate nor reorder it.
    needle.setAsLastSibling();
    EXPECT_EQ(dial.children(), (std::vector<GameObject*>{&a, &b, &needle}));
    EXPECT_EQ(needle.parent(), &dial);
}

TEST(SiblingOrder, ARootObjectHasNoSiblingsToPass) {
    World world;
    auto& root = world.scene().createObject("root");
    root.setAsLastSibling();
    EXPECT_EQ(root.parent(), nullptr);
}

}  // namespace

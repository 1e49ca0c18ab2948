/*
 * Covers the lookups that help with mistyped words: the nearest known name for a slip, a shortened
 * list of names for a message, and key codes found by name. The first and third tests run tables
 * in which nullopt marks a word that must not be matched.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/input/KeyNames.h"
#include "engine/core/script/NameHints.h"

using namespace engine;

namespace {

TEST(NameHints, ASlipOfTheKeyboardFindsTheNameMeant) {
    const std::vector<std::string> names = {"GasPedal", "BrakePedal", "Handbrake",
                                            "wait",     "wait-until", "tap"};
    // "BrakPedl" lacks two letters and still matches, while "Pedal" lacks three of "GasPedal" and
    // does not. "tp" is one letter short of "tap", yet is refused for its length.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"GasPedl", "GasPedal"},     // a letter missing
        {"GasPedaal", "GasPedal"},   // one too many
        {"wiat", "wait"},            // two swapped
        {"gaspedal", "GasPedal"},    // another case
        {"BrakPedl", "BrakePedal"},  // two letters
        {"wait-untl", "wait-until"},
        {"Pedal", std::nullopt},  // half the name is no slip
        {"tp", std::nullopt},     // two letters are too few to guess from
        {"Throttle", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [typed, meant] : cases) EXPECT_EQ(nearestName(typed, names), meant) << typed;
}

TEST(NameHints, ListsTheFirstNamesAndCountsTheRest) {
    // The second argument is how many names to spell out: 4 names less 2 leaves "2 more", and
    // exactly 2 leaves no tail.
    EXPECT_EQ(listNames({"A", "B", "C", "D"}, 2), "A, B and 2 more");
    EXPECT_EQ(listNames({"A", "B"}, 2), "A, B");
    EXPECT_EQ(listNames({}, 2), "");
}

TEST(KeyNames, KeysByNameInAnyCase) {
    const std::pair<const char*, std::optional<KeyCode>> cases[] = {
        {"a", KeyCode::A},
        {"Z", KeyCode::Z},
        {"7", KeyCode::Alpha7},
        {"alpha0", KeyCode::Alpha0},
        {"F12", KeyCode::F12},
        {"f1", KeyCode::F1},
        {"space", KeyCode::Space},
        {"LEFTARROW", KeyCode::LeftArrow},
        {"RightAlt", KeyCode::RightAlt},
        {"F13", std::nullopt},
        {"F0", std::nullopt},
        {"F", KeyCode::F},  // the letter
        {"AlphaX", std::nullopt},
        {"Alpha", std::nullopt},
        {"AA", std::nullopt},
        {"Spacebar", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [name, key] : cases) EXPECT_EQ(keyCodeNamed(name), key) << name;
    // Keeps the listed names and the lookup in step, so a name offered to the user is one that
    // works.
    for (const std::string& name : keyNames())
        EXPECT_TRUE(keyCodeNamed(name).has_value()) << name << " is listed but not known";
}

}  // namespace

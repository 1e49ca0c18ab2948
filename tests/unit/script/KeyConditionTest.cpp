/*
 * Pins down how a key, an operator and a value are judged against a KeyStore. The condition()
 * helper wraps the three words as scenario arguments, and the tests ask the result whether it
 * holds, what the key holds instead, and how it reads as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/script/KeyCondition.h"
#include "engine/core/script/ScenarioArgs.h"

using namespace engine;

namespace {

// KEY OP VALUE as a scenario line gives it; a VALUE in quotes is a quoted word.
KeyCondition condition(const std::string& key, const std::string& op, const std::string& value) {
    // The quotes are cut off but remembered in the flag, so "123" in quotes stays a text while a
    // bare 123 can be a number.
    bool quoted = value.size() >= 2 && value.front() == '"';
    std::string word = quoted ? value.substr(1, value.size() - 2) : value;
    return KeyCondition::read(
        ScenarioArgs({"KEY", "OP", "VALUE"}, {{key, false}, {op, false}, {word, quoted}}, {}), 0);
}

struct Case {
    const char* key;
    const char* op;
    const char* value;
    bool holds;
};

TEST(KeyCondition, ComparesNumbersWithNumberKeysAndTextWithTextKeys) {
    KeyStore keys;
    keys.setInt("Coins", 250);
    keys.setFloat("XP", 0.1f);
    keys.setFloat("CarSpeed", 13.9f);
    keys.setString("Player", "Ann");
    keys.setString("Plate", "123");
    // The float rows need the typed number brought to float first: 0.1f is about 0.1000000015 and
    // 13.9f about 13.8999996, so comparing as doubles would break XP == 0.1 and make CarSpeed <
    // 13.9 true. An unset key fails != as well as ==.
    const Case cases[] = {
        {"Coins", "==", "250", true},      {"Coins", "!=", "250", false},
        {"Coins", "<", "250", false},      {"Coins", "<=", "250", true},
        {"Coins", ">", "249.5", true},     {"Coins", ">=", "251", false},
        {"XP", "==", "0.1", true},  // the float nearest 0.1
        {"XP", ">", "0.09", true},         {"CarSpeed", "<", "13.9", false},
        {"CarSpeed", ">", "13", true},     {"Player", "==", "Ann", true},
        {"Player", "==", "ann", false},    {"Player", "!=", "Bob", true},
        {"Player", "<", "B", true},        {"Player", "==", "\"Ann\"", true},
        {"Plate", "==", "\"123\"", true},  {"Plate", "==", "123", false},  // a number, not a text
        {"Coins", "==", "\"250\"", false},                                 // a text, not a number
        {"Missing", "==", "0", false},     {"Missing", "!=", "0", false},
        {"Missing", "==", "\"\"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(condition(c.key, c.op, c.value).holds(keys), c.holds)
            << c.key << " " << c.op << " " << c.value;
}

TEST(KeyCondition, SaysWhatTheKeyHoldsInstead) {
    KeyStore keys;
    keys.setFloat("CarSpeed", 3.25f);
    keys.setInt("Coins", 7);
    keys.setString("Player", "Ann");
    EXPECT_EQ(condition("CarSpeed", ">", "10").actual(keys), "CarSpeed is 3.25");
    EXPECT_EQ(condition("Coins", "==", "8").actual(keys), "Coins is 7");
    EXPECT_EQ(condition("Cions", "==", "8").actual(keys), "Cions is not set");
    EXPECT_EQ(condition("Player", "==", "1").actual(keys),
              "Player is the text \"Ann\", not a number");
    EXPECT_EQ(condition("Coins", "==", "seven").actual(keys), "Coins is 7, a number, not a text");
    // The quotes that condition() cut off come back in the printed form.
    EXPECT_EQ(condition("Player", "!=", "\"Bob Ray\"").text(), "Player != \"Bob Ray\"");
}

}  // namespace

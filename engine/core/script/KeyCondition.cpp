/*
 * Reads a three-part test from a scenario's arguments, checks it against the key store and words
 * what the key holds for a message. Whether the wanted value is a number or a text is settled
 * once, in read. After that, holds looks the key up afresh at each call and compares only values
 * of the matching kind, while actual points out a mismatch of kind.
 */
#include "engine/core/script/KeyCondition.h"

#include <cstdio>

#include "engine/core/KeyStore.h"
#include "engine/core/script/ScenarioArgs.h"

namespace engine {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// As the key holds it: ints whole, floats to the digits a float has.
std::string shown(const KeyValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (const auto* s = std::get_if<std::string>(&value)) return "the text " + quoted(*s);
    char buffer[32];
    // Seven digits, so the float nearest 0.1 shows as 0.1 and not as 0.1000000015.
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(std::get<float>(value)));
    return buffer;
}

}  // namespace

KeyCondition KeyCondition::read(const ScenarioArgs& args, size_t first) {
    KeyCondition c;
    c.key_ = args.text(first);
    // The words stand in the same order as Op, because the result is cast straight to it.
    c.op_ = static_cast<Op>(args.choice(first + 1, {"==", "!=", "<", "<=", ">", ">="}));
    const std::string& value = args.text(first + 2);
    double number = 0.0;
    // Quotes force a text: a bare 10 is wanted as a number, a quoted "10" only matches string
    // keys.
    if (!args.quoted(first + 2) && readNumber(value, number))
        c.wanted_ = number;
    else
        c.wanted_ = value;
    c.text_ = c.key_ + " " + args.text(first + 1) + " " +
              (args.quoted(first + 2) ? quoted(value) : value);
    return c;
}

template <class T>
bool KeyCondition::compare(const T& value, const T& wanted) const {
    switch (op_) {
        case Op::Equal:
            return value == wanted;
        case Op::NotEqual:
            return value != wanted;
        case Op::Less:
            return value < wanted;
        case Op::LessOrEqual:
            return value <= wanted;
        case Op::Greater:
            return value > wanted;
        case Op::GreaterOrEqual:
            return value >= wanted;
    }
    return false;
}

bool KeyCondition::holds(const KeyStore& keys) const {
    std::optional<KeyValue> value = keys.value(key_);
    // A missing key fails even a != test.
    if (!value) return false;
    if (const auto* wantedText = std::get_if<std::string>(&wanted_)) {
        const auto* text = std::get_if<std::string>(&*value);
        return text && compare(*text, *wantedText);
    }
    double wanted = std::get<double>(wanted_);
    // A double holds any 32-bit int exactly and the wanted value keeps its fraction: against >
    // 10.5, 11 passes and 10 does not.
    if (const auto* i = std::get_if<std::int32_t>(&*value))
        return compare(static_cast<double>(*i), wanted);
    // At a float's own precision, so "XP == 0.1" holds for the float nearest 0.1.
    if (const auto* f = std::get_if<float>(&*value)) return compare(*f, static_cast<float>(wanted));
    return false;
}

std::string KeyCondition::actual(const KeyStore& keys) const {
    std::optional<KeyValue> value = keys.value(key_);
    if (!value) return key_ + " is not set";
    bool wantText = std::holds_alternative<std::string>(wanted_);
    bool isText = std::holds_alternative<std::string>(*value);
    std::string is = key_ + " is " + shown(*value);
    if (wantText && !isText) return is + ", a number, not a text";
    if (!wantText && isText) return is + ", not a number";
    return is;
}

}  // namespace engine

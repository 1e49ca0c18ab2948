#pragma once

#include <string>
#include <variant>

namespace engine {

class KeyStore;
class ScenarioArgs;

// A test of a key-store value as a scenario writes it: KEY OP VALUE, OP one of == != < <= > >=
// ("CarSpeed > 10", "Player == Ann"). A number compares with an int or float key, a text (any
// word that is no number, or a quoted one) with a string key, in byte order. A missing key or
// one of the other kind never passes.
class KeyCondition {
  public:
    // From the arguments at first, first + 1 and first + 2.
    static KeyCondition read(const ScenarioArgs& args, size_t first);

    bool holds(const KeyStore& keys) const;
    // What the key holds now, for a message: "CarSpeed is 3.25", "Player is not set".
    std::string actual(const KeyStore& keys) const;
    // As the scenario wrote it.
    const std::string& text() const { return text_; }

  private:
    enum class Op { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
    template <class T>
    bool compare(const T& value, const T& wanted) const;

    std::string key_;
    Op op_ = Op::Equal;
    std::variant<double, std::string> wanted_;
    std::string text_;
};

}  // namespace engine

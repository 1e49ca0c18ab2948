/*
 * Defines the built-in scenario commands and gathers them in one table. Each read function works
 * in two stages: it checks the arguments while the scenario is being parsed, then returns a lambda
 * that acts on the ScenarioContext when the step's turn comes. The lambdas hold copies of what
 * they need, because the ScenarioArgs is gone by then. Input commands queue their event and run a
 * frame to deliver it, so the next step sees its effect.
 */
#include "engine/core/script/StandardScenarioCommands.h"

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/TextCase.h"
#include "engine/core/World.h"
#include "engine/core/app/FrameLoop.h"
#include "engine/core/app/StartScene.h"
#include "engine/core/input/KeyNames.h"
#include "engine/core/script/KeyCondition.h"
#include "engine/core/script/NameHints.h"
#include "engine/core/script/ObjectPath.h"
#include "engine/core/script/ScenarioArgs.h"
#include "engine/core/script/ScenarioContext.h"
#include "engine/core/script/ScenarioFailure.h"
#include "engine/core/ui/Text.h"

namespace engine {

namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// ---- Scenes and keys ----

ScenarioAction readScene(const ScenarioArgs& args) {
    std::string scene = args.text(0);
    return [scene](ScenarioContext& c) {
        // Held fingers belong to widgets of the scene about to go. They are cancelled first, so
        // the frame below delivers the cancels and no path stays marked as pressed in the new
        // scene.
        c.input().cancelTouches();
        if (!loadStartScene(c.world().scenes(), scene))
            throw ScenarioFailure("there is no scene " + quoted(scene) + " (by name or number)");
        c.frame();  // the new scene replaces the old one at the end of this frame
        // A scene that has just come in has not started yet, so one that has started here means
        // the old scene is still in place.
        if (c.world().scene().started())
            throw ScenarioFailure("the scene " + quoted(scene) + " did not load");
        c.frame();  // and starts in this one
    };
}

ScenarioAction readSet(const ScenarioArgs& args) {
    std::string key = args.text(0);
    // The type word decides how VALUE is read, so "set Lives int 2.5" fails while the scenario is
    // read, before any key is written.
    switch (args.choice(1, {"int", "float", "string"})) {
        case 0: {
            std::int32_t value = args.integer(2);
            return [key, value](ScenarioContext& c) { c.world().keys().setInt(key, value); };
        }
        case 1: {
            // The range keeps the cast to float from overflowing: 1e39 is a valid double but is
            // refused here.
            float value = static_cast<float>(args.between(2, -FLT_MAX, FLT_MAX));
            return [key, value](ScenarioContext& c) { c.world().keys().setFloat(key, value); };
        }
        default: {
            // Text is taken as it stands, so 12 and "12" store the same string.
            std::string value = args.text(2);
            return [key, value](ScenarioContext& c) { c.world().keys().setString(key, value); };
        }
    }
}

// The draws that follow (the hiding places of a scene loaded after it, say) come from seed N.
ScenarioAction readSeed(const ScenarioArgs& args) {
    const std::int32_t seed = args.integer(0);
    // Checked before the cast below, which would turn -1 into 4294967295. The largest seed is
    // 2147483647, the top of integer's range.
    if (seed < 0) args.reject(0, "a whole number, 0 or more");
    return
        [seed](ScenarioContext& c) { c.world().random().seed(static_cast<std::uint32_t>(seed)); };
}

// ---- Fingers, steering and keys: each is delivered by the frame it runs ----

void press(ScenarioContext& c, const std::string& path) {
    // The order matters: the touch is only queued until the frame runs, and checkTaken can tell
    // who owns the finger only after that.
    c.input().touchDown(path);
    c.frame();
    c.input().checkTaken(path);
}

void release(ScenarioContext& c, const std::string& path) {
    c.input().touchUp(path);
    c.frame();
}

ScenarioAction readPress(const ScenarioArgs& args) {
    return [path = args.text(0)](ScenarioContext& c) { press(c, path); };
}

ScenarioAction readRelease(const ScenarioArgs& args) {
    return [path = args.text(0)](ScenarioContext& c) { release(c, path); };
}

// The finger is down for the one frame that press runs; release then queues the lift and runs
// another.
ScenarioAction readTap(const ScenarioArgs& args) {
    return [path = args.text(0)](ScenarioContext& c) {
        press(c, path);
        release(c, path);
    };
}

ScenarioAction readHold(const ScenarioArgs& args) {
    double seconds = args.atLeast(1, 0.0);
    return [path = args.text(0), seconds](ScenarioContext& c) {
        press(c, path);
        // The wait starts after the frame that delivered the press, so that frame comes on top of
        // SECONDS. With 0 it adds no frames and the hold is the same as a tap.
        c.wait(seconds);
        release(c, path);
    };
}

ScenarioAction readSteer(const ScenarioArgs& args) {
    float value = static_cast<float>(args.between(0, -1.0, 1.0));
    // One frame delivers the new position; the stick then stays there through later steps until
    // another steer, so "steer 0" is needed to centre it.
    return [value](ScenarioContext& c) {
        c.input().steer(value);
        c.frame();
    };
}

ScenarioAction readKey(const ScenarioArgs& args) {
    std::optional<KeyCode> key = keyCodeNamed(args.text(0));
    if (!key) {
        // A near match gives a short hint; without one the message lists what may be written. Both
        // calls throw, so key holds a value below.
        std::optional<std::string> near = nearestName(args.text(0), keyNames());
        if (near) args.reject(0, "a key", "did you mean \"" + *near + "\"?");
        args.reject(0, "a key: " + keyNamesHelp());
    }
    bool down = args.choice(1, {"down", "up"}) == 0;
    // The key stays down after a "down" step until a step with "up", which lets other steps run
    // while it is held.
    return [key = *key, down](ScenarioContext& c) {
        c.input().key(key, down);
        c.frame();
    };
}

// ---- Time ----

ScenarioAction readWait(const ScenarioArgs& args) {
    double seconds = args.atLeast(0, 0.0);
    return [seconds](ScenarioContext& c) { c.wait(seconds); };
}

std::string seconds(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g s", s);
    return buffer;
}

ScenarioAction readWaitUntil(const ScenarioArgs& args) {
    // The condition takes the words KEY OP VALUE from index 0 on, which leaves TIMEOUT at index 3.
    KeyCondition condition = KeyCondition::read(args, 0);
    double timeout = args.atLeast(3, 0.0);
    return [condition, timeout](ScenarioContext& c) {
        const KeyStore& keys = c.world().keys();
        // Tested before each frame, so a condition that already holds passes without running one.
        // The timeout is in game time and does not depend on how fast the frames run.
        if (!c.waitUntil([&] { return condition.holds(keys); }, timeout))
            throw ScenarioFailure(condition.text() + " did not come true within " +
                                  seconds(timeout) + " of game time: " + condition.actual(keys));
    };
}

ScenarioAction readSpeed(const ScenarioArgs& args) {
    constexpr double kSlowest = 0.01, kFastest = 10000.0;  // beyond it, flat out is as fast
    // Only an unquoted max, in any case, means flat out, and is passed on as 0. A quoted "max"
    // goes to between, which refuses it because a quoted word is not a number. A written 0 is
    // refused too, being below kSlowest.
    double speed = args.quoted(0) || !equalIgnoringCase(args.text(0), "max")
                       ? args.between(0, kSlowest, kFastest)
                       : 0.0;
    return [speed](ScenarioContext& c) { c.loop().setSpeed(speed); };
}

// ---- What the game shows ----

ScenarioAction readExpect(const ScenarioArgs& args) {
    // Reads the condition once, during parsing; the key's value is looked up when the step runs.
    // Unlike wait-until, it looks once and runs no frame.
    KeyCondition condition = KeyCondition::read(args, 0);
    return [condition](ScenarioContext& c) {
        if (!condition.holds(c.world().keys()))
            throw ScenarioFailure("expected " + condition.text() + ", but " +
                                  condition.actual(c.world().keys()));
        // Reached only when the condition held, so the summary counts expectations met.
        c.countExpectation();
    };
}

// The label itself, or the first one on it: a button's caption.
const Text* labelOf(const GameObject& object) {
    if (const Text* own = object.getComponent<Text>()) return own;
    return object.getComponentInChildren<Text>();
}

ScenarioAction readExpectText(const ScenarioArgs& args) {
    return [path = args.text(0), text = args.text(1)](ScenarioContext& c) {
        // Looked up when the step runs, since the object may belong to a scene loaded by an
        // earlier step.
        const GameObject& object = objectAtPath(c.world().scene(), path);
        if (!object.activeInHierarchy()) throw ScenarioFailure(path + " is hidden");
        const Text* label = labelOf(object);
        if (!label || !label->enabled()) throw ScenarioFailure(path + " shows no text");
        // The comparison is exact, so capitals and spaces count.
        if (label->text != text)
            throw ScenarioFailure(path + " shows " + quoted(label->text) + ", not " + quoted(text));
        c.countExpectation();
    };
}

ScenarioAction readScreenshot(const ScenarioArgs& args) {
    // Refused while reading, so a headless run reports it with the other faults instead of
    // stopping halfway through.
    if (!args.settings().windowed)
        ScenarioArgs::fail("screenshot needs a window: run the scenario without --headless");
    return [file = args.text(0)](ScenarioContext& c) {
        if (!c.loop().screenshot(file)) throw ScenarioFailure("could not write " + file);
    };
}

}  // namespace

// Builds a fresh table that the caller owns and may extend or override with add. The usage strings
// are more than help: the parser takes the argument count from them, and the readers rely on that
// when they index their arguments. Changing a usage therefore means changing its reader to match.
// None has brackets, so each argument listed is required.
ScenarioCommands standardScenarioCommands() {
    ScenarioCommands commands;
    commands.add({"scene NAME|INDEX",
                  "load a scene by name or build number and run its first frame", readScene});
    commands.add({"set KEY int|float|string VALUE", "write a key of the key store", readSet});
    commands.add(
        {"seed N", "start the game's random numbers again from seed N (0 or more)", readSeed});
    commands.add(
        {"press PATH", "put a finger on the middle of the widget at PATH and hold it", readPress});
    commands.add({"release PATH", "lift the finger that pressed PATH", readRelease});
    commands.add({"tap PATH", "press PATH and lift the finger one frame later", readTap});
    commands.add({"hold PATH SECONDS", "press PATH for SECONDS of game time (a pedal)", readHold});
    commands.add({"steer VALUE", "hold a game controller's left stick at VALUE: -1 left to 1 right",
                  readSteer});
    // The lower-case "down|up" also shapes the error, which reads "expected down or up" instead of
    // naming the argument.
    commands.add({"key NAME down|up", "press or let go of a keyboard key", readKey});
    commands.add({"wait SECONDS", "let SECONDS of game time pass", readWait});
    commands.add({"wait-until KEY OP VALUE TIMEOUT",
                  "let game time pass until KEY OP VALUE holds; fail after TIMEOUT s",
                  readWaitUntil});
    commands.add({"expect KEY OP VALUE", "fail unless KEY OP VALUE holds now (OP: == != < <= > >=)",
                  readExpect});
    commands.add(
        {"expect-text PATH TEXT", "fail unless the label at PATH shows TEXT", readExpectText});
    commands.add(
        {"screenshot FILE", "write a PNG of the window (not with --headless)", readScreenshot});
    // The capital in "N|max" makes errors speak of N, as in "N must be a number".
    commands.add({"speed N|max",
                  "headless: N times faster than real time; max (the default): flat out",
                  readSpeed});
    return commands;
}

}  // namespace engine

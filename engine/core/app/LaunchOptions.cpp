/*
 * Turns the argument list into LaunchOptions, stopping at the first mistake with a message for the
 * user. Arguments are read left to right: a flag sets its bool, while an option with a value
 * passes through takesValue and then readValue, where an empty string means success. Combinations
 * that exclude each other are checked only after the last argument, so the order they were typed
 * in does not matter. On an error the options read so far are returned beside the message.
 */
#include "engine/core/app/LaunchOptions.h"

#include <charconv>

namespace engine {

namespace {

constexpr int kMaxWindowSide = 16384;
// The driving screen's controls cannot all fit a smaller window.
constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 240;

// A whole number from 1 to max, or nothing.
std::optional<int> positive(const std::string& text, int max) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing end with the end of the text refuses trailing characters: "12a" parses as 12 but
    // stops early. Empty text and numbers too big for an int come back as an error from
    // from_chars, and a negative number fails the lower bound.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > max)
        return std::nullopt;
    return value;
}

// Empty when the size is understood and big enough, else what is wrong with it.
std::string parseWindow(const std::string& text, LaunchOptions& options) {
    const std::string bad = "bad value for --window: '" + text + "'";
    size_t x = text.find('x');
    if (x == std::string::npos) return bad;
    // The split is at the first x, so "800x600" gives 800 and 600, while "800x600x2" leaves
    // "600x2" and "800x" leaves nothing for the height, both of which positive refuses.
    auto w = positive(text.substr(0, x), kMaxWindowSide);
    auto h = positive(text.substr(x + 1), kMaxWindowSide);
    if (!w || !h) return bad;
    if (*w < kMinWindowWidth || *h < kMinWindowHeight)
        return "--window " + text + " is too small: the window must be at least " +
               std::to_string(kMinWindowWidth) + "x" + std::to_string(kMinWindowHeight);
    // Stored only once both sides have passed, so a refused size never leaves a half-changed pair.
    options.width = *w;
    options.height = *h;
    return {};
}

// Reads the value of an option that takes one; empty when it is understood, else what is
// wrong with it.
std::string readValue(const std::string& option, const std::string& value, LaunchOptions& o) {
    const std::string bad = "bad value for " + option + ": '" + value + "'";
    // Empty text means "not given" in the screenshot, script and autopilot fields, so accepting it
    // would make the option silently disappear.
    if (value.empty()) return bad;
    if (option == "--window") return parseWindow(value, o);
    if (option == "--scene") {
        o.scene = value;
    } else if (option == "--frames") {
        // The smallest count accepted is 1, so no typed value can collide with kUntilClosed, which
        // is -1.
        auto n = positive(value, 1 << 30);
        if (!n) return bad;
        o.frames = *n;
    } else if (option == "--screenshot") {
        o.screenshot = value;
    } else if (option == "--data-dir") {
        o.dataDir = value;
    } else if (option == "--script") {
        o.script = value;
    } else if (option == "--autopilot") {
        o.autopilot = value;
    } else if (option == "--preset") {
        if (value != "low" && value != "high") return bad;
        o.preset = value;
    }
    return {};
}

// Keep this list in step with readValue: a name found only here would be accepted and ignored, and
// one found only there would be reported as unknown.
bool takesValue(const std::string& option) {
    for (const char* o : {"--scene", "--frames", "--screenshot", "--data-dir", "--window",
                          "--preset", "--script", "--autopilot"})
        if (option == o) return true;
    return false;
}

// The next argument is another option rather than this one's value ("--scene --data-dir X").
bool isOption(const std::string& arg) {
    return arg.starts_with("--");
}

}  // namespace

LaunchParse parseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParse result;
    LaunchOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--frame-time") {
            o.showFrameTime = true;
        } else if (a == "--uncapped") {
            o.uncapped = true;
        } else if (takesValue(a)) {
            if (i + 1 >= args.size() || isOption(args[i + 1])) return {o, a + " needs a value"};
            // The increment consumes the value, so the loop does not read it again as an option:
            // in "--frames 5 --headless", i goes from 0 to 1 here and the loop moves on to 2.
            if (std::string error = readValue(a, args[++i], o); !error.empty()) return {o, error};
        } else {
            return {o, "unknown option '" + a + "'"};
        }
    }
    if (o.headless && !o.screenshot.empty())
        return {o, "--screenshot needs a window, not --headless"};
    if (!o.script.empty() && !o.autopilot.empty())
        return {o, "--script and --autopilot each play a scenario: give one of them"};
    const bool scripted = !o.script.empty() || !o.autopilot.empty();
    // At most one of script and autopilot is set by now, so testing script alone is enough to name
    // the right option in the message.
    if (scripted && (o.frames != LaunchOptions::kUntilClosed || !o.screenshot.empty()))
        return {o, std::string(o.script.empty() ? "--autopilot" : "--script") +
                       " runs until the scenario ends and takes its own screenshots: "
                       "leave out --frames and --screenshot"};
    return result;
}

// The sizes in this text are written by hand: change them together with kMinWindowWidth,
// kMinWindowHeight and the defaults in LaunchOptions.
std::string launchUsage() {
    return "Usage: redline [options]\n"
           "  --scene INDEX|NAME   start in this scene (by build index, or name in any case)\n"
           "  --headless           run without a window or sound, in fixed 0.02 s frames\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    write a PNG of the window after the last frame\n"
           "  --data-dir DIR       keep the saved game in DIR\n"
           "  --window WxH         window size in pixels, at least 320x240 (default 1280x720)\n"
           "  --fullscreen         start fullscreen (F11 switches)\n"
           "  --preset low|high    picture quality (default: the one chosen with F2, else high\n"
           "                       on a graphics card, low on a software renderer)\n"
           "  --frame-time         show the time each frame takes and where it goes (F3 switches)\n"
           "  --uncapped           draw as many frames as it can, to measure the frame rate\n"
           "  --script FILE        play the scenario in FILE, then exit: 0 when it passed, 1\n"
           "                       when it failed; on a fresh save unless --data-dir is given;\n"
           "                       the format is in docs/scenarios.md, its commands below\n"
           "  --autopilot STAGE    the autopilot plays STAGE from a fresh save to its result\n"
           "                       and exits as --script does (stages below); with a window,\n"
           "                       to watch it drive\n"
           "  --help               show this text\n";
}

}  // namespace engine

/*
 * Turns the argument list into options, or into the first error found. The walk goes left to
 * right: flags set a field, while options with a value also consume the next argument, and a
 * repeated option overrides the earlier one. An error returns at once with the options read so
 * far.
 */
#include "engine/core/app/LaunchOptions.h"

#include <charconv>

namespace engine {

namespace {

constexpr int kMaxWindowSide = 16384;

// A whole number from 1 to max, or nothing.
std::optional<int> positive(const std::string& text, int max) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end check refuses "12px";
    // empty and overflowing text come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > max)
        return std::nullopt;
    return value;
}

bool parseWindow(const std::string& text, LaunchOptions& options) {
    size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = positive(text.substr(0, x), kMaxWindowSide);
    // In "1x2x3" the second x stays in the height's text, which is then refused.
    auto h = positive(text.substr(x + 1), kMaxWindowSide);
    // Both sides are checked before either is stored, so a bad size leaves the defaults whole.
    if (!w || !h) return false;
    options.width = *w;
    options.height = *h;
    return true;
}

// Reads the value of an option that takes one; false when it is missing or malformed.
bool readValue(const std::string& option, const std::string& value, LaunchOptions& o) {
    if (option == "--scene") {
        o.scene = value;
    } else if (option == "--frames") {
        // Zero and negative counts are refused, so kUntilClosed can only come from leaving the
        // option out.
        auto n = positive(value, 1 << 30);
        if (!n) return false;
        o.frames = *n;
    } else if (option == "--screenshot") {
        o.screenshot = value;
    } else if (option == "--data-dir") {
        o.dataDir = value;
    } else if (option == "--window") {
        return parseWindow(value, o);
    } else if (option == "--preset") {
        if (value != "low" && value != "high") return false;
        o.preset = value;
    }
    return !value.empty();
}

// Must list the same names as readValue(): one listed only here would be accepted and ignored, one
// only there reported as unknown.
bool takesValue(const std::string& option) {
    for (const char* o :
         {"--scene", "--frames", "--screenshot", "--data-dir", "--window", "--preset"})
        if (option == o) return true;
    return false;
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
        } else if (takesValue(a)) {
            if (i + 1 >= args.size()) return {o, a + " needs a value"};
            // The next argument is taken whatever it looks like: "--scene --headless" asks for a
            // scene named "--headless".
            if (!readValue(a, args[++i], o))
                return {o, "bad value for " + a + ": '" + args[i] + "'"};
        } else {
            return {o, "unknown option '" + a + "'"};
        }
    }
    // Checked after the walk, so the order of the two options does not matter.
    if (o.headless && !o.screenshot.empty())
        return {o, "--screenshot needs a window, not --headless"};
    return result;
}

std::string launchUsage() {
    return "Usage: redline [options]\n"
           "  --scene INDEX|NAME   start in this scene (by build index or name)\n"
           "  --headless           run without a window or sound, in fixed 0.02 s frames\n"
           "  --frames N           run N frames, then exit\n"
           "  --screenshot FILE    write a PNG of the window after the last frame\n"
           "  --data-dir DIR       keep the saved game in DIR\n"
           "  --window WxH         window size in pixels (default 1280x720)\n"
           "  --fullscreen         start fullscreen (F11 switches)\n"
           "  --preset low|high    picture quality (default low)\n"
           "  --help               show this text\n";
}

}  // namespace engine

/*
 * Turns the raw events queued in the feed into the state the game reads during a frame. Once per
 * frame number, update() clears the one-frame flags and replays the events held back last frame
 * ahead of the new ones. Touch, key and pad-button events share one Later, which holds back a
 * change that would undo one made this frame and, from then on, those that follow it. Text, mouse,
 * stick and tilt events take effect at once. Named axes are worked out when read, from the
 * registered axis and its binding.
 */
#include "engine/core/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// Merges the lambdas given to std::visit into one overload set, so the event's type picks the
// handler. An event type with no matching lambda then fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};

bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool isTrigger(GamepadAxis a) {
    return a == GamepadAxis::LeftTrigger || a == GamepadAxis::RightTrigger;
}

// Rescales stick travel past the dead zone to 0..1, keeping its sign.
float pastDeadZone(float v) {
    // The remaining travel is stretched so that the value starts from 0 at the zone's edge,
    // without a jump, and still reaches 1. With a dead zone of 0.15, a stick at 0.575 gives 0.425
    // / 0.85 = 0.5.
    float m = std::abs(v);
    if (m <= Input::kStickDeadZone) return 0.0f;
    return std::copysign((m - Input::kStickDeadZone) / (1.0f - Input::kStickDeadZone), v);
}

}  // namespace

Input::Input(Log* log) : log_(log) {
    bindAxis("Horizontal", {KeyCode::LeftArrow, KeyCode::RightArrow, GamepadAxis::LeftX, false});
    bindAxis("Vertical", {KeyCode::DownArrow, KeyCode::UpArrow, GamepadAxis::LeftY, true});
}

Input& Input::install(World& world) {
    if (Input* installed = world.findService<Input>()) return *installed;
    Input& input = world.addService(std::make_unique<Input>(&world.log()));
    // getKeyDown and getKeyUp need the clock to tell a physics step from a frame update; without
    // it they answer from the frame's flags.
    input.time_ = &world.time();
    return input;
}

void Input::reject(std::string_view what) {
    if (log_) log_->error("Input: ignored " + std::string(what));
}

void Input::setAcceleration(Vec3 g) {
    if (!finite(g)) return reject("an acceleration that is not a number");
    acceleration_ = g;
}

// The pointer leads into gamepads_, which grows and shrinks as pads come and go in update(), so
// don't keep it across frames.
const Gamepad* Input::gamepad(int index) const {
    if (index < 0 || index >= static_cast<int>(gamepads_.size())) return nullptr;
    return &gamepads_[index];
}

void Input::rumble(float lowFrequency, float highFrequency, float seconds) {
    // Tested before clamping, because std::clamp and std::max let a NaN first argument through.
    if (!std::isfinite(lowFrequency) || !std::isfinite(highFrequency) || !std::isfinite(seconds))
        return reject("a rumble request that is not a number");
    rumble_ = RumbleRequest{std::clamp(lowFrequency, 0.0f, 1.0f),
                            std::clamp(highFrequency, 0.0f, 1.0f), std::max(seconds, 0.0f)};
}

VirtualAxis& Input::registerAxis(std::string_view name) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        it = axes_.emplace(std::string(name), std::make_unique<VirtualAxis>(std::string(name)))
                 .first;
    return *it->second;
}

// Destroys the axis, so references that registerAxis returned for it dangle afterwards.
void Input::unregisterAxis(std::string_view name) {
    if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

bool Input::axisRegistered(std::string_view name) const {
    return axes_.find(name) != axes_.end();
}

void Input::bindAxis(std::string_view name, AxisBinding binding) {
    bindings_.insert_or_assign(std::string(name), binding);
}

// Both keys held cancel to 0, which leaves the first gamepad's stick in charge. On a tie the keys
// win: right key down and stick fully left gives 1.
float Input::boundValue(const AxisBinding& binding) const {
    float keys =
        (getKey(binding.positive) ? 1.0f : 0.0f) - (getKey(binding.negative) ? 1.0f : 0.0f);
    float stick = 0.0f;
    if (binding.stick)
        if (const Gamepad* pad = gamepad())
            stick = pastDeadZone(pad->axis(*binding.stick)) * (binding.invertStick ? -1.0f : 1.0f);
    return std::abs(stick) > std::abs(keys) ? stick : keys;
}

float Input::getAxis(std::string_view name) const {
    float value = 0.0f;
    if (auto it = axes_.find(name); it != axes_.end()) value = it->second->value();
    if (auto it = bindings_.find(name); it != bindings_.end()) {
        float bound = boundValue(it->second);
        // Compares distance from 0, not size: 0.4 on screen against -0.7 bound reads -0.7. On a
        // tie the registered value stays.
        if (std::abs(bound) > std::abs(value)) value = bound;
    }
    return value;
}

void Input::update(long frame) {
    if (frame == lastFrame_) return;
    lastFrame_ = frame;
    touches_.beginFrame();
    keys_.beginFrame();
    for (Gamepad& pad : gamepads_) pad.buttons.beginFrame();
    inputString_.clear();
    backspaces_ = 0;

    // Held-back events are older than anything in the feed, so they go first. Some may have to
    // wait again: for down, up, down of one key between two frames, the three changes land in
    // three successive frames.
    std::vector<InputEvent> events = std::exchange(deferred_, {});
    for (InputEvent& e : feed_.take()) events.push_back(std::move(e));
    Later later;
    for (const InputEvent& e : events) apply(e, later);
    deferred_ = std::move(later.events);
}

bool Input::Later::keep(const InputEvent& event, bool mustWait) {
    if (!any && !mustWait) return false;
    events.push_back(event);
    any = true;
    return true;
}

// The order of the test matters: once an event is waiting, touches_ must not see this one, or it
// would overtake.
void Input::applyTouch(const TouchEvent& event, Later& later) {
    // A finger that came down this frame cannot also lift in it: the lift waits.
    if (later.any || !touches_.apply(event)) later.keep(event, true);
}

void Input::applyKey(const KeyEvent& event, Later& later) {
    std::size_t i = index(event.key);
    // Must come before the count below, so that a Backspace held back is counted in the frame it
    // is applied and not twice.
    if (later.keep(event, keys_.undoesThisFrame(i, event.down))) return;
    if (event.down && event.key == KeyCode::Backspace) ++backspaces_;
    event.down ? keys_.press(i) : keys_.release(i);
}

void Input::applyPadButton(const GamepadButtonEvent& event, Later& later) {
    Gamepad* pad = findGamepad(event.id);
    // A button event held back last frame may name a pad that was removed in the meantime; it is
    // dropped.
    if (!pad) return;
    auto b = static_cast<std::size_t>(event.button);
    if (later.keep(event, pad->buttons.undoesThisFrame(b, event.down))) return;
    event.down ? pad->buttons.press(b) : pad->buttons.release(b);
}

// Lets go of everything held as separate releases, so what went down this frame still shows
// held once. The releases are simultaneous: each waits only if it must or if an event before
// them did.
void Input::releaseAll(Later& later) {
    // Each release starts from the state found on entry. If D went down this frame and W earlier,
    // D's release waits but W's still goes through now.
    const bool behind = later.any;
    bool waited = behind;
    auto release = [&](auto&& apply) {
        later.any = behind;
        apply();
        waited = waited || later.any;
    };
    // The ids are copied first because applying a cancel works on the very list being walked.
    std::vector<int> down;
    for (const Touch& t : touches_.touches())
        if (!t.ending()) down.push_back(t.fingerId);
    for (int finger : down)
        release([&] { applyTouch({TouchEvent::Kind::Cancel, finger, {}}, later); });
    for (int k = 0; k < kKeyCodeCount; ++k)
        if (keys_.held(k)) release([&] { applyKey({static_cast<KeyCode>(k), false}, later); });
    for (Gamepad& pad : gamepads_)
        for (int b = 0; b < kGamepadButtonCount; ++b)
            if (pad.buttons.held(b))
                release([&] {
                    applyPadButton({pad.id, static_cast<GamepadButton>(b), false}, later);
                });
    // Restores the order rule for what follows: if one release had to wait, later touch, key and
    // button events wait too.
    later.any = waited;
}

Gamepad* Input::findGamepad(int id) {
    for (Gamepad& pad : gamepads_)
        if (pad.id == id) return &pad;
    return nullptr;
}

void Input::setGamepadAxis(const GamepadAxisEvent& event) {
    Gamepad* pad = findGamepad(event.id);
    int a = static_cast<int>(event.axis);
    // The range check guards the array index below, as Count is also a GamepadAxis value.
    if (!pad || a < 0 || a >= kGamepadAxisCount) return;
    if (!std::isfinite(event.value)) return reject("a gamepad axis value that is not a number");
    float low = isTrigger(event.axis) ? 0.0f : -1.0f;
    pad->axes[a] = std::clamp(event.value, low, 1.0f);
}

void Input::apply(const InputEvent& event, Later& later) {
    std::visit(Overloaded{
                   [&](const TouchEvent& e) {
                       if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y))
                           return reject("a touch position that is not a number");
                       applyTouch(e, later);
                   },
                   [&](const KeyEvent& e) { applyKey(e, later); },
                   [&](const TextEvent& e) { inputString_ += e.utf8; },
                   [&](const MouseMoveEvent& e) { mousePosition_ = e.position; },
                   [&](const GamepadAddedEvent& e) {
                       // An id that is already connected only gets the new name; its axes and held
                       // buttons stay, and no second entry hides behind the first.
                       if (Gamepad* pad = findGamepad(e.id)) {
                           pad->name = e.name;
                       } else {
                           gamepads_.push_back({});
                           gamepads_.back().id = e.id;
                           gamepads_.back().name = e.name;
                       }
                   },
                   [&](const GamepadRemovedEvent& e) {
                       std::erase_if(gamepads_, [&](const Gamepad& p) { return p.id == e.id; });
                   },
                   [&](const GamepadAxisEvent& e) { setGamepadAxis(e); },
                   [&](const GamepadButtonEvent& e) { applyPadButton(e, later); },
                   [&](const AccelerationEvent& e) { setAcceleration(e.acceleration); },
                   [&](const ReleaseAllEvent&) { releaseAll(later); },
               },
               event);
}

// The axes stay registered and only return to 0. Held keys and sticks are not reset, so a bound
// axis can still read other than 0.
void Input::sceneUnloading(World&) {
    for (auto& [name, axis] : axes_) axis->update(0.0f);
}

}  // namespace engine

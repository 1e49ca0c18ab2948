/*
 * Plays the clip in an overlay built from code in the current scene. isReady() checks the file;
 * the base class's show() stores the handler and calls play(), which builds the overlay and hooks
 * the player's ended callback to finish(). From there the base class queues the result for a later
 * frame. player_ points at the scene's component without owning it and is cleared when the advert
 * ends or its scene unloads.
 */
#include "services/ClipAdverts.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/video/VideoPlayer.h"
#include "services/AdvertPlayer.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr engine::Color kBadge{0.85f, 0.14f, 0.11f, 1.0f};
constexpr engine::Color kPlate{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kTrack{1.0f, 1.0f, 1.0f, 0.2f};
// Anchors are fractions of the parent with y growing downwards, so 1 in y is the bottom edge.
constexpr Vec2 kTopLeft{0.0f, 0.0f}, kTopRight{1.0f, 0.0f}, kBottomLeft{0.0f, 1.0f};

GameObject& placed(engine::Scene& scene, GameObject& parent, const char* name, Vec2 anchor,
                   Vec2 position, Vec2 size) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place(anchor, position, size);
    return o;
}

engine::Text& label(GameObject& o, const std::string& text, float size) {
    auto& t = o.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.wrap = false;
    return t;
}

engine::Button& plateButton(engine::Scene& scene, GameObject& parent, const char* name,
                            const char* text, Vec2 position, Vec2 size) {
    GameObject& o = placed(scene, parent, name, kTopRight, position, size);
    auto& plate = o.addComponent<engine::Image>();
    plate.sprite = "RoundPlate";
    plate.color = kPlate;
    GameObject& caption = scene.createObject("Caption", &o);
    caption.addComponent<engine::RectTransform>().stretchToParent();
    label(caption, text, 22.0f);
    return o.addComponent<engine::Button>();
}

// The player's video must be set by the time start() runs, since start() uses it without a null
// check; the other parts are tested before use.
AdvertPlayer& buildOverlay(engine::Scene& scene, const std::string& clip) {
    GameObject& root = scene.createObject("AdvertOverlay");
    root.addComponent<engine::Canvas>().sortingOrder = ClipAdverts::kOverlayOrder;
    auto& backdrop = root.addComponent<engine::Image>();
    backdrop.color = engine::Color::black();
    auto& player = root.addComponent<AdvertPlayer>();

    GameObject& screen = scene.createObject("AdvertScreen", &root);
    screen.addComponent<engine::RectTransform>().stretchToParent();
    player.screen = &screen.addComponent<engine::RawImage>();
    player.video = &screen.addComponent<engine::VideoPlayer>();
    player.video->clip = clip;

    label(placed(scene, root, "AdBadge", kTopLeft, {24, 24}, {56, 32}), "AD", 20.0f)
        .gameObject()
        .addComponent<engine::Image>()
        .color = kBadge;
    player.status =
        &label(placed(scene, root, "AdStatus", kTopLeft, {96, 24}, {260, 32}), "", 20.0f);
    player.status->alignment = engine::TextAnchor::MiddleLeft;

    auto& skip = plateButton(scene, root, "SkipButton", "Skip  \u00BB", {-24, 24}, {150, 52});
    // Capturing the player by reference relies on button and player sharing one overlay, which
    // end() destroys as a whole.
    skip.onClick.push_back([&player] { player.Skip(); });
    player.skipButton = &skip.gameObject();
    // Shares the skip button's corner: the player hides this one in start() and swaps the two once
    // the clip is watched.
    auto& close = plateButton(scene, root, "CloseButton", "\u00D7", {-24, 24}, {64, 64});
    close.onClick.push_back([&player] { player.Close(); });
    player.closeButton = &close.gameObject();

    GameObject& track = placed(scene, root, "AdProgressTrack", kBottomLeft, {0, 0}, {1280, 6});
    auto& rt = *track.getComponent<engine::RectTransform>();
    // Replaces the fixed 1280 width given above: the right anchor moves to 1 and the width delta
    // becomes 0, so the track spans its parent at any width, 6 high.
    rt.anchorMax = {1.0f, 1.0f};
    rt.sizeDelta = {0.0f, 6.0f};
    track.addComponent<engine::Image>().color = kTrack;
    GameObject& fill = scene.createObject("AdProgress", &track);
    fill.addComponent<engine::RectTransform>().stretchToParent();
    player.progress = &fill.addComponent<engine::Image>();
    player.progress->color = kBadge;
    player.progress->fillMethod = engine::FillMethod::Horizontal;
    player.progress->setFillAmount(0.0f);
    return player;
}

}  // namespace

ClipAdverts::ClipAdverts(engine::World& world, std::string clip)
    : world_(world), clip_(std::move(clip)) {}

ClipAdverts& ClipAdverts::install(engine::World& world, std::string clip) {
    auto adverts = std::make_unique<ClipAdverts>(world, std::move(clip));
    ClipAdverts& ref = *adverts;
    // Registered under the base type, which is what RewardedAdvert looks up.
    world.addService<AdvertService>(std::move(adverts));
    return ref;
}

bool ClipAdverts::isReady(std::string_view) const {
    std::error_code error;
    // The error_code overload turns a path that cannot be queried into false instead of an
    // exception.
    return !showing() && std::filesystem::is_regular_file(clip_, error);
}

void ClipAdverts::play(std::string_view) {
    player_ = &buildOverlay(world_.scene(), clip_);
    player_->ended = [this](ShowResult result) {
        // Cleared before finish(), since the overlay is destroyed right after this callback
        // returns.
        player_ = nullptr;
        finish(result);
    };
}

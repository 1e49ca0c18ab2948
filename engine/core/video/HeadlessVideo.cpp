/*
 * Stands in for real video by counting time and painting flat grey pictures. Each decoder keeps a
 * reference to the HeadlessVideo that made it, so changed settings reach decoders already open,
 * and that service must outlive them. A decoder is ready once poll() has added up enough real time
 * after open(); until then it reports length 0 and shows nothing.
 */
#include "engine/core/video/HeadlessVideo.h"

#include <cmath>
#include <cstdint>

#include "engine/core/World.h"

namespace engine {

namespace {

class HeadlessDecoder : public VideoDecoder {
  public:
    explicit HeadlessDecoder(const HeadlessVideo& settings) : settings_(settings) {}

    bool open(const std::string&) override {
        waited_ = 0.0f;
        opened_ = true;
        return true;
    }
    void poll(float realSeconds) override {
        if (opened_) waited_ += realSeconds;
    }
    bool ready() const override { return opened_ && waited_ >= settings_.prepareSeconds; }
    double length() const override { return ready() ? settings_.clipSeconds : 0.0; }

    bool showFrameAt(double seconds, VideoTexture& into) override {
        if (!ready() || seconds >= settings_.clipSeconds) return false;
        auto frame = static_cast<std::int64_t>(std::floor(seconds * settings_.framesPerSecond));
        // Still the same frame: succeed but leave frameNumber alone, so nothing is uploaded again.
        // At 25 frames per second, 0.05 s and 0.07 s both fall in frame 1.
        if (frame == shown_) return true;
        into.resize(settings_.width, settings_.height);
        // A grey that brightens through the clip, so a test can tell frames apart.
        auto shade = static_cast<std::uint8_t>(255.0 * seconds / settings_.clipSeconds);
        for (size_t i = 0; i < into.rgba.size(); i += 4) {
            into.rgba[i] = into.rgba[i + 1] = into.rgba[i + 2] = shade;
            into.rgba[i + 3] = 255;
        }
        shown_ = frame;
        ++into.frameNumber;
        return true;
    }
    // -1 matches no frame, so the next showFrameAt() paints again.
    void rewind() override { shown_ = -1; }

  private:
    const HeadlessVideo& settings_;
    bool opened_ = false;
    float waited_ = 0.0f;
    std::int64_t shown_ = -1;  // the clip's frame now in the picture
};

}  // namespace

HeadlessVideo& HeadlessVideo::install(World& world) {
    auto& video = world.addService<VideoService>(std::make_unique<HeadlessVideo>());
    return static_cast<HeadlessVideo&>(video);
}

std::unique_ptr<VideoDecoder> HeadlessVideo::createDecoder() {
    return std::make_unique<HeadlessDecoder>(*this);
}

}  // namespace engine

/*
 * Drives a real world's scene and checks what the render registry tells its single listener. A
 * test adds render components, runs a frame so the scene starts, attaches the recorder and
 * compares its notes with an exact, ordered list. Attaching replays the components already
 * enabled, so tests interested in later events empty the recorder first. The last tests follow the
 * end of a listener's time: replaced, outlived by the registry's closing, or detached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/ParticleEmitter.h"
#include "engine/core/render/RenderRegistry.h"

using namespace engine;

namespace {

// Writes down what it hears, as "enabled box".
class Recorder : public RenderListener {
  public:
    // Notes in the order heard; the closing of the registry is kept apart in the flag below and
    // adds no note.
    std::vector<std::string> heard;
    bool closed = false;

    void renderEnabled(RenderComponent& c) override { note("enabled", c); }
    void renderDisabled(RenderComponent& c) override { note("disabled", c); }
    void renderDestroyed(RenderComponent& c) override { note("destroyed", c); }
    void renderChanged(RenderComponent& c) override { note("changed", c); }
    void registryClosed() override { closed = true; }

    // Hands over the notes and leaves the list empty, so each check sees only what came since the
    // take before it.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

  private:
    // Builds the text at once, so a note stays readable after its object is gone. It asks the
    // component for its game object even in renderDestroyed, so that object must still be usable
    // then.
    void note(const char* what, RenderComponent& c) {
        heard.push_back(std::string(what) + " " + c.gameObject().name());
    }
};

class RenderRegistryTest : public ::testing::Test {
  protected:
    RenderRegistryTest() { world->log().setEcho(false); }

    template <class T>
    T& add(const char* name) {
        return world->scene().createObject(name).addComponent<T>();
    }
    RenderRegistry& registry() { return RenderRegistry::of(*world); }

    // Members are destroyed in reverse order, so the world goes first and can still call the
    // recorder while it closes.
    Recorder recorder;  // declared first: it outlives the world it listens to
    std::unique_ptr<World> world = std::make_unique<World>();
};

using Heard = std::vector<std::string>;

TEST_F(RenderRegistryTest, ALateListenerHearsOfEveryLiveComponentInTheOrderTheyWereEnabled) {
    add<Camera>("camera");
    auto& box = add<MeshRenderer>("box");
    add<Light>("lamp");
    world->runFrames(1);  // the scene starts and enables them all
    box.setEnabled(false);
    box.setEnabled(true);  // now the last one enabled
    registry().attach(recorder);
    EXPECT_EQ(recorder.take(), (Heard{"enabled camera", "enabled lamp", "enabled box"}));
    EXPECT_EQ(registry().liveCount(), 3u);
}

TEST_F(RenderRegistryTest, EnablingDisablingAndDestroyingAreToldAsTheyHappen) {
    world->runFrames(1);
    registry().attach(recorder);
    auto& box = add<MeshRenderer>("box");  // a started scene enables it at once
    auto& smoke = add<ParticleEmitter>("smoke");
    EXPECT_EQ(recorder.take(), (Heard{"enabled box", "enabled smoke"}));

    box.setEnabled(false);
    smoke.gameObject().setActive(false);
    smoke.gameObject().setActive(false);  // no change, nothing to tell
    EXPECT_EQ(recorder.take(), (Heard{"disabled box", "disabled smoke"}));
    EXPECT_EQ(registry().liveCount(), 0u);

    // Switching smoke on again makes its destruction produce two notes, disabled and then
    // destroyed. The box is already disabled, so its destruction gives just the one.
    smoke.gameObject().setActive(true);
    world->scene().destroy(smoke.gameObject());
    world->scene().destroy(box.gameObject());  // disabled, but the renderer may hold it
    world->runFrames(1);
    EXPECT_EQ(recorder.take(),
              (Heard{"enabled smoke", "disabled smoke", "destroyed box", "destroyed smoke"}));
    EXPECT_EQ(registry().liveCount(), 0u);
}

TEST_F(RenderRegistryTest, AParentsActivationReachesTheRenderersBelowIt) {
    auto& car = world->scene().createObject("car");
    world->scene().createObject("body", &car).addComponent<MeshRenderer>();
    world->scene().createObject("lamp", &car).addComponent<Light>();
    world->runFrames(1);
    registry().attach(recorder);
    // Drops the two enabled notes that attaching replays, leaving only what the car's switching
    // causes.
    recorder.take();
    car.setActive(false);
    car.setActive(true);
    EXPECT_EQ(recorder.take(),
              (Heard{"disabled body", "disabled lamp", "enabled body", "enabled lamp"}));
}

TEST_F(RenderRegistryTest, OnlyAStaticRenderersColourIsToldAsAChange) {
    auto& scenery = add<MeshRenderer>("wall");
    // Set before the first frame, so the wall is already static when the scene enables it.
    scenery.isStatic = true;
    auto& car = add<MeshRenderer>("car");
    world->runFrames(1);
    registry().attach(recorder);
    recorder.take();
    scenery.setColor(Color::red());
    car.setColor(Color::red());  // a moving renderer's colour is read every frame anyway
    scenery.clearColor();
    EXPECT_EQ(recorder.take(), (Heard{"changed wall", "changed wall"}));
    scenery.setEnabled(false);
    // Drops the note about the disabling itself, so the empty list below speaks for the colour
    // alone.
    recorder.take();
    scenery.setColor(Color::blue());  // not drawn: nothing to rebuild
    EXPECT_TRUE(recorder.take().empty());
}

TEST_F(RenderRegistryTest, ANewListenerReplacesTheOldAndTheWorldsEndClosesIt) {
    add<MeshRenderer>("box");
    world->runFrames(1);
    Recorder first;
    registry().attach(first);
    registry().attach(recorder);
    EXPECT_TRUE(first.closed) << "the replaced listener is told it is no longer attached";
    EXPECT_FALSE(recorder.closed);
    // Ends the world inside the test, while the recorder can still be questioned.
    world.reset();
    EXPECT_TRUE(recorder.closed);
    EXPECT_EQ(recorder.heard.back(), "destroyed box") << "the scene goes before the registry";
}

TEST_F(RenderRegistryTest, ADetachedListenerHearsNothingMore) {
    auto& box = add<MeshRenderer>("box");
    world->runFrames(1);
    registry().attach(recorder);
    registry().detach(recorder);
    // Clears the replay from attaching; detaching does not take back notes already made.
    recorder.take();
    box.setEnabled(false);
    EXPECT_TRUE(recorder.take().empty());
    world.reset();
    // Detaching by one's own wish is not reported as a closing, unlike being replaced by another
    // listener.
    EXPECT_FALSE(recorder.closed);
}

}  // namespace

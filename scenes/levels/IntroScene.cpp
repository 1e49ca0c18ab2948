#include "scenes/levels/IntroScene.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/video/VideoPlayer.h"
#include "instruments/IntroVideo.h"
#include "state/StartSet.h"

void buildIntroScene(engine::Scene& scene) {
    // The first run's catalogue is in place before the menu or any level reads it.
    scene.createObject("StartSet").addComponent<StartSet>();
    engine::GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    // Black behind the clip, so the screen stays dark until the first frame is in.
    engine::GameObject& backdrop = scene.createObject("Backdrop", &canvas);
    backdrop.addComponent<engine::RectTransform>().stretchToParent();
    backdrop.addComponent<engine::Image>().color = engine::Color::black();

    engine::GameObject& screen = scene.createObject("IntroVideo", &canvas);
    screen.addComponent<engine::RectTransform>().stretchToParent();
    auto& intro = screen.addComponent<IntroVideo>();
    intro.imgVid = &screen.addComponent<engine::RawImage>();
    intro.vid = &screen.addComponent<engine::VideoPlayer>();
    intro.vid->clip = engine::assetPath("video/intro.mp4").string();
}

void registerIntroScene(engine::World& world) {
    world.scenes().registerScene(kIntroSceneIndex, kIntroScene, buildIntroScene);
}

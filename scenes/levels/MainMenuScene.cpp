#include "scenes/levels/MainMenuScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/ui/Canvas.h"
#include "instruments/PressSound.h"
#include "instruments/bgMusic.h"
#include "menus/CarMenu.h"
#include "menus/Customize.h"
#include "menus/MainMenu.h"
#include "menus/PlayMenu.h"
#include "menus/Trophies.h"
#include "menus/Tutorial.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/Garage.h"
#include "scenes/prefabs/MenuCustomize.h"
#include "scenes/prefabs/MenuHome.h"
#include "scenes/prefabs/MenuInfo.h"
#include "scenes/prefabs/MenuLayout.h"
#include "scenes/prefabs/MenuRewards.h"
#include "scenes/prefabs/MenuStages.h"
#include "services/Achievements.h"
#include "services/Leaderboard.h"
#include "services/NotificationManager.h"
#include "state/StartSet.h"

using engine::GameObject;
using engine::Scene;

namespace {

PressSound& buildSounds(Scene& scene, MainMenu& menu) {
    GameObject& click = scene.createObject("PressSound");
    auto& press = click.addComponent<PressSound>();
    press.audio = &addSound(click, Sound::Click);
    GameObject& music = scene.createObject("Music");
    auto& source = addSound(music, Sound::MenuMusic);
    music.addComponent<bgMusic>().music = &source;
    menu.music = &source;
    menu.press = &press;
    return press;
}

// The scene reports the level to the games service and schedules the daily reminder.
void buildServices(Scene& scene) {
    scene.createObject("Achievements").addComponent<Achievements>();
    scene.createObject("Leaderboard").addComponent<Leaderboard>();
    scene.createObject("NotificationManager").addComponent<NotificationManager>();
}

}  // namespace

void buildMainMenuScene(Scene& scene) {
    // The catalogue is written before anything of the menu reads it.
    scene.createObject("StartSet").addComponent<StartSet>();
    GameObject& canvas = scene.createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    // The show room, its display camera and the shop, under the menu's panels.
    Garage garage = buildGarage(scene, &canvas);
    auto& menu = scene.createObject("MainMenu").addComponent<MainMenu>();
    menu.facebookPage = REDLINE_FACEBOOK_PAGE;
    menu.instagramPage = REDLINE_INSTAGRAM_PAGE;
    PressSound& press = buildSounds(scene, menu);
    menu.cm = garage.shop;
    garage.shop->mm = &menu;

    menustyle::Builder ui(scene, canvas);
    GameObject& home = ui.layer("Menu");
    menu.menuAnim = &menustyle::fadingPanel(home);
    // The trophies view is built later, to be drawn over the menu.
    auto trophies = std::make_shared<Trophies*>(nullptr);
    buildMenuHome(ui.under(home), menu, [trophies] { (*trophies)->OpenClose(); });
    buildLimitedOffer(ui.under(home));
    PlayMenu& play = buildMenuStages(ui, menu);
    menu.cs = &buildMenuCustomize(ui, menu, press);
    buildDailyPanel(ui, menu);
    buildFreeCoinsPanel(ui, menu);
    *trophies = &buildTrophies(ui, press);
    // The first visit opens the customisation: the news wait for it to close.
    buildWhatsNew(ui, menu.cs->anim);
    buildLoadingScreen(ui, play);

    // After the menu, whose start opens the menu panel that the first visit swaps for the
    // customisation panel.
    auto& tutorial = scene.createObject("Tutorial").addComponent<Tutorial>();
    tutorial.menu = Tutorial::kMainMenu;
    tutorial.mm = &menu;
    buildServices(scene);
    addMenuLayout(scene);
}

void registerMainMenuScene(engine::World& world) {
    world.scenes().registerScene(kMainMenuSceneIndex, kMainMenuScene, buildMainMenuScene);
}

/*
 * Merges a post, a red disc and a smaller white disc into one vertex-coloured mesh on the sign
 * object, and puts the limit's text on a child object, so the figure moves and turns with the
 * sign. The caller gets that text component back.
 */
#include "scenes/prefabs/SpeedSign.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/TextMesh.h"
#include "scenes/prefabs/Scenery.h"

using engine::Color;

namespace {
constexpr Color kSignRed{0.8f, 0.08f, 0.06f, 1.0f};
constexpr Color kPostGrey{0.6f, 0.6f, 0.62f, 1.0f};
}  // namespace

engine::TextMesh& buildSpeedSign(engine::Scene& scene, engine::Vec3 at, engine::Quat rotation,
                                 const std::string& limit, engine::GameObject* parent) {
    engine::GameObject& sign = scene.createObject("SpeedLimitSign", parent);
    sign.transform().setPosition(at);
    sign.transform().setRotation(rotation);
    const engine::Quat upright = engine::Quat::identity();
    const engine::Quat facingSouth = engine::Quat::euler(90.0f, 0.0f, 0.0f);
    engine::Mesh post = engine::shapes::cylinder(0.05f, kSpeedSignHeight, 8);
    post.paint(kPostGrey);
    engine::Mesh ring = engine::shapes::cylinder(0.48f, 0.04f, 20);
    ring.paint(kSignRed);
    // The radius is 0.1 m less than the ring's, which leaves a red rim that wide.
    engine::Mesh face = engine::shapes::cylinder(0.38f, 0.04f, 20);
    face.paint(Color::white());
    const float top = kSpeedSignHeight;
    // Each layer sits 0.01 m further south: the discs are 0.04 m thick, so the ring's front is at
    // z = -0.02, the white face's at -0.03 and the figure at -0.04, and none is buried in another.
    scenery::show(sign,
                  engine::makeMesh(engine::merge({{&post, {{0, top / 2, 0}, upright}},
                                                  {&ring, {{0, top, 0.0f}, facingSouth}},
                                                  {&face, {{0, top, -0.01f}, facingSouth}}})),
                  scenery::vertexColoured("Sign"));
    engine::GameObject& figure = scene.createObject("SpeedLimit", &sign);
    figure.transform().setLocalPosition({0.0f, top, -0.04f});
    auto& text = figure.addComponent<engine::TextMesh>(limit);
    text.characterSize = 0.34f;
    text.color = Color::black();
    return text;
}

/*
 * Each frame the "DragStart" key is polled and turned into at most one Move call on the controller
 * that start found. Without a controller, update returns before it reads the key.
 */
#include "vehicle/DragStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"

namespace {
// "DragStart" values: 0 waiting, 1 racing, 2 the opponent has finished.
constexpr std::int32_t kRacing = 1;
constexpr std::int32_t kFinished = 2;
}  // namespace

void DragStart::start() {
    m_CarController = gameObject().getComponent<CarController>();
    if (!m_CarController) log().error("DragStart: no CarController on " + gameObject().name());
}

void DragStart::update() {
    if (!m_CarController) return;
    std::int32_t state = keys().getInt(keys::DragStart);
    // State 0 makes no Move call at all, rather than one with zero inputs.
    if (state == kRacing)
        m_CarController->Move(0.0f, 1.0f, 0.0f, 0.0f, 0.0f);
    else if (state == kFinished)
        m_CarController->Move(0.0f, 0.0f, 0.0f, 1.0f, 0.0f);
}

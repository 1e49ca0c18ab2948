#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/input/Touch.h"

namespace engine {

// A widget that takes fingers. Each finger that touches down on it is its own until that
// finger lifts or is cancelled, wherever it moves meanwhile; other fingers are free to press
// other widgets at the same time. Several fingers on one widget press it once.
class Selectable : public Component {
  public:
    bool interactable() const { return interactable_; }
    // Making a held widget non-interactable lets go of its fingers.
    void setInteractable(bool interactable);
    bool pressed() const { return !fingers_.empty(); }
    bool holds(int fingerId) const;

    // Called by the event routing.
    void pointerDown(const Touch& touch);
    void pointerMove(const Touch& touch);
    // `over` tells whether the finger lifted over this widget (a click) or elsewhere.
    void pointerUp(const Touch& touch, bool over);
    void pointerCancel(const Touch& touch);
    // Lets go of every finger without a click, as when the widget is hidden.
    void releaseAll();

    void onDisable() override;

  protected:
    // The first finger came down / the last one left, with or without a click.
    virtual void pressStarted(const Touch& /*touch*/) {}
    virtual void pressEnded(bool /*clicked*/) {}
    virtual void fingerMoved(const Touch& /*touch*/) {}

  private:
    void removeFinger(int fingerId, bool clicked);

    std::vector<int> fingers_;
    bool interactable_ = true;
};

}  // namespace engine

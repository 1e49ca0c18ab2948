#pragma once

#include <vector>

#include "engine/core/Sequence.h"

namespace engine {

class Component;
class GameObject;

// Runs the timed sequences of a world's components.
class SequenceRunner {
  public:
    SequenceId start(Component& owner, Sequence sequence, long frame);
    // Resumes every sequence whose wait is over. Waits begun in this frame count from the next.
    void resume(long frame, float scaledDelta, float realDelta);
    void stop(SequenceId id);
    void stopAllOf(const Component& owner);
    void stopAllOn(const GameObject& object);
    void clear() { entries_.clear(); }
    bool running(SequenceId id) const;
    size_t count() const { return entries_.size(); }

  private:
    struct Entry {
        SequenceId id;
        Component* owner;
        Sequence sequence;
    };
    bool due(Sequence::promise_type& p, long frame, float scaledDelta, float realDelta) const;
    static void beginWait(Sequence& s, long frame);

    std::vector<Entry> entries_;
    SequenceId nextId_ = 1;
};

}  // namespace engine

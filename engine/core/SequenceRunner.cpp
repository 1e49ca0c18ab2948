#include "engine/core/SequenceRunner.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}

void SequenceRunner::beginWait(Sequence& s, long frame) {
    s.promise().waitFrame = frame;
}

SequenceId SequenceRunner::start(Component& owner, Sequence sequence, long frame) {
    if (!sequence.valid()) return 0;
    sequence.resume();  // runs on its own until its first wait
    // A first step that switched its own object off ended the sequence with the object.
    if (sequence.done() || !owner.gameObject().activeInHierarchy()) return 0;
    beginWait(sequence, frame);
    SequenceId id = nextId_++;
    entries_.push_back({id, &owner, std::move(sequence)});
    return id;
}

bool SequenceRunner::due(Sequence::promise_type& p, long frame, float scaledDelta,
                         float realDelta) const {
    if (p.waitFrame >= frame) return false;
    switch (p.kind) {
        case Sequence::WaitKind::GameTime:
            p.remaining -= scaledDelta;
            return p.remaining <= kTimeEpsilon;
        case Sequence::WaitKind::RealTime:
            p.remaining -= realDelta;
            return p.remaining <= kTimeEpsilon;
        case Sequence::WaitKind::Until:
            return p.condition && p.condition();
        case Sequence::WaitKind::Frame:
        case Sequence::WaitKind::None:
            return true;
    }
    return true;
}

void SequenceRunner::resume(long frame, float scaledDelta, float realDelta) {
    // Resuming may start or stop sequences, so walk by id over a snapshot.
    std::vector<SequenceId> ids;
    ids.reserve(entries_.size());
    for (const auto& e : entries_) ids.push_back(e.id);
    for (SequenceId id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        if (!it->sequence.valid()) continue;
        if (!due(it->sequence.promise(), frame, scaledDelta, realDelta)) continue;
        // Take the coroutine out while it runs, so a step that stops its own sequence
        // never destroys the frame it is running in.
        Sequence running = std::move(it->sequence);
        running.resume();
        auto again = std::find_if(entries_.begin(), entries_.end(),
                                  [&](const Entry& e) { return e.id == id; });
        if (again == entries_.end()) continue;  // stopped while it ran
        // Done, or its owner was deactivated by the step that just ran.
        if (running.done() || !again->owner->gameObject().activeInHierarchy()) {
            entries_.erase(again);
            continue;
        }
        beginWait(running, frame);
        again->sequence = std::move(running);
    }
}

void SequenceRunner::stop(SequenceId id) {
    std::erase_if(entries_, [&](const Entry& e) { return e.id == id; });
}

void SequenceRunner::stopAllOf(const Component& owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == &owner; });
}

void SequenceRunner::stopAllOn(const GameObject& object) {
    std::erase_if(entries_, [&](const Entry& e) { return &e.owner->gameObject() == &object; });
}

bool SequenceRunner::running(SequenceId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == id; });
}

}  // namespace engine

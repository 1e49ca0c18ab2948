/*
 * Serves typed values from an in-memory map and passes changes to the backend in batches. The
 * constructor fills the map once from loadAll; after that a set or delete alters the map and
 * queues the node in dirty_, and flush turns the queue into a single write. A failed write leaves
 * the queue as it was, so the next flush sends those keys with their latest values.
 */
#include "engine/core/KeyStore.h"

#include <bit>

namespace engine {

namespace {

bool same(std::int32_t a, std::int32_t b) {
    return a == b;
}
// Bit for bit, so that -0.0 over 0.0 or a new NaN is kept and saved as written.
bool same(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool same(const std::string& a, std::string_view b) {
    return a == b;
}

template <class T, class V>
bool holdsSame(const KeyValue& held, const V& value) {
    // A different held type counts as a change: setInt of 1 over a stored 1.0f replaces it and is
    // saved.
    const T* h = std::get_if<T>(&held);
    return h && same(*h, value);
}

// Assigning into a string already held reuses its buffer.
template <class T, class V>
void assign(KeyValue& held, const V& value) {
    if (T* h = std::get_if<T>(&held)) {
        *h = value;
    } else {
        held.emplace<T>(value);
    }
}

}  // namespace

KeyStore::KeyStore(std::unique_ptr<KeyStoreBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) return;
    // Loaded entries start live and not dirty, so opening a store writes nothing back.
    for (auto& [key, value] : backend_->loadAll()) values_.emplace(key, Entry{std::move(value)});
    liveCount_ = values_.size();
}

KeyStore::~KeyStore() {
    flush();
}

void KeyStore::attachLog(Log& log) {
    if (backend_) backend_->attachLog(log);
}

const KeyValue* KeyStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->second.live ? nullptr : &it->second.value;
}

std::int32_t KeyStore::getInt(std::string_view key) const {
    const KeyValue* v = find(key);
    const auto* i = v ? std::get_if<std::int32_t>(v) : nullptr;
    return i ? *i : 0;
}

float KeyStore::getFloat(std::string_view key) const {
    const KeyValue* v = find(key);
    const auto* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : 0.0f;
}

std::string KeyStore::getString(std::string_view key) const {
    const KeyValue* v = find(key);
    const auto* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string();
}

bool KeyStore::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

std::optional<KeyValue> KeyStore::value(std::string_view key) const {
    const KeyValue* v = find(key);
    return v ? std::optional<KeyValue>(*v) : std::nullopt;
}

template <class T, class V>
void KeyStore::set(std::string_view key, const V& value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Entry{KeyValue(std::in_place_type<T>, value)}).first;
        ++liveCount_;
    } else {
        Entry& entry = it->second;
        if (entry.live && holdsSame<T>(entry.value, value)) return;  // unchanged: nothing to save
        assign<T>(entry.value, value);
        if (!entry.live) {
            // Setting a deleted key before its deletion is saved revives the same entry, so the
            // next flush stores the value instead of deleting the key.
            entry.live = true;
            ++liveCount_;
        }
    }
    markDirty(*it);
}

void KeyStore::setInt(std::string_view key, std::int32_t value) {
    set<std::int32_t>(key, value);
}
void KeyStore::setFloat(std::string_view key, float value) {
    set<float>(key, value);
}
void KeyStore::setString(std::string_view key, std::string_view value) {
    set<std::string>(key, value);
}

void KeyStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() || !it->second.live) return;
    // The entry must stay in the map, because dirty_ points at it and pendingChanges still needs
    // its key.
    it->second.live = false;
    --liveCount_;
    markDirty(*it);
}

void KeyStore::deleteAll() {
    for (Node& node : values_) {
        if (!node.second.live) continue;
        node.second.live = false;
        markDirty(node);
    }
    liveCount_ = 0;
}

void KeyStore::markDirty(Node& node) {
    // Keeps a node in dirty_ at most once. A second pointer to a deleted entry would dangle in
    // settleSaved after the first one erased it.
    if (node.second.dirty) return;
    node.second.dirty = true;
    dirty_.push_back(&node);
}

void KeyStore::flushIfDue(Clock::time_point now) {
    if (dirty_.empty() || (lastFlush_ && now - *lastFlush_ < kFlushInterval)) return;
    // Set before the write, so a failing backend is also retried only once per interval. After a
    // save at 0 ms, a call at 60 ms waits and one at 100 ms saves.
    lastFlush_ = now;
    flush();
}

bool KeyStore::flush() {
    if (dirty_.empty()) return true;
    if (backend_) {
        // Without a backend the changes are settled as if saved, but saves_ does not count them.
        if (!backend_->write(pendingChanges())) return false;
        ++saves_;
    }
    settleSaved();
    return true;
}

std::vector<KeyChange> KeyStore::pendingChanges() const {
    std::vector<KeyChange> changes;
    changes.reserve(dirty_.size());
    for (const Node* node : dirty_) {
        const Entry& entry = node->second;
        changes.push_back({node->first, entry.live ? std::optional(entry.value) : std::nullopt});
    }
    return changes;
}

// The saved copy now matches memory: deleted entries can go.
void KeyStore::settleSaved() {
    for (Node* node : dirty_) {
        if (node->second.live) {
            node->second.dirty = false;
        } else {
            values_.erase(values_.find(node->first));
        }
    }
    dirty_.clear();
}

}  // namespace engine

#include "engine/core/KeyStore.h"

namespace engine {

KeyStore::KeyStore(std::unique_ptr<KeyStoreBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) return;
    for (auto& [key, value] : backend_->loadAll()) values_.emplace(key, std::move(value));
}

KeyStore::~KeyStore() { flush(); }

const KeyValue* KeyStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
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

bool KeyStore::hasKey(std::string_view key) const { return find(key) != nullptr; }

void KeyStore::set(std::string_view key, KeyValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;  // unchanged: nothing to save
    } else {
        it->second = std::move(value);
    }
    markDirty(key);
}

void KeyStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }
void KeyStore::setFloat(std::string_view key, float value) { set(key, value); }
void KeyStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void KeyStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    markDirty(key);
}

void KeyStore::deleteAll() {
    for (auto& [key, value] : values_) markDirty(key);
    values_.clear();
}

void KeyStore::markDirty(std::string_view key) {
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void KeyStore::flushIfDue(double now) {
    if (dirty_.empty() || now - lastFlush_ < kFlushInterval) return;
    lastFlush_ = now;
    flush();
}

bool KeyStore::flush() {
    if (dirty_.empty()) return true;
    if (!backend_) {
        dirty_.clear();
        return true;
    }
    std::vector<KeyChange> changes;
    changes.reserve(dirty_.size());
    for (const auto& key : dirty_) {
        const KeyValue* v = find(key);
        changes.push_back({key, v ? std::optional<KeyValue>(*v) : std::nullopt});
    }
    if (!backend_->write(changes)) return false;
    dirty_.clear();
    return true;
}

}  // namespace engine

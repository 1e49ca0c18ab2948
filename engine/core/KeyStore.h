#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {

using KeyValue = std::variant<std::int32_t, float, std::string>;

// One pending change for the saved copy: a value to store, or nullopt to delete the key.
struct KeyChange {
    std::string key;
    std::optional<KeyValue> value;
};

// Where the key store keeps its saved copy. The store itself never blocks on it except in flush.
class KeyStoreBackend {
public:
    virtual ~KeyStoreBackend() = default;
    virtual std::map<std::string, KeyValue> loadAll() = 0;
    // Writes all changes at once, or none of them. Returns false on failure.
    virtual bool write(const std::vector<KeyChange>& changes) = 0;
};

// Typed key-value store: reads and writes are served from memory, the saved copy is
// updated by flush(). A missing key, or a key holding another type, reads as 0, 0.0 or "".
class KeyStore {
public:
    static constexpr double kFlushInterval = 0.1;  // seconds between saves of dirty keys

    KeyStore() = default;
    explicit KeyStore(std::unique_ptr<KeyStoreBackend> backend);
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    std::int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Saves dirty keys if the last save was at least kFlushInterval ago.
    void flushIfDue(double now);
    // Saves every dirty key now. Returns false if the backend refused the write
    // (the keys stay dirty and are tried again).
    bool flush();
    bool dirty() const { return !dirty_.empty(); }
    size_t size() const { return values_.size(); }

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, KeyValue, StringHash, std::equal_to<>>;

    const KeyValue* find(std::string_view key) const;
    void set(std::string_view key, KeyValue value);
    void markDirty(std::string_view key);

    Map values_;
    std::unordered_set<std::string, StringHash, std::equal_to<>> dirty_;
    std::unique_ptr<KeyStoreBackend> backend_;
    double lastFlush_ = -1e9;
};

}  // namespace engine

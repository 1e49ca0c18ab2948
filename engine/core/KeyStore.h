#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Log;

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
    // The log for the saved copy's problems, also those found before there was a log.
    virtual void attachLog(Log& /*log*/) {}
};

// Typed key-value store: reads and writes are served from memory, the saved copy is
// updated by flush(). A missing key, or a key holding another type, reads as 0, 0.0 or "".
class KeyStore {
  public:
    using Clock = std::chrono::steady_clock;
    // Real time between saves of dirty keys. Never game time: a headless run goes far faster
    // than real time and would commit thousands of times a second.
    static constexpr std::chrono::milliseconds kFlushInterval{100};

    KeyStore() = default;
    explicit KeyStore(std::unique_ptr<KeyStoreBackend> backend);
    ~KeyStore();
    KeyStore(const KeyStore&) = delete;
    KeyStore& operator=(const KeyStore&) = delete;

    std::int32_t getInt(std::string_view key) const;
    float getFloat(std::string_view key) const;
    std::string getString(std::string_view key) const;
    bool hasKey(std::string_view key) const;
    // The value with its type, for a reader that takes any type; nothing for a missing key.
    std::optional<KeyValue> value(std::string_view key) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Saves dirty keys if the last save was at least kFlushInterval ago.
    void flushIfDue(Clock::time_point now);
    // Saves every dirty key now. Returns false if the backend refused the write
    // (the keys stay dirty and are tried again).
    bool flush();
    bool dirty() const { return !dirty_.empty(); }
    // Saves written to the saved copy so far.
    long saves() const { return saves_; }
    size_t size() const { return liveCount_; }

    // Where the saved copy reports its problems, also those found while it was opened.
    void attachLog(Log& log);

  private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        KeyValue value;
        bool live = true;  // false once deleted; the entry stays until the deletion is saved
        bool dirty = false;
    };
    using Map = std::unordered_map<std::string, Entry, StringHash, std::equal_to<>>;
    using Node = Map::value_type;

    const KeyValue* find(std::string_view key) const;
    template <class T, class V>
    void set(std::string_view key, const V& value);
    void markDirty(Node& node);
    std::vector<KeyChange> pendingChanges() const;
    void settleSaved();

    Map values_;
    // Map nodes keep their address when the map grows, so the dirty list can point at them
    // and marking a key dirty allocates nothing once the list has grown.
    std::vector<Node*> dirty_;
    size_t liveCount_ = 0;
    std::unique_ptr<KeyStoreBackend> backend_;
    std::optional<Clock::time_point> lastFlush_;
    long saves_ = 0;
};

}  // namespace engine

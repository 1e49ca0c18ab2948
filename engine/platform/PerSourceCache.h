#pragma once

#include <memory>
#include <unordered_map>

namespace engine {

// What the renderer made for each of the engine's shared resources (a mesh, a texture): made
// once however many users share the resource, and released when the resource is gone. Made
// is a handle that is false while empty.
template <class Source, class Made>
class PerSourceCache {
  public:
    using Release = void (*)(Made&);
    explicit PerSourceCache(Release release) : release_(release) {}
    ~PerSourceCache() { clear(); }
    PerSourceCache(const PerSourceCache&) = delete;
    PerSourceCache& operator=(const PerSourceCache&) = delete;

    template <class Make>
    const Made& get(const std::shared_ptr<const Source>& source, Make make) {
        Entry& entry = entries_[source.get()];
        // A new resource at the address of a dead one gets its own.
        if (entry.made && entry.source.expired()) drop(entry);
        if (!entry.made) {
            entry.source = source;
            entry.made = make(*source);
        }
        return entry.made;
    }
    // Releases what was made for resources that are gone (users still holding it keep it).
    void sweep() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.source.expired()) {
                drop(it->second);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void clear() {
        for (auto& [key, entry] : entries_) drop(entry);
        entries_.clear();
    }

  private:
    struct Entry {
        std::weak_ptr<const Source> source;
        Made made;
    };
    void drop(Entry& entry) {
        if (entry.made) release_(entry.made);
        entry.made = Made();
    }

    std::unordered_map<const Source*, Entry> entries_;
    Release release_;
};

}  // namespace engine

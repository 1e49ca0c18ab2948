/*
 * Maps names to painters and paints a picture only when find() first asks for it; find() is const,
 * so the result is cached in the entry's mutable field.
 */
#include "engine/core/ui/PictureLibrary.h"

#include "engine/core/World.h"
#include "engine/core/ui/PicturePainter.h"

namespace engine {

PictureLibrary& PictureLibrary::of(World& world) {
    if (PictureLibrary* library = world.findService<PictureLibrary>()) return *library;
    return world.addService(std::make_unique<PictureLibrary>());
}

void PictureLibrary::add(const std::string& name, Vec2 size, Painter paint) {
    // Replacing an entry also destroys its drawn picture: the next find() paints anew, and a
    // pointer handed out earlier for that name must no longer be used.
    entries_[name] = Entry{size, std::move(paint), nullptr};
}

const Picture* PictureLibrary::find(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    const Entry& entry = it->second;
    if (!entry.drawn) {
        PicturePainter painter(entry.size, kPixelsPerUnit);
        entry.paint(painter);
        entry.drawn = std::make_unique<Picture>(painter.picture());
    }
    return entry.drawn.get();
}

Vec2 PictureLibrary::sizeOf(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? Vec2{} : it->second.size;
}

std::vector<std::string> PictureLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace engine

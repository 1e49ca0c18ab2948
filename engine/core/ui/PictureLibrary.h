#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/ui/Picture.h"

namespace engine {

class PicturePainter;
class World;

// Pictures drawn by code, by name, for the interface's images: the game registers a painter
// for each of its pictures. Each is drawn the first time it is asked for and kept. A
// picture's size is in reference units, the size of the widget it is drawn for, so it shows
// undistorted on a widget of the same shape.
class PictureLibrary {
  public:
    using Painter = std::function<void(PicturePainter&)>;
    // Enough for a phone's screen at twice the reference resolution.
    static constexpr float kPixelsPerUnit = 2.0f;

    // The world's library, created empty on first use; the renderer draws images from it.
    static PictureLibrary& of(World& world);

    // Registers the picture of that name, replacing one of the same name.
    void add(const std::string& name, Vec2 size, Painter paint);

    bool has(const std::string& name) const { return entries_.count(name) != 0; }
    // Null for a name it does not know.
    const Picture* find(const std::string& name) const;
    // The size it is drawn for, in reference units; (0, 0) for a name it does not know.
    Vec2 sizeOf(const std::string& name) const;
    std::vector<std::string> names() const;

  private:
    struct Entry {
        Vec2 size;
        Painter paint;
        mutable std::unique_ptr<Picture> drawn;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace engine

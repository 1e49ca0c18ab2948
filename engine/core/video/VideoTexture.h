#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The picture a video player writes its frames into. A raw image shows it by name; the
// renderer uploads the pixels again whenever the frame number has moved on.
struct VideoTexture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    std::uint64_t frameNumber = 0;   // counts the pictures put in; 0 until the first

    // Sizes the picture; the pixels become transparent black when the size changes.
    void resize(int w, int h) {
        if (w == width && h == height) return;
        width = w;
        height = h;
        rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
    }
};

using VideoTexturePtr = std::shared_ptr<VideoTexture>;

}  // namespace engine

#include "engine/platform/PngFile.h"

#include <fcntl.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {
constexpr int kRgb = 3;

void append(void* context, void* data, int size) {
    auto* bytes = static_cast<std::string*>(context);
    bytes->append(static_cast<const char*>(data), size_t(size));
}

// Every byte, or the reason why not: a short write is retried, an error is not.
bool writeAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// A file cut short on a full disk is no picture: it goes. A device (/dev/full) stays.
void removeIfRegular(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(path.c_str());
}
}  // namespace

bool writePng(const std::string& path, const RgbImage& image, std::string* problem) {
    std::string why;
    std::string bytes;
    if (image.empty()) {
        why = "there is no picture";
    } else if (!stbi_write_png_to_func(append, &bytes, image.width, image.height, kRgb,
                                       image.pixels.data(), image.width * kRgb)) {
        why = "the picture could not be encoded";
    } else if (int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
               fd < 0) {
        why = std::strerror(errno);
    } else {
        bool written = writeAll(fd, bytes);
        int writeError = errno;
        // The close reports what a network or full disk kept back from the writes.
        bool closed = ::close(fd) == 0;
        if (!written || !closed) {
            why = std::strerror(written ? errno : writeError);
            removeIfRegular(path);
        }
    }
    if (problem) *problem = why;
    return why.empty();
}

RgbImage readPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, kRgb);
    RgbImage image;
    if (!data) return image;
    image.width = w;
    image.height = h;
    // Widening w to size_t first keeps the whole product out of int range limits on large
    // pictures.
    image.pixels.assign(data, data + size_t(w) * h * kRgb);
    stbi_image_free(data);
    return image;
}

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/core/video/VideoDecoder.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine {
class Log;
}

namespace engine {

// Decodes a clip's first video stream with FFmpeg (libavformat, libavcodec) and converts its
// frames to RGBA (libswscale). Opening is done at once, so the clip is ready when open
// returns. Frames are decoded only as far as the time asked for.
class FfmpegDecoder : public engine::VideoDecoder {
  public:
    explicit FfmpegDecoder(engine::Log& log);
    ~FfmpegDecoder() override;
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    bool open(const std::string& clip) override;
    bool ready() const override { return stream_ >= 0; }
    double length() const override { return length_; }
    bool showFrameAt(double seconds, engine::VideoTexture& into) override;
    void rewind() override;

  private:
    struct Deleters {
        void operator()(AVFormatContext* p) const;
        void operator()(AVCodecContext* p) const;
        void operator()(AVFrame* p) const;
        void operator()(AVPacket* p) const;
        void operator()(SwsContext* p) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Deleters>;

    bool fail(const std::string& clip, const char* what, int error);
    // Decodes the next frame of the stream into `pending_`; false at the end of the clip.
    bool decodeNext();
    bool readPacket();
    double secondsOf(const AVFrame& frame) const;
    void convert(const AVFrame& frame, engine::VideoTexture& into);

    engine::Log& log_;
    Owned<AVFormatContext> format_;
    Owned<AVCodecContext> codec_;
    Owned<AVFrame> shown_;    // the frame in the picture
    Owned<AVFrame> pending_;  // the next frame, decoded but not yet due
    Owned<AVPacket> packet_;
    Owned<SwsContext> scaler_;
    int stream_ = -1;
    double timeBase_ = 0.0;
    long long startPts_ = 0;
    double length_ = 0.0;
    bool hasShown_ = false;
    bool hasPending_ = false;
    bool draining_ = false;  // the file is read to its end; the decoder gives what it holds
    bool ended_ = false;
};

}  // namespace engine

/*
 * Plays a clip by pulling packets from the demuxer, feeding them to the decoder and turning the
 * frame due at a given time into RGBA. After open succeeds, showFrameAt moves forward through the
 * stream, holding one decoded frame ahead in pending_ until its time comes. It never steps back by
 * itself: an earlier time leaves the current picture up until rewind seeks to the start and clears
 * the playback flags.
 */
#include "engine/platform/FfmpegDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libswscale/swscale.h>
}

#include "engine/core/Log.h"

namespace engine {

void FfmpegDecoder::Deleters::operator()(AVFormatContext* p) const {
    avformat_close_input(&p);
}
void FfmpegDecoder::Deleters::operator()(AVCodecContext* p) const {
    avcodec_free_context(&p);
}
void FfmpegDecoder::Deleters::operator()(AVFrame* p) const {
    av_frame_free(&p);
}
void FfmpegDecoder::Deleters::operator()(AVPacket* p) const {
    av_packet_free(&p);
}
void FfmpegDecoder::Deleters::operator()(SwsContext* p) const {
    sws_freeContext(p);
}

FfmpegDecoder::FfmpegDecoder(engine::Log& log) : log_(log) {}
FfmpegDecoder::~FfmpegDecoder() = default;

bool FfmpegDecoder::fail(const std::string& clip, const char* what, int error) {
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(error, reason, sizeof reason);
    log_.error("Video: cannot " + std::string(what) + " \"" + clip + "\": " + reason);
    // Dropping the stream index along with the contexts makes ready() false, so showFrameAt and
    // rewind do nothing after a failed open.
    codec_.reset();
    format_.reset();
    stream_ = -1;
    return false;
}

bool FfmpegDecoder::open(const std::string& clip) {
    AVFormatContext* format = nullptr;
    if (int e = avformat_open_input(&format, clip.c_str(), nullptr, nullptr); e < 0)
        return fail(clip, "open", e);
    // Owned from here on, so each later failure frees it through fail.
    format_.reset(format);
    if (int e = avformat_find_stream_info(format, nullptr); e < 0) return fail(clip, "read", e);
    const AVCodec* decoder = nullptr;
    int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (stream < 0) return fail(clip, "find a video stream in", stream);
    const AVStream& s = *format->streams[stream];
    codec_.reset(avcodec_alloc_context3(decoder));
    if (!codec_) return fail(clip, "decode", AVERROR(ENOMEM));
    if (int e = avcodec_parameters_to_context(codec_.get(), s.codecpar); e < 0)
        return fail(clip, "decode", e);
    if (int e = avcodec_open2(codec_.get(), decoder, nullptr); e < 0)
        return fail(clip, "decode", e);

    shown_.reset(av_frame_alloc());
    pending_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    stream_ = stream;
    timeBase_ = av_q2d(s.time_base);
    // Streams may start at a non-zero timestamp; secondsOf subtracts this so that the clip's time
    // starts at 0.
    startPts_ = s.start_time == AV_NOPTS_VALUE ? 0 : s.start_time;
    if (s.duration != AV_NOPTS_VALUE)
        length_ = static_cast<double>(s.duration) * timeBase_;
    else if (format->duration != AV_NOPTS_VALUE)
        length_ = static_cast<double>(format->duration) / AV_TIME_BASE;
    return true;
}

bool FfmpegDecoder::readPacket() {
    for (;;) {
        if (av_read_frame(format_.get(), packet_.get()) < 0) return false;
        if (packet_->stream_index == stream_) return true;
        av_packet_unref(packet_.get());
    }
}

bool FfmpegDecoder::decodeNext() {
    for (;;) {
        int e = avcodec_receive_frame(codec_.get(), pending_.get());
        if (e == 0) return true;
        // EAGAIN means the decoder wants more input; once draining there is none, so it ends the
        // clip like any other error.
        if (e != AVERROR(EAGAIN) || draining_) return false;
        if (readPacket()) {
            avcodec_send_packet(codec_.get(), packet_.get());
            av_packet_unref(packet_.get());
        } else {
            draining_ = true;
            // A null packet starts draining: the decoder then hands out the frames it still holds
            // back for reordering.
            avcodec_send_packet(codec_.get(), nullptr);
        }
    }
}

double FfmpegDecoder::secondsOf(const AVFrame& frame) const {
    long long pts =
        frame.best_effort_timestamp == AV_NOPTS_VALUE ? frame.pts : frame.best_effort_timestamp;
    return pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(pts - startPts_) * timeBase_;
}

bool FfmpegDecoder::showFrameAt(double seconds, engine::VideoTexture& into) {
    if (!ready()) return false;
    bool changed = false;
    for (;;) {
        if (!hasPending_ && !ended_) {
            hasPending_ = decodeNext();
            ended_ = !hasPending_;
        }
        // With frames at 0, 0.04 and 0.08 s and 0.05 asked for, the loop passes the first two and
        // keeps the third pending. Only the last frame passed is converted, so skipped ones cost
        // decoding alone.
        if (!hasPending_ || secondsOf(*pending_) > seconds) break;
        std::swap(shown_, pending_);
        hasShown_ = changed = true;
        hasPending_ = false;
    }
    if (changed) convert(*shown_, into);
    // The last frame stays up until the clip's end.
    return hasShown_ && (!ended_ || seconds < length_);
}

void FfmpegDecoder::convert(const AVFrame& frame, engine::VideoTexture& into) {
    // sws_getCachedContext returns the old context if it still fits, or frees it and makes a new
    // one, so ownership must be released to it first.
    scaler_.reset(sws_getCachedContext(
        scaler_.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler_) return;
    into.resize(frame.width, frame.height);
    uint8_t* planes[4] = {into.rgba.data(), nullptr, nullptr, nullptr};
    // Bytes per row at four per RGBA pixel: 640 pixels wide gives 2560.
    int strides[4] = {frame.width * 4, 0, 0, 0};
    sws_scale(scaler_.get(), frame.data, frame.linesize, 0, frame.height, planes, strides);
    ++into.frameNumber;
}

void FfmpegDecoder::rewind() {
    if (!ready()) return;
    av_seek_frame(format_.get(), stream_, startPts_, AVSEEK_FLAG_BACKWARD);
    // The decoder still holds frames from before the seek, and after draining it takes no new
    // packets until flushed.
    avcodec_flush_buffers(codec_.get());
    hasShown_ = hasPending_ = draining_ = ended_ = false;
}

}  // namespace engine

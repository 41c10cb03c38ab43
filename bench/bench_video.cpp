// The video decoder beside FFmpeg's own sequential decode of the same frames.
// The test videos are made with the ffmpeg command once, in
// /tmp/vortilo-bench-video, and reused by later runs.

#include "media/LibavPointers.h"
#include "media/VideoFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

using namespace vortilo;
using namespace vortilo::libav;

namespace {

// runFfmpeg skips any output that already exists and is non-empty, so clips made here are reused
// by later runs.
const QString kFolder = QStringLiteral("/tmp/vortilo-bench-video");
// Matches the "-g 30" of every encode. At 30 frames per second one group lasts one second, which
// ffmpegGop and previousImage rely on.
constexpr int kGop = 30;

struct Clip {
    const char* name;
    QStringList encode;
};

QStringList source(const char* size, int frames)
{
    // A synthetic test pattern at 30 fps, cut to the given frame count; for example, 300 frames
    // gives ten seconds.
    return {"-f",        "lavfi",
            "-i",        QStringLiteral("testsrc=size=%1:rate=30").arg(size),
            "-frames:v", QString::number(frames),
            "-pix_fmt",  "yuv420p"};
}

bool runFfmpeg(const QStringList& args, const QString& out)
{
    if (QFileInfo(out).size() > 0) return true;
    // ffmpeg writes to "name.part.suffix" and the result is renamed only on success. A run that is
    // cut short never leaves a non-empty final file that a later run would take as finished. The
    // suffix is kept last because ffmpeg picks the container from the extension.
    const QString part = out + QStringLiteral(".part.") + QFileInfo(out).suffix();
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"} + args << part);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) return false;
    return QFile::rename(part, out);
}

// Ten minutes of 1080p: ten seconds encoded once, then copied end to end
// (the open measures the packet scan, not the pictures).
bool makeLongClip(const QString& out)
{
    const QString piece = kFolder + QStringLiteral("/piece_1080p.mp4");
    if (!runFfmpeg(source("1920x1080", 300) +
                       QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-g", "30"},
                   piece))
        return false;
    const QString list = kFolder + QStringLiteral("/long.txt");
    QFile f(list);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // Sixty ten-second copies make 600 s, the ten minutes. "-c copy" below joins the packets
    // without re-encoding.
    for (int i = 0; i < 60; ++i) f.write("file 'piece_1080p.mp4'\n");
    f.close();
    return runFfmpeg({"-f", "concat", "-safe", "0", "-i", list, "-c", "copy"}, out);
}

// FFmpeg's own decode: read, send, receive, nothing else.
class PlainDecoder {
public:
    explicit PlainDecoder(const QString& path)
    {
        AVFormatContext* raw = nullptr;
        if (avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
            return;
        format_.reset(raw);
        avformat_find_stream_info(raw, nullptr);
        stream_ = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        const AVCodec* decoder = avcodec_find_decoder(raw->streams[stream_]->codecpar->codec_id);
        codec_.reset(avcodec_alloc_context3(decoder));
        avcodec_parameters_to_context(codec_.get(), raw->streams[stream_]->codecpar);
        // A single decoding thread, so the baseline is plain sequential decoding.
        codec_->thread_count = 1;
        avcodec_open2(codec_.get(), decoder, nullptr);
    }
    // The next frame in presentation order; false at the end.
    bool next()
    {
        for (;;) {
            // EAGAIN means the decoder needs more input. Any other error, including end of stream
            // after draining, ends the sequence.
            const int got = avcodec_receive_frame(codec_.get(), frame_.get());
            if (got == 0) return true;
            if (got != AVERROR(EAGAIN)) return false;
            int err;
            // Skips packets of other streams until one of the chosen video stream arrives or the
            // file ends.
            while ((err = av_read_frame(format_.get(), packet_.get())) >= 0 &&
                   packet_->stream_index != stream_)
                av_packet_unref(packet_.get());
            // At end of file a null packet puts the decoder into draining, so its buffered frames
            // still come out before next returns false.
            avcodec_send_packet(codec_.get(), err < 0 ? nullptr : packet_.get());
            av_packet_unref(packet_.get());
        }
    }
    void rewind(double seconds)
    {
        const AVRational tb = format_->streams[stream_]->time_base;
        // Converts seconds into time-base ticks; for example, 2 s with a 1/15360 time base gives
        // 30720. The seek lands on the keyframe at or before that point. The flush drops frames
        // decoded before the seek.
        av_seek_frame(format_.get(), stream_, int64_t(seconds / av_q2d(tb)), AVSEEK_FLAG_BACKWARD);
        avcodec_flush_buffers(codec_.get());
    }

private:
    FormatPtr format_;
    CodecPtr codec_;
    PacketPtr packet_{av_packet_alloc()};
    FramePtr frame_{av_frame_alloc()};
    int stream_ = 0;
};

// One decoder per clip for the whole run: the figures are those of a user
// who has stepped around for a while (the picture cache holds its share of
// memory); the cost of first touching that memory is in open_and_first_steps.
VideoFile* openVideo(const QString& path, benchmark::State& state)
{
    // Keyed by path and kept for the whole process, so every benchmark on the same clip shares one
    // warmed decoder.
    static std::map<QString, std::unique_ptr<VideoFile>> videos;
    auto& video = videos[path];
    if (!video) {
        VideoOpenResult opened = VideoFile::open(path);
        if (!opened.video) state.SkipWithError(opened.error.toUtf8().constData());
        video = std::move(opened.video);
        // Touches every frame once, then returns to frame 0, before any timing starts.
        for (int n = 1; video && n < video->frameCount(); ++n) video->seek(n);
        if (video) video->seek(0);
    }
    return video.get();
}

// Open, then step through the first two groups of pictures, from nothing.
void openAndFirstSteps(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        VideoOpenResult opened = VideoFile::open(path);
        if (!opened.video) state.SkipWithError("open failed");
        // With kGop at 30, this steps to frames 1 through 59, covering the first two groups.
        for (int n = 1; opened.video && n < 2 * kGop; ++n) opened.video->seek(n);
    }
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0;
    // This is a partial sort. For an even count it returns the upper middle value; four values
    // give index 2.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void nextImage(benchmark::State& state, const QString& path)
{
    VideoFile* video = openVideo(path, state);
    if (!video) return;
    for (auto _ : state) {
        // Wrapping back to frame 0 happens with timing paused, so only forward steps are measured.
        if (video->currentFrame() + 1 >= video->frameCount()) {
            state.PauseTiming();
            video->seek(0);
            state.ResumeTiming();
        }
        if (!video->seek(video->currentFrame() + 1)) state.SkipWithError("next image failed");
    }
}

void ffmpegDecode(benchmark::State& state, const QString& path)
{
    PlainDecoder decoder(path);
    for (auto _ : state) {
        if (!decoder.next()) {
            state.PauseTiming();
            decoder.rewind(0);
            state.ResumeTiming();
            // After a rewind this decode is timed, so a pass boundary costs one extra frame's
            // decode.
            decoder.next();
        }
    }
}

// Steps back from a typed position, ten times; the median is what a user
// stepping back feels.
void previousImage(benchmark::State& state, const QString& path)
{
    VideoFile* video = openVideo(path, state);
    if (!video) return;
    std::mt19937 random(7);
    std::vector<double> steps;
    int left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            // Starts are at least kGop, so ten steps back from a start of 30 end at frame 20 and
            // never go below zero. The hundred iterations give ten starts of ten steps each.
            std::uniform_int_distribution<int> pick(kGop, video->frameCount() - 1);
            video->seek(pick(random));
            left = 10;
            state.ResumeTiming();
        }
        const auto start = Clock::now();
        // Each step is timed on its own clock because the reported figure is the median step, not
        // the framework's mean.
        if (!video->seek(video->currentFrame() - 1)) state.SkipWithError("previous failed");
        steps.push_back(msSince(start));
        --left;
    }
    state.counters["median_ms"] = median(steps);
}

void typedNumber(benchmark::State& state, const QString& path)
{
    VideoFile* video = openVideo(path, state);
    if (!video) return;
    std::mt19937 random(11);
    // A fixed seed makes each run seek through the same sequence of frame numbers.
    std::uniform_int_distribution<int> pick(0, video->frameCount() - 1);
    std::vector<double> seeks;
    for (auto _ : state) {
        const int n = pick(random);
        const auto start = Clock::now();
        if (!video->seek(n)) state.SkipWithError("seek failed");
        seeks.push_back(msSince(start));
    }
    state.counters["median_ms"] = median(seeks);
}

// One group of pictures as FFmpeg decodes it: seek to a keyframe, decode 30.
void ffmpegGop(benchmark::State& state, const QString& path)
{
    PlainDecoder decoder(path);
    int gop = 0;
    for (auto _ : state) {
        // kGop/30 is one second, so the rewinds cycle through keyframes at 0 to 7 s. Each
        // iteration then decodes one group of 30 frames.
        decoder.rewind(double(gop++ % 8) * kGop / 30.0);
        for (int i = 0; i < kGop; ++i) decoder.next();
    }
}

void openLong(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        VideoOpenResult opened = VideoFile::open(path);
        if (!opened.video) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(opened.video.get());
        // Records the frame count found by the index scan, so the open can be checked against the
        // clip's length.
        if (opened.video) state.counters["frames"] = opened.video->frameCount();
    }
}

// FFmpeg alone reading every packet of the file, then decoding the first frame.
void ffmpegScan(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        AVFormatContext* raw = nullptr;
        avformat_open_input(&raw, QFile::encodeName(path).constData(), nullptr, nullptr);
        FormatPtr format(raw);
        avformat_find_stream_info(raw, nullptr);
        PacketPtr packet(av_packet_alloc());
        int packets = 0;
        // Counts the packets of every stream. A separate PlainDecoder then opens the file again
        // and decodes the first frame.
        while (av_read_frame(raw, packet.get()) >= 0) {
            ++packets;
            av_packet_unref(packet.get());
        }
        PlainDecoder first(path);
        first.next();
        benchmark::DoNotOptimize(packets);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Leaves only fatal libav messages, so output during the runs stays limited to the benchmark
    // tables.
    av_log_set_level(AV_LOG_FATAL);
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty() || !QDir().mkpath(kFolder)) {
        std::fprintf(stderr, "ffmpeg introuvable : pas de vidéos de mesure\n");
        return 1;
    }
    const Clip clips[] = {
        {"h264_720p_420.mp4",
         {"-c:v", "libx264", "-preset", "veryfast", "-bf", "2", "-g", "30", "-crf", "23"}},
        {"h264_1080p_420.mp4",
         {"-c:v", "libx264", "-preset", "veryfast", "-bf", "2", "-g", "30", "-crf", "23"}},
        {"mpeg1_480p_420.mpg", {"-c:v", "mpeg1video", "-bf", "2", "-g", "30", "-q:v", "4"}},
    };
    // Matched to clips by index: 720p, 1080p and 480p.
    const char* sizes[] = {"1280x720", "1920x1080", "640x480"};
    for (size_t i = 0; i < std::size(clips); ++i) {
        const QString path = kFolder + '/' + clips[i].name;
        // 300 frames at 30 fps makes a ten-second clip.
        if (!runFfmpeg(source(sizes[i], 300) + clips[i].encode, path)) {
            std::fprintf(stderr, "%s : échec de ffmpeg\n", clips[i].name);
            return 1;
        }
        const std::string name = clips[i].name;
        const auto add = [&](const char* what, void (*f)(benchmark::State&, const QString&)) {
            // Registers the benchmark as "what/clip" in real time and returns it, so fixed
            // iteration counts can be chained below.
            return benchmark::RegisterBenchmark((std::string(what) + '/' + name).c_str(), f, path)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        };
        add("ffmpeg_decode_one_frame", ffmpegDecode);
        add("next_image", nextImage);
        add("previous_image", previousImage)->Iterations(100);
        add("ffmpeg_decode_one_gop", ffmpegGop)->Iterations(20);
        add("typed_number", typedNumber)->Iterations(60);
        add("open_and_first_steps", openAndFirstSteps)->Iterations(3);
    }
    const QString longClip = kFolder + QStringLiteral("/long_1080p_10min.mp4");
    if (!makeLongClip(longClip)) {
        std::fprintf(stderr, "vidéo longue : échec de ffmpeg\n");
        return 1;
    }
    // The scan and the indexed open use the same ten-minute clip, and each runs five times.
    benchmark::RegisterBenchmark("ffmpeg_read_all_packets/long_1080p_10min.mp4", ffmpegScan,
                                 longClip)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("open_with_index/long_1080p_10min.mp4", openLong, longClip)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

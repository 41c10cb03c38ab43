#include "media/VideoFile.h"

#include "media/LibavPointers.h"
#include "media/VideoIndex.h"

extern "C" {
#include <libavutil/avstring.h>
#include <libavutil/display.h>
#include <libavutil/imgutils.h>
}

#include "shell/LocalFileName.h"

#include <QDir>
#include <QLocale>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sys/mman.h>
#include <sys/stat.h>

namespace vortilo {

using namespace libav;

namespace {

// Pictures larger than this are refused: a damaged header must not make us
// allocate gigabytes per frame.
constexpr int kMaxSide = 16384;
constexpr int64_t kMaxPixels = 100'000'000;
// Decoded pictures kept around the position, so that stepping back is instant.
constexpr qsizetype kCacheBytes = qsizetype(256) * 1024 * 1024;
// Besides the bytes, two groups of pictures back and forth are plenty to step
// back through: beyond that, buffers are recycled rather than allocated.
constexpr size_t kMinCacheFrames = 32;
constexpr size_t kSpareBuffers = 4;
// A damaged file stops the scan after this many read errors in a row.
constexpr int kMaxReadErrors = 32;
// Once this many packets are read, and as often again, the count the whole
// file would hold is estimated from the bytes read so far: an absurd file
// (millions of tiny frames) is refused then rather than at the limit.
constexpr size_t kEstimateEvery = 100'000;
// Packets the decoder may refuse in a row before a seek gives up.
constexpr int kMaxDecodeErrors = 64;

// Pictures of a megabyte or more live in memory that the kernel may map in
// 2 MB pages: first touching a fresh picture page by page costs as much as
// decoding it.
constexpr size_t kHugePage = size_t(2) << 20;

size_t hugePagesFor(size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

QImage newPicture(int width, int height)
{
    const size_t stride = size_t(width) * 4;
    const size_t bytes = stride * size_t(height);
    if (bytes < kHugePage / 2) return QImage(width, height, QImage::Format_RGB32);
    const size_t rounded = hugePagesFor(bytes);
    void* memory = nullptr;
    if (posix_memalign(&memory, kHugePage, rounded) != 0) return {};
    madvise(memory, rounded, MADV_HUGEPAGE);
    return QImage(static_cast<uchar*>(memory), width, height, qsizetype(stride),
                  QImage::Format_RGB32, &std::free, memory);
}

// The memory a picture really takes, whole huge pages for the large ones.
qsizetype memoryOf(const QImage& image)
{
    const size_t bytes = size_t(image.sizeInBytes());
    return qsizetype(bytes < kHugePage / 2 ? bytes : hugePagesFor(bytes));
}

QString unreadable(const QString& why)
{
    return QStringLiteral("Ce fichier n'est pas une vidéo lisible : ") + why;
}

// The demuxers of the containers cameras, phones and editors write, and of
// the raw streams of cameras that write none. None of them reads another
// file: playlists (hls), lists of files (concat) and the like stay out.
constexpr const char* kAllowedDemuxers = "mov,avi,mpeg,mpegts,matroska,h264,hevc,mpegvideo,m4v";

// Demuxers that read the files a list names: said as such when refused.
constexpr const char* kListDemuxers = "hls,concat,dash,image2";

bool allowedDemuxer(const AVInputFormat* format)
{
    return format && av_match_list(format->name, kAllowedDemuxers, ',') > 0;
}

// What went wrong, in French: libav's own texts are English.
QString libavProblem(int error)
{
    if (error == AVERROR(ENOMEM)) return QStringLiteral("mémoire insuffisante.");
    if (error == AVERROR(EACCES) || error == AVERROR(EPERM))
        return QStringLiteral("lecture non autorisée.");
    if (error == AVERROR(EIO) || error == AVERROR(EBUSY))
        return QStringLiteral("erreur de lecture du fichier.");
    if (error == AVERROR_EOF) return QStringLiteral("fichier tronqué.");
    return QStringLiteral("format inconnu ou fichier endommagé.");
}

// Clockwise quarter turns to apply, from the display matrix (or the old
// "rotate" tag, which the demuxers turn into one).
int rotationOf(const AVStream* stream)
{
    const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr);
    double angle = 0;
    if (matrix) {
        angle = -av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
    } else if (const AVDictionaryEntry* tag = av_dict_get(stream->metadata, "rotate", nullptr, 0)) {
        angle = QString::fromUtf8(tag->value).toDouble();
    }
    if (!std::isfinite(angle)) return 0;
    const int quarter = int(std::lround(angle / 90.0));
    return ((quarter % 4) + 4) % 4 * 90;
}

// A damaged file may hold any 64-bit timestamp; differences of those would
// overflow. 2^50 ticks are centuries at any usual time base.
bool plausible(int64_t timestamp)
{
    return timestamp != AV_NOPTS_VALUE && timestamp > -(int64_t(1) << 50) &&
           timestamp < (int64_t(1) << 50);
}

int64_t keyOf(const AVFrame* frame)
{
    if (frame->pts != AV_NOPTS_VALUE) return frame->pts;
    return frame->best_effort_timestamp;
}

}  // namespace

struct VideoFile::Impl {
    FormatPtr format;
    CodecPtr codec;
    PacketPtr packet{av_packet_alloc()};
    FramePtr frame{av_frame_alloc()};
    ScalerPtr scaler;
    // What the scaler's colour tables were set for: its geometry and colours.
    std::array<int, 6> configured{};
    int stream = -1;
    AVRational timeBase{1, 1};
    VideoIndex index;
    VideoProbe probe;

    int current = -1;
    QImage picture;
    std::map<int, QImage> cache;
    qsizetype cacheBytes = 0;
    size_t cacheFrames = kMinCacheFrames;
    std::vector<QImage> spare;

    // The decoder's state: index of the last frame it gave since the last
    // seek (-1: nothing yet, or unknown), and whether the end was sent.
    int lastOut = -1;
    bool positioned = false;
    bool flushed = false;
    int64_t partOffset = 0;  // of the last packet read, when the timestamps restart

    QByteArray fileName;
    size_t maxFrames = kMaxVideoFrames;
    QSize referenceSize;    // the first decoded picture's: every other is fitted in it
    QString refusedFormat;  // the demuxer found, when it is not one we allow

    QString openStream(const QString& path);
    int probeFormat(const AVInputFormat*& found);
    int openFormat();
    QString openDecoder();
    QString scanPackets();
    QString tooLong() const;
    bool absurdlyLong(size_t packetsRead) const;
    void noteSize(const AVPacket* p, int frame, QSize& last);
    QString describe();
    bool seekTo(int n);
    bool restartAt(int point);
    bool decodeTo(int n, int acceptIndex, bool keepAll);
    int placeFrame(const AVFrame* f);
    QImage convert(const AVFrame* f);
    bool scale(const AVFrame* f, QImage& image);
    QImage takeBuffer(int width, int height);
    void remember(int n, const QImage& image);
};

QString VideoFile::Impl::openStream(const QString& path)
{
    struct stat info = {};
    if (!statFileName(path, info)) return unreadable(QStringLiteral("fichier introuvable."));
    // A pipe or a device could block the program for ever.
    if (!S_ISREG(info.st_mode))
        return unreadable(QStringLiteral("ce n'est pas un fichier ordinaire."));
    if (info.st_size == 0) return unreadable(QStringLiteral("le fichier est vide."));
    // Always through the file protocol: a name such as "concat:a|b" is a
    // file name here, never a protocol. The name's own bytes, UTF-8 or not.
    fileName = "file:" + fileNameBytes(QDir::current().absoluteFilePath(path));
    const int err = openFormat();
    if (!refusedFormat.isEmpty()) {
        if (av_match_list(refusedFormat.toUtf8().constData(), kListDemuxers, ',') > 0)
            return unreadable(QStringLiteral("c'est une liste d'autres fichiers (« %1 »), que "
                                             "Vortilo n'ouvre pas.")
                                  .arg(refusedFormat));
        return unreadable(
            QStringLiteral("le format « %1 » n'est pas un format vidéo pris en charge.")
                .arg(refusedFormat));
    }
    if (err < 0) return unreadable(libavProblem(err));
    if (stream < 0) return unreadable(QStringLiteral("il ne contient pas d'images."));
    return openDecoder();
}

// The demuxer FFmpeg would pick, found from the file's first bytes alone:
// no demuxer is opened, so nothing the file names is read.
int VideoFile::Impl::probeFormat(const AVInputFormat*& found)
{
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVIOContext* io = nullptr;
    int err = avio_open2(&io, fileName.constData(), AVIO_FLAG_READ, nullptr, &options);
    av_dict_free(&options);
    if (err < 0) return err;
    err = av_probe_input_buffer2(io, &found, fileName.constData(), nullptr, 0, 0);
    avio_closep(&io);
    return err;
}

// Opens the container with the file protocol and an allowed demuxer only,
// and picks its main video stream; the others are not even read.
int VideoFile::Impl::openFormat()
{
    format.reset();
    refusedFormat.clear();
    const AVInputFormat* demuxer = nullptr;
    int err = probeFormat(demuxer);
    if (err < 0) return err;
    if (!allowedDemuxer(demuxer)) {
        refusedFormat = QString::fromUtf8(demuxer->name);
        return AVERROR(EINVAL);
    }
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    av_dict_set(&options, "format_whitelist", kAllowedDemuxers, 0);
    AVFormatContext* raw = nullptr;
    err = avformat_open_input(&raw, fileName.constData(), demuxer, &options);
    av_dict_free(&options);
    if (err < 0) return err;
    format.reset(raw);
    err = avformat_find_stream_info(raw, nullptr);
    if (err < 0) return err;
    stream = av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    for (unsigned i = 0; i < raw->nb_streams; ++i)
        if (int(i) != stream) raw->streams[i]->discard = AVDISCARD_ALL;
    return 0;
}

QString VideoFile::Impl::openDecoder()
{
    AVStream* st = format->streams[stream];
    const AVCodecParameters* par = st->codecpar;
    if (par->width <= 0 || par->height <= 0)
        return unreadable(QStringLiteral("taille d'image inconnue."));
    if (par->width > kMaxSide || par->height > kMaxSide ||
        int64_t(par->width) * par->height > kMaxPixels)
        return unreadable(QStringLiteral("images trop grandes (%1 × %2 pixels).")
                              .arg(par->width)
                              .arg(par->height));
    const AVCodec* decoder = avcodec_find_decoder(par->codec_id);
    if (!decoder)
        return unreadable(QStringLiteral("codec « %1 » non pris en charge.")
                              .arg(QString::fromUtf8(avcodec_get_name(par->codec_id))));
    codec.reset(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), par) < 0)
        return unreadable(QStringLiteral("mémoire insuffisante."));
    codec->thread_count = 1;
    const int err = avcodec_open2(codec.get(), decoder, nullptr);
    if (err == AVERROR_INVALIDDATA) return unreadable(QStringLiteral("en-tête vidéo endommagé."));
    if (err == AVERROR(ENOMEM)) return unreadable(QStringLiteral("mémoire insuffisante."));
    if (err < 0)
        return unreadable(
            QStringLiteral("décodeur « %1 » indisponible.").arg(QString::fromUtf8(decoder->name)));
    if (!packet || !frame) return unreadable(QStringLiteral("mémoire insuffisante."));
    timeBase = st->time_base;
    if (timeBase.num <= 0 || timeBase.den <= 0) timeBase = {1, 90000};
    probe.codecName = QString::fromUtf8(decoder->name);
    probe.rotationDegrees = rotationOf(st);
    probe.pictureSize = probe.rotationDegrees % 180 ? QSize(par->height, par->width)
                                                    : QSize(par->width, par->height);
    return {};
}

QString VideoFile::Impl::tooLong() const
{
    return unreadable(QStringLiteral("elle compte plus de %1 images, le plus que Vortilo indexe.")
                          .arg(QLocale(QLocale::French).toString(qulonglong(maxFrames))));
}

// The count the whole file would hold, from the bytes read so far, is beyond
// the limit.
bool VideoFile::Impl::absurdlyLong(size_t packetsRead) const
{
    if (!format->pb) return false;
    const int64_t read = avio_tell(format->pb);
    const int64_t total = avio_size(format->pb);
    if (read <= 0 || total <= read) return false;
    return double(packetsRead) * double(total) / double(read) > double(maxFrames);
}

// The picture size a JPEG frame announces (its SOF segment), or an empty size:
// webcams change it inside a film while the container tells the first one.
static QSize jpegSize(const uint8_t* data, int size)
{
    int i = 2;
    if (size < 4 || data[0] != 0xFF || data[1] != 0xD8) return {};
    while (i + 9 < size) {
        if (data[i] != 0xFF) return {};
        const uint8_t marker = data[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const int length = (data[i + 2] << 8) | data[i + 3];
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                 marker != 0xC8 && marker != 0xCC;
        if (frameHeader)
            return QSize((data[i + 7] << 8) | data[i + 8], (data[i + 5] << 8) | data[i + 6]);
        if (marker == 0xDA || length < 2) return {};
        i += 2 + length;
    }
    return {};
}

void VideoFile::Impl::noteSize(const AVPacket* p, int frameNumber, QSize& last)
{
    if (codec->codec_id != AV_CODEC_ID_MJPEG) return;
    QSize size = jpegSize(p->data, p->size);
    if (size.isEmpty()) return;
    if (probe.rotationDegrees % 180) size.transpose();
    if (last.isValid() && size != last && probe.sizeChanges.size() < kMaxSizeChanges)
        probe.sizeChanges.push_back({frameNumber, size});
    last = size;
}

// Reads every packet of the video stream, without decoding, to know each
// frame's time and where the keyframes are. Memory: 32 bytes a packet, so at
// most 160 MB for the longest video indexed (twice that while the list grows).
QString VideoFile::Impl::scanPackets()
{
    std::vector<ScannedPacket> packets;
    int errorsInARow = 0;
    QSize lastSize;
    for (;;) {
        const int err = av_read_frame(format.get(), packet.get());
        if (err == AVERROR_EOF) break;
        if (err < 0) {
            if (++errorsInARow > kMaxReadErrors || (format->pb && format->pb->eof_reached)) break;
            continue;
        }
        errorsInARow = 0;
        if (packet->stream_index == stream && !(packet->flags & AV_PKT_FLAG_DISCARD)) {
            if (packets.size() == maxFrames) return tooLong();
            if (packets.size() % kEstimateEvery == kEstimateEvery - 1 &&
                absurdlyLong(packets.size()))
                return tooLong();
            ScannedPacket p;
            p.hasPts = plausible(packet->pts);
            p.hasDts = plausible(packet->dts);
            p.pts = packet->pts;
            p.dts = packet->dts;
            p.position = packet->pos;
            p.keyframe = packet->flags & AV_PKT_FLAG_KEY;
            noteSize(packet.get(), int(packets.size()), lastSize);
            packets.push_back(p);
        }
        av_packet_unref(packet.get());
    }
    if (packets.empty()) return unreadable(QStringLiteral("aucune image trouvée."));
    index = buildVideoIndex(std::move(packets), format->streams[stream]->codecpar->video_delay);
    if (index.keys.empty()) return unreadable(QStringLiteral("aucune image trouvée."));
    return {};
}

QString VideoFile::Impl::describe()
{
    const double tick = av_q2d(timeBase);
    probe.frameCount = int(index.keys.size());
    probe.keyframeCount = index.keyframeCount;
    if (index.byOrder) {
        // No timestamps: the rate is the user's to give.
        probe.frameRate = 0;
        probe.meanIntervalSeconds = 0;
        probe.durationSeconds = 0;
        cacheFrames = kMinCacheFrames;
        return {};
    }
    const FrameTiming timing = measureFrameTiming(index.keys, tick);
    probe.meanIntervalSeconds = timing.meanIntervalSeconds;
    probe.intervalSpreadPercent = timing.spreadPercent;
    probe.variableRate = timing.variable;
    if (timing.meanIntervalSeconds > 0) {
        probe.frameRate = 1.0 / timing.meanIntervalSeconds;
    } else {
        // One frame: only the header can tell.
        const AVRational rate = format->streams[stream]->avg_frame_rate;
        probe.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
        probe.meanIntervalSeconds = 1.0 / probe.frameRate;
    }
    probe.durationSeconds = probe.frameCount * probe.meanIntervalSeconds;
    int longestGroup = 1;
    for (size_t i = 0; i < index.seekPoints.size(); ++i) {
        const int next = i + 1 < index.seekPoints.size() ? index.seekPoints[i + 1].firstFrame
                                                         : probe.frameCount;
        longestGroup = std::max(longestGroup, next - index.seekPoints[i].firstFrame);
    }
    cacheFrames = std::max(kMinCacheFrames, size_t(longestGroup) * 2 + 2);
    return {};
}

// The JPEG formats are the plain ones in full range; swscale wants them said so.
AVPixelFormat plainFormat(AVPixelFormat format, bool& fullRange)
{
    switch (format) {
    case AV_PIX_FMT_YUVJ420P: fullRange = true; return AV_PIX_FMT_YUV420P;
    case AV_PIX_FMT_YUVJ422P: fullRange = true; return AV_PIX_FMT_YUV422P;
    case AV_PIX_FMT_YUVJ444P: fullRange = true; return AV_PIX_FMT_YUV444P;
    case AV_PIX_FMT_YUVJ440P: fullRange = true; return AV_PIX_FMT_YUV440P;
    case AV_PIX_FMT_YUVJ411P: fullRange = true; return AV_PIX_FMT_YUV411P;
    default: return format;
    }
}

QImage VideoFile::Impl::convert(const AVFrame* f)
{
    if (f->width <= 0 || f->height <= 0 || f->width > kMaxSide || f->height > kMaxSide ||
        int64_t(f->width) * f->height > kMaxPixels)
        return {};
    if (!referenceSize.isValid()) referenceSize = QSize(f->width, f->height);
    QImage image = takeBuffer(referenceSize.width(), referenceSize.height());
    if (image.isNull() || !scale(f, image)) return {};
    if (probe.rotationDegrees == 0) return image;
    QImage turned = image.transformed(QTransform().rotate(probe.rotationDegrees));
    spare.push_back(std::move(image));
    return turned;
}

// Converts f into image. A picture of another size than the first (a webcam's
// film changing size) is fitted in it, centred on black, so that every frame
// is shown and pointed alike.
bool VideoFile::Impl::scale(const AVFrame* f, QImage& image)
{
    QSize fitted(f->width, f->height);
    QPoint at;
    if (fitted != image.size()) {
        fitted = fitted.scaled(image.size(), Qt::KeepAspectRatio).expandedTo({1, 1});
        at = QPoint((image.width() - fitted.width()) / 2, (image.height() - fitted.height()) / 2);
        image.fill(Qt::black);
    }
    bool fullRange = f->color_range == AVCOL_RANGE_JPEG;
    const AVPixelFormat source = plainFormat(AVPixelFormat(f->format), fullRange);
    scaler.reset(sws_getCachedContext(scaler.release(), f->width, f->height, source, fitted.width(),
                                      fitted.height(), AV_PIX_FMT_RGB32, SWS_FAST_BILINEAR, nullptr,
                                      nullptr, nullptr));
    if (!scaler) return false;
    const int matrix = f->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
    const std::array<int, 6> wanted{f->width,        f->height,
                                    int(source),     fitted.width(),
                                    fitted.height(), matrix * 2 + (fullRange ? 1 : 0)};
    if (wanted != configured) {
        // Setting them rebuilds swscale's tables: only when they change.
        const int* coefficients = sws_getCoefficients(matrix);
        sws_setColorspaceDetails(scaler.get(), coefficients, fullRange ? 1 : 0, coefficients, 1, 0,
                                 1 << 16, 1 << 16);
        configured = wanted;
    }
    uint8_t* planes[4] = {image.bits() + at.y() * image.bytesPerLine() + at.x() * 4, nullptr,
                          nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    return sws_scale(scaler.get(), f->data, f->linesize, 0, f->height, planes, strides) ==
           fitted.height();
}

// A picture to convert into: one the cache let go when nobody else holds it,
// so that its memory is already mapped (fresh pages cost as much as the
// colour conversion itself).
QImage VideoFile::Impl::takeBuffer(int width, int height)
{
    while (!spare.empty()) {
        QImage image = std::move(spare.back());
        spare.pop_back();
        if (image.width() == width && image.height() == height && image.isDetached()) return image;
    }
    return newPicture(width, height);
}

void VideoFile::Impl::remember(int n, const QImage& image)
{
    auto [it, added] = cache.emplace(n, image);
    if (!added) return;
    cacheBytes += memoryOf(image);
    // Drop the pictures farthest from the one just decoded.
    while ((cacheBytes > kCacheBytes || cache.size() > cacheFrames) && cache.size() > 1) {
        const auto first = cache.begin();
        const auto last = std::prev(cache.end());
        const auto victim = (n - first->first) >= (last->first - n) ? first : last;
        cacheBytes -= memoryOf(victim->second);
        if (spare.size() < kSpareBuffers) spare.push_back(std::move(victim->second));
        cache.erase(victim);
    }
}

// Index of the frame the decoder just gave, or -1 when it is not one of ours.
int VideoFile::Impl::placeFrame(const AVFrame* f)
{
    const int64_t key = keyOf(f);
    if (index.byOrder) return lastOut + 1 < int(index.keys.size()) ? lastOut + 1 : -1;
    int n = key == AV_NOPTS_VALUE ? -1 : index.frameOfKey(key);
    // Without container timestamps the decoder's output order is the
    // presentation order: count on from the frame before.
    if (n < 0 && index.keysFromDts && lastOut >= 0) n = lastOut + 1;
    if (n >= int(index.keys.size())) n = -1;
    return n;
}

// Decodes on from the decoder's position until frame n. Frames before
// acceptIndex may lack their references and are never shown or kept.
bool VideoFile::Impl::decodeTo(int n, int acceptIndex, bool keepAll)
{
    int refused = 0;
    for (;;) {
        int err = avcodec_receive_frame(codec.get(), frame.get());
        if (err == 0) {
            const int at = placeFrame(frame.get());
            if (at < 0 || at <= lastOut) {
                av_frame_unref(frame.get());
                continue;
            }
            lastOut = at;
            if (at > n) {
                av_frame_unref(frame.get());
                return false;  // frame n never came out of the decoder
            }
            if (at >= acceptIndex && (at == n || keepAll)) {
                QImage image = convert(frame.get());
                av_frame_unref(frame.get());
                if (image.isNull()) return false;
                remember(at, image);
                if (at == n) {
                    picture = image;
                    current = n;
                    return true;
                }
            } else {
                av_frame_unref(frame.get());
            }
            continue;
        }
        if (err != AVERROR(EAGAIN)) return false;  // end of stream or broken decoder
        if (flushed) return false;
        // Feed the next packet of our stream.
        int readErrors = 0;
        for (;;) {
            err = av_read_frame(format.get(), packet.get());
            if (err == AVERROR_EOF) break;
            if (err < 0) {
                if (++readErrors > kMaxReadErrors || (format->pb && format->pb->eof_reached)) break;
                continue;
            }
            if (packet->stream_index == stream) break;
            av_packet_unref(packet.get());
        }
        if (err < 0) {
            flushed = true;
            avcodec_send_packet(codec.get(), nullptr);
            continue;
        }
        if (!index.restarts.empty()) {
            // The part this packet belongs to, placed after the parts before it.
            if (packet->pos >= 0) partOffset = index.offsetAt(packet->pos);
            if (packet->pts != AV_NOPTS_VALUE) packet->pts += partOffset;
            if (packet->dts != AV_NOPTS_VALUE) packet->dts += partOffset;
        }
        err = avcodec_send_packet(codec.get(), packet.get());
        av_packet_unref(packet.get());
        if (err < 0 && err != AVERROR(EAGAIN) && ++refused > kMaxDecodeErrors) return false;
    }
}

// Puts the demuxer on seek point `point` (or earlier) and resets the decoder.
bool VideoFile::Impl::restartAt(int point)
{
    const SeekPoint& p = index.seekPoints[size_t(point)];
    avcodec_flush_buffers(codec.get());
    lastOut = -1;
    flushed = false;
    positioned = false;
    partOffset = index.offsetAt(index.seekByPosition ? p.seekTimestamp : 0);
    if (!format) return false;
    int err = index.seekByPosition
                  ? av_seek_frame(format.get(), -1, p.seekTimestamp, AVSEEK_FLAG_BYTE)
                  : av_seek_frame(format.get(), stream, p.seekTimestamp, AVSEEK_FLAG_BACKWARD);
    if (err < 0 && point == 0) err = av_seek_frame(format.get(), -1, 0, AVSEEK_FLAG_BYTE);
    // A container that cannot seek at all is read again from its start.
    if (err < 0 && point == 0) {
        const int kept = stream;
        err = openFormat();
        if (err < 0 || stream != kept) {
            format.reset();  // never read from a half-opened file
            stream = kept;
            err = -1;
        }
    }
    if (err < 0) return false;
    positioned = true;
    return true;
}

bool VideoFile::Impl::seekTo(int n)
{
    if (n < 0 || n >= int(index.keys.size())) return false;
    if (const auto hit = cache.find(n); hit != cache.end()) {
        picture = hit->second;
        current = n;
        return true;
    }
    const int chosen = index.seekPointIndexFor(n);
    const SeekPoint& target = index.seekPoints[size_t(chosen)];
    // Next image, or a little further in the same group of pictures: the
    // decoder goes on from where it is.
    if (positioned && !flushed && lastOut >= 0 && n > lastOut && target.firstFrame <= lastOut + 1)
        return decodeTo(n, 0, false);
    // Timestamps derived from the decode order cannot tell an open group's
    // leading pictures apart: start one keyframe earlier so that they have
    // their references.
    const int start = index.keysFromDts && chosen > 0 ? chosen - 1 : chosen;
    const bool backwards = current >= 0 && n < current;
    // The demuxer may land after the keyframe asked for (MPEG program
    // streams have no index, very short groups of pictures): try one keyframe
    // earlier, then the file's start, which is always right.
    const int tries[] = {start, start - 1, 0};
    for (size_t i = 0; i < std::size(tries); ++i) {
        if (tries[i] < 0 || (i > 0 && tries[i] >= tries[i - 1])) continue;
        if (restartAt(tries[i]) && decodeTo(n, target.firstFrame, backwards)) return true;
    }
    return false;
}

VideoFile::VideoFile() : d_(std::make_unique<Impl>()) {}
VideoFile::~VideoFile() = default;

VideoOpenResult VideoFile::open(const QString& path, int maxFrames)
{
    // Problems are reported in French by open and seek; libav's own English
    // notes on stderr would only confuse.
    av_log_set_level(AV_LOG_FATAL);
    std::unique_ptr<VideoFile> video(new VideoFile);
    Impl& d = *video->d_;
    d.maxFrames = size_t(std::max(1, maxFrames));
    QString error = d.openStream(path);
    if (error.isEmpty()) error = d.scanPackets();
    if (error.isEmpty()) error = d.describe();
    if (error.isEmpty() && !video->seek(0))
        error = unreadable(QStringLiteral("la première image ne peut pas être décodée."));
    if (!error.isEmpty()) return {nullptr, error};
    // The container may announce another size than its first picture's.
    d.probe.pictureSize = d.picture.size();
    return {std::move(video), {}};
}

const VideoProbe& VideoFile::probe() const { return d_->probe; }
int VideoFile::frameCount() const { return d_->probe.frameCount; }
double VideoFile::frameRate() const { return d_->probe.frameRate; }
bool VideoFile::seek(int n) { return d_->seekTo(n); }
int VideoFile::currentFrame() const { return std::max(0, d_->current); }
QImage VideoFile::currentPicture() const { return d_->picture; }

double VideoFile::frameTime(int n) const
{
    const auto& keys = d_->index.keys;
    if (keys.empty()) return 0;
    n = std::clamp(n, 0, int(keys.size()) - 1);
    if (d_->index.byOrder) return n * frameIntervalOf(d_->probe);
    return double(keys[size_t(n)] - keys.front()) * av_q2d(d_->timeBase);
}

QString variableRateMessage(const VideoProbe& probe)
{
    if (!probe.variableRate) return {};
    const QLocale french(QLocale::French, QLocale::France);
    return QStringLiteral(
               "Cette vidéo a une fréquence d'images variable : les intervalles entre images "
               "s'écartent jusqu'à %1 % de leur moyenne (%2 ms). Les temps mesurés utilisent "
               "l'intervalle moyen.")
        .arg(french.toString(probe.intervalSpreadPercent, 'f', 0),
             french.toString(probe.meanIntervalSeconds * 1000.0, 'f', 1));
}

}  // namespace vortilo

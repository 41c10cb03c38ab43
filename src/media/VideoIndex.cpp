#include "media/VideoIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vortilo {

int VideoIndex::frameOfKey(int64_t key) const
{
    const auto it = std::lower_bound(keys.begin(), keys.end(), key);
    return it != keys.end() && *it == key ? int(it - keys.begin()) : -1;
}

int64_t VideoIndex::offsetAt(int64_t position) const
{
    const auto it =
        std::upper_bound(restarts.begin(), restarts.end(), position,
                         [](int64_t p, const TimestampRestart& r) { return p < r.position; });
    return it == restarts.begin() ? 0 : std::prev(it)->offset;
}

int VideoIndex::seekPointIndexFor(int n) const
{
    const auto it = std::upper_bound(seekPoints.begin(), seekPoints.end(), n,
                                     [](int f, const SeekPoint& p) { return f < p.firstFrame; });
    return std::max(0, int(it - seekPoints.begin()) - 1);
}

namespace {

int64_t medianStep(const std::vector<int64_t>& sorted)
{
    std::vector<int64_t> steps;
    for (size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i] > sorted[i - 1]) steps.push_back(sorted[i] - sorted[i - 1]);
    if (steps.empty()) return 1;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return steps[steps.size() / 2];
}

// Decode times for every packet: the container's, or the previous one plus a
// typical step where it left one out.
std::vector<int64_t> decodeTimes(const std::vector<ScannedPacket>& packets, int64_t& step)
{
    std::vector<int64_t> known;
    for (const ScannedPacket& p : packets)
        if (p.hasDts) known.push_back(p.dts);
    std::sort(known.begin(), known.end());
    // Bounded so that counting on over millions of packets cannot overflow.
    step = std::clamp<int64_t>(medianStep(known), 1, int64_t(1) << 32);
    std::vector<int64_t> dts;
    dts.reserve(packets.size());
    int64_t previous = known.empty() ? 0 : known.front() - step;
    for (const ScannedPacket& p : packets) {
        previous = p.hasDts ? p.dts : previous + step;
        dts.push_back(previous);
    }
    return dts;
}

// A damaged file whose clock jumps back at every other packet has no usable
// timestamps: past this many restarts it is indexed by order.
constexpr size_t kMaxRestarts = 1000;
// Joined parts are moved after one another; beyond this, the sums of their
// spans could overflow (2^50 ticks per part at most).
constexpr int64_t kMaxJoinedTimestamp = int64_t(1) << 60;

// The packets (file order) where the decode clock goes back: the start of
// each part after the first. Empty when it never does, or when the file gives
// no byte positions to tell the parts apart while decoding.
std::vector<size_t> restartPackets(const std::vector<ScannedPacket>& packets, bool& usable)
{
    std::vector<size_t> starts;
    usable = true;
    bool seen = false;
    int64_t last = 0;
    for (size_t i = 0; i < packets.size(); ++i) {
        const ScannedPacket& p = packets[i];
        if (!p.hasDts) continue;
        if (seen && p.dts < last) {
            if (p.position < 0 || starts.size() >= kMaxRestarts) {
                usable = false;
                return {};
            }
            starts.push_back(i);
        }
        seen = true;
        last = p.dts;
    }
    return starts;
}

// The usual step between two decode times inside a part.
int64_t stepInsideParts(const std::vector<ScannedPacket>& packets)
{
    std::vector<int64_t> steps;
    int64_t last = 0;
    bool seen = false;
    for (const ScannedPacket& p : packets) {
        if (!p.hasDts) continue;
        if (seen && p.dts > last) steps.push_back(p.dts - last);
        seen = true;
        last = p.dts;
    }
    if (steps.empty()) return 1;
    std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
    return std::clamp<int64_t>(steps[steps.size() / 2], 1, int64_t(1) << 32);
}

// Moves each part's timestamps after the part before it; false when they
// would grow out of bounds.
bool joinParts(std::vector<ScannedPacket>& packets, const std::vector<size_t>& starts,
               VideoIndex& index)
{
    const int64_t step = stepInsideParts(packets);
    int64_t highest = std::numeric_limits<int64_t>::min();
    size_t begin = 0;
    for (size_t part = 0; part <= starts.size(); ++part) {
        const size_t end = part < starts.size() ? starts[part] : packets.size();
        int64_t offset = 0;
        if (part > 0) {
            int64_t lowest = std::numeric_limits<int64_t>::max();
            for (size_t i = begin; i < end; ++i) {
                if (packets[i].hasPts) lowest = std::min(lowest, packets[i].pts);
                if (packets[i].hasDts) lowest = std::min(lowest, packets[i].dts);
            }
            offset = highest + step - lowest;
            index.restarts.push_back({packets[begin].position, offset});
        }
        for (size_t i = begin; i < end; ++i) {
            ScannedPacket& p = packets[i];
            if (p.hasPts) highest = std::max(highest, p.pts += offset);
            if (p.hasDts) highest = std::max(highest, p.dts += offset);
        }
        if (highest > kMaxJoinedTimestamp) return false;
        begin = end;
    }
    return true;
}

// Frame n is the n-th picture decoded from the file's start.
VideoIndex orderIndex(const std::vector<ScannedPacket>& packets)
{
    VideoIndex index;
    index.byOrder = true;
    index.seekByPosition = true;
    index.keys.resize(packets.size());
    for (size_t i = 0; i < packets.size(); ++i) index.keys[i] = int64_t(i);
    index.keyframeCount = int(std::count_if(packets.begin(), packets.end(),
                                            [](const ScannedPacket& p) { return p.keyframe; }));
    index.seekPoints.push_back({0, std::numeric_limits<int64_t>::min(), 0});
    return index;
}

}  // namespace

VideoIndex buildVideoIndex(std::vector<ScannedPacket> packets, int reorderDelay)
{
    VideoIndex index;
    if (packets.empty()) return index;
    const bool timed = std::any_of(packets.begin(), packets.end(),
                                   [](const ScannedPacket& p) { return p.hasPts || p.hasDts; });
    if (!timed) return orderIndex(packets);
    bool usable = true;
    const std::vector<size_t> starts = restartPackets(packets, usable);
    if (!usable) return orderIndex(packets);
    if (!starts.empty()) {
        if (!joinParts(packets, starts, index)) return orderIndex(packets);
        index.seekByPosition = true;
    }
    index.keysFromDts = std::any_of(packets.begin(), packets.end(),
                                    [](const ScannedPacket& p) { return !p.hasPts; });
    int64_t step = 1;
    const std::vector<int64_t> dts = decodeTimes(packets, step);
    const int64_t delay = int64_t(std::clamp(reorderDelay, 0, 16)) * step;

    index.keys.reserve(packets.size());
    for (size_t i = 0; i < packets.size(); ++i)
        index.keys.push_back(index.keysFromDts ? dts[i] + delay : packets[i].pts);
    std::sort(index.keys.begin(), index.keys.end());
    index.keys.erase(std::unique(index.keys.begin(), index.keys.end()), index.keys.end());

    // The file's start always serves frame 0, whatever precedes the first
    // keyframe: frames decoded from there are all the file shows.
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    index.seekPoints.push_back({index.seekByPosition ? 0 : dts.front(), lowest, 0});
    for (size_t i = 0; i < packets.size(); ++i) {
        if (!packets[i].keyframe) continue;
        ++index.keyframeCount;
        if (i == 0 || (index.seekByPosition && packets[i].position < 0)) continue;
        const bool exact = packets[i].hasPts && !index.keysFromDts;
        const int64_t accept = exact ? packets[i].pts : dts[i] + delay;
        const auto at = std::lower_bound(index.keys.begin(), index.keys.end(), accept);
        const int first = int(at - index.keys.begin());
        if (first >= int(index.keys.size())) continue;
        // MP4 indexes its samples by presentation time, most others by decode
        // time, which is never later: the pts lands on this keyframe in both.
        const int64_t seekAt = index.seekByPosition ? packets[i].position
                               : exact              ? packets[i].pts
                                                    : dts[i];
        index.seekPoints.push_back({seekAt, accept, first});
    }
    std::stable_sort(
        index.seekPoints.begin() + 1, index.seekPoints.end(),
        [](const SeekPoint& a, const SeekPoint& b) { return a.firstFrame < b.firstFrame; });
    return index;
}

FrameTiming measureFrameTiming(const std::vector<int64_t>& keys, double tickSeconds)
{
    FrameTiming timing;
    if (keys.size() < 2 || !(tickSeconds > 0)) return timing;
    const double span = double(keys.back() - keys.front()) * tickSeconds;
    timing.meanIntervalSeconds = span / double(keys.size() - 1);
    if (!(timing.meanIntervalSeconds > 0)) return timing;
    double largest = 0;
    for (size_t i = 1; i < keys.size(); ++i) {
        const double interval = double(keys[i] - keys[i - 1]) * tickSeconds;
        // A time base coarser than the frame rate (1 ms in Matroska) makes
        // regular frames alternate by one tick: that is not a variable rate.
        const double gap = std::abs(interval - timing.meanIntervalSeconds) - tickSeconds;
        largest = std::max(largest, gap);
    }
    timing.spreadPercent = 100.0 * largest / timing.meanIntervalSeconds;
    timing.variable = timing.spreadPercent > kVariableRateThresholdPercent;
    return timing;
}

}  // namespace vortilo

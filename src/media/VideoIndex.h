#pragma once

#include <cstdint>
#include <vector>

namespace vortilo {

// One packet of the video stream as the scan at open reads it (decode order).
struct ScannedPacket {
    int64_t pts = 0;
    int64_t dts = 0;
    int64_t position = -1;  // byte offset in the file, -1 when unknown
    bool hasPts = false;
    bool hasDts = false;
    bool keyframe = false;
};

// Where decoding may start: a keyframe, with the first frame it serves.
struct SeekPoint {
    int64_t seekTimestamp = 0;  // given to av_seek_frame (dts when known, else a byte position)
    int64_t acceptFrom = 0;     // frames earlier than this key may miss references
    int firstFrame = 0;         // index of the first frame at or after acceptFrom
};

// From byte `position` of the file on, `offset` is added to every timestamp:
// streams joined end to end (transport streams put together with cat) start
// their clock again, and each part follows the one before it in the file.
struct TimestampRestart {
    int64_t position = 0;
    int64_t offset = 0;
};

// Every frame of the stream in presentation order, built from the packets
// alone (no decoding). A frame is known by its key: its pts, or, when the
// container leaves some pts out (MPEG program streams, AVI with B-frames),
// the time the decoder gives it (its packet's dts shifted by the reorder
// delay), which is what libavcodec's best-effort timestamp reports.
// Timestamps that go backwards are moved after the part before them; a
// stream with no timestamps at all (raw H.264 or HEVC) is indexed by order.
struct VideoIndex {
    std::vector<int64_t> keys;          // sorted, unique
    std::vector<SeekPoint> seekPoints;  // sorted by firstFrame
    bool keysFromDts = false;           // some pts were missing
    int keyframeCount = 0;
    // No timestamps: frame n is the n-th picture decoded from the file's
    // start, the only place decoding may start (a stream's leading pictures
    // make any other place uncertain).
    bool byOrder = false;
    // The seek points hold byte positions (the timestamps restart, or there
    // are none).
    bool seekByPosition = false;
    std::vector<TimestampRestart> restarts;  // sorted by position; empty: none

    // Frame whose key is exactly key, or -1.
    int frameOfKey(int64_t key) const;
    // The last seek point serving frame n.
    int seekPointIndexFor(int n) const;
    // What to add to the timestamps of the packet at byte position.
    int64_t offsetAt(int64_t position) const;
};

// reorderDelay: frames the decoder holds back (the stream's video_delay).
VideoIndex buildVideoIndex(std::vector<ScannedPacket> packets, int reorderDelay);

// Regularity of the frame times, ticks being the time base in seconds.
struct FrameTiming {
    double meanIntervalSeconds = 0;
    double spreadPercent = 0;  // largest gap from the mean, rounding of the time base removed
    bool variable = false;
};
inline constexpr double kVariableRateThresholdPercent = 5.0;

FrameTiming measureFrameTiming(const std::vector<int64_t>& keys, double tickSeconds);

}  // namespace vortilo

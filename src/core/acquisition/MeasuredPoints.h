#pragma once

#include <QString>
#include <vector>

namespace vortilo {

// The positions clicked on one image, in picture metres: from the picture's
// top-left corner, y downwards. A coordinate at 0 means "not pointed".
struct PointedImage {
    double x1 = 0, y1 = 0;  // point 1, m
    double x2 = 0, y2 = 0;  // point 2 (two-point pointing), m

    bool hasPoint1() const { return x1 != 0 && y1 != 0; }
    bool hasPoint2() const { return x2 != 0 && y2 != 0; }
};

enum class PointChoice { First, Second };

// The store shared by the video and image windows, their trajectory window
// and their exports: one record per image, image 0 first. It grows as images
// are pointed, up to kMaxImages (ten minutes of a 30 images/s film; a phone's
// 60 images/s gives five and a half minutes).
class MeasuredPoints {
public:
    static constexpr int kMaxImages = 20000;

    int currentImage = 0;  // image shown in the acquisition window

    // The record of image i; a zero record for an image never pointed or
    // outside the store.
    PointedImage at(int i) const;
    // The record of image i, the store growing to hold it; nullptr beyond
    // kMaxImages (the caller shows tooManyImagesMessage()).
    PointedImage* edit(int i);
    bool canHold(int i) const { return i >= 0 && i < kMaxImages; }
    // Images 0..size()-1 have a record (pointed or not).
    int size() const { return int(images_.size()); }

    // Clears point 1 (and point 2 when asked) of images 0..last.
    void clear(int last, bool alsoPoint2);
    void clearAll() { images_.clear(); }

    // The position of one point on image i.
    double x(int i, PointChoice p) const;
    double y(int i, PointChoice p) const;

private:
    std::vector<PointedImage> images_;
};

// "Trop d'images pointées ..." shown when a click would go past the store.
QString tooManyImagesMessage();

}  // namespace vortilo

#pragma once

#include <QImage>
#include <QRect>
#include <opencv2/core.hpp>

namespace vortilo {

// A picture seen by the tracker: 8-bit grey, read from the decoder's QImage
// without a copy of the whole frame. Only the region the tracker looks at is
// converted, so a 1280 x 720 frame costs the few thousand pixels around the
// object, not a million.
class GreyPicture {
public:
    // The picture must outlive this view: its pixels are read in place.
    explicit GreyPicture(const QImage& picture);

    int width() const { return width_; }
    int height() const { return height_; }
    bool isNull() const { return width_ <= 0 || height_ <= 0; }

    // The grey pixels of `region` (clipped to the picture), 32-bit float.
    cv::Mat region(const cv::Rect& region) const;
    // A patch of (2 radius + 1) pixels square whose middle pixel samples the
    // picture at `centre` (pixel centres at integers), bilinear between
    // pixels and the border repeated outside.
    cv::Mat patch(cv::Point2d centre, int radius) const;

private:
    QImage owned_;    // a converted copy, for formats read through a conversion
    cv::Mat pixels_;  // 8-bit grey or 8-bit BGRA, over the QImage's memory
    int width_ = 0, height_ = 0;
};

}  // namespace vortilo

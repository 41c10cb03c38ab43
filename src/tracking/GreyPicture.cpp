#include "tracking/GreyPicture.h"

#include <algorithm>
#include <cmath>
#include <opencv2/imgproc.hpp>

namespace vortilo {

namespace {

// A Mat header over the QImage's bytes: no pixel is copied.
cv::Mat wrap(const QImage& image, int type)
{
    return cv::Mat(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                   std::size_t(image.bytesPerLine()));
}

}  // namespace

GreyPicture::GreyPicture(const QImage& picture)
{
    if (picture.isNull()) return;
    width_ = picture.width();
    height_ = picture.height();
    switch (picture.format()) {
    case QImage::Format_Grayscale8: pixels_ = wrap(picture, CV_8UC1); break;
    // The decoder's frames: B, G, R, A bytes on a little-endian machine.
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: pixels_ = wrap(picture, CV_8UC4); break;
    default:
        owned_ = picture.convertToFormat(QImage::Format_Grayscale8);
        pixels_ = wrap(owned_, CV_8UC1);
        break;
    }
}

cv::Mat GreyPicture::region(const cv::Rect& wanted) const
{
    const cv::Rect r = wanted & cv::Rect(0, 0, width_, height_);
    cv::Mat out;
    if (r.empty()) return out;
    const cv::Mat part = pixels_(r);
    if (part.channels() == 4) {
        cv::Mat grey;
        cv::cvtColor(part, grey, cv::COLOR_BGRA2GRAY);
        grey.convertTo(out, CV_32F);
    } else {
        part.convertTo(out, CV_32F);
    }
    return out;
}

cv::Mat GreyPicture::patch(cv::Point2d centre, int radius) const
{
    // Enough pixels around the patch for the bilinear samples; the border
    // of the region repeats past the picture's edge.
    const int x0 = int(std::floor(centre.x)) - radius - 2;
    const int y0 = int(std::floor(centre.y)) - radius - 2;
    const int side = 2 * radius + 5;
    cv::Mat around = region(cv::Rect(x0, y0, side, side));
    cv::Mat out;
    if (around.empty()) return out;
    const int left = std::max(0, x0), top = std::max(0, y0);
    cv::Mat padded;
    cv::copyMakeBorder(around, padded, top - y0, y0 + side - top - around.rows, left - x0,
                       x0 + side - left - around.cols, cv::BORDER_REPLICATE);
    cv::getRectSubPix(padded, cv::Size(2 * radius + 1, 2 * radius + 1),
                      cv::Point2f(float(centre.x - x0), float(centre.y - y0)), out, CV_32F);
    return out;
}

}  // namespace vortilo

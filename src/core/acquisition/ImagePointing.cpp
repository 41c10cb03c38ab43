/*
 * Holds the image window's pointing state for a numbered picture sequence, and writes each click,
 * times the scale, into the session's measured points at currentImage. press sends a click to
 * pointing, the scale drag or the ruler, based on the mode flags. next and previous move
 * imageNumber_ and currentImage and raise lastIndex_. Erasing is startErase, then rewindStep until
 * it returns false, then finishErase. readout, exportTable and handOver all measure from image 0
 * and stop at lastPointed; items_ holds which menu items can be chosen.
 */
#include "acquisition/ImagePointing.h"

#include "acquisition/AcquisitionExport.h"
#include "acquisition/HandOver.h"
#include "shell/Session.h"

#include <algorithm>
#include <cmath>

namespace vortilo {

int ImagePointing::currentImage() const { return s_.measuredPoints.currentImage; }

void ImagePointing::open(const SequenceName& name)
{
    // Both the items and scaleSet_ are reset, so "&Origine" stays off until setScale.
    items_ = {};
    scaleSet_ = false;
    load(name);
}

void ImagePointing::load(const SequenceName& name)
{
    name_ = name;
    s_.measuredPoints.clearAll();
    imageNumber_ = name.number;
    // The session's trajectory loses its points along with the measured points of the previous
    // sequence.
    s_.trajectory.pointCount = 0;
    s_.measuredPoints.currentImage = 0;
    lastIndex_ = 0;
    surfaces.lastDistance = 0;
    measureMode_ = distanceMode_ = false;
    originPointing_ = reviewing_ = advancedByClick_ = rewinding_ = false;
    nextIsPoint1_ = true;
    s_.acquisition.yAxisDown = false;
}

void ImagePointing::reopen()
{
    clearPoints();
    s_.measuredPoints.currentImage = 0;
    reviewing_ = advancedByClick_ = false;
    // The scale of the previous sequence stays in force: pointing may start.
    items_ = {};
    // "&Origine" is on only if a scale was set before.
    items_.origin = scaleSet_;
    items_.erase = true;
}

void ImagePointing::clearPoints()
{
    s_.measuredPoints.clear(lastIndex_, true);
    lastIndex_ = 0;
}

void ImagePointing::startScale()
{
    measureMode_ = distanceMode_ = true;
    originPointing_ = false;
}

void ImagePointing::startOrigin()
{
    measureMode_ = distanceMode_ = false;
    originPointing_ = true;
    nextIsPoint1_ = true;
}

PictureClick ImagePointing::press(QPointF at)
{
    PictureClick click;
    // While an erase is rewinding, every click is ignored and press returns Kind::Nothing.
    if (rewinding_) return click;
    // The order matters: pointing comes before the scale drag, and the ruler is used only when
    // neither is armed.
    if (pointingArmed())
        record(at, click);
    else if (scaleArmed())
        click.kind = PictureClick::Kind::ScaleAnchor;
    else if (rulerActive())
        click.kind = PictureClick::Kind::RulerAnchor;
    return click;
}

void ImagePointing::record(QPointF at, PictureClick& click)
{
    int& i = s_.measuredPoints.currentImage;
    // edit returns null for an index beyond the capacity, and the click then records nothing.
    PointedImage* p = s_.measuredPoints.edit(i);
    if (!p) {
        click.kind = PictureClick::Kind::TooManyImages;
        return;
    }
    const double scale = s_.frame.metresPerUnit;
    const bool two = s_.acquisition.twoPoints;
    // Point 2 is taken only in two-point mode, after point 1 of the same picture.
    const bool point2 = two && !nextIsPoint1_;
    click.kind = PictureClick::Kind::Recorded;
    click.image = i;
    click.point = point2 ? PointChoice::Second : PointChoice::First;
    click.originImage = originPointing_;
    if (point2) {
        // With metresPerUnit 0.001, a click at x = 1500 units stores 1.5 m.
        p->x2 = scale * at.x();
        p->y2 = scale * at.y();
        nextIsPoint1_ = true;
    } else {
        p->x1 = scale * at.x();
        p->y1 = scale * at.y();
        // Two points: the second click of the same picture gives point 2.
        if (two) {
            // The return comes before afterImageRecorded, so the index does not move on until
            // point 2 is clicked.
            nextIsPoint1_ = false;
            return;
        }
    }
    afterImageRecorded();
}

void ImagePointing::afterImageRecorded()
{
    if (originPointing_) {
        originPointing_ = false;
        startPointingItems();
    } else {
        // Clearing measureMode_ disarms pointing until next or previous sets it again.
        measureMode_ = false;
        nextIsPoint1_ = true;
    }
    // One click (two with two points) per picture: the next one waits for
    // "&Suivant" or "&Précédent".
    if (!reviewing_) {
        // While reviewing after "&Précédent", the index stays, so pointing again overwrites the
        // picture shown instead of moving on.
        ++s_.measuredPoints.currentImage;
        advancedByClick_ = true;
    }
}

void ImagePointing::startPointingItems()
{
    items_.origin = items_.scale = items_.orientation = false;
    items_.erase = items_.previous = items_.next = items_.align = true;
}

bool ImagePointing::scaleDragEnds()
{
    // A second point is still pending, so the drag is ignored and measureMode_ is left as it was.
    if (s_.acquisition.twoPoints && !nextIsPoint1_) return false;
    measureMode_ = false;
    // measureMode_ is cleared even when the drag was not a scale drag.
    if (!distanceMode_) return false;
    distanceMode_ = false;
    return true;
}

void ImagePointing::setScale(const ScaleAnswer& answer, const ScaleSegment& segment)
{
    s_.frame.metresPerUnit = answer.metresPerUnit;
    s_.acquisition.scaleSegment = segment;
    s_.acquisition.scaleLengthText = answer.lengthText;
    items_.origin = items_.orientation = true;
    items_.scale = false;
    scaleSet_ = true;
}

double ImagePointing::rulerLength(QPointF from, QPointF to) const
{
    const double s = s_.frame.metresPerUnit;
    // The sign of the y difference does not matter once squared: with s = 0.01, dx = 300 and dy =
    // 400 give 5 m.
    return std::hypot(s * (to.x() - from.x()), s * (from.y() - to.y()));
}

PictureStep ImagePointing::next(const PictureFiles& files)
{
    items_.previous = true;
    reviewing_ = false;
    // The window works from the picture shown: a click that already moved
    // the index on does not make this step skip a picture.
    int shown = shownIndex();
    PictureStep step;
    const int target = imageNumber_ + 1;
    // Example: opened number 10, shown 12 (index 2), target 13. If 13 exists, the index becomes 3.
    // If 13 is missing but 14 exists, the window stays and 13 is reported as missing.
    if (files.exists(target)) {
        imageNumber_ = target;
        ++shown;
    } else {
        step.stayed = true;
        if (files.existsAfter(target)) step.missingNumber = target;
    }
    s_.measuredPoints.currentImage = shown;
    // lastIndex_ only grows, so going back and forward keeps the furthest image reached.
    lastIndex_ = std::max(lastIndex_, shown);
    step.number = imageNumber_;
    advancedByClick_ = false;
    measureMode_ = true;
    originPointing_ = distanceMode_ = false;
    return step;
}

PictureStep ImagePointing::previous(const PictureFiles& files)
{
    items_.next = true;
    reviewing_ = true;
    advancedByClick_ = false;
    int shown = shownIndex();
    PictureStep step;
    // Image 0 is the picture opened: the window never goes before it.
    if (shown > 0) {
        const int target = imageNumber_ - 1;
        if (files.exists(target)) {
            imageNumber_ = target;
            --shown;
        } else {
            step.stayed = true;
            // Unlike next, a missing earlier picture is always reported, without looking for
            // others.
            step.missingNumber = target;
        }
    } else {
        step.stayed = true;
    }
    s_.measuredPoints.currentImage = shown;
    step.number = imageNumber_;
    measureMode_ = true;
    originPointing_ = distanceMode_ = false;
    return step;
}

void ImagePointing::startErase()
{
    clearPoints();
    measureMode_ = distanceMode_ = originPointing_ = false;
    // rewinding_ blocks press until finishErase.
    rewinding_ = true;
}

bool ImagePointing::rewindStep()
{
    // One picture back per call; the return value is true while earlier pictures remain.
    if (imageNumber_ > name_.number) {
        --imageNumber_;
        s_.measuredPoints.currentImage = shownIndex();
    }
    return imageNumber_ > name_.number;
}

void ImagePointing::finishErase()
{
    rewinding_ = false;
    imageNumber_ = name_.number;
    s_.measuredPoints.currentImage = 0;
    reviewing_ = advancedByClick_ = false;
    nextIsPoint1_ = true;
    items_ = {};
    items_.origin = items_.erase = true;
}

int ImagePointing::restoredNumber()
{
    // With lastIndex_ 0 or 1 nothing is restored (-1). Opened number 10 and lastIndex_ 5 give
    // picture 15.
    if (lastIndex_ <= 1) return -1;
    s_.measuredPoints.currentImage = lastIndex_;
    imageNumber_ = name_.number + lastIndex_;
    return imageNumber_;
}

void ImagePointing::setYAxisDown(bool down) { s_.acquisition.yAxisDown = down; }

void ImagePointing::setTwoPoints(bool two)
{
    s_.acquisition.twoPoints = two;
    // Turning two points on restarts at point 1; with one point, nextIsPoint1_ is not read when
    // recording.
    if (two) nextIsPoint1_ = true;
}

void ImagePointing::align(bool alongX)
{
    MeasuredPoints& m = s_.measuredPoints;
    const PointedImage first = m.at(0);
    const bool two = s_.acquisition.twoPoints;
    // Image 0 is the reference itself; the loop is also bounded by the storage size.
    for (int i = 1; i <= lastIndex_ && i < m.size(); ++i) {
        PointedImage* p = m.edit(i);
        // An image not pointed stays "not pointed".
        if (p->hasPoint1()) (alongX ? p->y1 : p->x1) = alongX ? first.y1 : first.x1;
        if (two && p->hasPoint2()) (alongX ? p->y2 : p->x2) = alongX ? first.y2 : first.x2;
    }
}

PointReadout ImagePointing::readout(int image, PointChoice which) const
{
    const PointedImage first = s_.measuredPoints.at(0);
    // Both points are read from point 1 of image 0.
    return pointReadout(s_.measuredPoints, image, which, first.x1, first.y1,
                        s_.acquisition.yAxisDown, s_.params.dt);
}

int ImagePointing::lastPointed(PointChoice which) const
{
    // Scans down from lastIndex_, and returns -1 when no image has that point.
    for (int i = lastIndex_; i >= 0; --i) {
        const PointedImage p = s_.measuredPoints.at(i);
        if (which == PointChoice::First ? p.hasPoint1() : p.hasPoint2()) return i;
    }
    return -1;
}

ExportTable ImagePointing::exportTable() const
{
    int last = lastPointed(PointChoice::First);
    // With two points, the rows reach whichever point was pointed furthest.
    if (s_.acquisition.twoPoints) last = std::max(last, lastPointed(PointChoice::Second));
    const PointedImage first = s_.measuredPoints.at(0);
    // A last of -1 gives an empty table.
    const AcquisitionRows rows{ExportSource::ImageWindow, last, s_.params.dt, first.x1, first.y1};
    return acquisitionTable(s_.measuredPoints, s_.acquisition, rows);
}

void ImagePointing::handOver(PointChoice which)
{
    const int last = lastPointed(which);
    const MeasuredPoints& m = s_.measuredPoints;
    // The reference is the chosen point on image 0, so the first position is (0, 0); a last of -1
    // hands over nothing.
    const std::vector<RelativePosition> positions =
        relativePositions(m, which, last + 1, m.x(0, which), m.y(0, which));
    handOverPositions(s_.trajectory, positions, s_.params.dt);
    s_.frame.originX = s_.frame.originY = 0;
    s_.trajectory.measured = true;
    // A new measurement: the reference of a comparison was the one before.
    s_.comparison = {};
}

}  // namespace vortilo

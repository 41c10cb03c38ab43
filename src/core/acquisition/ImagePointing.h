#pragma once

#include "acquisition/AcquisitionReadout.h"
#include "acquisition/AcquisitionState.h"
#include "acquisition/ScaleQuestion.h"
#include "acquisition/SequenceName.h"
#include "acquisition/SurfaceCalculator.h"
#include "export/ExportTable.h"
#include <QPointF>
#include <functional>

namespace vortilo {

struct Session;

// Which items of the image window can be chosen.
struct ImageItemsEnabled {
    bool origin = false;  // "&Origine": a scale exists, image 0 not yet pointed
    bool orientation = true;
    bool scale = true;
    bool erase = false;
    bool previous = false;
    bool next = false;
    bool align = false;
    bool operator==(const ImageItemsEnabled&) const = default;
};

// What a press on the picture started or recorded.
struct PictureClick {
    enum class Kind {
        Nothing,
        Recorded,       // point `point` of image `image`
        ScaleAnchor,    // first end of the scale segment
        RulerAnchor,    // first end of a measured length
        TooManyImages,  // beyond MeasuredPoints::kMaxImages: nothing recorded
    };
    Kind kind = Kind::Nothing;
    int image = 0;
    PointChoice point = PointChoice::First;
    bool originImage = false;  // the click pointed image 0 ("&Origine")
};

// Where "&Suivant" or "&Précédent" took the window.
struct PictureStep {
    int number = 0;          // the picture to show
    bool stayed = false;     // no picture there: the window stays where it was
    int missingNumber = -1;  // a picture missing inside the sequence (later ones exist)
};

// Whether picture number n of the sequence exists, and whether any picture
// numbered above n does (a missing one is then a gap, not the end).
struct PictureFiles {
    std::function<bool(int)> exists;
    std::function<bool(int)> existsAfter;
};

// The image window without its widgets: the pointing of a numbered sequence
// of pictures into session.measuredPoints, one or two points per picture.
// Positions are picture units (twips of the picture at its own size: pixel x
// 15) times the scale session.frame.metresPerUnit.
//
// The window's last index (the highest image index reached) is its own: the
// hand-over sets session.trajectory.pointCount to the number of points handed
// over, and a second hand-over must not take one more, unpointed, image.
class ImagePointing {
public:
    explicit ImagePointing(Session& session) : s_(session) {}

    // ---- Sequence ----
    // The window opened on a picture by the main window's "&Ouvrir": no scale
    // yet, then load.
    void open(const SequenceName& name);
    // A sequence loaded (open, or "&Ouvrir" of the window): image 0 is the
    // picture opened, nothing pointed, y up, one click per picture.
    void load(const SequenceName& name);
    // "&Ouvrir", before its dialog: the points cleared, the items of a new
    // pointing (a scale set earlier stays and allows "&Origine").
    void reopen();
    const SequenceName& sequence() const { return name_; }
    int imageNumber() const { return imageNumber_; }
    // Index of the picture shown (its number from the one opened).
    int shownIndex() const { return imageNumber_ - name_.number; }
    int currentImage() const;
    int lastIndex() const { return lastIndex_; }

    // ---- Gestures: picture units ----
    // "&Echelle": the next drag gives the scale segment.
    void startScale();
    // "&Origine": the next click points image 0.
    void startOrigin();
    PictureClick press(QPointF at);
    // The end of the scale drag; false while it waits for the second point
    // of a two-point pointing (the drag is then ignored). On true, the
    // caller asks the length (askScale) and gives the answer to setScale.
    bool scaleDragEnds();
    void setScale(const ScaleAnswer& answer, const ScaleSegment& segment);
    // The ruler's length from its anchor, metres; kept as lastDistance at the
    // end of the drag.
    double rulerLength(QPointF from, QPointF to) const;
    void endRuler(double metres) { surfaces.lastDistance = metres; }
    bool rulerActive() const { return items_.origin && !originPointing_ && !measureMode_; }
    bool scaleArmed() const { return measureMode_ && distanceMode_; }
    bool pointingArmed() const { return originPointing_ || (measureMode_ && !distanceMode_); }
    bool originPointing() const { return originPointing_; }
    bool reviewing() const { return reviewing_; }

    // ---- Navigation ----
    PictureStep next(const PictureFiles& files);
    PictureStep previous(const PictureFiles& files);
    // "&Effacer": the points cleared at once, then the pictures shown back to
    // the first one, one step per call of rewindStep (false: at the first
    // picture), then finishErase.
    void startErase();
    bool rewindStep();
    void finishErase();
    bool rewinding() const { return rewinding_; }
    // The window restored from its icon: the last image reached is shown
    // again (number: the opened one plus the last index).
    int restoredNumber();

    // ---- Options ----
    void setYAxisDown(bool down);
    void setTwoPoints(bool two);
    // "Axe &x" (alongX) or "Axe &y": every image takes image 0's y (or x).
    void align(bool alongX);

    // ---- Results ----
    // The labels' x, y (by orientation, from point 1 of image 0) and t.
    PointReadout readout(int image, PointChoice which) const;
    // The highest image, up to the last index, whose point is pointed: what
    // the exports and the hand-over take (a picture shown but not pointed
    // adds no false point at the reference).
    int lastPointed(PointChoice which) const;
    ExportTable exportTable() const;
    // "&Retour": images 0..lastPointed of one point, from that point on
    // image 0, become the trajectory of the main window.
    void handOver(PointChoice which);

    const ImageItemsEnabled& items() const { return items_; }
    bool nextIsPoint1() const { return nextIsPoint1_; }
    SurfaceMemory surfaces;

private:
    void record(QPointF at, PictureClick& click);
    void afterImageRecorded();
    void startPointingItems();
    void clearPoints();

    Session& s_;
    SequenceName name_;
    int imageNumber_ = 0;
    int lastIndex_ = 0;
    bool originPointing_ = false;
    bool nextIsPoint1_ = true;
    bool reviewing_ = false;
    bool advancedByClick_ = false;
    bool measureMode_ = false;
    bool distanceMode_ = false;
    bool scaleSet_ = false;
    bool rewinding_ = false;
    ImageItemsEnabled items_;
};

}  // namespace vortilo

#pragma once

#include "render/PainterSurface.h"
#include <QImage>
#include <memory>

namespace vortilo {

// The picture of the image window with what is drawn on it, in picture
// units (the user rectangle is the whole picture at its own size, whatever
// size it is shown at). clear() gives the bare picture back, and so does any
// line drawn in the back colour: erasing a stroke uncovers the picture under
// it rather than painting it white.
class PictureSurface : public PainterSurface {
public:
    PictureSurface();
    ~PictureSurface() override;

    // A picture shown: its pixels as displayed, and its size in picture units.
    void setPicture(const QImage& shown, QSizeF units);
    const QImage& image() const;
    const QImage& picture() const { return picture_; }
    QSizeF units() const { return units_; }
    // Picture units in one twip of the picture as shown (15 twips a pixel):
    // marks sized in twips keep their size on screen for any picture.
    double unitsPerShownTwip() const;
    // The user rectangle in twips of the picture as shown (the axes sign
    // sits in its top-left corner), or back in picture units.
    void useShownTwips();
    void usePictureUnits();

    // The drawing so far, kept while a rubber band is drawn and put back
    // before each of its moves.
    void keepDrawing();
    void restoreKeptDrawing();

    void clear() override;
    void line(QPointF from, QPointF to, ColourNumber colour = -1) override;

protected:
    QPainter* painter() override;
    const QPaintDevice* metricsDevice() const override { return &image_; }

private:
    void endPainting() const;

    QImage picture_;
    mutable QImage image_;
    QImage kept_;
    QSizeF units_{1, 1};
    mutable std::unique_ptr<QPainter> painter_;
};

}  // namespace vortilo

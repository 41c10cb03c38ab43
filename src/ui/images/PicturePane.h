#pragma once

#include "render/acquisition/PictureSurface.h"
#include <QWidget>

namespace vortilo {

// Picbox: the picture, fitted to the room it has and centred in it, with what
// the window draws on it. Mouse positions are reported in picture units,
// whatever the size the picture is shown at.
class PicturePane : public QWidget {
    Q_OBJECT

public:
    explicit PicturePane(QWidget* parent = nullptr);

    PictureSurface& surface() { return surface_; }
    // Shown pixel -> picture units, and back (widget coordinates).
    QPointF toPicture(QPointF widgetPixel) const;
    QPointF toWidget(QPointF pictureUnits) const;
    // Where the picture is drawn in the widget.
    QRectF pictureRect() const;
    // Asks for a repaint after drawing on the surface.
    void changed() { update(); }

signals:
    void pressed(QPointF at, Qt::MouseButton button);
    void moved(QPointF at, Qt::MouseButtons buttons);
    void released(QPointF at, Qt::MouseButton button);
    // The room for the picture changed size.
    void roomChanged(QSize room);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureSurface surface_;
};

}  // namespace vortilo

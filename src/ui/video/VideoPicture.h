#pragma once

#include <QImage>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace vortilo {

// The picture of the frame shown, as large as the area allows with its
// proportions kept. Presses and releases on the picture are reported in
// picture units (picture pixels x 15, y down); elsewhere they are not.
class VideoPicture : public QWidget {
    Q_OBJECT

public:
    explicit VideoPicture(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    // Picture units under a point of the widget; nullopt off the picture.
    std::optional<QPointF> unitsAt(QPointF widgetPoint) const;
    // The widget point of picture units (tests click through it).
    QPoint widgetPointOf(QPointF units) const;

signals:
    void pressed(QPointF units);
    void released(QPointF units);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

}  // namespace vortilo

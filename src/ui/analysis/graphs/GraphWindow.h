#pragma once

#include "shell/Colour.h"
#include <QWidget>

class QGridLayout;
class QLabel;

namespace vortilo {

class GraphCanvas;
class MainWindow;
class Surface;

// What the four graph windows share: a small top-level window of the main
// window (no minimise or maximise button, resizable by its border), a
// drawing area in its own user scale and a row of labels under it. The
// window is drawn again whenever its area changes size.
class GraphWindow : public QWidget {
    Q_OBJECT

public:
    // slot: where the window first appears beside the main window (0..3).
    GraphWindow(MainWindow& window, const QString& name, const QRectF& userCoordinates,
                ColourNumber background, int slot);

    GraphCanvas& canvas() const { return *canvas_; }
    Surface& surface();
    // Shows the window, at its first place the first time.
    void showWindow();
    // Closed by the program: hidden without closedByUser().
    void closeQuietly();
    // The whole picture again, as after a resize.
    void redrawWindow() { redrawContents(); }

signals:
    // The user closed the window.
    void closedByUser();

protected:
    // A label of the row under the drawing area, at (row, column).
    QLabel* addLabel(const QString& name, const QString& text, int row, int column);
    // Draws the whole picture again (after a resize).
    virtual void redrawContents() = 0;
    void closeEvent(QCloseEvent* event) override;

    MainWindow& w_;

private:
    void place();

    GraphCanvas* canvas_ = nullptr;
    QGridLayout* labels_ = nullptr;
    int slot_ = 0;
    bool placed_ = false;
    bool showing_ = false;
};

}  // namespace vortilo

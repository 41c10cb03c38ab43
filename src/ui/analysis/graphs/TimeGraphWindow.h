#pragma once

#include "analysis/GraphAxes.h"
#include "ui/analysis/graphs/GraphWindow.h"
#include "ui/scene/redraw/SceneRedraw.h"
#include <optional>

namespace vortilo {

// A window that plots a quantity against time (fenetre1, fenetre2, téta):
// the user scale (-1, 12)-(12, -12), on dark grey, with the scale labels under it:
// "Echelles :" underlined, "t(s) :" with the seconds per unit (Etiquette1),
// the quantity's label (lblx) with its value per unit (Etiquette2).
class TimeGraphWindow : public GraphWindow, public GraphWindowView {
    Q_OBJECT

public:
    TimeGraphWindow(MainWindow& window, const QString& name, const QString& valueLabel, int slot);

    Surface& graphSurface() override;
    // The time axis of the last refresh; nullopt when the graph was skipped.
    const std::optional<GraphAxis>& timeAxis() const { return time_; }

    QLabel* scalesLabel() const { return scales_; }        // lblechelle
    QLabel* timeLabel() const { return timeName_; }        // lblt
    QLabel* timeUnitLabel() const { return timeUnit_; }    // Etiquette1
    QLabel* valueLabel() const { return valueName_; }      // lblx
    QLabel* valueUnitLabel() const { return valueUnit_; }  // Etiquette2

protected:
    // Shows the window, clears it and computes the time axis; false when
    // there is nothing to plot (no points), the window then stays blank.
    bool startGraph();
    // The axes named `name`, lblx and the per-unit labels.
    void finishGraph(const QString& name, const QString& label, const QString& valuePerUnit);
    // Where time t goes on the horizontal axis.
    double timeX(double t) const;
    // The stored points the redraw plots.
    int plottedCount() const;
    void redrawContents() override;

private:
    std::optional<GraphAxis> time_;
    QLabel* scales_ = nullptr;
    QLabel* timeName_ = nullptr;
    QLabel* timeUnit_ = nullptr;
    QLabel* valueName_ = nullptr;
    QLabel* valueUnit_ = nullptr;
};

}  // namespace vortilo

#pragma once

#include <QObject>
#include <QString>

namespace vortilo {

class FieldCommands;
class MainWindow;
class ParameterDialog;
class PresetFrame;

// "&Paramètres" (mnuparam): the tabbed dialog that checks and stores dt, m,
// q, g and N; and the preset frame that New shows.
class ParameterCommands : public QObject {
    Q_OBJECT

public:
    // OK on the "g" tab applies the field through the field commands.
    ParameterCommands(MainWindow& window, FieldCommands& fields);

    ParameterDialog* dialog() const { return dialog_; }
    PresetFrame* presetFrame() const { return presets_; }

    // mnuparam: the dialog shown and filled from the current values.
    void showParameters();
    // OK of tab `tab` (also Enter in its box).
    void confirmTab(int tab);
    void cancelParameters();

    // New: the preset frame, nothing selected.
    void showPresets();
    // A preset button: applied at once, only while the frame is shown.
    void choosePreset(int index);
    // Cmdokpar.
    void confirmPresets();

signals:
    // "dt = ... ms" for panel 2 of the video window or of the image window,
    // when the file last chosen is a video or a picture.
    void videoStatusText(const QString& text);
    void imageStatusText(const QString& text);

private:
    bool weightAccepted();
    void showAcquisitionDt();
    void placeOverCanvas(QWidget* widget);

    MainWindow& window_;
    FieldCommands& fields_;
    ParameterDialog* dialog_ = nullptr;
    PresetFrame* presets_ = nullptr;
};

}  // namespace vortilo

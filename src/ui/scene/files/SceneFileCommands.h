#pragma once

#include <QObject>
#include <QString>

namespace vortilo {

class MainWindow;
class ParameterDialog;

// "&Ouvrir" (mnucharge) and "&Enregistrer" (mnusauve): scene files ".dat"
// and ".tra" through the shared file dialog. Ouvrir also takes videos and
// pictures, which belong to the acquisition windows: it prepares dt and the
// trajectory, then hands the file over through videoFileChosen and
// imageFileChosen.
class SceneFileCommands : public QObject {
    Q_OBJECT

public:
    // An opened scene shows its values in the parameter dialog.
    SceneFileCommands(MainWindow& window, ParameterDialog& parameters);

    void save();
    void open();
    // "&Ouvrir" without the dialog: the file named (from the command line).
    void openNamed(const QString& path);

signals:
    // A video ("avi", "mpg", "m1v"): dt is 0.04 s per image times frameStep
    // (1 for "avi", 3 for the MPEG files). The video window opens on it.
    void videoFileChosen(const QString& path, int frameStep);
    // A picture ("bmp", "gif", "jpg", "dib", and the kinds of cameras and
    // phones: "jpeg", "png", "tif", "tiff", "webp"), once the scene is reset:
    // the image window opens on it.
    void imageFileChosen(const QString& path);

private:
    void prepareOpen();
    void openChosen(const QString& path);
    void openVideo(const QString& path);
    void openImage(const QString& path);
    void openScene(const QString& path);
    void showDtInParameters();

    MainWindow& window_;
    ParameterDialog& parameters_;
};

}  // namespace vortilo

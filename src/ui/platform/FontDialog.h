#pragma once

#include "shell/Dialogs.h"
#include <QDialog>

class QComboBox;
class QFontDialog;

namespace vortilo {

// The font dialog of the Dialogs service: Qt's font chooser (name, size,
// bold, italic, underline, strikethrough) with the colour of the text under
// it, as Police takes both. The colours are the 16 of the palette; a colour
// proposed outside them is offered too.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontDialog(const FontChoice& current, QWidget* parent = nullptr);

    // What the dialog shows now.
    FontChoice choice() const;

    QFontDialog* fontChooser() const { return fonts_; }
    QComboBox* colourBox() const { return colours_; }  // "Couleur :"

private:
    QFontDialog* fonts_;
    QComboBox* colours_;
    FontChoice current_;
};

}  // namespace vortilo

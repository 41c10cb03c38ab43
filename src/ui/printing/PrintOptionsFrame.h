#pragma once

#include "printing/PrintOptions.h"
#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vortilo {

class MainWindow;

// cadreoptionimprimante "Paramètres de l'impression": mode, orientation,
// copies, title and comment of the printed sheet. The frame only reports
// the user's choices; the print command keeps the values it prints with.
class PrintOptionsFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit PrintOptionsFrame(MainWindow& window);

    // Opens in colour, over the middle of the canvas, focus on OK.
    void open();

    // The values the frame shows, as OK takes them.
    PrintOptions chosen() const;
    bool colourChosen() const;

    QRadioButton* colourButton() const { return colour_; }          // Optmode(0) "Couleur"
    QRadioButton* blackWhiteButton() const { return blackWhite_; }  // Optmode(1) "Noir et blanc"
    QRadioButton* portraitButton() const { return portrait_; }      // Optorientation(0)
    QRadioButton* landscapeButton() const { return landscape_; }    // Optorientation(1)
    QLineEdit* copiesBox() const { return copies_; }                // Txtnumcopies
    QCheckBox* titleCheck() const { return titleCheck_; }
    QLineEdit* titleBox() const { return title_; }  // txttitre
    QCheckBox* commentCheck() const { return commentCheck_; }
    QLineEdit* commentBox() const { return comment_; }     // txtcommentaire
    QPushButton* okButton() const { return ok_; }          // Cmdokimpression
    QPushButton* cancelButton() const { return cancel_; }  // Cmdcanceliimpression

    void place();

signals:
    void modeClicked(bool colour);
    // A key typed in the copies box, before the box takes it.
    void copiesKey(QChar typed);
    void okClicked();
    void cancelClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MainWindow& window_;
    QRadioButton* colour_;
    QRadioButton* blackWhite_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QLineEdit* copies_;
    QCheckBox* titleCheck_;
    QLineEdit* title_;
    QCheckBox* commentCheck_;
    QLineEdit* comment_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace vortilo

#pragma once

#include "help/HelpTable.h"
#include <QWidget>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vortilo {

// vortiloaide, "Aide de Vortilo": the help text of one command, chosen in the
// "Commande :" list, with its menu and the other commands of that menu.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    // Lists the entries for the command code (the acquisition ones only from
    // the acquisition windows), shows the code's entry, or "Modifier origine"
    // when it has none, and brings the window to the front.
    void openOn(int commandCode);
    // Shows another listed entry: its text, its menu and "Voir aussi".
    void showEntry(int code);
    int shownCode() const { return shownCode_; }

    QComboBox& commandList() const { return *commands_; }  // ListeModifiable1
    QLabel& menuName() const { return *menuName_; }        // lblnommenu
    QListWidget& seeAlso() const { return *seeAlso_; }     // listvoiraussi
    QLabel& helpText() const { return *text_; }            // lblaid
    QPushButton& closeButton() const { return *close_; }

private:
    void fillList();

    std::vector<HelpEntry> listed_;
    int shownCode_ = 0;
    QComboBox* commands_ = nullptr;
    QLabel* menuName_ = nullptr;
    QListWidget* seeAlso_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace vortilo

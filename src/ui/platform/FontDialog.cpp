/*
 * Builds a modal font dialog that embeds a buttonless, non-native QFontDialog above a combo box of
 * palette colours, both set from a FontChoice. choice() reads the chooser and the combo's item
 * data back into a copy of that FontChoice. Enter or Esc in the embedded chooser, or OK and
 * Annuler in the dialog's own buttons, end the whole dialog.
 */
#include "ui/platform/FontDialog.h"

#include "render/QtColour.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace vortilo {

namespace {

// The names of the palette colours, in palette order.
constexpr const char* kColourNames[16] = {
    "Noir", "Bleu marine", "Vert",        "Sarcelle",  "Bordeaux", "Violet",  "Olive", "Argent",
    "Gris", "Bleu",        "Citron vert", "Bleu vert", "Rouge",    "Fuchsia", "Jaune", "Blanc"};

// A 16×12 pixmap filled with the colour serves as the item's icon.
QIcon swatch(ColourNumber colour)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(toQColor(colour));
    return QIcon(pixmap);
}

}  // namespace

FontDialog::FontDialog(const FontChoice& current, QWidget* parent)
    : QDialog(parent), current_(current)
{
    setWindowTitle(QStringLiteral("Police"));

    QFont initial(current.name);
    // A size of 0 or less leaves the QFont's default size.
    if (current.size > 0) initial.setPointSizeF(current.size);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    initial.setUnderline(current.underline);
    initial.setStrikeOut(current.strikethrough);
    fonts_ = new QFontDialog(initial, this);
    // NoButtons because this dialog supplies its own OK and Annuler below the chooser.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);  // a part of this dialog, not a window
    // Enter or Esc in the chooser close the whole dialog, not just the chooser.
    connect(fonts_, &QDialog::accepted, this, &QDialog::accept);
    connect(fonts_, &QDialog::rejected, this, &QDialog::reject);

    colours_ = new QComboBox(this);
    colours_->setObjectName(QStringLiteral("couleur"));
    // The item data is the colour number itself, so findData and choice() work directly on
    // numbers.
    for (int i = 0; i < 16; ++i)
        colours_->addItem(swatch(paletteColour(i)), QString::fromUtf8(kColourNames[i]),
                          paletteColour(i));
    // A colour outside the 16 gets an extra "Personnalisée" item at index 16, so the current
    // colour is always selectable.
    int shown = colours_->findData(current.colour);
    if (shown < 0) {
        colours_->addItem(swatch(current.colour), QStringLiteral("Personnalisée"), current.colour);
        shown = colours_->count() - 1;
    }
    colours_->setCurrentIndex(shown);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("Couleur :"), colours_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontChoice FontDialog::choice() const
{
    const QFont font = fonts_->currentFont();
    // Starting from a copy keeps any FontChoice field that is not set below.
    FontChoice chosen = current_;
    chosen.name = font.family();
    // QFont gives -1 for a size set in pixels; the previous size is kept in that case.
    chosen.size = font.pointSizeF() > 0 ? font.pointSizeF() : current_.size;
    chosen.bold = font.bold();
    chosen.italic = font.italic();
    chosen.underline = font.underline();
    chosen.strikethrough = font.strikeOut();
    chosen.colour = static_cast<ColourNumber>(colours_->currentData().toInt());
    return chosen;
}

}  // namespace vortilo

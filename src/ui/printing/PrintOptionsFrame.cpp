/*
 * Builds the print-settings panel as a group box over the canvas's parent widget, hidden until
 * open is called. Two radio pairs give mode and orientation, a two-character box gives the copies,
 * and the title and comment boxes are each gated by a check box. The frame keeps no print values:
 * it re-emits its clicks as its own signals, reports keys typed in the copies box through an event
 * filter, and hands back what it shows through chosen. While it is visible, it places itself again
 * each time the main window places its controls.
 */
#include "ui/printing/PrintOptionsFrame.h"

#include "ui/shell/MainWindow.h"
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vortilo {

namespace {

// Each radio button gets an object name so it can be found by that name; it is parented to the
// given widget.
QRadioButton* option(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QRadioButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

// Both buttons are handed back through the reference parameters, so the caller's pointers are set
// only by this call.
QGroupBox* optionPair(QWidget* parent, const char* caption, QRadioButton*& first,
                      const char* firstName, const char* firstCaption, QRadioButton*& second,
                      const char* secondName, const char* secondCaption)
{
    auto* box = new QGroupBox(QString::fromUtf8(caption), parent);
    first = option(box, firstName, firstCaption);
    second = option(box, secondName, secondCaption);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(first);
    column->addWidget(second);
    // Each pair is exclusive on its own.
    auto* group = new QButtonGroup(box);
    group->addButton(first);
    group->addButton(second);
    return box;
}

QLineEdit* textBox(QWidget* parent, const char* name, const char* text)
{
    auto* box = new QLineEdit(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromUtf8(name));
    return box;
}

}  // namespace

// Parented to the scale frame's parent, so place centres the frame within that same area.
PrintOptionsFrame::PrintOptionsFrame(MainWindow& window)
    : QGroupBox(window.scaleFrame()->parentWidget()), window_(window)
{
    setObjectName(QStringLiteral("cadreoptionimprimante"));
    setTitle(QStringLiteral("Paramètres de l'impression"));
    setAutoFillBackground(true);

    QGroupBox* mode = optionPair(this, "Mode", colour_, "Optmode0", "Couleur", blackWhite_,
                                 "Optmode1", "Noir et blanc");
    QGroupBox* orientation = optionPair(this, "Orientation", portrait_, "Optorientation0",
                                        "Portrait", landscape_, "Optorientation1", "Paysage");
    // Starting choices are colour and landscape; open resets only the colour, so an orientation
    // picked earlier survives the next opening.
    colour_->setChecked(true);
    landscape_->setChecked(true);

    copies_ = textBox(this, "Txtnumcopies", "1");
    // Two characters at most, e.g. "99"; the text is not checked or parsed here.
    copies_->setMaxLength(2);
    // Installing the frame as filter lets eventFilter see each key before the box takes it.
    copies_->installEventFilter(this);
    titleCheck_ = new QCheckBox(QStringLiteral("Titre du graphique :"), this);
    titleCheck_->setChecked(true);
    title_ = textBox(this, "txttitre", "Mouvement d'un projectile");
    commentCheck_ = new QCheckBox(QStringLiteral("Commentaire :"), this);
    commentCheck_->setChecked(true);
    comment_ = textBox(this, "txtcommentaire", "Simulation réalisée avec Vortilo");
    // Title and comment share the 200-character cap and the minimum width.
    for (QLineEdit* box : {title_, comment_}) {
        box->setMaxLength(200);
        box->setMinimumWidth(260);
    }
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("Cmdokimpression"));
    cancel_ = new QPushButton(QStringLiteral("Annuler"), this);
    cancel_->setObjectName(QStringLiteral("Cmdcanceliimpression"));

    auto* options = new QHBoxLayout;
    options->addWidget(mode);
    options->addWidget(orientation);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(new QLabel(QStringLiteral("Nombre de copies :"), this));
    copiesRow->addWidget(copies_);
    copiesRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->addLayout(options);
    column->addLayout(copiesRow);
    column->addWidget(titleCheck_);
    column->addWidget(title_);
    column->addWidget(commentCheck_);
    column->addWidget(comment_);
    column->addLayout(buttons);

    // Connected to clicked rather than toggled, so the setChecked calls in the constructor and in
    // open emit no modeClicked.
    connect(colour_, &QRadioButton::clicked, this, [this] { emit modeClicked(true); });
    connect(blackWhite_, &QRadioButton::clicked, this, [this] { emit modeClicked(false); });
    connect(ok_, &QPushButton::clicked, this, &PrintOptionsFrame::okClicked);
    connect(cancel_, &QPushButton::clicked, this, &PrintOptionsFrame::cancelClicked);
    // A hidden frame is not moved; open places it when it is next shown.
    connect(&window, &MainWindow::controlsPlaced, this, [this] {
        if (isVisible()) place();
    });
    // Sized to its contents once, then kept hidden until open.
    adjustSize();
    hide();
}

void PrintOptionsFrame::open()
{
    // The frame shows the mode the command starts in.
    colour_->setChecked(true);
    // The size is brought up to date before place, because place centres using the current width
    // and height.
    adjustSize();
    place();
    show();
    raise();
    ok_->setFocus();
}

void PrintOptionsFrame::place()
{
    const QWidget* area = parentWidget();
    // Centred across, with the top at a third of the spare height: an area of 900×600 and a frame
    // of 400×300 give (250, 100); when the frame is larger than the area, max keeps it at 0.
    move(std::max(0, (area->width() - width()) / 2), std::max(0, (area->height() - height()) / 3));
    raise();
}

bool PrintOptionsFrame::colourChosen() const { return colour_->isChecked(); }

PrintOptions PrintOptionsFrame::chosen() const
{
    PrintOptions o;
    o.colour = colourChosen();
    // Landscape is read as "not portrait", so it is true whenever the portrait button is
    // unchecked.
    o.landscape = !portrait_->isChecked();
    // An unticked box gives an empty title whatever text the box holds; the copies are not part of
    // the returned options.
    o.title = titleCheck_->isChecked() ? title_->text() : QString();
    o.comment = commentCheck_->isChecked() ? comment_->text() : QString();
    return o;
}

bool PrintOptionsFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == copies_ && event->type() == QEvent::KeyPress) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Keys with no text, such as Shift alone, are not reported.
        if (text.size() == 1) emit copiesKey(text.at(0));
    }
    // The event is passed on, not consumed, so the copies box still receives the key after
    // copiesKey.
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace vortilo

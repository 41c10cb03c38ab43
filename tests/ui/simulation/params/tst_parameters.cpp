/*
 * Drives the parameter dialog SSTab and the preset frame frmParamètres through a shown window
 * whose dialogs are scripted, so messages are recorded and their answers queued. The fixture adds
 * FieldCommands before ParameterCommands because the latter is built on the field commands, which
 * OK on the g tab runs. Most tests open the dialog with mnuparam, type into a numbered box (0 dt,
 * 1 m, 2 q, 3 g, 4 N) and click a tab's OK or Annuler. They then check the session parameters, the
 * window's value rows and the recorded messages. Presets are reached through mnunouveau, and the
 * last test wires the window with installCommandGroups as the program does.
 */
#include "shell/NumberFormat.h"
#include "shell/ScriptedDialogs.h"
#include "ui/app/CommandGroups.h"
#include "ui/forces/FieldCommands.h"
#include "ui/shell/MainWindow.h"
#include "ui/simulation/params/ParameterCommands.h"
#include "ui/simulation/params/ParameterDialog.h"
#include "ui/simulation/params/PresetFrame.h"
#include "ui/support/ScriptedWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace vortilo;

namespace {

// A shown window with scripted dialogs.
struct Fixture : vortilo::testing::ScriptedWindow {
    // Both widgets are looked up by object name once the window is shown, and the constructor
    // fails the test if either is missing.
    ParameterDialog* sstab = nullptr;
    PresetFrame* presets = nullptr;

    // Kept so signal spies can watch the status-text signals of the object addCommands returned.
    ParameterCommands* commands = nullptr;

    // The parameter commands, and the field commands that OK on "g" runs.
    explicit Fixture(bool decimalComma = true)
    {
        // Set before the commands are added and the window is shown; true means numbers are typed
        // and shown with a comma.
        window->session().decimalComma = decimalComma;
        auto& fields = window->addCommands<FieldCommands>(pieces().canvas, pieces().modifyFrame,
                                                          pieces().magneticFrame);
        commands = &window->addCommands<ParameterCommands>(fields);
        QVERIFY(showAt(1280, 770));
        sstab = window->findChild<ParameterDialog*>(QStringLiteral("SSTab"));
        presets = window->findChild<PresetFrame*>(QStringLiteral("frmParamètres"));
        QVERIFY(sstab && presets);
        // Drops whatever start-up recorded, so each test sees only the dialogs its own steps open.
        dialogs->calls.clear();
    }
    Session& session() { return window->session(); }
    void trigger(MenuId id) { window->action(id).trigger(); }
    // Opens the dialog, types into one box and presses the OK of a tab.
    void enter(int box, const QString& typed, int okTab)
    {
        // Opening the dialog first refills every box from the session before one box is
        // overwritten. The OK of any tab reads the other boxes too, as the "zero dt, OK of N" row
        // shows.
        trigger(MenuId::mnuparam);
        sstab->box(box)->setText(typed);
        sstab->setCurrentIndex(okTab);
        sstab->okButton(okTab)->click();
    }
    void addForce(const QString& name, double fx, double fy)
    {
        ForceList& list = session().forceList;
        // The new force is stored at the incremented count, so indices run up to count inclusive.
        ++list.count;
        ForceEntry& force = list.at(list.count);
        force.name = name;
        force.fx = fx;
        force.fy = fy;
    }
};

}  // namespace

class TestParameters : public QObject {
    Q_OBJECT

private slots:
    void dialogShowsCurrentValues();
    void entries_data();
    void entries();
    void weightCheck_data();
    void weightCheck();
    void gTabAppliesField();
    void keysAndSimplifiedTabs();
    void acquisitionStatusText_data();
    void acquisitionStatusText();
    void presets_data();
    void presets();
    void presetButtonsIdleWhileFrameHidden();
    void programPlugsTheCommands();
};

void TestParameters::dialogShowsCurrentValues()
{
    Fixture f;
    f.session().params.maxPoints = 30000;
    f.session().params.charge = -1.6e-19;
    f.trigger(MenuId::mnuparam);
    QCOMPARE(f.window->commandCode(), 44);
    QVERIFY(f.sstab->isVisible());
    // Defaults dt 0.01 and m 1 show in 0.0E-00 form with a comma, 0.01 as "1,0E-02". Here q and N
    // show as set above and g as "9,81".
    const QStringList expected{"1,0E-02", "1,0E00", "-1,6E-19", "9,81", "30000"};
    for (int i = 0; i < ParameterDialog::kTabs; ++i) QCOMPARE(f.sstab->box(i)->text(), expected[i]);
    QCOMPARE(f.sstab->tabText(3), QStringLiteral("g"));

    // Annuler of any tab: hidden, nothing stored.
    f.sstab->box(0)->setText(QStringLiteral("0,5"));
    // Annuler on tab 2 hides the dialog even though box 0 holds an edited value, and dt stays at
    // 0.01.
    f.sstab->cancelButton(2)->click();
    QVERIFY(!f.sstab->isVisible());
    QCOMPARE(f.session().params.dt, 0.01);
}

void TestParameters::entries_data()
{
    // Each row types one box and clicks the OK of okTab. The last four columns are the session
    // values afterwards, starting from dt 0.01, m 1, q 1.6e-19 and N 8000.
    QTest::addColumn<bool>("comma");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("okTab");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("stillShown");
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("charge");
    QTest::addColumn<double>("maxPoints");

    const QString entry = QStringLiteral("Saisie incorrecte");
    const QString regional = QStringLiteral("Paramètres régionaux");
    const double q = 1.6e-19;
    QTest::newRow("dt accepted") << true << 0 << "0,02" << 0 << ""
                                 << "" << false << 0.02 << 1.0 << q << 8000.0;
    // In comma mode a point in the typed box is refused with a separator message, and the reverse
    // holds in point mode.
    QTest::newRow("dt with a point, comma locale")
        << true << 0 << "0.01" << 0 << "Utiliser la virgule au lieu du point" << regional << true
        << 0.01 << 1.0 << q << 8000.0;
    QTest::newRow("dt with a comma, point locale")
        << false << 0 << "0,02" << 0 << "Utiliser le point au lieu de la virgule" << regional
        << true << 0.01 << 1.0 << q << 8000.0;
    QTest::newRow("point locale accepted") << false << 0 << "0.02" << 0 << ""
                                           << "" << false << 0.02 << 1.0 << q << 8000.0;
    QTest::newRow("zero dt") << true << 0 << "0" << 0 << "Intervalle de temps nul : Réessayer"
                             << entry << true << 0.01 << 1.0 << q << 8000.0;
    // OK on the N tab still refuses the zero dt typed in box 0.
    QTest::newRow("zero dt, OK of N")
        << true << 0 << "0" << 4 << "Intervalle de temps nul : Réessayer" << entry << true << 0.01
        << 1.0 << q << 8000.0;
    QTest::newRow("zero mass, OK of q") << true << 1 << "0" << 2 << "Masse nulle : Réessayer"
                                        << entry << true << 0.01 << 1.0 << q << 8000.0;
    // N is accepted from 10 to 1000000 inclusive, so 9 and 1000001 are refused while 10 and
    // 1000000 are stored.
    QTest::newRow("N = 9") << true << 4 << "9" << 4 << "Saisie incorrecte : Réessayer" << entry
                           << true << 0.01 << 1.0 << q << 8000.0;
    QTest::newRow("N = 1000001") << true << 4 << "1000001" << 4 << "Saisie incorrecte : Réessayer"
                                 << entry << true << 0.01 << 1.0 << q << 8000.0;
    QTest::newRow("N = 10") << true << 4 << "10" << 4 << ""
                            << "" << false << 0.01 << 1.0 << q << 10.0;
    QTest::newRow("N = 1000000") << true << 4 << "1000000" << 4 << ""
                                 << "" << false << 0.01 << 1.0 << q << 1e6;
    // Numbers that convert but fall outside the accepted range, 1E-50 for m or 1E41 for dt, get
    // the bare "Réessayer" text.
    QTest::newRow("tiny mass") << true << 1 << "1E-50" << 1 << "Réessayer" << entry << true << 0.01
                               << 1.0 << q << 8000.0;
    QTest::newRow("huge dt") << true << 0 << "1E41" << 0 << "Réessayer" << entry << true << 0.01
                             << 1.0 << q << 8000.0;
    // A zero charge is accepted, unlike a zero mass.
    QTest::newRow("neutral mobile") << true << 2 << "0" << 2 << ""
                                    << "" << false << 0.01 << 1.0 << 0.0 << 8000.0;
    QTest::newRow("electron charge") << true << 2 << "-1,6E-19" << 2 << ""
                                     << "" << false << 0.01 << 1.0 << -q << 8000.0;
    // An empty box ends the command silently and leaves the dialog shown.
    QTest::newRow("empty box: nothing happens") << true << 0 << "" << 0 << ""
                                                << "" << true << 0.01 << 1.0 << q << 8000.0;
    // Another box's text is not checked for its separator: it fails to
    // convert, which ends the command without a message.
    QTest::newRow("point in another box") << true << 2 << "1.6E-19" << 0 << ""
                                          << "" << false << 0.01 << 1.0 << q << 8000.0;
    // Letters that fail to convert store nothing and show no message, but unlike the empty box
    // they hide the dialog.
    QTest::newRow("letters") << true << 4 << "abc" << 4 << ""
                             << "" << false << 0.01 << 1.0 << q << 8000.0;
}

void TestParameters::entries()
{
    QFETCH(bool, comma);
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, okTab);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(bool, stillShown);
    QFETCH(double, dt);
    QFETCH(double, mass);
    QFETCH(double, charge);
    QFETCH(double, maxPoints);

    // The separator is fixed before the dialog first fills its boxes.
    Fixture f(comma);
    f.enter(box, typed, okTab);

    const auto messages = f.dialogs->messages();
    if (message.isEmpty()) {
        // An empty message column means no message of any kind was recorded.
        QVERIFY(messages.empty());
    } else {
        QCOMPARE(int(messages.size()), 1);
        QCOMPARE(messages[0].text, message);
        QCOMPARE(messages[0].title, title);
        QCOMPARE(messages[0].icon, MessageIcon::Warning);
        // A refusal refills the dialog from the values in force.
        QCOMPARE(f.sstab->box(0)->text(),
                 formatNumber(f.session().params.dt, QStringLiteral("0.0E-00"), comma));
    }
    QCOMPARE(f.sstab->isVisible(), stillShown);
    const SimulationParameters& p = f.session().params;
    QCOMPARE(p.dt, dt);
    QCOMPARE(p.mass, mass);
    QCOMPARE(p.charge, charge);
    QCOMPARE(p.maxPoints, maxPoints);
    // The value rows show the stored values in 0.0E-00 form whether or not the entry was accepted,
    // so dt 0.02 with a comma shows "2,0E-02".
    QCOMPARE(f.valueRow(ValueRow::Dt), formatNumber(dt, QStringLiteral("0.0E-00"), comma));
    QCOMPARE(f.valueRow(ValueRow::Charge), formatNumber(charge, QStringLiteral("0.0E-00"), comma));
}

void TestParameters::weightCheck_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("sizes");  // N, pointing down
    QTest::addColumn<QString>("mass");
    QTest::addColumn<int>("cancelAt");  // message index answered Cancel, -1 none
    QTest::addColumn<int>("messageCount");
    QTest::addColumn<bool>("stillShown");

    // A force named P or p is compared with m·g: 9.9 N against 1 × 9.81 N is close enough that
    // nothing is asked.
    QTest::newRow("p of 9.9 N within 2 %")
        << QStringList{"p"} << QList<double>{9.9} << "1" << -1 << 0 << false;
    // 12 N differs too much from 9.81 N, so one question with OK and Cancel is asked, once per
    // such force.
    QTest::newRow("P of 12 N, OK")
        << QStringList{"P"} << QList<double>{12} << "1" << -1 << 1 << false;
    // With m 1,1 the product is 1.1 × 9.81 = 10.791 N, and Cancel leaves the dialog shown.
    QTest::newRow("P of 12 N, Cancel")
        << QStringList{"P"} << QList<double>{12} << "1,1" << 0 << 1 << true;
    QTest::newRow("two P") << QStringList{"P", "p"} << QList<double>{12, 5} << "1" << -1 << 2
                           << false;
    // Only the exact names P and p are checked, so F and Poids ask nothing.
    QTest::newRow("other names") << QStringList{"F", "Poids"} << QList<double>{12, 5} << "1" << -1
                                 << 0 << false;
    // A P of zero differs from m·g and is asked about too.
    QTest::newRow("P of zero") << QStringList{"P"} << QList<double>{0} << "1" << -1 << 1 << false;
}

void TestParameters::weightCheck()
{
    QFETCH(QStringList, names);
    QFETCH(QList<double>, sizes);
    QFETCH(QString, mass);
    QFETCH(int, cancelAt);
    QFETCH(int, messageCount);
    QFETCH(bool, stillShown);

    Fixture f;
    // Each force points straight down, with fx 0 and fy the negated size.
    for (int i = 0; i < names.size(); ++i) f.addForce(names[i], 0, -sizes[i]);
    // One answer is queued per expected question, and the one at cancelAt is Cancel.
    for (int i = 0; i < messageCount; ++i)
        f.dialogs->queueMessage(i == cancelAt ? MessageAnswer::Cancel : MessageAnswer::Ok);
    f.trigger(MenuId::mnuparam);
    // N is changed from 8000 to 5000, so the stored N shows whether the command went past the
    // question.
    f.sstab->box(4)->setText(QStringLiteral("5000"));
    f.sstab->box(1)->setText(mass);
    // The OK of the m tab runs the weight check.
    f.sstab->okButton(1)->click();

    const auto messages = f.dialogs->messages();
    QCOMPARE(int(messages.size()), messageCount);
    for (const auto& m : messages) {
        QCOMPARE(m.title, QStringLiteral("P = m g !"));
        QCOMPARE(m.icon, MessageIcon::Information);
        QCOMPARE(m.buttons, MessageButtons::OkCancel);
    }
    QCOMPARE(f.sstab->isVisible(), stillShown);
    // m is stored before the question in every case; N only after it.
    const double m = *parseNumber(mass, true);
    QCOMPARE(f.session().params.mass, m);
    QCOMPARE(f.valueRow(ValueRow::Mass), formatNumber(m, QStringLiteral("0.0E-00"), true));
    // 8000 is the N left in place when Cancel stops the command before N is stored.
    QCOMPARE(f.session().params.maxPoints, stillShown ? 8000.0 : 5000.0);
    // The full text is checked for one row only, where 12 N is set against m·g = 1.1 × 9.81 =
    // 10.791, shown as 10,79 N.
    if (QTest::currentDataTag() == QByteArray("P of 12 N, Cancel")) {
        QCOMPARE(messages[0].text,
                 QStringLiteral(
                     "Attention ! Une force nommée P a été définie. Sa valeur est de 12,00 N.\n"
                     "Si elle représente le poids de l'objet, elle doit être telle que P = mg.\n"
                     "Or, le produit mg vaut 10,79 N.\n"
                     "Pour modifier la valeur de m ou de g, cliquer sur Annuler.\n"
                     "Pour conserver tout de même les valeurs de m et g, clicker sur OK"));
    }
}

void TestParameters::gTabAppliesField()
{
    Fixture f;
    // OK on another tab stores g without the field.
    f.enter(3, QStringLiteral("9,7"), 0);
    QCOMPARE(f.session().params.gravity, 9.7);
    // The g row uses two decimals, so 9.7 shows as "9,70".
    QCOMPARE(f.valueRow(ValueRow::Gravity), QStringLiteral("9,70"));
    QCOMPARE(f.session().forces.gravityY, 0.0);

    // OK on "g" runs the g command with the new value.
    f.enter(3, QStringLiteral("1,62"), 3);
    QCOMPARE(f.session().params.gravity, 1.62);
    // The field command sets a downward y component equal to -g, here -1.62.
    QCOMPARE(f.session().forces.gravityY, -1.62);
    QCOMPARE(f.window->commandCode(), 60);
    QVERIFY(!f.sstab->isVisible());
}

void TestParameters::keysAndSimplifiedTabs()
{
    Fixture f;
    f.trigger(MenuId::mnuparam);
    f.sstab->setCurrentIndex(4);
    // Space in a box moves to another tab instead of typing a blank: from tab 4 it wraps to tab 0.
    QTest::keyClick(f.sstab->box(4), Qt::Key_Space);
    QCOMPARE(f.sstab->currentIndex(), 0);
    QCOMPARE(f.sstab->box(0)->text(), QStringLiteral("1,0E-02"));  // no blank typed

    // Enter in a box is the OK of its tab.
    f.sstab->box(0)->setText(QStringLiteral("0,05"));
    QTest::keyClick(f.sstab->box(0), Qt::Key_Return);
    QCOMPARE(f.session().params.dt, 0.05);
    QVERIFY(!f.sstab->isVisible());

    // mnusimplifie hides tabs 2 and 3, so Space on tab 1 skips them and lands on tab 4.
    f.trigger(MenuId::mnusimplifie);
    QVERIFY(!f.sstab->isTabVisible(2));
    QVERIFY(!f.sstab->isTabVisible(3));
    f.trigger(MenuId::mnuparam);
    QCOMPARE(f.sstab->box(0)->text(), QStringLiteral("0,05"));  // "###0.00"
    f.sstab->setCurrentIndex(1);
    QTest::keyClick(f.sstab->box(1), Qt::Key_Space);
    QCOMPARE(f.sstab->currentIndex(), 4);
    // mnucomplete shows both tabs again.
    f.trigger(MenuId::mnucomplete);
    QVERIFY(f.sstab->isTabVisible(2) && f.sstab->isTabVisible(3));
}

void TestParameters::acquisitionStatusText_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("image");
    // Only a lowercase .avi name emits videoStatusText and a .JPG name emits imageStatusText.
    // Either text gives dt in ms, so the 0,02 typed below shows as "dt = 20 ms".
    QTest::newRow("avi") << "/films/chute.avi"
                         << "dt = 20 ms"
                         << "";
    QTest::newRow("AVI is not a video here") << "/films/chute.AVI"
                                             << ""
                                             << "";
    QTest::newRow("JPG") << "/images/img01.JPG"
                         << ""
                         << "dt = 20 ms";
    // A .dat name emits neither signal.
    QTest::newRow("scene") << "/scenes/a.dat"
                           << ""
                           << "";
}

void TestParameters::acquisitionStatusText()
{
    QFETCH(QString, fileName);
    QFETCH(QString, video);
    QFETCH(QString, image);
    Fixture f;
    QSignalSpy videoSpy(f.commands, &ParameterCommands::videoStatusText);
    QSignalSpy imageSpy(f.commands, &ParameterCommands::imageStatusText);
    f.session().mainDialog.fileName = fileName;
    f.enter(0, QStringLiteral("0,02"), 0);
    // An empty spy stands for no signal and is compared with an empty expected string.
    QCOMPARE(videoSpy.isEmpty() ? QString() : videoSpy.at(0).at(0).toString(), video);
    QCOMPARE(imageSpy.isEmpty() ? QString() : imageSpy.at(0).at(0).toString(), image);
}

void TestParameters::presets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("dt");
    QTest::addColumn<double>("mass");
    QTest::addColumn<double>("charge");
    QTest::addColumn<double>("maxPoints");
    QTest::addColumn<double>("metresPerUnit");
    QTest::addColumn<double>("velocityScale");
    QTest::addColumn<int>("markerStyle");
    // Scales are given per 390, and the scale box shows metresPerUnit × 390 in 0.00E0 form. For
    // example, 2.5641025641025643e-05 × 390 = 0.01 shows as "1,00E-2" and 25641.02564102564 × 390
    // = 1e7 as "1,00E7".
    QTest::addColumn<QString>("scaleBox");

    // The session starts from dt 0.02, m 2, q 3e-19, N 9000, 2 m per cm, so
    // that "Inchangés" shows it changes nothing.
    QTest::newRow("Inchangés") << 0 << 0.02 << 2.0 << 3e-19 << 9000.0 << 2 / 390.0 << 10 / 390.0
                               << 0 << "2,00E0";
    QTest::newRow("Projectile") << 1 << 0.01 << 1.0 << 3e-19 << 8000.0 << 1 / 390.0 << 5 / 390.0
                                << 0 << "1,00E0";
    QTest::newRow("Electron") << 2 << 1e-11 << 9.1e-31 << -1.6e-19 << 8000.0
                              << 2.5641025641025643e-05 << 25641.02564102564 << 0 << "1,00E-2";
    // Satellite alone raises N to 30000 and sets marker style 4.
    QTest::newRow("Satellite") << 3 << 5.0 << 720.0 << 3e-19 << 30000.0 << 25641.02564102564
                               << 2.5641025641025643 << 4 << "1,00E7";
    // Par défaut gives the same values as Projectile.
    QTest::newRow("Par défaut") << 4 << 0.01 << 1.0 << 3e-19 << 8000.0 << 1 / 390.0 << 5 / 390.0
                                << 0 << "1,00E0";
}

void TestParameters::presets()
{
    QFETCH(int, index);
    QFETCH(double, dt);
    QFETCH(double, mass);
    QFETCH(double, charge);
    QFETCH(double, maxPoints);
    QFETCH(double, metresPerUnit);
    QFETCH(double, velocityScale);
    QFETCH(int, markerStyle);
    QFETCH(QString, scaleBox);

    Fixture f;
    f.trigger(MenuId::mnunouveau);
    // The frame opens with no option checked.
    QVERIFY(f.presets->isVisible());
    for (int i = 0; i < PresetFrame::kOptions; ++i) QVERIFY(!f.presets->option(i)->isChecked());
    Session& s = f.session();
    // The fields are dt, m, q, gravity and N; no preset changes gravity, which stays 9.81 in every
    // row.
    s.params = {0.02, 2, 3e-19, 9.81, 9000};
    s.frame.metresPerUnit = 2 / 390.0;
    s.scales.velocity = 10 / 390.0;

    // A first choice then another: only the last one counts where they differ.
    f.presets->option(index == 4 ? 3 : 4)->click();
    s.params = {0.02, 2, 3e-19, 9.81, 9000};
    s.frame.metresPerUnit = 2 / 390.0;
    s.scales.velocity = 10 / 390.0;
    s.runOptions.markerStyle = 0;
    f.presets->option(index)->click();
    QVERIFY(f.presets->option(index)->isChecked());
    // OK applies the checked option, hides the frame and unchecks every option.
    f.presets->okButton()->click();

    QCOMPARE(s.params.dt, dt);
    QCOMPARE(s.params.mass, mass);
    QCOMPARE(s.params.charge, charge);
    QCOMPARE(s.params.gravity, 9.81);
    QCOMPARE(s.params.maxPoints, maxPoints);
    QCOMPARE(s.frame.metresPerUnit, metresPerUnit);
    QCOMPARE(s.scales.velocity, velocityScale);
    QCOMPARE(s.runOptions.markerStyle, markerStyle);
    QVERIFY(!f.presets->isVisible());
    for (int i = 0; i < PresetFrame::kOptions; ++i) QVERIFY(!f.presets->option(i)->isChecked());
    QCOMPARE(f.valueRow(ValueRow::Dt), formatNumber(dt, QStringLiteral("0.0E-00"), true));
    QCOMPARE(f.valueRow(ValueRow::Mass), formatNumber(mass, QStringLiteral("0.0E-00"), true));
    QCOMPARE(f.window->scaleBox()->text(), scaleBox);
    // After a preset the scale box is disabled.
    QVERIFY(!f.window->scaleBox()->isEnabled());

    // New keeps a maximum of 20000 or more and shows the frame again.
    f.trigger(MenuId::mnunouveau);
    // Inchangés keeps 9000 through OK, but New then resets it to 8000, while Satellite's 30000
    // stays.
    QCOMPARE(s.params.maxPoints, maxPoints >= 20000 ? maxPoints : 8000.0);
    QVERIFY(f.presets->isVisible());
}

void TestParameters::presetButtonsIdleWhileFrameHidden()
{
    Fixture f;
    QVERIFY(!f.presets->isVisible());
    // Option 2, Electron, clicked while the frame is hidden applies nothing, so dt and m keep
    // their defaults.
    f.presets->option(2)->click();
    QCOMPARE(f.session().params.dt, 0.01);
    QCOMPARE(f.session().params.mass, 1.0);
}

void TestParameters::programPlugsTheCommands()
{
    // As the program builds its window: New and Paramètres reach these frames.
    auto scripted = std::make_unique<ScriptedDialogs>();
    MainWindow window(std::move(scripted));
    // The command groups are added as the program adds them, instead of the fixture's addCommands
    // calls.
    installCommandGroups(window);
    window.resize(1280, 770);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* presets = window.findChild<PresetFrame*>(QStringLiteral("frmParamètres"));
    auto* sstab = window.findChild<ParameterDialog*>(QStringLiteral("SSTab"));
    QVERIFY(presets && sstab);
    // New is reached through its toolbar icon here, not through the menu action.
    window.icon(IconId::New).click();
    QVERIFY(presets->isVisible());
    presets->option(1)->click();
    presets->okButton()->click();
    QVERIFY(!presets->isVisible());
    window.action(MenuId::mnuparam).trigger();
    QVERIFY(sstab->isVisible());
}

QTEST_MAIN(TestParameters)
#include "tst_parameters.moc"

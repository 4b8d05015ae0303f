// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// One table of what the user does and what the window then shows, run
// against the window's model alone and against the desktop window, which
// must show the same at every step.
#include "layouttables.h"
#include "localenumbers.h"
#include "pralvixversion.h"
#include "twips.h"
#include "windowfixture.h"
#include "windowmodel.h"

#include <QAction>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>

namespace {

// One line of the table: what the user does, then the checks that must hold once it is done. The
// line type R1 "4.7k" R1="4.7k" becomes the action {type, R1, 4.7k} and the expected pairs R1 =
// 4.7k and error = "" (the reader adds the last).
struct Step
{
    // Counted from 1 with blank and comment lines included, so a failure message points at the
    // table's own line.
    int line = 0;
    QStringList action; // the verb, then its words and quoted texts
    // Only the keys named here are compared; what else the view shows is left open, so a line can
    // check just what its step is about.
    std::map<QString, QString> expected;
};

struct Scenario
{
    QString name;
    QList<Step> steps;
};

} // namespace

// Lets a Scenario travel through a test data column and QFETCH. The macro has to stand at global
// scope, which is why the unnamed namespace is closed before it and opened again after.
Q_DECLARE_METATYPE(Scenario)

namespace {

// Builds the list in one pass: a line starting with "== " opens a scenario, and a later line adds
// a step to the last one opened. A malformed table stops the whole run through qFatal, as its
// steps could not be relied on.
QList<Scenario> readScenarios()
{
    QFile file(u":/scenarios/window.txt"_s);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("the scenario table is missing from the test's resources");
    // Three forms, tried in this order: key="value" (groups 1 and 2), a quoted text (group 3), a
    // plain word (group 4). The plain word must come last, or it would swallow the start of the
    // other two. A quoted text may be empty but cannot hold a quotation mark.
    static const QRegularExpression token(uR"re((\w+)="([^"]*)"|"([^"]*)"|(\S+))re"_s);
    QList<Scenario> scenarios;
    int number = 0;
    for (const QString &text : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // Counted before blank lines and comments are skipped, to keep the numbers those of the
        // table.
        ++number;
        if (text.trimmed().isEmpty() || text.startsWith(u'#'))
            continue;
        if (text.startsWith(u"== "_s)) {
            scenarios.append({text.mid(3).trimmed(), {}});
            continue;
        }
        if (scenarios.isEmpty())
            qFatal("scenario table, line %d: a step before the first scenario", number);
        Step step{number, {}, {}};
        for (auto it = token.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // The key decides, not the value, so error="" is a check too. Once a check has been
            // read, words are refused, which keeps the action in front. An empty quoted text
            // leaves group 4 empty and is added as an empty word: type R1 "" means clearing the
            // box.
            if (match.capturedLength(1) > 0)
                step.expected[match.captured(1)] = match.captured(2);
            else if (step.expected.empty())
                step.action << (match.capturedLength(4) > 0 ? match.captured(4)
                                                            : match.captured(3));
            else
                qFatal("scenario table, line %d: a word among the checks", number);
        }
        // try_emplace leaves a text the line itself gave for "error" as it is.
        step.expected.try_emplace(u"error"_s); // a box nobody expected fails the step
        scenarios.last().steps.append(step);
    }
    return scenarios;
}

// Turns the table's R1 to R5 into the index 0 to 4, so R3 gives 2. Anything else ends the run,
// including the empty string that value() returns for a word left out of the table.
int slotOf(const QString &name)
{
    static const QRegularExpression slot(u"^R([1-5])$"_s);
    const QRegularExpressionMatch match = slot.match(name);
    if (!match.hasMatch())
        qFatal("scenario table: \"%s\" is no branch", qPrintable(name));
    return match.captured(1).toInt() - 1;
}

// Joins the branches that pass the test in slot order, as in "R1 R2 R5", or gives an empty string
// for none. The table has to keep that order, because only "red" is compared as a set.
QString slotNames(const std::function<bool(int)> &has)
{
    QStringList names;
    for (int i = 0; i < kSlotCount; ++i) {
        if (has(i))
            names << u"R%1"_s.arg(i + 1);
    }
    return names.join(u' ');
}

// The four numbers are left, top, width and height. Without a frame it is the single word "none",
// which the window test's conversion to pixels relies on passing through untouched.
QString frameText(const std::optional<TwipRect> &frame)
{
    if (!frame)
        return u"none"_s;
    return u"%1 %2 %3 %4"_s.arg(frame->left).arg(frame->top).arg(frame->width).arg(frame->height);
}

// The red elements, as the table names them, in a fixed order.
QString redNames(const std::function<bool(const char *)> &label,
                 const std::function<bool(int)> &box)
{
    // The callbacks let the model and the window answer the same questions, so both lists are
    // built alike. Labels that never turn red are not asked about. The sorting must stay the same
    // as in sortedWords, which prepares the table's side.
    QStringList names;
    for (const layout::LabelSpec &spec : layout::kLabels) {
        if (spec.turnsRed && label(spec.name))
            names << QString::fromLatin1(spec.name);
    }
    for (int i = 0; i < kSlotCount; ++i) {
        if (box(i))
            names << u"Text1(%1)"_s.arg(i);
    }
    names.sort();
    return names.join(u' ');
}

// Makes order and extra spaces in the table's list irrelevant: "Text1(0)  CAL" becomes "CAL
// Text1(0)".
QString sortedWords(const QString &text)
{
    QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    words.sort();
    return words.join(u' ');
}

// What a view shows now, under the table's keys.
using Shown = std::map<QString, QString>;

// Compares what the step's checks name; "red" as a set, "frame" where the
// view rounds twips to its pixels.
bool agrees(const Step &step, const Shown &shown, const std::function<QString(QString)> &frame,
            QString *why)
{
    // The keys come in the map's sorted order, and the first that disagrees fills why and ends the
    // comparison. A key the view does not know fails as well, so a misspelt check cannot pass
    // unnoticed.
    for (const auto &[key, want] : step.expected) {
        const auto it = shown.find(key);
        if (it == shown.end()) {
            *why = u"line %1: no key \"%2\""_s.arg(step.line).arg(key);
            return false;
        }
        QString expected = want;
        if (key == u"red"_s)
            expected = sortedWords(want);
        else if (key == u"frame"_s)
            expected = frame(want);
        // The four texts go into the message in one arg() call, which replaces them in a single
        // pass; a percent sign with a digit inside a shown text is then not taken for a place
        // marker.
        if (it->second != expected) {
            *why = u"line %1 (%2): %3 is \"%4\", the table says \"%5\""_s.arg(step.line).arg(
                step.action.join(u' '), key, it->second, expected);
            return false;
        }
    }
    return true;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QRect pixels(const TwipRect &twips)
{
    return twips::toPixels(QRectF(twips.left, twips.top, twips.width, twips.height));
}

} // namespace

// Runs the same rows twice: modelShows drives a WindowModel directly, windowShows drives the real
// widgets through mouse and keys. Both put what they see under the same keys and hand it to
// agrees(), so a new verb or key has to be added on both sides. cleanup() also runs after the
// model's rows, where no window was opened.
class TestScenarios : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void modelShows_data() { rows(); }
    void modelShows();
    void windowShows_data() { rows(); }
    void windowShows();
    void cleanup() { m_fixture.close(); }

private:
    void rows();
    void windowDoes(const QStringList &action, QString *error);
    Shown windowShown();

    // Filled once in initTestCase(), before either data function asks for rows.
    QList<Scenario> m_scenarios;
    WindowFixture m_fixture;
};

void TestScenarios::initTestCase()
{
    // The texts of the table are written in these conventions.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_scenarios = readScenarios();
    // Both tests take their rows from this list, so an empty table would leave nothing to check.
    QVERIFY(!m_scenarios.isEmpty());
}

// Shared by both data functions, so a scenario has the same row name in either test and can be
// compared between them. The column name must match the variable in QFETCH.
void TestScenarios::rows()
{
    QTest::addColumn<Scenario>("scenario");
    for (const Scenario &scenario : std::as_const(m_scenarios))
        QTest::newRow(qPrintable(scenario.name)) << scenario;
}

void TestScenarios::modelShows()
{
    QFETCH(Scenario, scenario);
    // Built anew for each row, so no scenario starts from what another left behind. QLocale() is
    // the US English default set in initTestCase().
    WindowModel model(layout::modelDesign(QStringLiteral(PRALVIX_CAPTION)),
                      numberConventions(numberLocale(QLocale())));
    // Holds the model by reference, so a call after a step reads the state as it is then. "error"
    // is missing here because it belongs to the step and not to the state; the loop adds it.
    const auto shown = [&model] {
        Shown now;
        for (int i = 0; i < kSlotCount; ++i)
            now[u"R%1"_s.arg(i + 1)] = QString::fromStdString(model.slots()[i].text);
        now[u"on"_s] = slotNames([&](int i) { return model.slots()[i].connected; });
        now[u"boxes"_s] = slotNames([&](int i) { return model.valueBoxShown(i); });
        now[u"crosses"_s] = slotNames([&](int i) { return model.crossShown(i); });
        now[u"formula"_s] = QString::fromStdString(model.formula());
        // The model has no text for the button that stands in place of a hidden result, so the
        // caption 计算 is supplied here to match what windowShown() reads from the widget.
        now[u"answer"_s] = model.resultShown() ? QString::fromStdString(model.result()) : u"计算"_s;
        now[u"status"_s] = QString::fromStdString(model.status());
        now[u"red"_s] = redNames([&](const char *name) { return model.isRed(name); },
                                 [&](int i) { return model.isValueBoxRed(i); });
        now[u"frame"_s] = frameText(model.frame());
        now[u"undo"_s] = model.canTakeBackFill() ? u"yes"_s : u"no"_s;
        now[u"rolled"_s] = model.rolledUp() ? u"yes"_s : u"no"_s;
        return now;
    };
    // Where the window puts each hover row's element, and the boxes.
    const auto bounds = [](const QString &name) {
        for (const layout::LabelSpec &spec : layout::kLabels) {
            if (name == QLatin1String(spec.name)) {
                const QRect &r = spec.twips;
                return TwipRect{float(r.left()), float(r.top()), float(r.width()),
                                float(r.height())};
            }
        }
        return TwipRect{};
    };

    // Steps build on one another: the model is not reset between them, so a step's checks depend
    // on the steps before it.
    for (const Step &step : std::as_const(scenario.steps)) {
        const QString verb = step.action.value(0);
        const QStringList words = step.action.mid(1);
        QString error;
        // Does nothing, so its checks see the view as it is before the user has touched it.
        if (verb == u"start"_s) {
        } else if (verb == u"type"_s) {
            model.typed(slotOf(words.value(0)), utf8(words.value(1)));
        } else if (verb == u"click"_s || verb == u"alt"_s) {
            // A click on the branch and Alt with its digit are one and the same to the model; only
            // the window test tells the two ways apart.
            model.branchClicked(slotOf(words.value(0)));
        } else if (verb == u"flag"_s) {
            const int slot = slotOf(words.value(0));
            // The model is told the new state, not asked to toggle, hence the negation of the
            // current one.
            model.flagChanged(slot, !model.slots()[slot].connected);
        } else if (verb == u"calc"_s || verb == u"enter"_s) {
            if (const std::optional<ErrorMessage> box = model.calculate())
                error = QString::fromStdString(box->text);
        } else if (verb == u"fill"_s) {
            std::vector<std::string> texts;
            for (const QString &word : words)
                texts.push_back(utf8(word));
            model.fill(texts);
        } else if (verb == u"undo"_s) {
            model.takeBackFill();
        } else if (verb == u"roll"_s) {
            // Passes the height the window has at this moment, not the one it is to get.
            model.rollUpOrDown(model.rolledUp() ? layout::kRolledUpHeight : layout::kFullHeight);
        } else if (verb == u"hover"_s && words.value(0) == u"window"_s) {
            model.movedOverWindow();
        } else if (verb == u"hover"_s && words.value(0) == u"picture"_s) {
            model.movedOverPicture();
        } else if (verb == u"hover"_s && words.value(0) == u"branch"_s) {
            model.movedOverBranch(slotOf(words.value(1)));
        } else if (verb == u"hover"_s && words.value(0) == u"box"_s) {
            const QRect r = layout::valueBoxRect(slotOf(words.value(1)));
            model.movedOverValueBox(
                slotOf(words.value(1)),
                {float(r.left()), float(r.top()), float(r.width()), float(r.height())});
        } else if (verb == u"hover"_s) {
            // Must stay behind the other hover cases, since it takes whatever word is left as the
            // name of an element.
            model.movedOver(utf8(words.value(0)), bounds(words.value(0)));
        } else {
            QFAIL(qPrintable(u"line %1: no step \"%2\""_s.arg(step.line).arg(verb)));
        }
        Shown now = shown();
        now[u"error"_s] = error;
        QString why;
        // The model keeps its frame in twips, as the table does, so the wanted text is compared
        // unchanged.
        QVERIFY2(agrees(
                     step, now, [](const QString &want) { return want; }, &why),
                 qPrintable(why));
    }
}

// Carries out one step with the input a user would give, where there is one. error is written only
// if a message box came up; otherwise it keeps the caller's empty string.
void TestScenarios::windowDoes(const QStringList &action, QString *error)
{
    f_Pralvix &window = m_fixture.window();
    const Elements &ui = m_fixture.ui();
    const QString verb = action.value(0);
    const QStringList words = action.mid(1);
    if (verb == u"start"_s) {
    } else if (verb == u"type"_s) {
        ValueBox *box = ui.Text1[slotOf(words.value(0))];
        box->setFocus();
        // With the old text selected, the first key replaces it. An empty text has no first key,
        // so Delete has to remove the selection instead. The keys arrive one by one, while the
        // model test hands over the whole text in a single call.
        box->selectAll();
        if (words.value(1).isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, words.value(1));
    } else if (verb == u"click"_s) {
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {},
                          centreOf(ui.Label3[slotOf(words.value(0))]));
    } else if (verb == u"alt"_s) {
        // The digit keys have consecutive codes: R4 is index 3, and Key_1 + 3 is Key_4.
        QTest::keyClick(&window, Qt::Key(Qt::Key_1 + slotOf(words.value(0))), Qt::AltModifier);
    } else if (verb == u"flag"_s) {
        QCheckBox *flag = ui.Check1[slotOf(words.value(0))]; // hidden: no pointer reaches it
        flag->setChecked(!flag->isChecked());
    } else if (verb == u"calc"_s || verb == u"enter"_s) {
        // Arranged before the click or key, since the box comes up in answer to it. seen is a
        // reference, so it is read only after the events below have been handled.
        const SeenMessageBox &seen = m_fixture.closeNextMessageBox();
        if (verb == u"calc"_s)
            QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.CAL));
        else
            QTest::keyClick(ui.Text1[slotOf(words.value(0))], Qt::Key_Return);
        QCoreApplication::processEvents();
        if (seen.seen)
            *error = seen.text;
    } else if (verb == u"fill"_s) {
        window.useStandardSet(words); // as 选配标准电阻 hands over its choice
    } else if (verb == u"undo"_s) {
        // The keys go where a keyboard would send them: to the widget with the focus, which may
        // have an undo of its own, or to the window if nothing has it.
        QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keySequence(target, QKeySequence::Undo);
    } else if (verb == u"roll"_s) {
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(ui.Label1));
    } else if (verb == u"hover"_s) {
        const QString what = words.value(0);
        QPoint point;
        if (what == u"window"_s)
            point = QPoint(3, 490); // the bare window's foot, left of everything
        else if (what == u"picture"_s)
            point = ui.Image1->geometry().topLeft() + QPoint(150, 3);
        else if (what == u"branch"_s)
            point = centreOf(ui.Label3[slotOf(words.value(1))]);
        else if (what == u"box"_s)
            point = centreOf(ui.Text1[slotOf(words.value(1))]);
        else if (auto *label = window.findChild<QWidget *>(what))
            point = centreOf(label);
        else
            QFAIL(qPrintable(u"no element \"%1\""_s.arg(what)));
        // From a pixel away: a pointer that stays where it is (where the
        // last click left it, say) moves nothing.
        QTest::mouseMove(m_fixture.handle(), point + QPoint(0, 1));
        QTest::mouseMove(m_fixture.handle(), point);
    } else {
        QFAIL(qPrintable(u"no step \"%1\""_s.arg(verb)));
    }
}

// Reads the widgets themselves and not the model behind them, under the keys modelShows() uses.
Shown TestScenarios::windowShown()
{
    f_Pralvix &window = m_fixture.window();
    const Elements &ui = m_fixture.ui();
    const auto isRed = [](const QWidget *element) {
        return element->palette().color(element->foregroundRole()) == QColor(layout::kHoverColour);
    };
    Shown now;
    for (int i = 0; i < kSlotCount; ++i)
        now[u"R%1"_s.arg(i + 1)] = ui.Text1[i]->text();
    now[u"on"_s] = slotNames([&](int i) { return ui.Check1[i]->isChecked(); });
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents,
    // which isVisible() would mix in.
    now[u"boxes"_s] = slotNames([&](int i) { return !ui.Text1[i]->isHidden(); });
    // A cross counts only with both of its lines showing; a lone line makes the branch one without
    // a cross.
    now[u"crosses"_s]
        = slotNames([&](int i) { return !ui.Line1[i]->isHidden() && !ui.Line2[i]->isHidden(); });
    now[u"formula"_s] = ui.Label2->text();
    // Exactly one of the result box and the button may show. Any other state yields a sentence in
    // place of the answer, so a check of "answer" fails and says why.
    if (!ui.Text2->isHidden() && ui.CAL->isHidden())
        now[u"answer"_s] = ui.Text2->text();
    else if (ui.Text2->isHidden() && !ui.CAL->isHidden())
        now[u"answer"_s] = ui.CAL->text();
    else
        now[u"answer"_s] = u"(the result box and 计算 both shown or both hidden)"_s;
    now[u"status"_s] = ui.lblinfo->text();
    now[u"red"_s] = redNames(
        [&](const char *name) { return isRed(window.findChild<QWidget *>(QLatin1String(name))); },
        [&](int i) { return isRed(ui.Text1[i]); });
    now[u"frame"_s] = ui.Shape2->isHidden() ? u"none"_s
                                            : u"%1 %2 %3 %4"_s.arg(ui.Shape2->x())
                                                  .arg(ui.Shape2->y())
                                                  .arg(ui.Shape2->width())
                                                  .arg(ui.Shape2->height());
    // Stays false if the window has no action with the undo shortcut, so a missing action reads as
    // "no".
    bool undo = false;
    for (const QAction *action : window.actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Undo))
            undo = action->isEnabled();
    }
    now[u"undo"_s] = undo ? u"yes"_s : u"no"_s;
    now[u"rolled"_s]
        = window.height() == twips::toPixels(layout::kRolledUpHeight) ? u"yes"_s : u"no"_s;
    return now;
}

void TestScenarios::windowShows()
{
    QFETCH(Scenario, scenario);
    m_fixture.open();
    // The window shows its frame in pixels: the table's twips as it rounds them.
    const auto inPixels = [](const QString &want) {
        // "none" does not split into four parts and is returned as it is; only a real frame is
        // converted.
        const QStringList v = want.split(u' ');
        if (v.size() != 4)
            return want;
        const QRect r = pixels({v[0].toFloat(), v[1].toFloat(), v[2].toFloat(), v[3].toFloat()});
        return u"%1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (const Step &step : std::as_const(scenario.steps)) {
        QString error;
        windowDoes(step.action, &error);
        // A QFAIL inside windowDoes() leaves only that function, so without this the remaining
        // steps would run on a window in an unknown state.
        if (QTest::currentTestFailed())
            return;
        Shown now = windowShown();
        now[u"error"_s] = error;
        QString why;
        QVERIFY2(agrees(step, now, inPixels, &why), qPrintable(why));
    }
}

QTEST_MAIN(TestScenarios)
#include "tst_scenarios.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "buildformula.h"
#include "calcparallel.h"
#include "localenumbers.h"
#include "windowfixture.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

// A long seeded sequence of clicks, edits, keys and mouse moves over the real
// widget tree; after each, the window must still tell the truth.
// PRALVIX_WALK_SEED and PRALVIX_WALK_EVENTS override the defaults.
class TestRandomWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init() { m_fixture.open(); }
    void cleanup() { m_fixture.close(); }
    void walk();

private:
    QString checkInvariants() const;
    void step();
    QPoint randomPointIn(const QRect &r)
    {
        return QPoint(bounded(r.left(), r.right() + 1), bounded(r.top(), r.bottom() + 1));
    }
    int bounded(int low, int high) { return m_random.bounded(low, high); }
    ValueBox *randomVisibleBox();

    WindowFixture m_fixture;
    QRandomGenerator m_random;
    std::array<bool, kSlotCount> m_clicked{};
    bool m_rebuilt = false;
};

namespace {
QtMessageHandler g_previousHandler = nullptr;
}

void TestRandomWalk::initTestCase()
{
    // Qt's offscreen platform (6.4 to 6.11) has no window manager to take
    // size hints: every error box makes it warn "propagateSizeHints", and
    // thousands of those would bury the report. Only that message is dropped.
    g_previousHandler = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("propagateSizeHints")))
                g_previousHandler(type, context, message);
        });
}

QString TestRandomWalk::checkInvariants() const
{
    const Elements &ui = m_fixture.ui();
    for (int i = 0; i < kSlotCount; ++i) {
        const bool connected = ui.Check1[i]->isChecked();
        if (ui.Line1[i]->isHidden() != connected || ui.Line2[i]->isHidden() != connected)
            return QStringLiteral("cross of R%1 does not match its flag").arg(i + 1);
        if (m_clicked[i] && ui.Text1[i]->isHidden() == connected)
            return QStringLiteral("value box of R%1 does not match its flag").arg(i + 1);
    }
    if (ui.Text2->isHidden() == ui.CAL->isHidden())
        return QStringLiteral("result box and 计算 both %1")
            .arg(ui.CAL->isHidden() ? u"hidden"_s : u"shown"_s);
    const ResistorSlots slots = const_cast<WindowFixture &>(m_fixture).window().currentSlots();
    const QString formula
        = m_rebuilt ? QString::fromStdString(buildFormula(slots)) : QStringLiteral("10//100");
    if (ui.Label2->text() != formula)
        return QStringLiteral("formula line %1, expected %2").arg(ui.Label2->text(), formula);
    if (!ui.Text2->isHidden()) {
        const QString truth = QString::fromStdString(
            calcParallel(slots, numberConventions(numberLocale(QLocale()))).display);
        if (ui.Text2->text() != truth)
            return QStringLiteral("result %1 shown, the slots give %2")
                .arg(ui.Text2->text(), truth);
    }
    return {};
}

ValueBox *TestRandomWalk::randomVisibleBox()
{
    QList<ValueBox *> visible;
    for (ValueBox *box : m_fixture.ui().Text1)
        if (!box->isHidden())
            visible << box;
    return visible.isEmpty() ? nullptr : visible[bounded(0, int(visible.size()))];
}

void TestRandomWalk::step()
{
    static const QStringList samples{u"10"_s,    u"100"_s,  u"0"_s,  u"-10"_s,  u"4k7"_s,
                                     u"R47"_s,   u"1e39"_s, u""_s,   u"abc"_s,  u"150,000"_s,
                                     u"1兆欧"_s, u"3e38"_s, u"-0"_s, u"1e-50"_s};
    static const QString keys = QStringLiteral("0123456789.,-+ekKmMGRΩ欧x ");
    const Elements &ui = m_fixture.ui();
    QWindow *window = m_fixture.handle();

    switch (bounded(0, 10)) {
    case 0:
    case 1: { // click a branch
        const int slot = bounded(0, kSlotCount);
        QTest::mouseClick(window, Qt::LeftButton, {}, randomPointIn(ui.Label3[slot]->geometry()));
        m_clicked[slot] = true;
        m_rebuilt = true;
        break;
    }
    case 2: // click 计算 where it can be seen
        if (!ui.CAL->isHidden()) {
            m_fixture.closeNextMessageBox(); // whatever the click brings
            QTest::mouseClick(window, Qt::LeftButton, {}, randomPointIn(ui.CAL->geometry()));
            QCoreApplication::processEvents();
        }
        break;
    case 3: // Enter in a value box
        if (ValueBox *box = randomVisibleBox()) {
            m_fixture.closeNextMessageBox();
            QTest::keyClick(box, Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        break;
    case 4:
    case 5: // edit a value box
        if (ValueBox *box = randomVisibleBox()) {
            const QString before = box->text();
            const int kind = bounded(0, 3);
            if (kind == 0)
                QTest::keyClick(box, Qt::Key_Backspace);
            else if (kind == 1)
                box->setText(samples[bounded(0, int(samples.size()))]);
            else
                box->insert(keys.at(bounded(0, int(keys.size()))));
            // Only a change of the text rebuilds the formula line.
            m_rebuilt = m_rebuilt || box->text() != before;
        }
        break;
    case 6: { // Alt+digit
        const int slot = bounded(0, kSlotCount);
        QTest::keyClick(&m_fixture.window(), Qt::Key(Qt::Key_1 + slot), Qt::AltModifier);
        m_clicked[slot] = true;
        m_rebuilt = true;
        break;
    }
    default: // wander over the window
        QTest::mouseMove(window, randomPointIn(m_fixture.window().rect()));
        break;
    }
}

void TestRandomWalk::walk()
{
    const quint32 seed = qEnvironmentVariableIsSet("PRALVIX_WALK_SEED")
        ? quint32(qEnvironmentVariableIntValue("PRALVIX_WALK_SEED"))
        : 20261216u;
    const int events = qEnvironmentVariableIsSet("PRALVIX_WALK_EVENTS")
        ? qEnvironmentVariableIntValue("PRALVIX_WALK_EVENTS")
        : 100000;
    m_random.seed(seed);
    m_fixture.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture.window()));

    QElapsedTimer clock;
    clock.start();
    int done = 0;
    // A fixed number of events: CTest's timeout is the limit, not a clock here.
    for (; done < events; ++done) {
        step();
        const QString broken = checkInvariants();
        QVERIFY2(
            broken.isEmpty(),
            qPrintable(QStringLiteral("seed %1, event %2: %3").arg(seed).arg(done).arg(broken)));
    }
    qInfo("%d events from seed %u in %lld ms", done, seed, clock.elapsed());
}

QTEST_MAIN(TestRandomWalk)
#include "tst_randomwalk.moc"

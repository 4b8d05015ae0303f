#include "windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

// What a screen reader gets of the window's label-controls through Qt's
// accessibility layer: roles, names, states and actions. (That changes are
// announced is seen over the real accessibility bus, in accessibility.py.)
class TestAccessible : public QObject
{
    Q_OBJECT

public Q_SLOTS:
    void openUrl(const QUrl &url) { m_opened.append(url); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void roles_data();
    void roles();
    void switchesFollowTheirFlags();
    void switchesToggle_data();
    void switchesToggle();
    void actionsDoWhatAClickDoes_data();
    void actionsDoWhatAClickDoes();

private:
    QAccessibleInterface *interfaceOf(const QString &element);
    QAccessibleActionInterface *actionsOf(const QString &element);

    WindowFixture m_fixture;
    QList<QUrl> m_opened;
};

void TestAccessible::initTestCase()
{
    QDesktopServices::setUrlHandler(u"https"_s, this, "openUrl");
}

void TestAccessible::init()
{
    m_fixture.open();
    m_opened.clear();
}

void TestAccessible::cleanup()
{
    m_fixture.close();
}

QAccessibleInterface *TestAccessible::interfaceOf(const QString &element)
{
    return QAccessible::queryAccessibleInterface(m_fixture.window().findChild<QWidget *>(element));
}

QAccessibleActionInterface *TestAccessible::actionsOf(const QString &element)
{
    QAccessibleInterface *iface = interfaceOf(element);
    return iface ? iface->actionInterface() : nullptr;
}

void TestAccessible::roles_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("action");
    const QString press = QAccessibleActionInterface::pressAction();
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QTest::newRow("计算") << u"CAL"_s << QAccessible::Button << u"计算"_s
                          << u"计算选中的电阻并联后的阻值"_s << press;
    QTest::newRow("关闭") << u"Label11"_s << QAccessible::Button << u"关闭"_s << u"关闭程序"_s
                          << press;
    QTest::newRow("-") << u"Label9"_s << QAccessible::Button << u"-"_s << u"最小化窗口"_s << press;
    QTest::newRow("+") << u"Label1"_s << QAccessible::Button << u"+"_s << u"卷起或展开窗口"_s
                       << press;
    QTest::newRow("x") << u"Label10"_s << QAccessible::Button << u"x"_s << u"关闭程序"_s << press;
    QTest::newRow("comments link") << u"Label5"_s << QAccessible::Link
                                   << u"在QQ空间留下您的意见。"_s << u"访问作者主页"_s << press;
    QTest::newRow("Morvane link") << u"Label8"_s << QAccessible::Link << u"《Morvane》"_s
                                  << u"访问华军软件园:《Morvane》"_s << press;
    QTest::newRow("Quellit link") << u"Label14"_s << QAccessible::Link << u"《Quellit》"_s
                                  << u"访问华军软件园:《Quellit》"_s << press;
    QTest::newRow("branch R1") << u"Label3(0)"_s << QAccessible::CheckBox << u"R1"_s << QString()
                               << toggle;
    QTest::newRow("branch R5") << u"Label3(4)"_s << QAccessible::CheckBox << u"R5"_s << QString()
                               << toggle;
    QTest::newRow("e-mail line stays text")
        << u"Label6"_s << QAccessible::StaticText << u"E-mail:pralvix@example.com"_s << QString()
        << QString();
    QTest::newRow("status line stays text")
        << u"lblinfo"_s << QAccessible::StaticText << u"状态："_s << QString() << QString();
}

void TestAccessible::roles()
{
    QFETCH(QString, element);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, action);
    QAccessibleInterface *iface = interfaceOf(element);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    if (action.isEmpty()) {
        QVERIFY(!iface->actionInterface() || iface->actionInterface()->actionNames().isEmpty());
    } else {
        QVERIFY(iface->actionInterface());
        QCOMPARE(iface->actionInterface()->actionNames(), QStringList{action});
    }
}

void TestAccessible::switchesFollowTheirFlags()
{
    const Elements &ui = m_fixture.ui();
    for (int i = 0; i < kSlotCount; ++i) {
        const QAccessible::State state = interfaceOf(ui.Label3[i]->objectName())->state();
        QVERIFY(state.checkable);
        QCOMPARE(bool(state.checked), ui.Check1[i]->isChecked());
    }
}

void TestAccessible::switchesToggle_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("a click") << u"click"_s;
    QTest::newRow("Alt+3") << u"key"_s;
    QTest::newRow("the screen reader's toggle") << u"action"_s;
}

void TestAccessible::switchesToggle()
{
    QFETCH(QString, how);
    Label *area = m_fixture.ui().Label3[2];
    QAccessibleInterface *iface = interfaceOf(area->objectName());
    QVERIFY(!iface->state().checked);

    if (how == u"click")
        QTest::mouseClick(m_fixture.handle(), Qt::LeftButton, {}, centreOf(area));
    else if (how == u"key")
        QTest::keyClick(m_fixture.handle(), Qt::Key_3, Qt::AltModifier);
    else
        iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());

    QVERIFY(m_fixture.ui().Check1[2]->isChecked());
    QVERIFY(iface->state().checked);
    QCOMPARE(m_fixture.ui().Label2->text(), u"10// 100// 2700"_s);
}

void TestAccessible::actionsDoWhatAClickDoes_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("effect");
    QTest::newRow("计算 computes") << u"CAL"_s << u"result 9.09Ω"_s;
    QTest::newRow("+ rolls up") << u"Label1"_s << u"height 30"_s;
    QTest::newRow("- minimises") << u"Label9"_s << u"minimised"_s;
    QTest::newRow("x closes") << u"Label10"_s << u"closed"_s;
    QTest::newRow("关闭 closes") << u"Label11"_s << u"closed"_s;
    QTest::newRow("comments link opens its page") << u"Label5"_s << u"opens qzone"_s;
    QTest::newRow("Morvane link opens its page") << u"Label8"_s << u"opens Morvane"_s;
    QTest::newRow("Quellit link opens its page") << u"Label14"_s << u"opens Quellit"_s;
}

void TestAccessible::actionsDoWhatAClickDoes()
{
    QFETCH(QString, element);
    QFETCH(QString, effect);
    f_Pralvix &window = m_fixture.window();
    QAccessibleActionInterface *actions = actionsOf(element);
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());

    if (effect.startsWith(u"result ")) {
        QVERIFY(m_fixture.ui().Text2->isVisible());
        QCOMPARE(m_fixture.ui().Text2->text(), effect.mid(7));
        QVERIFY(m_fixture.ui().CAL->isHidden());
    } else if (effect == u"height 30") {
        QCOMPARE(window.height(), 30);
    } else if (effect == u"minimised") {
        QVERIFY(window.isMinimized());
    } else if (effect == u"closed") {
        QVERIFY(!window.isVisible());
    } else {
        QCOMPARE(m_opened.size(), 1);
        QVERIFY2(m_opened.first().toString().contains(effect.mid(6)),
                 qPrintable(m_opened.first().toString()));
    }
}

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"

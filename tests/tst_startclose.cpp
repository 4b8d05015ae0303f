// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "windowfixture.h"

// Start the window, close it through "x", tear it down. Small on purpose: it
// also runs under valgrind to look for memory the program loses.
class TestStartClose : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startAndClose()
    {
        WindowFixture fixture;
        fixture.open();
        QTest::mouseClick(fixture.handle(), Qt::LeftButton, {}, centreOf(fixture.ui().Label10));
        QVERIFY(!fixture.window().isVisible());
        fixture.close();
    }
};

QTEST_MAIN(TestStartClose)
#include "tst_startclose.moc"

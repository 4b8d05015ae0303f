// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// A mouse moving over one element: what 10,000 moves cost and how many paints
// they cause. Runs on the offscreen platform.
#include "f_pralvix.h"
#include "paintcounter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWindow>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    f_Pralvix window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QWindow *handle = window.windowHandle();

    struct Target
    {
        const char *name;
        QWidget *widget;
    };
    const Target targets[] = {{"value box R1", window.elements().Text1[0]},
                              {"计算", window.elements().CAL},
                              {"click area R3", window.elements().Label3[2]},
                              {"drawing", window.elements().Image1}};
    constexpr int kMoves = 10000;
    for (const Target &target : targets) {
        const QPoint centre = target.widget->geometry().center();
        // The handlers do run: each of these elements writes the status line.
        window.elements().lblinfo->clear();
        QTest::mouseMove(handle, centre);
        QCoreApplication::processEvents();
        if (window.elements().lblinfo->text().isEmpty())
            return 1;
        PaintCounter paints;
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < kMoves; ++n)
            QTest::mouseMove(handle, centre + QPoint(n % 2, 0)); // a real move each time
        QCoreApplication::processEvents();
        const qint64 ns = clock.nsecsElapsed();
        std::printf("%-14s %d moves: %.1f ms (%.2f us a move), %d paints\n", target.name, kMoves,
                    ns / 1e6, ns / 1e3 / kMoves, paints.count);
    }
    return 0;
}

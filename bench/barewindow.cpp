// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// The floor for start-up: a bare frameless Qt window of Pralvix's size showing
// its texts in its two faces, regular and bold as its design has them (each
// weight is a font file of its own), and nothing else.
#include "layouttables.h"
#include "pralvixversion.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral(PRALVIX_CAPTION));
    window.setFixedSize(layout::windowPixels());

    QFont song;
    song.setFamilies(layout::songFamilies());
    song.setPixelSize(14);
    QFont hei;
    hei.setFamilies(layout::heiFamilies());
    hei.setPixelSize(19);

    auto *text = new QLabel(
        QStringLiteral(PRALVIX_CAPTION "\n状态：\n计算 关闭\n"
                                       "在QQ空间留下您的意见。\n其他软件 《Morvane》 《Quellit》\n"
                                       "10 100 2700 3900 150,000 10//100"),
        &window);
    text->setFont(song);
    text->move(10, 10);
    QFont heiBold = hei;
    heiBold.setBold(true);
    auto *buttons = new QLabel(QStringLiteral("- + x"), &window);
    buttons->setFont(heiBold);
    buttons->move(300, 5);
    QFont songBold = song;
    songBold.setBold(true);
    auto *title = new QLabel(QStringLiteral(PRALVIX_CAPTION " 9.09Ω"), &window);
    title->setFont(songBold);
    title->move(10, 200);

    window.showNormal(); // as the program shows its window
    return QApplication::exec();
}

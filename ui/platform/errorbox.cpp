// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "errorbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

namespace {

// Qt Wayland's own title bar on dialogs (the "bradient" decoration that Qt
// draws where the compositor offers none, weston for one; seen with Qt 6.4.2
// and weston 10): QMessageBox sizes itself to its contents and leaves the
// decoration's buttons no room, so the title is cut. The box reserves the
// title's width, three title-bar buttons and the frame beside it, as a strut
// across its layout. Other platforms' decorations are the window manager's,
// which needs no room from us. Delete this once Qt's decorations size the
// window to their title.
void reserveRoomForOwnDecoration(QMessageBox &box, const QString &title)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int width = titleFont.horizontalAdvance(title) + 4 * button + 48;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

} // namespace

void showErrorBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // The message is the box's description, which Orca 48 says after the
    // title; its label is marked as labelling the box, so Orca 43, which
    // says the description and every unrelated label, says it once as well.
    box.setAccessibleDescription(text);
    if (auto *message = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        message->setBuddy(&box);
    reserveRoomForOwnDecoration(box, title);
    box.exec();
}

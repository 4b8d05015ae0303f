#include "errorbox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QStyle>

void showErrorBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    // QMessageBox sizes itself to its contents and leaves a decoration's
    // buttons no room: reserve the title's width, three title-bar buttons and
    // the frame beside it, as a strut across the box's layout.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int width = titleFont.horizontalAdvance(title) + 4 * button + 48;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

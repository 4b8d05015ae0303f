#include "f_pralvix.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pralvix"));
    QApplication::setApplicationVersion(QStringLiteral(PRALVIX_VERSION));
    // Links the windows to the desktop entry (Wayland's app id, the taskbar icon).
    QGuiApplication::setDesktopFileName(QStringLiteral(PRALVIX_APP_ID));

    f_Pralvix window;
    window.show();
    return QApplication::exec();
}

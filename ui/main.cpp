#include "f_pralvix.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pralvix"));
    QApplication::setApplicationVersion(QStringLiteral(PRALVIX_VERSION));

    f_Pralvix window;
    window.show();
    return QApplication::exec();
}

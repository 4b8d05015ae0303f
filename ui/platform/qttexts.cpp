// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "qttexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform {

// Loads Qt's Chinese catalogue and installs it on the application, trying the built-in resource
// path before the Qt installation's own.
bool useChineseQtTexts(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    const QString name = QStringLiteral("qtbase_zh_CN");
    if (translator->load(name, QStringLiteral(":/qt/translations"))
        || translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        return QCoreApplication::installTranslator(translator);
    }
    // Nothing was loaded, so the translator goes now rather than lingering until its parent app
    // ends.
    delete translator;
    return false;
}

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include "f_pralvix.h"
#include "screenreader.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

// What a modal message box showed before the test closed it.
struct SeenMessageBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QString buttonText; // the first button's
};

// A fresh main window per test, shown on the offscreen platform.
class WindowFixture
{
public:
    void open()
    {
        // The number conventions the expected texts are written in.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ScreenReaderSupport::installFactory(); // before any element has an interface
        m_window = std::make_unique<f_Pralvix>();
        new ScreenReaderSupport(*m_window); // as the program attaches it
        m_unexpectedBox.clear();
        m_armed = false;
        // A modal box that no test armed for would wait for a click that
        // never comes: it is closed at once, and fails the test.
        auto *guard = new QTimer(m_window.get());
        QObject::connect(guard, &QTimer::timeout, m_window.get(), [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || m_armed)
                return;
            const auto *box = qobject_cast<QMessageBox *>(modal);
            m_unexpectedBox = modal->windowTitle() + u": "_s + (box ? box->text() : QString());
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        });
        guard->start(50);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QWindow *handle() { return m_window->windowHandle(); }
    void close()
    {
        m_window.reset();
        QVERIFY2(
            m_unexpectedBox.isEmpty(),
            qPrintable(u"a modal box opened that the test did not expect: "_s + m_unexpectedBox));
    }
    // What the box that no test armed for showed, once; then forgotten.
    QString takeUnexpectedBox() { return std::exchange(m_unexpectedBox, QString()); }

    f_Pralvix &window() { return *m_window; }
    const Elements &ui() const { return m_window->elements(); }

    // A test that opens a modal dialog of its own and closes it itself.
    void expectModalDialog() { m_armed = true; }

    // Arms a one-shot that records and accepts the next modal message box, so
    // a test can run code that opens one and look at it afterwards. The
    // record and the timer belong to the fixture and its window.
    const SeenMessageBox &closeNextMessageBox()
    {
        m_seen = {};
        m_armed = true;
        QTimer::singleShot(0, m_window.get(), [this, seen = &m_seen] {
            m_armed = false;
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen->seen = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons = int(box->buttons().size());
            if (!box->buttons().isEmpty())
                seen->buttonText = box->buttons().constFirst()->text();
            box->accept();
        });
        return m_seen;
    }

private:
    std::unique_ptr<f_Pralvix> m_window;
    SeenMessageBox m_seen;
    bool m_armed = false;
    QString m_unexpectedBox;
};

// Mouse input through the platform layer, so it reaches whichever element
// lies on top at that point, as a real pointer's would.
inline QPoint centreOf(const QWidget *element)
{
    return element->geometry().center();
}

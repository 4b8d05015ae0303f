#pragma once

#include "f_pralvix.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

// What a modal message box showed before the test closed it.
struct SeenMessageBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// A fresh main window per test, shown on the offscreen platform.
class WindowFixture
{
public:
    void open()
    {
        // The number conventions the expected texts are written in.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_window = std::make_unique<f_Pralvix>();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    QWindow *handle() { return m_window->windowHandle(); }
    void close() { m_window.reset(); }

    f_Pralvix &window() { return *m_window; }
    const Elements &ui() const { return m_window->elements(); }

    // Arms a one-shot that records and accepts the next modal message box, so
    // a test can run code that opens one and look at it afterwards. The
    // record and the timer belong to the fixture and its window.
    const SeenMessageBox &closeNextMessageBox()
    {
        m_seen = {};
        QTimer::singleShot(0, m_window.get(), [seen = &m_seen] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen->seen = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons = int(box->buttons().size());
            box->accept();
        });
        return m_seen;
    }

private:
    std::unique_ptr<f_Pralvix> m_window;
    SeenMessageBox m_seen;
};

// Mouse input through the platform layer, so it reaches whichever element
// lies on top at that point, as a real pointer's would.
inline QPoint centreOf(const QWidget *element)
{
    return element->geometry().center();
}

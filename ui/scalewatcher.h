#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;

// Tells when the whole-pixel scale of a window's pixel art changes: the
// window moved to a screen of another scale, or its screen's scale changed.
class ScaleWatcher : public QObject
{
    Q_OBJECT

public:
    explicit ScaleWatcher(QWidget *window);

    int scale() const { return m_scale; }

    // Pixel art is enlarged by whole pixels: 1.25 and 1.5 take the 2x picture.
    static int pixelArtScale(qreal devicePixelRatio);

Q_SIGNALS:
    void scaleChanged(int scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();
    void check();

    QWidget *m_window;
    QPointer<QScreen> m_screen;
    QMetaObject::Connection m_dpi;
    QMetaObject::Connection m_geometry;
    int m_scale;
};

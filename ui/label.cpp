#include "label.h"

#include "twips.h"

#include <QMouseEvent>
#include <QPainter>

Label::Label(QWidget *parent)
    : QLabel(parent)
{
    setMouseTracking(true);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_leftPressed = true;
    event->accept();
    Q_EMIT mouseDown(twips::fromPixels(event->position()));
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT mouseMoved(twips::fromPixels(event->position()));
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT mouseUp(twips::fromPixels(event->position()));
    // A click is a left press and release on the label itself.
    if (event->button() == Qt::LeftButton && m_leftPressed) {
        m_leftPressed = false;
        if (rect().contains(event->position().toPoint()))
            Q_EMIT clicked();
    }
}

void Label::paintEvent(QPaintEvent *event)
{
    if (wordWrap() || text().isEmpty()) {
        QLabel::paintEvent(event);
        return;
    }
    // Lay one line out on its em box, as the classic Song and Hei bitmap
    // faces do, rather than on the taller leading of today's CJK faces, so
    // the caption and its underline fit the designed label height.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const int em = font().pixelSize() > 0 ? font().pixelSize() : metrics.height();
    const int baseline = (height() - em) / 2 + (em * 7 + 4) / 8;
    const int textWidth = metrics.horizontalAdvance(text());
    const int x = (alignment() & Qt::AlignHCenter) ? (width() - textWidth) / 2 : 0;
    painter.drawText(QPoint(x, baseline), text());
}

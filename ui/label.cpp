#include "label.h"

#include "twips.h"

#include <QAccessible>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

Label::Label(QWidget *parent, Kind kind)
    : QLabel(parent)
    , m_kind(kind)
{
    setMouseTracking(true);
}

void Label::setSwitchFlag(QCheckBox *flag)
{
    m_flag = flag;
    connect(flag, &QCheckBox::toggled, this, [this] {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    });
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

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt turns the second press of a quick pair into a double-click; here it
    // is a press like any other, so every click counts.
    mousePressEvent(event);
}

void Label::paintEvent(QPaintEvent *event)
{
    if (text().isEmpty()) {
        QLabel::paintEvent(event); // the picture, or nothing
        return;
    }
    // Lines are laid out on their em box, as the classic Song and Hei bitmap
    // faces do, rather than on the taller leading of today's CJK faces: the
    // captions, their underlines and the wrapped formula line then fit the
    // designed label heights.
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const int em = font().pixelSize() > 0 ? font().pixelSize() : QFontMetrics(font()).height();
    const int baselineInEm = (em * 7 + 4) / 8;

    QTextLayout layout(text(), font());
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, lines * em + baselineInEm - line.ascent()));
        ++lines;
    }
    layout.endLayout();
    // One-line labels centre their em box; wrapped ones start at the top.
    const int top = wordWrap() ? 0 : (height() - em) / 2;
    layout.draw(&painter, QPointF(0, top));
}

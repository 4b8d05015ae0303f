#pragma once

#include <QLabel>
#include <QPointF>

// A label that, like the classic form labels it stands for, takes the mouse
// over its whole rectangle (transparent or not) and reports presses, moves
// and releases in twips relative to itself.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget *parent);

Q_SIGNALS:
    void clicked();
    void mouseDown(QPointF twips);
    void mouseMoved(QPointF twips);
    void mouseUp(QPointF twips);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_leftPressed = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#pragma once

#include <QLabel>
#include <QPointF>

#include <optional>

// A label that, like the classic form labels it stands for, takes the mouse
// over its whole rectangle (transparent or not) and reports presses, moves
// and releases in twips relative to itself.
class QCheckBox;

class Label : public QLabel
{
    Q_OBJECT

public:
    // What the label is to a screen reader; a click does the same for all.
    enum class Kind {
        Text, // plain text or a picture
        Button, // a push button
        Link, // opens a page
        Switch, // switches a flag held elsewhere on and off
        Status, // the window's status line
    };

    explicit Label(QWidget *parent, Kind kind = Kind::Text);

    Kind kind() const { return m_kind; }

    // A switch shows the state of this check box.
    QCheckBox *switchFlag() const { return m_flag; }
    void setSwitchFlag(QCheckBox *flag) { m_flag = flag; }

    // The lines the caption is drawn in: wrapped at blanks where word wrap is
    // on, else the caption as one line.
    QStringList lines() const;

    // One line of the caption as drawn: its advance and its height from the
    // top of the em box to the foot of its descenders and underline.
    QSize sizeHint() const override;

    // How far the caption's ink reaches above the baseline (at least the em
    // box's top) and below it (descenders, underline), in pixels: as drawn,
    // and as bounded from the glyphs' boxes and the underline's place without
    // drawing (never less than drawn, and cheap: most labels need no more).
    struct Reach
    {
        int above = 0;
        int below = 0;
    };
    Reach inkReach() const;
    Reach inkBound() const;

    // As wide as the caption, and tall enough for all of its ink.
    void fitToCaption();

    // Where a one-line caption's baseline lies, from the label's top: its em
    // box centred, as far as all of its ink stays inside.
    int captionBaseline() const;

    // What a click does, without the mouse (a screen reader's action).
    void click() { Q_EMIT clicked(); }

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
    // Lines stand on their em box with the baseline at 7/8 of it, as on the
    // classic Song and Hei bitmap faces.
    static constexpr int kBaselineEighths = 7;
    // Ink is what can be seen. FreeType 2.13 (Debian 13 and later; 2.12 on
    // Debian 12 draws none) tops some Noto CJK glyphs with a fringe pixel of
    // alpha 1/255, which would make the label a row taller. Where no fringe
    // is drawn the threshold changes nothing; back to "alpha > 0" once the
    // FreeType versions that draw it are gone.
    static constexpr int kVisibleAlpha = 32;
    int em() const;
    int baselineInEm() const;
    // What is measured of a caption in a font, once for each: its advance,
    // the bound of its ink and, where asked for, its ink as drawn.
    struct Measures
    {
        QString text;
        QFont font;
        qreal advance = 0;
        Reach bound;
        std::optional<Reach> drawn;
    };
    Measures &measures() const;

    bool m_leftPressed = false;
    Kind m_kind = Kind::Text;
    QCheckBox *m_flag = nullptr;
    mutable Measures m_measures; // of the caption and font last measured
};

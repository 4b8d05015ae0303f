// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "formbuilder.h"

#include "layouttables.h"
#include "pictures.h"
#include "twips.h"

#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <ranges>

namespace {

// Builds the window's widgets from the layout tables, turning twips into pixels, and returns an
// Elements of plain pointers to widgets that the form owns as their parent. The order of buildForm
// matters: labels, shapes, picture, click areas and cross strokes must be in `ui` before
// stackingOrder reads it. Boxes and flags come after the raising, so they stay on top.
Label *createLabel(QWidget *form, const layout::LabelSpec &spec)
{
    auto *label = new Label(form, spec.kind);
    label->setObjectName(QLatin1StringView(spec.name));
    label->setGeometry(twips::toPixels(QRectF(spec.twips)));
    label->setFont(layout::makeFont(spec.font));
    if (spec.caption)
        label->setText(QString::fromUtf16(spec.caption));
    if (spec.textColour)
        setTextColour(label, *spec.textColour);
    if (spec.background)
        setBackground(label, *spec.background);
    // Wrapped text starts at the top; a single line is centred.
    label->setWordWrap(spec.wordWrap);
    label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft)
                        | (spec.wordWrap ? Qt::AlignTop : Qt::AlignVCenter));
    // Without this, QLabel guesses the format, and a caption that looks like markup would be drawn
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    if (spec.description)
        label->setAccessibleDescription(QString::fromUtf16(spec.description)); // what it does
    // Must follow the text, font and geometry: fitting takes its width from the measured caption
    // and keeps the height set above as a minimum.
    if (spec.autoSize)
        label->fitToCaption();
    if (spec.reading >= 0)
        label->setProperty(layout::kReadingProperty, spec.reading);
    return label;
}

ValueBox *createTextBox(QWidget *form, QStyle *style, const layout::TextBoxSpec &spec,
                        const QRect &twipsRect)
{
    auto *box = new ValueBox(form);
    // The look of a text box never depends on the platform's style.
    box->setStyle(style);
    box->setGeometry(twips::toPixels(QRectF(twipsRect)));
    box->setFont(layout::makeFont(spec.font));
    if (spec.textColour)
        setTextColour(box, *spec.textColour);
    setBackground(box, layout::kWindowBackground);
    box->setAlignment(spec.alignment);
    // Set before buildForm puts the starting text in, so the limit cuts that text as well as typed
    // input.
    box->setMaxLength(spec.maxLength);
    return box;
}

LineItem *createStroke(QWidget *form, const QString &name, const QLineF &twips)
{
    auto *stroke = new LineItem(QColor(layout::kCrossColour), form);
    stroke->setObjectName(name);
    stroke->setLine(twips);
    return stroke;
}

} // namespace

Elements buildForm(QWidget *form, qreal pictureScale)
{
    Elements ui;
    // Each table row carries a pointer to member, which selects the field of `ui` that its label
    // fills.
    for (const layout::LabelSpec &spec : layout::kLabels)
        ui.*spec.element = createLabel(form, spec);
    for (const layout::ShapeSpec &spec : layout::kShapes) {
        auto *shape = new ShapeOutline(QColor(spec.colour), spec.width, form);
        shape->setObjectName(QLatin1StringView(spec.name));
        shape->setGeometry(twips::toPixels(QRectF(spec.twips)));
        ui.*spec.element = shape;
    }
    // Stays hidden until showModel finds a frame in the model to draw.
    ui.Shape2->hide();

    ui.Image1 = new Label(form);
    ui.Image1->setObjectName(QStringLiteral("Image1"));
    ui.Image1->setPixmap(pictures::pixelArt(pictures::circuit(), pictureScale));
    ui.Image1->setGeometry(twips::toPixels(QRectF(layout::kPicture)));

    for (int i = 0; i < kSlotCount; ++i) {
        auto *area = new Label(form, Label::Kind::Switch);
        area->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        area->setAccessibleName(layout::slotName(i));
        area->setGeometry(twips::toPixels(QRectF(layout::clickAreaRect(i))));
        // Value boxes use the same step per slot, so a click area and its box are the same
        // distance apart in every branch.
        area->setProperty(layout::kReadingProperty,
                          layout::kClickAreaReading + layout::kSlotReadingStep * i);
        ui.Label3[i] = area;
        ui.Line1[i]
            = createStroke(form, QStringLiteral("Line1(%1)").arg(i), layout::crossStroke1(i));
        ui.Line2[i]
            = createStroke(form, QStringLiteral("Line2(%1)").arg(i), layout::crossStroke2(i));
    }
    // Only slot 0 gets the hand here; Form_Load reads it back from this label and copies it to the
    // others.
    ui.Label3[0]->setCursor(pictures::handCursor(pictureScale));

    // Raised from the bottom-most up, so the first of the order ends on top.
    for (QWidget *element : std::views::reverse(layout::stackingOrder(ui)))
        element->raise();

    // Text boxes and check boxes lie above everything else; creating them
    // last also gives the Tab order Text1(0) .. Text1(4), Text2.
    QStyle *style = QStyleFactory::create(QStringLiteral("Fusion"));
    // QWidget::setStyle takes no ownership, so the one style shared by the text boxes is parented
    // to the form and goes with it.
    style->setParent(form);
    for (int i = 0; i < kSlotCount; ++i) {
        ValueBox *box = createTextBox(form, style, layout::kValueBox, layout::valueBoxRect(i));
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(layout::slotName(i));
        box->setText(QString::fromUtf16(layout::kSlotSpecs[i].text));
        // setText leaves the caret at the end, which would scroll a long value to its tail; at 0
        // its beginning shows.
        box->setCursorPosition(0);
        box->setProperty(layout::kReadingProperty,
                         layout::kValueBox.reading + layout::kSlotReadingStep * i);
        ui.Text1[i] = box;

        auto *flag = new QCheckBox(form);
        flag->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        flag->setGeometry(twips::toPixels(QRectF(layout::checkBoxRect(i))));
        // Never seen, yet it holds the branch's connected state: currentSlots reads it, and its
        // toggled signal reaches the model.
        flag->hide();
        ui.Check1[i] = flag;
        // Linked here rather than where the click area is made, because the flag does not exist
        // until now.
        ui.Label3[i]->setSwitchFlag(flag);
    }

    ui.Text2 = createTextBox(form, style, layout::kResultBox, layout::kResultBox.twips);
    ui.Text2->setObjectName(QStringLiteral("Text2"));
    ui.Text2->setAccessibleName(QStringLiteral("计算结果"));
    ui.Text2->setProperty(layout::kReadingProperty, layout::kResultBox.reading);
    // showModel swaps this box with the CAL label, depending on whether the model has a result to
    // show.
    ui.Text2->hide();
    return ui;
}

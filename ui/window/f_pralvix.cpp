// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "f_pralvix.h"

#include "buildformula.h"
#include "calcparallel.h"
#include "errorbox.h"
#include "formbuilder.h"
#include "isolateddirection.h"
#include "layouttables.h"
#include "localenumbers.h"
#include "pictures.h"
#include "placement.h"
#include "platform.h"
#include "pralvixversion.h"
#include "scalewatcher.h"
#include "standardvaluesdialog.h"
#include "systemmove.h"
#include "twips.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

// The classic "Screen.MousePointer = default": no application-wide override.
void clearOverrideCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// A status text written on every mouse move, converted once.
template<const char16_t *text> const QString &statusText()
{
    static const QString converted = QString::fromUtf16(text);
    return converted;
}

} // namespace

f_Pralvix::f_Pralvix(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("f_Pralvix"));
    setWindowTitle(QStringLiteral(PRALVIX_CAPTION));
    // The design reads left to right in every locale and under any option.
    setLayoutDirection(Qt::LeftToRight);
    setFixedSize(layout::windowPixels());
    setPalette(layout::makePalette());
    setAutoFillBackground(true);
    setMouseTracking(true);

    m_scaleWatcher = new ScaleWatcher(this);
    m_ui = buildForm(this, m_scaleWatcher->scale());
    connectHandlers();
    Form_Load();
    connect(m_scaleWatcher, &ScaleWatcher::scaleChanged, this, &f_Pralvix::applyPictureScale);
    qApp->installEventFilter(this); // a finger lifted anywhere in the window
    placeAtStart(this);
}

void f_Pralvix::connectHandlers()
{
    for (int i = 0; i < kSlotCount; ++i) {
        connect(m_ui.Check1[i], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
        connect(m_ui.Label3[i], &Label::clicked, this, [this, i] { Label3_Click(i); });
        connect(m_ui.Label3[i], &Label::mouseMoved, this, [this, i] { Label3_MouseMove(i); });
        connect(m_ui.Text1[i], &QLineEdit::textChanged, this, [this] { Text1_Change(); });
        connect(m_ui.Text1[i], &ValueBox::mouseMoved, this, [this, i] { Text1_MouseMove(i); });

        // Keyboard: Enter computes, Alt+1 .. Alt+5 click the branches.
        connect(m_ui.Text1[i], &QLineEdit::returnPressed, this, &f_Pralvix::CAL_Click);
        auto *branchKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)), this);
        connect(branchKey, &QShortcut::activated, this, [this, i] { Label3_Click(i); });
    }
    connect(m_ui.CAL, &Label::clicked, this, &f_Pralvix::CAL_Click);
    // F2: no browser keeps it for itself, so the page has it too.
    m_standardValues = new QAction(QStringLiteral("选配标准电阻…"), this);
    m_standardValues->setShortcut(Qt::Key_F2);
    connect(m_standardValues, &QAction::triggered, this, &f_Pralvix::openStandardValues);
    addAction(m_standardValues);
    for (ValueBox *box : m_ui.Text1)
        box->addAction(m_standardValues); // in its menu
    m_ui.Text2->addAction(m_standardValues);
    // Ctrl+Z right after a chosen set gives the branches back; a value box
    // with an edit of its own to undo keeps the key.
    m_undoFill = new QAction(this);
    m_undoFill->setShortcut(QKeySequence::Undo);
    m_undoFill->setEnabled(false);
    connect(m_undoFill, &QAction::triggered, this, &f_Pralvix::restoreSlots);
    addAction(m_undoFill);
    connect(m_ui.Image1, &Label::mouseMoved, this, &f_Pralvix::Image1_MouseMove);

    for (const layout::LabelSpec &spec : layout::kLabels) {
        Label *label = m_ui.*spec.element;
        if (spec.framed) {
            std::optional<QString> status;
            if (spec.status)
                status = QString::fromUtf16(spec.status); // converted once, not on every move
            connect(label, &Label::mouseMoved, this,
                    [this, label, status, append = spec.appendCaption, red = spec.turnsRed] {
                        highlight(label, append ? *status + label->text() : status, red,
                                  twips::fromPixels(label->geometry()));
                    });
        }
        if (spec.page) {
            // Opened by the desktop's URL handler: no shell, no command line.
            // Parsed on the click, not at start: Qt's URL parser is a large
            // piece of code that a browser would compile before the window.
            connect(label, &Label::clicked, this, [page = spec.page] {
                QDesktopServices::openUrl(QUrl(QString::fromUtf16(page)));
            });
        }
    }

    connect(m_ui.Label12, &Label::mouseDown, this, &f_Pralvix::Label12_MouseDown);
    connect(m_ui.Label12, &Label::mouseMoved, this, &f_Pralvix::Label12_MouseMove);
    connect(m_ui.Label12, &Label::mouseUp, this, &f_Pralvix::Label12_MouseUp);
    connect(m_ui.Label1, &Label::clicked, this, &f_Pralvix::Label1_Click);
    connect(m_ui.Label9, &Label::clicked, this, &f_Pralvix::Label9_Click);
    connect(m_ui.Label10, &Label::clicked, this, &QWidget::close);
    connect(m_ui.Label11, &Label::clicked, this, &QWidget::close);
}

void f_Pralvix::Label9_Click()
{
    platform::minimise(this);
}

ResistorSlots f_Pralvix::currentSlots() const
{
    ResistorSlots slots;
    for (int i = 0; i < kSlotCount; ++i)
        slots[i] = {m_ui.Check1[i]->isChecked(), m_ui.Text1[i]->text().toStdString()};
    return slots;
}

void f_Pralvix::Form_Load()
{
    m_ui.Label12->setText(windowTitle());
    const QCursor hand = m_ui.Label3[0]->cursor();
    if (platform::showsWindowIcon())
        setWindowIcon(pictures::handIcon()); // the picture of Label3(0)'s pointer
    setHandPointer(hand);
    for (int i = 0; i < kSlotCount; ++i) {
        m_ui.Line1[i]->setLine(layout::crossStroke1(i));
        m_ui.Line2[i]->setLine(layout::crossStroke2(i));
        m_ui.Line1[i]->setPenWidth(layout::kCrossPenWidth);
        m_ui.Line2[i]->setPenWidth(layout::kCrossPenWidth);
    }
    for (int i = 0; i < kSlotCount; ++i) {
        if (layout::kSlotSpecs[i].connectedAtStart)
            m_ui.Check1[i]->setChecked(true); // runs Check1_Click(i) at once
    }
    for (int i = 1; i < kSlotCount; ++i)
        m_ui.Label3[i]->setCursor(hand);
}

void f_Pralvix::setHandPointer(const QCursor &hand)
{
    for (const layout::LabelSpec &spec : layout::kLabels) {
        if (spec.handPointer)
            (m_ui.*spec.element)->setCursor(hand);
    }
}

void f_Pralvix::applyPictureScale(qreal scale)
{
    // The pictures follow the screen's scale: the drawing, and the hand
    // pointer wherever start-up put it, window icon included.
    m_ui.Image1->setPixmap(pictures::pixelArt(pictures::circuit(), scale));
    const QCursor hand = pictures::handCursor(scale);
    setHandPointer(hand);
    for (Label *area : m_ui.Label3)
        area->setCursor(hand);
}

void f_Pralvix::Check1_Click(int index)
{
    if (m_ui.Check1[index]->isChecked()) {
        m_ui.Line1[index]->hide();
        m_ui.Line2[index]->hide();
        m_ui.Text2->hide();
        m_ui.CAL->show();
    } else {
        m_ui.Text2->hide();
        m_ui.CAL->show();
        m_ui.Line1[index]->show();
        m_ui.Line2[index]->show();
    }
}

void f_Pralvix::CAL_Click()
{
    const CalcResult result
        = calcParallel(currentSlots(), numberConventions(numberLocale(QLocale())));
    if (!result.ok()) {
        showErrorBox(this, QStringLiteral(" 错误"),
                     QString::fromStdString(result.description()) + QLatin1Char('.'));
        return;
    }
    const QString display = QString::fromStdString(result.display);
    m_ui.Text2->setText(display);
    m_ui.Text2->show();
    m_ui.CAL->hide();
    Q_EMIT computed(display);
}

void f_Pralvix::reb()
{
    ResistorSlots slots = currentSlots();
    for (ResistorSlot &slot : slots)
        slot.text = isolatedDirection(QString::fromStdString(slot.text)).toStdString();
    setCaption(m_ui.Label2, QString::fromStdString(buildFormula(slots)));
}

void f_Pralvix::Label3_Click(int index)
{
    if (!m_fillingIn)
        forgetStandardSet();
    QCheckBox *flag = m_ui.Check1[index];
    if (!flag->isChecked()) {
        flag->setChecked(true); // Check1_Click runs here, before the box is shown
        m_ui.Text1[index]->show();
    } else {
        flag->setChecked(false);
        hideValueBox(index);
    }
    reb();
}

void f_Pralvix::hideValueBox(int index)
{
    // A focused box that hides hands the focus on as Tab does, which selects
    // the next box's whole text for the next key to replace unseen: hand it
    // on with the caret at the end and nothing selected.
    ValueBox *box = m_ui.Text1[index];
    const bool hadFocus = box->hasFocus();
    box->hide();
    if (auto *next = qobject_cast<QLineEdit *>(focusWidget()); hadFocus && next) {
        next->deselect();
        next->end(false);
    }
}

void f_Pralvix::Label3_MouseMove(int index)
{
    setCaption(m_ui.lblinfo,
               m_ui.Check1[index]->isChecked() ? statusText<layout::kDisconnectHint>()
                                               : statusText<layout::kConnectHint>());
}

void f_Pralvix::openStandardValues()
{
    if (findChild<StandardValuesDialog *>())
        return; // one at a time
    // Not exec(): a page cannot wait inside a call; the dialog blocks the
    // window until it closes.
    auto *dialog = new StandardValuesDialog(
        m_ui.Text2->isVisible() ? m_ui.Text2->text() : QString(), numberLocale(QLocale()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { useStandardSet(dialog->chosen()); });
    // The window has the keys again, Ctrl+Z among them, wherever the
    // platform would leave the activation.
    connect(dialog, &QDialog::finished, this, [this] { activateWindow(); });
    dialog->open();
}

void f_Pralvix::useStandardSet(const QStringList &texts)
{
    if (texts.isEmpty() || texts.size() > kSlotCount)
        return;
    std::array<bool, kSlotCount> shown{};
    for (int i = 0; i < kSlotCount; ++i)
        shown[i] = !m_ui.Text1[i]->isHidden();
    const auto before = std::make_pair(currentSlots(), shown);
    m_fillingIn = true;
    for (int i = 0; i < kSlotCount; ++i) {
        const bool wanted = i < texts.size();
        if (wanted)
            m_ui.Text1[i]->setText(texts[i]);
        if (m_ui.Check1[i]->isChecked() != wanted)
            Label3_Click(i);
    }
    m_fillingIn = false;
    m_beforeStandardSet = before;
    m_undoFill->setEnabled(true);
}

void f_Pralvix::forgetStandardSet()
{
    m_beforeStandardSet.reset();
    m_undoFill->setEnabled(false);
}

void f_Pralvix::restoreSlots()
{
    if (!m_beforeStandardSet || QApplication::activeModalWidget())
        return;
    const auto [before, shown] = *m_beforeStandardSet;
    m_fillingIn = true;
    for (int i = 0; i < kSlotCount; ++i) {
        m_ui.Text1[i]->setText(QString::fromStdString(before[i].text));
        if (m_ui.Check1[i]->isChecked() != before[i].connected)
            Label3_Click(i);
        if (!shown[i])
            hideValueBox(i);
        else
            m_ui.Text1[i]->show();
    }
    m_fillingIn = false;
    forgetStandardSet();
}

void f_Pralvix::Text1_Change()
{
    if (!m_fillingIn)
        forgetStandardSet(); // the user's own edit: Ctrl+Z is the box's again
    m_ui.Text2->hide();
    m_ui.CAL->show();
    reb();
}

void f_Pralvix::highlight(QWidget *element, const std::optional<QString> &status, bool red,
                          const QRectF &frame)
{
    if (status)
        setCaption(m_ui.lblinfo, *status);
    if (red)
        setTextColour(element, layout::kHoverColour);
    m_ui.Shape2->setGeometry(twips::toPixels(frame));
    m_ui.Shape2->show();
}

void f_Pralvix::Text1_MouseMove(int index)
{
    // The frame stands a little off the box: 10 twips up and left, 40 beyond
    // it right and down, worked out in single precision as designed.
    const QRectF box = twips::fromPixels(m_ui.Text1[index]->geometry());
    const float left = float(box.left()) - 10.0f;
    const float top = float(box.top()) - 10.0f;
    const float width = float(box.width()) + 50.0f;
    const float height = float(box.height()) + 50.0f;
    highlight(m_ui.Text1[index], statusText<layout::kValueBoxStatus>(), true,
              QRectF(left, top, width, height));
}

void f_Pralvix::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Form_MouseMove();
}

bool f_Pralvix::eventFilter(QObject *watched, QEvent *event)
{
    // A finger has no hover: what it lit while down goes when it lifts, as
    // when the pointer moves onto the bare window (a touch has no "leave").
    if (event->type() == QEvent::MouseButtonRelease && watched->isWidgetType()
        && static_cast<QMouseEvent *>(event)->pointerType() == QPointingDevice::PointerType::Finger
        && (watched == this || isAncestorOf(static_cast<QWidget *>(watched))))
        QTimer::singleShot(0, this, &f_Pralvix::Form_MouseMove); // after the tap's own handler
    return QWidget::eventFilter(watched, event);
}

void f_Pralvix::Form_MouseMove()
{
    setCaption(m_ui.lblinfo, windowTitle());
    clearOverrideCursor();
    m_ui.Shape2->hide();
    reColor();
}

void f_Pralvix::Image1_MouseMove()
{
    // Unlike the bare window, the drawing leaves the highlight frame in place.
    setCaption(m_ui.lblinfo, windowTitle());
    reColor();
    clearOverrideCursor();
}

void f_Pralvix::reColor()
{
    for (const layout::LabelSpec &spec : layout::kLabels) {
        if (spec.turnsRed)
            setTextColour(m_ui.*spec.element, layout::kRestColour);
    }
    for (ValueBox *box : m_ui.Text1)
        setTextColour(box, layout::kRestColour);
}

void f_Pralvix::Label12_MouseDown(QPointF position)
{
    if (grabX != 0)
        return;
    // Where the window system places windows itself (Wayland), it drags them;
    // a press in the leftmost column (X = 0) starts no drag there either.
    if (position.x() > 0 && startSystemMove(this))
        return;
    grabX = float(position.x());
    grabY = float(position.y());
}

void f_Pralvix::Label12_MouseMove(QPointF position)
{
    if (grabX <= 0)
        return;
    const double left = x() * twips::kPerPixel + position.x() - grabX;
    const double top = y() * twips::kPerPixel + position.y() - grabY;
    move(twips::toPixels(left), twips::toPixels(top));
}

void f_Pralvix::Label12_MouseUp()
{
    grabX = 0;
}

void f_Pralvix::Label1_Click()
{
    const double height = this->height() * twips::kPerPixel;
    const double next
        = height > layout::kRollThreshold ? layout::kRolledUpHeight : layout::kFullHeight;
    setFixedHeight(twips::toPixels(next));
}

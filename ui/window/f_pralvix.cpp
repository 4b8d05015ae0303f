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
#include <QScopedValueRollback>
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

std::string isolated(const std::string &text)
{
    return isolatedDirection(QString::fromStdString(text)).toStdString();
}

TwipRect twipRect(const QRect &pixels)
{
    const QRectF twips = twips::fromPixels(pixels);
    return {float(twips.left()), float(twips.top()), float(twips.width()), float(twips.height())};
}

} // namespace

f_Pralvix::f_Pralvix(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_model(layout::modelDesign(QStringLiteral(PRALVIX_CAPTION)),
              numberConventions(numberLocale(QLocale())), isolated)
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
        connect(m_ui.Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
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
            connect(label, &Label::mouseMoved, this, [this, label, name = spec.name] {
                m_model.movedOver(name, twipRect(label->geometry()));
                showModel();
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
    setWindowIcon(pictures::handIcon()); // the picture of Label3(0)'s pointer
    setHandPointer(hand);
    for (int i = 0; i < kSlotCount; ++i) {
        m_ui.Line1[i]->setLine(layout::crossStroke1(i));
        m_ui.Line2[i]->setLine(layout::crossStroke2(i));
        m_ui.Line1[i]->setPenWidth(layout::kCrossPenWidth);
        m_ui.Line2[i]->setPenWidth(layout::kCrossPenWidth);
    }
    showModel(); // the flags of the branches connected at start, their crosses gone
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

void f_Pralvix::showModel()
{
    const QScopedValueRollback showing(m_showingModel, true);
    for (int i = 0; i < kSlotCount; ++i) {
        const ResistorSlot &slot = m_model.slots()[i];
        ValueBox *box = m_ui.Text1[i];
        // Only a text that differs: setting one clears the box's own undo.
        if (const QString text = QString::fromStdString(slot.text); box->text() != text)
            box->setText(text);
        m_ui.Check1[i]->setChecked(slot.connected);
        m_ui.Line1[i]->setVisible(m_model.crossShown(i));
        m_ui.Line2[i]->setVisible(m_model.crossShown(i));
        if (m_model.valueBoxShown(i))
            box->show();
        else if (!box->isHidden())
            hideValueBox(i);
        setTextColour(box, m_model.isValueBoxRed(i) ? layout::kHoverColour : layout::kRestColour);
    }
    setCaption(m_ui.Label2, QString::fromStdString(m_model.formula()));
    if (m_model.resultShown()) {
        // As the value boxes: a user's selection in it stays through a move.
        if (const QString result = QString::fromStdString(m_model.result());
            m_ui.Text2->text() != result)
            m_ui.Text2->setText(result);
        m_ui.Text2->show();
        m_ui.CAL->hide();
    } else {
        m_ui.Text2->hide();
        m_ui.CAL->show();
    }

    setCaption(m_ui.lblinfo, QString::fromStdString(m_model.status()));
    for (const layout::LabelSpec &spec : layout::kLabels) {
        if (spec.turnsRed) {
            setTextColour(m_ui.*spec.element,
                          m_model.isRed(spec.name) ? layout::kHoverColour : layout::kRestColour);
        }
    }
    if (const std::optional<TwipRect> &frame = m_model.frame()) {
        m_ui.Shape2->setGeometry(
            twips::toPixels(QRectF(frame->left, frame->top, frame->width, frame->height)));
        m_ui.Shape2->show();
    } else {
        m_ui.Shape2->hide();
    }

    m_undoFill->setEnabled(m_model.canTakeBackFill());
}

void f_Pralvix::Check1_Click(int index)
{
    if (m_showingModel)
        return;
    m_model.flagChanged(index, m_ui.Check1[index]->isChecked());
    showModel();
}

void f_Pralvix::CAL_Click()
{
    m_model.setNumbers(numberConventions(numberLocale(QLocale())));
    if (const std::optional<ErrorMessage> error = m_model.calculate()) {
        showErrorBox(this, QString::fromStdString(error->title),
                     QString::fromStdString(error->text));
        return;
    }
    showModel();
    Q_EMIT computed(QString::fromStdString(m_model.result()));
}

void f_Pralvix::Label3_Click(int index)
{
    m_model.branchClicked(index);
    showModel();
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
    m_model.movedOverBranch(index);
    showModel();
}

void f_Pralvix::openStandardValues()
{
    if (findChild<StandardValuesDialog *>())
        return; // one at a time
    // Not exec(): a page cannot wait inside a call; the dialog blocks the
    // window until it closes.
    auto *dialog = new StandardValuesDialog(
        m_model.resultShown() ? QString::fromStdString(m_model.result()) : QString(),
        numberLocale(QLocale()), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { useStandardSet(dialog->chosen()); });
    // The window has the keys again, Ctrl+Z among them, wherever the
    // platform would leave the activation.
    connect(dialog, &QDialog::finished, this, [this] { activateWindow(); });
    dialog->open();
}

void f_Pralvix::useStandardSet(const QStringList &texts)
{
    std::vector<std::string> values;
    values.reserve(std::size_t(texts.size()));
    for (const QString &text : texts)
        values.push_back(text.toStdString());
    if (m_model.fill(values))
        showModel();
}

void f_Pralvix::restoreSlots()
{
    if (QApplication::activeModalWidget())
        return;
    m_model.takeBackFill();
    showModel();
}

void f_Pralvix::Text1_Change(int index)
{
    if (m_showingModel)
        return;
    m_model.typed(index, m_ui.Text1[index]->text().toStdString());
    showModel();
}

void f_Pralvix::Text1_MouseMove(int index)
{
    m_model.movedOverValueBox(index, twipRect(m_ui.Text1[index]->geometry()));
    showModel();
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
    m_model.movedOverWindow();
    clearOverrideCursor();
    showModel();
}

void f_Pralvix::Image1_MouseMove()
{
    m_model.movedOverPicture();
    showModel();
    clearOverrideCursor();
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
    m_model.rollUpOrDown(height() * twips::kPerPixel);
    setFixedHeight(
        twips::toPixels(m_model.rolledUp() ? layout::kRolledUpHeight : layout::kFullHeight));
}

/*
 * Builds the calculator's main window from layout tables and runs it: five resistor slots, each a
 * value box, a hidden check box holding its connected state, a click area and a two-stroke cross.
 * The check boxes and value boxes are themselves the model; currentSlots() reads them afresh for
 * the formula line and for the calculation. Clicks and edits arrive as signals, hide the shown
 * result and bring the compute label back. Mouse moves feed a separate hover path that sets the
 * status line, text colours and highlight frame, undone when the pointer reaches the bare window.
 * Construction order matters: elements first, then connections, then the start-up state, which
 * relies on those connections.
 */
#include "f_pralvix.h"

#include "authorinfo.h"
#include "buildformula.h"
#include "calcparallel.h"
#include "errorbox.h"
#include "labelaccessible.h"
#include "layouttables.h"
#include "pictures.h"
#include "scalewatcher.h"
#include "systemmove.h"
#include "twips.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// What a mouse move over an active label does: the status text (none keeps
// the status line as it is; Label8 and Label14 add their own caption) and
// whether its text turns red.
struct HoverSpec
{
    // A pointer to member, so the table can be written without a window; connectHandlers()
    // resolves it against m_ui.
    Label *Elements::*element;
    const char16_t *status;
    bool appendCaption;
    bool red;
};

// An entry that appends its caption must have a status text, since the handler dereferences it in
// that case. Label9 and Label10 have neither text nor red, so a move over them does no more than
// place the frame.
const HoverSpec kHover[] = {
    {&Elements::CAL, u"计算选中的电阻并联后的阻值", false, true},
    {&Elements::Label11, u"关闭程序    ", false, true},
    {&Elements::Label5, u"访问作者主页    ", false, true},
    {&Elements::Label6, u"发邮件给作者", false, true},
    {&Elements::Label8, u"访问华军软件园:", true, true},
    {&Elements::Label14, u"访问华军软件园:", true, true},
    {&Elements::Label9, nullptr, false, false},
    {&Elements::Label10, nullptr, false, false},
};

// What the label-buttons and links do, for screen readers (the hover status
// texts where there is one).
struct DescriptionSpec
{
    Label *Elements::*element;
    const char16_t *description;
};

const DescriptionSpec kDescriptions[] = {
    {&Elements::CAL, u"计算选中的电阻并联后的阻值"},
    {&Elements::Label11, u"关闭程序"},
    {&Elements::Label9, u"最小化窗口"},
    {&Elements::Label1, u"卷起或展开窗口"},
    {&Elements::Label10, u"关闭程序"},
    {&Elements::Label5, u"访问作者主页"},
    {&Elements::Label8, u"访问华军软件园:《Morvane》"},
    {&Elements::Label14, u"访问华军软件园:《Quellit》"},
};

// Holds the address of the URL, not a copy, so filling the table reads no URL; connectHandlers()
// copies it when it makes the connection.
struct LinkSpec
{
    Label *Elements::*element;
    const QUrl *url;
};

const LinkSpec kLinks[] = {
    {&Elements::Label5, &authorinfo::commentsPageUrl},
    {&Elements::Label8, &authorinfo::morvanePageUrl},
    {&Elements::Label14, &authorinfo::quellitPageUrl},
};

const QString kValueBoxStatus = QStringLiteral("输入电阻值    ");
const QString kDisconnectHint = QStringLiteral("断开这个电阻(设置为不参与计算)");
const QString kConnectHint = QStringLiteral("接通这个电阻");

// Mouse moves arrive many times a second: change nothing that is already so,
// so a move that changes nothing repaints nothing.
void setCaption(QLabel *label, const QString &text)
{
    if (label->text() != text)
        label->setText(text);
}

void setTextColour(QWidget *widget, QRgb rgb)
{
    // The role is asked of the widget, so one helper serves labels and value boxes alike. Copying
    // the palette first keeps its other colours, and leaving early when the colour already matches
    // avoids a needless palette change.
    const QColor colour(rgb);
    QPalette palette = widget->palette();
    if (palette.color(widget->foregroundRole()) == colour)
        return;
    palette.setColor(widget->foregroundRole(), colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, QRgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), QColor(rgb));
    widget->setPalette(palette);
    // A child widget does not paint its own background by default; without this the palette entry
    // would have no visible effect.
    widget->setAutoFillBackground(true);
}

// The classic "Screen.MousePointer = default": no application-wide override.
void clearOverrideCursor()
{
    // Override cursors form a stack, so a single restore could just uncover an earlier one; the
    // loop pops until none is left.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

QString slotName(int slot)
{
    // Slots count from 0 and branches from 1: slot 0 is "R1", slot 4 is "R5".
    return QStringLiteral("R%1").arg(slot + 1);
}

} // namespace

// createElements() must come first because the other two dereference m_ui. Connecting before
// Form_Load() lets its setChecked() calls run Check1_Click(). The box texts are set before the
// connections exist, so they do not trigger Text1_Change(), and the formula line keeps its table
// caption until the first edit or branch click.
f_Pralvix::f_Pralvix(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("f_Pralvix"));
    setWindowTitle(QStringLiteral("Pralvix1.6(完全免费软件)"));
    setFixedSize(twips::toPixels(QRectF(layout::kWindow)).size());
    setPalette(layout::makePalette());
    setAutoFillBackground(true);
    // Without tracking, moves arrive only while a button is held, and mouseMoveEvent() could not
    // clear the hover effects.
    setMouseTracking(true);

    LabelAccessible::installFactory();
    createElements();
    connectHandlers();
    Form_Load();
    // The watcher is made in createElements(), which needs its scale for the first pictures, so
    // this connection has to follow that call.
    connect(m_scaleWatcher, &ScaleWatcher::scaleChanged, this, &f_Pralvix::applyPictureScale);

    // Centred on the screen; where the window system places windows, it does.
    if (const QScreen *screen = this->screen(); screen && !windowSystemPlacesWindows())
        move(screen->geometry().center() - rect().center());
}

void f_Pralvix::createElements()
{
    // Pairs of stacking rank and widget, lowest rank topmost. Table ranks are multiplied by 10 to
    // leave room for ordering inside one group: the click areas add 0 to 4 and the ten cross
    // strokes 0 to 9.
    std::vector<std::pair<int, QWidget *>> ranked;

    for (int n = 0; n < layout::kLabelCount; ++n) {
        const layout::LabelSpec &spec = layout::kLabels[n];
        auto *label = new Label(this, spec.kind);
        label->setObjectName(QLatin1String(spec.name));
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
        // Captions are shown literally, even if one contains something that looks like markup.
        label->setTextFormat(Qt::PlainText);
        // This has to come after the text, font and wrapping are set, because sizeHint() measures
        // with them.
        if (spec.autoSize) // as wide as the caption, and tall enough for all of it
            label->resize(label->sizeHint().width(),
                          std::max(label->height(), label->sizeHint().height()));
        m_ui.*spec.element = label;
        ranked.emplace_back(spec.rank * 10, label);
    }

    for (int n = 0; n < layout::kShapeCount; ++n) {
        const layout::ShapeSpec &spec = layout::kShapes[n];
        auto *shape = new ShapeOutline(QColor(spec.colour), spec.width, this);
        shape->setObjectName(QLatin1String(spec.name));
        shape->setGeometry(twips::toPixels(QRectF(spec.twips)));
        m_ui.*spec.element = shape;
        ranked.emplace_back(spec.rank * 10, shape);
    }
    m_ui.Shape2->hide();

    m_ui.Image1 = new Label(this);
    m_ui.Image1->setObjectName(QStringLiteral("Image1"));
    m_scaleWatcher = new ScaleWatcher(this);
    const qreal scale = m_scaleWatcher->scale();
    m_ui.Image1->setPixmap(pictures::pixelArt(pictures::circuit(), scale));
    m_ui.Image1->setGeometry(twips::toPixels(QRectF(layout::kPicture)));
    ranked.emplace_back(layout::kPictureRank * 10, m_ui.Image1);

    for (int i = 0; i < kSlots; ++i) {
        auto *area = new Label(this, Label::Kind::Switch);
        area->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        area->setAccessibleName(slotName(i));
        area->setGeometry(twips::toPixels(QRectF(layout::clickAreaRect(i))));
        // Label3(4) lies on top of the click areas, Label3(0) at the bottom.
        ranked.emplace_back(layout::kClickAreaRank * 10 + (kSlots - 1 - i), area);
        m_ui.Label3[i] = area;

        // Line2(4), Line1(4), Line2(3), ... from the top down.
        const QColor red(layout::kCrossColour);
        m_ui.Line1[i] = new LineItem(red, this);
        m_ui.Line1[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));
        m_ui.Line1[i]->setLine(layout::crossStroke1(i));
        // For slot 4 this adds 1 and its Line2 adds 0; for slot 0 they add 9 and 8. The strokes
        // thus use exactly the ten places up to the next rank.
        ranked.emplace_back(layout::kCrossRank * 10 + 2 * (kSlots - 1 - i) + 1, m_ui.Line1[i]);
        m_ui.Line2[i] = new LineItem(red, this);
        m_ui.Line2[i]->setObjectName(QStringLiteral("Line2(%1)").arg(i));
        m_ui.Line2[i]->setLine(layout::crossStroke2(i));
        ranked.emplace_back(layout::kCrossRank * 10 + 2 * (kSlots - 1 - i), m_ui.Line2[i]);
    }
    // Just the first area gets the hand here; Form_Load() reads it back from this label and gives
    // it to the others.
    m_ui.Label3[0]->setCursor(pictures::handCursor(scale));

    // Must run before the boxes below are created: raise() would otherwise lift the ranked
    // elements over them.
    stackElements(std::move(ranked));

    // Text boxes and check boxes lie above everything else; creating them
    // last also gives the Tab order Text1(0) .. Text1(4), Text2.
    for (int i = 0; i < kSlots; ++i) {
        ValueBox *box = createTextBox(layout::kValueBox, layout::valueBoxRect(i));
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(slotName(i));
        box->setText(QString::fromUtf16(layout::kSlotSpecs[i].text));
        // setText() leaves the caret at the end; moving it to the start shows the beginning of a
        // text too long for the box.
        box->setCursorPosition(0);
        m_ui.Text1[i] = box;

        auto *flag = new QCheckBox(this);
        flag->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        flag->setGeometry(twips::toPixels(QRectF(layout::checkBoxRect(i))));
        // The flag only stores state. Being hidden does not stop setChecked() from emitting
        // toggled().
        flag->hide();
        m_ui.Check1[i] = flag;
    }

    for (const DescriptionSpec &spec : kDescriptions)
        (m_ui.*spec.element)->setDescription(QString::fromUtf16(spec.description));
    // Runs once both arrays are filled, as each click area is handed the flag of its own slot.
    for (int i = 0; i < kSlots; ++i)
        m_ui.Label3[i]->setSwitchFlag(m_ui.Check1[i]);

    m_ui.Text2 = createTextBox(layout::kResultBox, layout::kResultBox.twips);
    m_ui.Text2->setObjectName(QStringLiteral("Text2"));
    m_ui.Text2->setAccessibleName(QStringLiteral("计算结果"));
    m_ui.Text2->hide();
}

// Shared by the five value boxes and the result box. The window is the parent and so owns the box;
// the caller sets name and text afterwards, and the length limit set here then applies to that
// text.
ValueBox *f_Pralvix::createTextBox(const layout::TextBoxSpec &spec, const QRect &twipsRect)
{
    auto *box = new ValueBox(this);
    box->setGeometry(twips::toPixels(QRectF(twipsRect)));
    box->setFont(layout::makeFont(spec.font));
    if (spec.textColour)
        setTextColour(box, *spec.textColour);
    setBackground(box, layout::kWindowBackground);
    box->setAlignment(spec.alignment);
    box->setMaxLength(spec.maxLength);
    return box;
}

void f_Pralvix::stackElements(std::vector<std::pair<int, QWidget *>> ranked)
{
    // Raise from the bottom-most up, so the lowest rank ends on top.
    std::sort(ranked.begin(), ranked.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    // With ranks 10, 30 and 20 the raising order is 30, 20, 10, which leaves 10 on top. The sort
    // is not stable, so widgets of equal rank would have no defined order between them.
    for (const auto &[rank, widget] : ranked)
        widget->raise();
}

void f_Pralvix::connectHandlers()
{
    for (int i = 0; i < kSlots; ++i) {
        // toggled() fires on a real change of state, whether the change comes from Form_Load() or
        // from Label3_Click().
        connect(m_ui.Check1[i], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
        connect(m_ui.Label3[i], &Label::clicked, this, [this, i] { Label3_Click(i); });
        connect(m_ui.Label3[i], &Label::mouseMoved, this, [this, i] { Label3_MouseMove(i); });
        connect(m_ui.Text1[i], &QLineEdit::textChanged, this, [this] { Text1_Change(); });
        connect(m_ui.Text1[i], &ValueBox::mouseMoved, this, [this, i] { Text1_MouseMove(i); });

        // Keyboard: Enter computes, Alt+1 .. Alt+5 click the branches.
        connect(m_ui.Text1[i], &QLineEdit::returnPressed, this, &f_Pralvix::CAL_Click);
        // The digit key codes are consecutive, so i = 4 gives Alt+5.
        auto *branchKey = new QShortcut(QKeySequence(Qt::ALT | Qt::Key(Qt::Key_1 + i)), this);
        connect(branchKey, &QShortcut::activated, this, [this, i] { Label3_Click(i); });
    }
    connect(m_ui.CAL, &Label::clicked, this, &f_Pralvix::CAL_Click);
    connect(m_ui.Image1, &Label::mouseMoved, this, &f_Pralvix::Image1_MouseMove);

    for (const HoverSpec &spec : kHover) {
        Label *label = m_ui.*spec.element;
        // An empty optional means "leave the status line alone", which is different from an empty
        // text that would clear it.
        std::optional<QString> status;
        if (spec.status)
            status = QString::fromUtf16(spec.status); // converted once, not on every move
        // Captured by value because these locals are gone when the signal arrives. The caption and
        // geometry are read through the label at the time of the move, so they are current.
        connect(label, &Label::mouseMoved, this, [this, label, spec, status] {
            highlight(label, spec.appendCaption ? *status + label->text() : status, spec.red,
                      twips::fromPixels(label->geometry()));
        });
    }

    connect(m_ui.Label12, &Label::mouseDown, this, &f_Pralvix::Label12_MouseDown);
    connect(m_ui.Label12, &Label::mouseMoved, this, &f_Pralvix::Label12_MouseMove);
    connect(m_ui.Label12, &Label::mouseUp, this, &f_Pralvix::Label12_MouseUp);
    connect(m_ui.Label1, &Label::clicked, this, &f_Pralvix::Label1_Click);
    connect(m_ui.Label9, &Label::clicked, this, &QWidget::showMinimized);
    connect(m_ui.Label10, &Label::clicked, this, &QWidget::close);
    connect(m_ui.Label11, &Label::clicked, this, &QWidget::close);
    for (const LinkSpec &link : kLinks) {
        // Opened by the desktop's URL handler: no shell, no command line.
        const QUrl url = *link.url;
        connect(m_ui.*link.element, &Label::clicked, this,
                [url] { QDesktopServices::openUrl(url); });
    }
}

// Returns a snapshot that includes disconnected slots. Hiding a value box does not clear it, so
// its text is still here and returns when the slot is reconnected.
ResistorSlots f_Pralvix::currentSlots() const
{
    ResistorSlots slots;
    for (int i = 0; i < kSlots; ++i)
        slots[i] = {m_ui.Check1[i]->isChecked(), m_ui.Text1[i]->text()};
    return slots;
}

void f_Pralvix::Form_Load()
{
    m_ui.Label12->setText(windowTitle());
    const QCursor hand = m_ui.Label3[0]->cursor();
    setWindowIcon(pictures::handIcon()); // the picture of Label3(0)'s pointer
    for (Label *label : handPointerLabels())
        label->setCursor(hand);
    for (int i = 0; i < kSlots; ++i) {
        m_ui.Line1[i]->setLine(layout::crossStroke1(i));
        m_ui.Line2[i]->setLine(layout::crossStroke2(i));
        m_ui.Line1[i]->setPenWidth(layout::kCrossPenWidth);
        m_ui.Line2[i]->setPenWidth(layout::kCrossPenWidth);
    }
    // The flags start unchecked, so slots skipped here emit nothing and keep their crosses
    // visible. Their value boxes stay shown too, since hiding a box is done by Label3_Click() and
    // not by the flag.
    for (int i = 0; i < kSlots; ++i) {
        if (layout::kSlotSpecs[i].connectedAtStart)
            m_ui.Check1[i]->setChecked(true); // runs Check1_Click(i) at once
    }
    for (int i = 1; i < kSlots; ++i)
        m_ui.Label3[i]->setCursor(hand);
}

// One list for both start-up and scale changes, so that the labels given the hand at start-up are
// the ones refreshed later.
std::array<Label *, 6> f_Pralvix::handPointerLabels() const
{
    return {m_ui.Label5, m_ui.Label9, m_ui.Label6, m_ui.Label10, m_ui.CAL, m_ui.Label11};
}

void f_Pralvix::applyPictureScale(qreal scale)
{
    // The pictures follow the screen's scale: the drawing, and the hand
    // pointer wherever start-up put it, window icon included.
    m_ui.Image1->setPixmap(pictures::pixelArt(pictures::circuit(), scale));
    const QCursor hand = pictures::handCursor(scale);
    for (Label *label : handPointerLabels())
        label->setCursor(hand);
    for (Label *area : m_ui.Label3)
        area->setCursor(hand);
}

// Either direction makes a shown result out of date, so both branches swap the result box for the
// compute label; the cross is visible exactly while the slot is disconnected. The formula is not
// rebuilt here: Label3_Click() does that.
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
    // The default locale is looked up at each calculation, not stored. On an error the function
    // returns before the swap below, leaving the compute label in place to try again.
    const CalcResult result = calcParallel(currentSlots(), numberLocale(QLocale()));
    if (!result.ok()) {
        showErrorBox(this, QStringLiteral(" 错误"), result.description() + QLatin1Char('.'));
        return;
    }
    m_ui.Text2->setText(result.display);
    m_ui.Text2->show();
    m_ui.CAL->hide();
}

// Rebuilds the whole formula from the current widgets, so callers must finish changing flags and
// texts first.
void f_Pralvix::reb()
{
    setCaption(m_ui.Label2, buildFormula(currentSlots()));
}

// Reached by mouse click and by Alt+digit. setChecked() emits synchronously, so the cross and
// result are already updated when the value box changes; the formula comes last, from the final
// state.
void f_Pralvix::Label3_Click(int index)
{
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
    // Must be read before hide(), which moves the focus away. The test below leaves a selection in
    // another box untouched when the hidden box did not have the focus.
    const bool hadFocus = box->hasFocus();
    box->hide();
    if (auto *next = qobject_cast<QLineEdit *>(focusWidget()); hadFocus && next) {
        next->deselect();
        next->end(false);
    }
}

// The hint names what a click would do now: a connected branch offers to disconnect, and the
// reverse.
void f_Pralvix::Label3_MouseMove(int index)
{
    setCaption(m_ui.lblinfo, m_ui.Check1[index]->isChecked() ? kDisconnectHint : kConnectHint);
}

void f_Pralvix::Text1_Change()
{
    m_ui.Text2->hide();
    m_ui.CAL->show();
    reb();
}

// The frame is in twips and is converted to pixels here. Red text is not taken back when the
// pointer goes to another element; it stays until reColor() runs.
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
    // For a box at left 1000 and 600 wide, the frame starts at 990 and is 650 wide, ending at
    // 1640: 40 past the box's right edge at 1600. The 50 is the 10 on one side plus the 40 on the
    // other.
    const float left = float(box.left()) - 10.0f;
    const float top = float(box.top()) - 10.0f;
    const float width = float(box.width()) + 50.0f;
    const float height = float(box.height()) + 50.0f;
    highlight(m_ui.Text1[index], kValueBoxStatus, true, QRectF(left, top, width, height));
}

void f_Pralvix::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    Form_MouseMove();
}

// Undoes what highlight() did: status text back to the window title, frame hidden, colours at
// rest.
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

// The labels here must match the entries marked red in kHover, plus the value boxes; one left out
// would stay red after its first hover. Elements already at rest are skipped inside
// setTextColour(), so calling this on each move is cheap.
void f_Pralvix::reColor()
{
    for (QWidget *element :
         {m_ui.Label11, m_ui.Label5, m_ui.Label6, m_ui.Label8, m_ui.Label14, m_ui.CAL})
        setTextColour(element, layout::kRestColour);
    for (ValueBox *box : m_ui.Text1)
        setTextColour(box, layout::kRestColour);
}

void f_Pralvix::Label12_MouseDown(QPointF position)
{
    // A grabX of 0 means no drag is under way, so a second press during a drag keeps the first
    // grab point. When the system takes over the move, grabX stays 0 and Label12_MouseMove() does
    // nothing.
    if (grabX != 0)
        return;
    // Where the window system places windows itself (Wayland), it drags them.
    if (startSystemMove(this))
        return;
    grabX = float(position.x());
    grabY = float(position.y());
}

void f_Pralvix::Label12_MouseMove(QPointF position)
{
    if (grabX <= 0)
        return;
    // Adds to the window's position, in twips, how far the pointer is from the grab point: grabbed
    // at 300 and now at 450, the window goes 150 twips to the right.
    const double left = x() * twips::kPerPixel + position.x() - grabX;
    const double top = y() * twips::kPerPixel + position.y() - grabY;
    move(twips::toPixels(left), twips::toPixels(top));
}

void f_Pralvix::Label12_MouseUp()
{
    // Clearing grabX alone ends the drag, as both other handlers test nothing else.
    grabX = 0;
}

void f_Pralvix::Label1_Click()
{
    // The present height decides the direction, so no separate rolled-up flag can get out of step
    // with the window.
    const double height = this->height() * twips::kPerPixel;
    const double next
        = height > layout::kRollThreshold ? layout::kRolledUpHeight : layout::kFullHeight;
    // The window has a fixed size, so a plain resize would be held to the old height; this moves
    // the limits along with it.
    setFixedHeight(twips::toPixels(next));
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "valueboxaccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>

namespace {

// A stretch of the text, [start, end); start -1 for none.
struct Segment
{
    // valid() looks at start alone, so {0, 0} is a valid but empty segment, which is not the same
    // as none.
    int start = -1;
    int end = -1;
    bool valid() const { return start >= 0; }
};

// The boundary finder's next and previous boundaries from a position, or
// the text's ends where there is none.
int nextBoundary(QTextBoundaryFinder &finder, int position, int length)
{
    // The search goes strictly beyond position, even where position is itself a boundary, so a
    // segment's start leads to its end.
    finder.setPosition(position);
    const qsizetype next = finder.toNextBoundary();
    return next < 0 ? length : int(next);
}

int boundaryAtOrBefore(QTextBoundaryFinder &finder, int position)
{
    // A position already on a boundary stays where it is; stepping back from there would land in
    // the segment before.
    finder.setPosition(position);
    if (finder.isAtBoundary())
        return position;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? 0 : int(previous);
}

// The segment of the given kind that holds the character at offset. At the
// end of the text (where the caret stands after End) a word, sentence or
// line is the last one; a character there is none. Every step moves the
// finder forward or backward once, so each query ends.
Segment segmentAt(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    const int length = int(text.size());
    // An offset equal to the length passes, since the caret can stand there; what it means is
    // settled per kind below.
    if (offset < 0 || offset > length)
        return {};
    switch (type) {
    case QAccessible::CharBoundary: {
        if (offset == length)
            return {};
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        // An offset inside a cluster moves back to the cluster's start. With an e, a combining
        // accent and an x, offset 1 gives [0, 2), so letter and accent are read together.
        const int start = boundaryAtOrBefore(graphemes, offset);
        return {start, nextBoundary(graphemes, start, length)};
    }
    case QAccessible::WordBoundary: {
        // An empty box answers with an empty word at 0 rather than with none. It also keeps the
        // next line from stepping back to -1.
        if (length == 0)
            return {0, 0};
        // In "4.7 k" the caret at 5 counts as 4, which gives the word [4, 5), "k". The blank is a
        // segment of its own: offset 3 gives [3, 4).
        const int at = offset == length ? length - 1 : offset;
        QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
        const int start = boundaryAtOrBefore(words, at);
        return {start, nextBoundary(words, at, length)};
    }
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break; // a one-line box holds one sentence, paragraph and line
    }
    return {0, length};
}

// Both offsets are written in every case, without a null check, so callers must pass real
// pointers. For no segment they become -1 and -1 beside an empty string.
QString segmentText(const QString &text, Segment segment, int *startOffset, int *endOffset)
{
    *startOffset = segment.start;
    *endOffset = segment.valid() ? segment.end : -1;
    return segment.valid() ? text.mid(segment.start, segment.end - segment.start) : QString();
}

} // namespace

ValueBoxAccessible::ValueBoxAccessible(QLineEdit *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QLineEdit *ValueBoxAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

bool ValueBoxAccessible::editable() const
{
    // Stricter than the editable state reported by state(), which looks at read-only alone:
    // replaceText refuses a disabled box too.
    return !box()->isReadOnly() && box()->isEnabled();
}

void *ValueBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The result travels as a bare void pointer, so it must already point at the base that was
    // asked for. With several bases, a plain "this" could hold another address, and the caller's
    // cast back would go wrong.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State ValueBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString ValueBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(t);
}

void ValueBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    // Setting the value is a replacement of the whole text, so replaceText's checks on editing and
    // length hold here as well.
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

void ValueBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, so index 0 is the one that exists; for others, or
    // with nothing selected, both offsets stay 0. The end is exclusive.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + box()->selectionLength();
}

int ValueBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void ValueBoxAccessible::addSelection(int startOffset, int endOffset)
{
    // With room for a single selection, adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void ValueBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void ValueBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    const int length = characterCount();
    // A range that does not fit is refused whole, not trimmed. Equal offsets pass and select
    // nothing. The line edit takes a start and a length, hence the subtraction below.
    if (selectionIndex != 0 || startOffset < 0 || endOffset > length || startOffset > endOffset)
        return;
    box()->setSelection(startOffset, endOffset - startOffset);
}

int ValueBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void ValueBoxAccessible::setCursorPosition(int position)
{
    // The length itself is allowed: it is the caret's place after the last character.
    if (position >= 0 && position <= characterCount())
        box()->setCursorPosition(position);
}

QString ValueBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString all = box()->text();
    // The end is settled before the start is compared with it. For "4700", (1, -1) becomes (1, 4)
    // and gives "700", while (5, -1) becomes (5, 4) and gives nothing.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = int(all.size()); // -1: to the end, as AT-SPI asks
    if (startOffset < 0 || startOffset > endOffset)
        return {};
    return all.mid(startOffset, endOffset - startOffset);
}

QString ValueBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    const QString all = box()->text();
    const Segment at = segmentAt(all, offset, boundaryType);
    // The character query has no segment at the end of the text, so there the offset itself serves
    // as the border: in "47", offset 2 looks at position 1 and finds "7".
    const int before = at.valid() ? at.start : offset;
    Segment segment;
    // A border at 0 has nothing before it. The upper bound matters when no segment was found, as
    // the raw offset may then lie beyond the text.
    if (before > 0 && before <= all.size())
        segment = segmentAt(all, before - 1, boundaryType);
    return segmentText(all, segment, startOffset, endOffset);
}

QString ValueBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    const QString all = box()->text();
    const Segment at = segmentAt(all, offset, boundaryType);
    Segment segment;
    // The next segment starts exactly where this one ends: in "10 k", word offset 0 lies in [0,
    // 2), and the answer is the blank [2, 3). The last segment has none after it.
    if (at.valid() && at.end < all.size())
        segment = segmentAt(all, at.end, boundaryType);
    return segmentText(all, segment, startOffset, endOffset);
}

QString ValueBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    const QString all = box()->text();
    return segmentText(all, segmentAt(all, offset, boundaryType), startOffset, endOffset);
}

int ValueBoxAccessible::characterCount() const
{
    // Counted in UTF-16 units, as are the offsets taken and returned here, so the numbers can be
    // compared directly.
    return int(box()->text().size());
}

QRect ValueBoxAccessible::characterRect(int offset) const
{
    const QString all = box()->text();
    // The caret's place after the last character has no rectangle, as no character stands there.
    if (offset < 0 || offset >= all.size())
        return {};
    // The text is short enough never to scroll: it stands where the box's
    // alignment puts it in the contents rectangle.
    QStyleOptionFrame option;
    option.initFrom(box());
    option.lineWidth = 0;
    const QRect contents = box()
                               ->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, box())
                               .marginsRemoved(box()->textMargins());
    const QFontMetrics metrics(box()->font());
    const int width = metrics.horizontalAdvance(all);
    // Centring is tested first, then right, and left is the fallback. In contents 100 wide
    // starting at 0, a text 40 wide starts at 30; if its first character is 10 wide, the one at
    // offset 1 starts at 40.
    const int left = box()->alignment() & Qt::AlignHCenter
        ? contents.left() + (contents.width() - width) / 2
        : box()->alignment() & Qt::AlignRight ? contents.right() - width
                                              : contents.left();
    const int top = box()->alignment() & Qt::AlignBottom ? contents.bottom() - metrics.height()
        : box()->alignment() & Qt::AlignTop
        ? contents.top()
        : contents.top() + (contents.height() - metrics.height()) / 2;
    const QRect local(left + metrics.horizontalAdvance(all.left(offset)), top,
                      metrics.horizontalAdvance(all.mid(offset, 1)), metrics.height());
    // Screen readers work in screen coordinates, so the corner is mapped and the size carried
    // over.
    return QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int ValueBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local))
        return -1;
    // The line edit answers with a caret position, so a point to the right of the text gives the
    // text's length, one past the last character's offset.
    return box()->cursorPositionAt(local);
}

void ValueBoxAccessible::scrollToSubstring(int, int)
{
    // Twelve characters always fit: there is nothing to scroll.
}

QString ValueBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run of one font over the whole text.
    const bool inside = offset >= 0 && offset <= characterCount();
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? characterCount() : -1;
    return {};
}

void ValueBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void ValueBoxAccessible::insertText(int offset, const QString &text)
{
    // An empty range replaced by the text is an insertion, and it passes through the same checks.
    replaceText(offset, offset, text);
}

void ValueBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // The edit is made on a copy, so a refusal further down leaves the box as it was.
    QString all = box()->text();
    // Unlike in text(), an end of -1 does not mean the end of the text: it is below any valid
    // start, and the call is refused.
    if (!editable() || startOffset < 0 || endOffset > all.size() || startOffset > endOffset)
        return;
    all.replace(startOffset, endOffset - startOffset, text);
    // Never cut what the user's screen reader typed: a text longer than the
    // box takes is refused whole, as typing it would be.
    if (all.size() > box()->maxLength())
        return;
    // setText raises textChanged but not textEdited, so code listening for typing alone does not
    // hear this edit.
    box()->setText(all);
    // setText leaves the caret at the end of the text, so it is put back behind the new part
    // afterwards: replacing [1, 2) of "470" with "22" gives "4220" and the caret at 3.
    box()->setCursorPosition(startOffset + int(text.size()));
}

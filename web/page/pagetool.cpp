// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
// Writes the page's parts from the window's own rows, at build time:
//   pagetool design FILE.cpp   the model's design, as C++ for the engine
//   pagetool faces DIR         for each face the page shows (song, song-bold,
//                              hei-bold), the characters it shows in it
//   pagetool page FILE.html SOURCE.tar.gz
//                              the window as HTML: every element where the
//                              window puts it, the drawing as inline SVG
// so that the page shows and knows what the desktop window does, from the
// same rows.
#include "calcparallel.h"
#include "formbuilder.h"
#include "label.h"
#include "layouttables.h"
#include "lineitem.h"
#include "pictures.h"
#include "pralvixversion.h"
#include "qttexts.h"
#include "screenreader.h"
#include "standardvaluestexts.h"
#include "twips.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A C++ string literal of UTF-8 text: octal escapes (never longer than
// three digits, unlike hexadecimal ones) for every byte outside ASCII.
std::string literal(const std::string &text)
{
    std::string out = "\"";
    for (const unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + '"';
}

std::string designSource()
{
    const WindowModel::Design design = layout::modelDesign(QStringLiteral(PRALVIX_CAPTION));
    std::string out = "// Written by pagetool from the window's rows: not to be edited.\n"
                      "#include \"windowmodel.h\"\n\n"
                      "WindowModel::Design pageDesign()\n{\n"
                      "    WindowModel::Design design;\n";
    const auto field = [&out](const char *name, const std::string &value) {
        out += std::string("    design.") + name + " = " + literal(value) + ";\n";
    };
    field("caption", design.caption);
    field("statusAtStart", design.statusAtStart);
    field("formulaAtStart", design.formulaAtStart);
    field("valueBoxStatus", design.valueBoxStatus);
    field("connectHint", design.connectHint);
    field("disconnectHint", design.disconnectHint);
    out += "    design.rollThreshold = " + std::to_string(design.rollThreshold) + ";\n";
    for (int i = 0; i < kSlotCount; ++i) {
        const ResistorSlot &slot = design.slotsAtStart[std::size_t(i)];
        out += "    design.slotsAtStart[" + std::to_string(i) + "] = {"
            + (slot.connected ? "true" : "false") + ", " + literal(slot.text) + "};\n";
    }
    for (const HoverRow &row : design.hoverRows) {
        out += "    design.hoverRows.push_back({" + literal(row.name) + ", "
            + (row.status ? "std::string(" + literal(*row.status) + ")" : "std::nullopt") + ", "
            + (row.turnsRed ? "true" : "false") + "});\n";
    }
    return out + "    return design;\n}\n";
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString colour(QRgb rgb)
{
    return u"#%1"_s.arg(uint(rgb & 0xFFFFFFu), 6, 16, QChar(u'0'));
}

// Left, top, width and height in CSS pixels, as the window rounds them.
QString place(const QRect &twipsRect, bool withSize = true)
{
    const QRect r = twips::toPixels(QRectF(twipsRect));
    QString css = u"left:%1px;top:%2px;"_s.arg(r.left()).arg(r.top());
    if (withSize)
        css += u"width:%1px;height:%2px;"_s.arg(r.width()).arg(r.height());
    return css;
}

QString fontCss(const layout::FontSpec &font)
{
    const QStringList families
        = font.face == layout::Face::Song ? layout::songFamilies() : layout::heiFamilies();
    QStringList quoted;
    for (const QString &family : families)
        quoted << u"'"_s + family + u"'"_s;
    // The page's own face last, for a device that has none of them.
    quoted << (font.face == layout::Face::Song ? u"'Pralvix Song',serif"_s
                                               : u"'Pralvix Hei',sans-serif"_s);
    QString underline;
    if (font.underline) {
        // Where the window draws it, from the baseline, as drawn (browsers
        // place it a pixel or two higher by their own rounding): the rows an
        // underlined blank paints.
        const QFont qfont = layout::makeFont(font);
        const int em = twips::pointsToPixels(font.points);
        QImage canvas(4 * em, 4 * em, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        painter.setFont(qfont);
        painter.drawText(QPointF(0, 2 * em), u"   "_s);
        painter.end();
        int first = -1, rows = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            if (qAlpha(canvas.pixel(1, y)) != 0) {
                first = first < 0 ? y : first;
                ++rows;
            }
        }
        if (first < 0)
            qFatal("no underline drawn in %dpx", em);
        underline = u"text-decoration:underline;text-underline-offset:%1px;"
                    "text-decoration-thickness:%2px;"_s.arg(first - 2 * em)
                        .arg(rows);
    }
    return u"font:%1%2px %3;%4"_s.arg(font.bold ? u"bold "_s : QString())
        .arg(twips::pointsToPixels(font.points))
        .arg(quoted.join(u','), underline);
}

// Each colour's pixels of an image (those neither clear nor of the skipped
// colour) as one SVG path of its rows' runs, moved by offset, so that they
// stay on the same pixels at every scale.
QMap<QRgb, QString> pixelRuns(const QImage &image, QPoint offset, QRgb skipped)
{
    QMap<QRgb, QString> paths;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width();) {
            const QRgb pixel = image.pixel(x, y);
            int end = x + 1;
            while (end < image.width() && image.pixel(end, y) == pixel)
                ++end;
            if (qAlpha(pixel) != 0 && (pixel & 0xFFFFFF) != skipped)
                paths[pixel]
                    += u"M%1 %2h%3v1h-%3z"_s.arg(x + offset.x()).arg(y + offset.y()).arg(end - x);
            x = end;
        }
    }
    return paths;
}

// A cross's stroke: the pixels the window's line paints, as one path.
QString stroke(const QString &id, const QLineF &twips, bool hidden)
{
    const QRect box = LineItem::pixelBox(twips, layout::kCrossPenWidth);
    QImage image(box.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    LineItem::paint(painter, twips, box.topLeft(), QColor(layout::kCrossColour),
                    layout::kCrossPenWidth);
    painter.end();
    const QMap<QRgb, QString> runs = pixelRuns(image, box.topLeft(), 0);
    if (runs.size() != 1) // without antialiasing, the pen's colour is all it paints
        qFatal("%s is not painted in one colour", qPrintable(id));
    return u"<path id=\"%1\" d=\"%2\"%3/>"_s.arg(id, runs.first(),
                                                 hidden ? u" hidden"_s : QString());
}

// The drawing: one path for each of its colours.
QString drawing()
{
    const QImage picture = pictures::circuit();
    const QMap<QRgb, QString> paths = pixelRuns(picture, {}, layout::kWindowBackground);
    QString svg = u"<svg id=\"Image1\" data-hover=\"picture\" style=\"%1\" width=\"%2\" "
                  "height=\"%3\" viewBox=\"0 0 %2 %3\" shape-rendering=\"crispEdges\" "
                  "aria-hidden=\"true\">"_s.arg(place(layout::kPicture, false))
                      .arg(picture.width())
                      .arg(picture.height());
    svg += u"<rect width=\"100%\" height=\"100%\" fill=\"%1\"/>"_s.arg(
        colour(layout::kWindowBackground));
    for (auto it = paths.cbegin(); it != paths.cend(); ++it)
        svg += u"<path fill=\"%1\" d=\"%2\"/>"_s.arg(colour(it.key()), it.value());
    return svg + u"</svg>"_s;
}

std::map<std::string, std::u32string> faceCharacters();

// The page's own faces, fetched only where a character reaches them.
QString fontFaces()
{
    QString css = u"<style>"_s;
    for (const auto &[face, characters] : faceCharacters()) {
        // The plain Song face comes in two: each says which characters it has.
        QString range;
        if (face == "song" || face == "song-later") {
            QStringList points;
            for (const char32_t c : characters)
                points << u"U+%1"_s.arg(uint(c), 0, 16);
            range = u";unicode-range:"_s + points.join(u',');
        }
        const bool song = face.starts_with("song");
        css += u"@font-face{font-family:'%1';src:url(fonts/%2.woff2) format('woff2');"
               "font-weight:%3;font-display:block%4}"_s.arg(
                   song ? u"Pralvix Song"_s : u"Pralvix Hei"_s, QString::fromStdString(face),
                   face.ends_with("-bold") ? u"bold"_s : u"normal"_s, range);
    }
    return css + u"</style>\n"_s;
}

// A field's caption with its key: "目标阻值(&T)：" shows T underlined, and
// Alt+T (the browser's access key) reaches the field.
QString captionWithKey(const char16_t *caption, QString *key)
{
    QString text = QString::fromUtf16(caption);
    const qsizetype at = text.indexOf(u'&');
    if (at < 0 || at + 1 >= text.size())
        return escaped(text);
    *key = text.mid(at + 1, 1).toLower();
    return escaped(text.left(at)) + u"<u>"_s + escaped(text.mid(at + 1, 1)) + u"</u>"_s
        + escaped(text.mid(at + 2));
}

// A value box's right-click menu, as the window's boxes have it: Qt's own
// entries in Qt's own Chinese (the page's script does what each names), then
// 选配标准电阻….
QString boxMenu()
{
    // The entries of QLineEdit's menu, in the order Qt gives them (its
    // actions have no names of their own before Qt 6.5).
    static const QStringList commands
        = {u"undo"_s, u"redo"_s, u"cut"_s, u"copy"_s, u"paste"_s, u"delete"_s, u"selectAll"_s};
    const auto item = [](const QString &command, QString text, QString keys) {
        // Without the mnemonic: a page has no menu keys of its own.
        text.remove(QRegularExpression(u"\\(&.\\)|&(?=.)"_s));
        return u"<button type=\"button\" role=\"menuitem\" tabindex=\"-1\" "
               "data-command=\"%1\"%2>%3<span class=\"keys\" aria-hidden=\"true\">%4</span>"
               "</button>"_s.arg(command,
                                 // The page's own key; the others are the
                                 // browser's, which may differ (redo).
                                 command == u"standard"_s ? u" aria-keyshortcuts=\"%1\""_s.arg(keys)
                                                          : QString(),
                                 escaped(text), escaped(keys));
    };
    QLineEdit box;
    box.setText(u"1"_s);
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QString html = u"<div id=\"boxmenu\" role=\"menu\" aria-label=\"%1\" hidden>"_s.arg(
        escaped(QStringLiteral("编辑")));
    qsizetype next = 0;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            html += u"<div role=\"separator\"></div>"_s;
        } else if (!action->menu()) { // (not the control characters' submenu)
            if (next == commands.size())
                qFatal("a value box's menu has more entries than the page knows");
            // "撤消(&U)<tab>Ctrl+Z", or the keys apart (Qt 6.5 and later).
            const QStringList parts = action->text().split(u'\t');
            const QString keys = parts.size() > 1
                ? parts[1]
                : action->shortcut().toString(QKeySequence::NativeText);
            html += item(commands[next++], parts[0], keys);
        }
    }
    if (next != commands.size())
        qFatal("a value box's menu lacks entries the page has");
    html += u"<div role=\"separator\"></div>"_s
        + item(u"standard"_s, QStringLiteral("选配标准电阻…"), u"F2"_s);
    return html + u"</div>\n"_s;
}

// 选配标准电阻, as a native dialog with the desktop dialog's texts.
QString standardValuesDialog()
{
    using namespace standardvalues;
    QString html = u"<dialog id=\"standard\" aria-labelledby=\"sv-title\">"
                   "<h2 id=\"sv-title\">%1</h2><div class=\"sv-fields\">"_s.arg(
                       escaped(QString::fromUtf16(kTitle)));
    const auto field
        = [](const char16_t *caption, const QString &id, const QString &control, bool withError) {
              QString key;
              const QString label = captionWithKey(caption, &key);
              QString row = u"<label for=\"%1\">%2</label>"_s.arg(id, label);
              QString input = control;
              input.replace(u"%KEY%"_s, key);
              row += input;
              row += withError ? u"<span id=\"%1-error\" class=\"sv-error\"></span>"_s.arg(id)
                               : u"<span></span>"_s;
              return row;
          };
    html += field(
        kTargetCaption, u"sv-target"_s,
        u"<input id=\"sv-target\" accesskey=\"%KEY%\" placeholder=\"%1\" "
        "autocomplete=\"off\" spellcheck=\"false\" aria-describedby=\"sv-target-error\">"_s.arg(
            escaped(QString::fromUtf16(kTargetHint))),
        true);
    QString options;
    for (const Series &series : kSeries) {
        options += u"<option value=\"%1\"%2>%3</option>"_s.arg(series.n)
                       .arg(series.n == kFirstSeries ? u" selected"_s : QString())
                       .arg(series.name ? escaped(QString::fromUtf16(series.name))
                                        : u"E%1"_s.arg(series.n));
    }
    html += field(kSeriesCaption, u"sv-series"_s,
                  u"<select id=\"sv-series\" accesskey=\"%KEY%\">"_s + options + u"</select>"_s,
                  false);
    html += field(
        kStockCaption, u"sv-stock"_s,
        u"<input id=\"sv-stock\" accesskey=\"%KEY%\" placeholder=\"%1\" disabled "
        "autocomplete=\"off\" spellcheck=\"false\" aria-describedby=\"sv-stock-error\">"_s.arg(
            escaped(QString::fromUtf16(kStockHint))),
        true);
    html += field(kRangeCaption, u"sv-lowest"_s,
                  u"<span class=\"sv-range\"><input id=\"sv-lowest\" accesskey=\"%KEY%\" "
                  "value=\"%1\" autocomplete=\"off\" aria-describedby=\"sv-lowest-error\"> "
                  "<label for=\"sv-highest\">%2</label> <input id=\"sv-highest\" value=\"%3\" "
                  "autocomplete=\"off\" aria-describedby=\"sv-lowest-error\"></span>"_s.arg(
                      escaped(QString::fromUtf16(kLowest)), escaped(QString::fromUtf16(kRangeTo)),
                      escaped(QString::fromUtf16(kHighest))),
                  true);
    html += field(kCountCaption, u"sv-count"_s,
                  u"<span><input id=\"sv-count\" accesskey=\"%KEY%\" type=\"number\" min=\"1\" "
                  "max=\"%1\" value=\"%1\" aria-describedby=\"sv-count-unit\"><span "
                  "id=\"sv-count-unit\">%2</span></span>"_s.arg(kMaxCount)
                      .arg(escaped(QString::fromUtf16(kCountSuffix))),
                  false);
    html += u"</div><div class=\"sv-row sv-header\" aria-hidden=\"true\">"_s;
    for (const char16_t *column : kColumns)
        html += u"<span>%1</span>"_s.arg(escaped(QString::fromUtf16(column)));
    html += u"</div><div id=\"sv-results\" role=\"listbox\" tabindex=\"0\" aria-label=\"%1\">"
            "</div><div class=\"sv-buttons\"><button type=\"button\" id=\"sv-use\" disabled>%2"
            "</button><button type=\"button\" id=\"sv-close\">%3</button></div></dialog>\n"_s.arg(
                escaped(QString::fromUtf16(kResultsName)), escaped(QString::fromUtf16(kUse)),
                escaped(QString::fromUtf16(kClose)));
    return html;
}

int zIndex(int stack)
{
    return 100 - stack; // 0 is on top
}

QString pageSource(const QString &sourceArchive, const QWidget &form)
{
    // Each element with its place in the reading order, which the page's
    // order follows, so that a screen reader and Tab go as on the desktop.
    std::vector<std::pair<int, QString>> elements;
    QString decoration; // read by no one: shapes, crosses, the drawing

    for (const layout::LabelSpec &spec : layout::kLabels) {
        const QString name = QString::fromLatin1(spec.name);
        QString caption = spec.caption ? QString::fromUtf16(spec.caption) : QString();
        if (spec.element == &Elements::Label12)
            caption = QStringLiteral(PRALVIX_CAPTION);
        auto *label = form.findChild<Label *>(name);
        if (!label)
            qFatal("the window has no label %s", spec.name);
        label->setText(caption);
        QString css = place(spec.twips, !spec.autoSize) + u"z-index:%1;"_s.arg(zIndex(spec.stack))
            + fontCss(spec.font);
        if (spec.autoSize) // as the window fits it to the caption in its face
            css += u"width:%1px;height:%2px;"_s.arg(label->width()).arg(label->height());
        if (spec.textColour)
            css += u"color:%1;"_s.arg(colour(*spec.textColour));
        if (spec.background)
            css += u"background:%1;"_s.arg(colour(*spec.background));
        if (spec.centred)
            css += u"justify-content:center;text-align:center;"_s;
        // Lines on the em box, as the window's label lays them out, whatever
        // the face's own leading.
        if (spec.wordWrap)
            css += u"align-items:flex-start;white-space:pre-wrap;overflow-wrap:anywhere;"
                   "line-height:%1px;"_s.arg(twips::pointsToPixels(spec.font.points));
        else
            css += u"--baseline:%1px;"_s.arg(label->captionBaseline());
        QString attributes = u" id=\"%1\" class=\"label%2%3\" style=\"%4\""_s.arg(
            name, spec.wordWrap ? QString() : u" line"_s,
            spec.turnsRed ? u" turns-red"_s : QString(), css);
        if (spec.framed)
            attributes += u" data-hover=\"label\""_s;
        if (spec.description && spec.kind == Label::Kind::Button
            && caption.size() == 1) // "+", "-", "x": what they do is their name
            attributes
                += u" aria-label=\"%1\""_s.arg(escaped(QString::fromUtf16(spec.description)));
        QString html;
        switch (spec.kind) {
        case Label::Kind::Button:
            html = u"<button type=\"button\"%1>%2</button>"_s.arg(attributes, escaped(caption));
            break;
        case Label::Kind::Link:
            html = u"<a%1 href=\"%2\" target=\"_blank\" rel=\"noopener\">%3</a>"_s.arg(
                attributes, escaped(QString::fromUtf16(spec.page)), escaped(caption));
            break;
        case Label::Kind::Status:
            // A live region, not a status: in browse mode Orca says a status
            // by its role alone ("status bar"), without its text.
            html = u"<div%1 aria-live=\"polite\" aria-atomic=\"true\">%2</div>"_s.arg(
                attributes, escaped(caption));
            break;
        default:
            // The title strip is the page's heading, as it is the window's.
            html = u"<%1%2>%3</%1>"_s.arg(spec.element == &Elements::Label12 ? u"h1"_s : u"div"_s,
                                          attributes, escaped(caption));
            break;
        }
        elements.emplace_back(spec.reading, html);
    }

    for (int i = 0; i < kSlotCount; ++i) {
        const QString slot = layout::slotName(i);
        const bool connected = layout::kSlotSpecs[i].connectedAtStart;
        elements.emplace_back(
            layout::kClickAreaReading + layout::kSlotReadingStep * i,
            u"<button type=\"button\" id=\"Label3(%1)\" class=\"branch\" data-hover=\"branch\" "
            "data-slot=\"%1\" aria-label=\"%2\" aria-pressed=\"%3\" style=\"%4z-index:%5;\">"
            "</button>"_s.arg(i)
                .arg(slot, connected ? u"true"_s : u"false"_s, place(layout::clickAreaRect(i)))
                .arg(zIndex(layout::kClickAreaStack) - (kSlotCount - 1 - i)));
        const layout::TextBoxSpec &box = layout::kValueBox;
        elements.emplace_back(
            box.reading + layout::kSlotReadingStep * i,
            u"<input id=\"Text1(%1)\" class=\"box\" data-hover=\"box\" data-slot=\"%1\" "
            "aria-label=\"%2\" maxlength=\"%3\" value=\"%4\" autocomplete=\"off\" "
            "spellcheck=\"false\" style=\"%5%6color:%7;\">"_s.arg(i)
                .arg(connected ? slot : slot + QString::fromUtf16(spoken::kOpenBox))
                .arg(box.maxLength)
                .arg(escaped(QString::fromUtf16(layout::kSlotSpecs[i].text)),
                     place(layout::valueBoxRect(i)), fontCss(box.font), colour(*box.textColour)));
        decoration += stroke(u"Line1(%1)"_s.arg(i), layout::crossStroke1(i), connected);
        decoration += stroke(u"Line2(%1)"_s.arg(i), layout::crossStroke2(i), connected);
    }
    const layout::TextBoxSpec &result = layout::kResultBox;
    elements.emplace_back(
        result.reading,
        // Not a status of its own (an output is one): a reader would hear
        // the result from it and take the words said next for a repeat.
        u"<output id=\"Text2\" class=\"result\" role=\"none\" hidden style=\"%1%2\"></output>"_s
            .arg(place(result.twips), fontCss(result.font)));
    std::ranges::stable_sort(elements, {}, &std::pair<int, QString>::first);

    QString shapes;
    for (const layout::ShapeSpec &spec : layout::kShapes) {
        shapes += u"<div id=\"%1\" class=\"shape\" aria-hidden=\"true\"%2 style=\"%3"
                  "z-index:%4;border:%5px solid %6;\"></div>"_s
                      .arg(QString::fromLatin1(spec.name),
                           spec.element == &Elements::Shape2 ? u" hidden"_s : QString(),
                           place(spec.twips))
                      .arg(zIndex(spec.stack))
                      .arg(spec.width)
                      .arg(colour(spec.colour));
    }
    const QSize window = layout::windowPixels();
    QString page
        = u"<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
          "<title>%1</title>\n<meta name=\"description\" content=\"%2\">\n"
          "<link rel=\"stylesheet\" href=\"page.css\">\n%5"
          // Installable, and kept for use offline by its service worker.
          "<link rel=\"manifest\" href=\"manifest.webmanifest\">\n"
          "<link rel=\"icon\" href=\"pralvix.png\">\n"
          "<link rel=\"apple-touch-icon\" href=\"pralvix-192.png\">\n"
          "<meta name=\"theme-color\" content=\"#c0c0c0\">\n"
          "<script type=\"module\" src=\"page.js\"></script>\n</head>\n<body>\n"
          "<main id=\"f_Pralvix\" aria-label=\"%1\" style=\"width:%3px;height:%4px;"
          "--width:%3px;--height:%4px;\" "
          "data-connected=\"%6\" data-opened=\"%7\" data-open-box=\"%8\">\n"_s
              .arg(escaped(QStringLiteral(PRALVIX_CAPTION)),
                   escaped(QStringLiteral("并联电阻计算器：选择接入的电阻，输入阻值，"
                                          "计算并联后的等效电阻。")))
              .arg(window.width())
              .arg(window.height())
              .arg(fontFaces(), QString::fromUtf16(spoken::kConnected),
                   QString::fromUtf16(spoken::kOpened), QString::fromUtf16(spoken::kOpenBox));
    page += drawing() + u"\n"_s;
    page += u"<svg id=\"crosses\" aria-hidden=\"true\" width=\"%1\" height=\"%2\" "
            "fill=\"%3\" shape-rendering=\"crispEdges\" style=\"z-index:%4;\">%5</svg>\n"_s
                .arg(window.width())
                .arg(window.height())
                .arg(colour(layout::kCrossColour))
                .arg(zIndex(layout::kCrossStack))
                .arg(decoration);
    page += shapes + u"\n"_s;
    for (const auto &element : elements)
        page += element.second + u"\n"_s;
    page += u"</main>\n"
            // What is said away from the focus (a result, a branch switched):
            // two regions in turn, so that the same words twice are said twice.
            "<div id=\"said\" class=\"unseen\" aria-live=\"polite\" aria-atomic=\"true\"></div>"
            "<div id=\"said-again\" class=\"unseen\" aria-live=\"polite\" "
            "aria-atomic=\"true\"></div>\n"
            "<dialog id=\"errorbox\" aria-labelledby=\"errortitle\" aria-describedby=\"errortext\">"
            "<p id=\"errortitle\"></p><p id=\"errortext\"></p>"
            "<button type=\"button\" id=\"errorok\" autofocus>确定</button></dialog>\n"
            "%4%5"
            // What a page has for the window commands: a task bar button for
            // the minimised window, a word and a new start for the closed one.
            "<div id=\"taskbar\" hidden><button type=\"button\" id=\"restore\">%1</button></div>\n"
            "<div id=\"ended\" class=\"panel\" hidden><span id=\"ended-text\">Pralvix "
            "已关闭。</span><br>"
            "<button type=\"button\" id=\"restart\" "
            "aria-describedby=\"ended-text\">重新启动</button></div>\n"
            "<footer id=\"footer\">Pralvix %2 是自由软件，以 <a href=\"LICENSE.txt\" "
            "target=\"_blank\" "
            "rel=\"noopener\">GNU GPL 第 3 版或更新版本</a>授权：<a href=\"%3\" download>源代码</a>"
            "</footer>\n"
            "</body>\n</html>\n"_s.arg(escaped(QStringLiteral(PRALVIX_CAPTION)),
                                       QStringLiteral(PRALVIX_VERSION), escaped(sourceArchive),
                                       standardValuesDialog(), boxMenu());
    return page;
}

// For each face the page shows, every character it shows in it: the
// captions in their own faces; in the Song face the status texts, the
// formula line, the error box and what a value box takes (printable ASCII,
// the full-width forms an input method types, the unit words); in bold Song
// the result box, with every text the engine shows there.
std::map<std::string, std::u32string> faceCharacters()
{
    const auto faceName = [](const layout::FontSpec &font) {
        return std::string(font.face == layout::Face::Song ? "song" : "hei")
            + (font.bold ? "-bold" : "");
    };
    std::map<std::string, QString> texts;
    for (const layout::LabelSpec &spec : layout::kLabels) {
        if (spec.caption)
            texts[faceName(spec.font)] += QString::fromUtf16(spec.caption);
    }
    for (const layout::LabelSpec &spec : layout::kLabels) {
        if (spec.element == &Elements::Label12) // the caption, filled in at run time
            texts[faceName(spec.font)] += QStringLiteral(PRALVIX_CAPTION);
    }
    QString song = QStringLiteral(PRALVIX_CAPTION);
    const WindowModel::Design design = layout::modelDesign(QStringLiteral(PRALVIX_CAPTION));
    for (const HoverRow &row : design.hoverRows)
        song += QString::fromStdString(row.status.value_or(std::string()));
    song += QString::fromStdString(design.valueBoxStatus + design.connectHint
                                   + design.disconnectHint);
    for (const CalcError error :
         {CalcError::TypeMismatch, CalcError::Overflow, CalcError::DivisionByZero})
        song += QString::fromStdString(describe(error));
    song += u"错误确定.Pralvix 已关闭。重新启动是自由软件，以授权：源代码第版或更新版本"_s
        + standardValuesDialog() + boxMenu() + u"0%，已精确（尚未证明最优）–—"_s;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        song += QChar(c);
    for (char16_t c = 0xFF01; c < 0xFF5F; ++c)
        song += QChar(c); // full-width forms
    song += u"\u3000\u00B5\u03BC\u03A9\u2126\u00A0\u2026千欧兆"_s;
    // What the window shows as it starts is in one face, the rest of Song in
    // another, which a browser fetches only once a text needs it.
    for (const layout::SlotSpec &slot : layout::kSlotSpecs)
        texts["song"] += QString::fromUtf16(slot.text);
    for (char16_t c = 0x20; c < 0x7F; ++c)
        texts["song"] += QChar(c); // what a value box takes first
    texts["song-later"] += song;
    // What 计算 can show: a value, an open circuit, a short one.
    QString results;
    for (const QStringList &values :
         {QStringList{u"-1234567.89"_s}, QStringList{}, QStringList{u"0"_s}}) {
        ResistorSlots slots;
        for (int i = 0; i < values.size(); ++i)
            slots[std::size_t(i)] = {true, values[i].toStdString()};
        results += QString::fromStdString(calcParallel(slots, NumberConventions{}).display);
    }
    const std::string resultFace = faceName(layout::kResultBox.font);
    texts[resultFace] += results;
    for (char16_t c = 0x20; c < 0x7F; ++c)
        texts[resultFace] += QChar(c); // other locales' separators and signs
    std::map<std::string, std::u32string> characters;
    for (const auto &[face, text] : texts) {
        const QList<uint> points = text.toUcs4();
        std::u32string unique(points.begin(), points.end());
        std::ranges::sort(unique);
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        characters[face] = unique;
    }
    std::u32string &later = characters["song-later"];
    std::erase_if(later, [first = characters["song"]](char32_t c) {
        return std::ranges::binary_search(first, c);
    });
    return characters;
}

bool write(const char *path, const std::string &text)
{
    std::FILE *out = std::fopen(path, "w");
    if (!out) {
        std::perror(path);
        return false;
    }
    const bool written = std::fputs(text.c_str(), out) >= 0;
    if (std::fclose(out) != 0 || !written) {
        std::perror(path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool faces = argc == 3 && std::strcmp(argv[1], "faces") == 0;
    const bool page = argc == 4 && std::strcmp(argv[1], "page") == 0;
    if (!faces && !page && (argc != 3 || std::strcmp(argv[1], "design") != 0)) {
        std::fprintf(stderr,
                     "usage: pagetool design FILE.cpp | pagetool faces DIR | "
                     "pagetool page FILE.html SOURCE.tar.gz\n");
        return 2;
    }
    if (!faces && !page)
        return write(argv[2], designSource()) ? 0 : 1;
    // The window itself, unshown, to measure its captions in its faces, and
    // Qt's own texts in Chinese, for the boxes' menu.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::useChineseQtTexts(app);
    if (faces) {
        // One file a face: FACE.txt, its characters in UTF-8.
        for (const auto &[face, characters] : faceCharacters()) {
            const QString text = QString::fromUcs4(characters.data(), qsizetype(characters.size()));
            if (!write((std::string(argv[2]) + '/' + face + ".txt").c_str(), text.toStdString()))
                return 1;
        }
        return 0;
    }
    QWidget form;
    buildForm(&form, 1.0);
    return write(argv[2], pageSource(QString::fromUtf8(argv[3]), form).toStdString()) ? 0 : 1;
}

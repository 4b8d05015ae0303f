// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "standardvaluesdialog.h"

#include "calcparallel.h"
#include "layouttables.h"
#include "localenumbers.h"
#include "parseresistance.h"
#include "standardvalues.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMyStock = 0; // the series field's entry for the user's own values

// One value as the value boxes read it, in double precision so that a
// typed 4.7 is the series' 4.7; error says why not.
std::optional<double> readValue(const QString &text, const NumberConventions &numbers,
                                QString *error)
{
    if (text.trimmed().isEmpty()) {
        *error = u"请输入阻值"_s;
        return std::nullopt;
    }
    const ReadResistance read = readResistance(text.toStdString(), numbers);
    // Beyond the float range no value box could take it.
    if (read.error == CalcError::Overflow
        || (read.error == CalcError::None && std::fabs(read.value) > double(FLT_MAX))) {
        *error = u"“%1”太大"_s.arg(text.trimmed());
        return std::nullopt;
    }
    if (read.error != CalcError::None) {
        *error = u"“%1”不是阻值"_s.arg(text.trimmed());
        return std::nullopt;
    }
    if (!(read.value > 0.0)) {
        *error = u"阻值须大于零"_s;
        return std::nullopt;
    }
    return read.value;
}

// The deviation in percent, signed, with the digits that tell it.
QString percent(double fraction, const NumberConventions &numbers)
{
    const double value = fraction * 100;
    if (std::fabs(value) < 5e-8)
        return u"0%"_s;
    const int decimals = std::clamp(1 - int(std::floor(std::log10(std::fabs(value)))), 2, 8);
    QString text = QLocale::c().toString(value, 'f', decimals);
    text.replace(u'.', QString::fromStdString(numbers.decimalPoint));
    return (value > 0 ? u"+"_s : QString()) + text + u'%';
}

// A value to three digits, as the value boxes write it.
QString rounded(double ohms, const NumberConventions &numbers)
{
    return QString::fromStdString(
        resistanceText(QLocale::c().toDouble(QLocale::c().toString(ohms, 'g', 3)), numbers));
}

QLabel *errorLabel()
{
    auto *label = new QLabel;
    label->setWordWrap(true);
    return label;
}

} // namespace

StandardValuesDialog::StandardValuesDialog(const QString &target, const QLocale &locale,
                                           QWidget *parent)
    : QDialog(parent)
    , m_numbers(numberConventions(locale))
{
    setWindowTitle(u"选配标准电阻"_s);
    setFont(layout::makeFont(layout::kSong105));

    m_target = new QLineEdit(target);
    m_target->setPlaceholderText(u"例如 3k、1.37k、150"_s);
    m_series = new QComboBox;
    for (int n : {3, 6, 12, 24, 48, 96, 192})
        m_series->addItem(u"E%1"_s.arg(n), n);
    m_series->addItem(u"我的库存"_s, kMyStock);
    m_series->setCurrentIndex(m_series->findData(24));
    m_stock = new QLineEdit;
    m_stock->setPlaceholderText(u"10 22 47 100 4k7 10k"_s);
    m_lowest = new QLineEdit(u"1"_s);
    m_highest = new QLineEdit(u"10M"_s);
    m_count = new QSpinBox;
    m_count->setRange(1, 5);
    m_count->setValue(5);
    m_count->setSuffix(u" 个"_s);
    m_targetError = errorLabel();
    m_stockError = errorLabel();
    m_rangeError = errorLabel();

    m_results = new QTreeWidget;
    m_results->setAccessibleName(u"最接近的组合"_s);
    m_results->setRootIsDecorated(false);
    m_results->setAllColumnsShowFocus(true);
    m_results->setHeaderLabels({u"个数"_s, u"电阻"_s, u"并联值"_s, u"偏差"_s, u"容差范围"_s});
    m_results->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for the five rows of the widest answers a series gives, so that
    // no scroll bar hides one: each column's widest text and a cell's
    // margins, each row a line and its spacing.
    const QFontMetrics metrics(font()); // the dialog's, which the tree takes
    constexpr int kCellMargins = 20;
    int width = 2 * m_results->frameWidth() + m_results->verticalScrollBar()->sizeHint().width();
    for (const QString &widest : {u"5 个"_s, u"9.76M // 9.76M // 9.76M // 9.76M // 9.76M"_s,
                                  u"999,999.00kΩ"_s, u"-0.00000008%"_s, u"9.95M – 10.05MΩ"_s})
        width += metrics.horizontalAdvance(widest) + kCellMargins;
    // On a narrow screen (a phone's page) the dialog stays on it, the
    // results scrolled sideways and the messages in a narrower column.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().width() : width + 200;
    width = std::max(200, std::min(width, room - 40));
    m_results->setMinimumSize(width,
                              2 * m_results->frameWidth() + m_results->header()->sizeHint().height()
                                  + 5 * (metrics.height() + 6));
    m_results->installEventFilter(this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Off while there is no set to fill in: a default button that is off
    // takes Enter and does nothing, so Enter never presses 关闭 instead.
    m_use = buttons->addButton(u"填入"_s, QDialogButtonBox::AcceptRole);

    auto *grid = new QGridLayout(this);
    const auto row = [grid](int at, const QString &caption, QWidget *field, QWidget *extra) {
        auto *label = new QLabel(caption);
        label->setBuddy(field); // its name for a screen reader
        grid->addWidget(label, at, 0);
        grid->addWidget(field, at, 1);
        if (extra)
            grid->addWidget(extra, at, 2);
    };
    row(0, u"目标阻值(&T)："_s, m_target, m_targetError);
    row(1, u"标准系列(&S)："_s, m_series, nullptr);
    row(2, u"我的库存(&K)："_s, m_stock, m_stockError);
    auto *range = new QHBoxLayout;
    range->addWidget(m_lowest);
    auto *to = new QLabel(u"至"_s);
    to->setBuddy(m_highest);
    range->addWidget(to);
    range->addWidget(m_highest);
    auto *from = new QLabel(u"阻值范围(&R)："_s);
    from->setBuddy(m_lowest);
    grid->addWidget(from, 3, 0);
    grid->addLayout(range, 3, 1);
    grid->addWidget(m_rangeError, 3, 2);
    row(4, u"最多个数(&N)："_s, m_count, nullptr);
    grid->addWidget(m_results, 5, 0, 1, 3);
    grid->addWidget(buttons, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, std::min(160, room / 5));
    m_use->setDefault(true); // once in the dialog, which only then knows of it

    for (QLineEdit *field : {m_target, m_stock, m_lowest, m_highest})
        connect(field, &QLineEdit::textChanged, this, &StandardValuesDialog::search);
    connect(m_series, &QComboBox::currentIndexChanged, this, &StandardValuesDialog::search);
    connect(m_count, &QSpinBox::valueChanged, this, &StandardValuesDialog::search);
    connect(m_results, &QTreeWidget::itemActivated, this, &StandardValuesDialog::choose);
    connect(m_use, &QPushButton::clicked, this, [this] { choose(m_results->currentItem()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // One look on every platform, as the window's boxes have. (Windows'
    // own style also makes a helper window for the results' look as they
    // are first drawn, which Wine hands the keyboard focus to.)
    QStyle *style = QStyleFactory::create(u"Fusion"_s);
    style->setParent(this);
    setStyle(style);
    for (QWidget *child : findChildren<QWidget *>())
        child->setStyle(style);
    search();
}

void StandardValuesDialog::search()
{
    const int n = m_series->currentData().toInt();
    m_stock->setEnabled(n == kMyStock);
    m_lowest->setEnabled(n != kMyStock);
    m_highest->setEnabled(n != kMyStock);
    m_results->clear();
    m_use->setEnabled(false);

    // No target yet: nothing to say, nothing to show.
    QString targetError;
    const bool asked = !m_target->text().trimmed().isEmpty();
    const double target
        = asked ? readValue(m_target->text(), m_numbers, &targetError).value_or(0.0) : 0.0;
    QString stockError;
    QString rangeError;
    std::vector<double> stock;
    if (n == kMyStock) {
        static const QRegularExpression separators(u"[\\s、;；]+"_s);
        const QStringList texts = m_stock->text().split(separators, Qt::SkipEmptyParts);
        if (texts.isEmpty())
            stockError = u"请输入您有的阻值，以空格分开"_s;
        for (const QString &text : texts) {
            if (const std::optional<double> value = readValue(text, m_numbers, &stockError))
                stock.push_back(*value);
            else
                break;
        }
    } else {
        QString lowestError;
        QString highestError;
        const std::optional<double> lowest = readValue(m_lowest->text(), m_numbers, &lowestError);
        const std::optional<double> highest
            = readValue(m_highest->text(), m_numbers, &highestError);
        if (!lowest)
            rangeError = u"下限："_s + lowestError;
        else if (!highest)
            rangeError = u"上限："_s + highestError;
        else if (*lowest > *highest)
            rangeError = u"下限大于上限"_s;
        else if ((stock = seriesValues(n, *lowest, *highest)).empty())
            rangeError = u"此范围内没有 E%1 的阻值"_s.arg(n);
    }
    const auto show = [](QLabel *label, QWidget *field, const QString &error) {
        label->setText(error);
        field->setAccessibleDescription(error); // read with the field
    };
    show(m_targetError, m_target, targetError);
    show(m_stockError, m_stock, stockError);
    show(m_rangeError, m_lowest, rangeError);
    if (!(target > 0.0) || !stockError.isEmpty() || !rangeError.isEmpty())
        return;

    const std::optional<double> tolerance = seriesTolerance(n);
    for (int count = 1; count <= m_count->value(); ++count) {
        const std::vector<double> chosen = closestParallel(target, stock, count);
        QStringList texts;
        ResistorSlots slots;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            slots[i] = {true, resistanceText(chosen[i], m_numbers)};
            texts << QString::fromStdString(slots[i].text);
        }
        // The value as 计算 shows it once the set is in the branches.
        const CalcResult shown = calcParallel(slots, m_numbers);
        const double value = parallelResistance(chosen);
        const QString range = tolerance ? rounded(value * (1 - *tolerance), m_numbers) + u" – "_s
                + rounded(value * (1 + *tolerance), m_numbers) + u"Ω"_s
                                        : u"—"_s;
        auto *item = new QTreeWidgetItem(
            m_results,
            {u"%1 个"_s.arg(count), texts.join(u" // "_s),
             QString::fromStdString(shown.ok() ? shown.display : shown.description()),
             percent(value / target - 1, m_numbers), range});
        item->setData(0, Qt::UserRole, texts);
    }
    m_results->setCurrentItem(m_results->topLevelItem(m_results->topLevelItemCount() - 1));
    m_use->setEnabled(m_results->topLevelItemCount() > 0);
}

bool StandardValuesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Tabbing into the results says the tree but not the row it is on (Orca
    // 43 and Qt 6.4): the row becomes current again once the tree has taken
    // the focus (Qt tells of that after this event), which a screen reader
    // hears as the focus on the row.
    if (watched == m_results && event->type() == QEvent::FocusIn) {
        QTimer::singleShot(0, m_results, [tree = m_results] {
            const QModelIndex current = tree->currentIndex();
            if (!tree->hasFocus() || !current.isValid())
                return;
            QItemSelectionModel *selection = tree->selectionModel();
            selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            selection->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        });
    }
    return QDialog::eventFilter(watched, event);
}

void StandardValuesDialog::choose(QTreeWidgetItem *row)
{
    if (!row)
        return;
    m_chosen = row->data(0, Qt::UserRole).toStringList();
    accept();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Pralvix Studio
#include "standardvaluesdialog.h"

#include "layouttables.h"
#include "localenumbers.h"
#include "standardsetsmodel.h"
#include "standardvaluestexts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QTreeView>
#include <QtGlobal>
#if QT_CONFIG(thread) // a page without threads answers in place
#include <QThreadPool>
#endif

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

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
    using namespace standardvalues;
    setWindowTitle(QString::fromUtf16(kTitle));
    setFont(layout::makeFont(layout::kSong105));

    m_target = new QLineEdit(target);
    m_target->setPlaceholderText(QString::fromUtf16(kTargetHint));
    m_series = new QComboBox;
    for (const Series &series : kSeries)
        m_series->addItem(series.name ? QString::fromUtf16(series.name) : u"E%1"_s.arg(series.n),
                          series.n);
    m_series->setCurrentIndex(m_series->findData(kFirstSeries));
    m_stock = new QLineEdit;
    m_stock->setPlaceholderText(QString::fromUtf16(kStockHint));
    m_lowest = new QLineEdit(QString::fromUtf16(kLowest));
    m_highest = new QLineEdit(QString::fromUtf16(kHighest));
    m_count = new QSpinBox;
    m_count->setRange(1, kMaxCount);
    m_count->setValue(kMaxCount);
    m_count->setSuffix(QString::fromUtf16(kCountSuffix));
    m_targetError = errorLabel();
    m_stockError = errorLabel();
    m_rangeError = errorLabel();

    m_sets = new StandardSetsModel(this);
    m_results = new QTreeView;
    m_results->setModel(m_sets);
    m_results->setAccessibleName(QString::fromUtf16(kResultsName));
    m_results->setRootIsDecorated(false);
    m_results->setAllColumnsShowFocus(true);
    m_results->setUniformRowHeights(true);
    m_results->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for the five rows of the widest answers a series gives, so that
    // no scroll bar hides one: each column's widest text and a cell's
    // margins, each row a line and its spacing.
    const QFontMetrics metrics(font()); // the dialog's, which the tree takes
    constexpr int kCellMargins = 20;
    int width = 2 * m_results->frameWidth() + m_results->verticalScrollBar()->sizeHint().width();
    for (const QString &widest :
         {u"5 个"_s, u"9.76M // 9.76M // 9.76M // 9.76M // 9.76M"_s, u"999,999.00kΩ"_s,
          u"-0.00000008%（尚未证明最优）"_s, u"9.95M – 10.05MΩ"_s})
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
    m_use = buttons->addButton(QString::fromUtf16(kUse), QDialogButtonBox::AcceptRole);

    auto *grid = new QGridLayout(this);
    const auto row = [grid](int at, const QString &caption, QWidget *field, QWidget *extra) {
        auto *label = new QLabel(caption);
        label->setBuddy(field); // its name for a screen reader
        grid->addWidget(label, at, 0);
        grid->addWidget(field, at, 1);
        if (extra)
            grid->addWidget(extra, at, 2);
    };
    row(0, QString::fromUtf16(kTargetCaption), m_target, m_targetError);
    row(1, QString::fromUtf16(kSeriesCaption), m_series, nullptr);
    row(2, QString::fromUtf16(kStockCaption), m_stock, m_stockError);
    auto *range = new QHBoxLayout;
    range->addWidget(m_lowest);
    auto *to = new QLabel(QString::fromUtf16(kRangeTo));
    to->setBuddy(m_highest);
    range->addWidget(to);
    range->addWidget(m_highest);
    auto *from = new QLabel(QString::fromUtf16(kRangeCaption));
    from->setBuddy(m_lowest);
    grid->addWidget(from, 3, 0);
    grid->addLayout(range, 3, 1);
    grid->addWidget(m_rangeError, 3, 2);
    row(4, QString::fromUtf16(kCountCaption), m_count, nullptr);
    grid->addWidget(m_results, 5, 0, 1, 3);
    grid->addWidget(buttons, 6, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(2, std::min(160, room / 5));
    m_use->setDefault(true); // once in the dialog, which only then knows of it

    // Each key is shown at once; the search starts once typing pauses, and
    // only the latest one's answer is shown.
    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kPauseMs);
    connect(m_pause, &QTimer::timeout, this, &StandardValuesDialog::startSearch);
    for (QLineEdit *field : {m_target, m_stock, m_lowest, m_highest})
        connect(field, &QLineEdit::textChanged, this, &StandardValuesDialog::search);
    connect(m_series, &QComboBox::currentIndexChanged, this, &StandardValuesDialog::search);
    connect(m_count, &QSpinBox::valueChanged, this, &StandardValuesDialog::search);
    connect(m_results, &QAbstractItemView::activated, this, &StandardValuesDialog::choose);
    connect(m_use, &QPushButton::clicked, this, [this] { choose(m_results->currentIndex()); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

#ifdef Q_OS_WIN
    // Windows' own style makes a helper window for the results' look as they
    // are first drawn, which Wine hands the keyboard focus to; Fusion makes
    // none. Elsewhere the dialog keeps the user's style and palette.
    QStyle *style = QStyleFactory::create(u"Fusion"_s);
    style->setParent(this);
    setStyle(style);
    for (QWidget *child : findChildren<QWidget *>())
        child->setStyle(style);
#endif
    search();
}

void StandardValuesDialog::search()
{
    const int n = m_series->currentData().toInt();
    m_stock->setEnabled(n == kMyStock);
    m_lowest->setEnabled(n != kMyStock);
    m_highest->setEnabled(n != kMyStock);

    // What is typed is checked at once; an answer to older fields is gone.
    ++m_asked;
    m_sets->setRows({});
    m_use->setEnabled(false);
    SearchFields fields;
    fields.target = m_target->text().toStdString();
    fields.series = n;
    fields.stock = m_stock->text().toStdString();
    fields.lowest = m_lowest->text().toStdString();
    fields.highest = m_highest->text().toStdString();
    fields.maxCount = m_count->value();
    const ReadFields read = readFields(fields, m_numbers);
    const auto show = [](QLabel *label, QWidget *field, const std::string &error) {
        label->setText(QString::fromStdString(error));
        field->setAccessibleDescription(label->text()); // read with the field
    };
    show(m_targetError, m_target, read.errors.target);
    show(m_stockError, m_stock, read.errors.stock);
    show(m_rangeError, m_lowest, read.errors.range);
    m_request = read.request;
    if (m_request)
        m_pause->start();
    else
        m_pause->stop();
}

void StandardValuesDialog::startSearch()
{
    if (!m_request)
        return;
    const int asked = m_asked;
#if QT_CONFIG(thread)
    // Off the window's thread: a large stock can take the whole budget.
    QPointer<StandardValuesDialog> dialog(this);
    QThreadPool::globalInstance()->start(
        [dialog, asked, request = *m_request, numbers = m_numbers] {
            std::vector<SetRow> rows = answer(request, numbers);
            QCoreApplication *app = QCoreApplication::instance();
            if (!app)
                return; // the program ended while it searched
            QMetaObject::invokeMethod(
                app,
                [dialog, asked, rows = std::move(rows)]() mutable {
                    if (dialog)
                        dialog->showAnswer(asked, std::move(rows));
                },
                Qt::QueuedConnection);
        });
#else
    showAnswer(asked, answer(*m_request, m_numbers));
#endif
}

void StandardValuesDialog::showAnswer(int asked, std::vector<SetRow> rows)
{
    if (asked != m_asked)
        return; // the fields have changed since
    m_sets->setRows(std::move(rows));
    const int count = m_sets->rowCount();
    if (count > 0)
        m_results->setCurrentIndex(m_sets->index(count - 1, 0));
    m_use->setEnabled(count > 0);
    Q_EMIT answered();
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

void StandardValuesDialog::choose(const QModelIndex &row)
{
    if (!row.isValid())
        return;
    m_chosen = m_sets->texts(row.row());
    accept();
}

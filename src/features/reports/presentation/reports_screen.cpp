#include "features/reports/presentation/reports_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/date_range_picker.h"
#include "core/widgets/figures.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/tab_overflow.h"
#include "core/widgets/text_style.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/reports/data/statement_forms_repository.h"
#include "features/reports/documents/statements_pdf.h"
#include "features/reports/domain/reports_figures.h"
#include "features/reports/domain/statement_captions.h"
#include "features/reports/presentation/form_editor.h"
#include "features/reports/presentation/statement_data_tab.h"

#include <QAbstractListModel>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr auto pdfIcon = static_cast<AppIcon>(0xe415);       // picture_as_pdf
constexpr auto tuneIcon = static_cast<AppIcon>(0xe429);      // tune
constexpr auto dateRangeIcon = static_cast<AppIcon>(0xe916); // date_range
constexpr auto helpIcon = static_cast<AppIcon>(0xe887);      // help_outline
constexpr auto dotIcon = static_cast<AppIcon>(0xe061);       // fiber_manual_record
constexpr int tallEnough = 720;
constexpr int shortViewHeight = 640;

QString tabLabel(const AppL10n& t, int index)
{
    switch (index) {
    case trialBalanceTab:
        return t.pick("Bilanci vërtetues", "Trial balance", "Bruto bilans");
    case openItemsTab:
        return t.pick("Arkëtimet & pagesat", "Receivables & payables", "Potraživanja i obaveze");
    case statementDataTab:
        return t.pick("Të dhënat e pasqyrave", "Statement data", "Podaci izveštaja");
    default:
        return statementTitle(t, index);
    }
}

// A tab text as written: "&" would otherwise mark a shortcut letter.
QString tabText(const QString& text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString moneyOrDash(double amount) { return amount == 0 ? QStringLiteral("–") : formatMoney(amount); }

QLabel* amountLabel(double amount, bool strong)
{
    auto* label = styledLabel(moneyOrDash(amount), "mono");
    if (strong) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(130);
    return label;
}

QFrame* rule(int thickness)
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(thickness);
    line->setFixedHeight(thickness + 6);
    return line;
}

// One row of a statement or form view as it is drawn: kind 0 total, 1 subtotal, 2 line,
// 3 heading, 4 blank.
struct ShownRow {
    QString caption;
    double current = 0;
    double previous = 0;
    int kind = 2;
};

// A statement or a form in one card: heading, column labels, rows, and below them what the caller
// adds (the balance check, the preparation note).
class StatementCard : public QScrollArea {
public:
    StatementCard()
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    void present(const QString& title, const QString& companyLine, bool notComplete, const AppL10n& t, const QString& currentLabel,
                 const QString& previousLabel, bool comparing, const QList<ShownRow>& rows, QList<QLabel*> footer)
    {
        auto* body = new QWidget;
        auto* grid = new QGridLayout(body);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(4);
        grid->setColumnStretch(0, 1);
        int r = 0;
        if (!title.isEmpty()) {
            auto* heading = new QHBoxLayout;
            auto* texts = new QVBoxLayout;
            texts->setSpacing(2);
            auto* titleLabel = styledLabel(title.toUpper(), "titleMedium");
            titleLabel->setObjectName(QStringLiteral("statementTitle"));
            texts->addWidget(titleLabel);
            if (!companyLine.isEmpty())
                texts->addWidget(styledLabel(companyLine, "bodySmall", "muted"));
            heading->addLayout(texts, 1);
            if (notComplete) {
                auto* mark = new QLabel;
                mark->setPixmap(iconOf(helpIcon, AppTheme::of(this).colors().onSurfaceVariant, 16).pixmap(16, 16));
                heading->addWidget(mark);
                auto* label = styledLabel(t.pick("Jo e plotë", "Not complete", "Nije potpuno"), "labelMedium", "muted");
                label->setObjectName(QStringLiteral("notComplete"));
                heading->addWidget(label);
            }
            grid->addLayout(heading, r++, 0, 1, 3);
        }
        auto* current = styledLabel(currentLabel, "labelMedium", "muted");
        current->setAlignment(Qt::AlignRight);
        grid->addWidget(current, r, 1);
        if (comparing) {
            auto* previous = styledLabel(previousLabel, "labelMedium", "muted");
            previous->setAlignment(Qt::AlignRight);
            grid->addWidget(previous, r, 2);
        }
        ++r;
        for (const ShownRow& row : rows) {
            if (row.kind == 4) {
                grid->setRowMinimumHeight(r++, 14);
                continue;
            }
            if (row.kind == 3) {
                grid->setRowMinimumHeight(r++, 8);
                auto* heading = styledLabel(row.caption.toUpper(), "labelSmall", "muted");
                heading->setObjectName(QStringLiteral("sectionHeading"));
                grid->addWidget(heading, r++, 0, 1, 3);
                continue;
            }
            const bool strong = row.kind < 2;
            if (strong)
                grid->addWidget(rule(row.kind == 0 ? 2 : 1), r++, 0, 1, 3);
            auto* caption = styledLabel(row.caption, strong ? "titleSmall" : "bodyMedium");
            caption->setObjectName(QStringLiteral("rowCaption"));
            caption->setWordWrap(true);
            if (!strong)
                caption->setContentsMargins(16, 0, 0, 0);
            grid->addWidget(caption, r, 0);
            auto* currentAmount = amountLabel(row.current, strong);
            currentAmount->setObjectName(QStringLiteral("current"));
            grid->addWidget(currentAmount, r, 1);
            if (comparing) {
                auto* previousAmount = amountLabel(row.previous, strong);
                previousAmount->setObjectName(QStringLiteral("previous"));
                grid->addWidget(previousAmount, r, 2);
            }
            ++r;
        }
        for (QLabel* label : footer) {
            label->setWordWrap(true);
            grid->setRowMinimumHeight(r++, 8);
            grid->addWidget(label, r++, 0, 1, 3);
        }
        grid->setRowStretch(r, 1);
        auto* card = new AppCard(body);
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 4, 0);
        column->addWidget(card);
        column->addStretch(1);
        delete takeWidget();
        setWidget(holder);
    }
};

// The trial balance: one card with a row per account and the two totals.
class TrialBalanceView : public QScrollArea {
public:
    TrialBalanceView()
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    void present(const TrialBalance& trial, const AppL10n& t)
    {
        auto* body = new QWidget;
        auto* grid = new QGridLayout(body);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(16);
        grid->setColumnStretch(1, 1);
        int r = 0;
        // The heads of the columns: which amount is the debit and which the credit.
        const std::pair<const char*, QString> heads[] = {{"codeHead", t.pick("Konto", "Account", "Konto")},
                                                         {"nameHead", t.pick("Emri", "Name", "Naziv")},
                                                         {"debitHead", t.debit()},
                                                         {"creditHead", t.credit()}};
        for (int column = 0; column < 4; ++column) {
            auto* head = styledLabel(heads[column].second.toUpper(), "labelSmall", "muted");
            head->setObjectName(QString::fromLatin1(heads[column].first));
            if (column >= 2)
                head->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(head, r, column);
        }
        ++r;
        grid->addWidget(rule(1), r++, 0, 1, 4);
        for (const TrialBalanceRow& row : trial.rows) {
            auto* code = styledLabel(row.code, "mono");
            code->setObjectName(QStringLiteral("code"));
            grid->addWidget(code, r, 0);
            // Long account names wrap, so that in a narrow window both amount columns stay in
            // sight instead of being pushed past the card's edge.
            auto* name = styledLabel(row.name, "bodyMedium");
            name->setObjectName(QStringLiteral("name"));
            name->setWordWrap(true);
            grid->addWidget(name, r, 1);
            auto* debit = styledLabel(row.debit > 0 ? formatMoney(row.debit) : QString(), "mono");
            auto* credit = styledLabel(row.credit > 0 ? formatMoney(row.credit) : QString(), "mono");
            debit->setObjectName(QStringLiteral("debit"));
            credit->setObjectName(QStringLiteral("credit"));
            for (QLabel* amount : {debit, credit})
                amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(debit, r, 2);
            grid->addWidget(credit, r, 3);
            ++r;
        }
        grid->addWidget(rule(1), r++, 0, 1, 4);
        auto* debit = amountLabel(trial.totalDebit, true);
        auto* credit = amountLabel(trial.totalCredit, true);
        // The totals show their figure even at zero.
        debit->setText(formatMoney(trial.totalDebit));
        credit->setText(formatMoney(trial.totalCredit));
        debit->setObjectName(QStringLiteral("totalDebit"));
        credit->setObjectName(QStringLiteral("totalCredit"));
        for (QLabel* amount : {debit, credit})
            amount->setMinimumWidth(0);
        grid->addWidget(debit, r, 2);
        grid->addWidget(credit, r, 3);
        grid->setRowStretch(r + 1, 1);
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 4, 0);
        column->addWidget(new AppCard(body));
        column->addStretch(1);
        delete takeWidget();
        setWidget(holder);
    }
};

// One open document of the receivables or payables list: its due day, number and partner, and what
// is still open.
struct OpenRow {
    QString due;
    bool overdue = false;
    QString what;
    QString amount;
};

// The open documents as a list model: a client can have thousands of them, so the view paints only
// the rows in sight instead of holding a widget per row.
class OpenItemsModel : public QAbstractListModel {
public:
    enum Role { dueRole = Qt::UserRole + 1, overdueRole, amountRole };
    using QAbstractListModel::QAbstractListModel;
    void setRows(QList<OpenRow> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_.size())
            return {};
        const OpenRow& row = rows_[index.row()];
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            return row.what;
        case dueRole:
            return row.due;
        case overdueRole:
            return row.overdue;
        case amountRole:
            return row.amount;
        default:
            return {};
        }
    }

private:
    QList<OpenRow> rows_;
};

// A row: the due day in the figure type (in the error colour once it is due), the document and
// partner cut at the right when narrow, the open amount in bold figures at the right.
class OpenItemsDelegate : public QStyledItemDelegate {
public:
    static constexpr int rowHeight = 30;
    static constexpr int gap = 12;
    static constexpr int amountWidth = 130;
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const AppTheme theme = AppTheme::of(option.widget);
        const AppColors& colors = theme.colors();
        const AppTextTheme& text = theme.text();
        const QRect r = option.rect;
        p->save();
        const QFont mono = MonoTextStyle::mono(text).font();
        p->setFont(mono);
        const int dueWidth = QFontMetrics(mono).horizontalAdvance(QStringLiteral("00.00.0000"));
        p->setPen(index.data(OpenItemsModel::overdueRole).toBool() ? colors.error : colors.onSurface);
        p->drawText(QRect(r.left(), r.top(), dueWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(OpenItemsModel::dueRole).toString());
        const QRect amount(r.right() - amountWidth + 1, r.top(), amountWidth, r.height());
        QFont strong = mono;
        strong.setBold(true);
        p->setFont(strong);
        p->setPen(colors.onSurface);
        p->drawText(amount, Qt::AlignRight | Qt::AlignVCenter, index.data(OpenItemsModel::amountRole).toString());
        const int whatLeft = r.left() + dueWidth + gap;
        const int whatWidth = std::max(0, amount.left() - gap - whatLeft);
        const QFont body = text.bodyMedium.font();
        p->setFont(body);
        p->drawText(QRect(whatLeft, r.top(), whatWidth, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(body).elidedText(index.data().toString(), Qt::ElideRight, whatWidth));
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, rowHeight}; }
};

// Open receivables and payables, one card each.
class OpenItemsView : public QScrollArea {
public:
    OpenItemsView()
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    void present(const AppL10n& t, const OpenItems& receivables, const OpenItems& payables, QDate today)
    {
        auto* holder = new QWidget;
        auto* column = new QVBoxLayout(holder);
        column->setContentsMargins(0, 0, 4, 0);
        column->setSpacing(12);
        column->addWidget(card(t.pick("Për arkëtim", "Open receivables", "Potraživanja"), "receivables", receivables, today, t));
        column->addWidget(card(t.pick("Për pagesë", "Open payables", "Obaveze"), "payables", payables, today, t));
        column->addStretch(1);
        delete takeWidget();
        setWidget(holder);
    }

private:
    AppCard* card(const QString& title, const char* name, const OpenItems& items, QDate today, const AppL10n& t)
    {
        auto* body = new QWidget;
        body->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        layout->addWidget(styledLabel(title, "titleMedium"));
        QList<OpenRow> rows;
        rows.reserve(items.rows.size());
        for (const Invoice& invoice : items.rows)
            // Due dates are days: a document is late from the start of its due day.
            rows.append({formatDate(invoice.dueOn()), invoice.dueOn().date() <= today, invoice.number + QStringLiteral(" · ") + invoice.partnerName,
                         moneyOrDash(invoice.outstanding())});
        auto* model = new OpenItemsModel(body);
        model->setRows(std::move(rows));
        auto* list = new QListView;
        list->setObjectName(QStringLiteral("openItemsList"));
        list->setModel(model);
        list->setItemDelegate(new OpenItemsDelegate(list));
        list->setUniformItemSizes(true);
        list->setFrameShape(QFrame::NoFrame);
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFocusPolicy(Qt::NoFocus);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
        // The list is as tall as its rows and the page scrolls as a whole; the view paints only
        // the rows in sight.
        list->setFixedHeight(model->rowCount() * OpenItemsDelegate::rowHeight);
        list->setVisible(model->rowCount() > 0);
        layout->addWidget(list);
        layout->addWidget(rule(1));
        auto* totals = new TotalsBlock({TotalLine {t.pick("Gjithsej", "Total", "Ukupno"), formatMoney(items.total), true}});
        totals->setObjectName(QStringLiteral("total"));
        layout->addWidget(totals);
        return new AppCard(body);
    }
};

} // namespace

ReportsScreen::ReportsScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("reportsScreen"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);
}

Period ReportsScreen::period() const { return periodFor(preset_, today_, custom_); }

void ReportsScreen::setPreset(PeriodPreset preset)
{
    preset_ = preset;
    refresh();
}

void ReportsScreen::setComparing(bool comparing)
{
    comparing_ = comparing;
    refresh();
}

void ReportsScreen::setTab(int index)
{
    if (index == tab_ || index < 0)
        return;
    tab_ = index;
    if (tabs_ && tabs_->currentIndex() != index)
        tabs_->setCurrentIndex(index);
    refresh();
}

void ReportsScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    balances_ = ref.watch(balancesProvider);
    invoices_ = ref.watch(invoicesStreamProvider).value().value_or(QList<Invoice>());
    company_ = ref.watch(selectedCompanyProvider);
    forms_ = ref.watch(statementFormsProvider).value().value_or(QList<StatementForm>());
    const AppUserPtr user = ref.watch(currentUserProvider);
    teamId_ = user ? user->teamId : std::nullopt;
    today_ = ref.watch(clockProvider)->now().date();
    if (language_ != l10n_->localeName()) {
        language_ = l10n_->localeName();
        makeChrome(*l10n_);
    }
    refresh();
}

void ReportsScreen::makeChrome(const AppL10n& t)
{
    const AppColors colours = AppTheme::of(this).colors();
    page_ = new QWidget;
    column_ = new QVBoxLayout(page_);
    column_->setContentsMargins(24, 16, 24, 16);
    column_->setSpacing(12);

    pdf_ = new QPushButton(iconOf(pdfIcon, colours.primary, 18), QStringLiteral("PDF"));
    pdf_->setObjectName(QStringLiteral("pdf"));
    excel_ = new QPushButton(iconOf(AppIcon::download, colours.primary, 18), QStringLiteral("Excel"));
    excel_->setObjectName(QStringLiteral("excel"));
    form_ = new QPushButton(iconOf(tuneIcon, colours.primary, 18), t.pick("Forma", "Form", "Forma"));
    form_->setObjectName(QStringLiteral("form"));
    delete_ = new QToolButton;
    delete_->setObjectName(QStringLiteral("deleteForm"));
    delete_->setIcon(iconOf(AppIcon::delete_, colours.error, 20));
    delete_->setToolTip(t.pick("Fshij", "Delete", "Obriši"));
    delete_->setAutoRaise(true);
    header_ = new PageHeader(t.pick("Raportet", "Reports", "Izveštaji"), {}, {}, {pdf_, excel_, form_, delete_});
    column_->addWidget(header_);
    connect(pdf_, &QPushButton::clicked, this, [this] { QCoro::connect(sharePdf(), this, [] {}); });
    connect(excel_, &QPushButton::clicked, this, [this] { QCoro::connect(exportWorkbook(), this, [] {}); });
    connect(form_, &QPushButton::clicked, this, [this] { QCoro::connect(editForm(), this, [] {}); });
    connect(delete_, &QToolButton::clicked, this, [this] { QCoro::connect(deleteForm(), this, [] {}); });

    chipRow_ = new QWidget;
    auto* chipLine = new QHBoxLayout(chipRow_);
    chipLine->setContentsMargins(0, 0, 0, 0);
    chipLine->setSpacing(12);
    chips_ = nullptr;
    chipsWithCustom_ = false;
    makeChips(t);
    auto* choose = new QPushButton(iconOf(dateRangeIcon, colours.primary, 18), t.pick("Zgjidh datat", "Choose dates", "Izaberi datume"));
    choose->setObjectName(QStringLiteral("chooseDates"));
    connect(choose, &QPushButton::clicked, this, [this] { QCoro::connect(pickRange(), this, [] {}); });
    chipLine->addWidget(choose);
    chipLine->addStretch(1);
    column_->addWidget(chipRow_);

    auto* periodRow = new QHBoxLayout;
    periodRow->setSpacing(16);
    periodLine_ = styledLabel({}, "bodySmall", "muted");
    periodLine_->setObjectName(QStringLiteral("periodLine"));
    periodLine_->setWordWrap(true);
    periodRow->addWidget(periodLine_, 1);
    compare_ = new QCheckBox(t.pick("Krahaso me vitin paraprak", "Compare with the previous year", "Uporedi sa prethodnom godinom"));
    compare_->setObjectName(QStringLiteral("compare"));
    compare_->setChecked(comparing_);
    connect(compare_, &QCheckBox::toggled, this, [this](bool on) { setComparing(on); });
    periodRow->addWidget(compare_);
    column_->addLayout(periodRow);

    // In a narrow window the tabs that do not fit wait in a menu at the end of the row.
    auto* tabRow = new TabOverflowRow;
    tabRow->setMoreLabel(t.pick("Më shumë", "More", "Više"));
    tabs_ = tabRow->tabBar();
    tabs_->setObjectName(QStringLiteral("reportTabs"));
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    for (int i = 0; i < firstFormTab; ++i)
        tabs_->addTab(tabText(tabLabel(t, i)));
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { setTab(index); });
    column_->addWidget(tabRow);

    views_ = new QStackedWidget;
    views_->setObjectName(QStringLiteral("reportViews"));
    for (int i = 0; i < 4; ++i)
        views_->addWidget(new StatementCard);
    views_->addWidget(new TrialBalanceView);
    views_->addWidget(new OpenItemsView);
    views_->addWidget(new QWidget); // the statement data, once a company is known
    dataTab_ = nullptr;
    dataCompanyId_.clear();
    column_->addWidget(views_, 1);

    delete scroll_->takeWidget();
    scroll_->setWidget(page_);
    fitHeight();
}

void ReportsScreen::makeChips(const AppL10n& t)
{
    QList<ChipOption> options {{QStringLiteral("month"), t.pick("Ky muaj", "This month", "Ovaj mesec")},
                               {QStringLiteral("quarter"), t.pick("Ky tremujor", "This quarter", "Ovaj kvartal")},
                               {QStringLiteral("year"), t.pick("Ky vit", "This year", "Ova godina")},
                               {QStringLiteral("lastYear"), t.pick("Viti i kaluar", "Last year", "Prošla godina")}};
    if (custom_)
        options.append({QStringLiteral("custom"), t.pick("Zgjidh datat", "Choose dates", "Izaberi datume")});
    auto* chips = new FilterChips(options, {}, [this](const QString& value) {
        static const QStringList values {QStringLiteral("month"), QStringLiteral("quarter"), QStringLiteral("year"),
                                         QStringLiteral("lastYear"), QStringLiteral("custom")};
        setPreset(PeriodPreset(values.indexOf(value)));
    });
    chips->setObjectName(QStringLiteral("presets"));
    auto* line = static_cast<QHBoxLayout*>(chipRow_->layout());
    if (chips_) {
        line->replaceWidget(chips_, chips);
        chips_->deleteLater();
    } else {
        line->insertWidget(0, chips);
    }
    chips_ = chips;
    chipsWithCustom_ = custom_.has_value();
}

void ReportsScreen::refresh()
{
    if (!l10n_ || !views_)
        return;
    const AppL10n& t = *l10n_;
    const Period current = period();
    const Period previous = current.previous();
    const QString currentRange = rangeText(current);
    const QString previousRange = rangeText(previous);

    if (chipsWithCustom_ != custom_.has_value())
        makeChips(t);
    static const char* const presetValues[] = {"month", "quarter", "year", "lastYear", "custom"};
    chips_->setSelected(QString::fromLatin1(presetValues[int(preset_)]));
    periodLine_->setText(t.pick("Periudha", "Period", "Period") + QStringLiteral(": ") + currentRange + QStringLiteral(" · ")
                         + t.pick("Periudha paraprake", "Previous period", "Prethodni period") + QStringLiteral(": ") + previousRange);
    {
        const QSignalBlocker block(compare_);
        compare_->setChecked(comparing_);
    }

    // The form tabs follow the office's forms, in the order they come.
    {
        const QSignalBlocker block(tabs_);
        while (tabs_->count() > firstFormTab + forms_.size())
            tabs_->removeTab(tabs_->count() - 1);
        while (views_->count() > firstFormTab + forms_.size()) {
            QWidget* view = views_->widget(views_->count() - 1);
            views_->removeWidget(view);
            view->deleteLater();
        }
        for (int i = 0; i < forms_.size(); ++i) {
            if (tabs_->count() <= firstFormTab + i)
                tabs_->addTab(tabText(forms_[i].name));
            else
                tabs_->setTabText(firstFormTab + i, tabText(forms_[i].name));
            if (views_->count() <= firstFormTab + i)
                views_->addWidget(new StatementCard);
        }
        if (tab_ >= tabs_->count())
            tab_ = 0;
        tabs_->setCurrentIndex(tab_);
    }
    // A dot after "Statement data" while the journal holds neither statement data nor an opening.
    const bool hasData = hasOpeningData(balances_);
    QWidget* dot = tabs_->tabButton(statementDataTab, QTabBar::RightSide);
    if (!hasData && !dot) {
        auto* mark = new QLabel;
        mark->setObjectName(QStringLiteral("dataDot"));
        mark->setPixmap(iconOf(dotIcon, AppTheme::of(this).colors().error, 10).pixmap(10, 10));
        tabs_->setTabButton(statementDataTab, QTabBar::RightSide, mark);
    } else if (hasData && dot) {
        tabs_->setTabButton(statementDataTab, QTabBar::RightSide, nullptr);
        dot->deleteLater();
    }

    const bool onStatement = tab_ < 4;
    const bool onForm = tab_ >= firstFormTab;
    pdf_->setVisible(onStatement || onForm);
    pdf_->setEnabled(company_.has_value());
    form_->setVisible(onStatement || onForm);
    delete_->setVisible(onForm);

    // Only the tab on screen is drawn again: every tab recomputes from the same figures when shown.
    QString companyLine;
    if (company_) {
        companyLine = company_->name;
        if (!company_->nui.isEmpty())
            companyLine += QStringLiteral(" · NUI ") + company_->nui;
    }
    const QString note = preparationNote(t);
    if (onStatement) {
        const QString base = statementBaseOf(tab_);
        const QList<StatementLine> lines = statementLinesOf(base, balances_, current);
        const bool sheet = tab_ == balanceTab;
        const QString currentLabel = sheet ? formatDate(current.to) : currentRange;
        const QString previousLabel = sheet ? formatDate(current.dayBefore()) : previousRange;
        QList<ShownRow> rows;
        for (const StatementLine& line : lines) {
            if (isEmptyLine(line))
                continue;
            const int kind = rowKindOf(base, line);
            rows.append({statementCaption(t, line.key), line.current, line.previous, kind});
        }
        QList<QLabel*> footer;
        if (tab_ == balanceTab) {
            const BalanceCheck check = balanceCheckOf(lines, t);
            auto* label = styledLabel(check.message, "bodyMedium", check.ok ? "tertiary" : "error");
            label->setObjectName(QStringLiteral("balanceCheck"));
            footer.append(label);
        }
        auto* noteLabel = styledLabel(note, "bodySmall", "muted");
        noteLabel->setObjectName(QStringLiteral("preparationNote"));
        footer.append(noteLabel);
        static_cast<StatementCard*>(views_->widget(tab_))
            ->present(statementTitle(t, tab_), companyLine, isNotComplete(lines), t, currentLabel, previousLabel, comparing_, rows, footer);
    } else if (tab_ == trialBalanceTab) {
        static_cast<TrialBalanceView*>(views_->widget(tab_))->present(trialBalanceOf(balances_, current.to), t);
    } else if (tab_ == openItemsTab) {
        static_cast<OpenItemsView*>(views_->widget(tab_))
            ->present(t, openItemsOf(invoices_, InvoiceKind::sale), openItemsOf(invoices_, InvoiceKind::purchase), today_);
    } else if (tab_ == statementDataTab) {
        const QString companyId = company_ ? company_->id : QString();
        if (companyId != dataCompanyId_) {
            dataCompanyId_ = companyId;
            QWidget* old = views_->widget(statementDataTab);
            QWidget* replacement = new QWidget;
            if (!companyId.isEmpty()) {
                auto* scroll = new QScrollArea;
                scroll->setWidgetResizable(true);
                scroll->setFrameShape(QFrame::NoFrame);
                dataTab_ = new StatementDataTab(companyId);
                scroll->setWidget(dataTab_);
                replacement = scroll;
            } else {
                dataTab_ = nullptr;
            }
            views_->insertWidget(statementDataTab, replacement);
            views_->removeWidget(old);
            old->deleteLater();
        }
    } else if (onForm) {
        const StatementForm& form = forms_[tab_ - firstFormTab];
        const StatementAmountMap amounts = statementAmounts(balances_, current);
        const QList<std::pair<double, double>> values = form.evaluate(amounts);
        QList<ShownRow> rows;
        for (int i = 0; i < form.rows.size(); ++i)
            rows.append({form.rows[i].caption, values[i].first, values[i].second, rowKindOf(form.rows[i].type)});
        const bool sheet = form.base == QLatin1String("bs");
        static_cast<StatementCard*>(views_->widget(tab_))
            ->present(form.name, companyLine, false, t, sheet ? formatDate(current.to) : currentRange,
                      sheet ? formatDate(current.dayBefore()) : previousRange, comparing_, rows, {});
    }
    views_->setCurrentIndex(tab_);
}

void ReportsScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    fitHeight();
}

void ReportsScreen::fitHeight()
{
    if (!views_)
        return;
    // Tall enough: the tab views fill the page under the tab bar. Shorter: the page scrolls as one
    // list and the views keep a fixed height.
    if (height() >= tallEnough) {
        views_->setMinimumHeight(0);
        views_->setMaximumHeight(QWIDGETSIZE_MAX);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        views_->setFixedHeight(shortViewHeight);
        scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
}

QCoro::Task<> ReportsScreen::pickRange()
{
    const Period current = period();
    QPointer<ReportsScreen> self(this);
    QCoro::Task<std::optional<std::pair<QDate, QDate>>> picking =
        showDateRangePicker(this, {current.from, current.to}, QDate(2015, 1, 1), QDate(2100, 1, 1));
    const std::optional<std::pair<QDate, QDate>> picked = co_await std::move(picking);
    if (!self || !picked)
        co_return;
    self->custom_ = Period {picked->first, picked->second};
    self->preset_ = PeriodPreset::custom;
    self->refresh();
}

QCoro::Task<> ReportsScreen::exportWorkbook()
{
    const auto l10n = l10n_;
    if (!l10n)
        co_return;
    const Period current = period();
    const QString baseName = workbookBaseName(current);
    QPointer<ReportsScreen> self(this);
    std::exception_ptr failure;
    QString path;
    try {
        const QByteArray bytes = buildXlsx(statementsWorkbook(*l10n, company_ ? company_->name : QString(), balances_, current));
        QCoro::Task<QString> saving = downloadFile(this, bytes, DownloadKind::xlsx, baseName);
        path = co_await std::move(saving);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure)
        showSnackBar(self, l10n->pick("Skedari nuk u ruajt dot. ", "The file could not be saved. ", "Datoteka nije sačuvana. ")
                               + errorMessageOf(failure));
    else if (!path.isEmpty())
        showSnackBar(self, l10n->pick("U shkarkua ", "Downloaded ", "Preuzeto ") + baseName + QStringLiteral(".xlsx"));
}

QCoro::Task<> ReportsScreen::sharePdf()
{
    const auto l10n = l10n_;
    if (!l10n || !company_ || (tab_ >= 4 && tab_ < firstFormTab))
        co_return;
    const AppL10n& t = *l10n;
    const Period current = period();
    QString currentLabel = rangeText(current);
    QString previousLabel = rangeText(current.previous());
    QString title;
    QList<StatementPdfLine> lines;
    if (tab_ < 4) {
        title = statementTitle(t, tab_);
        const QString base = statementBaseOf(tab_);
        if (tab_ == balanceTab) {
            currentLabel = formatDate(current.to);
            previousLabel = formatDate(current.dayBefore());
        }
        for (const StatementLine& line : statementLinesOf(base, balances_, current))
            if (!isEmptyLine(line))
                lines.append({statementCaption(t, line.key), line.current, line.previous, rowKindOf(base, line)});
    } else {
        const StatementForm form = forms_.value(tab_ - firstFormTab);
        title = form.name;
        const QList<std::pair<double, double>> values = form.evaluate(statementAmounts(balances_, current));
        for (int i = 0; i < form.rows.size(); ++i)
            lines.append({form.rows[i].caption, values[i].first, values[i].second, rowKindOf(form.rows[i].type)});
    }
    if (!comparing_) {
        previousLabel.clear();
        for (StatementPdfLine& line : lines)
            line.previous = 0;
    }
    const Company company = *company_;
    const QString fileName = statementPdfFileName(title, company.name);
    QPointer<ReportsScreen> self(this);
    std::exception_ptr failure;
    try {
        QCoro::Task<QByteArray> building = StatementsPdf::build(company, currentLabel, preparationNote(t), previousLabel, lines, title);
        const QByteArray bytes = co_await std::move(building);
        if (!self)
            co_return;
        QCoro::Task<QString> sharing = pdfServiceFor(self)->share(self, fileName, bytes);
        co_await std::move(sharing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        showSnackBar(self, l10n->pick("Skedari nuk u ruajt dot. ", "The file could not be saved. ", "Datoteka nije sačuvana. ")
                               + errorMessageOf(failure));
}

QCoro::Task<> ReportsScreen::editForm()
{
    if (!l10n_)
        co_return;
    const AppL10n& t = *l10n_;
    if (tab_ < 4) {
        const QString base = statementBaseOf(tab_);
        const QList<StatementLine> lines = statementLinesOf(base, balances_, period());
        const StatementForm copy = formFromBuiltIn(t, base, builtInLinesOf(lines),
                                                   statementTitle(t, tab_) + QStringLiteral(" (") + t.pick("e imja", "mine", "moja")
                                                       + QStringLiteral(")"));
        QCoro::Task<> editing = showFormEditor(this, base, copy, builtInKeys(base));
        co_await std::move(editing);
    } else if (tab_ >= firstFormTab && tab_ - firstFormTab < forms_.size()) {
        const StatementForm form = forms_[tab_ - firstFormTab];
        QCoro::Task<> editing = showFormEditor(this, form.base, form, builtInKeys(form.base));
        co_await std::move(editing);
    }
}

QCoro::Task<> ReportsScreen::deleteForm()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container || !teamId_ || tab_ < firstFormTab || tab_ - firstFormTab >= forms_.size())
        co_return;
    const QString id = forms_[tab_ - firstFormTab].id;
    const QString team = *teamId_;
    const auto l10n = l10n_;
    auto repository = container->read(statementFormsRepositoryProvider);
    QPointer<ReportsScreen> self(this);
    auto asking = confirmDeletion(QPointer<QWidget>(this), forms_[tab_ - firstFormTab].name);
    if (!co_await std::move(asking) || !self)
        co_return;
    std::exception_ptr failure;
    try {
        QCoro::Task<> deleting = repository->delete_(team, id);
        co_await std::move(deleting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        showSnackBar(self, l10n->pick("Forma nuk u fshi: ", "The form could not be deleted: ", "Forma nije obrisana: ")
                               + errorMessageOf(failure));
        co_return;
    }
    self->setTab(0);
}

} // namespace merivane

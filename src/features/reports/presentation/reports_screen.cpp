/*
 * Shows the reports page and runs its exports, date choice and form actions. build copies the
 * watched data into members and refresh draws the page from them; the setters change a member and
 * call refresh again. tab_ decides which tab is open: the tab bar and the stack of views share its
 * numbering, with the office's own forms after the built-in tabs. The actions behind the buttons
 * are coroutines, and those that go on with the page after a wait first check through a QPointer
 * that it still exists.
 */
#include "features/reports/presentation/reports_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/utils/ui/pdf_service.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/date_range_picker.h"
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
#include "features/reports/presentation/report_views.h"
#include "features/reports/presentation/statement_data_tab.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The first is compared with the height of the whole screen, the second is the height the views
// get when the screen is lower than that; see fitHeight.
constexpr int tallEnough = 720;
constexpr int shortViewHeight = 640;

// Names the built-in tabs; an index without a case of its own is taken for a statement. Tabs of
// the office's forms get their text from the form instead.
QString tabLabel(const AppL10n& t, int index)
{
    switch (index) {
    case trialBalanceTab:
        return t.translate("ReportsScreen", "Trial balance");
    case openItemsTab:
        return t.translate("ReportsScreen", "Receivables & payables");
    case statementDataTab:
        return t.translate("ReportsScreen", "Statement data");
    default:
        return statementTitle(t, index);
    }
}

// A tab text as written: "&" would otherwise mark a shortcut letter.
QString tabText(const QString& text)
{
    // replace changes the string in place, so it works on a copy. "Profit & loss" becomes "Profit
    // && loss", which the tab bar shows with a single "&".
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// Sets up just the empty scroll area. The content needs the translations, so it is made in the
// first build.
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

// Worked out anew at each call from the preset, the day of the last build and the chosen range, so
// there is no stored period that could go stale.
Period ReportsScreen::period() const { return periodFor(preset_, today_, custom_); }

// May be called before the first build: refresh then returns at once, and the preset is used when
// the page is first drawn.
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
    // This check also ends the round trip with the tab bar. setCurrentIndex below emits
    // currentChanged, which calls setTab with the same index; tab_ already holds it by then, so
    // the second call stops here. That is why tab_ is set first. QTabBar reports -1 when it has no
    // current tab, and that is ignored too.
    if (index == tab_ || index < 0)
        return;
    tab_ = index;
    if (tabs_ && tabs_->currentIndex() != index)
        tabs_->setCurrentIndex(index);
    refresh();
}

// Takes everything the page draws from into members, so refresh and the actions can run later
// without a WidgetRef.
void ReportsScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    balances_ = ref.watch(balancesProvider);
    // While the stream has no value yet, an empty list stands in and the page is drawn without
    // documents. The forms below are treated the same way.
    invoices_ = ref.watch(invoicesStreamProvider).value().value_or(QList<Invoice>());
    company_ = ref.watch(selectedCompanyProvider);
    forms_ = ref.watch(statementFormsProvider).value().value_or(QList<StatementForm>());
    const AppUserPtr user = ref.watch(currentUserProvider);
    teamId_ = user ? user->teamId : std::nullopt;
    // The presets and the overdue marks both use this one day, so they agree within a drawing.
    today_ = ref.watch(clockProvider)->now().date();
    // The texts are set when the widgets are made, so another language needs new widgets. Other
    // changes of the data keep the present ones and just refresh them.
    if (language_ != l10n_->localeName()) {
        language_ = l10n_->localeName();
        makeChrome(*l10n_);
    }
    refresh();
}

// Makes the parts that do not depend on the figures: header, chips, period line, tab bar and one
// view per built-in tab. The choices held in members, such as tab_, preset_ and comparing_,
// survive this, and the refresh that follows in build shows them in the new widgets.
void ReportsScreen::makeChrome(const AppL10n& t)
{
    const AppColors colours = AppTheme::of(this).colors();
    page_ = new QWidget;
    column_ = new QVBoxLayout(page_);
    column_->setContentsMargins(24, 16, 24, 16);
    column_->setSpacing(12);

    pdf_ = new QPushButton(iconOf(AppIcon::pictureAsPdf, colours.primary, 18), QStringLiteral("PDF"));
    pdf_->setObjectName(QStringLiteral("pdf"));
    excel_ = new QPushButton(iconOf(AppIcon::download, colours.primary, 18), QStringLiteral("Excel"));
    excel_->setObjectName(QStringLiteral("excel"));
    form_ = new QPushButton(iconOf(AppIcon::tune, colours.primary, 18), t.translate("ReportsScreen", "Form"));
    form_->setObjectName(QStringLiteral("form"));
    delete_ = new QToolButton;
    delete_->setObjectName(QStringLiteral("deleteForm"));
    delete_->setIcon(iconOf(AppIcon::delete_, colours.error, 20));
    delete_->setToolTip(t.translate("ReportsScreen", "Delete"));
    delete_->setAutoRaise(true);
    header_ = new PageHeader(t.translate("ReportsScreen", "Reports"), {}, {}, {pdf_, excel_, form_, delete_});
    column_->addWidget(header_);
    // Nothing here waits for the actions to end, so QCoro::connect gets an empty continuation.
    connect(pdf_, &QPushButton::clicked, this, [this] { QCoro::connect(sharePdf(), this, [] {}); });
    connect(excel_, &QPushButton::clicked, this, [this] { QCoro::connect(exportWorkbook(), this, [] {}); });
    connect(form_, &QPushButton::clicked, this, [this] { QCoro::connect(editForm(), this, [] {}); });
    connect(delete_, &QToolButton::clicked, this, [this] { QCoro::connect(deleteForm(), this, [] {}); });

    chipRow_ = new QWidget;
    auto* chipLine = new QHBoxLayout(chipRow_);
    chipLine->setContentsMargins(0, 0, 0, 0);
    chipLine->setSpacing(12);
    // The old chips belong to the old row, which goes with the old page. Cleared, the pointer
    // makes makeChips insert into the new row instead of replacing in it.
    chips_ = nullptr;
    chipsWithCustom_ = false;
    makeChips(t);
    auto* choose = new QPushButton(iconOf(AppIcon::dateRange, colours.primary, 18), t.translate("ReportsScreen", "Choose dates"));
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
    compare_ = new QCheckBox(t.translate("ReportsScreen", "Compare with the previous year"));
    compare_->setObjectName(QStringLiteral("compare"));
    // Set before the signal is connected; otherwise a kept comparison would call refresh while the
    // page is half made.
    compare_->setChecked(comparing_);
    connect(compare_, &QCheckBox::toggled, this, [this](bool on) { setComparing(on); });
    periodRow->addWidget(compare_);
    column_->addLayout(periodRow);

    // In a narrow window the tabs that do not fit wait in a menu at the end of the row.
    auto* tabRow = new TabOverflowRow;
    tabRow->setMoreLabel(t.translate("ReportsScreen", "More"));
    tabs_ = tabRow->tabBar();
    tabs_->setObjectName(QStringLiteral("reportTabs"));
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    // The tabs of the office's forms are not added here; refresh adds them from forms_.
    for (int i = 0; i < firstFormTab; ++i)
        tabs_->addTab(tabText(tabLabel(t, i)));
    // Connected after the tabs are in, because adding the first tab to an empty bar emits
    // currentChanged(0). That would reset tab_ and throw away the open tab when the language
    // changes.
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { setTab(index); });
    column_->addWidget(tabRow);

    // The pages must stand in the order of the tab numbers: refresh takes the page at tab_ and
    // casts it to the view class of that tab without a check.
    views_ = new QStackedWidget;
    views_->setObjectName(QStringLiteral("reportViews"));
    for (int i = 0; i < 4; ++i)
        views_->addWidget(new StatementCard);
    views_->addWidget(new TrialBalanceView);
    views_->addWidget(new OpenItemsView);
    views_->addWidget(new QWidget); // the statement data, once a company is known
    // With the company id cleared, refresh sees a known company as a new one and makes its
    // statement data tab in the new stack. Without a company the empty page stays.
    dataTab_ = nullptr;
    dataCompanyId_.clear();
    column_->addWidget(views_, 1);

    // Deletes the previous page with its widgets. The members already point to the new ones by
    // now.
    delete scroll_->takeWidget();
    scroll_->setWidget(page_);
    // The new views have no height limits yet, and a resize may not come soon.
    fitHeight();
}

// Offers the chip for a chosen range once there is one. The chips are made anew whenever that
// changes, and chipRow_ must have its layout before this is called.
void ReportsScreen::makeChips(const AppL10n& t)
{
    QList<ChipOption> options {{QStringLiteral("month"), t.translate("ReportsScreen", "This month")},
                               {QStringLiteral("quarter"), t.translate("ReportsScreen", "This quarter")},
                               {QStringLiteral("year"), t.translate("ReportsScreen", "This year")},
                               {QStringLiteral("lastYear"), t.translate("ReportsScreen", "Last year")}};
    if (custom_)
        options.append({QStringLiteral("custom"), t.translate("ReportsScreen", "Choose dates")});
    auto* chips = new FilterChips(options, {}, [this](const QString& value) {
        // The position in this list is cast to PeriodPreset, so the order has to match the enum
        // and presetValues in refresh. "year" is at position 2 here and there.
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
    // Remembers which options the present chips have, so refresh can tell when they need to be
    // made again.
    chipsWithCustom_ = custom_.has_value();
}

// Brings the whole page in line with the members: chips and period line, then the tabs and their
// pages, then the buttons, and last the view of the open tab. The order matters, since the tabs
// must match forms_ and tab_ must be in range before a view is picked.
void ReportsScreen::refresh()
{
    if (!l10n_ || !views_)
        return;
    const AppL10n& t = *l10n_;
    const Period current = period();
    const Period previous = current.previous();
    const QString currentRange = rangeText(current);
    const QString previousRange = rangeText(previous);

    // Must come before setSelected, so that the chip for a chosen range exists when it is to be
    // selected.
    if (chipsWithCustom_ != custom_.has_value())
        makeChips(t);
    static const char* const presetValues[] = {"month", "quarter", "year", "lastYear", "custom"};
    chips_->setSelected(QString::fromLatin1(presetValues[int(preset_)]));
    periodLine_->setText(t.translate("ReportsScreen", "Period") + QStringLiteral(": ") + currentRange + QStringLiteral(" · ")
                         + t.translate("ReportsScreen", "Previous period") + QStringLiteral(": ") + previousRange);
    {
        // A change of the box would emit toggled, and setComparing would call refresh from inside
        // refresh.
        const QSignalBlocker block(compare_);
        compare_->setChecked(comparing_);
    }

    // The form tabs follow the office's forms, in the order they come.
    {
        // Adding, removing or selecting tabs emits currentChanged. Unblocked, that would reach
        // setTab and start another refresh while tabs and pages do not match yet.
        const QSignalBlocker block(tabs_);
        // Tabs are matched to forms by position, not by id. When B goes from the forms A, B and C,
        // the third tab is removed and the second is renamed to C.
        while (tabs_->count() > firstFormTab + forms_.size())
            tabs_->removeTab(tabs_->count() - 1);
        // removeWidget takes the page out of the stack without deleting it, so that is done
        // separately.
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
        // The open form may have been the last one and gone from the list; the page then falls
        // back to the first statement.
        if (tab_ >= tabs_->count())
            tab_ = 0;
        tabs_->setCurrentIndex(tab_);
    }
    // A dot after "Statement data" while the journal holds neither statement data nor an opening.
    const bool hasData = hasOpeningData(balances_);
    // The dot itself is the record of whether it is shown, so repeated calls neither add a second
    // one nor remove a missing one.
    QWidget* dot = tabs_->tabButton(statementDataTab, QTabBar::RightSide);
    if (!hasData && !dot) {
        auto* mark = new QLabel;
        mark->setObjectName(QStringLiteral("dataDot"));
        mark->setPixmap(iconOf(AppIcon::fiberManualRecord, AppTheme::of(this).colors().error, 10).pixmap(10, 10));
        tabs_->setTabButton(statementDataTab, QTabBar::RightSide, mark);
    } else if (hasData && dot) {
        // The tab bar lets go of the mark but does not delete it.
        tabs_->setTabButton(statementDataTab, QTabBar::RightSide, nullptr);
        dot->deleteLater();
    }

    const bool onStatement = tab_ < 4;
    const bool onForm = tab_ >= firstFormTab;
    // The tabs in between have neither a PDF nor a form to edit. sharePdf repeats these conditions
    // for itself, the company included. The Excel button is left alone, as the workbook does not
    // depend on the open tab.
    pdf_->setVisible(onStatement || onForm);
    pdf_->setEnabled(company_.has_value());
    form_->setVisible(onStatement || onForm);
    delete_->setVisible(onForm);

    // Only the tab on screen is drawn again: every tab recomputes from the same figures when shown.
    QString companyLine;
    // Gives "Name · NUI 123", just the name when the number is empty, and an empty line without a
    // company.
    if (company_) {
        companyLine = company_->name;
        if (!company_->nui.isEmpty())
            companyLine += QStringLiteral(" · NUI ") + company_->nui;
    }
    const QString note = preparationNote(t);
    if (onStatement) {
        const QString base = statementBaseOf(tab_);
        const QList<StatementLine> lines = statementLinesOf(base, balances_, current);
        // The balance sheet is labelled with two days, while the other statements are labelled
        // with the two ranges.
        const bool sheet = tab_ == balanceTab;
        const QString currentLabel = sheet ? formatDate(current.to) : currentRange;
        const QString previousLabel = sheet ? formatDate(current.dayBefore()) : previousRange;
        QList<ShownRow> rows;
        for (const StatementLine& line : lines) {
            // Empty lines are left out of the drawing only; the balance check and the test for
            // completeness below still get the full list.
            if (isEmptyLine(line))
                continue;
            const int kind = rowKindOf(base, line);
            rows.append({statementCaption(t, line.key), line.current, line.previous, kind});
        }
        // The labels have no parent yet. present takes them over together with the card.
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
        // Depends on the last day of the period alone; its first day and the comparison make no
        // difference here.
        static_cast<TrialBalanceView*>(views_->widget(tab_))->present(trialBalanceOf(balances_, current.to), t);
    } else if (tab_ == openItemsTab) {
        // Not tied to the chosen period: it lists what is open in invoices_ and marks it against
        // today_.
        static_cast<OpenItemsView*>(views_->widget(tab_))
            ->present(t, openItemsOf(invoices_, InvoiceKind::sale), openItemsOf(invoices_, InvoiceKind::purchase), today_);
    } else if (tab_ == statementDataTab) {
        const QString companyId = company_ ? company_->id : QString();
        // The tab is made again only for another company. Other refreshes keep the same widget and
        // so the state it holds.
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
            // Inserted before the old page is removed: the old one moves up by one and its removal
            // moves the rest back, so the pages of the forms keep their numbers. The current page
            // may shift on the way, which setCurrentIndex at the end settles.
            views_->insertWidget(statementDataTab, replacement);
            views_->removeWidget(old);
            old->deleteLater();
        }
    } else if (onForm) {
        // The index is in range, because tab_ was checked above against a tab bar that has exactly
        // one tab per form after the built-in ones.
        const StatementForm& form = forms_[tab_ - firstFormTab];
        const StatementAmountMap amounts = statementAmounts(balances_, current);
        // Read by position: one pair per row of the form, first the current amount and then the
        // previous one.
        const QList<std::pair<double, double>> values = form.evaluate(amounts);
        QList<ShownRow> rows;
        for (int i = 0; i < form.rows.size(); ++i)
            rows.append({form.rows[i].caption, values[i].first, values[i].second, rowKindOf(form.rows[i].type)});
        // A form on the base "bs" gets day labels like the balance sheet. Forms are drawn without
        // the mark for completeness and without a footer.
        const bool sheet = form.base == QLatin1String("bs");
        static_cast<StatementCard*>(views_->widget(tab_))
            ->present(form.name, companyLine, false, t, sheet ? formatDate(current.to) : currentRange,
                      sheet ? formatDate(current.dayBefore()) : previousRange, comparing_, rows, {});
    }
    // Comes last, after pages may have been added, replaced or removed above.
    views_->setCurrentIndex(tab_);
}

// A resize can arrive before the first build; fitHeight then finds no views and returns.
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
        // setFixedHeight in the other branch sets both the minimum and the maximum, so both have
        // to be released here. Otherwise a window made lower and then taller again would keep its
        // views at 640.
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
    // The screen may be gone by the time the picker closes, so the members are reached through
    // this pointer afterwards.
    QPointer<ReportsScreen> self(this);
    QCoro::Task<std::optional<std::pair<QDate, QDate>>> picking =
        showDateRangePicker(this, {current.from, current.to}, QDate(2015, 1, 1), QDate(2100, 1, 1));
    const std::optional<std::pair<QDate, QDate>> picked = co_await std::move(picking);
    // Without a chosen range the period stays as it was.
    if (!self || !picked)
        co_return;
    // The range is stored before refresh, which needs it for the period and for the extra chip. It
    // stays when another preset is picked later, so its chip stays as well.
    self->custom_ = Period {picked->first, picked->second};
    self->preset_ = PeriodPreset::custom;
    self->refresh();
}

QCoro::Task<> ReportsScreen::exportWorkbook()
{
    // A copy of its own, so the messages after the wait use the language in which the export
    // began.
    const auto l10n = l10n_;
    if (!l10n)
        co_return;
    // Taken once, so that the file name and the content are for the same period even if another is
    // chosen during the saving.
    const Period current = period();
    const QString baseName = workbookBaseName(current);
    QPointer<ReportsScreen> self(this);
    // Kept until after the try block, so that one check of self covers both the failure and the
    // success message.
    std::exception_ptr failure;
    QString path;
    try {
        // The workbook is complete before the first wait, so later changes of balances_ do not
        // reach it. Without a company it is made with an empty name.
        const QByteArray bytes = buildXlsx(statementsWorkbook(*l10n, company_ ? company_->name : QString(), balances_, current));
        QCoro::Task<QString> saving = downloadFile(this, bytes, DownloadKind::xlsx, baseName);
        path = co_await std::move(saving);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    // There are three outcomes: a failure is reported with its reason, a path is confirmed with
    // the file name, and an empty path shows nothing.
    if (failure)
        showSnackBar(self, l10n->translate("ReportsScreen", "The file could not be saved. ")
                               + errorMessageOf(failure));
    else if (!path.isEmpty())
        showSnackBar(self, l10n->translate("ReportsScreen", "Downloaded ") + baseName + QStringLiteral(".xlsx"));
}

QCoro::Task<> ReportsScreen::sharePdf()
{
    const auto l10n = l10n_;
    // The PDF needs a company and a statement or form; the tabs from 4 up to the first form have
    // no PDF.
    if (!l10n || !company_ || (tab_ >= 4 && tab_ < firstFormTab))
        co_return;
    const AppL10n& t = *l10n;
    const Period current = period();
    QString currentLabel = rangeText(current);
    QString previousLabel = rangeText(current.previous());
    QString title;
    // Filled by the same functions as the view in refresh, so the document has the rows, order and
    // row kinds seen on screen.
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
        // A copy, and value() gives an empty form instead of failing when the index is past the
        // list.
        const StatementForm form = forms_.value(tab_ - firstFormTab);
        title = form.name;
        const QList<std::pair<double, double>> values = form.evaluate(statementAmounts(balances_, current));
        for (int i = 0; i < form.rows.size(); ++i)
            lines.append({form.rows[i].caption, values[i].first, values[i].second, rowKindOf(form.rows[i].type)});
    }
    // Done once here for statements and forms alike: without a comparison the document gets an
    // empty label and zeros for the previous period.
    if (!comparing_) {
        previousLabel.clear();
        for (StatementPdfLine& line : lines)
            line.previous = 0;
    }
    // A copy, because company_ may change while the document is being built.
    const Company company = *company_;
    const QString fileName = statementPdfFileName(title, company.name);
    QPointer<ReportsScreen> self(this);
    std::exception_ptr failure;
    try {
        QCoro::Task<QByteArray> building = StatementsPdf::build(company, currentLabel, preparationNote(t), previousLabel, lines, title);
        const QByteArray bytes = co_await std::move(building);
        // From here on the code uses self, as the screen may have been closed during the wait.
        if (!self)
            co_return;
        // Inside the same try block as the building, so a failure of either step ends in the same
        // message.
        QCoro::Task<QString> sharing = pdfServiceFor(self)->share(self, fileName, bytes);
        co_await std::move(sharing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && self)
        showSnackBar(self, l10n->translate("ReportsScreen", "The file could not be saved. ")
                               + errorMessageOf(failure));
}

// A built-in statement opens as a copy to start a form from, and a form of the office opens as
// itself. Nothing is taken back when the editor closes: forms_ is filled in build from the
// provider it watches.
QCoro::Task<> ReportsScreen::editForm()
{
    if (!l10n_)
        co_return;
    const AppL10n& t = *l10n_;
    if (tab_ < 4) {
        const QString base = statementBaseOf(tab_);
        const QList<StatementLine> lines = statementLinesOf(base, balances_, period());
        // The suggested name is the title with an addition, such as "Balance sheet (mine)". The
        // rows come from the statement as it stands for the current period.
        const StatementForm copy = formFromBuiltIn(t, base, builtInLinesOf(lines),
                                                   statementTitle(t, tab_) + QStringLiteral(" (") + t.translate("ReportsScreen", "mine")
                                                       + QStringLiteral(")"));
        QCoro::Task<> editing = showFormEditor(this, base, copy, builtInKeys(base));
        co_await std::move(editing);
    } else if (tab_ >= firstFormTab && tab_ - firstFormTab < forms_.size()) {
        // A copy, since forms_ may be replaced while the editor is open.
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
    // The id and the team are taken before the question is asked. tab_ and forms_ may change while
    // it is open, and the form that was named in it must be the one deleted.
    const QString id = forms_[tab_ - firstFormTab].id;
    const QString team = *teamId_;
    const auto l10n = l10n_;
    auto repository = container->read(statementFormsRepositoryProvider);
    QPointer<ReportsScreen> self(this);
    auto asking = confirmDeletion(QPointer<QWidget>(this), forms_[tab_ - firstFormTab].name);
    // The answer is awaited first and self is checked after it; a refusal or a closed screen ends
    // here with nothing deleted.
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
    // After a failure the tab of the form stays open.
    if (failure) {
        showSnackBar(self, l10n->translate("ReportsScreen", "The form could not be deleted: ")
                               + errorMessageOf(failure));
        co_return;
    }
    // Leaves the tab of the deleted form. If a refresh has already fallen back to the first tab,
    // setTab does nothing.
    self->setTab(0);
}

} // namespace merivane

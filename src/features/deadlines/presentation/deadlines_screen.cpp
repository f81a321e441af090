/*
 * Shows one month's instalments and calendar returns for the selected company in a scrolling
 * column, with the agreements section underneath. Provider values enter through build, which
 * copies them into members; month steps, ticks and width changes then work on those members
 * without asking the providers again. Each of these paths leads to rebuild, which throws away the
 * upper part and draws it anew from the members. A tick is drawn first and written afterwards, and
 * it is taken back if the write fails.
 */
#include "features/deadlines/presentation/deadlines_screen.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/controls.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/deadlines/domain/deadlines_month.h"
#include "features/deadlines/presentation/agreements_section.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/rent/data/rent_repositories.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace merivane {

DeadlinesScreen::DeadlinesScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("deadlinesScreen"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(24);
    // The part that rebuild empties has a widget of its own, so redrawing it leaves section_,
    // which is created once here, in place.
    auto* top = new QWidget(content);
    top_ = new QVBoxLayout(top);
    top_->setContentsMargins(0, 0, 0, 0);
    top_->setSpacing(12);
    column->addWidget(top);
    section_ = new AgreementsSection(content);
    column->addWidget(section_);
    // The stretch takes up spare height, so a short month stays at the top of the viewport.
    column->addStretch(1);
    auto* scroll = new QScrollArea(this);
    // The content follows the viewport's width; with the horizontal bar off, this is what lets the
    // long labels wrap instead of being cut.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(new PageBody(content, 1180));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

void DeadlinesScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // Only the first build picks the month from the clock. Later builds find month_ valid and keep
    // the one the user stepped to.
    if (!month_.isValid()) {
        now_ = ref.read(clockProvider)->now();
        month_ = startOfMonth(now_.date());
    }
    company_ = ref.watch(selectedCompanyProvider);
    // Held here: lists that have not arrived yet count as empty.
    const AsyncValue<QList<Employee>> employees = ref.watch(employeesStreamProvider);
    const AsyncValue<QList<RentContract>> leases = ref.watch(rentsStreamProvider);
    const AsyncValue<QList<TaxAgreement>> agreements = ref.watch(taxAgreementsStreamProvider);
    employees_ = employees.valueOr({});
    leases_ = leases.valueOr({});
    agreements_ = agreements.valueOr({});
    // Taken anew on each build. A redraw from setMonth, setDone or a resize reuses this value, so
    // the days left move on only with the next build.
    now_ = ref.read(clockProvider)->now();
    // Ticks are read only when the company's id changes. Another build for the same company keeps
    // done_ as it is in memory, including a tick whose write has not finished.
    if (company_ && company_->id != doneCompany_) {
        doneCompany_ = company_->id;
        done_ = ref.read(preferencesServiceProvider)->readDeadlinesDone(company_->id);
    }
    rebuild();
}

void DeadlinesScreen::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    // rebuild records the layout it drew in compact_, so only a resize that crosses the boundary
    // redraws.
    if (ResponsiveContext::isCompact(this) != compact_)
        rebuild();
}

void DeadlinesScreen::setMonth(QDate month)
{
    month_ = startOfMonth(month);
    rebuild();
}

// Without a selected company this does nothing. Otherwise storeDone receives the whole set, which
// is what gets written, plus the single key and its new state, which it needs to undo just this
// change.
void DeadlinesScreen::setDone(const QString& key, bool done)
{
    if (!company_)
        return;
    if (done)
        done_.insert(key);
    else
        done_.remove(key);
    rebuild();
    QCoro::connect(storeDone(company_->id, done_, key, done), this, [] {});
}

// The parameters are taken by value because the coroutine goes on after setDone has returned;
// references could dangle by then. The copied set also keeps later ticks out of this write.
QCoro::Task<> DeadlinesScreen::storeDone(QString companyId, QSet<QString> keys, QString key, bool done)
{
    // Turns null if the screen is destroyed during the wait, so after the co_await members are
    // reached only through it.
    QPointer<DeadlinesScreen> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    auto service = container->read(preferencesServiceProvider);
    // A share of its own keeps the texts alive for the message even if build assigns another l10n_
    // meanwhile.
    const auto l10n = l10n_;
    std::exception_ptr failure;
    // Covers both starting the write and waiting for it, so a failure at either point undoes the
    // tick.
    try {
        auto writing = service->writeDeadlinesDone(companyId, keys);
        co_await std::move(writing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure || !self)
        co_return;
    // The tick goes back: what is shown must be what is stored.
    if (self->doneCompany_ == companyId) {
        // Done only while done_ still holds the ticks of the company written for; after a switch
        // it belongs to another one. Just this key is turned back, so other ticks made during the
        // wait stay.
        if (done)
            self->done_.remove(key);
        else
            self->done_.insert(key);
        self->rebuild();
    }
    showSnackBar(self, l10n->translate("DeadlinesScreen", "The tick was not saved: ") + errorMessageOf(failure));
}

// Needs l10n_, so a resize before the first build draws nothing.
void DeadlinesScreen::rebuild()
{
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    compact_ = ResponsiveContext::isCompact(this);
    while (QLayoutItem* item = top_->takeAt(0)) {
        // Later: the stepper or check box whose signal rebuilt the page may still be in its handler.
        if (QWidget* widget = item->widget()) {
            // deleteLater waits for the event loop, so without hiding the old widget would stay
            // visible beside its replacement.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt hands over the layout item but not the widget inside it, so each is disposed of
        // separately.
        delete item;
    }
    QWidget* holder = top_->parentWidget();
    const QString name = company_ ? company_->name : QString();
    top_->addWidget(new PageHeader(t.translate("DeadlinesScreen", "Deadlines"),
                                   t.translate("DeadlinesScreen", "What ") + name
                                       + t.translate("DeadlinesScreen", " owes ATK and when."),
                                   {}, {}, holder));
    QPointer<DeadlinesScreen> self(this);
    auto* stepper = new MonthStepper(month_, formatMonth(month_, t.localeName()), [self](QDate month) {
        if (self)
            self->setMonth(month);
    }, holder);
    stepper->setObjectName(QStringLiteral("monthStepper"));
    top_->addWidget(stepper, 0, Qt::AlignLeft);
    auto* help = styledLabel(
        t.translate("DeadlinesScreen", "VAT by the 20th, payroll and rent withholding by the 15th, quarterly advances by the 15th after the quarter, the annual "
               "return by 31 March. A date on a weekend moves to Monday. Ticks are kept on this device."),
        "bodySmall", "muted", holder);
    help->setObjectName(QStringLiteral("deadlinesHelp"));
    help->setWordWrap(true);
    top_->addWidget(help);

    // Instalments come from agreements_ alone, while the calendar needs the company's facts and
    // gives nothing when no company is selected.
    const QList<MonthInstalment> instalments = instalmentsDueIn(agreements_, month_);
    const QList<Deadline> deadlines =
        company_ ? calendarDeadlines(month_, deadlineFactsOf(*company_, employees_, leases_)) : QList<Deadline>();
    if (instalments.isEmpty() && deadlines.isEmpty()) {
        auto* empty = styledLabel(t.translate("DeadlinesScreen", "Nothing is due this month for this client."),
                                  "bodyMedium", "muted");
        empty->setWordWrap(true);
        auto* card = new AppCard(empty, holder);
        card->setObjectName(QStringLiteral("emptyMonth"));
        top_->addWidget(card);
    }
    for (const MonthInstalment& due : instalments)
        top_->addWidget(new InstalmentRow(due.agreement, due.instalment, now_, true, compact_, t, holder));
    for (const Deadline& deadline : deadlines)
        top_->addWidget(deadlineCard(deadline, t, compact_));
}

QWidget* DeadlinesScreen::deadlineCard(const Deadline& deadline, const AppL10n& t, bool compact)
{
    const QString key = doneKeyOf(deadline);
    const bool done = done_.contains(key);
    // Only dates are passed, so the hour in now_ has no effect on the status.
    const DueStatus status = dueStatusOf(deadline.due.date(), now_.date(), done);
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(codeBadge(deadline.code, compact, body));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = styledLabel(deadlineTitle(t, deadline), "titleSmall", nullptr, body);
    title->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(styledLabel(t.translate("DeadlinesScreen", "Period") + QLatin1Char(' ') + deadline.period + QStringLiteral(" · ")
                                     + formatDate(deadline.due),
                                 "bodySmall", "muted", body));
    auto* statusLabel = styledLabel(done ? QStringLiteral("✓") : dueText(t, status), "labelMedium", dueColour(status), body);
    statusLabel->setObjectName(QStringLiteral("deadlineStatus"));
    if (compact)
        texts->addWidget(statusLabel);
    row->addLayout(texts, 1);
    if (!compact)
        row->addWidget(statusLabel);
    auto* check = new QCheckBox(body);
    check->setObjectName(QStringLiteral("doneCheck"));
    // Set before the signal is connected. The other way round, drawing a ticked deadline would
    // call setDone, which would rebuild the page in the middle of building it.
    check->setChecked(done);
    QPointer<DeadlinesScreen> self(this);
    // The key is captured by value because `deadline` refers to an element of a list that is gone
    // once rebuild returns.
    connect(check, &QCheckBox::toggled, this, [self, key](bool ticked) {
        if (self)
            self->setDone(key, ticked);
    });
    row->addWidget(check);
    AppCard::Options options;
    options.padding = compact ? 12 : 16;
    auto* card = new AppCard(body, options, top_->parentWidget());
    card->setObjectName(QStringLiteral("deadlineCard"));
    card->setProperty("key", key);
    return card;
}

} // namespace merivane

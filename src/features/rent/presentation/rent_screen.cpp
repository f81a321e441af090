/*
 * Shows the company's leases with the rent figures of one month, and starts the posting run and
 * the lease editor. build() copies the watched leases, journal and busy state into members and
 * calls rebuild(), which replaces the whole page with one drawn from those members. setMonth()
 * redraws the same way without reading the providers again. post() leaves the booking to the rent
 * controller and reports the result; what the run changes reaches the page through the watched
 * providers.
 */
#include "features/rent/presentation/rent_screen.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/figures.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/page_header.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/rent/data/rent_repositories.h"
#include "features/rent/domain/rent_month.h"
#include "features/rent/presentation/lease_editor.h"
#include "features/rent/actions/rent_controller.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace merivane {

namespace {

// Used by both the month's totals and the lease cards, which add the rate themselves.
QString withholdingWord(const AppL10n& t)
{
    return t.translate("RentScreen", "Withholding tax");
}

// The pill of a posted month and the message after a successful run share these words.
QString rentPosted(const AppL10n& t)
{
    return t.translate("RentScreen", "Rent posted");
}

} // namespace

// Sets up only the empty scroll area; its content is made by rebuild() once the first build() has
// supplied the data.
RentScreen::RentScreen(QWidget* parent)
    : ConsumerWidget(parent)
    , scroll_(new QScrollArea(this))
{
    setObjectName(QStringLiteral("rentScreen"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

void RentScreen::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    // Set only while no month has been chosen, so later builds keep the user's month. On 17 March
    // the screen opens on 1 February. The clock is read, not watched.
    if (!month_.isValid())
        month_ = startOfMonth(ref.read(clockProvider)->today()).addMonths(-1); // the month whose rent is usually posted
    const AsyncValue<QList<RentContract>> leases = ref.watch(rentsStreamProvider);
    leases_ = leases.valueOr({});
    const AsyncValue<QList<JournalEntry>> journal = ref.watch(journalStreamProvider);
    // Kept apart from booked_ because a journal not read yet and a journal without rent entries
    // both give an empty set.
    journalKnown_ = journal.hasValue();
    booked_ = rentEntryIdsOf(journal.valueOr({}));
    // Watching the controller redraws the page when a run starts and when it ends, which disables
    // and enables the post button.
    busy_ = ref.watch(rentControllerProvider).isLoading();
    rebuild();
}

// Any day of the month may be passed: 20 May is kept as 1 May, the day rebuild() compares the due
// dates with.
void RentScreen::setMonth(QDate month)
{
    month_ = startOfMonth(month);
    rebuild();
}

// The busy check is repeated here because post() is public and can be called without the button.
QCoro::Task<> RentScreen::post()
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container || busy_)
        co_return;
    // The screen may be destroyed during the wait. After it, no member is touched: the
    // translations are held by a copy of their own, and the guarded pointer is tested before the
    // message is shown.
    QPointer<RentScreen> self(this);
    const auto l10n = l10n_;
    auto posting = container->notifier(rentControllerProvider).postMonth(month_);
    const bool posted = co_await std::move(posting);
    if (!self)
        co_return;
    showSnackBar(self, posted ? rentPosted(*l10n)
                              : l10n->translate("RentScreen", "The rent was not posted: ")
                                    + container->read(rentControllerProvider).errorMessage());
}

// Without a lease the editor opens for a new one. Nothing is done when it closes, since the list
// is filled from the watched leases and not from the editor's result.
void RentScreen::edit(std::optional<RentContract> lease)
{
    QCoro::connect(showLeaseEditor(this, std::move(lease)), this, [] {});
}

void RentScreen::rebuild()
{
    // setMonth() can be called before the first build(). The month is then only remembered, and
    // build() draws the page with it.
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    const AppColors c = AppTheme::of(this).colors();
    // Read before the old page is taken out, as the new one is given this position at the end.
    const int scrolled = scroll_->verticalScrollBar()->value();
    const RentMonth m = rentMonthOf(leases_, month_, booked_);
    const QString monthName = formatMonth(month_, t.localeName());
    QPointer<RentScreen> self(this);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* add = new QPushButton(iconOf(AppIcon::add, c.onPrimary, 18), t.translate("RentScreen", "New lease"));
    add->setObjectName(QStringLiteral("newLease"));
    add->setProperty("variant", QStringLiteral("filled"));
    add->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, [self] {
        if (self)
            self->edit(std::nullopt);
    });
    column->addWidget(new PageHeader(t.translate("RentScreen", "Rent"),
                                     t.translate("RentScreen", "Leases, the monthly rent run and the 9 % withheld for ATK (WR)."),
                                     {}, {add}));

    auto* bar = new QWidget;
    auto* flow = new FlowLayout(bar, 12, 8);
    auto* stepper = new MonthStepper(month_, monthName, [self](QDate month) {
        if (self)
            self->setMonth(month);
    });
    stepper->setObjectName(QStringLiteral("monthStepper"));
    flow->addWidget(stepper);
    if (!journalKnown_) {
        // Neither posted nor due until the journal says which months are booked.
    } else if (m.due > 0) {
        auto* postButton = new QPushButton(iconOf(AppIcon::calculate, c.onPrimary, 18),
                                           t.translate("RentScreen", "Post rent for ") + monthName);
        postButton->setObjectName(QStringLiteral("postRent"));
        postButton->setProperty("variant", QStringLiteral("filled"));
        postButton->setAutoDefault(false);
        postButton->setEnabled(!busy_);
        connect(postButton, &QPushButton::clicked, this, [self] {
            if (self)
                QCoro::connect(self->post(), self.data(), [] {});
        });
        flow->addWidget(postButton);
        // The run also books every earlier month of these leases that is not booked yet: say so
        // before the click, with the first of them.
        int earlier = 0;
        // The month shown is not counted, only those before it. For one lease with January and
        // February unbooked, seen from March, the count is 2 and the first month January.
        QDate from;
        for (const RentContract& lease : m.active)
            for (const QDateTime& due : lease.monthsToPost(localMidnight(month_), booked_))
                if (due.date() < month_) {
                    ++earlier;
                    // The first earlier month found is taken as it is, because the date starts
                    // invalid; after that only an earlier one replaces it. The search runs over
                    // all the leases, as a later lease may reach further back.
                    if (!from.isValid() || due.date() < from)
                        from = due.date();
                }
        if (earlier > 0) {
            const QString first = formatMonth(from, t.localeName());
            auto* also = styledLabel(earlier == 1 ? t.translate("RentScreen", "Also posts %1, not posted yet.")
                                                        .arg(first)
                                                  : t.translate("RentScreen", "Also posts %1 earlier months not posted yet, from %2.")
                                                        .arg(earlier)
                                                        .arg(first),
                                     "bodySmall", "muted");
            also->setObjectName(QStringLiteral("earlierMonths"));
            also->setWordWrap(true);
            flow->addWidget(also);
        }
    } else if (m.covering > 0) {
        // Shown only when the journal is known, nothing is due and at least one lease covers the
        // month. A month covered by no lease gets neither button nor pill.
        auto* chip = new AppPill(rentPosted(t), PillTone::success, AppIcon::check);
        chip->setObjectName(QStringLiteral("rentPosted"));
        flow->addWidget(chip);
    }
    column->addWidget(bar);

    if (m.active.isEmpty()) {
        auto* empty = new EmptyState(AppIcon::house, t.translate("RentScreen", "No leases yet"),
                                     t.translate("RentScreen", "Add the premises or vehicles the company rents. Rent to a private person carries 9 % "
                                            "withholding; the app posts it and prepares WR."));
        empty->setObjectName(QStringLiteral("noLeases"));
        column->addWidget(empty);
    } else {
        for (const RentContract& lease : m.active)
            column->addWidget(leaseCard(lease, t));
        auto* title = new SectionTitle(t.translate("RentScreen", "WR totals") + QStringLiteral(" · ") + monthName);
        title->setObjectName(QStringLiteral("wrTitle"));
        column->addWidget(title);
        // These figures come from the same month summary that decides on the button above, so they
        // follow the stepper too.
        auto* facts = new FactsCard(QString(), {{t.translate("RentScreen", "Rent agreed"), formatMoney(m.agreed)},
                                                {withholdingWord(t) + QStringLiteral(" 9 %"), formatMoney(m.withheld)},
                                                {t.translate("RentScreen", "Net to the landlord"), formatMoney(m.net)},
                                                {QStringLiteral("WR"), formatDate(m.wrDay)}});
        facts->setObjectName(QStringLiteral("wrTotals"));
        column->addWidget(facts);
        auto* note = styledLabel(t.translate("RentScreen", "The 9 % withheld is declared and paid to ATK on the WR form by the 15th of the following month. The "
                                        "landlord receives the net amount."),
                                 "bodySmall", "muted");
        note->setObjectName(QStringLiteral("wrNote"));
        note->setWordWrap(true);
        column->addWidget(note);
    }
    // Takes up the spare height, so that a short page stays at the top.
    column->addStretch(1);
    // The old content goes later: the button whose click rebuilt the page may still be in its handler.
    if (QWidget* old = scroll_->takeWidget()) {
        // takeWidget() hands the old page over to the caller, so it has to be deleted here. It is
        // hidden at once because the deletion waits for the event loop.
        old->hide();
        old->deleteLater();
    }
    scroll_->setWidget(new PageBody(content, 1180));
    scroll_->verticalScrollBar()->setValue(scrolled);
}

// Builds one lease's card: its name and terms on the left, its rent on the right. A tap opens the
// lease in the editor.
QWidget* RentScreen::leaseCard(const RentContract& lease, const AppL10n& t)
{
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // A lease without a description is titled with its landlord, the same choice the text of its
    // journal entry makes.
    auto* title = styledLabel(lease.description.isEmpty() ? lease.partnerName : lease.description, "titleSmall", nullptr, body);
    title->setWordWrap(true);
    texts->addWidget(title);
    // The parts are collected first and joined at the end, so a lease without an end date or a
    // posted month leaves no empty separator in the line.
    QStringList line {lease.partnerName, t.translate("RentScreen", "From") + QLatin1Char(' ') + formatDate(lease.startsOn)};
    if (lease.endsOn)
        line << t.translate("RentScreen", "To") + QLatin1Char(' ') + formatDate(*lease.endsOn);
    line << (lease.withholds ? withholdingWord(t) + QStringLiteral(" 9 %")
                             : t.translate("RentScreen", "No withholding (business landlord)"));
    if (lease.postedThrough)
        line << t.translate("RentScreen", "posted through") + QLatin1Char(' ') + formatMonth(*lease.postedThrough, t.localeName());
    auto* details = styledLabel(line.join(QStringLiteral(" · ")), "bodySmall", "muted", body);
    details->setObjectName(QStringLiteral("leaseDetails"));
    details->setWordWrap(true);
    texts->addWidget(details);
    row->addLayout(texts, 1);
    auto* figures = new QVBoxLayout;
    figures->setSpacing(2);
    auto* rent = styledLabel(formatMoney(lease.monthlyRent), "monoStrong", nullptr, body);
    rent->setObjectName(QStringLiteral("leaseRent"));
    rent->setAlignment(Qt::AlignRight);
    figures->addWidget(rent);
    if (lease.withholds) {
        // The net is rounded the way the posting rounds it, so the card shows the amount the
        // landlord is credited: a rent of 450.00 less 40.50 gives 409.50.
        auto* net = styledLabel(t.translate("RentScreen", "Net to the landlord") + QLatin1Char(' ')
                                    + formatMoney(cents(lease.monthlyRent - lease.withholding())),
                                "bodySmall", "muted", body);
        net->setObjectName(QStringLiteral("leaseNet"));
        net->setAlignment(Qt::AlignRight);
        figures->addWidget(net);
    }
    row->addLayout(figures);
    AppCard::Options options;
    QPointer<RentScreen> self(this);
    // The lease is captured by value, so a tap opens the one this card was drawn from, even if the
    // list has been replaced since.
    options.onTap = [self, lease] {
        if (self)
            self->edit(lease);
    };
    auto* card = new AppCard(body, options);
    card->setObjectName(QStringLiteral("leaseCard"));
    // Every card has the same object name; this property tells which lease a card stands for.
    card->setProperty("leaseId", lease.id);
    return card;
}

} // namespace merivane

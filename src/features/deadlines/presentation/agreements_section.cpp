/*
 * Shows instalment agreements as cards and stores what the user ticks, switches or deletes in
 * them. build puts the translations, the agreements and the time into members, and rebuild draws
 * the whole column from these, so a change of width needs no new data. For a tick or a switch, a
 * handler makes a changed copy of the agreement, wraps the repository call in a function and gives
 * it to store, which reports a failure. The cards are not altered after a successful write; the
 * new list comes through the watched stream. Handlers outlive their call, so they hold guarded
 * pointers and copies.
 */
#include "features/deadlines/presentation/agreements_section.h"

#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/data/versioned_update.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_card.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_style.h"
#include "features/agreements/data/tax_agreement_repositories.h"
#include "features/agreements/domain/agreement_form.h"
#include "features/agreements/presentation/agreement_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>

namespace merivane {

namespace {

// The explanation names the form's defaults.
constexpr int defaultDownPercent = 20;
// In this file the two defaults only feed the wording of the explanation; no plan is calculated
// from them here.
constexpr int defaultMonths = 12;

// standing.next is read in the next state alone, so it must be set whenever the standing has that
// state. settled and allPaid share one text and are told apart by stateColour.
QString stateText(const AppL10n& t, const AgreementStanding& standing)
{
    switch (standing.state) {
    case AgreementState::settled:
    case AgreementState::allPaid:
        return t.translate("AgreementsSection", "Settled");
    case AgreementState::broken:
        return t.translate("AgreementsSection", "Voided by ATK");
    case AgreementState::overdue:
        return t.translate("AgreementsSection", "%n instalments overdue", nullptr, standing.overdueCount);
    case AgreementState::next:
        return t.translate("AgreementsSection", "Next instalment") + QStringLiteral(": ") + formatDate(standing.next->due)
            + QStringLiteral(" · ") + formatMoney(standing.next->amount);
    }
    return {};
}

// settled is tertiary while allPaid is muted, although both read "Settled". A broken agreement and
// an overdue one share the error colour, so there the text makes the difference.
const char* stateColour(const AgreementStanding& standing)
{
    switch (standing.state) {
    case AgreementState::settled: return "tertiary";
    case AgreementState::broken:
    case AgreementState::overdue: return "error";
    case AgreementState::next:
    case AgreementState::allPaid: return "muted";
    }
    return "muted";
}

QString paidText(const AppL10n& t, const TaxAgreement& agreement)
{
    return t.translate("AgreementsSection", "%1 of %2 paid").arg(formatMoney(agreement.paid()), formatMoney(agreement.total));
}

// The monthly amount is taken from the first instalment whose n is not 0, since n 0 is the down
// payment with an amount of its own. With 20 percent down and 12 months the line ends in "20 % +
// 12 × " and that amount; if later instalments differ, the first still stands for them.
QString termsText(const TaxAgreement& agreement)
{
    QString each;
    for (const Instalment& instalment : agreement.instalments)
        if (instalment.n != 0) {
            each = formatMoney(instalment.amount);
            break;
        }
    return formatDate(agreement.signedOn) + QStringLiteral(" · ") + formatNumber(agreement.downPercent, 0) + QStringLiteral(" % + ")
        + QString::number(agreement.months) + QStringLiteral(" × ") + each;
}

// The sentence is joined from separately translated pieces, so the spaces at their edges matter:
// "...instalments: " + "20" + " % on the day of the agreement, the rest in " + "12" + " monthly
// instalments...". A translation that drops them runs the numbers into the words.
QString explanation(const AppL10n& t)
{
    const QString down = QString::number(defaultDownPercent);
    const QString months = QString::number(defaultMonths);
    return t.translate("AgreementsSection", "The debt is paid in instalments: ") + down
        + t.translate("AgreementsSection", " % on the day of the agreement, the rest in ")
        + months
        + t.translate("AgreementsSection", " monthly instalments. While it is kept, interest stops (art. 24.5) and fines come down 50 % (art. 110.4); a "
                 "missed instalment brings the interest back and ATK may block the accounts again (art. 24.6). Law 08/L-257.");
}

// Stores a changed agreement; a failure shows its error over `context` and answers false.
QCoro::Task<bool> store(QPointer<QWidget> context, std::function<QCoro::Task<>()> write)
{
    // The translations are fetched before the first wait, while context can still be used to find
    // them. The error branch then has them ready however long the write takes.
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    const auto l10n = container ? container->read(appL10nProvider) : nullptr;
    try {
        // write is a parameter and so stays in this coroutine's frame until the task ends. The
        // functions passed in are coroutine lambdas whose captures live in the function object, so
        // releasing it before the wait is over would leave them reading destroyed data.
        auto writing = write();
        co_await std::move(writing);
        co_return true;
    } catch (...) {
        // context may have been destroyed during the write. The answer is then still false, only
        // without a message, and the write's exception is not passed on to the caller.
        if (context && l10n) {
            const QString message = userMessageOf(std::current_exception(), *l10n);
            showSnackBar(context, l10n->translate("AgreementsSection", "The change was not saved: ") + message);
        }
        co_return false;
    }
}

} // namespace

// An overdue count is negative and is turned round for the text: days -3 gives "3 days overdue".
// InstalmentRow words a paid instalment itself and calls this only for unpaid ones.
QString dueText(const AppL10n& t, const DueStatus& status)
{
    switch (status.state) {
    case DueState::dueToday:
        return t.translate("AgreementsSection", "Due today");
    case DueState::overdue:
        return t.translate("AgreementsSection", "%n days overdue", nullptr, -status.days);
    case DueState::done:
    case DueState::soon:
    case DueState::later:
        break;
    }
    return t.translate("AgreementsSection", "%n days left", nullptr, status.days);
}

const char* dueColour(const DueStatus& status)
{
    switch (status.state) {
    case DueState::done: return "tertiary";
    case DueState::overdue: return "error";
    case DueState::later: return "muted";
    case DueState::dueToday:
    case DueState::soon: return nullptr;
    }
    return nullptr;
}

QLabel* codeBadge(const QString& code, bool compact, QWidget* parent)
{
    auto* badge = styledLabel(code, "labelLarge", "onPrimaryContainer", parent);
    badge->setObjectName(QStringLiteral("codeBadge"));
    const int side = compact ? 40 : 48;
    badge->setFixedSize(side, side);
    badge->setAlignment(Qt::AlignCenter);
    const AppColors c = AppTheme::of(parent).colors();
    // The fill colour is written into the style sheet here, so a badge keeps the colour it was
    // made with until it is created again.
    badge->setStyleSheet(QStringLiteral("QLabel { background: %1; border-radius: 10px; font-weight: 700; }").arg(c.primaryContainer.name()));
    return badge;
}

// The arguments are taken by value because the caller's objects may be gone before the write ends.
// Without a provider container nothing is written and the answer is false, with no message.
QCoro::Task<bool> tickInstalment(QPointer<QWidget> context, TaxAgreement agreement, int n, bool paid, QDateTime now)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return false;
    auto repository = container->read(taxAgreementsRepositoryProvider);
    // Only the day of payment is kept: a tick at 14:35 is stored as 00:00 of that day. Unticking
    // passes no day, which marks the instalment unpaid.
    const std::optional<QDateTime> day = paid ? std::optional<QDateTime>(localMidnight(now.date())) : std::nullopt;
    // markPaid gives a changed copy and agreement stays as it was read. The repository's update
    // takes both, so the first must not be modified on the way.
    const TaxAgreement changed = agreement.markPaid(n, day);
    std::function<QCoro::Task<>()> write = [repository, agreement, changed]() -> QCoro::Task<> {
        auto updating = repository->update(agreement, changed);
        co_await std::move(updating);
    };
    auto storing = store(context, std::move(write));
    co_return co_await std::move(storing);
}

// ---- InstalmentRow

InstalmentRow::InstalmentRow(const TaxAgreement& agreement, const Instalment& instalment, const QDateTime& now, bool deadlineForm,
                             bool compact, const AppL10n& t, QWidget* parent)
    : QWidget(parent)
    , agreement_(agreement)
    , n_(instalment.n)
    , now_(now)
    , check_(new QCheckBox)
{
    setObjectName(QStringLiteral("instalmentRow"));
    setProperty("n", instalment.n);
    // Only the date of now counts, so a row drawn at 08:00 and one drawn at 23:50 show the same
    // days left. A paid instalment is done whatever its due day.
    const DueStatus status = dueStatusOf(instalment.due.date(), now.date(), instalment.isPaid());

    QString label;
    // Among the month's deadlines the row stands alone, so its label names the authority and the
    // tax. Inside an agreement's card the head already tells that, and "Instalment 3/12" is
    // enough.
    if (deadlineForm)
        label = instalmentTitle(t, {instalment.n, agreement.months, agreement.downPercent, agreement.taxKind});
    else if (instalment.n == 0)
        label = t.translate("AgreementsSection", "Down payment");
    else
        label = t.translate("AgreementsSection", "Instalment ") + QString::number(instalment.n) + QLatin1Char('/') + QString::number(agreement.months);
    QString second = formatDate(instalment.due) + QStringLiteral(" · ") + formatMoney(instalment.amount);
    if (deadlineForm && !agreement.number.isEmpty())
        second += QStringLiteral(" · ") + agreement.number;
    // paidOn is dereferenced on the strength of isPaid, so isPaid may be true only while a day is
    // set.
    const QString statusText = instalment.isPaid() ? t.translate("AgreementsSection", "Paid") + QLatin1Char(' ') + formatDate(*instalment.paidOn)
                                                   : dueText(t, status);

    auto* inner = new QWidget;
    auto* row = new QHBoxLayout(inner);
    // In the deadline form the surrounding card gives the padding, so the row has no margins. In
    // an agreement's card, 16 on the left indents it below the head.
    row->setContentsMargins(deadlineForm ? 0 : 16, deadlineForm ? 0 : 4, 0, deadlineForm ? 0 : 4);
    row->setSpacing(12);
    if (deadlineForm)
        row->addWidget(codeBadge(QStringLiteral("ATK"), compact, inner));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = styledLabel(label, deadlineForm ? "titleSmall" : "bodyMedium", nullptr, inner);
    title->setObjectName(QStringLiteral("instalmentLabel"));
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* dueLine = styledLabel(second, "bodySmall", "muted", inner);
    dueLine->setObjectName(QStringLiteral("instalmentDue"));
    texts->addWidget(dueLine);
    status_ = styledLabel(statusText, "labelMedium", dueColour(status), inner);
    status_->setObjectName(QStringLiteral("instalmentStatus"));
    // The status label is created once and placed once: under the due line when compact, otherwise
    // in a column of its own before the check box.
    if (compact)
        texts->addWidget(status_);
    row->addLayout(texts, 1);
    if (!compact)
        row->addWidget(status_);
    check_->setObjectName(QStringLiteral("paidCheck"));
    // The box gets its stored state before the signal is connected. In the other order, drawing a
    // paid instalment would count as a tick and start a write.
    check_->setChecked(instalment.isPaid());
    // The instalments of a broken agreement can be seen but not ticked until its status is
    // switched back.
    check_->setEnabled(agreement.status != AgreementStatus::broken);
    row->addWidget(check_);
    connect(check_, &QCheckBox::toggled, this, &InstalmentRow::toggled);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    if (deadlineForm) {
        AppCard::Options options;
        options.padding = compact ? 12 : 16;
        outer->addWidget(new AppCard(inner, options));
    } else {
        outer->addWidget(inner);
    }
}

void InstalmentRow::toggled(bool paid)
{
    QPointer<InstalmentRow> self(this);
    // The row is redrawn from the stored agreement; a write that failed puts the box back.
    QCoro::connect(tickInstalment(self.data(), agreement_, n_, paid, now_), this, [self, paid](bool stored) {
        // Nothing is done after a successful write, and self is checked before the box is touched
        // because the row may have been replaced meanwhile.
        if (!self || stored)
            return;
        // Without the blocker, setChecked would emit toggled and start a second write with the
        // opposite value. For a failed tick paid is true, so the box silently returns to
        // unchecked.
        const QSignalBlocker quiet(self->check_);
        self->check_->setChecked(!paid);
    });
}

// ---- AgreementsSection

AgreementsSection::AgreementsSection(QWidget* parent)
    : ConsumerWidget(parent)
    , column_(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("agreementsSection"));
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(12);
}

// Runs again when the translations or the list of agreements change. The time is taken once here
// and kept in now_, so a redraw after a resize judges due days by the same moment as the last
// build.
void AgreementsSection::build(WidgetRef& ref)
{
    l10n_ = ref.watch(appL10nProvider);
    const AsyncValue<QList<TaxAgreement>> agreements = ref.watch(taxAgreementsStreamProvider);
    agreements_ = agreements.valueOr({});
    now_ = ref.read(clockProvider)->now();
    rebuild();
}

void AgreementsSection::resizeEvent(QResizeEvent* event)
{
    ConsumerWidget::resizeEvent(event);
    // The cards are made anew only when the width crosses the compact limit, not on each step of a
    // resize. compact_ holds the layout last drawn.
    if (ResponsiveContext::isCompact(this) != compact_)
        rebuild();
}

void AgreementsSection::rebuild()
{
    // A resize can arrive before the first build, when there are no translations to draw with yet.
    if (!l10n_)
        return;
    const AppL10n& t = *l10n_;
    compact_ = ResponsiveContext::isCompact(this);
    while (QLayoutItem* item = column_->takeAt(0)) {
        // Later: the menu or check box that changed the list may still be in its handler.
        if (QWidget* widget = item->widget()) {
            // A widget taken out of the layout is still a child of the section and would stay
            // visible at its old place until the deferred deletion, so it is hidden at once.
            widget->hide();
            widget->deleteLater();
        }
        // takeAt passes ownership of the layout item to the caller. Deleting the item does not
        // delete its widget, which is why the widget is dealt with separately above.
        delete item;
    }
    const AppColors c = AppTheme::of(this).colors();
    auto* add = new QPushButton(iconOf(AppIcon::add, c.primary, 18), t.translate("AgreementsSection", "New agreement"));
    add->setObjectName(QStringLiteral("newAgreement"));
    add->setProperty("variant", QStringLiteral("text"));
    add->setAutoDefault(false);
    QPointer<AgreementsSection> self(this);
    connect(add, &QPushButton::clicked, this, [self] {
        if (self)
            QCoro::connect(showAgreementDialog(self.data(), std::nullopt), self.data(), [] {});
    });
    column_->addWidget(new SectionTitle(t.translate("AgreementsSection", "Instalment agreements with ATK"), add));
    auto* text = styledLabel(explanation(t), "bodySmall", "muted");
    text->setObjectName(QStringLiteral("agreementsExplanation"));
    text->setWordWrap(true);
    column_->addWidget(text);
    if (agreements_.isEmpty()) {
        auto* none = styledLabel(t.translate("AgreementsSection", "No agreement with ATK on file."),
                                 "bodyMedium", "muted");
        none->setObjectName(QStringLiteral("noAgreement"));
        column_->addWidget(new AppCard(none));
        return;
    }
    for (const TaxAgreement& agreement : agreements_)
        column_->addWidget(cardOf(agreement, t, compact_));
}

// agreement refers to an element of agreements_, which the next build replaces. What outlives this
// call, such as the menu actions and the rows, therefore holds its own copy.
QWidget* AgreementsSection::cardOf(const TaxAgreement& agreement, const AppL10n& t, bool compact)
{
    const AppColors c = AppTheme::of(this).colors();
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    // Empty parts are left out before joining, so no stray separator appears: number "A-7" and
    // kind "TVSH" give "A-7 · TVSH · " and the total, while with neither the total stands alone.
    QStringList head;
    if (!agreement.number.isEmpty())
        head << agreement.number;
    if (!agreement.taxKind.isEmpty())
        head << agreement.taxKind;
    head << formatMoney(agreement.total);
    auto* headLine = styledLabel(head.join(QStringLiteral(" · ")), "titleSmall", nullptr, body);
    headLine->setObjectName(QStringLiteral("agreementHead"));
    lines->addWidget(headLine);
    auto* terms = styledLabel(termsText(agreement), "bodySmall", "muted", body);
    terms->setObjectName(QStringLiteral("agreementTerms"));
    lines->addWidget(terms);
    // The standing is worked out from the instalments and now_ at each drawing, so an instalment
    // can turn overdue without any change to the stored agreement.
    const AgreementStanding standing = standingOf(agreement, now_);
    auto* state = styledLabel(paidText(t, agreement) + QStringLiteral(" · ") + stateText(t, standing), "labelMedium", stateColour(standing), body);
    state->setObjectName(QStringLiteral("agreementState"));
    state->setWordWrap(true);
    lines->addWidget(state);
    if (!agreement.note.isEmpty()) {
        auto* note = styledLabel(agreement.note, "bodySmall", nullptr, body);
        note->setObjectName(QStringLiteral("agreementNote"));
        note->setWordWrap(true);
        lines->addWidget(note);
    }
    top->addLayout(lines, 1);

    auto* more = new QPushButton(iconOf(AppIcon::moreVert, c.onSurface, 20), QString());
    more->setObjectName(QStringLiteral("agreementMenu"));
    more->setProperty("variant", QStringLiteral("text"));
    more->setAutoDefault(false);
    auto* menu = new QMenu(more);
    QPointer<AgreementsSection> self(this);
    menu->addAction(t.translate("AgreementsSection", "Edit"), this, [self, agreement] {
        if (self)
            QCoro::connect(showAgreementDialog(self.data(), agreement), self.data(), [] {});
    })->setObjectName(QStringLiteral("edit"));
    // The entry names the status it leads to, not the present one. The test must stay the same as
    // in switchStatus, or the menu would promise one change and store another.
    const QString switchText = agreement.status == AgreementStatus::broken ? t.translate("AgreementsSection", "Active")
                                                                           : t.translate("AgreementsSection", "Voided by ATK");
    menu->addAction(switchText, this, [self, agreement] {
        if (self)
            self->switchStatus(agreement);
    })->setObjectName(QStringLiteral("broken"));
    menu->addAction(t.translate("AgreementsSection", "Delete"), this, [self, agreement] {
        if (self)
            self->remove(agreement);
    })->setObjectName(QStringLiteral("delete"));
    more->setMenu(menu);
    top->addWidget(more, 0, Qt::AlignTop);
    column->addLayout(top);

    auto* progress = new QProgressBar(body);
    progress->setObjectName(QStringLiteral("paidProgress"));
    // The bar counts in thousandths because QProgressBar takes whole numbers: a paid share of
    // 0.256 becomes 256 of 1000, finer than percent steps would show.
    progress->setRange(0, 1000);
    progress->setValue(qRound(paidShareOf(agreement) * 1000));
    progress->setTextVisible(false);
    progress->setFixedHeight(3);
    const QColor bar = agreement.status == AgreementStatus::broken ? c.error : c.tertiary;
    progress->setStyleSheet(QStringLiteral("QProgressBar { border: none; background: %1; border-radius: 1px; }"
                                           " QProgressBar::chunk { background: %2; border-radius: 1px; }")
                                .arg(c.surfaceContainerHighest.name(), bar.name()));
    column->addSpacing(4);
    column->addWidget(progress);
    column->addSpacing(4);
    for (const Instalment& instalment : agreement.instalments)
        column->addWidget(new InstalmentRow(agreement, instalment, now_, false, compact, t, body));

    auto* card = new AppCard(body);
    card->setObjectName(QStringLiteral("agreementCard"));
    card->setProperty("agreementId", agreement.id);
    return card;
}

// Only broken leads back to active; any other status becomes broken. A settled agreement switched
// twice thus goes from settled to broken to active and does not return to settled by itself.
void AgreementsSection::switchStatus(TaxAgreement agreement)
{
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        return;
    auto repository = container->read(taxAgreementsRepositoryProvider);
    // The plan and its ticks stay; a settled agreement that is set active again is not re-checked.
    const TaxAgreement changed = agreement.copyWith(agreement.status == AgreementStatus::broken ? AgreementStatus::active : AgreementStatus::broken);
    std::function<QCoro::Task<>()> write = [repository, agreement, changed]() -> QCoro::Task<> {
        auto updating = repository->update(agreement, changed);
        co_await std::move(updating);
    };
    // The result is ignored because store has already shown any error, and the card still shows
    // the unchanged status.
    QCoro::connect(store(QPointer<QWidget>(this), std::move(write)), this, [](bool) {});
}

void AgreementsSection::remove(TaxAgreement agreement)
{
    QPointer<AgreementsSection> self(this);
    const auto l10n = l10n_;
    // The lambda captures nothing and takes all it needs as parameters, which are copied into the
    // coroutine's frame. Captures would be lost with the lambda object when remove returns, while
    // the question is still open.
    auto asking = [](QPointer<AgreementsSection> self, TaxAgreement agreement, std::shared_ptr<const AppL10n> l10n) -> QCoro::Task<> {
        const AppL10n& t = *l10n;
        // The question names the record by kind and number, as in "TVSH · A-7". A number of blanks
        // alone counts as missing and leaves just the kind.
        const QString record = agreement.number.trimmed().isEmpty() ? agreement.taxKind : agreement.taxKind + QStringLiteral(" · ") + agreement.number;
        const Question question = deletionQuestion(self, t, record,
                                                   t.translate("AgreementsSection", "The agreement goes with all its instalments. This cannot be undone."));
        question.dialog->setObjectName(QStringLiteral("deleteAgreementQuestion"));
        auto confirming = askToConfirm(QPointer<QWidget>(self.data()), question.dialog);
        const bool yes = co_await std::move(confirming);
        // The section may have been destroyed while the question was open, so self is tested again
        // even after a yes, before the container is looked up through it.
        if (!yes || !self)
            co_return;
        ProviderContainer* container = providerContainerOf(self);
        if (!container)
            co_return;
        auto repository = container->read(taxAgreementsRepositoryProvider);
        // The delete names the company, so it can only reach a row of the company shown.
        std::function<QCoro::Task<>()> write = [repository, agreement]() -> QCoro::Task<> {
            co_await repository->deleteIn(agreement.companyId, agreement.id);
        };
        auto storing = store(QPointer<QWidget>(self.data()), std::move(write));
        co_await std::move(storing);
    };
    QCoro::connect(asking(self, std::move(agreement), l10n), this, [] {});
}

} // namespace merivane

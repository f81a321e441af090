/*
 * Shows the dialog that asks for a reason before a sale or its fiscal coupon is cancelled, and
 * answers with that decision or with nothing. The invoice's date is checked against the clock
 * first, and that one flag decides whether the reason can be edited and which button is offered.
 * The reason chips, the note and the confirming button work on one shared Choice, which is read
 * again after the dialog has closed. Nothing is cancelled, refunded or booked here: the texts only
 * tell the user what the cancellation means.
 */
#include "features/invoices/presentation/cancel_coupon_dialog.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/law/domain/atk_units.h"
#include "features/invoices/domain/cancelled_money.h"

#include <algorithm>

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon inventoryIcon = AppIcon(0xe179);

// What the dialog has gathered while it is open.
struct Choice {
    std::optional<CancelReason> reason;
    QString note;
    // The `&&` keeps an unset reason from being dereferenced. The note is trimmed first, so one
    // made of spaces counts as empty for isComplete.
    bool isReady() const { return reason && CancelDecision {*reason, note.trimmed()}.isComplete(); }
};

// Lays the facts out as rows of label and value, in the order given. The labels share a fixed
// width so that the values line up, and the second column takes the remaining width.
QWidget* factsGrid(const QList<std::pair<QString, QString>>& facts)
{
    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    grid->setColumnMinimumWidth(0, 110);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const auto& [label, value] : facts) {
        auto* name = styledLabel(label, "bodySmall", "muted");
        name->setFixedWidth(110);
        grid->addWidget(name, row, 0);
        auto* shown = styledLabel(value, "mono");
        // The object name contains the translated label, so it changes with the language; code
        // that finds a value by this name has to use the same translation.
        shown->setObjectName(QStringLiteral("fact-") + label);
        // Lets the user mark and copy a number or an amount, which a label does not allow by
        // default.
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(shown, row, 1);
        ++row;
    }
    return holder;
}

QWidget* consequenceLine(AppIcon icon, const QString& text, const AppColors& colors)
{
    auto* line = new QWidget;
    line->setObjectName(QStringLiteral("consequence"));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    auto* mark = new QLabel;
    mark->setPixmap(iconOf(icon, colors.onSurfaceVariant, 18).pixmap(18, 18));
    // Aligned to the top so that the icon stays beside the first line when the text wraps.
    row->addWidget(mark, 0, Qt::AlignTop);
    auto* label = styledLabel(text, "bodyMedium");
    label->setObjectName(QStringLiteral("consequenceText"));
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return line;
}

// Every method other than "card" reads as cash, so a further method that is refunded on the spot
// would need its own case here.
QString refundMethod(const Payment& payment, const AppL10n& t)
{
    const bool card = payment.method == QLatin1String("card");
    return card ? t.translate("CancelCouponDialog", "Card") : t.translate("CancelCouponDialog", "Cash");
}

// What happens to each payment of the sale, by the way it came in.
QStringList paymentFates(const Invoice& invoice, const AppL10n& t)
{
    // Makes one sentence per payment that is not a return credit. A sale paid partly by card and
    // partly by a payment that stays booked gives two: the first sum goes back now, the second
    // remains as credit.
    QStringList fates;
    for (const Payment& payment : invoice.payments) {
        if (isReturnCredit(payment))
            continue;
        if (staysBookedWhenCancelled(payment))
            fates << formatMoney(payment.amount)
                         + t.translate("CancelCouponDialog", " came by bank: it stays the customer's credit until the refund is recorded.");
        else
            fates << formatMoney(payment.amount) + t.translate("CancelCouponDialog", " goes back to the customer now (")
                         + refundMethod(payment, t) + QStringLiteral(").");
    }
    // Tests the sentences and not the payments, so a sale settled by return credits alone gets
    // this text too, like one without payments.
    if (fates.isEmpty())
        fates << t.translate("CancelCouponDialog", "Nothing was paid: no money goes back.");
    return fates;
}

// The sale's number, its coupon's number, its day, its total and its cashier.
QList<std::pair<QString, QString>> factsOf(const Invoice& invoice, const std::optional<FiscalCoupon>& coupon, const AppL10n& t)
{
    QList<std::pair<QString, QString>> facts {{t.translate("CancelCouponDialog", "Number"), invoice.number}};
    if (coupon)
        facts.append({t.translate("CancelCouponDialog", "Coupon no."), zeroPadded(coupon->couponId, 10)});
    // With a coupon the time shown is the coupon's own time of issue; without one it is the
    // invoice's date.
    facts.append({t.translate("CancelCouponDialog", "Date"), formatDateTime(coupon ? coupon->issuedAt : invoice.date)});
    facts.append({t.translate("CancelCouponDialog", "Total"), formatMoney(invoice.gross())});
    if (!invoice.cashier.isEmpty())
        facts.append({t.translate("CancelCouponDialog", "Cashier"), invoice.cashier});
    return facts;
}

// Why a coupon of another day cannot be cancelled, and what to do instead.
QWidget* anotherDayWarning(const AppL10n& t, const AppColors& colors)
{
    auto* warning = new QWidget;
    warning->setObjectName(QStringLiteral("anotherDayWarning"));
    warning->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the background and the round corners on this frame; a rule without a
    // selector would also reach the labels inside it.
    warning->setStyleSheet(QStringLiteral("#anotherDayWarning { background: %1; border-radius: 10px; }").arg(colors.errorContainer.name()));
    auto* row = new QHBoxLayout(warning);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    auto* mark = new QLabel;
    mark->setPixmap(iconOf(AppIcon::block, colors.onErrorContainer, 20).pixmap(20, 20));
    row->addWidget(mark, 0, Qt::AlignTop);
    auto* text = new QLabel(t.translate("CancelCouponDialog", "This receipt is from another day: it can no longer be cancelled. Take the goods back with a return, "
                                   "which gets its own return coupon."));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: %1;").arg(colors.onErrorContainer.name()));
    row->addWidget(text, 1);
    return warning;
}

// What the cancellation does: to the tax office, to each payment, to the stock, to the books and
// to the original coupon.
void addConsequences(QVBoxLayout* column, const Invoice& invoice, const std::optional<FiscalCoupon>& coupon, const AppL10n& t,
                     const AppColors& colors)
{
    column->addWidget(styledLabel(t.translate("CancelCouponDialog", "What happens"), "titleSmall"));
    // Left out without a coupon, because the sentence names the number of the coupon it refers to.
    if (coupon)
        column->addWidget(consequenceLine(AppIcon::send,
                                          t.translate("CancelCouponDialog", "ATK receives a cancellation coupon that refers to coupon no. ")
                                              + zeroPadded(coupon->couponId, 10) + QLatin1Char('.'),
                                          colors));
    for (const QString& fate : paymentFates(invoice, t))
        column->addWidget(consequenceLine(AppIcon::payments, fate, colors));
    column->addWidget(consequenceLine(inventoryIcon, t.translate("CancelCouponDialog", "The goods go back on the shelf."), colors));
    // One payment that stays booked is enough to change the sentence below: with one in cash and
    // one by bank, the bank wording is used. Without payments any_of is false.
    const bool keepsBankMoney = std::any_of(invoice.payments.cbegin(), invoice.payments.cend(), staysBookedWhenCancelled);
    column->addWidget(consequenceLine(AppIcon::book,
                                      keepsBankMoney ? t.translate("CancelCouponDialog", "The invoice's journal entry is removed; the payments by bank stay in the books.")
                                                     : t.translate("CancelCouponDialog", "The receipt's journal entries and its payment are removed from the books."),
                                      colors));
    column->addWidget(consequenceLine(AppIcon::history,
                                      t.translate("CancelCouponDialog", "The original receipt stays, marked as cancelled, with the reason and who cancelled it."),
                                      colors));
}

// The reason's chips and the note. Each pick or keystroke goes into `choice` and enables the
// confirming button (made later, reached through `confirmGuard`) once the reason is complete.
void addReasonPicker(QVBoxLayout* column, std::shared_ptr<Choice> choice, std::shared_ptr<const AppL10n> l10n, bool allowed,
                     std::shared_ptr<QPointer<QPushButton>> confirmGuard)
{
    // This reference serves only while the function runs. The callbacks outlive it, so they
    // capture the shared `l10n` instead.
    const AppL10n& t = *l10n;
    column->addWidget(styledLabel(t.translate("CancelCouponDialog", "Reason (recorded)"), "titleSmall"));
    QList<ChipOption> options;
    for (CancelReason reason : cancelReasons())
        options.append({toName(reason), cancelReasonText(reason, t)});
    // Made before the chips because `update` captures it, yet placed below them in the column.
    auto* note = new TextFormField;
    note->setObjectName(QStringLiteral("cancelNote"));
    note->input()->setMaxLength(120);
    note->setLabel(t.translate("CancelCouponDialog", "Note (optional)"));
    note->setEnabled(allowed);
    // The chips are made below; the callbacks reach them through this guard.
    auto chipsGuard = std::make_shared<QPointer<FilterChips>>();
    // The one place that carries `choice` over to the widgets. Both callbacks change `choice`
    // first and then call this, so the note's label, the selected chip and the button stay in
    // step.
    const std::function<void()> update = [choice, note, l10n, chipsGuard, confirmGuard] {
        note->setLabel(choice->reason == CancelReason::other ? l10n->translate("CancelCouponDialog", "Describe the reason")
                                                             : l10n->translate("CancelCouponDialog", "Note (optional)"));
        // An unset reason is passed as an empty name, the same value the chips start with.
        if (*chipsGuard)
            (*chipsGuard)->setSelected(choice->reason ? toName(*choice->reason) : QString());
        // The guard is empty on a later day, when addActions makes no confirming button, and turns
        // null if the button is destroyed.
        if (*confirmGuard)
            (*confirmGuard)->setEnabled(choice->isReady());
    };
    auto* chips = new FilterChips(options, QString(), [choice, update](const QString& value) {
        // The value is the option's name, written by toName above and turned back into a reason
        // here. If no reason comes of it, `update` disables the confirming button.
        choice->reason = cancelReasonFromName(value);
        update();
    });
    *chipsGuard = chips;
    chips->setObjectName(QStringLiteral("reasonChips"));
    chips->setEnabled(allowed);
    column->addWidget(chips);
    column->addWidget(note);
    QObject::connect(note, &TextFormField::textEdited, note, [choice, update](const QString& text) {
        // Kept as typed: trimming is left to isReady and to the final answer, so the text in the
        // field is not altered while the user writes.
        choice->note = text;
        update();
    });
}

// The rule the cancellation follows, and who it is recorded for.
void addLegalNote(QVBoxLayout* column, const QString& by, const AppL10n& t)
{
    auto* legal = new QHBoxLayout;
    legal->setSpacing(10);
    legal->addWidget(new AppPill(QStringLiteral("SEF"), PillTone::accent), 0, Qt::AlignTop);
    // This text is a literal in one language, while the line recorded below it goes through
    // translate.
    auto* legalText = styledLabel(QStringLiteral("Kuponi i anulimit duhet të mbajë arsyen dhe t'i referohet kuponit origjinal (UA MF nr. 01/2026, "
                                                 "neni 43 dhe neni 7.2.19; Kërkesat teknike të ATK-së për SEF, neni 25.11). Transaksionet nuk "
                                                 "fshihen kurrë: anulimi është kupon i ri, kuponi origjinal ruhet (neni 25.5). Merivane e lejon "
                                                 "anulimin vetëm ditën e lëshimit; për ditët e kaluara bëhet kthim me kupon kthimi (neni 25.9)."),
                                  "bodySmall", "muted");
    legalText->setObjectName(QStringLiteral("legalNote"));
    legalText->setWordWrap(true);
    legal->addWidget(legalText, 1);
    column->addLayout(legal);
    // Without a name the sentence would have nobody to mention, so it is left out.
    if (!by.isEmpty()) {
        auto* recorded = styledLabel(t.translate("CancelCouponDialog", "Recorded as cancelled by ") + by
                                         + QLatin1Char('.'),
                                     "bodySmall", "muted");
        recorded->setObjectName(QStringLiteral("recordedBy"));
        column->addWidget(recorded);
    }
}

QScrollArea* scrollingBody(QWidget* content, QWidget* context)
{
    auto* scroll = new QScrollArea;
    // Hands ownership of `content` to the scroll area. Its layout has to be in place by now, which
    // is why the caller fills the column first.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The dialog's own surface shows through: the page colour would set the body apart from its
    // title and buttons in the light theme.
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which switches this property on for the widget it is given.
    content->setAutoFillBackground(false);
    // In a window 700 high the body gets at least 500; from a height of 760 upwards the minimum
    // stays at 560.
    scroll->setMinimumHeight(qMin(560, context->window()->height() - 200));
    return scroll;
}

// On the coupon's own day a red button that cancels once the reason is complete; on a later day a
// button that closes the dialog for a return instead.
void addActions(QVBoxLayout* outer, QDialog* dialog, const AppL10n& t, const AppColors& colors, bool allowed, bool hasCoupon,
                std::shared_ptr<Choice> choice, std::shared_ptr<QPointer<QPushButton>> confirmGuard)
{
    // The day is tested before the coupon, so on a later day the button offers a return whether or
    // not the sale has a coupon.
    const QString proceed = !allowed   ? t.translate("CancelCouponDialog", "Return items")
                            : hasCoupon ? t.translate("CancelCouponDialog", "Cancel coupon")
                                        : t.translate("CancelCouponDialog", "Cancel invoice");
    const ActionRow buttons = addActionRow(outer, dialog, t, proceed, t.translate("CancelCouponDialog", "Cancel"));
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    if (allowed) {
        buttons.proceed->setObjectName(QStringLiteral("confirmCancel"));
        buttons.proceed->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }"
                                                      "QPushButton:disabled { background: %3; color: %4; }")
                                           .arg(colors.error.name(), colors.onError.name(), colors.surfaceContainerHigh.name(),
                                                colors.onSurfaceVariant.name()));
        // A new dialog has no reason yet, so the button starts disabled. Storing it in the guard
        // next is what lets the reason's callbacks enable it.
        buttons.proceed->setEnabled(false);
        *confirmGuard = buttons.proceed;
        // Readiness is tested again at the click, so accepting does not rest on the button's state
        // alone.
        QObject::connect(buttons.proceed, &QPushButton::clicked, dialog, [dialog, choice] {
            if (choice->isReady())
                dialog->accept();
        });
    } else {
        buttons.proceed->setObjectName(QStringLiteral("returnItems"));
        buttons.proceed->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; }")
                                           .arg(colors.secondaryContainer.name(), colors.onSecondaryContainer.name()));
        // Closes with a rejection just like the cancel button, so showCancelCouponDialog answers
        // std::nullopt for both.
        QObject::connect(buttons.proceed, &QPushButton::clicked, dialog, &QDialog::reject);
    }
}

} // namespace

// The arguments are taken by value because this is a coroutine: they live in its frame and stay
// valid across the wait, where a reference could be left dangling.
QCoro::Task<std::optional<CancelDecision>> showCancelCouponDialog(QWidget* context, QString by, std::optional<FiscalCoupon> coupon,
                                                                  Invoice invoice)
{
    // Without a context or a container it ends before a dialog is made, and the answer is the same
    // as when the user backs out.
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    // `l10n` keeps the translations alive across the wait; `t` merely refers to them.
    const auto l10n = container->read(appL10nProvider);
    const AppL10n& t = *l10n;
    // Decided once, here: the warning, the enabled state of the inputs and the choice of button
    // all follow this flag and so agree with each other.
    const bool allowed = FiscalRules::canCancelOn(invoice.date, container->read(clockProvider)->now());
    const AppColors colors = AppTheme::of(context).colors();
    // Shared by the widgets' callbacks and this coroutine, so the answer can still be read when
    // the dialog is gone.
    auto choice = std::make_shared<Choice>();
    // The reason's callbacks enable the confirming button, which is made after them.
    auto confirmGuard = std::make_shared<QPointer<QPushButton>>();

    auto* dialog = new QDialog(context);
    dialog->setObjectName(QStringLiteral("cancelCouponDialog"));
    const QString title = coupon ? t.translate("CancelCouponDialog", "Cancel the fiscal coupon")
                                 : t.translate("CancelCouponDialog", "Cancel invoice");
    dialog->setWindowTitle(title);
    // A window 500 wide gives a dialog of 468; from 552 upwards it stays at 520.
    dialog->setFixedWidth(qMin(520, context->window()->width() - 32));
    auto* outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(24, 22, 24, 18);
    outer->setSpacing(12);
    auto* heading = styledLabel(title, "titleLarge");
    heading->setObjectName(QStringLiteral("questionTitle"));
    heading->setWordWrap(true);
    outer->addWidget(heading);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 8, 0);
    column->setSpacing(12);
    column->addWidget(factsGrid(factsOf(invoice, coupon, t)));
    // Only the warning is added on a later day: the consequences and the reason picker still
    // follow, the picker with its inputs disabled.
    if (!allowed)
        column->addWidget(anotherDayWarning(t, colors));
    addConsequences(column, invoice, coupon, t, colors);
    addReasonPicker(column, choice, l10n, allowed, confirmGuard);
    addLegalNote(column, by, t);
    column->addStretch(1);
    outer->addWidget(scrollingBody(content, context), 1);
    addActions(outer, dialog, t, colors, allowed, coupon.has_value(), choice, confirmGuard);

    // The QPointer turns null if the context widget is destroyed while the question is open. After
    // the wait only `choice` is used, not the context or the dialog.
    QCoro::Task<bool> asking = askToConfirm(QPointer<QWidget>(context), dialog);
    const bool accepted = co_await std::move(asking);
    // This test also guarantees that the reason is set before it is dereferenced below.
    if (!accepted || !choice->isReady())
        co_return std::nullopt;
    co_return CancelDecision {*choice->reason, choice->note.trimmed()};
}

} // namespace merivane

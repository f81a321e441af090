/*
 * Runs the counter's two dialogs for a rental, from opening the sheet to the printed contract or
 * the closing message. The two show functions read the language, the clock and, for a return, the
 * fiscal device from the container, wrap the controller's action in a std::function and hand it to
 * the form, which itself touches neither container nor controller. On the click a form gathers its
 * fields into one struct and lets FormSave run the action and report the outcome. Widgets may be
 * gone by the time an action or a dialog ends, hence the guarded pointers and the callbacks copied
 * before use.
 */
#include "features/rentacar/presentation/rent_dialogs.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/rental_contract_print.h"
#include "features/rentacar/actions/rentacar_controller.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr AppIcon walletIcon = AppIcon(0xe850);

// Puts a caption above an input and makes the input a child of the box, so the two move and go
// together. Both forms use it for their two-line condition fields.
QWidget* labelled(const QString& label, QWidget* input, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(styledLabel(label, "labelLarge", "muted", box));
    input->setParent(box);
    column->addWidget(input);
    return box;
}

// Adds the title and a muted line with number, customer and period to the column. The period is
// the one stored in the rental (pickedAt to dueAt), so it does not follow the time chosen in the
// form below it.
QLabel* header(const QString& title, const VehicleRental& r, QVBoxLayout* column, QWidget* parent)
{
    auto* heading = styledLabel(title, "titleLarge", nullptr, parent);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    heading->setWordWrap(true);
    column->addWidget(heading);
    auto* line = styledLabel(r.number + QStringLiteral(" · ") + r.partnerName + QStringLiteral(" · ") + formatDateTime(r.pickedAt)
                                 + QStringLiteral(" → ") + formatDateTime(r.dueAt),
                             "bodySmall", "muted", parent);
    line->setObjectName(QStringLiteral("rentalLine"));
    line->setWordWrap(true);
    column->addWidget(line);
    return heading;
}

// One icon and text row of the return form's list of consequences. `name` becomes the row's object
// name, which tells the rows apart, since the text label inside has the same name in each.
QWidget* infoLine(AppIcon icon, const QString& text, const char* name, QWidget* parent)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* glyph = new QLabel(line);
    glyph->setPixmap(iconOf(icon, AppTheme::of(parent).colors().onSurfaceVariant, 16).pixmap(16, 16));
    glyph->setFixedSize(16, 16);
    // Aligned to the top so that the icon stays beside the first line when the text wraps.
    row->addWidget(glyph, 0, Qt::AlignTop);
    auto* label = styledLabel(text, "bodySmall", nullptr, line);
    label->setObjectName(QStringLiteral("infoText"));
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return line;
}

} // namespace

// ---- handover

HandoverForm::HandoverForm(VehicleRental rental, FixedAsset car, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                           std::function<QCoro::Task<bool>(Handover)> handOver, std::function<void()> onDone,
                           std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , handOver_(std::move(handOver))
    , onDone_(std::move(onDone))
    , at_(now)
    , fuel_(rental.fuelOut.isEmpty() ? QStringLiteral("4/4") : rental.fuelOut)
{
    // Fields start from what the rental already holds, and at_ and fuel_ are set before any widget
    // exists because the time and fuel fields below take their first value from them.
    setObjectName(QStringLiteral("handoverDialog"));
    const AppL10n& t = *l10n;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    header(t.translate("RentDialogs", "Hand over the car") + QStringLiteral(" · ") + car.title(), rental, column, this);
    auto* note = styledLabel(t.translate("RentDialogs", "The car goes out now: km, fuel and condition at handover go on the contract."),
                             "bodyMedium", "muted", this);
    note->setWordWrap(true);
    column->addWidget(note);
    // The chosen time is kept in at_, which is what the save click reads; the field is only its
    // display.
    time_ = dateTimeField(t.translate("RentDialogs", "Handover"), [this](const QDateTime& at) {
        at_ = at;
        time_->setValue(at);
    }, at_, this);
    time_->setObjectName(QStringLiteral("handoverTime"));
    column->addWidget(time_);
    km_ = textFormField("kmOut", t.translate("RentDialogs", "Km at handover"), this);
    // A km reading stored with the rental wins over the car's odometer. With no kmOut and an
    // odometer of 48200 the field opens with 48200; with neither it opens empty rather than with
    // 0, which would look like a reading.
    const std::optional<int> km = rental.kmOut ? rental.kmOut : car.odometer;
    km_->setText(km ? QString::number(*km) : QString());
    auto* fuel = choiceField(t.translate("RentDialogs", "Fuel at handover"), [this](const QString& level) {
        fuel_ = level;
    }, fuelLevels(), fuel_, this);
    fuel->setObjectName(QStringLiteral("fuelOut"));
    deposit_ = amountFormField("deposit", t.translate("RentDialogs", "Deposit"), this);
    deposit_->setText(formatNumber(rental.deposit));
    column->addLayout(rowOf({km_, fuel, deposit_}));
    condition_ = twoLineField("conditionOut", this);
    condition_->setPlainText(rental.conditionOut);
    column->addWidget(labelled(t.translate("RentDialogs", "Condition and equipment at handover"),
                               condition_, this));

    const ActionRow actions = addActionRow(column, this, t, t.translate("RentDialogs", "Save and print the contract"));
    auto* cancel = actions.cancel;
    save_ = actions.proceed;
    save_->setObjectName(QStringLiteral("save"));
    save_->setIcon(iconOf(AppIcon::print, AppTheme::of(this).colors().onPrimary, 18));
    // The callback moves into the handler, its only user, so no member is kept for it. An empty
    // function is allowed and makes the button do nothing.
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    formSave_ = new FormSave(this, nullptr, {save_});
    // A click that comes while a save is still running is dropped, so one handover is not sent
    // twice.
    connect(save_, &QPushButton::clicked, this, [this] {
        if (formSave_->isBusy())
            return;
        // Filled by position in the order at, condition, fuel, km, deposit. Condition and fuel are
        // both strings, so swapping them, or the fields in the struct, would still compile.
        const Handover handover{at_, condition_->toPlainText().trimmed(), fuel_, wholeNumberOf(km_->text()), parseAmount(deposit_->text())};
        // FormSave deals with the outcome and calls onDone_, so nothing is left to do when the
        // task ends.
        QCoro::connect(run(handover), this, [] {});
    });
}

QCoro::Task<> HandoverForm::run(Handover handover)
{
    // The action is copied out of the member and captured by value, as is the handover, so that
    // what runs does not depend on the form still being there.
    const auto handOver = handOver_;
    return formSave_->act([handOver, handover] { return handOver(handover); }, onDone_);
}

// ---- return

RentalReturnForm::RentalReturnForm(VehicleRental rental, FixedAsset car, QDateTime now, bool fiscalDevice,
                                   std::shared_ptr<const AppL10n> l10n, std::function<QCoro::Task<std::optional<PosSale>>(Return)> close,
                                   std::function<void(PosSale)> onClosed, std::function<void()> onFailed, std::function<void()> onCancel,
                                   QWidget* parent)
    : QWidget(parent)
    , rental_(std::move(rental))
    , fiscalDevice_(fiscalDevice)
    , l10n_(std::move(l10n))
    , close_(std::move(close))
    , onClosed_(std::move(onClosed))
    , onFailed_(std::move(onFailed))
    , at_(now)
    , fuel_(rental_.fuelOut.isEmpty() ? QStringLiteral("4/4") : rental_.fuelOut)
    , payment_(rental_.paymentMethod == u"card" ? QStringLiteral("card") : QStringLiteral("cash"))
{
    // rental_ is declared before fuel_ and payment_, so both can be set from it although the
    // parameter has been moved away by then; keep that order in the class. A stored payment method
    // other than "card" starts as cash.
    setObjectName(QStringLiteral("returnDialog"));
    // Taken from the member: the parameter l10n was moved from in the initialiser list.
    const AppL10n& t = *l10n_;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);
    header(t.translate("RentDialogs", "Return the car") + QStringLiteral(" · ") + car.title(), rental_, outer, this);
    // The fields go into a body that scrolls, while the header and the action row sit in the outer
    // column and stay in view on a low window.
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(10);

    // A new return time can change the number of days and with it the price, so this handler
    // refreshes, which the one in the handover form has no need to do.
    time_ = dateTimeField(t.translate("RentDialogs", "Returned"), [this](const QDateTime& at) {
        at_ = at;
        time_->setValue(at);
        refresh();
    }, at_, this);
    time_->setObjectName(QStringLiteral("returnTime"));
    km_ = textFormField("kmIn", t.translate("RentDialogs", "Km at return"), this);
    // Shown only when a reading was taken at handover; without it there is nothing to compare
    // with.
    if (rental_.kmOut)
        km_->setHint(t.translate("RentDialogs", "Km at handover %1").arg(*rental_.kmOut));
    connect(km_, &TextFormField::textEdited, this, [this] { refresh(); });
    auto* fuel = choiceField(t.translate("RentDialogs", "Fuel at return"), [this](const QString& level) {
        fuel_ = level;
    }, fuelLevels(), fuel_, this);
    fuel->setObjectName(QStringLiteral("fuelIn"));
    column->addLayout(rowOf({time_, km_, fuel}));
    condition_ = twoLineField("conditionIn", this);
    column->addWidget(labelled(t.translate("RentDialogs", "Condition at return"), condition_, this));
    extras_ = amountFormField("extras", t.translate("RentDialogs", "Extras"), this);
    extras_->setText(formatNumber(0));
    extrasNote_ = textFormField("extrasNote", t.translate("RentDialogs", "What the extras are for (fuel, damage, delay)"),
                            this);
    for (TextFormField* field : {extras_, extrasNote_})
        connect(field, &TextFormField::textEdited, this, [this] { refresh(); });
    auto* extrasRow = new QHBoxLayout;
    extrasRow->setSpacing(12);
    extrasRow->addWidget(extras_, 1, Qt::AlignTop);
    extrasRow->addWidget(extrasNote_, 2, Qt::AlignTop);
    column->addLayout(extrasRow);

    overLimit_ = styledLabel(QString(), "bodyMedium", "error", this);
    overLimit_->setObjectName(QStringLiteral("overLimit"));
    overLimit_->hide();
    column->addWidget(overLimit_);

    auto* methods = new QHBoxLayout;
    methods->setSpacing(4);
    cash_ = rentButton("paymentCash", t.translate("RentDialogs", "Cash"), "segment", this);
    card_ = rentButton("paymentCard", t.translate("RentDialogs", "Card"), "segment", this);
    // A click toggles a checkable button by itself, so clicking the chosen segment would switch it
    // off. The handlers set payment_ and refresh() then sets both segments from it, which keeps
    // exactly one checked.
    for (QPushButton* segment : {cash_, card_}) {
        segment->setCheckable(true);
        methods->addWidget(segment, 1);
    }
    connect(cash_, &QPushButton::clicked, this, [this] {
        payment_ = QStringLiteral("cash");
        refresh();
    });
    connect(card_, &QPushButton::clicked, this, [this] {
        payment_ = QStringLiteral("card");
        refresh();
    });
    column->addLayout(methods);

    // Empty layouts that hold the places of the price box and the info lines; refresh() replaces
    // the widgets in them without disturbing the fields above.
    previewSlot_ = new QVBoxLayout;
    previewSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(previewSlot_);
    infoSlot_ = new QVBoxLayout;
    infoSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(infoSlot_);
    column->addStretch(1);
    outer->addWidget(formScroll(body, this), 1);

    const ActionRow actions = addActionRow(outer, this, t,
                                           t.translate("RentDialogs", "Close the contract and issue the coupon"));
    auto* cancel = actions.cancel;
    closeButton_ = actions.proceed;
    closeButton_->setObjectName(QStringLiteral("save"));
    closeButton_->setIcon(iconOf(AppIcon::qrCode, AppTheme::of(this).colors().onPrimary, 18));
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    // The extra condition keeps the button disabled while busy_ is set, on top of FormSave's own
    // state. It is asked again when setBusy() calls refreshButtons().
    formSave_ = new FormSave(this, nullptr, {closeButton_}, [this] { return !busy_; });
    connect(closeButton_, &QPushButton::clicked, this, [this] {
        if (busy_ || formSave_->isBusy())
            return;
        // Filled by position in the order at, condition, extrasNote, fuel, km, extras, payment.
        // Four of these are strings, so a wrong order would compile and store, say, the fuel level
        // as the note.
        const Return back{at_, condition_->toPlainText().trimmed(), extrasNote_->text().trimmed(), fuel_, wholeNumberOf(km_->text()),
                          parseAmount(extras_->text()), payment_};
        QCoro::connect(run(back), this, [] {});
    });
    // Has to come last: it reads the fields, segments and slots made above and fills in the first
    // price.
    refresh();
}

VehicleRental RentalReturnForm::preview() const
{
    // Works on a copy, so rental_ keeps the stored values however often the fields change.
    // Condition and fuel are left out here; they reach the controller through Return instead.
    VehicleRental r = rental_;
    r.returnedAt = at_;
    r.extras = cents(parseAmount(extras_->text()));
    r.extrasNote = extrasNote_->text();
    r.kmIn = wholeNumberOf(km_->text());
    r.paymentMethod = payment_;
    return r;
}

void RentalReturnForm::setBusy(bool busy)
{
    // The flag must be set before the buttons are refreshed, because the condition given to
    // FormSave reads it.
    busy_ = busy;
    formSave_->refreshButtons();
}

// Brings everything that depends on the input in line with it: the segments, the km warning, the
// price box and the info lines. It runs once at the end of the constructor and again after each
// change of time, km, extras or payment.
void RentalReturnForm::refresh()
{
    const AppL10n& t = *l10n_;
    const VehicleRental r = preview();
    cash_->setChecked(payment_ == u"cash");
    card_->setChecked(payment_ == u"card");
    // The excess is the km driven less the limit: out at 48200, back at 48950 with a limit of 600
    // gives 48950 - 48200 - 600 = 150 km. The three values are dereferenced unchecked, so
    // overKmLimit() may be true only when all of them are set.
    overLimit_->setVisible(r.overKmLimit());
    if (r.overKmLimit())
        overLimit_->setText(t.translate("RentDialogs", "%1 km over the limit").arg(*r.kmIn - *r.kmOut - *r.kmLimit));

    if (preview_) {
        // Never the sender of what refreshes: freed at once, so no stale copy is found meanwhile.
        delete preview_;
    }
    preview_ = quoteBox(t, r, this);
    previewSlot_->addWidget(preview_);

    // The info lines are made anew as a whole, since which of them appear depends on the device
    // and the deposit and their amounts on the input.
    if (info_) {
        delete info_;
    }
    info_ = new QWidget(this);
    info_->setObjectName(QStringLiteral("returnInfo"));
    auto* lines = new QVBoxLayout(info_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(6);
    lines->addWidget(infoLine(AppIcon::receipt,
                              t.translate("RentDialogs", "A paid sales invoice is written for %1 (%2 × %3, plus extras).")
                                  .arg(formatMoney(r.total()),
                                       t.translate("RentDialogs", "%n days", nullptr, r.days()),
                                       formatMoney(r.dailyRate)),
                              "infoInvoice", info_));
    if (fiscalDevice_)
        lines->addWidget(infoLine(AppIcon::qrCode,
                                  t.translate("RentDialogs", "The fiscal coupon goes to ATK: the business has a fiscal device."),
                                  "infoFiscal", info_));
    if (r.deposit > 0)
        lines->addWidget(infoLine(walletIcon,
                                  t.translate("RentDialogs", "The deposit of %1 goes back to the customer.")
                                      .arg(formatMoney(r.deposit)),
                                  "infoDeposit", info_));
    lines->addWidget(infoLine(AppIcon::directionsCar,
                              t.translate("RentDialogs", "The car is free again; the return time goes into the contract book."),
                              "infoFree", info_));
    infoSlot_->addWidget(info_);
}

QCoro::Task<> RentalReturnForm::run(Return back)
{
    // Copied for the same reason as in the handover form. A result goes to onClosed_, a failure to
    // onFailed_.
    const auto close = close_;
    return formSave_->act<PosSale>([close, back] { return close(back); }, onClosed_, onFailed_);
}

QString closedRentalMessage(const AppL10n& t, const QString& number, const PosSale& sale)
{
    // The sale is stored before its receipt is asked for, so a failed receipt is no lost sale:
    // saying otherwise would lead to selling the rental twice.
    if (sale.error)
        return t.translate("RentDialogs", "Contract %1 closed; the sale is saved, but the fiscal receipt failed: %2")
            .arg(number, *sale.error);
    // Asked only after the error: a sale whose receipt failed and that has no coupon id would
    // otherwise be announced as one without a fiscal device.
    if (!sale.couponId)
        return t.translate("RentDialogs", "Contract %1 closed; the sale is in the books, no fiscal device.")
            .arg(number);
    return t.translate("RentDialogs", "Contract %1 closed, coupon %2.").arg(number, *sale.couponId);
}

// ---- opening them

namespace {

// The stored rental by id in the live list, else the one given.
VehicleRental currentVersion(ProviderContainer* container, const VehicleRental& given)
{
    // A list that has not arrived, or no longer holds the id, leads to the given copy, so the
    // caller gets a rental in either case.
    const auto listedState = container->read(rentalsStreamProvider);
    if (const auto* listed = listedState.valueOrNull())
        for (const VehicleRental& r : *listed)
            if (r.id == given.id)
                return r;
    return given;
}

} // namespace

QCoro::Task<> showHandoverDialog(QWidget* context, VehicleRental rental, FixedAsset car)
{
    // The dialog stays open for as long as the user likes, and the calling widget may be deleted
    // meanwhile; the guarded pointer then turns null. Without a widget or a container nothing
    // opens.
    QPointer<QWidget> caller(context);
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDateTime now = container->read(clockProvider)->now();
    // Captures the container and the rental but not the form, so the action can finish without it.
    std::function<QCoro::Task<bool>(HandoverForm::Handover)> handOver = [container, rental](HandoverForm::Handover h) {
        return container->notifier(rentACarControllerProvider).handover(rental, h.at, h.condition, h.fuel, h.km, h.deposit);
    };
    FormBuilder builder = [rental, car, now, l10n, handOver](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        return new HandoverForm(rental, car, now, l10n, handOver, [closeWith] { closeWith(true); }, [&sheet] { sheet.dismiss(); });
    };
    auto showing = showFormSheet<bool>(context, 640, std::move(builder));
    const std::optional<bool> done = co_await std::move(showing);
    // No value means that the sheet was dismissed, so no contract is printed. The caller is
    // checked too because it serves as the parent for printing.
    if (!done || !caller)
        co_return;
    // The rental captured above still has its values from before the handover. The live list is
    // asked for the stored one so that the contract can show the km, fuel and deposit just
    // entered.
    auto printing = printContract(caller, currentVersion(container, rental), car);
    co_await std::move(printing);
}

QCoro::Task<> showReturnDialog(QWidget* context, VehicleRental rental, FixedAsset car)
{
    QPointer<QWidget> caller(context);
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDateTime now = container->read(clockProvider)->now();
    const std::optional<FiscalDevice> device = container->read(fiscalDeviceProvider);
    // Only decides whether the form mentions the fiscal coupon; the closing itself does not
    // receive it.
    const bool fiscal = device && device->isActive();
    std::function<QCoro::Task<std::optional<PosSale>>(RentalReturnForm::Return)> close = [container, rental, car](RentalReturnForm::Return b) {
        // The arguments follow closeRental's order, not that of Return: the time comes near the
        // end, after the payment.
        return container->notifier(rentACarControllerProvider)
            .closeRental(rental, b.condition, b.extrasNote, b.fuel, b.km, b.extras, b.payment, b.at, car);
    };
    const QString number = rental.number;
    FormBuilder builder = [rental, car, now, fiscal, l10n, close, container, number, caller](FormSheet& sheet) {
        // The result may arrive after the dialog has been closed or hidden. The handler checks
        // this pointer before it touches `sheet`, which it holds by reference.
        const QPointer<QDialog> dialog(sheet.dialog());
        auto* form = new RentalReturnForm(rental, car, now, fiscal, l10n, close, [&sheet, dialog, l10n, number, caller](PosSale sale) {
            if (!dialog || !dialog->isVisible())
                return;
            sheet.close(true);
            // The message appears on the calling widget because the sheet is closing; if the
            // caller has gone it is left out.
            if (caller)
                showSnackBar(caller, closedRentalMessage(*l10n, number, sale));
        }, rentFailureTeller(container, dialog), [&sheet] { sheet.dismiss(); });
        // Closing waits while another rent-a-car change runs.
        waitForRentChanges(container, form, [form](bool busy) { form->setBusy(busy); });
        return form;
    };
    auto showing = showFormSheet<bool>(context, 680, std::move(builder));
    // The result is not needed: the handler inside the form has already closed the sheet and shown
    // the message.
    co_await std::move(showing);
}

} // namespace merivane

/*
 * Shows the three dialogs that change a fleet car: selling it, setting or ending its service, and
 * adding or editing it. Each show function reads what it needs from the ProviderContainer, wraps
 * one call to the rent-a-car controller in a std::function and passes it to a form built inside
 * showFormSheet(). The forms know nothing of the container: they collect input, run the call
 * through FormSave::act() and report back through callbacks that close the sheet. What widgets do
 * not hold, such as a chosen date or payment, lives in members that the field callbacks write and
 * the submit reads.
 */
#include "features/rentacar/presentation/vehicle_dialogs.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/confirm_dialog.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/partners/presentation/partner_picker.h"
#include "features/rentacar/domain/vehicle_archive.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/actions/rentacar_controller.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

namespace {

QLabel* title(const QString& text, QWidget* parent)
{
    auto* heading = styledLabel(text, "titleLarge", nullptr, parent);
    heading->setObjectName(QStringLiteral("dialogTitle"));
    heading->setWordWrap(true);
    return heading;
}

// Keeps what is typed in capitals, the cursor where it was.
void typeInCapitals(TextFormField* field)
{
    // QLineEdit emits textEdited for the user's edits and not for setText(), so the correction
    // below does not call this handler again. For the same reason, text filled in by code is not
    // raised to capitals here, and VehicleEditor::draft() does it once more.
    QLineEdit* input = field->input();
    QObject::connect(input, &QLineEdit::textEdited, input, [input](const QString& text) {
        const QString upper = text.toUpper();
        // Leaving early matters because setText() clears the undo history and the selection and
        // moves the cursor to the end. The cursor is read before the call and put back after it,
        // so typing in the middle of a plate goes on from there.
        if (upper == text)
            return;
        const int cursor = input->cursorPosition();
        input->setText(upper);
        input->setCursorPosition(cursor);
    });
}

// The zero timer runs once control is back in the event loop, after the form's constructor has
// finished, since focus set on a widget still under construction may not hold. With the input as
// context, the call is dropped if the input is destroyed first.
void focusWhenShown(QWidget* input)
{
    QTimer::singleShot(0, input, [input] { input->setFocus(Qt::OtherFocusReason); });
}

// The returned check owns its Validators, so it stays usable for as long as the field keeps it,
// well after this function has returned.
FieldCheck amountCheck(const std::shared_ptr<const AppL10n>& l10n)
{
    return [validators = Validators(l10n)](const QString& text) { return validators.amount(text); };
}

FieldCheck requiredCheck(const std::shared_ptr<const AppL10n>& l10n)
{
    return [validators = Validators(l10n)](const QString& text) { return validators.required(text); };
}

} // namespace

// ---- sale

VehicleSaleForm::VehicleSaleForm(FixedAsset car, QDate today, bool vatRegistered, std::shared_ptr<const AppL10n> l10n,
                                 std::function<QCoro::Task<std::optional<Invoice>>(Sale)> sell, std::function<void(Invoice)> onSold,
                                 std::function<void()> onFailed, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , car_(std::move(car))
    , vatRegistered_(vatRegistered)
    , l10n_(std::move(l10n))
    , sell_(std::move(sell))
    , onSold_(std::move(onSold))
    , onFailed_(std::move(onFailed))
    , date_(today)
{
    setObjectName(QStringLiteral("sellDialog"));
    const AppL10n& t = *l10n_;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);
    outer->addWidget(title(t.translate("VehicleDialogs", "Sell the car") + QStringLiteral(" · ") + car_.title(), this));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(10);

    // A cleared date is not accepted: the callback keeps the last day in date_ and writes it back
    // into the field, so a sale always carries a day. The callback reads dateField_ through this
    // when it runs, by which time the member has been assigned.
    dateField_ = dateField(t.translate("VehicleDialogs", "Date"), [this](std::optional<QDate> day) {
        if (day)
            date_ = *day;
        dateField_->setValue(date_);
    }, date_, this);
    dateField_->setObjectName(QStringLiteral("saleDate"));
    price_ = amountFormField("salePrice", t.translate("VehicleDialogs", "Sale price (VAT included)"), this);
    price_->setCheck(amountCheck(l10n_));
    // The result line follows each edit of the price, before any validation.
    connect(price_, &TextFormField::textEdited, this, [this] { refresh(); });
    column->addLayout(rowOf({dateField_, price_}));

    // Picking a partner copies the name into the buyer field, which stays editable, so the
    // invoice's buyer text may differ from the partner's name while the id still comes from the
    // picker. buyer_ is created just below; the callback reads the member only when a partner is
    // picked.
    picker_ = new PartnerPickerField(std::nullopt, [this](const Partner& partner) { buyer_->setText(partner.name); }, true, this);
    picker_->setObjectName(QStringLiteral("buyerPartner"));
    column->addWidget(picker_);
    buyer_ = textFormField("buyer", t.translate("VehicleDialogs", "Buyer"), this);
    buyer_->setCheck(requiredCheck(l10n_));
    column->addWidget(buyer_);

    auto* methods = new QHBoxLayout;
    methods->setSpacing(4);
    // The value is the code handed to the controller as the payment and also the tail of the
    // segment's object name, which refresh() compares. The label is only for display and changes
    // with the language.
    struct Method {
        const char* value;
        QString label;
    };
    for (const Method& m : {Method{"bank", t.translate("VehicleDialogs", "Bank transfer")},
                            Method{"cash", t.translate("VehicleDialogs", "Cash")},
                            Method{"later", t.translate("VehicleDialogs", "Unpaid")}}) {
        auto* segment = rentButton("payment", m.label, "segment", this);
        // Replaces the shared name "payment" given just above. Each segment needs its own name,
        // because refresh() finds the chosen one by it.
        segment->setObjectName(QStringLiteral("payment-") + QLatin1String(m.value));
        segment->setCheckable(true);
        // A click on a checkable button toggles it, so clicking the chosen segment would leave
        // none checked. refresh() sets all of them from payment_ again, which makes the group
        // exclusive without a QButtonGroup.
        connect(segment, &QPushButton::clicked, this, [this, value = QString::fromLatin1(m.value)] {
            payment_ = value;
            refresh();
        });
        methods->addWidget(segment, 1);
        payments_.append(segment);
    }
    column->addLayout(methods);

    auto* summary = new QFrame(this);
    summary->setObjectName(QStringLiteral("saleSummary"));
    summary->setAttribute(Qt::WA_StyledBackground);
    summary->setStyleSheet(
        QStringLiteral("#saleSummary { background: %1; border-radius: 12px; }").arg(AppTheme::of(this).colors().surfaceContainerHigh.name()));
    auto* lines = new QVBoxLayout(summary);
    lines->setContentsMargins(14, 12, 14, 12);
    lines->setSpacing(6);
    lines->addWidget(sumLine(t.translate("VehicleDialogs", "Cost"), formatMoney(car_.cost), summary));
    lines->addWidget(sumLine(t.translate("VehicleDialogs", "Accumulated"), formatMoney(car_.accumulated), summary));
    lines->addWidget(sumLine(t.translate("VehicleDialogs", "Book value"), formatMoney(cents(car_.bookValue())), summary));
    auto* divider = new QFrame(summary);
    divider->setFrameShape(QFrame::HLine);
    divider->setObjectName(QStringLiteral("divider"));
    lines->addWidget(divider);
    QWidget* resultLine = sumLine(t.translate("VehicleDialogs", "Result of the sale"), QString(), summary, true);
    resultLine->setObjectName(QStringLiteral("saleResult"));
    // The line is created with an empty value and filled by refresh(). The lookup depends on
    // sumLine() naming its value label "sumValue"; refresh() dereferences the pointer unchecked,
    // so the two names must stay in step.
    result_ = resultLine->findChild<QLabel*>(QStringLiteral("sumValue"));
    lines->addWidget(resultLine);
    column->addWidget(summary);

    // Legal references read in Albanian whatever the language of the interface.
    auto* legal = styledLabel(QStringLiteral("Shitja e veturës është furnizim i tatueshëm: faturë shitjeje me TVSH kur kompania është në "
                                             "TVSH (Ligji 05/L-037); aseti hiqet nga regjistri me vlerën kontabël dhe rezultati "
                                             "(fitim/humbje) del nga çmimi minus vlerën kontabël (Ligji 06/L-105, neni 16). Dokumentet "
                                             "ruhen 6 vjet (Ligji 08/L-257, neni 6.3.1)."),
                              "bodySmall", "muted", this);
    legal->setObjectName(QStringLiteral("legalNote"));
    legal->setWordWrap(true);
    column->addWidget(legal);
    column->addStretch(1);
    outer->addWidget(formScroll(body, this), 1);

    const ActionRow actions = addActionRow(outer, this, t, t.translate("VehicleDialogs", "Sell the car"));
    auto* cancel = actions.cancel;
    sellButton_ = actions.proceed;
    sellButton_->setObjectName(QStringLiteral("sell"));
    // The callback is moved into the slot, not kept as a member, and may be empty, hence the test
    // before the call.
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    // The extra condition lets a change running elsewhere block the button too. It is evaluated
    // again when setBusy() calls refreshButtons().
    formSave_ = new FormSave(this, nullptr, {sellButton_}, [this] { return !busy_; });
    // Inside the constructor the plain name sell means the std::function parameter, already moved
    // from, so the method has to be called through this.
    connect(sellButton_, &QPushButton::clicked, this, [this] { this->sell(); });
    focusWhenShown(price_->input());
    // Comes last because it needs the payment segments, the price field and the result label. It
    // marks the initial payment and shows a first result before anything is typed.
    refresh();
}

// Worked out from the text in the price field at this moment and used for display only. The Sale
// that is submitted carries the price, not this figure. The book value is rounded to cents first,
// so the result agrees with the book value line above it.
double VehicleSaleForm::result() const
{
    return vehicle_archive::saleResult(parseAmount(price_->text()), cents(car_.bookValue()), vatRegistered_);
}

// Tells the form that a rent-a-car change is running outside it. Only the flag changes here; the
// button follows when FormSave evaluates its condition again, so it must be called after the
// constructor has created formSave_.
void VehicleSaleForm::setBusy(bool busy)
{
    busy_ = busy;
    formSave_->refreshButtons();
}

void VehicleSaleForm::refresh()
{
    // With payment_ set to "cash", only the segment named "payment-cash" ends up checked and the
    // other two are cleared.
    for (QPushButton* segment : payments_)
        segment->setChecked(segment->objectName() == QStringLiteral("payment-") + payment_);
    result_->setText(signedMoney(result()));
}

// Both kinds of busy are tested again here: busy_ for a change running elsewhere, and isBusy() for
// this form's own sale. A second call during a sale therefore returns before it can write another
// invoice.
void VehicleSaleForm::sell()
{
    if (busy_ || formSave_->isBusy())
        return;
    // The three results are taken before they are combined. Joined in one condition with &&, the
    // first failure would skip the other checks, and the user would see the mistakes one at a
    // time.
    const bool priceValid = price_->validate();
    const bool partnerChosen = picker_->validate();
    const bool buyerValid = buyer_->validate();
    if (!priceValid || !partnerChosen || !buyerValid)
        return;
    // The picker's value is dereferenced here, so its validation must have passed first. The empty
    // continuation is enough because success and failure are reported by the callbacks given to
    // act().
    QCoro::connect(run(Sale{buyer_->text().trimmed(), date_, payment_, picker_->value()->id, parseAmount(price_->text())}), this, [] {});
}

QCoro::Task<> VehicleSaleForm::run(Sale sale)
{
    // A local copy of the function is captured together with the sale, so the running call does
    // not reach back into the form for either.
    const auto sell = sell_;
    return formSave_->act<Invoice>([sell, sale] { return sell(sale); }, onSold_, onFailed_);
}

// ---- service

VehicleServiceForm::VehicleServiceForm(FixedAsset car, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                                       std::function<QCoro::Task<bool>(std::optional<QDate>, QString)> store,
                                       std::function<void()> onDone, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , store_(std::move(store))
    , onDone_(std::move(onDone))
    , until_(car.serviceUntil.value_or(now.addSecs(72 * 3600).date()))
{
    setObjectName(QStringLiteral("serviceDialog"));
    const AppL10n& t = *l10n;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(title(t.translate("VehicleDialogs", "Put in service") + QStringLiteral(" · ") + car.title(), this));
    // until_ starts from the car's present serviceUntil, or from the day 72 hours from now: opened
    // on a Monday at 14:00, it proposes Thursday. As with the sale date, clearing the field puts
    // the last day back, so saving always sends one.
    untilField_ = dateField(t.translate("VehicleDialogs", "To"), [this](std::optional<QDate> day) {
        if (day)
            until_ = *day;
        untilField_->setValue(until_);
    }, until_, this);
    untilField_->setObjectName(QStringLiteral("serviceUntil"));
    column->addWidget(untilField_);
    reason_ = textFormField("serviceReason", t.translate("VehicleDialogs", "Reason (service, damage)"), this);
    reason_->setText(car.serviceNote);
    column->addWidget(reason_);

    auto* actions = new QHBoxLayout;
    // Offered only for a car that already has an end date. It sends no date and an empty note,
    // which ends the service, whatever stands in the fields above.
    if (car.serviceUntil) {
        auto* back = rentButton("backOnRoad", t.translate("VehicleDialogs", "Back on the road"), "text", this);
        connect(back, &QPushButton::clicked, this, [this] {
            if (!formSave_->isBusy())
                QCoro::connect(run(std::nullopt, QString()), this, [] {});
        });
        actions->addWidget(back);
    }
    actions->addStretch(1);
    auto* cancel = rentButton("cancel", t.translate("VehicleDialogs", "Cancel"), "text", this);
    auto* save = rentButton("save", t.translate("VehicleDialogs", "Save"), "filled", this);
    actions->addWidget(cancel);
    actions->addWidget(save);
    column->addLayout(actions);
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    // No buttons are handed to FormSave here, so both handlers test isBusy() themselves; without
    // that, a second click would store twice. formSave_ is assigned after the back button is
    // connected, which is fine because the handler reads it at the click.
    formSave_ = new FormSave(this, nullptr, {});
    connect(save, &QPushButton::clicked, this, [this] {
        if (!formSave_->isBusy())
            QCoro::connect(run(until_, reason_->text().trimmed()), this, [] {});
    });
}

QCoro::Task<> VehicleServiceForm::run(std::optional<QDate> until, QString note)
{
    // A failed change is told by the controller's state; the dialog closes either way.
    const auto store = store_;
    return formSave_->act([store, until, note] { return store(until, note); }, onDone_, onDone_);
}

// ---- editor

namespace {

// These texts are both shown and stored: the chosen one goes into fuelType as it stands and
// appears as a chip on the card. They are left untranslated, so a car keeps the same value
// whatever the interface language. The gearboxes below follow the same rule.
QStringList fuelTypes()
{
    return {QStringLiteral("Benzinë"), QStringLiteral("Naftë"), QStringLiteral("Hibrid"), QStringLiteral("Elektrik"), QStringLiteral("Gaz")};
}

QStringList gearboxes() { return {QStringLiteral("Manual"), QStringLiteral("Automatik")}; }

} // namespace

VehicleEditor::VehicleEditor(std::optional<FixedAsset> asset, Company company, QDate today, std::shared_ptr<const AppL10n> l10n,
                             std::function<QCoro::Task<bool>(FixedAsset)> save, std::function<void()> onSaved,
                             std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , edited_(std::move(asset))
    , company_(std::move(company))
    , l10n_(std::move(l10n))
    , save_(std::move(save))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("vehicleEditor"));
    const AppL10n& t = *l10n_;
    const std::optional<FixedAsset>& car = edited_;
    // Set before any field is built, because the choice and date fields take them as starting
    // values. From then on the callbacks write the members, and draft() reads them instead of
    // asking the widgets. A new car starts with no class.
    class_ = car ? car->vehicleClass : QString();
    fuel_ = car ? car->fuelType : QStringLiteral("Benzinë");
    gearbox_ = car ? car->gearbox : QStringLiteral("Manual");
    purchased_ = car ? car->purchaseDate : today;

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);
    outer->addWidget(title(car ? car->title() : t.translate("VehicleDialogs", "New vehicle"), this));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(10);

    name_ = textFormField("makeModel", t.translate("VehicleDialogs", "Make and model"), this);
    name_->setCheck(requiredCheck(l10n_));
    // The classes on offer come from the company's rental settings, which is one reason the editor
    // cannot open without a company.
    auto* vehicleClass = choiceField(t.translate("VehicleDialogs", "Class"), [this](const QString& chosen) { class_ = chosen; },
                                     company_.rentalSettings.classes, class_, this);
    vehicleClass->setObjectName(QStringLiteral("vehicleClass"));
    column->addLayout(rowOf({name_, vehicleClass}));

    plate_ = textFormField("plate", t.translate("VehicleDialogs", "Plate"), this);
    plate_->setCheck(requiredCheck(l10n_));
    typeInCapitals(plate_);
    vin_ = textFormField("vin", t.translate("VehicleDialogs", "Chassis no. (VIN)"), this);
    typeInCapitals(vin_);
    rate_ = amountFormField("dailyRate", t.translate("VehicleDialogs", "List price per day"), this);
    rate_->setCheck(amountCheck(l10n_));
    column->addLayout(rowOf({plate_, vin_, rate_}));

    auto* fuel = choiceField(t.translate("VehicleDialogs", "Fuel"), [this](const QString& chosen) { fuel_ = chosen; }, fuelTypes(), fuel_, this);
    fuel->setObjectName(QStringLiteral("fuelType"));
    auto* gearbox = choiceField(t.translate("VehicleDialogs", "Gearbox"), [this](const QString& chosen) { gearbox_ = chosen; }, gearboxes(),
                                gearbox_, this);
    gearbox->setObjectName(QStringLiteral("gearbox"));
    seats_ = textFormField("seats", t.translate("VehicleDialogs", "Seats"), this);
    odometer_ = textFormField("odometer", t.translate("VehicleDialogs", "Odometer (km)"), this);
    column->addLayout(rowOf({fuel, gearbox, seats_, odometer_}));

    // The field is looked up by name because it has no member of its own. The name is given right
    // after creation, so the lookup string and that name must stay equal.
    auto* purchase = dateField(t.translate("VehicleDialogs", "Purchase date"), [this](std::optional<QDate> day) {
        if (day)
            purchased_ = *day;
        findChild<DateOnlyField*>(QStringLiteral("purchaseDate"))->setValue(purchased_);
    }, purchased_, this);
    purchase->setObjectName(QStringLiteral("purchaseDate"));
    cost_ = amountFormField("cost", t.translate("VehicleDialogs", "Cost"), this);
    cost_->setCheck(amountCheck(l10n_));
    life_ = textFormField("usefulLife", t.translate("VehicleDialogs", "Useful life (years)"), this);
    life_->setHint(t.translate("VehicleDialogs", "20 % a year"));
    column->addLayout(rowOf({purchase, cost_, life_}));

    auto* noteBox = new QWidget(this);
    auto* noteColumn = new QVBoxLayout(noteBox);
    noteColumn->setContentsMargins(0, 0, 0, 0);
    noteColumn->setSpacing(6);
    noteColumn->addWidget(styledLabel(t.translate("VehicleDialogs", "Note"), "labelLarge", "muted", noteBox));
    note_ = twoLineField(QStringLiteral("note"), noteBox);
    noteColumn->addWidget(note_);
    column->addWidget(noteBox);
    column->addStretch(1);
    outer->addWidget(formScroll(body, this), 1);

    // Filling comes after all fields exist. An unset odometer is shown as an empty field and not
    // as 0, so that draft() can tell unknown from zero when it reads the text back.
    if (car) {
        name_->setText(car->name);
        plate_->setText(car->plate);
        vin_->setText(car->vin);
        rate_->setText(formatNumber(car->dailyRate));
        seats_->setText(QString::number(car->seats.value_or(5)));
        odometer_->setText(car->odometer ? QString::number(*car->odometer) : QString());
        cost_->setText(formatNumber(car->cost));
        life_->setText(QString::number(car->usefulLifeYears));
        note_->setPlainText(car->note);
    } else {
        // A new car starts with five seats, a cost of zero and the useful life of the vehicles
        // category. The name takes the focus only here; an existing car opens without a field
        // being chosen for it.
        seats_->setText(QStringLiteral("5"));
        cost_->setText(formatNumber(0));
        life_->setText(QString::number(AssetCategory(AssetCategory::vehicles).years()));
        focusWhenShown(name_->input());
    }

    const ActionRow actions = addActionRow(outer, this, t, t.translate("VehicleDialogs", "Save"));
    auto* cancel = actions.cancel;
    saveButton_ = actions.proceed;
    saveButton_->setObjectName(QStringLiteral("save"));
    connect(cancel, &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    formSave_ = new FormSave(this, nullptr, {saveButton_});
    // As in the sale form, the plain name save is the constructor's parameter here, so the method
    // is reached through this.
    connect(saveButton_, &QPushButton::clicked, this, [this] { this->save(); });
}

// Builds a complete FixedAsset from scratch, not by changing the old one. Whatever the form does
// not show must therefore be copied from edited_ by hand, or saving would reset it. A field newly
// added to FixedAsset needs a line here too.
FixedAsset VehicleEditor::draft() const
{
    const std::optional<FixedAsset>& old = edited_;
    FixedAsset car;
    car.id = old ? old->id : id_;
    car.companyId = company_.id;
    car.category = AssetCategory::vehicles;
    car.name = name_->text().trimmed();
    // Capitals are enforced again because typeInCapitals() acts only on typing, while plates and
    // chassis numbers loaded from an existing car come in through setText().
    car.plate = plate_->text().trimmed().toUpper();
    car.vin = vin_->text().trimmed().toUpper();
    car.purchaseDate = purchased_;
    car.cost = parseAmount(cost_->text());
    // The useful life has no check on its field, so text that is not a whole number becomes 5
    // years here, which the card then shows as 100 / 5 = 20 %. The odometer and the seats have no
    // such fallback and stay unset.
    car.usefulLifeYears = wholeNumberOf(life_->text()).value_or(5);
    // The ledger values are not editable. For an existing car the account, residual value and
    // depreciation so far are carried over, so editing a name does not lose what has been written
    // off. A new car starts at account 0400 with nothing depreciated.
    car.account = old ? old->account : QStringLiteral("0400");
    car.residualValue = old ? old->residualValue : 0;
    car.accumulated = old ? old->accumulated : 0;
    car.depreciatedThrough = old ? old->depreciatedThrough : std::nullopt;
    car.isDisposed = false;
    car.soldOn = std::nullopt;
    car.soldPrice = std::nullopt;
    car.soldTo.clear();
    car.odometer = wholeNumberOf(odometer_->text());
    car.seats = wholeNumberOf(seats_->text());
    car.note = note_->toPlainText().trimmed();
    car.vehicleClass = class_;
    car.fuelType = fuel_;
    car.gearbox = gearbox_;
    car.dailyRate = parseAmount(rate_->text());
    // Service is changed through VehicleServiceForm; carrying both values over keeps a car in
    // service when its other details are edited.
    car.serviceUntil = old ? old->serviceUntil : std::nullopt;
    car.serviceNote = old ? old->serviceNote : QString();
    return car;
}

void VehicleEditor::save()
{
    if (formSave_->isBusy())
        return;
    // Only these four must pass. The chassis number may stay empty, and seats, odometer and useful
    // life are read leniently by draft().
    if (!validateAll({name_, plate_, rate_, cost_}))
        return;
    // The id is made once and kept in the form. If a save fails and the user tries again, the
    // second attempt carries the same id and so does not describe a second car. It must be set
    // before draft(), which reads it.
    if (!edited_ && id_.isEmpty())
        id_ = newId();
    QCoro::connect(store(draft()), this, [] {});
}

QCoro::Task<> VehicleEditor::store(FixedAsset car)
{
    // A failed save keeps the form as typed; the controller's state carries the error.
    const auto save = save_;
    return formSave_->act([save, car] { return save(car); }, onSaved_);
}

// ---- opening them

QCoro::Task<> showSellDialog(QWidget* context, FixedAsset car)
{
    // The page may be destroyed while the dialog is open or the sale is running. The QPointer
    // turns null in that case, so the snack bar is skipped instead of being shown on a dead
    // widget.
    QPointer<QWidget> caller(context);
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->now().date();
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    // With no company selected the sale is treated as one without VAT, and the dialog still opens.
    const bool vat = company && company->isVatRegistered;
    // The car is copied into the function, so the sale concerns the car as it was when the dialog
    // opened. The container is held as a plain pointer and must outlive the dialog.
    std::function<QCoro::Task<std::optional<Invoice>>(VehicleSaleForm::Sale)> sell = [container, car](VehicleSaleForm::Sale s) {
        return container->notifier(rentACarControllerProvider).sellVehicle(car, s.buyer, s.date, s.payment, s.partnerId, s.price);
    };
    FormBuilder builder = [car, today, vat, l10n, sell, container, caller](FormSheet& sheet) {
        const QPointer<QDialog> dialog(sheet.dialog());
        auto* form = new VehicleSaleForm(car, today, vat, l10n, sell, [&sheet, dialog, l10n, caller](Invoice invoice) {
            // The user may close the dialog while the sale is still running. The QPointer is
            // tested before the sheet is touched, because the sheet is captured by reference and
            // may be gone along with the dialog. In that case the success passes without a message
            // here.
            if (!dialog || !dialog->isVisible())
                return;
            sheet.close(true);
            if (caller)
                showSnackBar(caller, l10n->translate("VehicleDialogs", "Invoice %1 written; the car is in the archive.")
                                         .arg(invoice.number));
        }, rentFailureTeller(container, dialog), [&sheet] { sheet.dismiss(); });
        // Selling waits while another rent-a-car change runs.
        waitForRentChanges(container, form, [form](bool busy) { form->setBusy(busy); });
        // The state is also read once directly, so a form opened in the middle of a change starts
        // with selling blocked instead of waiting for the next notice.
        form->setBusy(container->read(rentACarControllerProvider).isLoading());
        return form;
    };
    // The builder is moved in and holds copies of the car and the texts. Awaiting the sheet keeps
    // this coroutine pending until the sheet's own task finishes, which is what launch() follows
    // on the card's side.
    auto showing = showFormSheet<bool>(context, 600, std::move(builder));
    co_await std::move(showing);
}

QCoro::Task<> showServiceDialog(QWidget* context, FixedAsset car)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDateTime now = container->read(clockProvider)->now();
    // The form passes a date to set the service or no date to end it; both go through the same
    // controller call. The note is an own copy and can be moved on.
    std::function<QCoro::Task<bool>(std::optional<QDate>, QString)> store = [container, car](std::optional<QDate> until, QString note) {
        return container->notifier(rentACarControllerProvider).setService(car, until, std::move(note));
    };
    FormBuilder builder = [car, now, l10n, store](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        // The first callback is used by the form for success and failure alike, so a result of
        // true means that the attempt has ended, not that it succeeded. Cancelling dismisses the
        // sheet without a result from here.
        return new VehicleServiceForm(car, now, l10n, store, [closeWith] { closeWith(true); }, [&sheet] { sheet.dismiss(); });
    };
    auto showing = showFormSheet<bool>(context, 480, std::move(builder));
    co_await std::move(showing);
}

QCoro::Task<> showVehicleEditor(QWidget* context, std::optional<FixedAsset> asset)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    // A company is needed before anything is built: the draft is stamped with its id and the class
    // list comes from its settings. Without one the function ends silently and no dialog appears.
    // The check also makes the dereference in the builder valid.
    if (!company)
        co_return;
    const auto l10n = container->read(appL10nProvider);
    const QDate today = container->read(clockProvider)->now().date();
    // Unlike the other two, this function captures no car, since the form supplies a whole
    // FixedAsset. Adding and editing share it; a kept or a newly made id is what tells them apart.
    std::function<QCoro::Task<bool>(FixedAsset)> save = [container](FixedAsset car) {
        return container->notifier(rentACarControllerProvider).saveVehicle(std::move(car));
    };
    FormBuilder builder = [asset, company, today, l10n, save](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        // No failure callback is passed, so a failed save leaves the sheet open, and
        // closeWith(true) runs only after a successful one. An empty asset opens the editor for a
        // new vehicle.
        return new VehicleEditor(asset, *company, today, l10n, save, [closeWith] { closeWith(true); }, [&sheet] { sheet.dismiss(); });
    };
    auto showing = showFormSheet<bool>(context, 720, std::move(builder));
    co_await std::move(showing);
}

} // namespace merivane

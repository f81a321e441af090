/*
 * Shows the form that makes or changes a rental and, when it is saved as handed over, prints its
 * contract. showRentalEditor() gathers the data, opens the form in a sheet and waits for the
 * result. Inside the form, the controls write to members such as pickup_, due_ and chosen_, and
 * refresh() then derives the quote, the clash and the visible parts from them. save() checks the
 * entries and store() waits for the change: success closes the sheet with the rental and its car,
 * failure leaves the form open for another try.
 */
#include "features/rentacar/presentation/rental_editor.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/utils/formats.h"
#include "core/utils/validators.h"
#include "core/widgets/controls.h"
#include "core/widgets/field_reveal.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/form_save.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/assets/data/assets_repositories.h"
#include "features/companies/data/companies_repository.h"
#include "features/partners/data/partner_repositories.h"
#include "features/partners/presentation/partner_picker.h"
#include "features/rentacar/data/rental_repositories.h"
#include "features/rentacar/domain/rental_editing.h"
#include "features/rentacar/presentation/rent_shared.h"
#include "features/rentacar/presentation/rental_contract_print.h"
#include "features/rentacar/actions/rentacar_controller.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace merivane {

using namespace rental_editing;

namespace {

// An unknown reading becomes blank text, while a reading of 0 is shown as "0".
QString kmText(std::optional<int> km) { return km ? QString::number(*km) : QString(); }

} // namespace

// Some initialisers depend on others: settings_ and cars_ read data_, and edited_ copies from the
// opening before opening_ moves it away. C++ initialises members in the order the class declares
// them, not in the order written here, so that declaration order has to keep these dependencies.
// In the body the widgets come first, then their values, then the state derived from both.
RentalEditor::RentalEditor(RentalEditorData data, RentalEditorOpening opening, std::shared_ptr<const AppL10n> l10n,
                           std::function<QCoro::Task<bool>(VehicleRental)> save, std::function<void(VehicleRental, FixedAsset)> onSaved,
                           std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , data_(std::move(data))
    , settings_(data_.company.rentalSettings)
    , cars_(rentableCars(data_.cars))
    , edited_(opening.rental)
    , opening_(std::move(opening))
    , l10n_(std::move(l10n))
    , save_(std::move(save))
    , onSaved_(std::move(onSaved))
{
    setObjectName(QStringLiteral("rentalEditor"));
    buildForm();
    // The button is found by the object name addActions() gives it, so the two names have to stay
    // the same.
    connect(findChild<QPushButton*>(QStringLiteral("cancel")), &QPushButton::clicked, this, [onCancel = std::move(onCancel)] {
        if (onCancel)
            onCancel();
    });
    setInitialValues();
    refresh();
}

// Creates the widgets in the order they appear but leaves open what depends on the rental or the
// mode: refresh() writes the title and the text of the save button, and setInitialValues() fills
// the fields.
void RentalEditor::buildForm()
{
    const AppL10n& t = *l10n_;
    const Validators validators(l10n_);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(10);
    title_ = styledLabel(QString(), "titleLarge", nullptr, this);
    title_->setObjectName(QStringLiteral("editorTitle"));
    outer->addWidget(title_);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 12, 0);
    column->setSpacing(10);

    addModeSegments(column, t);
    addVehicle(column, t, validators);
    addPeriod(column, t);
    addCustomer(column, t, validators);
    addExtras(column, t);
    addHandover(column, t);
    note_ = textFormField("note", t.translate("RentalEditor", "Note"), this);
    column->addWidget(note_);

    // Holds the place of the price box, which refresh() replaces on every run.
    previewSlot_ = new QVBoxLayout;
    previewSlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(previewSlot_);

    auto* legal = styledLabel(QStringLiteral("UA MIPT nr. 11/2023 për kushtet dhe kriteret e ofrimit të shërbimeve të dhënies me qira të "
                                             "veturave, neni 5 (përmbajtja e kontratës) dhe neni 4 (kushtet e ofruesit); Ligji nr. "
                                             "04/L-077 për Marrëdhëniet e Detyrimeve, nenet 585–612 (kontrata e qirasë: dorëzimi, "
                                             "përdorimi sipas kontratës, pagimi i qirasë, kthimi i sendit)."),
                              "bodySmall", "muted", this);
    legal->setObjectName(QStringLiteral("legalBasis"));
    legal->setWordWrap(true);
    column->addWidget(legal);

    column->addStretch(1);
    // Only the body scrolls. The title above and the error line and buttons below stay in sight
    // however long the form gets.
    outer->addWidget(formScroll(body, this), 1);
    error_ = saveErrorLine(this);
    outer->addWidget(error_);

    addActions(outer, t);
}

// Reserve or hand over now, as two segments.
void RentalEditor::addModeSegments(QVBoxLayout* column, const AppL10n& t)
{
    auto* modes = new QHBoxLayout;
    modes->setSpacing(4);
    reserveSegment_ = new QPushButton(t.translate("RentalEditor", "Reserve"), this);
    reserveSegment_->setObjectName(QStringLiteral("modeReserve"));
    handOverSegment_ = new QPushButton(t.translate("RentalEditor", "Hand over now"), this);
    handOverSegment_->setObjectName(QStringLiteral("modeHandOver"));
    for (QPushButton* segment : {reserveSegment_, handOverSegment_}) {
        segment->setProperty("variant", QStringLiteral("segment"));
        segment->setCheckable(true);
        segment->setAutoDefault(false);
        modes->addWidget(segment, 1);
    }
    connect(reserveSegment_, &QPushButton::clicked, this, [this] { setReserve(true); });
    connect(handOverSegment_, &QPushButton::clicked, this, [this] { setReserve(false); });
    column->addLayout(modes);
}

// The car with its error line, and the price per day beside it.
void RentalEditor::addVehicle(QVBoxLayout* column, const AppL10n& t, const Validators& validators)
{
    auto* carColumn = new QWidget(this);
    auto* carLayout = new QVBoxLayout(carColumn);
    carLayout->setContentsMargins(0, 0, 0, 0);
    carLayout->setSpacing(6);
    carLayout->addWidget(styledLabel(t.translate("RentalEditor", "Vehicle"), "labelLarge", "muted", carColumn));
    car_ = new QComboBox(carColumn);
    car_->setObjectName(QStringLiteral("vehicle"));
    // The box asks for room for about 12 characters instead of its longest entry, so a long car
    // title cannot widen the form.
    car_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    car_->setMinimumContentsLength(12);
    for (const FixedAsset& car : cars_) {
        QString entry = car.title();
        if (!car.vehicleClass.isEmpty())
            entry += QStringLiteral(" · ") + car.vehicleClass;
        entry += QStringLiteral(" · ") + formatMoney(car.dailyRate) + t.translate("RentalEditor", "/day");
        // The id travels with the entry, so a car is found by id and not by its position in the
        // list.
        car_->addItem(entry, car.id);
    }
    // A combo box selects the first entry it is given. Clearing that makes the user choose a car
    // instead of renting out the first one unnoticed.
    car_->setCurrentIndex(-1);
    // The activated signal comes only from the user's choice. Setting the index in
    // setInitialValues() therefore does not run chooseCar(), which would drop the stored price of
    // an edited rental.
    connect(car_, &QComboBox::activated, this, [this](int index) { chooseCar(index); });
    carLayout->addWidget(car_);
    carError_ = styledLabel(QString(), "bodySmall", "error", carColumn);
    carError_->setObjectName(QStringLiteral("vehicleError"));
    carError_->hide();
    carLayout->addWidget(carError_);
    price_ = amountFormField("pricePerDay", t.translate("RentalEditor", "Price per day"), this);
    // Blank text is reported as missing before the amount itself is judged.
    price_->setCheck([validators](const QString& text) {
        if (const auto missing = validators.required(text))
            return missing;
        return validators.amount(text);
    });
    connect(price_, &TextFormField::textEdited, this, [this] {
        // From here on the price is the user's: refreshRate() leaves it alone until another car is
        // chosen.
        manualRate_ = true;
        refresh();
    });
    auto* carRow = new QHBoxLayout;
    carRow->setSpacing(12);
    carRow->addWidget(carColumn, 2, Qt::AlignTop);
    carRow->addWidget(price_, 1, Qt::AlignTop);
    column->addLayout(carRow);
}

// The clash notice, the handover and return times and their places.
void RentalEditor::addPeriod(QVBoxLayout* column, const AppL10n& t)
{
    clash_ = styledLabel(QString(), "bodyMedium", "error", this);
    clash_->setObjectName(QStringLiteral("clashNotice"));
    clash_->setWordWrap(true);
    clash_->hide();
    column->addWidget(clash_);

    // The picked time goes through movePickup(), because moving the handover can move the agreed
    // return too.
    pickupField_ = dateTimeField(t.translate("RentalEditor", "Handover"), [this](const QDateTime& at) { movePickup(at); }, {}, this);
    pickupField_->setObjectName(QStringLiteral("pickup"));
    dueField_ = dateTimeField(t.translate("RentalEditor", "Agreed return"), [this](const QDateTime& at) { moveDue(at); },
                              {}, this);
    dueField_->setObjectName(QStringLiteral("due"));
    column->addLayout(rowOf({pickupField_, dueField_}));
    // The places have no part in the quote or the clash, so storing the choice is enough and no
    // refresh follows.
    pickupPlaceField_ = choiceField(t.translate("RentalEditor", "Pickup place"), [this](const QString& place) {
        pickupPlace_ = place;
    }, {}, {}, this);
    pickupPlaceField_->setObjectName(QStringLiteral("pickupPlace"));
    returnPlaceField_ = choiceField(t.translate("RentalEditor", "Return place"), [this](const QString& place) {
        returnPlace_ = place;
    }, {}, {}, this);
    returnPlaceField_->setObjectName(QStringLiteral("returnPlace"));
    column->addLayout(rowOf({pickupPlaceField_, returnPlaceField_}));
}

// The customer: picked from the partners or typed, with the driver's papers and a second driver.
void RentalEditor::addCustomer(QVBoxLayout* column, const AppL10n& t, const Validators& validators)
{
    picker_ = new PartnerPickerField(std::nullopt, [this](const Partner& partner) { choosePartner(partner); }, true, this);
    picker_->setObjectName(QStringLiteral("customer"));
    column->addWidget(picker_);

    // These fields describe the driver, who may differ from the picked partner: draft() takes the
    // partner id from the picker's choice and the name and papers from here. The licence gets its
    // check in refresh(), because it is required only at a handover.
    name_ = textFormField("customerName", t.translate("RentalEditor", "Customer (driver)"), this);
    name_->setCheck([validators](const QString& text) { return validators.required(text); });
    idNumber_ = textFormField("idNumber", t.translate("RentalEditor", "Personal number"), this);
    column->addLayout(rowOf({name_, idNumber_}));
    licence_ = textFormField("driverLicense", t.translate("RentalEditor", "Driver's licence no."), this);
    phone_ = textFormField("phone", t.translate("RentalEditor", "Phone"), this);
    column->addLayout(rowOf({licence_, phone_}));
    secondDriver_ = textFormField("secondDriver", t.translate("RentalEditor", "Second driver"), this);
    column->addWidget(secondDriver_);
}

// The extras of the settings, one chip each (none without extras).
void RentalEditor::addExtras(QVBoxLayout* column, const AppL10n& t)
{
    if (!settings_.extras.isEmpty()) {
        auto* chips = new QWidget(this);
        chips->setObjectName(QStringLiteral("extras"));
        auto* flow = new FlowLayout(chips, 6, 6);
        for (const RentExtra& extra : settings_.extras) {
            QString label = extra.name + QStringLiteral(" · ") + formatMoney(extra.price);
            if (extra.perDay)
                label += t.translate("RentalEditor", "/day");
            auto* chip = new QPushButton(label, chips);
            // setInitialValues() reads the extra's name back from this object name by cutting off
            // the six characters of "extra-", so the prefix cannot change on its own.
            chip->setObjectName(QStringLiteral("extra-") + extra.name);
            chip->setProperty("variant", QStringLiteral("chip"));
            chip->setCheckable(true);
            chip->setAutoDefault(false);
            connect(chip, &QPushButton::clicked, this, [this, name = extra.name](bool on) {
                // Removing the name first keeps it in the list at most once, whatever the list
                // held before the click.
                chosen_.removeAll(name);
                if (on)
                    chosen_.append(name);
                refresh();
            });
            flow->addWidget(chip);
            extraChips_.append(chip);
        }
        column->addWidget(chips);
    }
}

// The figures at handover and the car's condition and equipment.
void RentalEditor::addHandover(QVBoxLayout* column, const AppL10n& t)
{
    deposit_ = amountFormField("deposit", t.translate("RentalEditor", "Deposit"), this);
    connect(deposit_, &TextFormField::textEdited, this, [this] { refresh(); });
    kmLimit_ = textFormField("kmLimit", t.translate("RentalEditor", "Km limit (empty = unlimited)"), this);
    kmOut_ = textFormField("kmOut", t.translate("RentalEditor", "Km at handover"), this);
    fuelField_ = choiceField(t.translate("RentalEditor", "Fuel at handover"), [this](const QString& fuel) {
        fuel_ = fuel;
    }, fuelLevels(), {}, this);
    fuelField_->setObjectName(QStringLiteral("fuelOut"));
    // Left empty here; arrangeFigures() fills it with the fields the current mode needs.
    figures_ = new QHBoxLayout;
    figures_->setSpacing(12);
    column->addLayout(figures_);

    // One parent for the condition and the permission to go abroad lets refresh() show or hide
    // them together.
    handoverPart_ = new QWidget(this);
    auto* handover = new QVBoxLayout(handoverPart_);
    handover->setContentsMargins(0, 0, 0, 0);
    handover->setSpacing(6);
    handover->addWidget(styledLabel(t.translate("RentalEditor", "Condition and equipment at handover"),
                                    "labelLarge", "muted", handoverPart_));
    condition_ = twoLineField("conditionOut", handoverPart_);
    handover->addWidget(condition_);
    // The callback stores the choice and writes it back to the row. It reaches the row through the
    // member, which is set by the time the user can toggle it.
    abroadRow_ = new AppToggleRow(t.translate("RentalEditor", "May leave Kosovo"), QString(), false,
                                  [this](bool on) {
                                      abroad_ = on;
                                      abroadRow_->setValue(on);
                                  },
                                  true, handoverPart_);
    abroadRow_->setObjectName(QStringLiteral("abroad"));
    handover->addWidget(abroadRow_);
    column->addWidget(handoverPart_);
}

// Cancel and save.
void RentalEditor::addActions(QVBoxLayout* outer, const AppL10n& t)
{
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.translate("RentalEditor", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    cancel->setAutoDefault(false);
    saveButton_ = new QPushButton(this);
    saveButton_->setObjectName(QStringLiteral("save"));
    saveButton_->setProperty("variant", QStringLiteral("filled"));
    // Not an auto-default button, so Enter in a field does not save a half-filled form.
    saveButton_->setAutoDefault(false);
    connect(saveButton_, &QPushButton::clicked, this, [this] { save(); });
    actions->addWidget(cancel);
    actions->addWidget(saveButton_);
    outer->addLayout(actions);
}

void RentalEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget can be shown more than once, for example when its window comes back from being
    // minimised. Only the first time may move the focus, or the user would lose their place in the
    // form.
    if (focusedOnce_)
        return;
    focusedOnce_ = true;
    // The form opens on its first field, the car, after the dialog has given its own first focus
    // (which would land on whatever field was made first).
    QTimer::singleShot(0, car_, [car = car_] {
        if (car->isEnabled() && car->isVisible())
            car->setFocus(Qt::OtherFocusReason);
    });
}

// Fills the members and the fields, either from the stored rental or from the defaults for a new
// one. The values kept in members reach their controls at the end, in one place for both cases. It
// runs once, after buildForm() and before the first refresh().
void RentalEditor::setInitialValues()
{
    // A rental being edited brings its own car, so a car named by the opening counts only for a
    // new rental.
    const std::optional<FixedAsset> vehicle = edited_ ? std::nullopt : opening_.vehicle;
    carId_ = edited_ ? edited_->assetId : vehicle ? vehicle->id : QString();
    // An id that is not in the list gives index -1 and an empty box. car() then finds nothing
    // either, and save() asks for a car.
    car_->setCurrentIndex(car_->findData(carId_));
    locations_ = settings_.locations;
    // At least one place has to exist, because a new rental takes locations_.first() below.
    // Without places in the settings it is the company's city, or Prishtinë when that is blank
    // too.
    if (locations_.isEmpty())
        locations_ = {data_.company.city.isEmpty() ? QStringLiteral("Prishtinë") : data_.company.city};
    for (ChoiceField* field : {pickupPlaceField_, returnPlaceField_}) {
        field->combo()->clear();
        field->combo()->addItems(locations_);
    }
    const std::optional<FixedAsset> chosenCar = car();
    if (edited_) {
        const VehicleRental& r = *edited_;
        // The buyer comes back as stored; the driver's fields below keep what was saved for them.
        if (data_.buyer && data_.buyer->id == r.partnerId) {
            partner_ = data_.buyer;
            picker_->setValue(partner_);
        }
        name_->setText(r.partnerName);
        idNumber_->setText(r.idNumber);
        licence_->setText(r.driverLicense);
        phone_->setText(r.phone);
        secondDriver_->setText(r.secondDriver);
        pickup_ = r.pickedAt;
        due_ = r.dueAt;
        reserve_ = r.status == RentalStatus::reserved;
        price_->setText(formatNumber(r.dailyRate));
        // The agreed price counts as typed by hand, so opening an old rental or moving its dates
        // does not reprice it at today's rates.
        manualRate_ = true;
        deposit_->setText(formatNumber(r.deposit));
        // The stored reading comes first, then the odometer of the car; with neither the field
        // stays blank.
        kmOut_->setText(kmText(r.kmOut ? r.kmOut : chosenCar ? chosenCar->odometer : std::nullopt));
        kmLimit_->setText(kmText(r.kmLimit));
        fuel_ = r.fuelOut;
        pickupPlace_ = r.pickupPlace;
        returnPlace_ = r.returnPlace;
        condition_->setPlainText(r.conditionOut);
        note_->setText(r.note);
        abroad_ = r.abroadAllowed;
        // The stored lines are turned back into the names the buttons use, and a name on several
        // lines is taken once.
        for (const ExtraLine& line : r.extrasItems)
            if (const QString name = extraNameOf(line.name); !chosen_.contains(name))
                chosen_.append(name);
    } else {
        pickup_ = defaultPickup(data_.now, opening_.startOn);
        // A new rental lasts one day until the user changes it: a handover on 10 March at 09:00
        // proposes a return on 11 March at 09:00.
        due_ = pickup_.addSecs(24 * 3600);
        reserve_ = startsAsReservation(opening_.reserve, pickup_, data_.now);
        deposit_->setText(formatNumber(settings_.defaultDeposit));
        kmOut_->setText(kmText(chosenCar ? chosenCar->odometer : std::nullopt));
        fuel_ = QStringLiteral("4/4");
        pickupPlace_ = returnPlace_ = locations_.first();
        // Both suggestions depend on the number of days, so they follow pickup_ and due_.
        refreshRate();
        refreshKmLimit();
    }
    pickupField_->setValue(pickup_);
    dueField_->setValue(due_);
    pickupPlaceField_->setValue(pickupPlace_);
    returnPlaceField_->setValue(returnPlace_);
    fuelField_->setValue(fuel_);
    abroadRow_->setValue(abroad_);
    // Cuts "extra-" off the object name: "extra-GPS" gives "GPS", which is looked up among the
    // chosen names.
    for (QPushButton* chip : extraChips_)
        chip->setChecked(chosen_.contains(chip->objectName().mid(6)));
}

// Looks the chosen id up among the rentable cars. The result is empty when no car is chosen and
// also when the id of an edited rental is no longer in that list.
std::optional<FixedAsset> RentalEditor::car() const
{
    for (const FixedAsset& car : cars_)
        if (car.id == carId_)
            return car;
    return std::nullopt;
}

int RentalEditor::days() const { return VehicleRental::daysBetween(pickup_, due_); }

// Prices the form as it stands, or gives nothing without a car. A typed price is handed over as
// the base rate; otherwise the base stays empty and the pricing works from the car, the days, the
// handover date and the settings.
std::optional<RentQuote> RentalEditor::quote() const
{
    const std::optional<FixedAsset> vehicle = car();
    if (!vehicle)
        return std::nullopt;
    const std::optional<double> base = manualRate_ ? std::optional<double>(parseAmount(price_->text())) : std::nullopt;
    return RentPricing::quote(*vehicle, days(), pickup_, settings_, base, chosen_);
}

// Shows the suggested rate for the car and dates, unless the user has typed a price. The quote is
// asked for without extras, because only its rate is used.
void RentalEditor::refreshRate()
{
    const std::optional<FixedAsset> vehicle = car();
    if (!vehicle || manualRate_)
        return;
    price_->setText(formatNumber(RentPricing::quote(*vehicle, days(), pickup_, settings_).rate));
}

// Suggests the limit for the length of the rental: 200 km per day over 3 days gives 600. An edited
// rental keeps the limit agreed in it, and settings of 0 or less suggest nothing. For a new rental
// each change of the dates writes the suggestion over what the field holds.
void RentalEditor::refreshKmLimit()
{
    if (edited_ || settings_.kmPerDay <= 0)
        return;
    kmLimit_->setText(QString::number(settings_.kmPerDay * days()));
}

void RentalEditor::chooseCar(int index)
{
    carId_ = index < 0 ? QString() : car_->itemData(index).toString();
    // A typed price belonged to the car chosen before. The flag has to fall before refreshRate(),
    // which would otherwise return without writing the new car's rate.
    manualRate_ = false;
    refreshRate();
    // The odometer fills the field only while it is blank; a figure already there is kept.
    if (const std::optional<FixedAsset> vehicle = car(); vehicle && vehicle->odometer && kmOut_->text().trimmed().isEmpty())
        kmOut_->setText(QString::number(*vehicle->odometer));
    carError_->hide();
    refresh();
}

void RentalEditor::choosePartner(const Partner& partner)
{
    // The previous buyer is copied before partner_ is overwritten, as the comparison below needs
    // it. If picking Ana filled in the name, picking Ben replaces it; a driver typed in by hand
    // stays.
    const std::optional<Partner> before = partner_;
    partner_ = partner;
    // The driver may be someone else than the buyer: a driver's field takes the buyer's detail only
    // while it is empty or still holds the detail of the buyer chosen before.
    const auto take = [&before](TextFormField* field, const QString& detail, QString Partner::* member) {
        const QString shown = field->text().trimmed();
        if (!detail.isEmpty() && (shown.isEmpty() || (before && shown == (*before).*member)))
            field->setText(detail);
    };
    take(name_, partner.name, &Partner::name);
    take(idNumber_, partner.idNumber, &Partner::idNumber);
    take(licence_, partner.licenseNumber, &Partner::licenseNumber);
    take(phone_, partner.phone, &Partner::phone);
    refresh();
}

void RentalEditor::movePickup(const QDateTime& pickup)
{
    // The new return is worked out from the old handover, so this has to come before pickup_
    // changes.
    due_ = movedDue(pickup_, due_, pickup);
    pickup_ = pickup;
    pickupField_->setValue(pickup_);
    dueField_->setValue(due_);
    refreshRate();
    refreshKmLimit();
    refresh();
}

// The handover stays where it is and only the length of the rental changes, so the suggested rate
// and km limit are worked out again.
void RentalEditor::moveDue(const QDateTime& due)
{
    due_ = due;
    dueField_->setValue(due_);
    refreshRate();
    refreshKmLimit();
    refresh();
}

void RentalEditor::setReserve(bool reserve)
{
    // An open rental is out already: it cannot go back to being a reservation.
    if (!(edited_ && edited_->status == RentalStatus::open))
        reserve_ = reserve;
    // Runs even when the mode did not change: a click has already toggled the segment, and
    // refresh() puts both segments back to what reserve_ says.
    refresh();
}

// Looks for another rental that holds the chosen car in this period, among the rentals handed to
// the form when it opened. The id of the edited rental goes along so that it can be told apart
// from the others; a new rental has none yet.
std::optional<VehicleRental> RentalEditor::clash() const
{
    if (carId_.isEmpty())
        return std::nullopt;
    return clashingRental(data_.rentals, carId_, edited_ ? edited_->id : QString(), pickup_, due_, data_.now);
}

// Lays the figures out anew for the mode: deposit and km limit for a reservation; kilometres,
// fuel, km limit and deposit for a handover.
void RentalEditor::arrangeFigures()
{
    // takeAt() hands over the layout item, which has to be deleted here. The fields themselves
    // belong to their parent widget and survive.
    while (figures_->count() > 0)
        delete figures_->takeAt(0);
    const QList<QWidget*> order = reserve_ ? QList<QWidget*>{deposit_, kmLimit_} : QList<QWidget*>{kmOut_, fuelField_, kmLimit_, deposit_};
    // A field taken out of the layout would still be drawn at its old position, so the two that a
    // reservation leaves out are hidden as well.
    for (QWidget* widget : {static_cast<QWidget*>(kmOut_), static_cast<QWidget*>(fuelField_)})
        widget->setVisible(!reserve_);
    for (QWidget* widget : order)
        figures_->addWidget(widget, 1, Qt::AlignTop);
}

// Derives everything that follows from the form's state, and is called after each change that
// bears on it. It leaves the text of the input fields alone, so it can run while the user is
// typing. Nothing here depends on an earlier run, which makes repeated calls harmless.
void RentalEditor::refresh()
{
    const AppL10n& t = *l10n_;
    if (edited_)
        title_->setText(edited_->number);
    else
        title_->setText(reserve_ ? t.translate("RentalEditor", "New reservation") : t.translate("RentalEditor", "Rent out"));
    reserveSegment_->setChecked(reserve_);
    handOverSegment_->setChecked(!reserve_);
    const bool modeLocked = edited_ && edited_->status == RentalStatus::open;
    reserveSegment_->setEnabled(!modeLocked);
    handOverSegment_->setEnabled(!modeLocked);
    // The licence is required to hand a car over but not to reserve one; the empty check lifts the
    // rule again. The lambda holds validators of its own because it outlives this call.
    licence_->setCheck(reserve_ ? FieldCheck() : FieldCheck([validators = Validators(l10n_)](const QString& text) {
        return validators.required(text);
    }));
    arrangeFigures();
    handoverPart_->setVisible(!reserve_);

    const std::optional<RentQuote> q = quote();
    // Names the seasonal rule behind the rate and clears the hint when no rule applies.
    price_->setHint(q && !q->seasonalRule.isEmpty() ? t.translate("RentalEditor", "Rate: %1").arg(q->seasonalRule) : QString());

    const std::optional<VehicleRental> taken = clash();
    clash_->setVisible(taken.has_value());
    if (taken)
        clash_->setText(t.translate("RentalEditor", "This car is out on contract %1.")
                            .arg(taken->number));
    saveButton_->setText(reserve_ ? t.translate("RentalEditor", "Save the reservation")
                                  : t.translate("RentalEditor", "Save and print the contract"));
    // The user can go on editing while a save is running, which leads here. Without the test of
    // saving_ the button would come back to life and the rental could be sent twice.
    saveButton_->setEnabled(!taken && !saving_);

    if (preview_) {
        // Never the sender of what refreshes: freed at once, so no stale copy is found meanwhile.
        delete preview_;
        preview_ = nullptr;
    }
    // Without a car there is no quote, and the box stays away.
    if (q) {
        // The price box takes a rental, so one is filled with just the period and the price parts
        // of the quote; it is never stored.
        VehicleRental shown;
        shown.pickedAt = pickup_;
        shown.dueAt = due_;
        shown.dailyRate = q->rate;
        shown.discountPercent = q->discountPercent;
        shown.discountNote = q->discountRule;
        shown.extrasItems = q->extras;
        preview_ = quoteBox(t, shown, this);
        previewSlot_->addWidget(preview_);
    }
}

// Gathers the form into the rental to be stored. What the form does not offer for editing, such as
// the number, the return time, the charges added at return, the payment method and the invoice, is
// carried over from the edited rental, so that saving does not wipe it. A new rental leaves
// without a number.
VehicleRental RentalEditor::draft() const
{
    const RentQuote q = quote().value_or(RentQuote());
    VehicleRental r;
    r.id = edited_ ? edited_->id : id_;
    r.companyId = data_.company.id;
    r.number = edited_ ? edited_->number : QString();
    r.assetId = carId_;
    r.partnerId = partner_ ? partner_->id : QString();
    r.partnerName = name_->text().trimmed();
    r.idNumber = idNumber_->text().trimmed();
    r.driverLicense = licence_->text().trimmed();
    r.phone = phone_->text().trimmed();
    r.secondDriver = secondDriver_->text().trimmed();
    r.pickedAt = pickup_;
    r.dueAt = due_;
    r.returnedAt = edited_ ? edited_->returnedAt : std::nullopt;
    r.dailyRate = q.rate;
    r.discountPercent = q.discountPercent;
    r.discountNote = q.discountRule;
    r.extrasItems = q.extras;
    r.deposit = parseAmount(deposit_->text());
    r.extras = edited_ ? edited_->extras : 0;
    r.extrasNote = edited_ ? edited_->extrasNote : QString();
    // The fields hidden in a reservation may still hold values from before the mode was switched,
    // so the kilometres and the fuel are left out here.
    r.kmOut = reserve_ ? std::nullopt : wholeNumberOf(kmOut_->text());
    r.kmLimit = wholeNumberOf(kmLimit_->text());
    r.fuelOut = reserve_ ? QString() : fuel_;
    r.conditionOut = condition_->toPlainText().trimmed();
    r.pickupPlace = pickupPlace_;
    r.returnPlace = returnPlace_;
    r.abroadAllowed = abroad_;
    r.note = note_->text().trimmed();
    r.status = reserve_ ? RentalStatus::reserved : RentalStatus::open;
    r.paymentMethod = edited_ ? edited_->paymentMethod : QStringLiteral("cash");
    r.invoiceId = edited_ ? edited_->invoiceId : std::nullopt;
    return r;
}

// Checks the form and starts storing it. Nothing happens while a save is running or the car is
// taken, whatever state the button is in.
void RentalEditor::save()
{
    if (saving_ || clash())
        return;
    const bool carChosen = car().has_value();
    carError_->setText(l10n_->translate("RentalEditor", "Required"));
    carError_->setVisible(!carChosen);
    // The customer and the fields are checked even when the car is missing, so the user sees the
    // gaps together and not one per click.
    const bool customerChosen = picker_->validate();
    const bool fieldsValid = validateAll({price_, name_, licence_});
    // The first field that holds the save back comes into view, wherever the form was scrolled to.
    QWidget* first = nullptr;
    // The order follows the form from top to bottom: car, price, customer, name, licence.
    // validateAll() gives one answer for its three fields, so the error texts tell which of them
    // failed; with a blank price and a blank licence the price comes into view.
    if (!carChosen)
        first = car_;
    else if (!price_->errorText().isEmpty())
        first = price_;
    else if (!customerChosen)
        first = picker_;
    else if (!fieldsValid)
        first = !name_->errorText().isEmpty() ? static_cast<QWidget*>(name_) : licence_;
    if (first) {
        revealField(first);
        first->setFocus(Qt::OtherFocusReason);
    }
    if (!carChosen || !customerChosen || !fieldsValid || !quote())
        return;
    // The id is made once and kept by the form. A second try after a failure therefore sends the
    // same rental again instead of another one.
    if (id_.isEmpty())
        id_ = newId();
    // The checks above have returned when no car is chosen, so there is one to read here. Nobody
    // waits for the task; store() reports the outcome itself.
    QCoro::connect(store(draft(), *car()), this, [] {});
}

// Sends the rental and waits for the answer. Both parameters are held by value, because the caller
// has returned long before the answer comes.
QCoro::Task<> RentalEditor::store(VehicleRental rental, FixedAsset vehicle)
{
    // The form can be destroyed while the save is running. The pointer then turns null, and no
    // member may be touched after the wait.
    QPointer<RentalEditor> self(this);
    saving_ = true;
    saveButton_->setEnabled(false);
    error_->hide();
    // The rental is copied into the call, as it is still needed for onSaved_ afterwards.
    auto saving = save_(rental);
    const bool saved = co_await std::move(saving);
    if (!self)
        co_return;
    saving_ = false;
    // The form stays open with its entries; refresh() gives the button back, unless the car
    // clashes in the dates now set.
    if (!saved) {
        refresh();
        co_return;
    }
    // The button stays disabled on success: the callback closes the sheet, and a further click in
    // between has nothing to press.
    onSaved_(std::move(rental), std::move(vehicle));
}

namespace {

// What the sheet hands back when it closes. The car goes along because the contract is printed
// after the form that knew it is gone.
struct SavedRental {
    VehicleRental rental;
    FixedAsset car;
};

// The stored rental, with the number the store gave it: from the live list when it has it already,
// else read back by id; the rental as sent when neither has it.
QCoro::Task<VehicleRental> storedVersion(ProviderContainer* container, VehicleRental sent)
{
    const auto listedState = container->read(rentalsStreamProvider);
    // A listed rental still without a number is passed over, since the number is what the contract
    // is waiting for.
    if (const auto* listed = listedState.valueOrNull())
        for (const VehicleRental& r : *listed)
            if (r.id == sent.id && !r.number.isEmpty())
                co_return r;
    try {
        auto reading = container->read(rentalsRepositoryProvider)->getById(sent.companyId, sent.id);
        if (std::optional<VehicleRental> stored = co_await std::move(reading))
            co_return *stored;
    } catch (...) {
        // The contract then carries what was sent; the rental itself is stored.
    }
    co_return sent;
}

} // namespace

// Opens the editor over the context widget and sees the rental through to its printed contract.
// Without a provider container or a selected company nothing opens. The opening is taken by value,
// because the coroutine uses it after its first wait.
QCoro::Task<> showRentalEditor(QWidget* context, RentalEditorOpening opening)
{
    // The widget can disappear during any of the waits below, so it is tracked here and tested
    // after a wait before it is used again.
    QPointer<QWidget> caller(context);
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    if (!company)
        co_return;
    RentalEditorData data;
    data.company = *company;
    // The latest known lists are taken as they are; one that has not loaded yet stays empty in the
    // form's data.
    const auto rentalsState = container->read(rentalsStreamProvider);
    if (const auto* rentals = rentalsState.valueOrNull())
        data.rentals = *rentals;
    const auto assetsState = container->read(assetsStreamProvider);
    if (const auto* assets = assetsState.valueOrNull())
        data.cars = *assets;
    // The clock is read once, so the proposed handover, the starting mode and the search for
    // clashes all work from the same moment.
    data.now = container->read(clockProvider)->now();
    if (opening.rental && !opening.rental->partnerId.isEmpty()) {
        // Read from the store: the partners list is loaded only while a page shows it.
        try {
            auto reading = container->read(partnersRepositoryProvider)->getById(company->id, opening.rental->partnerId);
            data.buyer = co_await std::move(reading);
        } catch (...) {
            // The form then opens without its buyer and asks for one, as for a buyer since deleted.
        }
        if (!caller)
            co_return;
    }
    const auto l10n = container->read(appL10nProvider);
    // Gives the form a way to save without knowing the container. The container is held as a plain
    // pointer and has to outlive the sheet.
    std::function<QCoro::Task<bool>(VehicleRental)> save = [container](VehicleRental rental) {
        return container->notifier(rentACarControllerProvider).saveRental(std::move(rental));
    };
    // The builder captures its data by value and so does not depend on the locals of this
    // function. The cancel callback holds the sheet by reference and may be called only while that
    // sheet exists.
    FormBuilder builder = [data, opening, l10n, save](FormSheet& sheet) {
        const auto closeWith = sheetCloser(sheet);
        return new RentalEditor(data, opening, l10n, save, [closeWith](VehicleRental rental, FixedAsset car) {
            closeWith(SavedRental{std::move(rental), std::move(car)});
        }, [&sheet] { sheet.dismiss(); });
    };
    auto showing = showFormSheet<SavedRental>(context, 760, std::move(builder));
    const std::optional<SavedRental> saved = co_await std::move(showing);
    // Cancelling gives no result and a reservation has no contract to print yet, so both end here.
    // A rental that was already out and is saved again does go on to the print.
    if (!saved || saved->rental.status != RentalStatus::open || !caller)
        co_return;
    // A new rental was sent without a number, so the stored version is fetched before the contract
    // is made from it.
    auto finding = storedVersion(container, saved->rental);
    const VehicleRental stored = co_await std::move(finding);
    if (!caller)
        co_return;
    auto printing = printContract(caller, stored, saved->car);
    co_await std::move(printing);
}

} // namespace merivane

#pragma once
// The rental editor: the one form in which a reservation or a rental of a fleet car is made or
// changed, priced live from the company's rent-a-car settings and checked against the car's other
// rentals. A rental that goes out at once is printed as a contract right after it is saved.
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/company.h"
#include "features/partners/domain/partner.h"
#include "features/rentacar/domain/rent_pricing.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class AppToggleRow;
class ChoiceField;
class DateTimeField;
class PartnerPickerField;
class TextFormField;
class Validators;

// What the editor reads once when it opens.
struct RentalEditorData {
    Company company;
    QList<VehicleRental> rentals; // newest pickup first
    QList<FixedAsset> cars;       // every asset; the editor keeps the fleet cars
    QDateTime now;
    // The buyer of the rental being changed, as stored; none for a new rental or a buyer since deleted.
    std::optional<Partner> buyer;
};

// How the editor opens: editing `rental`, or a new one (a reservation when `reserve`), on the day
// `startOn` at 10:00, for `vehicle`.
struct RentalEditorOpening {
    std::optional<VehicleRental> rental;
    bool reserve = false;
    std::optional<QDate> startOn;
    std::optional<FixedAsset> vehicle;
};

class RentalEditor : public QWidget {
    Q_OBJECT
public:
    // `save` stores a rental and says whether it worked; `onSaved` gets the stored rental and its car.
    RentalEditor(RentalEditorData data, RentalEditorOpening opening, std::shared_ptr<const AppL10n> l10n,
                 std::function<QCoro::Task<bool>(VehicleRental)> save, std::function<void(VehicleRental, FixedAsset)> onSaved,
                 std::function<void()> onCancel, QWidget* parent = nullptr);

    bool isReserve() const { return reserve_; }
    // The rental the form would store now (without checks).
    VehicleRental draft() const;
    // The rental that holds the chosen car in the chosen period, if any.
    std::optional<VehicleRental> clash() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void addModeSegments(QVBoxLayout* column, const AppL10n& t);
    void addVehicle(QVBoxLayout* column, const AppL10n& t, const Validators& validators);
    void addPeriod(QVBoxLayout* column, const AppL10n& t);
    void addCustomer(QVBoxLayout* column, const AppL10n& t, const Validators& validators);
    void addExtras(QVBoxLayout* column, const AppL10n& t);
    void addHandover(QVBoxLayout* column, const AppL10n& t);
    void addActions(QVBoxLayout* outer, const AppL10n& t);
    void setInitialValues();
    void refresh();
    void refreshRate();
    void refreshKmLimit();
    void arrangeFigures();
    std::optional<FixedAsset> car() const;
    int days() const;
    std::optional<RentQuote> quote() const;
    void chooseCar(int index);
    void choosePartner(const Partner& partner);
    void movePickup(const QDateTime& pickup);
    void moveDue(const QDateTime& due);
    void setReserve(bool reserve);
    void save();
    QCoro::Task<> store(VehicleRental rental, FixedAsset car);

    RentalEditorData data_;
    RentSettings settings_;
    QList<FixedAsset> cars_;
    std::optional<VehicleRental> edited_;
    RentalEditorOpening opening_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<QCoro::Task<bool>(VehicleRental)> save_;
    std::function<void(VehicleRental, FixedAsset)> onSaved_;

    QString id_; // made on the first press of save and kept, so a second press stores the same rental
    QString carId_;
    std::optional<Partner> partner_;
    QDateTime pickup_, due_;
    bool reserve_ = false;
    bool focusedOnce_ = false;
    bool manualRate_ = false;
    bool saving_ = false;
    QString fuel_, pickupPlace_, returnPlace_;
    QStringList locations_, chosen_;
    bool abroad_ = false;

    QLabel* title_ = nullptr;
    QPushButton* reserveSegment_ = nullptr;
    QPushButton* handOverSegment_ = nullptr;
    QComboBox* car_ = nullptr;
    QLabel* carError_ = nullptr;
    TextFormField* price_ = nullptr;
    QLabel* clash_ = nullptr;
    DateTimeField* pickupField_ = nullptr;
    DateTimeField* dueField_ = nullptr;
    ChoiceField* pickupPlaceField_ = nullptr;
    ChoiceField* returnPlaceField_ = nullptr;
    PartnerPickerField* picker_ = nullptr;
    TextFormField *name_ = nullptr, *idNumber_ = nullptr, *licence_ = nullptr, *phone_ = nullptr, *secondDriver_ = nullptr;
    QList<QPushButton*> extraChips_;
    QHBoxLayout* figures_ = nullptr;
    TextFormField *deposit_ = nullptr, *kmLimit_ = nullptr, *kmOut_ = nullptr;
    ChoiceField* fuelField_ = nullptr;
    QWidget* handoverPart_ = nullptr;
    QPlainTextEdit* condition_ = nullptr;
    AppToggleRow* abroadRow_ = nullptr;
    TextFormField* note_ = nullptr;
    QVBoxLayout* previewSlot_ = nullptr;
    QWidget* preview_ = nullptr;
    QLabel* error_ = nullptr;
    QPushButton* saveButton_ = nullptr;
};

// Opens the editor over `context`'s window and returns when it closes. It does not open without a
// selected company. After a save in hand-over mode the stored rental's contract is printed.
QCoro::Task<> showRentalEditor(QWidget* context, RentalEditorOpening opening = {});

} // namespace merivane

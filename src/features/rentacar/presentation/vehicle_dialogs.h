#pragma once
// The dialogs of one fleet car: selling it (buyer, date, price and payment, with its book value and
// the sale's result), taking it out of service until a date or putting it back on the road, and
// the editor in which a car is added to the fleet or changed.
#include "features/assets/domain/fixed_asset.h"
#include "features/companies/domain/company.h"
#include "features/invoices/domain/invoice.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace merivane {

class AppL10n;
class ChoiceField;
class DateOnlyField;
class FormSave;
class PartnerPickerField;
class TextFormField;

class VehicleSaleForm : public QWidget {
    Q_OBJECT
public:
    struct Sale {
        QString buyer;
        QDate date;
        QString payment; // "bank", "cash" or "later"
        QString partnerId;
        double price = 0;
    };
    // `sell` performs the sale and answers its invoice, or none on failure; `onSold` gets the
    // invoice, `onFailed` follows a failure.
    VehicleSaleForm(FixedAsset car, QDate today, bool vatRegistered, std::shared_ptr<const AppL10n> l10n,
                    std::function<QCoro::Task<std::optional<Invoice>>(Sale)> sell, std::function<void(Invoice)> onSold,
                    std::function<void()> onFailed, std::function<void()> onCancel, QWidget* parent = nullptr);

    // The result of the sale at the typed price.
    double result() const;
    // Disables selling while a rent-a-car action runs.
    void setBusy(bool busy);

private:
    void refresh();
    void sell();
    QCoro::Task<> run(Sale sale);

    FixedAsset car_;
    bool vatRegistered_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<QCoro::Task<std::optional<Invoice>>(Sale)> sell_;
    std::function<void(Invoice)> onSold_;
    std::function<void()> onFailed_;
    QDate date_;
    QString payment_ = QStringLiteral("bank");
    bool busy_ = false;
    FormSave* formSave_;
    DateOnlyField* dateField_;
    TextFormField* price_;
    PartnerPickerField* picker_;
    TextFormField* buyer_;
    QList<QPushButton*> payments_;
    QLabel* result_;
    QPushButton* sellButton_;
};

class VehicleServiceForm : public QWidget {
    Q_OBJECT
public:
    // `store` puts the car into service through a date with a reason, or back on the road without
    // a date; the form calls `onDone` after it, whatever it answered.
    VehicleServiceForm(FixedAsset car, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                       std::function<QCoro::Task<bool>(std::optional<QDate>, QString)> store, std::function<void()> onDone,
                       std::function<void()> onCancel, QWidget* parent = nullptr);

    QDate until() const { return until_; }

private:
    QCoro::Task<> run(std::optional<QDate> until, QString note);

    std::function<QCoro::Task<bool>(std::optional<QDate>, QString)> store_;
    std::function<void()> onDone_;
    QDate until_;
    FormSave* formSave_;
    DateOnlyField* untilField_;
    TextFormField* reason_;
};

class VehicleEditor : public QWidget {
    Q_OBJECT
public:
    // Edits `asset`, or a new car of `company` without one. `save` stores the car and says whether
    // it worked; `onSaved` follows a success.
    VehicleEditor(std::optional<FixedAsset> asset, Company company, QDate today, std::shared_ptr<const AppL10n> l10n,
                  std::function<QCoro::Task<bool>(FixedAsset)> save, std::function<void()> onSaved, std::function<void()> onCancel,
                  QWidget* parent = nullptr);

    // The car the form would store now (without checks). A new car gets its id on the first save.
    FixedAsset draft() const;

private:
    void save();
    QCoro::Task<> store(FixedAsset car);

    std::optional<FixedAsset> edited_;
    Company company_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<QCoro::Task<bool>(FixedAsset)> save_;
    std::function<void()> onSaved_;
    QString id_;
    QString class_, fuel_, gearbox_;
    QDate purchased_;
    FormSave* formSave_;
    TextFormField *name_, *plate_, *vin_, *rate_, *seats_, *odometer_, *cost_, *life_;
    QPlainTextEdit* note_;
    QPushButton* saveButton_;
};

// Each opens over `context`'s window and returns when it closes. The editor does not open without a
// selected company.
QCoro::Task<> showSellDialog(QWidget* context, FixedAsset car);
QCoro::Task<> showServiceDialog(QWidget* context, FixedAsset car);
QCoro::Task<> showVehicleEditor(QWidget* context, std::optional<FixedAsset> asset = std::nullopt);

} // namespace merivane

#pragma once
// The counter's two dialogs: handing a reserved car over (the real time, odometer, fuel, condition
// and deposit, then the contract is printed) and taking an open rental back (return time,
// odometer, fuel, condition, charges added at return, cash or card), which closes it into a paid
// till sale.
#include "features/assets/domain/fixed_asset.h"
#include "features/invoices/domain/pos_records.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class ChoiceField;
class DateTimeField;
class FormSave;
class TextFormField;

class HandoverForm : public QWidget {
    Q_OBJECT
public:
    struct Handover {
        QDateTime at;
        QString condition;
        QString fuel;
        std::optional<int> km;
        double deposit = 0;
    };
    // `handOver` performs the handover and says whether it worked; `onDone` follows a success.
    HandoverForm(VehicleRental rental, FixedAsset car, QDateTime now, std::shared_ptr<const AppL10n> l10n,
                 std::function<QCoro::Task<bool>(Handover)> handOver, std::function<void()> onDone, std::function<void()> onCancel,
                 QWidget* parent = nullptr);

private:
    QCoro::Task<> run(Handover handover);

    std::function<QCoro::Task<bool>(Handover)> handOver_;
    std::function<void()> onDone_;
    QDateTime at_;
    QString fuel_;
    FormSave* formSave_;
    DateTimeField* time_;
    TextFormField* km_;
    TextFormField* deposit_;
    QPlainTextEdit* condition_;
    QPushButton* save_;
};

class RentalReturnForm : public QWidget {
    Q_OBJECT
public:
    struct Return {
        QDateTime at;
        QString condition;
        QString extrasNote;
        QString fuel;
        std::optional<int> km;
        double extras = 0;
        QString payment;
    };
    // `close` closes the rental and answers the till's result, or none on failure; `onClosed`
    // gets a result. `busy` says whether a rent-a-car action is running.
    RentalReturnForm(VehicleRental rental, FixedAsset car, QDateTime now, bool fiscalDevice, std::shared_ptr<const AppL10n> l10n,
                     std::function<QCoro::Task<std::optional<PosSale>>(Return)> close, std::function<void(PosSale)> onClosed,
                     std::function<void()> onFailed, std::function<void()> onCancel, QWidget* parent = nullptr);

    // The rental as it would be closed now: its days run to the return time.
    VehicleRental preview() const;
    // Disables closing while a rent-a-car action runs.
    void setBusy(bool busy);

private:
    void refresh();
    QCoro::Task<> run(Return back);

    VehicleRental rental_;
    bool fiscalDevice_;
    std::shared_ptr<const AppL10n> l10n_;
    std::function<QCoro::Task<std::optional<PosSale>>(Return)> close_;
    std::function<void(PosSale)> onClosed_;
    std::function<void()> onFailed_;
    QDateTime at_;
    QString fuel_, payment_;
    bool busy_ = false;
    FormSave* formSave_;
    DateTimeField* time_;
    TextFormField* km_;
    QPlainTextEdit* condition_;
    TextFormField* extras_;
    TextFormField* extrasNote_;
    QLabel* overLimit_;
    QPushButton* cash_;
    QPushButton* card_;
    QVBoxLayout* previewSlot_;
    QWidget* preview_ = nullptr;
    QVBoxLayout* infoSlot_;
    QWidget* info_ = nullptr;
    QPushButton* closeButton_;
};

// The message after a closing, with the rental's number: the coupon, or no fiscal device, or a
// receipt that failed while the sale was stored.
QString closedRentalMessage(const AppL10n& l10n, const QString& number, const PosSale& sale);

// Both open over `context`'s window and return when they close.
QCoro::Task<> showHandoverDialog(QWidget* context, VehicleRental rental, FixedAsset car);
QCoro::Task<> showReturnDialog(QWidget* context, VehicleRental rental, FixedAsset car);

} // namespace merivane

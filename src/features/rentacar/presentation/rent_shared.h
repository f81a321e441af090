#pragma once
// The rent-a-car screens' and dialogs' own pieces beside the shared form fields: the price summary
// of a rental, signed results, the kilometres and fuel a handover records, how a sheet tells a
// failed change and waits for another one, and how the lists draw their text and open a dialog.
#include "core/l10n/app_l10n.h"
#include "core/widgets/form_fields.h"
#include "features/rentacar/domain/vehicle_rental.h"

#include <QCoro/QCoroTask>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QDialog;
class QPushButton;

namespace merivane {

class ProviderContainer;
struct TextStyle;

// A result: "+" before 0 or more (never "+-0,00 €"), a loss with its own minus sign.
QString signedMoney(double value);

// The price of a rental: its days at the daily rate, the discount, the booked extras, the charges
// added at return and the total (never the deposit), in a box set off by a surface colour.
QWidget* quoteBox(const AppL10n& l10n, const VehicleRental& rental, QWidget* parent);

// A typed whole number (kilometres), or none when the text is blank or not a whole number.
std::optional<int> wholeNumberOf(const QString& text);

// The fuel levels a handover or return records.
QStringList fuelLevels();

// What a rent-a-car sheet does after its action failed: the controller's error in a snack bar
// over the sheet while it is open.
std::function<void()> rentFailureTeller(ProviderContainer* container, QPointer<QDialog> sheet);
// Keeps `form` waiting (`setBusy(true)`) while another rent-a-car change runs, for as long as the
// form lives.
void waitForRentChanges(ProviderContainer* container, QWidget* form, std::function<void(bool busy)> setBusy);

// A button of the theme's `variant` ("filled", "text", "segment") named `name`; Enter in its dialog
// does not press it.
QPushButton* rentButton(const char* name, const QString& text, const char* variant, QWidget* parent);

// A theme text style's font, at `weight` (a QFont weight) when one is given.
QFont fontOf(const TextStyle& style, int weight = -1);

// Runs `task` (a dialog, a printout) to its end without anyone awaiting it; `context` is the widget it
// belongs to.
void launch(QCoro::Task<> task, QWidget* context);

} // namespace merivane

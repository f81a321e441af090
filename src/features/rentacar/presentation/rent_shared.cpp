/*
 * Builds the widgets, formats and wiring that rental screens have in common. The quote box turns a
 * rental's own figures into lines ending in the total, while the small helpers make buttons, fonts
 * and signed amounts and parse typed numbers. The two functions taking a container work from the
 * same controller state: one reads its error message when called, the other passes on its loading
 * flag for as long as a form lives.
 */
#include "features/rentacar/presentation/rent_shared.h"

#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/snack_bar.h"
#include "features/rentacar/actions/rentacar_controller.h"

#include <QCoro/QCoroTask>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace merivane {

QPushButton* rentButton(const char* name, const QString& text, const char* variant, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setProperty("variant", QLatin1String(variant));
    // Inside a QDialog a push button is auto-default unless told otherwise, so Enter in a text
    // field could click it.
    b->setAutoDefault(false);
    return b;
}

QFont fontOf(const TextStyle& style, int weight)
{
    QFont font = style.font();
    // A weight of zero or less keeps the weight the style already has.
    if (weight > 0)
        font.setWeight(QFont::Weight(weight));
    return font;
}

void launch(QCoro::Task<> task, QWidget* context)
{
    // The context only guards the empty callback; destroying the widget does not cancel the task.
    QCoro::connect(std::move(task), context, [] {});
}

std::optional<int> wholeNumberOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Surrounding spaces are accepted and so is a sign: " 12 " gives 12 and "-3" gives -3, while
    // empty text, "12.5" or a number too big for int gives nullopt. Range checks are left to the
    // caller.
    return ok ? std::optional<int>(value) : std::nullopt;
}

QStringList fuelLevels()
{
    return {QStringLiteral("1/4"), QStringLiteral("1/2"), QStringLiteral("3/4"), QStringLiteral("4/4")};
}

QString signedMoney(double value)
{
    // Zero and tiny negatives count as positive: -0.004 is shown as a plus and its absolute value,
    // so rounding can't leave a minus before zero.
    if (value >= -0.005)
        return QStringLiteral("+") + formatMoney(std::abs(value));
    return formatMoney(value);
}

QWidget* quoteBox(const AppL10n& t, const VehicleRental& rental, QWidget* parent)
{
    auto* box = new QFrame(parent);
    box->setObjectName(QStringLiteral("quoteBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    const AppColors& c = AppTheme::of(parent).colors();
    // The id selector keeps the background and radius off the labels inside the box.
    box->setStyleSheet(QStringLiteral("#quoteBox { background: %1; border-radius: 12px; }").arg(c.surfaceContainerHigh.name()));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);
    const int days = rental.days();
    column->addWidget(sumLine(t.translate("RentShared", "%n days × ", nullptr, days) + formatMoney(rental.dailyRate),
                              formatMoney(rental.rentalAmount()), box));
    if (rental.discountPercent > 0) {
        QString label = t.translate("RentShared", "Discount %1 %").arg(formatNumber(rental.discountPercent, 0));
        if (!rental.discountNote.isEmpty())
            label += QStringLiteral(" · ") + rental.discountNote;
        column->addWidget(sumLine(label, QStringLiteral("−") + formatMoney(rental.discount()), box));
    }
    for (const ExtraLine& line : rental.extrasItems)
        column->addWidget(sumLine(line.name, formatMoney(line.amount), box));
    // This amount is separate from the itemised lines above, and its note, when there is one,
    // replaces the general label.
    if (rental.extras > 0) {
        const QString label = rental.extrasNote.isEmpty() ? t.translate("RentShared", "Extras") : rental.extrasNote;
        column->addWidget(sumLine(label, formatMoney(rental.extras), box));
    }
    auto* divider = new QFrame(box);
    divider->setObjectName(QStringLiteral("quoteDivider"));
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(c.outlineVariant.name()));
    column->addWidget(divider);
    column->addWidget(sumLine(t.translate("RentShared", "Total"), formatMoney(rental.total()), box, true));
    return box;
}

std::function<void()> rentFailureTeller(ProviderContainer* container, QPointer<QDialog> sheet)
{
    // The sheet may be closed or deleted before this runs, hence both checks; the container is a
    // raw pointer and must outlive the returned function.
    return [container, sheet] {
        if (sheet && sheet->isVisible())
            showSnackBar(sheet, container->read(rentACarControllerProvider).errorMessage());
    };
}

void waitForRentChanges(ProviderContainer* container, QWidget* form, std::function<void(bool busy)> setBusy)
{
    auto subscription = std::make_shared<ProviderSubscription>(container->listen(rentACarControllerProvider,
        [guard = QPointer<QWidget>(form), setBusy](const AsyncValue<Void>& state) {
            if (guard)
                setBusy(state.isLoading());
        }));
    // The lambda's copy of the shared pointer keeps the subscription alive after this function
    // returns, until the form is destroyed.
    QObject::connect(form, &QObject::destroyed, [subscription]() mutable { subscription.reset(); });
}

} // namespace merivane

/*
 * Lets the user pick how many of each sold line come back and settles the worth between what is
 * still owed and a refund. The constructor builds one row for each returnable line; the step
 * buttons change a row's chosen quantity and the segments change the refund method. Both then go
 * through refresh(), which derives the texts, enabled states and totals from the rows and the
 * method, so the widgets hold no state of their own that matters. Confirming gathers the rows into
 * a ReturnChoice for a callback, and showReturnDialog turns that callback into the result of an
 * awaited form sheet.
 */
#include "features/invoices/presentation/return_dialog.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/state/consumer_widget.h"
#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_style.h"
#include "features/invoices/domain/pos_checkout_rules.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace merivane {

namespace {

// Quantities are doubles and may carry arithmetic noise, so 2.9999999999 still counts as whole
// while 2.999 does not.
bool isWhole(double value)
{
    return std::abs(value - std::round(value)) < 1e-9;
}

// Three decimals for a line whose returnable quantity is a fraction, none for a whole one; the
// caller decides once per row so that both numbers in "x of y" look alike.
QString quantityText(double value, bool fractional)
{
    return formatNumber(value, fractional ? 3 : 0);
}

// Auto-default is switched off because Enter in a QDialog would otherwise press a focused or first
// auto-default button and change a quantity by accident.
QPushButton* stepButton(AppIcon icon, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(iconOf(icon, AppTheme::of(parent).colors().onSurface, 18));
    button->setIconSize(QSize(18, 18));
    button->setFixedSize(34, 34);
    button->setStyleSheet(QStringLiteral("padding: 0;"));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The sale and the translations are moved into members first, so the body must read sale_ and
// l10n_, not the emptied parameters.
ReturnDialog::ReturnDialog(Invoice sale, QMap<QString, double> returnable, std::shared_ptr<const AppL10n> l10n,
                           std::function<void(ReturnChoice)> onConfirm, std::function<void()> onCancel, QWidget* parent)
    : QWidget(parent)
    , sale_(std::move(sale))
    , l10n_(std::move(l10n))
    , onConfirm_(std::move(onConfirm))
{
    setObjectName(QStringLiteral("returnDialog"));
    const AppL10n& t = *l10n_;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(styledLabel(t.translate("ReturnDialog", "Return from ") + sale_.number, "titleLarge", nullptr, this));
    auto* intro = styledLabel(t.translate("ReturnDialog", "The return goes to stock, the journal and the till in one step: the customer brings the goods, you pick how many, the money goes back."),
                              "bodyMedium", "muted", this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(0, 1);
    for (const InvoiceLine& line : sale_.lines) {
        // A line missing from the map counts as having nothing left and gets no row.
        const double left = returnable.value(line.id, 0);
        if (left <= 0)
            continue;
        Row row;
        row.line = line;
        row.returnable = left;
        // Taken before the append, so it is both the grid row and the index in rows_. Skipped
        // lines leave no gap: if the first of three is fully returned, the other two get 0 and 1.
        const int r = rows_.size();
        auto* name = new ElidedLabel(line.description, this);
        name->setObjectName(QStringLiteral("name-") + line.id);
        row.minus = stepButton(AppIcon::remove, QStringLiteral("minus-") + line.id, this);
        row.quantity = styledLabel(QString(), "mono", nullptr, this);
        row.quantity->setObjectName(QStringLiteral("quantity-") + line.id);
        row.quantity->setAlignment(Qt::AlignCenter);
        row.plus = stepButton(AppIcon::add, QStringLiteral("plus-") + line.id, this);
        row.amount = styledLabel(QString(), "mono", nullptr, this);
        row.amount->setObjectName(QStringLiteral("amount-") + line.id);
        row.amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.amount->setMinimumWidth(90);
        grid->addWidget(name, r, 0);
        grid->addWidget(row.minus, r, 1);
        grid->addWidget(row.quantity, r, 2);
        grid->addWidget(row.plus, r, 3);
        grid->addWidget(row.amount, r, 4);
        // The index is captured, not the address of the row: later appends can move the list's
        // elements, and the local row ends with this pass of the loop.
        connect(row.minus, &QPushButton::clicked, this, [this, r] { change(r, false); });
        connect(row.plus, &QPushButton::clicked, this, [this, r] { change(r, true); });
        rows_.append(row);
    }
    column->addLayout(grid);

    auto* methods = new QHBoxLayout;
    methods->setSpacing(0);
    cash_ = new QPushButton(t.translate("ReturnDialog", "Cash"), this);
    cash_->setObjectName(QStringLiteral("method-cash"));
    bank_ = new QPushButton(t.translate("ReturnDialog", "Bank"), this);
    bank_->setObjectName(QStringLiteral("method-bank"));
    for (QPushButton* segment : {cash_, bank_}) {
        segment->setProperty("variant", QStringLiteral("segment"));
        segment->setCheckable(true);
        segment->setAutoDefault(false);
        methods->addWidget(segment);
    }
    methods->addStretch(1);
    creditRow_ = new QWidget(this);
    creditRow_->setObjectName(QStringLiteral("creditLine"));
    auto* creditLayout = new QHBoxLayout(creditRow_);
    creditLayout->setContentsMargins(0, 0, 0, 0);
    auto* creditCaption = styledLabel(t.translate("ReturnDialog", "Taken off what the customer owes on this invoice:"),
                                      "bodyMedium", nullptr, creditRow_);
    creditCaption->setWordWrap(true);
    creditLayout->addWidget(creditCaption, 1);
    creditAmount_ = styledLabel(QString(), "mono", nullptr, creditRow_);
    creditAmount_->setObjectName(QStringLiteral("creditAmount"));
    creditAmount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // As wide as the largest credit (all that is owed), so the caption beside it never wraps anew.
    creditAmount_->ensurePolished();
    // The label is polished first so that its font metrics already include the style sheet's font.
    // An overpaid sale has a negative outstanding sum, which is measured as zero; the 4 is a
    // little spare room in pixels.
    creditAmount_->setMinimumWidth(creditAmount_->fontMetrics().horizontalAdvance(formatMoney(std::max(0.0, sale_.outstanding()))) + 4);
    creditLayout->addWidget(creditAmount_);
    // A sale with something owed can take a credit: its line keeps its room until it shows.
    QSizePolicy creditPolicy = creditRow_->sizePolicy();
    creditPolicy.setRetainSizeWhenHidden(sale_.outstanding() > 0);
    creditRow_->setSizePolicy(creditPolicy);
    // The two segments are checkable but not in an exclusive group. A click on the checked one
    // would uncheck it, so refresh() sets both states again from method_.
    connect(cash_, &QPushButton::clicked, this, [this] { method_ = QStringLiteral("cash"); refresh(); });
    connect(bank_, &QPushButton::clicked, this, [this] { method_ = QStringLiteral("bank"); refresh(); });
    column->addLayout(methods);
    column->addWidget(creditRow_);

    auto* band = new QWidget(this);
    band->setObjectName(QStringLiteral("refundBand"));
    const AppColors& c = AppTheme::of(this).colors();
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("#refundBand { background: %1; border-radius: 12px; }").arg(c.primaryContainer.name()));
    auto* bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(16, 12, 16, 12);
    bandRow->addWidget(styledLabel(t.translate("ReturnDialog", "Refund to the customer").toUpper(), "labelMedium",
                                   nullptr, band));
    bandRow->addStretch(1);
    total_ = styledLabel(QString(), "mono", nullptr, band);
    total_->setObjectName(QStringLiteral("total"));
    total_->setStyleSheet(QStringLiteral("font-family: '%1'; font-size: 24px; font-weight: 600;").arg(monoFamily()));
    bandRow->addWidget(total_);
    column->addWidget(band);
    auto* note = styledLabel(t.translate("ReturnDialog", "A return coupon is issued referring to ")
                                 + sale_.number
                                 + t.translate("ReturnDialog", ". The original stays in the journal as partly returned."),
                             "bodySmall", "muted", this);
    note->setWordWrap(true);
    column->addWidget(note);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    auto* cancel = new QPushButton(t.translate("ReturnDialog", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setProperty("variant", QStringLiteral("text"));
    confirm_ = new QPushButton(this);
    confirm_->setObjectName(QStringLiteral("return-confirm"));
    confirm_->setProperty("variant", QStringLiteral("filled"));
    actions->addWidget(cancel);
    actions->addWidget(confirm_);
    column->addLayout(actions);
    connect(cancel, &QPushButton::clicked, this, [onCancel] {
        if (onCancel)
            onCancel();
    });
    // Rows left at zero are not put in the map, so whoever receives the choice sees only lines
    // that really come back.
    connect(confirm_, &QPushButton::clicked, this, [this] {
        ReturnChoice choice {method_, {}};
        for (const Row& row : rows_)
            if (row.chosen > 0)
                choice.quantities.insert(row.line.id, row.chosen);
        if (onConfirm_)
            onConfirm_(choice);
    });
    // Must stay last: refresh() writes to the total, credit, method and confirm widgets, whose
    // pointers have no value until they are created above.
    refresh();
}

// With 3 returnable, plus goes 0, 1, 2, 3 and then stays. With 0.75 returnable, plus goes straight
// to 0.75, and minus from there would give -0.25, which is held at 0. The chosen quantity
// therefore stays between zero and the returnable one.
void ReturnDialog::change(int row, bool up)
{
    Row& r = rows_[row];
    if (!up)
        r.chosen = std::max(0.0, r.chosen - 1);
    else if (isWhole(r.returnable))
        r.chosen = std::min(r.returnable, r.chosen + 1);
    else
        r.chosen = r.returnable; // a fraction is returned whole at once
    refresh();
}

// Takes the share of the line's gross that the chosen quantity makes up. The gross is rounded to
// cents before it is divided, the share is not: one of three pieces on a line of 10.00 gives
// 3.333…, and total() does the final rounding. The early return also keeps a line with zero
// quantity from dividing by zero.
double ReturnDialog::amountOf(const Row& row) const
{
    if (row.chosen <= 0 || row.line.quantity == 0)
        return 0;
    const double gross = cents(row.line.net() + row.line.vat());
    return gross * row.chosen / row.line.quantity;
}

// Two rows worth 3.333… each add up to 6.67 here, although each shows as 3.33; rounding the rows
// first would give 6.66 and lose a cent.
double ReturnDialog::total() const
{
    double sum = 0;
    for (const Row& row : rows_)
        sum += amountOf(row);
    return cents(sum);
}

// Call it after any change to a row or to method_, since nothing else updates the widgets. It only
// reads those values, so calling it again does no harm.
void ReturnDialog::refresh()
{
    const AppL10n& t = *l10n_;
    for (Row& row : rows_) {
        const bool fractional = !isWhole(row.returnable);
        row.quantity->setText(quantityText(row.chosen, fractional) + u' ' + t.translate("ReturnDialog", "of ")
                              + quantityText(row.returnable, fractional));
        // A dash marks a row with nothing chosen, so that it is not mistaken for goods worth zero.
        row.amount->setText(row.chosen > 0 && row.line.quantity != 0 ? formatMoney(amountOf(row)) : QStringLiteral("—"));
        row.minus->setEnabled(row.chosen > 0);
        row.plus->setEnabled(row.chosen < row.returnable);
    }
    cash_->setChecked(method_ == QLatin1String("cash"));
    bank_->setChecked(method_ == QLatin1String("bank"));
    const double sum = total();
    // What the buyer still owes on the sale is lowered first; only the rest goes back as money.
    const pos_checkout::ReturnSettlement settled = pos_checkout::settlementOf(sale_, sum);
    // The band shows only the money handed back, while the confirm button shows the worth of all
    // the goods. With 50.00 returned and 20.00 still owed, the credit line says 20.00, the band
    // 30.00 and the button 50.00.
    total_->setText(formatMoney(settled.refund));
    creditAmount_->setText(formatMoney(settled.credit));
    creditRow_->setVisible(settled.credit > 0);
    confirm_->setText(t.translate("ReturnDialog", "Return items") + QStringLiteral(" · ") + formatMoney(sum));
    // Goods worth nothing cannot be confirmed, even when a quantity is chosen, because the test is
    // on the sum and not on the rows.
    confirm_->setEnabled(sum > 0);
}

// Gives no choice when the context has no provider container, the same answer as a cancel. The
// builder copies the sale and the quantities, so it does not depend on the caller's objects, but
// it refers to the sheet, which must outlive the dialog's callbacks.
QCoro::Task<std::optional<ReturnChoice>> showReturnDialog(QWidget* context, Invoice sale, QMap<QString, double> returnable)
{
    ProviderContainer* container = providerContainerOf(context);
    if (!container)
        co_return std::nullopt;
    const auto l10n = container->read(appL10nProvider);
    const FormBuilder builder = [sale, returnable, l10n](FormSheet& sheet) -> QWidget* {
        return new ReturnDialog(sale, returnable, l10n, [&sheet](ReturnChoice choice) { sheet.close(std::move(choice)); },
                                [&sheet] { sheet.dismiss(); });
    };
    QCoro::Task<std::optional<ReturnChoice>> closed = showFormSheet<ReturnChoice>(context, 520, builder);
    co_return co_await std::move(closed);
}

} // namespace merivane

/*
 * Shows the seven filter values as input fields and reports the complete set through one callback
 * whenever one of them changes. The handlers share one pattern: copy the current values_, replace
 * a single member and pass the copy to emit_, which stores it, refreshes the date fields and calls
 * the callback. Partners arrive separately through setPartners, so a filter may name a partner
 * that the box cannot list yet. showPartners rebuilds the box from the partner list and the stored
 * id, and clear empties the fields and reports once at the end.
 */
#include "features/invoices/presentation/column_filters_row.h"

#include "core/l10n/app_l10n.h"
#include "core/utils/formats.h"
#include "core/widgets/flow_layout.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "core/widgets/form_fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// Width shared by the text and date fields. The partner box is 40 wider, 216 in all.
constexpr int fieldWidth = 176;
// The invoice dates the pickers offer.
const DateRange filterDates {QDate(2015, 1, 1), QDate(2100, 1, 1)};

// The starting text is set before the caller connects to textEdited, so filling the field in here
// cannot reach a handler.
TextFormField* filterField(const char* name, const QString& label, const QString& text, QWidget* parent)
{
    auto* field = new TextFormField(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setLabel(label);
    field->setText(text);
    field->setFixedWidth(fieldWidth);
    return field;
}

// A bound that is not set gives an empty field, so a bound of 0 still shows as a number and stays
// distinct from no bound.
QString amountText(const std::optional<double>& amount) { return amount ? formatNumber(*amount, 2) : QString(); }

} // namespace

ColumnFiltersRow::ColumnFiltersRow(std::shared_ptr<const AppL10n> l10n, bool sales, ColumnFilters values,
                                   std::function<void(const ColumnFilters&)> onChanged, QWidget* parent)
    : QWidget(parent)
    , l10n_(std::move(l10n))
    , values_(std::move(values))
    , onChanged_(std::move(onChanged))
{
    setObjectName(QStringLiteral("columnFilters"));
    const AppL10n& t = *l10n_;
    auto* flow = new FlowLayout(this, 12, 10);
    flow->setContentsMargins(0, 0, 0, 0);

    number_ = filterField("filterNumber", t.translate("ColumnFiltersRow", "Invoice no."), values_.number, this);
    connect(number_, &TextFormField::textEdited, this, [this](const QString& text) {
        // Every handler starts from the values as they are at the moment of the event, so that the
        // other six are passed on unchanged.
        ColumnFilters next = values_;
        next.number = text;
        emit_(next);
    });
    flow->addWidget(number_);

    auto* partnerBox = new QWidget(this);
    auto* partnerColumn = new QVBoxLayout(partnerBox);
    partnerColumn->setContentsMargins(0, 0, 0, 0);
    partnerColumn->setSpacing(6);
    partnerColumn->addWidget(styledLabel(sales ? t.translate("ColumnFiltersRow", "Customer") : t.translate("ColumnFiltersRow", "Supplier"),
                                         "labelLarge", "muted", partnerBox));
    partner_ = new QComboBox(partnerBox);
    partner_->setObjectName(QStringLiteral("filterPartner"));
    partner_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    partner_->setMinimumContentsLength(12);
    partnerColumn->addWidget(partner_);
    partnerColumn->addStretch(1);
    partnerBox->setFixedWidth(fieldWidth + 40);
    // Qt emits activated only for a choice made by the user. setCurrentIndex in showPartners and
    // clear therefore does not come back through this handler.
    connect(partner_, &QComboBox::activated, this, [this](int index) {
        ColumnFilters next = values_;
        const QString id = partner_->itemData(index).toString();
        // The "All" entry carries no id and becomes an absent partnerId, which means no filter on
        // the partner.
        next.partnerId = id.isEmpty() ? std::nullopt : std::optional<QString>(id);
        emit_(next);
    });
    flow->addWidget(partnerBox);
    // partners_ is still empty here, so the box offers just "All" until setPartners is called. It
    // needs partner_ and l10n_ to be set already.
    showPartners();

    // The lower-case words serve both the date and the amount labels, giving for example "Date ·
    // from" and "Amount · to" in English.
    const QString from = t.translate("ColumnFiltersRow", "From").toLower();
    const QString to = t.translate("ColumnFiltersRow", "To").toLower();
    const QString date = t.translate("ColumnFiltersRow", "Date");
    from_ = dateField(date + QStringLiteral(" · ") + from, [this](std::optional<QDate> day) {
        ColumnFilters next = values_;
        next.from = day;
        emit_(next);
    }, values_.from, this, true);
    from_->setObjectName(QStringLiteral("filterFrom"));
    from_->setFixedWidth(fieldWidth);
    flow->addWidget(from_);
    to_ = dateField(date + QStringLiteral(" · ") + to, [this](std::optional<QDate> day) {
        ColumnFilters next = values_;
        next.to = day;
        emit_(next);
    }, values_.to, this, true);
    to_->setObjectName(QStringLiteral("filterTo"));
    to_->setFixedWidth(fieldWidth);
    flow->addWidget(to_);
    for (DateOnlyField* end : {from_, to_}) {
        end->setRange(filterDates);
        end->showCalendarWhenEmpty();
    }

    const QString amount = t.translate("ColumnFiltersRow", "Amount");
    lowest_ = filterField("filterLowest", amount + QStringLiteral(" · ") + from, amountText(values_.lowest), this);
    lowest_->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(lowest_, &TextFormField::textEdited, this, [this](const QString& text) {
        ColumnFilters next = values_;
        // The typed text is turned into a bound for the filter only. The field itself is not
        // rewritten, so a half-typed number keeps its form under the cursor.
        next.lowest = InvoiceList::amountBound(text);
        emit_(next);
    });
    flow->addWidget(lowest_);
    highest_ = filterField("filterHighest", amount + QStringLiteral(" · ") + to, amountText(values_.highest), this);
    highest_->input()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(highest_, &TextFormField::textEdited, this, [this](const QString& text) {
        ColumnFilters next = values_;
        next.highest = InvoiceList::amountBound(text);
        emit_(next);
    });
    flow->addWidget(highest_);

    enteredBy_ = filterField("filterEnteredBy", t.translate("ColumnFiltersRow", "Entered by"), values_.enteredBy, this);
    connect(enteredBy_, &TextFormField::textEdited, this, [this](const QString& text) {
        ColumnFilters next = values_;
        next.enteredBy = text;
        emit_(next);
    });
    flow->addWidget(enteredBy_);

    auto* clearButton = new QPushButton(t.translate("ColumnFiltersRow", "Clear"), this);
    clearButton->setObjectName(QStringLiteral("filterClear"));
    clearButton->setProperty("variant", QStringLiteral("text"));
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
    flow->addWidget(clearButton);
}

void ColumnFiltersRow::setPartners(const QList<Partner>& partners)
{
    const QList<Partner> sorted = InvoiceList::partnerChoices(partners);
    // The comparison is made on the sorted list, the same form that partners_ holds. An unchanged
    // list leaves the box alone instead of clearing and refilling it.
    if (sorted == partners_)
        return;
    partners_ = sorted;
    showPartners();
}

void ColumnFiltersRow::showPartners()
{
    partner_->clear();
    partner_->addItem(l10n_->translate("ColumnFiltersRow", "All"), QString());
    for (const Partner& partner : partners_)
        partner_->addItem(partner.name, partner.id);
    // Without a partner filter the row is 0, "All". findData gives -1 for an id that is not in the
    // list, and qMax turns that into 0 as well. values_.partnerId is left as it was, so the
    // partner is selected again once a later list contains it.
    const int chosen = values_.partnerId ? partner_->findData(*values_.partnerId) : 0;
    partner_->setCurrentIndex(qMax(0, chosen));
}

void ColumnFiltersRow::clear()
{
    for (TextFormField* field : {number_, lowest_, highest_, enteredBy_})
        field->setText(QString());
    from_->setValue(std::nullopt);
    to_->setValue(std::nullopt);
    partner_->setCurrentIndex(0);
    // One report with all seven values empty, after the fields have been emptied. The partners
    // offered in the box stay.
    emit_(ColumnFilters {});
}

// The values are stored before the callback runs, so values() called from inside it already gives
// the new set. Only the date fields are written back; the text fields keep exactly what was typed.
void ColumnFiltersRow::emit_(ColumnFilters values)
{
    values_ = std::move(values);
    from_->setValue(values_.from);
    to_->setValue(values_.to);
    if (onChanged_)
        onChanged_(values_);
}

} // namespace merivane

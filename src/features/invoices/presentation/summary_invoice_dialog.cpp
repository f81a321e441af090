/*
 * Gathers a customer's fiscal coupons of a period into one new invoice, from a form shown in a
 * sheet. showSummaryInvoiceDialog opens the form for the selected company and waits until it ends.
 * Both a rebuild from the watched providers and a change of customer or period end in refresh(),
 * which works out the candidates again and sets the summary text and the create button from them.
 * Pressing create starts a coroutine that asks the invoices controller for the invoice, and
 * onDone_ carries the result back to the sheet.
 */
#include "features/invoices/presentation/summary_invoice_dialog.h"

#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/formats.h"
#include "core/widgets/form_sheet.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/invoices/data/invoice_repositories.h"
#include "features/invoices/domain/summary_invoice.h"
#include "features/invoices/actions/invoices_controller.h"
#include "features/partners/presentation/partner_picker.h"
#include "core/widgets/form_fields.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

// The period starts as the month so far: with today 17 March it runs from 1 March to 17 March. The
// labels are made empty here because build() fills them once the language is known.
SummaryInvoiceForm::SummaryInvoiceForm(Company company, QDate today, std::function<void(std::optional<Invoice>)> onDone,
                                       QWidget* parent)
    : ConsumerWidget(parent)
    , company_(std::move(company))
    , onDone_(std::move(onDone))
    , from_(QDate(today.year(), today.month(), 1))
    , to_(today)
{
    setObjectName(QStringLiteral("summaryInvoiceForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    title_ = styledLabel(QString(), "titleLarge", nullptr, this);
    column->addWidget(title_);
    intro_ = styledLabel(QString(), "bodySmall", "muted", this);
    intro_->setWordWrap(true);
    column->addWidget(intro_);
    customerField_ = new PartnerPickerField(std::nullopt, [this](const Partner& partner) { setCustomer(partner); }, true, this);
    customerField_->setObjectName(QStringLiteral("summaryCustomer"));
    column->addWidget(customerField_);
    // A cleared date comes as an empty optional and is ignored, so the last period stays in force.
    // Each field passes the other bound along unchanged.
    fromField_ = dateField(QString(), [this](std::optional<QDate> day) {
        if (day)
            setPeriod(*day, to_);
    }, from_, this);
    fromField_->setObjectName(QStringLiteral("summaryFrom"));
    toField_ = dateField(QString(), [this](std::optional<QDate> day) {
        if (day)
            setPeriod(from_, *day);
    }, to_, this);
    toField_->setObjectName(QStringLiteral("summaryTo"));
    column->addLayout(rowOf({fromField_, toField_}));
    summary_ = styledLabel(QString(), "bodyMedium", nullptr, this);
    summary_->setObjectName(QStringLiteral("summaryCandidates"));
    summary_->setWordWrap(true);
    column->addWidget(summary_);

    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("cancel"));
    cancel_->setProperty("variant", QStringLiteral("text"));
    connect(cancel_, &QPushButton::clicked, this, [this] {
        if (onDone_)
            onDone_(std::nullopt);
    });
    create_ = new QPushButton(this);
    create_->setObjectName(QStringLiteral("createSummary"));
    create_->setProperty("variant", QStringLiteral("filled"));
    connect(create_, &QPushButton::clicked, this, [this] { create(); });
    actions->addWidget(cancel_);
    actions->addWidget(create_);
    column->addLayout(actions);
}

void SummaryInvoiceForm::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // The texts are set only when the locale differs from the last one shown. language_ starts
    // empty, so the first build sets them, and refresh() takes an empty language_ to mean that the
    // form is not built yet.
    if (l10n->localeName() != language_) {
        language_ = l10n->localeName();
        const AppL10n& t = *l10n;
        title_->setText(t.translate("SummaryInvoiceDialog", "Summary invoice"));
        intro_->setText(t.translate("SummaryInvoiceDialog", "One invoice for a customer from the fiscal coupons of a period."));
        fromField_->field()->setLabel(t.translate("SummaryInvoiceDialog", "From"));
        toField_->field()->setLabel(t.translate("SummaryInvoiceDialog", "To"));
        cancel_->setText(t.translate("SummaryInvoiceDialog", "Cancel"));
        create_->setText(t.translate("SummaryInvoiceDialog", "Create invoice"));
    }
    const auto invoices = ref.watch(invoicesStreamProvider);
    // Without a value from the stream the list is empty. refresh() must follow, since candidates_
    // holds positions in the list replaced here.
    invoices_ = invoices.valueOr({});
    busy_ = ref.watch(invoicesControllerProvider).isLoading();
    refresh();
}

void SummaryInvoiceForm::setCustomer(const Partner& customer)
{
    customer_ = customer;
    customerField_->setValue(customer);
    refresh();
}

void SummaryInvoiceForm::setPeriod(QDate from, QDate to)
{
    from_ = from;
    to_ = to;
    fromField_->setValue(from_);
    toField_->setValue(to_);
    refresh();
}

void SummaryInvoiceForm::refresh()
{
    // Computed before the early return below, so candidates() is up to date even when the form has
    // no container or has not been built.
    candidates_ = customer_ ? SummaryInvoice::candidatePositions(invoices_, from_, customer_->id, to_) : QList<qsizetype> {};
    ProviderContainer* container = providerContainerOf(this);
    if (!container || language_.isEmpty())
        return;
    const auto l10n = container->read(appL10nProvider);
    const AppL10n& t = *l10n;
    if (!customer_) {
        summary_->clear();
        summary_->hide();
    } else if (candidates_.isEmpty()) {
        summary_->setText(t.translate("SummaryInvoiceDialog", "No fiscal coupons without an invoice for this customer in the period."));
        summary_->show();
    } else {
        double total = 0;
        // cents() is applied after each addition, not once at the end, so the running sum is
        // settled before the next gross is added.
        for (const qsizetype at : candidates_)
            total = cents(total + invoices_.at(at).gross());
        summary_->setText(t.translate("SummaryInvoiceDialog", "%n coupons · ", nullptr, candidates_.size())
                          + formatMoney(total));
        summary_->show();
    }
    // A creation in progress here and an action of the controller each block the button, as does a
    // lack of candidates. create() tests the same conditions, since it is public and can be called
    // without the button.
    create_->setEnabled(customer_ && !candidates_.isEmpty() && !busy_ && !creating_);
}

void SummaryInvoiceForm::create()
{
    if (!customer_ || candidates_.isEmpty() || busy_ || creating_)
        return;
    // Set before the coroutine starts and shown at once by refresh(), so a second call returns at
    // the test above while the first still waits.
    creating_ = true;
    refresh();
    QCoro::connect(creating(customer_->id, customer_->name), this, [] {});
}

// The strings are taken by value because the coroutine outlives the call to create(), and
// customer_ may change while it waits.
QCoro::Task<> SummaryInvoiceForm::creating(QString partnerId, QString partnerName)
{
    QPointer<SummaryInvoiceForm> self(this);
    ProviderContainer* container = providerContainerOf(this);
    if (!container)
        co_return;
    QCoro::Task<std::optional<Invoice>> making =
        container->notifier(invoicesControllerProvider).createSummaryInvoice(from_, partnerId, partnerName, company_.invoicePrefix, to_);
    // The form can be destroyed during the wait, so members are touched only through self, after
    // it has been tested.
    const std::optional<Invoice> made = co_await std::move(making);
    if (!self)
        co_return;
    self->creating_ = false;
    if (self->onDone_)
        self->onDone_(made);
}

QCoro::Task<std::optional<Invoice>> showSummaryInvoiceDialog(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    if (!container)
        co_return std::nullopt;
    const std::optional<Company> company = container->read(selectedCompanyProvider);
    if (!company)
        co_return std::nullopt;
    const QDate today = container->read(clockProvider)->now().date();
    FormBuilder builder = [company = *company, today](FormSheet& sheet) -> QWidget* {
        const QPointer<QDialog> dialog(sheet.dialog());
        return new SummaryInvoiceForm(company, today, [&sheet, dialog](std::optional<Invoice> made) {
            // A creation can finish after the dialog has gone or been hidden. This test must come
            // before any use of sheet, which is captured by reference.
            if (!dialog || !dialog->isVisible())
                return;
            if (made)
                sheet.close(*made);
            else
                sheet.dismiss();
        });
    };
    auto showing = showFormSheet<Invoice>(context, 480, std::move(builder));
    const std::optional<Invoice> made = co_await std::move(showing);
    co_return made;
}

} // namespace merivane

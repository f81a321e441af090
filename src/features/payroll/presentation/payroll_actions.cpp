// The payroll page's actions: running and completing a month, the bank list and the employee
// import. Writes go through the payroll controller; a failure is told in a snack bar instead of
// passing in silence, and nothing is said once the page is gone.
#include "features/payroll/presentation/payroll_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/utils/formats.h"
#include "core/utils/ui/downloads.h"
#include "core/widgets/import_dialog.h"
#include "core/widgets/snack_bar.h"
#include "features/companies/data/companies_repository.h"
#include "features/payroll/domain/employee_import.h"
#include "features/payroll/domain/payroll_bank_list.h"
#include "features/payroll/actions/payroll_controller.h"

#include <QPointer>
#include <QPushButton>

namespace merivane {

namespace {

QString postedText(const AppL10n& t) { return t.translate("PayrollActions", "Payroll posted to the ledger"); }

// The parameters are held by value because the caller has returned by the time the file is
// written. The guarded pointer turns null if the page is destroyed meanwhile, so it is tested
// again after the wait and in the handler. An empty path ends without a message.
QCoro::Task<> saveBankList(QPointer<PayrollScreen> page, QByteArray bytes, QString name, std::shared_ptr<const AppL10n> l10n)
{
    try {
        auto saving = downloadFile(page, std::move(bytes), DownloadKind::xlsx, name);
        const QString path = co_await std::move(saving);
        if (page && !path.isEmpty())
            showSnackBar(page, l10n->translate("PayrollActions", "Downloaded ") + name + QStringLiteral(".xlsx"));
    } catch (...) {
        if (page)
            showSnackBar(page, l10n->translate("PayrollActions", "The file could not be saved. ")
                                   + errorMessageOf(std::current_exception()));
    }
}

// The controller's error after a failed action, or a general line when it has none.
void showPayrollFailure(QWidget* page, const AsyncValue<Void>& state, const AppL10n& t)
{
    QString message = state.hasError() ? state.errorMessage() : QString();
    if (message.isEmpty())
        message = t.translate("PayrollActions", "The change was not saved.");
    showSnackBar(page, message);
}

} // namespace

// Reads the controller's state at the moment of the call, so it belongs right after the failed
// action, before another one replaces that state.
void PayrollScreen::reportFailure() { showPayrollFailure(this, ref().read(payrollControllerProvider), *l10n_); }

void PayrollScreen::runPayroll()
{
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    // The enabled flag carries the last build's verdict that both lists are delivered and no write
    // is running; testing it here also stops a call that does not come from a click.
    if (!companyId || !run_->isEnabled())
        return;
    QPointer<PayrollScreen> page(this);
    // A copy of the shared pointer keeps these texts alive until the write ends, even if a
    // language change gives the page new ones meanwhile.
    const auto l10n = l10n_;
    QCoro::Task<bool> ran = ref().notifier(payrollControllerProvider).runPayroll(*companyId, month_.month(), month_.year());
    QCoro::connect(std::move(ran), this, [page, l10n](bool written) {
        if (!page)
            return;
        if (written)
            showSnackBar(page, postedText(*l10n));
        else
            page->reportFailure();
    });
}

void PayrollScreen::addToPayroll()
{
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    // The same guards as for a full run, plus the list itself: with nobody missing there is
    // nothing to write.
    if (!companyId || !add_->isEnabled() || shown_.missingEmployees.isEmpty())
        return;
    QPointer<PayrollScreen> page(this);
    const auto l10n = l10n_;
    // Passes the missing employees as the last build found them, together with the month on
    // screen.
    QCoro::Task<bool> added =
        ref().notifier(payrollControllerProvider).addToPayroll(*companyId, shown_.missingEmployees, month_.month(), month_.year());
    QCoro::connect(std::move(added), this, [page, l10n](bool written) {
        if (!page)
            return;
        if (written)
            showSnackBar(page, postedText(*l10n));
        else
            page->reportFailure();
    });
}

void PayrollScreen::writeBankList()
{
    if (shown_.rows.isEmpty())
        return;
    const AppL10n& t = *l10n_;
    const QString monthLabel = formatMonth(month_, t.localeName());
    const BankListTexts texts {t.translate("PayrollActions", "Full name"), t.translate("PayrollActions", "Personal number"),
                               t.translate("PayrollActions", "Net"), t.translate("PayrollActions", "Note"),
                               t.translate("PayrollActions", "Payroll") + u' ' + monthLabel, t.translate("PayrollActions", "Total")};
    // The workbook is finished here, before the coroutine starts, so a later month change or
    // rebuild cannot alter its content.
    QByteArray bytes = buildXlsx({bankListSheet(shown_.rows, allEmployees_, texts)});
    QCoro::connect(saveBankList(QPointer<PayrollScreen>(this), std::move(bytes), bankListName(month_), l10n_), this, [] {});
}

// Puts together the dialog's texts and its two callbacks and hands back the dialog's task without
// waiting for it. The callbacks are used after this call has returned, which is why the company id
// is captured by value.
QCoro::Task<std::optional<QList<Employee>>> askEmployeeImport(QWidget* context, std::shared_ptr<const AppL10n> l10n, QString companyId)
{
    ImportDialogTexts texts {
        l10n->translate("PayrollActions", "Import employees from Excel or CSV"),
        l10n->translate("PayrollActions", "One row per employee: name, personal number, position, gross salary, IBAN, start date. The first row holds the "
                   "headers; their order does not matter. Download the template to see the layout."),
        EmployeeImport::templateSheet(), EmployeeImport::templateName()};
    std::function<ParsedImport<Employee>(const ImportedTable&)> parse = [companyId](const ImportedTable& table) {
        EmployeeImport::Result result = EmployeeImport::parse(table, companyId);
        return ParsedImport<Employee> {std::move(result.employees), result.skipped};
    };
    std::function<QString(const Employee&)> describe = [](const Employee& employee) {
        return QStringLiteral("%1 · %2").arg(employee.name, formatMoney(employee.grossSalary));
    };
    return showImportDialog<Employee>(context, std::move(texts), parse, describe);
}

QCoro::Task<> importEmployeeList(QPointer<QWidget> page, std::shared_ptr<const AppL10n> l10n, QString companyId)
{
    // The container stands in for the page's own ref, which a plain widget pointer does not offer.
    // Without a page or a container the import ends before asking anything.
    ProviderContainer* container = page ? providerContainerOf(page) : nullptr;
    if (!container)
        co_return;
    auto asking = askEmployeeImport(page, l10n, companyId);
    const std::optional<QList<Employee>> imported = co_await std::move(asking);
    // No list means the dialog gave nothing to store; a page destroyed while it was open ends the
    // import as well, before anything is written.
    if (!imported || !page)
        co_return;
    // The controller lives until the import ends, so its error can be read after a failure.
    const ProviderSubscription keep = container->listen(payrollControllerProvider, [](const AsyncValue<Void>&) {});
    auto storing = container->notifier(payrollControllerProvider).importEmployees(companyId, *imported);
    const bool written = co_await std::move(storing);
    // The page may have gone during the write; the rows can be stored by then, but the outcome
    // stays untold.
    if (!page)
        co_return;
    // The count fills %n and picks the plural form; it is the number of employees handed over for
    // storing.
    if (written)
        showSnackBar(page, l10n->translate("PayrollActions", "%n rows imported", nullptr, imported->size()));
    else
        showPayrollFailure(page, container->read(payrollControllerProvider), *l10n);
}

void PayrollScreen::importList()
{
    const std::optional<QString> companyId = ref().read(selectedCompanyIdProvider);
    if (companyId)
        QCoro::connect(importEmployeeList(this, l10n_, *companyId), this, [] {});
}

} // namespace merivane

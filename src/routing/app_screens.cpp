/*
 * Makes the widgets behind the routes, so that the route table needs neither the screen classes
 * nor their headers. Each function passes its arguments straight to a constructor and returns a
 * new widget without a parent, which the caller must place in a widget tree or delete. Nothing is
 * cached: two calls give two separate screens. Values taken from a location arrive as optionals
 * where the location may leave them out. The fiscal screen is the one case with extra wiring,
 * since it is also given the function that opens the cashiers dialog.
 */
#include "routing/app_screens.h"

#include "features/dashboard/presentation/dashboard_screen.h"
#include "features/declarations/presentation/declarations_screen.h"
#include "features/assets/presentation/assets_screen.h"
#include "features/audit/presentation/audit_screen.h"
#include "features/auth/presentation/forgot_password_screen.h"
#include "features/auth/presentation/new_password_screen.h"
#include "features/auth/presentation/sign_in_screen.h"
#include "features/auth/presentation/sign_up_screen.h"
#include "features/companies/presentation/welcome_screen.h"
#include "features/bank/presentation/bank_screen.h"
#include "features/books/presentation/books_screen.h"
#include "features/applications/presentation/application_pending_screen.h"
#include "features/companies/presentation/companies_home_screen.h"
#include "features/deadlines/presentation/deadlines_screen.h"
#include "features/companies/presentation/companies_screen.h"
#include "features/companies/presentation/company_editor_screen.h"
#include "features/documents/presentation/documents_screen.h"
#include "features/firm/presentation/firm_dashboard_screen.h"
#include "features/fiscal/presentation/fiscal_screen.h"
#include "features/invoices/presentation/invoice_editor_screen.h"
#include "features/ledger/presentation/account_mapping_screen.h"
#include "features/ledger/presentation/ledger_screen.h"
#include "features/capture/presentation/capture_screen.h"
#include "features/settings/presentation/install_screen.h"
#include "features/settings/presentation/settings_screen.h"
#include "features/workspace/presentation/client_page_screen.h"
#include "features/workspace/presentation/client_settings_screen.h"
#include "features/workspace/presentation/client_scoped_page.h"
#include "features/ledger/presentation/operations_screen.h"
#include "features/reports/presentation/analysis_screen.h"
#include "features/rentacar/presentation/rentacar_screen.h"
#include "features/rent/presentation/rent_screen.h"
#include "features/reports/presentation/cards_screen.h"
#include "features/reports/presentation/reports_screen.h"
#include "features/partners/presentation/partners_screen.h"
#include "features/payroll/presentation/payroll_screen.h"
#include "features/pos/presentation/cashiers_dialog.h"
#include "features/shell/presentation/app_shell.h"
#include "features/vat/presentation/vat_screen.h"
#include "features/staff/presentation/invitation_screen.h"
#include "features/staff/presentation/staff_console_screen.h"
#include "features/items/presentation/items_screen.h"
#include "features/invoices/presentation/invoices_screen.h"
#include "features/tools/presentation/import_hub_screen.h"
#include "features/tools/presentation/photo_to_excel_screen.h"
#include "features/tools/presentation/report_problem_screen.h"
#include "features/invoices/presentation/invoice_detail_screen.h"
#include "routing/router.h"
#include "routing/router_view.h"

#include <QVBoxLayout>

namespace merivane::screens {

// An empty optional means that the location had no "email" parameter.
QWidget* signInScreen(const std::optional<QString>& email) { return new SignInScreen(email); }
QWidget* forgotPasswordScreen(const std::optional<QString>& email) { return new ForgotPasswordScreen(email); }
QWidget* newPasswordScreen() { return new NewPasswordScreen(); }
// The address comes from the "verify" parameter of the sign-up location, not from "email" as on
// the two screens above.
QWidget* signUpScreen(const std::optional<QString>& verifyEmail) { return new SignUpScreen(verifyEmail); }
QWidget* welcomeScreen() { return new WelcomeScreen(); }
QWidget* applicationPendingScreen() { return new ApplicationPendingScreen; }
QWidget* invitationScreen(const QString& token) { return new InvitationScreen(token); }
// The kind has a value by the time it gets here, because the route table fills in "stamp" when the
// link names none.
QWidget* captureScreen(const QString& token, const QString& kind) { return new CaptureScreen(token, kind); }
QWidget* installScreen() { return new InstallScreen; }
QWidget* staffConsoleScreen() { return new StaffConsoleScreen; }

// Returns a ShellFrame rather than a plain QWidget, since the router's shell node needs the frame
// type. The router is passed by reference and must outlive the frame's use of it.
ShellFrame* appShell(GoRouter& router) { return new AppShell(router); }

QWidget* companiesHomeScreen() { return new CompaniesHomeScreen; }
// Two dashboards are easy to mix up: this one opens at "/zyra", the next at "/klienti", and
// neither is the start page "/", which shows the companies home screen.
QWidget* firmDashboardScreen() { return new FirmDashboardScreen; }
QWidget* dashboardScreen() { return new DashboardScreen; }
QWidget* declarationsScreen() { return new DeclarationsScreen; }
QWidget* booksScreen() { return new BooksScreen; }
QWidget* analysisScreen() { return new AnalysisScreen; }
QWidget* photoToExcelScreen() { return new PhotoToExcelScreen; }
QWidget* myBusinessScreen() { return new MyBusinessScreen; }
QWidget* importHubScreen() { return new ImportHubScreen; }
QWidget* reportProblemScreen() { return new ReportProblemScreen; }
// Sales and purchases share the list, editor and detail classes; the kind is what tells them
// apart, so a change to one of these classes affects both branches.
QWidget* invoicesScreen(InvoiceKind kind) { return new InvoicesScreen(kind); }
QWidget* invoiceEditorScreen(InvoiceKind kind, const std::optional<QString>& invoiceId, bool proforma)
{
    // Two routes lead here. "/sales/new" passes no id and may ask for a pro-forma, while
    // "/sales/42/edit" passes 42 and false, so the table never combines an id with a pro-forma.
    return new InvoiceEditorScreen(kind, invoiceId, proforma);
}
QWidget* invoiceDetailScreen(InvoiceKind kind, const QString& invoiceId) { return new InvoiceDetailScreen(kind, invoiceId); }
QWidget* bankScreen() { return new BankScreen; }
QWidget* partnersScreen() { return new PartnersScreen; }
QWidget* itemsScreen() { return new ItemsScreen; }
QWidget* payrollScreen() { return new PayrollScreen; }
// Used twice: alone at "/assets" and inside a titled client page at "/zhvleresimi".
QWidget* assetsScreen() { return new AssetsScreen; }
QWidget* rentScreen() { return new RentScreen; }
QWidget* rentACarScreen() { return new RentACarScreen; }
QWidget* ledgerScreen() { return new LedgerScreen; }
QWidget* auditScreen() { return new AuditScreen; }
QWidget* cardsScreen(const std::optional<QString>& tab, const std::optional<QString>& id)
{
    // Both values may be missing, as when "/kartelat" is opened without a query.
    return new CardsScreen(tab, id);
}
QWidget* vatScreen() { return new VatScreen; }
// Also the inner page of "/pasqyrat-financiare", so changes to the reports screen show up there
// too.
QWidget* reportsScreen() { return new ReportsScreen; }
QWidget* deadlinesScreen() { return new DeadlinesScreen; }
// The inner page is made first and without a parent, and the caller keeps no pointer to it, so the
// wrapper is the only one left to look after it.
QWidget* clientScopedPage(const QString& title, const QString& subtitle, QWidget* page) { return new ClientScopedPage(title, subtitle, page); }
// "/klientet/42" passes false and "/klientet/42/librat" passes true, with the same company id.
QWidget* clientPageScreen(const QString& companyId, bool booksMode) { return new ClientPageScreen(companyId, booksMode); }
QWidget* clientSettingsScreen(const QString& companyId) { return new ClientSettingsScreen(companyId); }
QWidget* fiscalScreen(const QString& companyId, bool insideClientWorkspace)
{
    // Handing the dialog over as a function spares the fiscal feature from including the cashiers
    // code. The lambda captures nothing, so it may be kept and called later; the parent widget and
    // the company come with each call.
    return new FiscalScreen(companyId, insideClientWorkspace, [](QWidget* context, const Company& company) {
        showCashiersDialog(context, company);
    });
}
QWidget* documentsScreen() { return new DocumentsScreen; }
QWidget* operationsScreen() { return new OperationsScreen; }
QWidget* accountMappingScreen() { return new AccountMappingScreen; }
QWidget* companiesScreen() { return new CompaniesScreen; }
QWidget* companyEditorScreen(const std::optional<QString>& companyId, bool fromWelcome)
{
    // No id means a new company. The table passes true for the second argument only together with
    // a missing id, at "/companies/new?from=welcome".
    return new CompanyEditorScreen(companyId, fromWelcome);
}
QWidget* settingsScreen() { return new SettingsScreen; }

} // namespace merivane::screens

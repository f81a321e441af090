#pragma once
// Every screen the route table opens, made in one place: one line per screen that constructs it.
#include "features/invoices/domain/invoice_kind.h"

#include <QString>

#include <optional>

class QWidget;

namespace merivane {

class GoRouter;
class ShellFrame;

namespace screens {

// Outside the shell.
QWidget* signInScreen(const std::optional<QString>& email);
QWidget* forgotPasswordScreen(const std::optional<QString>& email);
QWidget* newPasswordScreen();
QWidget* signUpScreen(const std::optional<QString>& verifyEmail);
QWidget* welcomeScreen();
QWidget* applicationPendingScreen();
QWidget* invitationScreen(const QString& token);
QWidget* captureScreen(const QString& token, const QString& kind);
QWidget* installScreen();
QWidget* staffConsoleScreen();

// The frame of every signed-in page.
ShellFrame* appShell(GoRouter& router);

// Inside the shell.
QWidget* companiesHomeScreen();
QWidget* firmDashboardScreen();
QWidget* dashboardScreen();
QWidget* declarationsScreen();
QWidget* booksScreen();
QWidget* analysisScreen();
QWidget* photoToExcelScreen();
QWidget* myBusinessScreen();
QWidget* importHubScreen();
QWidget* reportProblemScreen();
QWidget* invoicesScreen(InvoiceKind kind);
QWidget* invoiceEditorScreen(InvoiceKind kind, const std::optional<QString>& invoiceId, bool proforma);
QWidget* invoiceDetailScreen(InvoiceKind kind, const QString& invoiceId);
QWidget* bankScreen();
QWidget* partnersScreen();
QWidget* itemsScreen();
QWidget* payrollScreen();
QWidget* assetsScreen();
QWidget* rentScreen();
QWidget* rentACarScreen();
QWidget* ledgerScreen();
QWidget* auditScreen();
QWidget* cardsScreen(const std::optional<QString>& tab, const std::optional<QString>& id);
QWidget* vatScreen();
QWidget* reportsScreen();
QWidget* deadlinesScreen();
// An office page that needs a client: the page inside, under a title and subtitle.
QWidget* clientScopedPage(const QString& title, const QString& subtitle, QWidget* page);
QWidget* clientPageScreen(const QString& companyId, bool booksMode);
QWidget* clientSettingsScreen(const QString& companyId);
QWidget* fiscalScreen(const QString& companyId, bool insideClientWorkspace);
QWidget* documentsScreen();
QWidget* operationsScreen();
QWidget* accountMappingScreen();
QWidget* companiesScreen();
QWidget* companyEditorScreen(const std::optional<QString>& companyId, bool fromWelcome);
QWidget* settingsScreen();

} // namespace screens
} // namespace merivane

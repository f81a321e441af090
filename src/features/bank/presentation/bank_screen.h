#pragma once
// BankScreen: the page "/bank" with two tabs. The bank tab shows the selected company's accounts,
// the chosen account's balance and statement lines, and adds accounts, adds and imports lines and
// matches them; the cash book lists the till's cash payments and movements with a running
// balance, exports it and records movements.
#include "core/state/consumer_widget.h"
#include "features/bank/domain/bank_records.h"
#include "features/bank/domain/bank_reconciliation.h"
#include "features/bank/domain/cash_book.h"
#include "features/invoices/domain/invoice.h"

#include <QCoro/QCoroTask>
#include <QPointer>

#include <functional>

#include <memory>
#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QStackedWidget;
class QTableView;
class QVBoxLayout;

namespace merivane {

class AppL10n;
class BankController;
class BankLineDelegate;
class BankLineModel;
class CashBookModel;
class FilterChips;
class ListOrEmpty;
class PageHeader;

class BankScreen : public ConsumerWidget {
    Q_OBJECT
public:
    explicit BankScreen(QWidget* parent = nullptr);
    BankLineModel* lineModel() const { return lineModel_; }
    CashBookModel* bookModel() const { return bookModel_; }
    std::optional<QString> selectedAccountId() const { return selectedAccountId_; }
    bool isCashBookShown() const { return cashBookShown_; }

    // The actions behind the page's buttons and cards, for the tests to drive one by one.
    void openMatchSheet(const BankTransaction& line);
    void openAddLine();
    void openNewAccount();
    void openCashMovement();
    void importStatement();
    void unmatchLine(const BankTransaction& line);
    void deleteMovement(const QString& movementId);
    void exportCashBook();
    void showTab(bool cashBook);

protected:
    void build(WidgetRef& ref) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeTabs(QWidget* content);
    QWidget* makeBankBody();
    QWidget* makeAccountCard(QWidget* bankBody);
    QWidget* makeMeetingCard(QWidget* bankBody);
    QWidget* makeCashBook();
    void buildTexts(const AppL10n& t);
    void refreshBank();
    void refreshCashBook();
    QString meetingText(const BankReconciliation& meeting, const QString& ledgerAccount) const;
    void rebuildAccountChips();
    void lineMenu(const BankTransaction& line, const QPoint& at);
    // Runs a controller action; a refusal is told as a short message.
    void runAction(QCoro::Task<bool> action);
    // The store of a form: the controller's action, answering nothing once it worked, else the
    // reason to show in the form.
    template <class T>
    std::function<QCoro::Task<std::optional<QString>>(T)> storeThrough(QCoro::Task<bool> (BankController::*action)(T));
    template <class T>
    static QCoro::Task<std::optional<QString>> storeWith(QPointer<BankScreen> page, QCoro::Task<bool> (BankController::*action)(T),
                                                         T value);
    static QCoro::Task<> importInto(QPointer<BankScreen> page, QString accountId, QString companyId);
    static QCoro::Task<> saveCashBook(QPointer<BankScreen> page, ReportTable table, std::shared_ptr<const AppL10n> l10n);
    // The controller's last error in the user's words.
    QString failureText();

    QVBoxLayout* column_;
    PageHeader* bankHeader_ = nullptr;
    PageHeader* cashHeader_ = nullptr;
    QPushButton* importButton_ = nullptr;
    QPushButton* addLineButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* bankTab_ = nullptr;
    QPushButton* cashTab_ = nullptr;
    QWidget* tabs_ = nullptr;
    QStackedWidget* bodies_;

    QWidget* chipsRow_;
    FilterChips* accountChips_ = nullptr;
    QPushButton* unmatchedChip_;
    QWidget* accountCard_;
    QLabel* accountIcon_;
    QLabel* accountName_;
    QLabel* accountIban_;
    QLabel* balanceLabel_ = nullptr;
    QLabel* balance_;
    QWidget* meetingCard_ = nullptr;
    QLabel* meeting_ = nullptr; // how the balance and the ledger's bank account meet
    ListOrEmpty* linesStack_;
    QListView* lines_;
    BankLineModel* lineModel_;
    BankLineDelegate* lineDelegate_ = nullptr;

    ListOrEmpty* bookStack_;
    QTableView* book_;
    CashBookModel* bookModel_;

    std::optional<QString> selectedAccountId_;
    bool unmatchedOnly_ = false;
    bool cashBookShown_ = false;
    std::optional<BankAccount> shownAccount_;
    QList<std::pair<QString, QString>> chipAccounts_; // id and name of each chip shown
    QList<BankAccount> accounts_;
    QList<BankTransaction> statementLines_;
    QList<Invoice> invoices_;
    QList<CashMovement> movements_;
    QList<JournalEntry> journal_;
    QList<CashBookRow> bookRows_;
    double openingBalance_ = 0;
    QString shownLanguage_;
    std::shared_ptr<const AppL10n> l10n_;
};

} // namespace merivane

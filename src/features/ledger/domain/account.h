#pragma once
// The chart of accounts: Account, AccountClass and the built-in KosovoChart of a small business.
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// The class of an account decides its normal side.
enum class AccountClass { asset, liability, equity, revenue, expense };

QString toName(AccountClass accountClass);
// The class with this name; none for an unknown name.
std::optional<AccountClass> accountClassFromName(const QString& name);
// Asset and expense balances are debit minus credit; the others credit minus debit.
bool isDebitNormal(AccountClass accountClass);

// One row of the chart.
struct Account {
    QString code;
    QString name; // Albanian, as the chart is kept
    AccountClass accountClass = AccountClass::asset;
    bool isHeader = false; // one of the six section headers ("0", "1", ...); never posted to
    bool isLocked = false; // shown with a lock mark; no other behaviour

    bool operator==(const Account&) const = default;
};

// The chart every company shares. Lines and mappings may still use codes outside it.
class KosovoChart {
public:
    // The 52 accounts in chart order.
    static const QList<Account>& accounts();
    // The first account with exactly this code, or none.
    static std::optional<Account> byCode(const QString& code);
};

} // namespace merivane

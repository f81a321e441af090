#pragma once
// Account mapping: the posting purposes (AccountPurpose) with their default accounts, grouped for the
// mapping view (AccountGroup), and one company's choice of other accounts (AccountMapping).
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>
#include <vector>

namespace merivane {

// The sections of the mapping view, in this order.
enum class AccountGroup { partners, purchases, sales, payroll, accounting };

QString toName(AccountGroup group);
// The section title.
QString labelOf(AccountGroup group);
const QList<AccountGroup>& allAccountGroups();

// What a posting rule asks an account for. The names are the keys of the stored mapping.
enum class AccountPurpose {
    receivables,
    payables,
    advancesIn,
    advancesOut,
    stock,
    purchaseVat,
    customsVat,
    purchases,
    customs,
    excise,
    withholding,
    salesVat,
    revenueGoods,
    revenueServices,
    cogs,
    discounts,
    payrollLiability,
    payrollTax,
    contributions,
    salaryExpense,
    contributionExpense,
    cash,
    bank,
    capital,
    profitTax,
};

QString toName(AccountPurpose purpose);
std::optional<AccountPurpose> accountPurposeFromName(const QString& name);
const QList<AccountPurpose>& allAccountPurposes();
AccountGroup groupOf(AccountPurpose purpose);
QString labelOf(AccountPurpose purpose);
// The chart account used when a company has not chosen another.
QString defaultCodeOf(AccountPurpose purpose);
// The purposes of one group, in enum order.
QList<AccountPurpose> purposesInGroup(AccountGroup group);

// One company's choices. A purpose that is absent, or holds the empty text, uses its default.
class AccountMapping {
public:
    using Codes = std::vector<std::pair<AccountPurpose, QString>>; // in insertion order

    AccountMapping() = default;
    explicit AccountMapping(Codes codes);

    // The mapping without choices: every purpose at its default.
    static const AccountMapping& empty();

    const Codes& codes() const { return codes_; }
    // The chosen code when one is stored and not empty, else the default. Codes are not checked
    // against the chart.
    QString of(AccountPurpose purpose) const;
    // A copy in which `purpose` holds `code`, or the empty text when `code` is its default.
    AccountMapping set(AccountPurpose purpose, const QString& code) const;
    // No stored code is set (also true for the empty mapping).
    bool isDefault() const;

    // The stored choices that differ from their defaults, in insertion order: {"receivables":"1210"}.
    nlohmann::ordered_json toJson() const;
    // Reads texts that are not empty under purpose names, in enum order; ignores everything else.
    static AccountMapping fromJson(const nlohmann::ordered_json& object);

    bool operator==(const AccountMapping&) const = default;

private:
    Codes codes_;
};

// The stored mapping of one company; its id is the company id.
struct CompanyAccountMapping {
    QString companyId;
    AccountMapping mapping;

    bool operator==(const CompanyAccountMapping&) const = default;
};

} // namespace merivane

#pragma once
// Invitations of outside accountants to a company's books, and what the acceptance page shows of
// an invitation known by its token.
#include "core/data/row.h"

#include <QString>

namespace merivane {

// One invitation, a row of "company_accountants". A revoked one is never listed.
struct AccountantInvite {
    QString id;
    QString companyId;
    QString email;
    QString status; // "pending" until accepted, then "accepted"

    static constexpr const char* table = "company_accountants";
    // All four columns must be texts.
    static AccountantInvite fromRow(const Row& row);
    bool operator==(const AccountantInvite&) const = default;
};

struct InviteInfo {
    QString companyName;
    QString email;
    QString status;
    QString inviter = QStringLiteral("Merivane");
    bool hasAccount = false; // an account with the invited address exists

    // The object of "accountant_invite_info"; company name, e-mail and status must be texts.
    static InviteInfo fromJson(const Row& object);
    bool operator==(const InviteInfo&) const = default;
};

} // namespace merivane

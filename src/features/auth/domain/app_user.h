#pragma once
// AppUser: the signed-in user as the whole application sees it: who he is, which office (team)
// he works for, his reminder choices and, for a client-side user, his one company.
#include <QString>

#include <memory>
#include <optional>

namespace merivane {

struct AppUser {
    QString id;
    QString name;
    QString email;
    std::optional<QString> teamId;
    bool reminderEmail = true;
    int reminderDays = 3;
    QString role = QStringLiteral("accountant");
    std::optional<QString> companyId;
    QString agentCode;

    // A client-side user bound to one company: role "owner" or "agent" with a company id.
    bool isOwner() const;
    // One or two upper-case letters for the account badge: the first letters of the first two
    // words of the name, else the first letter of the e-mail.
    QString initials() const;
    // A copy with any of the three user-editable choices replaced.
    AppUser copyWith(std::optional<QString> name = {}, std::optional<bool> reminderEmail = {},
                     std::optional<int> reminderDays = {}) const;
};

// The signed-in user, or null when nobody is signed in. Every emission of a user is a new object,
// so two users compare equal only when they are the same object, and watchers see each sign-in and
// each change even when no field changed.
using AppUserPtr = std::shared_ptr<const AppUser>;

} // namespace merivane

/*
 * Checks the plain value side of sign-in: what a bare AppUser holds, how its owner flag and
 * initials are derived, what a partial copy keeps, and how failures and sign-up outcomes turn into
 * text and back. No repository, container or event loop takes part, so the tests are independent
 * of each other and of any call order. The table tests put each row under a trace, so a failure
 * tells which row broke.
 */
#include "features/auth/domain/app_user.h"
#include "features/auth/domain/auth_failure.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
AppUser userWith(const QString& role, std::optional<QString> companyId)
{
    AppUser user;
    user.id = QStringLiteral("u1");
    user.role = role;
    user.companyId = std::move(companyId);
    return user;
}
} // namespace

TEST(AppUser, DefaultsAreThoseOfAUserWithoutProfile)
{
    const AppUser user;
    EXPECT_EQ(user.role, "accountant");
    EXPECT_TRUE(user.reminderEmail);
    EXPECT_EQ(user.reminderDays, 3);
    EXPECT_FALSE(user.teamId.has_value());
    EXPECT_FALSE(user.companyId.has_value());
    EXPECT_EQ(user.agentCode, "");
    EXPECT_FALSE(user.isOwner());
}

TEST(AppUser, IsOwnerOnlyForAClientRoleWithACompany)
{
    struct Case {
        const char* role;
        std::optional<QString> companyId;
        bool isOwner;
    };
    // Both halves must hold: the role is exactly "owner" or "agent", and a company is set.
    // "accountant" with c1 fails on the role, and "Owner" with c1 shows that the comparison
    // respects case.
    for (const Case& c : {Case {"owner", QStringLiteral("c1"), true}, Case {"agent", QStringLiteral("c1"), true},
                          Case {"owner", std::nullopt, false}, Case {"agent", std::nullopt, false},
                          Case {"accountant", QStringLiteral("c1"), false}, Case {"Owner", QStringLiteral("c1"), false}}) {
        SCOPED_TRACE(std::string(c.role) + (c.companyId ? " with company" : " without company"));
        EXPECT_EQ(userWith(QString::fromLatin1(c.role), c.companyId).isOwner(), c.isOwner);
    }
}

TEST(AppUser, InitialsFromTheFirstTwoWordsElseTheEmail)
{
    struct Case {
        const char* name;
        const char* email;
        const char* initials;
    };
    for (const Case& c : {Case {"arta", "a@b.c", "A"}, Case {"Arta Krasniqi", "a@b.c", "AK"},
                          Case {"  arta   berisha  krasniqi ", "a@b.c", "AB"}, Case {"   ", "x@y.z", "X"},
                          Case {"", "x@y.z", "X"}, Case {"ëndrit\tçeku", "e@f.g", "ËÇ"}}) {
        SCOPED_TRACE(c.name);
        AppUser user;
        // The literals are UTF-8, where ë takes two bytes; reading them as Latin-1 would turn it
        // into two characters and spoil the initial.
        user.name = QString::fromUtf8(c.name);
        user.email = QString::fromUtf8(c.email);
        EXPECT_EQ(user.initials(), QString::fromUtf8(c.initials));
    }
}

TEST(AppUser, CopyWithReplacesOnlyWhatItIsGiven)
{
    AppUser user = userWith(QStringLiteral("agent"), QStringLiteral("c1"));
    user.name = QStringLiteral("Arta");
    user.email = QStringLiteral("arta@example.com");
    user.teamId = QStringLiteral("t1");
    user.agentCode = QStringLiteral("AG-7");

    // std::nullopt means "keep this field", so it cannot serve to clear one.
    const AppUser copy = user.copyWith(std::nullopt, std::nullopt, 10);
    EXPECT_EQ(copy.reminderDays, 10);
    EXPECT_EQ(copy.name, "Arta");
    EXPECT_EQ(copy.email, "arta@example.com");
    EXPECT_EQ(copy.teamId, QStringLiteral("t1"));
    EXPECT_EQ(copy.role, "agent");
    EXPECT_EQ(copy.companyId, QStringLiteral("c1"));
    EXPECT_EQ(copy.agentCode, "AG-7");
    EXPECT_TRUE(copy.reminderEmail);

    // A given false must count as a value and not as "nothing given". The days are back at 3
    // because the earlier copy left the source user untouched.
    const AppUser renamed = user.copyWith(QStringLiteral("Blerta"), false);
    EXPECT_EQ(renamed.name, "Blerta");
    EXPECT_FALSE(renamed.reminderEmail);
    EXPECT_EQ(renamed.reminderDays, 3);
}

TEST(AuthException, PrintsItsFailureAndMessage)
{
    EXPECT_STREQ(AuthException(AuthFailure::invalidCode).what(), "AuthException(invalidCode)");
    EXPECT_EQ(AuthException(AuthFailure::unknown, QStringLiteral("m")).toText(), "AuthException(unknown: m)");
    EXPECT_EQ(AuthException(AuthFailure::unknown).toText(), "AuthException(unknown)");
}

TEST(AuthFailure, NamesReadBackAndUnknownNamesAreUnknown)
{
    for (AuthFailure failure : {AuthFailure::invalidCredentials, AuthFailure::emailNotConfirmed,
                                AuthFailure::emailAlreadyUsed, AuthFailure::weakPassword, AuthFailure::invalidCode,
                                AuthFailure::expiredCode, AuthFailure::network, AuthFailure::unknown})
        EXPECT_EQ(authFailureFromName(toName(failure)), failure) << toName(failure).toStdString();
    // Name lookup respects case and falls back to unknown; for outcomes the fallback is failed, so
    // an unreadable name never passes for a successful sign-up.
    EXPECT_EQ(authFailureFromName(QStringLiteral("InvalidCode")), AuthFailure::unknown);
    EXPECT_EQ(signUpOutcomeFromName(toName(SignUpOutcome::needsCode)), SignUpOutcome::needsCode);
    EXPECT_EQ(signUpOutcomeFromName(QStringLiteral("nope")), SignUpOutcome::failed);
}

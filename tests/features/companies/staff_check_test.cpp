/*
 * Runs the staff question against a fake Supabase, first through SupabaseStaffCheck alone and then
 * through isStaffProvider in a container. The first test settles which replies count as yes. The
 * second feeds users into the auth stream and counts the requests, to show when the server is
 * asked and when it is not.
 */
#include "features/companies/data/staff_check.h"

#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

TEST(StaffCheck, OnlyTheBooleanTrueMakesStaffAndAFailedCallIsNo)
{
    FakeSupabase fake;
    Row answer;
    // The handler holds a reference to answer, so assigning to it changes the next reply without
    // registering the function again.
    fake.setRpc(QStringLiteral("is_staff"), [&answer](const Row&) { return FakeReply::json(200, answer); });
    SupabaseStaffCheck check(std::make_shared<SupabaseClient>(fake.settings()));
    struct Case {
        const char* name;
        Row answer;
        bool staff;
    };
    for (const Case& c : {Case {"true", Row(true), true}, Case {"false", Row(false), false}, Case {"the text true", Row("true"), false},
                          Case {"one", Row(1), false}, Case {"null", Row(nullptr), false}, Case {"a list", Row::array({true}), false}}) {
        SCOPED_TRACE(c.name);
        answer = c.answer;
        EXPECT_EQ(await(check.isStaff()), c.staff);
    }
    // With the stored reply set to true, a false result can only come from the refused call.
    answer = Row(true);
    fake.failNext("POST", QStringLiteral("/rest/v1/rpc/is_staff"), FakeReply::queryError(403, "42501", "permission denied"));
    EXPECT_FALSE(await(check.isStaff())) << "a refusal is no, silently";
    // Six cases and the refused call make 7: no answer is reused, and the refusal is not tried
    // again.
    EXPECT_EQ(fake.count("POST", QStringLiteral("/rest/v1/rpc/is_staff")), 7);
}

TEST(StaffCheck, NobodyIsAskedWhileSignedOutAndEveryNewUserIsAskedAgain)
{
    FakeSupabase fake;
    fake.setRpc(QStringLiteral("is_staff"), [](const Row&) { return FakeReply::json(200, Row(true)); });
    // The controller is shared with the override, so the test can send users after the container
    // has been built.
    auto users = std::make_shared<StreamController<AppUserPtr>>(StreamController<AppUserPtr>::broadcast());
    ProviderContainer container({backendProvider.overrideWithValue(Backend::supabase),
                                 supabaseClientProvider.overrideWithValue(std::make_shared<SupabaseClient>(fake.settings())),
                                 authStateChangesProvider.overrideWith([users](Ref&) { return users->stream(); })});
    auto keep = container.listen(isStaffProvider, [](const auto&) {});
    // An answer counts only once loading is over, so a value kept from before a reload does not
    // pass for a new one.
    const auto answered = [&container] {
        const AsyncValue<bool> staff = container.read(isStaffProvider);
        return staff.hasValue() && !staff.isLoading();
    };
    users->add(nullptr);
    ASSERT_TRUE(runEventsUntil(answered, 100000));
    // The fallback is the opposite of the expected value, so a missing answer fails the test as
    // well.
    EXPECT_FALSE(container.read(isStaffProvider).valueOr(true));
    EXPECT_EQ(fake.count("POST", QStringLiteral("/rest/v1/rpc/is_staff")), 0);

    int asked = 0;
    for (const char* id : {"u1", "u2"}) {
        SCOPED_TRACE(id);
        users->add(std::make_shared<const AppUser>(AppUser {QString::fromLatin1(id), QStringLiteral("Ana"), QStringLiteral("ana@zyra.co"), std::nullopt}));
        ++asked;
        // The request count is part of the wait because u1's answer would otherwise satisfy it for
        // u2 before the second request was made.
        ASSERT_TRUE(runEventsUntil([&] { return fake.count("POST", QStringLiteral("/rest/v1/rpc/is_staff")) == asked && answered(); }, 100000));
        EXPECT_TRUE(container.read(isStaffProvider).valueOr(false));
    }
}

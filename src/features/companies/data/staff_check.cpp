/*
 * Answers whether the signed-in user is staff. isStaffProvider first needs a user, then asks the
 * check that staffCheckProvider chose for the backend; the hosted check turns the remote answer,
 * or a failure to get one, into a plain yes or no. Both providers are kept alive and follow what
 * they watch.
 */
#include "features/companies/data/staff_check.h"

#include "core/async/errors.h"
#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "features/auth/data/auth_providers.h"

namespace merivane {

#ifdef MERIVANE_BACKEND_LOCAL
// The demo backend: every user is staff.
namespace {

class LocalStaffCheck : public StaffCheck {
public:
    QCoro::Task<bool> isStaff() override { co_return true; }
};

} // namespace
#endif

SupabaseStaffCheck::SupabaseStaffCheck(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

QCoro::Task<bool> SupabaseStaffCheck::isStaff()
{
    // The try covers the call as well as the wait, so an exception from either ends as no.
    try {
        QCoro::Task<Row> asking = client_->rpc(QStringLiteral("is_staff"));
        const Row answer = co_await std::move(asking);
        // The type is tested first: the text "true" or the number 1 is a no.
        co_return answer.is_boolean() && answer.get<bool>();
    } catch (...) {
        // Not being able to ask means not staff; the console and its entries simply stay hidden.
        co_return false;
    }
}

const Provider<std::shared_ptr<StaffCheck>> staffCheckProvider =
    Provider<std::shared_ptr<StaffCheck>>("staffCheckProvider", [](Ref& ref) -> std::shared_ptr<StaffCheck> {
        if (isHosted(ref.watch(backendProvider)))
            return std::make_shared<SupabaseStaffCheck>(ref.watch(supabaseClientProvider));
#ifdef MERIVANE_BACKEND_LOCAL
        return std::make_shared<LocalStaffCheck>();
#else
        fail(QStringLiteral("The demo backend is not part of this build"));
#endif
    }).keepAlive();

const FutureProvider<bool> isStaffProvider = FutureProvider<bool>("isStaffProvider", [](Ref ref) -> QCoro::Task<bool> {
    const AppUserPtr user = ref.watch(currentUserProvider);
    if (!user)
        co_return false;
    // Held in a local so that the check outlives the wait for its answer, even if its provider is
    // rebuilt meanwhile.
    const std::shared_ptr<StaffCheck> check = ref.watch(staffCheckProvider);
    QCoro::Task<bool> asking = check->isStaff();
    co_return co_await std::move(asking);
}).keepAlive();

} // namespace merivane

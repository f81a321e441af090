#pragma once
// Whether the signed-in user is staff of the service (who review applications in the staff console).
// The hosted backend answers through the procedure "is_staff"; only the demo build makes everyone
// staff, so a hosted build never answers yes without asking.
#include "core/state/providers.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace merivane {

class SupabaseClient;

class StaffCheck {
public:
    virtual ~StaffCheck() = default;
    // Never fails: anything but a clear yes is no.
    virtual QCoro::Task<bool> isStaff() = 0;
};

// The procedure "is_staff" without parameters; staff only when it answers the boolean true. A
// refusal, a failed call or any other answer is no, silently.
class SupabaseStaffCheck : public StaffCheck {
public:
    explicit SupabaseStaffCheck(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<bool> isStaff() override;

private:
    std::shared_ptr<SupabaseClient> client_;
};

// The check of the build's backend, for the whole run.
extern const Provider<std::shared_ptr<StaffCheck>> staffCheckProvider;

// False without a user (nothing is asked); otherwise the check's answer, asked again whenever the
// signed-in user changes.
extern const FutureProvider<bool> isStaffProvider;

} // namespace merivane

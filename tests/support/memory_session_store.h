#pragma once
// MemorySessionStore: the keychain of the tests. It outlives the clients built on it, so a test can
// "restart the application" by building a new client over the same store.
#include "core/async/errors.h"
#include "core/supabase/auth_session_store.h"

#include <QHash>

namespace merivane::testing {

class MemorySessionStore : public AuthSessionStore {
public:
    QHash<QString, QString> entries;
    // False: every write fails, as a keychain that is locked or missing does.
    bool writable = true;

    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        if (!entries.contains(key))
            co_return std::nullopt;
        co_return entries.value(key);
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        if (!writable)
            throw AppException(QStringLiteral("The sign-in could not be kept in the keychain: no keychain"));
        entries.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override
    {
        entries.remove(key);
        co_return;
    }
};

} // namespace merivane::testing

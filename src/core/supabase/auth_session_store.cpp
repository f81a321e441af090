/*
 * Runs the reading, writing and removing of stored secrets as jobs of the keychain module, each
 * under the store's service name and the caller's key, and suspends until the outcome is there. A
 * failed read is logged and looks to the caller like an empty entry. A failed write is handed to
 * fail with the keychain's message, while a failed removal is only logged.
 */
#include "core/supabase/auth_session_store.h"

#include "core/async/errors.h"
#include "core/supabase/network_api.h"

#include <QLoggingCategory>

namespace merivane {

Q_LOGGING_CATEGORY(lcKeychain, "merivane.auth.keychain")

KeychainSessionStore::KeychainSessionStore(QString service)
    : service_(std::move(service))
{
}

QCoro::Task<std::optional<QString>> KeychainSessionStore::read(QString key)
{
    auto job = keychainApi().runJob(KeychainAction::read, service_, key, QString());
    const KeychainOutcome outcome = co_await std::move(job);
    if (outcome.result == KeychainOutcome::Result::notFound)
        co_return std::nullopt;
    if (outcome.result != KeychainOutcome::Result::done) {
        // Only the key and the keychain's own words are logged, never what it holds.
        qCWarning(lcKeychain) << "reading" << key << "failed:" << outcome.errorText;
        co_return std::nullopt;
    }
    co_return outcome.text;
}

QCoro::Task<> KeychainSessionStore::write(QString key, QString value)
{
    auto job = keychainApi().runJob(KeychainAction::write, service_, key, value);
    const KeychainOutcome outcome = co_await std::move(job);
    if (outcome.result != KeychainOutcome::Result::done)
        fail(QStringLiteral("The sign-in could not be kept in the keychain: ") + outcome.errorText);
}

QCoro::Task<> KeychainSessionStore::remove(QString key)
{
    auto job = keychainApi().runJob(KeychainAction::remove, service_, key, QString());
    const KeychainOutcome outcome = co_await std::move(job);
    // Tests for failed rather than for not done, so removing a key that holds nothing passes
    // without a warning.
    if (outcome.result == KeychainOutcome::Result::failed)
        qCWarning(lcKeychain) << "removing" << key << "failed:" << outcome.errorText;
}

} // namespace merivane

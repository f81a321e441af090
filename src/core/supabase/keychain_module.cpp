// The keychain module: QtKeychain's jobs behind the keychain table of network_api.h.
#include "core/supabase/network_api.h"

#include <QCoroSignal>
#include <qt6keychain/keychain.h>

namespace merivane {
namespace {

// Makes the job for an action without starting it. Only a write uses the text; remove leaves the
// switch and reaches the delete job at the end.
QKeychain::Job* jobFor(KeychainAction action, const QString& service, const QString& text)
{
    switch (action) {
    case KeychainAction::read:
        return new QKeychain::ReadPasswordJob(service);
    case KeychainAction::write: {
        auto* job = new QKeychain::WritePasswordJob(service);
        job->setTextData(text);
        return job;
    }
    case KeychainAction::remove:
        break;
    }
    return new QKeychain::DeletePasswordJob(service);
}

// Runs one keychain job to its end and releases it; the job is started here.
QCoro::Task<KeychainOutcome> runKeychainJob(KeychainAction action, QString service, QString key, QString text)
{
    QKeychain::Job* job = jobFor(action, service, text);
    job->setKey(key);
    // QtKeychain jobs delete themselves after finishing by default. The error and the text are
    // read after the wait, so the job has to live until the deleteLater below.
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    KeychainOutcome outcome;
    outcome.result = job->error() == QKeychain::NoError   ? KeychainOutcome::Result::done
        : job->error() == QKeychain::EntryNotFound         ? KeychainOutcome::Result::notFound
                                                           : KeychainOutcome::Result::failed;
    outcome.errorText = job->errorString();
    // The cast succeeds only for a read job, so a write or a remove leaves the text empty.
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
        outcome.text = read->textData();
    job->deleteLater();
    co_return outcome;
}

const KeychainApi api {KeychainApi::currentVersion, &runKeychainJob};

} // namespace
} // namespace merivane

// C linkage keeps the name unmangled, so that it matches MERIVANE_KEYCHAIN_ENTRY.
extern "C" __attribute__((visibility("default"))) const merivane::KeychainApi* merivane_keychain_api() { return &merivane::api; }

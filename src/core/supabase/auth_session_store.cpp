#include "core/supabase/auth_session_store.h"

#include "core/async/errors.h"

#include <QCoro/QCoroSignal>
#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

namespace merivane {

Q_LOGGING_CATEGORY(lcKeychain, "merivane.auth.keychain")

KeychainSessionStore::KeychainSessionStore(QString service)
    : service_(std::move(service))
{
}

namespace {
struct JobOutcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text; // what a read job found
};

// Runs one keychain job to its end and releases it; the job is started here.
QCoro::Task<JobOutcome> run(QKeychain::Job* job, QString key)
{
    job->setKey(key);
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    JobOutcome outcome {job->error(), job->errorString(), {}};
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
        outcome.text = read->textData();
    job->deleteLater();
    co_return outcome;
}
} // namespace

QCoro::Task<std::optional<QString>> KeychainSessionStore::read(QString key)
{
    const JobOutcome outcome = co_await run(new QKeychain::ReadPasswordJob(service_), key);
    if (outcome.error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (outcome.error != QKeychain::NoError) {
        // Only the key and the keychain's own words are logged, never what it holds.
        qCWarning(lcKeychain) << "reading" << key << "failed:" << outcome.errorText;
        co_return std::nullopt;
    }
    co_return outcome.text;
}

QCoro::Task<> KeychainSessionStore::write(QString key, QString value)
{
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setTextData(value);
    const JobOutcome outcome = co_await run(job, key);
    if (outcome.error != QKeychain::NoError)
        fail(QStringLiteral("The sign-in could not be kept in the keychain: ") + outcome.errorText);
}

QCoro::Task<> KeychainSessionStore::remove(QString key)
{
    const JobOutcome outcome = co_await run(new QKeychain::DeletePasswordJob(service_), key);
    if (outcome.error != QKeychain::NoError && outcome.error != QKeychain::EntryNotFound)
        qCWarning(lcKeychain) << "removing" << key << "failed:" << outcome.errorText;
}

} // namespace merivane

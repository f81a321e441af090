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

QCoro::Task<std::optional<QString>> KeychainSessionStore::read(QString key)
{
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setKey(key);
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    const auto error = job->error();
    const QString text = job->textData();
    const QString errorText = job->errorString();
    job->deleteLater();
    if (error == QKeychain::EntryNotFound)
        co_return std::nullopt;
    if (error != QKeychain::NoError) {
        // Only the key and the keychain's own words are logged, never what it holds.
        qCWarning(lcKeychain) << "reading" << key << "failed:" << errorText;
        co_return std::nullopt;
    }
    co_return text;
}

QCoro::Task<> KeychainSessionStore::write(QString key, QString value)
{
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setKey(key);
    job->setTextData(value);
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    const auto error = job->error();
    const QString errorText = job->errorString();
    job->deleteLater();
    if (error != QKeychain::NoError)
        fail(QStringLiteral("The sign-in could not be kept in the keychain: ") + errorText);
}

QCoro::Task<> KeychainSessionStore::remove(QString key)
{
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setKey(key);
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    const auto error = job->error();
    const QString errorText = job->errorString();
    job->deleteLater();
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound)
        qCWarning(lcKeychain) << "removing" << key << "failed:" << errorText;
}

} // namespace merivane

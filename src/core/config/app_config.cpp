/*
 * Resolves the settings of a run, taking the environment variable first and a built-in value last;
 * some settings also look in backend.ini between the two. Nothing is kept between calls, so each
 * getter reads its sources again. The page, installer and displayed addresses and the sender's
 * default host are all derived from webOrigin(), so overriding that one value moves them together.
 * The backend's address and key have no built-in value and may come back empty.
 */
#include "core/config/app_config.h"
#include "core/config/deployment_settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace merivane {

namespace {
// Trimming makes a variable that holds only blanks count as unset, so the callers' isEmpty() tests
// choose their fallback.
QString envText(const char* name)
{
    return qEnvironmentVariable(name).trimmed();
}

// The environment variable, else the key of backend.ini, else the fallback.
QString setting(const char* variable, const QString& iniKey, const QString& fallback)
{
    // Left untrimmed because posPinPrefix() needs its blanks; the callers that want an e-mail
    // address trim the result themselves.
    const QString fromEnvironment = qEnvironmentVariable(variable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QSettings file(QDir(dir).filePath(QStringLiteral("backend.ini")), QSettings::IniFormat);
    const QString fromFile = file.value(iniKey).toString();
    // An empty value in the file counts as a missing key, so the file cannot blank out a setting.
    return fromFile.isEmpty() ? fallback : fromFile;
}
} // namespace

BackendSettings AppConfig::backendSettings()
{
    BackendSettings settings;
    QString url = envText("MERIVANE_SUPABASE_URL");
    QString key = envText("MERIVANE_SUPABASE_PUBLISHABLE_KEY");
    // Each value falls back on its own: with only the address in the environment, the key still
    // comes from the file. The file is not opened when both variables are set.
    if (url.isEmpty() || key.isEmpty()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QSettings file(QDir(dir).filePath(QStringLiteral("backend.ini")), QSettings::IniFormat);
        if (url.isEmpty())
            url = file.value(QStringLiteral("backend/url")).toString().trimmed();
        if (key.isEmpty())
            key = file.value(QStringLiteral("backend/publishable_key")).toString().trimmed();
    }
    // If neither source has an address, this is an empty QUrl and isComplete() answers false.
    settings.projectUrl = QUrl(url);
    settings.publishableKey = key;
    return settings;
}

QString AppConfig::captureOrigin() { return envText("MERIVANE_CAPTURE_ORIGIN"); }

QString AppConfig::webOrigin()
{
    const QString origin = envText("MERIVANE_WEB_ORIGIN");
    return origin.isEmpty() ? QStringLiteral("https://merivane.app") : origin;
}

QString AppConfig::termsUrl(const QString& languageCode)
{
    // The path brings its own leading slash, so the configured origin must not end in one, or the
    // address gets two in a row.
    return webOrigin() + (languageCode == QLatin1String("en") ? QStringLiteral("/terms/") : QStringLiteral("/kushtet/"));
}

QString AppConfig::privacyUrl(const QString& languageCode)
{
    return webOrigin()
        + (languageCode == QLatin1String("en") ? QStringLiteral("/privacy/") : QStringLiteral("/privatesia/"));
}

QString AppConfig::windowsDownloadUrl()
{
    const QString url = envText("MERIVANE_WINDOWS_DOWNLOAD_URL");
    // The variable replaces the whole address, file name included, not just the origin.
    return url.isEmpty() ? webOrigin() + QStringLiteral("/shkarko/Merivane-Setup.exe") : url;
}

QString AppConfig::macDownloadUrl()
{
    const QString url = envText("MERIVANE_MAC_DOWNLOAD_URL");
    return url.isEmpty() ? webOrigin() + QStringLiteral("/shkarko/Merivane.dmg") : url;
}

QString AppConfig::webAddress()
{
    const QString address = envText("MERIVANE_WEB_ADDRESS");
    if (!address.isEmpty())
        return address;
    // host() leaves out scheme, port and path. An origin written without a scheme parses as a path
    // with no host, and is then shown as it was configured.
    const QUrl origin(webOrigin());
    return origin.host().isEmpty() ? webOrigin() : origin.host();
}

QString DeploymentSettings::fiscalContactEmail()
{
    return setting("MERIVANE_FISCAL_CONTACT_EMAIL", QStringLiteral("service/fiscal_contact_email"),
                   QStringLiteral("fiskalizimi@merivane.app"))
        .trimmed();
}

QString DeploymentSettings::posPinPrefix()
{
    // Not trimmed: a blank is part of the prefix every till hashes with.
    return setting("MERIVANE_POS_PIN_PREFIX", QStringLiteral("pos/pin_prefix"), QStringLiteral("dulsemak:"));
}

QString AppConfig::supportEmail()
{
    return setting("MERIVANE_SUPPORT_EMAIL", QStringLiteral("service/support_email"), QStringLiteral("ndihma@merivane.app")).trimmed();
}

QString AppConfig::senderEmail()
{
    const QString host = QUrl(webOrigin()).host();
    // The default sender follows the web origin's host, without its port; an origin with no host
    // gives the product's own domain.
    const QString fallback = QStringLiteral("noreply@") + (host.isEmpty() ? QStringLiteral("merivane.app") : host);
    return setting("MERIVANE_SENDER_EMAIL", QStringLiteral("service/sender_email"), fallback).trimmed();
}

QUrl AppConfig::clickToChatUrl()
{
    const QString url = envText("MERIVANE_CLICK_TO_CHAT_URL");
    return QUrl(url.isEmpty() ? QStringLiteral("https://wa.me") : url);
}

QUrl AppConfig::ediPortalUrl()
{
    const QString url = envText("MERIVANE_EDI_URL");
    return QUrl(url.isEmpty() ? QStringLiteral("https://edi.atk-ks.org") : url);
}

} // namespace merivane

#include "core/config/app_config.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace merivane {

namespace {
QString envText(const char* name)
{
    return qEnvironmentVariable(name).trimmed();
}
} // namespace

BackendSettings AppConfig::backendSettings()
{
    BackendSettings settings;
    QString url = envText("MERIVANE_SUPABASE_URL");
    QString key = envText("MERIVANE_SUPABASE_PUBLISHABLE_KEY");
    if (url.isEmpty() || key.isEmpty()) {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QSettings file(QDir(dir).filePath(QStringLiteral("backend.ini")), QSettings::IniFormat);
        if (url.isEmpty())
            url = file.value(QStringLiteral("backend/url")).toString().trimmed();
        if (key.isEmpty())
            key = file.value(QStringLiteral("backend/publishable_key")).toString().trimmed();
    }
    settings.projectUrl = QUrl(url);
    settings.publishableKey = key;
    return settings;
}

QString AppConfig::webOrigin()
{
    const QString origin = envText("MERIVANE_WEB_ORIGIN");
    return origin.isEmpty() ? QStringLiteral("https://merivane.app") : origin;
}

QString AppConfig::termsUrl(const QString& languageCode)
{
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
    const QUrl origin(webOrigin());
    return origin.host().isEmpty() ? webOrigin() : origin.host();
}

} // namespace merivane

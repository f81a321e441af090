#pragma once
// PreferencesService: typed access to the user's local choices in the preferences store.
#include "core/preferences/preferences_store.h"

#include <QCoro/QCoroTask>

#include <QSet>

namespace merivane {

enum class ThemeMode { system, light, dark };
QString toName(ThemeMode mode);
// The mode whose name equals `name` exactly; anything else is dark.
ThemeMode themeModeFromName(const QString& name);

namespace PreferenceKeys {
inline const QString companyId = QStringLiteral("company_id");
inline const QString deadlinesDonePrefix = QStringLiteral("deadlines_done:");
inline const QString expiryCheckedPrefix = QStringLiteral("expiry_checked:");
inline const QString setupDismissed = QStringLiteral("setup_dismissed");
inline const QString autoLogoutMinutes = QStringLiteral("auto_logout_minutes");
inline const QString themeMode = QStringLiteral("theme_mode");
inline const QString locale = QStringLiteral("locale");
inline const QString railCollapsed = QStringLiteral("rail_collapsed");
inline const QString windowGeometry = QStringLiteral("window_geometry");
} // namespace PreferenceKeys

class PreferencesService {
public:
    explicit PreferencesService(std::shared_ptr<PreferencesStore> store)
        : store_(std::move(store))
    {
    }

    std::optional<QString> readCompanyId() const;
    QCoro::Task<> writeCompanyId(QString id);

    QSet<QString> readDeadlinesDone(const QString& companyId) const;
    QCoro::Task<> writeDeadlinesDone(QString companyId, QSet<QString> keys);

    QSet<QString> readExpiryChecked(const QString& companyId) const;
    QCoro::Task<> writeExpiryChecked(QString companyId, QSet<QString> keys);

    QCoro::Task<> writeSetupDismissed();

    // 0 means the inactivity sign-out is off.
    int readAutoLogoutMinutes() const;
    QCoro::Task<> writeAutoLogoutMinutes(int minutes);

    ThemeMode readThemeMode() const;
    QCoro::Task<> writeThemeMode(ThemeMode mode);

    // The stored language code, or none.
    std::optional<QString> readLocale() const;
    QCoro::Task<> writeLocale(QString languageCode);

    // The main window's size, position and maximised state as Qt saves them; empty when none
    // was kept (or what was kept cannot be read).
    QByteArray readWindowGeometry() const;
    void writeWindowGeometry(const QByteArray& geometry);

    const std::shared_ptr<PreferencesStore>& store() const { return store_; }

private:
    QSet<QString> readSet(const QString& key) const;
    QCoro::Task<> writeSet(QString key, QSet<QString> values);
    std::shared_ptr<PreferencesStore> store_;
};

} // namespace merivane

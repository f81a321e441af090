#include "core/preferences/preferences_service.h"

#include "core/l10n/app_l10n.h"

#include <QLoggingCategory>

#include <algorithm>

namespace merivane {

Q_LOGGING_CATEGORY(lcPreferences, "merivane.preferences")

QString toName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return QStringLiteral("system");
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    }
    return QStringLiteral("dark");
}

ThemeMode themeModeFromName(const QString& name)
{
    for (ThemeMode mode : {ThemeMode::system, ThemeMode::light, ThemeMode::dark})
        if (toName(mode) == name)
            return mode;
    return ThemeMode::dark;
}

namespace {
// A file that cannot be saved is logged, never thrown: a remembered choice must not turn a stored
// record, or the choice itself, into a reported failure; it holds for this run and is only
// forgotten at the next start.
void saveOrLog(PreferencesStore& store)
{
    try {
        store.flush();
    } catch (const std::exception& e) {
        qCWarning(lcPreferences) << "the preferences are not saved:" << e.what();
    }
}
} // namespace

std::optional<QString> PreferencesService::readCompanyId() const
{
    return store_->text(PreferenceKeys::companyId);
}

QCoro::Task<> PreferencesService::writeCompanyId(QString id)
{
    store_->setText(PreferenceKeys::companyId, id);
    saveOrLog(*store_);
    co_return;
}

QSet<QString> PreferencesService::readSet(const QString& key) const
{
    const auto list = store_->textList(key);
    return list ? QSet<QString>(list->begin(), list->end()) : QSet<QString> {};
}

QCoro::Task<> PreferencesService::writeSet(QString key, QSet<QString> values)
{
    QStringList sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    store_->setTextList(key, sorted);
    saveOrLog(*store_);
    co_return;
}

QSet<QString> PreferencesService::readDeadlinesDone(const QString& companyId) const
{
    return readSet(PreferenceKeys::deadlinesDonePrefix + companyId);
}

QCoro::Task<> PreferencesService::writeDeadlinesDone(QString companyId, QSet<QString> keys)
{
    // A tick is the user's record of work done: unlike a remembered choice, one that is not saved
    // must be told, and must not linger in memory as if it were.
    const QString key = PreferenceKeys::deadlinesDonePrefix + companyId;
    const std::optional<QStringList> before = store_->textList(key);
    QStringList sorted(keys.begin(), keys.end());
    std::sort(sorted.begin(), sorted.end());
    store_->setTextList(key, sorted);
    try {
        store_->flush();
    } catch (...) {
        if (before)
            store_->setTextList(key, *before);
        else
            store_->remove(key);
        throw;
    }
    co_return;
}

QSet<QString> PreferencesService::readExpiryChecked(const QString& companyId) const
{
    return readSet(PreferenceKeys::expiryCheckedPrefix + companyId);
}

QCoro::Task<> PreferencesService::writeExpiryChecked(QString companyId, QSet<QString> keys)
{
    return writeSet(PreferenceKeys::expiryCheckedPrefix + companyId, std::move(keys));
}

QCoro::Task<> PreferencesService::writeSetupDismissed()
{
    store_->setBoolean(PreferenceKeys::setupDismissed, true);
    saveOrLog(*store_);
    co_return;
}

int PreferencesService::readAutoLogoutMinutes() const
{
    return store_->integer(PreferenceKeys::autoLogoutMinutes).value_or(0);
}

QCoro::Task<> PreferencesService::writeAutoLogoutMinutes(int minutes)
{
    store_->setInteger(PreferenceKeys::autoLogoutMinutes, minutes);
    saveOrLog(*store_);
    co_return;
}

ThemeMode PreferencesService::readThemeMode() const
{
    const auto stored = store_->text(PreferenceKeys::themeMode);
    return stored ? themeModeFromName(*stored) : ThemeMode::dark;
}

QCoro::Task<> PreferencesService::writeThemeMode(ThemeMode mode)
{
    store_->setText(PreferenceKeys::themeMode, toName(mode));
    saveOrLog(*store_);
    co_return;
}

std::optional<QString> PreferencesService::readLocale() const
{
    // A language this program does not speak (an edited file, a newer version's choice) is no choice.
    auto stored = store_->text(PreferenceKeys::locale);
    if (stored && !isSupportedAppLocale(*stored))
        return std::nullopt;
    return stored;
}

QCoro::Task<> PreferencesService::writeLocale(QString languageCode)
{
    store_->setText(PreferenceKeys::locale, languageCode);
    saveOrLog(*store_);
    co_return;
}

QByteArray PreferencesService::readWindowGeometry() const
{
    const std::optional<QString> stored = store_->text(PreferenceKeys::windowGeometry);
    if (!stored)
        return {};
    const auto decoded = QByteArray::fromBase64Encoding(stored->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? *decoded : QByteArray();
}

void PreferencesService::writeWindowGeometry(const QByteArray& geometry)
{
    store_->setText(PreferenceKeys::windowGeometry, QString::fromLatin1(geometry.toBase64()));
    saveOrLog(*store_);
}

} // namespace merivane

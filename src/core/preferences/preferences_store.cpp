/*
 * Keeps the user's preferences in one JSON file by giving QSettings a format of its own, with
 * readJson() and writeJson() as the two ends of it. open() is the way in: it builds the store,
 * looks at the status the first read left behind, and starts over on a fresh file when the old one
 * is damaged. The typed readers check the type of the stored value before they hand it out, so a
 * mismatch looks the same as a missing key. The writers change memory, and flush() is what reports
 * a failed save.
 */
#include "core/preferences/preferences_store.h"

#include "core/async/errors.h"
#include "core/utils/whole_number.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStandardPaths>

namespace merivane {

Q_LOGGING_CATEGORY(lcPreferencesStore, "merivane.preferences.store")

namespace {
// QSettings' own file formats lose value types (INI) or differ per platform; a JSON file keeps
// texts, booleans, numbers and lists apart on every platform.
bool readJson(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    // A blank file is an empty store, not a damaged one, so open() leaves it where it is.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Answering false is what gives QSettings the FormatError that open() looks for. A file
    // holding [1, 2] is valid JSON but ends here too, as it has no keys.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    // Only the top level is split into keys; a nested object stays one value. Numbers arrive as
    // LongLong or Double, which is why integer() takes both.
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toVariant());
    return true;
}

bool writeJson(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject object;
    // Keys go in as they are: "a/b" becomes one flat name, not an object within an object, and
    // readJson() gives the same key back.
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return device.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0;
}

// "preferences.json" becomes "preferences.damaged.json", or "preferences.damaged-2.json" and so on
// when an earlier damaged file is kept there already.
QString freeDamagedName(const QString& filePath)
{
    const QFileInfo info(filePath);
    // The complete base name reaches to the last dot, so "my.prefs.json" gives
    // "my.prefs.damaged.json".
    const QString stem = info.completeBaseName() + QStringLiteral(".damaged");
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString candidate = info.dir().filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = info.dir().filePath(stem + QLatin1Char('-') + QString::number(n) + suffix);
    return candidate;
}

QSettings::Format jsonFormat()
{
    // The static registers the format once per run; a further registration would use up another of
    // the few custom formats QSettings has room for.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson);
    return format;
}
} // namespace

PreferencesStore::PreferencesStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, jsonFormat()))
{
}

std::shared_ptr<PreferencesStore> PreferencesStore::open(const QString& filePath)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    std::shared_ptr<PreferencesStore> store(new PreferencesStore(filePath));
    // QSettings reads the file as it is constructed, so the status is already known. Other errors,
    // such as a refused access, skip this branch and end at the check below.
    if (store->settings_->status() == QSettings::FormatError) {
        const QString kept = freeDamagedName(filePath);
        // QFile::rename does not overwrite, hence the free name found just before.
        if (!QFile::rename(filePath, kept))
            fail(QStringLiteral("The preferences file %1 is damaged and cannot be moved aside.").arg(filePath));
        qCWarning(lcPreferencesStore) << "the damaged preferences file was moved to" << kept;
        store.reset(); // it holds no change, so it writes nothing as it goes
        store.reset(new PreferencesStore(filePath));
        store->damagedCopyPath_ = kept;
    }
    // Covers the first store as well as the one that replaced it after a damaged file.
    if (store->settings_->status() != QSettings::NoError)
        fail(QStringLiteral("The preferences file %1 cannot be read.").arg(filePath));
    return store;
}

QString PreferencesStore::defaultPath()
{
    const QString fromEnv = qEnvironmentVariable("MERIVANE_PREFERENCES");
    // A variable that is set but empty counts as not set.
    if (!fromEnv.isEmpty())
        return fromEnv;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("preferences.json"));
}

std::optional<QString> PreferencesStore::text(const QString& key) const
{
    const QVariant v = settings_->value(key);
    // A missing key gives an invalid QVariant, which fails this test as well. A stored number 5 is
    // not turned into "5".
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<bool> PreferencesStore::boolean(const QString& key) const
{
    const QVariant v = settings_->value(key);
    if (v.typeId() != QMetaType::Bool)
        return std::nullopt;
    return v.toBool();
}

std::optional<int> PreferencesStore::integer(const QString& key) const
{
    const QVariant v = settings_->value(key);
    // setInteger() leaves an Int in memory, while the same number read back from the file is a
    // LongLong or a Double. Without all three cases a value could vanish after a restart.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Passed on as a long long, so that 5000000000 reaches wholeOf uncut.
        return wholeOf<int>(v.toLongLong());
    case QMetaType::Double:
        return wholeOf<int>(v.toDouble());
    default:
        return std::nullopt;
    }
}

std::optional<QStringList> PreferencesStore::textList(const QString& key) const
{
    const QVariant v = settings_->value(key);
    if (v.typeId() != QMetaType::QVariantList && v.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant& item : v.toList()) {
        // One item of another type makes the whole list unset: ["a", 1] gives nullopt, while []
        // gives an empty list.
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        texts.append(item.toString());
    }
    return texts;
}

bool PreferencesStore::contains(const QString& key) const
{
    // Looks at the key alone, so it can be true where a typed reader answers nullopt.
    return settings_->contains(key);
}

QStringList PreferencesStore::keys() const
{
    return settings_->allKeys();
}

void PreferencesStore::setText(const QString& key, const QString& value)
{
    settings_->setValue(key, value);
}

void PreferencesStore::setBoolean(const QString& key, bool value)
{
    settings_->setValue(key, value);
}

void PreferencesStore::setInteger(const QString& key, int value)
{
    settings_->setValue(key, value);
}

void PreferencesStore::setTextList(const QString& key, const QStringList& value)
{
    // Stored as a list of variants, the shape a JSON array has when it is read back.
    settings_->setValue(key, QVariant(QVariantList(value.begin(), value.end())));
}

void PreferencesStore::remove(const QString& key)
{
    // QSettings removes the keys below this one too: removing "a" also removes "a/b".
    settings_->remove(key);
}

void PreferencesStore::flush()
{
    // sync() returns nothing, so a failure shows only in status(). It also takes in changes that
    // another process made to the file.
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        fail(QStringLiteral("The preferences could not be saved to %1.").arg(settings_->fileName()));
}

QString PreferencesStore::filePath() const
{
    return settings_->fileName();
}

} // namespace merivane

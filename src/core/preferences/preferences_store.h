#pragma once
// PreferencesStore: the user's local key-value store, kept in memory once opened and written to a
// JSON file through QSettings. Values keep their type (text, boolean, integer, list of texts); a
// value of another type than the one asked for reads as unset.
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace merivane {

class PreferencesStore {
public:
    // Opens (or creates) the store at `filePath`. A damaged file (not JSON, or JSON that is not an
    // object) is moved aside to damagedCopyPath() and the store starts empty; the damaged file is
    // kept so nothing is lost. Throws AppException when the file cannot be read at all.
    static std::shared_ptr<PreferencesStore> open(const QString& filePath);
    // The default location of the store in the user's config folder, or MERIVANE_PREFERENCES.
    static QString defaultPath();

    std::optional<QString> text(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    std::optional<int> integer(const QString& key) const;
    std::optional<QStringList> textList(const QString& key) const;
    bool contains(const QString& key) const;
    QStringList keys() const;

    // Writes change the in-memory value at once; flush() writes the file and throws on failure.
    void setText(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void setInteger(const QString& key, int value);
    void setTextList(const QString& key, const QStringList& value);
    void remove(const QString& key);
    void flush();

    QString filePath() const;
    // Where open() kept the damaged file it replaced; empty when the file was sound.
    QString damagedCopyPath() const { return damagedCopyPath_; }

private:
    explicit PreferencesStore(const QString& filePath);
    std::unique_ptr<QSettings> settings_;
    QString damagedCopyPath_;
};

} // namespace merivane

#include "core/supabase/upsert_tolerant.h"

#include "core/supabase/supabase_client.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace merivane {

Q_LOGGING_CATEGORY(lcUpsert, "merivane.supabase.upsert")

namespace {
// A schema without a column loses that field on every save: worth one warning per column and run,
// not one per row.
void warnOnceOfMissing(const QString& table, const QString& column)
{
    static QSet<QString> warned;
    const QString name = table + u'.' + column;
    if (warned.contains(name))
        return;
    warned.insert(name);
    qCWarning(lcUpsert).noquote() << "the hosted table" << table << "has no column" << column
                                  << "- its values are not stored";
}

// Dropping one of these would write the row to the wrong place or to no company at all.
bool isKeyColumn(const QString& column)
{
    return column == QLatin1String("id") || column == QLatin1String("company_id") || column == QLatin1String("firm_id");
}
// Whether the row, or a row of the list, names the column.
bool holdsColumn(const Row& row, const std::string& key)
{
    if (row.is_object())
        return row.contains(key);
    if (row.is_array())
        return std::any_of(row.begin(), row.end(), [&](const Row& one) { return one.is_object() && one.contains(key); });
    return false;
}
} // namespace

QString missingColumnOf(const QString& code, const QString& message)
{
    static const QRegularExpression pattern(QStringLiteral("Could not find the '([^']+)' column"));
    if (code != QLatin1String("PGRST204"))
        return {};
    const auto match = pattern.match(message);
    return match.hasMatch() ? match.captured(1) : QString();
}

QCoro::Task<> upsertTolerant(std::shared_ptr<SupabaseClient> client, QString table, Row row)
{
    // `row` is this function's own copy: the caller's row never changes.
    for (int attempt = 1;; ++attempt) {
        try {
            co_await client->from(table).upsert(row);
            co_return;
        } catch (const PostgrestException& error) {
            const QString column = missingColumnOf(error.code(), error.message());
            const std::string key = column.toStdString();
            if (attempt >= maxUpsertAttempts || column.isEmpty() || isKeyColumn(column) || !holdsColumn(row, key))
                throw;
            warnOnceOfMissing(table, column);
            if (row.is_array())
                for (Row& one : row)
                    one.erase(key);
            else
                row.erase(key);
        }
    }
}

QCoro::Task<QList<Row>> updateAtVersionTolerant(std::shared_ptr<SupabaseClient> client, QString table,
                                                QList<std::pair<QString, Row>> filters, qint64 version, Row changes)
{
    for (int attempt = 1;; ++attempt) {
        try {
            TableQuery query = client->from(table);
            for (const auto& [column, value] : filters)
                query.eq(column, value);
            query.eq(QStringLiteral("version"), Row(version));
            if (changes.empty()) {
                // Nothing left to write: whether the row is at that version is read instead.
                query.select().limit(1);
                auto reading = query.fetch();
                co_return co_await std::move(reading);
            }
            auto updating = query.updateReturning(changes);
            co_return co_await std::move(updating);
        } catch (const PostgrestException& error) {
            const QString column = missingColumnOf(error.code(), error.message());
            const std::string key = column.toStdString();
            if (attempt >= maxUpsertAttempts || column.isEmpty() || isKeyColumn(column) || !changes.contains(key))
                throw;
            warnOnceOfMissing(table, column);
            changes.erase(key);
        }
    }
}

} // namespace merivane

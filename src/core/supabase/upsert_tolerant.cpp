#include "core/supabase/upsert_tolerant.h"

#include "core/supabase/supabase_client.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>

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
            if (attempt >= maxUpsertAttempts || column.isEmpty() || isKeyColumn(column) || !row.is_object()
                || !row.contains(key))
                throw;
            warnOnceOfMissing(table, column);
            row.erase(key);
        }
    }
}

} // namespace merivane

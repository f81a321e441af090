#include "core/supabase/upsert_tolerant.h"

#include "core/supabase/supabase_client.h"

#include <QRegularExpression>

namespace merivane {

namespace {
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
            row.erase(key);
        }
    }
}

} // namespace merivane

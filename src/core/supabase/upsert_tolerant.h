#pragma once
// upsertTolerant: writes one row, or a list of rows in one request (insert, or merge into the row with the same primary key) and
// survives a table that lacks some of the columns the application writes, by leaving out each column
// the service reports as missing and trying again. Each column left out is logged once per run.
#include "core/supabase/table_query.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace merivane {

class SupabaseClient;

// At most this many upsert requests are sent for one row.
inline constexpr int maxUpsertAttempts = 12;

// Completes when the row (every row of a list) is stored; a missing column is left out of each row. Raises every other error unchanged, a missing-column error for
// a column the row does not hold (or a key column: "id", "company_id", "firm_id", which are never left
// out), and the last error when the last allowed attempt still fails: a row that was not stored is
// never reported as stored.
QCoro::Task<> upsertTolerant(std::shared_ptr<SupabaseClient> client, QString table, Row row);

// Writes `changes` into the row that `filters` select while its "version" column holds `version`;
// answers the rows as stored afterwards, none when no row matched (the row moved on, or is gone).
// Columns the service reports as missing are left out as by upsertTolerant; a write left with no
// column reads the row at that version instead.
QCoro::Task<QList<Row>> updateAtVersionTolerant(std::shared_ptr<SupabaseClient> client, QString table,
                                                QList<std::pair<QString, Row>> filters, qint64 version, Row changes);

// The column named by a "PGRST204" error's message "Could not find the 'x' column ...", or empty.
QString missingColumnOf(const QString& code, const QString& message);

} // namespace merivane

/*
 * Turns stored audit rows into typed entries and works out, as readable text, what each update
 * changed. fromRow() decodes a row strictly, keeping the before and after images as raw JSON.
 * changes() compares the two images column by column with sameAuditValue() and formats what
 * differs with shownAuditValue(); summary() joins those differences into one line. The comparison
 * runs on raw values and the formatting comes after it, so a change beyond the cut of a long text
 * is still found.
 */
#include "features/audit/domain/audit_entry.h"

#include "core/utils/whole_number.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace merivane {

namespace {

const char* const auditTable = "audit_log";

// Null means the image is absent, as for the before of an insert; a list or a plain value in its
// place fails, naming the column.
std::optional<Row> objectOrNone(const RowReader& reader, const char* column)
{
    const Row& value = reader.value(column);
    if (value.is_null())
        return std::nullopt;
    if (!value.is_object())
        reader.failAt(column, QStringLiteral("not an object"));
    return value;
}

// Whole values print without decimals, so 120.0 gives "120" and 120.5 gives "120.50". The bound
// stays below 2^53 (about 9.007e15), up to which a double holds whole numbers exactly, and the
// finite check comes first because casting infinity or NaN to an integer is undefined.
QString shownNumber(double number)
{
    if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9.0e15)
        return QString::number(qint64(number));
    return QString::number(number, 'f', 2);
}

bool isSkipped(const std::string& column)
{
    return column == "created_at" || column == "updated_at";
}

} // namespace

QString shownAuditValue(const Row& value)
{
    switch (value.type()) {
    case Row::value_t::null:
    case Row::value_t::discarded:
        return QString();
    case Row::value_t::array:
        return QString::number(value.size()) + QStringLiteral(" rreshta");
    case Row::value_t::object: {
        QStringList parts;
        // Members are formatted by the same function, so nested objects unfold in place while a
        // nested list shows just its length.
        for (auto it = value.begin(); it != value.end(); ++it)
            parts << qstringOf(it.key()) + QStringLiteral(": ") + shownAuditValue(it.value());
        return parts.join(QStringLiteral(", "));
    }
    case Row::value_t::boolean:
        return value.get<bool>() ? QStringLiteral("po") : QStringLiteral("jo");
    case Row::value_t::number_integer:
        return QString::number(value.get<qint64>());
    case Row::value_t::number_unsigned:
        return QString::number(value.get<quint64>());
    case Row::value_t::number_float:
        return shownNumber(value.get<double>());
    case Row::value_t::string: {
        const QString text = qstringOf(value.get<std::string>());
        // A text of 60 characters stays whole; one of 61 becomes 57 plus the ellipsis, 58 in all.
        return text.size() <= 60 ? text : QString(text.left(57) + QStringLiteral("…"));
    }
    case Row::value_t::binary:
        break;
    }
    return qstringOf(value.dump());
}

bool sameAuditValue(const Row& a, const Row& b)
{
    // Integers and decimals meet as doubles, so 100 and 100.0 are the same. The relative part
    // widens the tolerance for large amounts: at 1,000,000 it adds another 1e-9.
    if (a.is_number() && b.is_number()) {
        // Less than 1e-9 apart, with the rounding of the stored decimals allowed for: 10 and
        // 10.000000001 are read as doubles 1.00000008e-9 apart.
        const double x = a.get<double>();
        const double y = b.get<double>();
        return std::abs(x - y) <= 1e-9 + 1e-15 * std::max(std::abs(x), std::abs(y));
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size())
            return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!sameAuditValue(a[i], b[i]))
                return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        // With equal sizes and unique keys, finding each key of a in b is enough; no second pass
        // from b is needed.
        if (a.size() != b.size())
            return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            const auto other = b.find(it.key());
            if (other == b.end() || !sameAuditValue(it.value(), *other))
                return false;
        }
        return true;
    }
    return a == b;
}

AuditEntry AuditEntry::fromRow(const Row& row)
{
    const RowReader reader(row, QString::fromLatin1(auditTable));
    AuditEntry entry;
    const Row& id = reader.value("id");
    const std::optional<qint64> whole = wholeOf<qint64>(id);
    // failAt() throws, so the dereference below is reached only with a value.
    if (!whole)
        reader.failAt("id", id.is_number() ? QStringLiteral("not a whole number in range") : QStringLiteral("not a number"));
    entry.id = *whole;
    entry.tableName = reader.text("table_name");
    entry.rowId = reader.text("row_id");
    entry.action = reader.text("action");
    entry.label = reader.text("label");
    entry.actorEmail = reader.text("actor_email");
    entry.at = reader.requiredDate("at");
    entry.before = objectOrNone(reader, "before");
    entry.after = objectOrNone(reader, "after");
    return entry;
}

QList<FieldChange> AuditEntry::changes() const
{
    if (!before || !after)
        return {};
    std::vector<std::string> columns;
    // Columns come from before first, then those only after has, so each name is compared once.
    for (auto it = before->begin(); it != before->end(); ++it)
        columns.push_back(it.key());
    for (auto it = after->begin(); it != after->end(); ++it)
        if (!before->contains(it.key()))
            columns.push_back(it.key());
    // Stands in for a column that one side lacks, so a column absent before and null after is not
    // reported as a change.
    static const Row none;
    QList<FieldChange> found;
    for (const std::string& column : columns) {
        if (isSkipped(column))
            continue;
        const auto old = before->find(column);
        const auto now = after->find(column);
        const Row& oldValue = old == before->end() ? none : *old;
        const Row& newValue = now == after->end() ? none : *now;
        if (sameAuditValue(oldValue, newValue))
            continue;
        found.append(FieldChange {qstringOf(column), shownAuditValue(oldValue), shownAuditValue(newValue)});
    }
    // Plain code-unit order of the column names.
    std::sort(found.begin(), found.end(), [](const FieldChange& a, const FieldChange& b) { return a.field < b.field; });
    return found;
}

QString AuditEntry::summary(int max) const
{
    const QList<FieldChange> all = changes();
    if (all.isEmpty())
        return QString();
    const QString dash = QStringLiteral("–");
    QStringList parts;
    // With six changes and a max of 4, four are written out and " (+2)" follows. An empty side,
    // whether null or an empty text, shows as a dash.
    for (qsizetype i = 0; i < all.size() && i < max; ++i) {
        const FieldChange& change = all[i];
        parts << QString(change.field).replace(QLatin1Char('_'), QLatin1Char(' ')) + QStringLiteral(": ")
                + (change.before.isEmpty() ? dash : change.before) + QStringLiteral(" → ")
                + (change.after.isEmpty() ? dash : change.after);
    }
    QString text = parts.join(QStringLiteral("; "));
    if (all.size() > max)
        text += QStringLiteral(" (+%1)").arg(all.size() - max);
    return text;
}

} // namespace merivane

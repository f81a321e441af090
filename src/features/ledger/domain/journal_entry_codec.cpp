/*
 * Turns a journal entry into a row and back, with its lines nested in the row as a list of
 * objects. Reading goes through a RowReader that is given the table name, and lineOf rebuilds the
 * nested lines in their stored order. Both directions use the same keys, so a key renamed in one
 * must be renamed in the other.
 */
#include "features/ledger/domain/journal_entry_codec.h"

namespace merivane {

namespace {

const QString tableName = QStringLiteral("journal_entries");

JournalLine lineOf(const Row& object)
{
    const RowReader line(object, tableName + QStringLiteral(".lines"));
    if (!object.is_object())
        line.failAt("line", QStringLiteral("not an object"));
    // Filled by position, in the order JournalLine declares its fields. Debit and credit are both
    // double, so swapping them would still compile and would reverse the sides.
    return JournalLine {
        line.requiredText("account"),
        line.number("debit"),
        line.number("credit"),
        line.text("description"),
        line.optionalText("partner_id"),
    };
}

} // namespace

JournalEntry JournalEntryCodec::fromRow(const Row& row) const
{
    const RowReader r(row, tableName);
    JournalEntry entry;
    entry.id = r.requiredText("id");
    entry.companyId = r.requiredText("company_id");
    entry.date = r.requiredDate("date");
    entry.description = r.text("description");
    const QString sourceName = r.text("source", QStringLiteral("manual"));
    const auto source = journalSourceFromName(sourceName);
    // The dereference after this check relies on failAt not returning.
    if (!source)
        r.failAt("source", QStringLiteral("unknown source: ") + sourceName);
    entry.source = *source;
    entry.sourceId = r.optionalText("source_id");
    entry.number = r.integer("number", 0);
    for (const Row& line : r.list("lines"))
        entry.lines.append(lineOf(line));
    return entry;
}

Row JournalEntryCodec::toRow(const JournalEntry& entry) const
{
    // An array from the start, so an entry without lines writes an empty list and not null.
    Row lines = Row::array();
    for (const JournalLine& line : entry.lines) {
        Row object = Row::object();
        object["account"] = jsonOf(line.account);
        object["debit"] = line.debit;
        object["credit"] = line.credit;
        object["description"] = jsonOf(line.description);
        object["partner_id"] = textOrNull(line.partnerId);
        lines.push_back(std::move(object));
    }
    Row row = Row::object();
    row["id"] = jsonOf(entry.id);
    row["company_id"] = jsonOf(entry.companyId);
    row["date"] = textOrNull(isoOf(std::optional<QDateTime>(entry.date)));
    row["description"] = jsonOf(entry.description);
    row["source"] = jsonOf(toName(entry.source));
    row["source_id"] = textOrNull(entry.sourceId);
    row["number"] = entry.number;
    row["lines"] = std::move(lines);
    return row;
}

} // namespace merivane

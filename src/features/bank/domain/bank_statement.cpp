#include "features/bank/domain/bank_statement.h"

#include "core/data/row.h"
#include "core/utils/formats.h"
#include "core/utils/table_reader.h"

#include <QHash>
#include <QUuid>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <variant>

namespace merivane {

namespace {

bool isSeparator(QChar c)
{
    return c == u';' || c == u'\t';
}

// One or two digits of a day or a month; none for anything else.
std::optional<int> smallNumber(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 2)
        return std::nullopt;
    int value = 0;
    for (QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// "14.4.2026" or "14/04/2026": day and month of one or two digits, a year of four, one kind of
// separator, nothing else. A day or month out of range is no date: rolling "31.04.2026" into May
// would book the line in the wrong month.
std::optional<QDateTime> dayMonthYear(QStringView text)
{
    const qsizetype firstMark = text.indexOf(u'.') >= 0 ? text.indexOf(u'.') : text.indexOf(u'/');
    if (firstMark < 0)
        return std::nullopt;
    const QChar mark = text[firstMark];
    const qsizetype secondMark = text.indexOf(mark, firstMark + 1);
    if (secondMark < 0)
        return std::nullopt;
    const auto day = smallNumber(text.first(firstMark));
    const auto month = smallNumber(text.sliced(firstMark + 1, secondMark - firstMark - 1));
    const QStringView yearText = text.sliced(secondMark + 1);
    if (!day || !month || yearText.size() != 4)
        return std::nullopt;
    int year = 0;
    for (QChar c : yearText) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        year = year * 10 + (c.unicode() - u'0');
    }
    const QDate date(year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date.startOfDay();
}

// An ISO-8601 date or date and time, read as stored dates are read.
std::optional<QDateTime> isoMoment(QStringView text)
{
    try {
        return dateOf(jsonOf(text.toString()));
    } catch (const CodecError&) {
        return std::nullopt; // not an ISO date; the caller skips the line
    }
}

// "2026-04-14", the common form, read without the general ISO reader.
std::optional<QDateTime> plainIsoDay(QStringView text)
{
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    int parts[3] = {0, 0, 0};
    const qsizetype starts[3] = {0, 5, 8};
    const qsizetype lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (qsizetype i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const QChar c = text[i];
            if (c < u'0' || c > u'9')
                return std::nullopt;
            parts[p] = parts[p] * 10 + (c.unicode() - u'0');
        }
    const QDate date(parts[0], parts[1], parts[2]);
    if (!date.isValid())
        return std::nullopt;
    return date.startOfDay();
}

std::optional<QDateTime> dateOfField(QStringView field)
{
    const QStringView text = field.trimmed();
    if (text.size() == 10 && text[4] == u'-')
        return plainIsoDay(text);
    // Four digits and a dash open every ISO date this file holds; anything else is tried as
    // day.month.year without the cost of a failed ISO reading.
    const bool looksIso = text.size() >= 5 && text[4] == u'-' && std::all_of(text.begin(), text.begin() + 4, [](QChar c) {
                              return c >= u'0' && c <= u'9';
                          });
    return looksIso ? isoMoment(text) : dayMonthYear(text);
}

// Where a header that needs reading by columns puts them.
struct Columns {
    int date = 0;
    std::optional<int> amount;
    std::optional<int> debit;
    std::optional<int> credit;
    std::optional<int> description;
};

// The columns of a header that names a balance, or debit and credit: the last column of such a
// file is a balance or one side only. None for every other header, whose lines are read by place.
std::optional<Columns> columnsOf(const QList<QString>& header)
{
    ImportedTable table;
    table.headers = header;
    const auto balance = table.column({QStringLiteral("gjendja"), QStringLiteral("balance"), QStringLiteral("saldo"), QStringLiteral("stanje")});
    const auto debit = table.column({QStringLiteral("debit"), QStringLiteral("debi"), QStringLiteral("duguje")});
    const auto credit = table.column({QStringLiteral("kredit"), QStringLiteral("kredi"), QStringLiteral("credit"), QStringLiteral("potrazuje")});
    const auto amount = table.column({QStringLiteral("shuma"), QStringLiteral("amount"), QStringLiteral("iznos"), QStringLiteral("vlera")});
    const bool sides = debit && credit && *debit != *credit;
    if (!(balance || sides) || (!sides && !amount))
        return std::nullopt;
    Columns columns;
    columns.date = table.column({QStringLiteral("data"), QStringLiteral("date"), QStringLiteral("datum")}).value_or(0);
    if (sides) {
        columns.debit = debit;
        columns.credit = credit;
    } else {
        columns.amount = amount;
    }
    columns.description = table.column({QStringLiteral("pershkrimi"), QStringLiteral("description"), QStringLiteral("opis"),
                                         QStringLiteral("detajet"), QStringLiteral("details")});
    return columns;
}

std::optional<double> amountOfField(QStringView field)
{
    return parseAmountOrNull(field.trimmed().toString());
}

using Fields = QVarLengthArray<QStringView, 8>;

// The booking of one line's fields, or why it cannot be read.
std::variant<StatementBooking, StatementSkip> bookingOf(const Fields& fields, const std::optional<Columns>& columns, bool daySerials)
{
    const auto field = [&](std::optional<int> at) { return at && *at < fields.size() ? fields[*at].trimmed() : QStringView(); };
    if (!columns) {
        if (fields.size() < 3)
            return StatementSkip::fewFields;
    } else if (fields.size() < 2) {
        return StatementSkip::fewFields;
    }
    const QStringView dateText = columns ? field(columns->date) : fields.first();
    std::optional<QDateTime> date = dateOfField(dateText);
    if (!date && daySerials)
        if (const std::optional<QDate> day = xlsxSerialDate(dateText.toString()))
            date = day->startOfDay();
    if (!date)
        return StatementSkip::date;
    std::optional<double> amount;
    QString description;
    if (!columns) {
        amount = amountOfField(fields.last());
        for (qsizetype i = 1; i + 1 < fields.size(); ++i) {
            if (i > 1)
                description += u' ';
            description += fields[i];
        }
    } else {
        if (columns->amount) {
            amount = amountOfField(field(columns->amount));
        } else {
            // Money in is on the credit side of the account's statement, money out on the debit side.
            const QStringView in = field(columns->credit);
            const QStringView out = field(columns->debit);
            const std::optional<double> credit = in.isEmpty() ? std::optional<double>(0) : amountOfField(in);
            const std::optional<double> debit = out.isEmpty() ? std::optional<double>(0) : amountOfField(out);
            if (credit && debit && !(in.isEmpty() && out.isEmpty()))
                amount = cents(*credit - std::abs(*debit));
        }
        description = field(columns->description).toString();
    }
    if (!amount)
        return StatementSkip::amount;
    return StatementBooking {*date, cents(*amount), description.trimmed()};
}

Fields fieldsOf(QStringView line)
{
    Fields fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (isSeparator(line[i])) {
            fields.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    fields.append(line.sliced(start));
    return fields;
}

void take(ParsedStatement& parsed, std::variant<StatementBooking, StatementSkip> read, int lineNumber)
{
    if (auto* booking = std::get_if<StatementBooking>(&read)) {
        parsed.lines.append(std::move(*booking));
        return;
    }
    ++parsed.skipped;
    if (!parsed.firstSkipped)
        parsed.firstSkipped = SkippedLine {lineNumber, std::get<StatementSkip>(read)};
}

// Bytes of the text written as UTF-8, without writing it.
qsizetype utf8Size(const QString& text)
{
    qsizetype bytes = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // A surrogate is half of a character of four bytes.
        bytes += u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isSurrogate(u) ? 2 : 3;
    }
    return bytes;
}

} // namespace

ParsedStatement BankStatement::parse(const QString& text)
{
    ParsedStatement parsed;
    const QStringView all(text);
    qsizetype start = all.indexOf(u'\n');
    if (start < 0)
        return parsed; // the header alone
    QList<QString> header;
    for (QStringView name : fieldsOf(all.first(start).trimmed()))
        header.append(name.trimmed().toString());
    const std::optional<Columns> columns = columnsOf(header);
    ++start;
    int lineNumber = 1;
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        ++lineNumber;
        if (line.isEmpty())
            continue;
        take(parsed, bookingOf(fieldsOf(line), columns, false), lineNumber);
    }
    return parsed;
}

ParsedStatement BankStatement::parseRows(const QList<QString>& header, const QList<QList<QString>>& rows)
{
    ParsedStatement parsed;
    const std::optional<Columns> columns = columnsOf(header);
    int lineNumber = 1;
    for (const QList<QString>& row : rows) {
        ++lineNumber;
        Fields fields;
        for (const QString& cell : row)
            fields.append(QStringView(cell));
        // Trailing empty cells are no fields of a line read by place.
        while (!columns && !fields.isEmpty() && fields.last().trimmed().isEmpty())
            fields.removeLast();
        if (fields.isEmpty())
            continue;
        take(parsed, bookingOf(fields, columns, true), lineNumber);
    }
    return parsed;
}

std::optional<StatementLimit> BankStatement::limitExceeded(const QString& text)
{
    // Three bytes at most per UTF-16 unit: a text that short cannot be over the byte limit.
    if (text.size() * 3 > maxBytes && utf8Size(text) > maxBytes)
        return StatementLimit::bytes;
    qsizetype lines = text.count(u'\n');
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        ++lines;
    if (lines > maxLines)
        return StatementLimit::lines;
    return std::nullopt;
}

StagedStatement StatementStaging::stage(const QByteArray& bytes, const QString& fileName, const QString& companyId,
                                        const QString& bankAccountId)
{
    if (fileName.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        TableReadLimits limits;
        limits.maxFileBytes = BankStatement::maxBytes;
        limits.maxRows = int(BankStatement::maxLines);
        const ImportedTable table = readTable(bytes, fileName, limits);
        QList<QList<QString>> rows;
        rows.reserve(table.rows.size());
        for (qsizetype i = 0; i < table.rows.size(); ++i)
            rows.append(table.rows.at(i));
        return stage(BankStatement::parseRows(table.headers, rows), companyId, bankAccountId);
    }
    const QString text = decodedText(bytes);
    if (const std::optional<StatementLimit> over = BankStatement::limitExceeded(text)) {
        StagedStatement staged;
        staged.companyId = companyId;
        staged.bankAccountId = bankAccountId;
        staged.over = over;
        return staged;
    }
    return stage(BankStatement::parse(text), companyId, bankAccountId);
}

StagedStatement StatementStaging::stage(const ParsedStatement& parsed, const QString& companyId, const QString& bankAccountId)
{
    // Fixed, so that the same booking of the same account always gets the same id.
    static const QUuid space(QStringLiteral("{6f1c3b52-8d0e-4a47-9b61-2c5d7e9a0f13}"));
    StagedStatement staged;
    staged.companyId = companyId;
    staged.bankAccountId = bankAccountId;
    staged.skipped = parsed.skipped;
    staged.firstSkipped = parsed.firstSkipped;
    QHash<QString, int> seen;
    staged.lines.reserve(parsed.lines.size());
    for (const StatementBooking& booking : parsed.lines) {
        const QString key = companyId + u'|' + bankAccountId + u'|' + booking.date.toString(Qt::ISODate) + u'|'
            + QString::number(qint64(std::llround(booking.amount * 100))) + u'|' + booking.description;
        const int repeat = seen[key]++;
        BankTransaction line;
        line.id = QUuid::createUuidV5(space, key + u'|' + QString::number(repeat)).toString(QUuid::WithoutBraces);
        line.companyId = companyId;
        line.bankAccountId = bankAccountId;
        line.date = booking.date;
        line.amount = booking.amount;
        line.description = booking.description;
        staged.lines.append(std::move(line));
    }
    return staged;
}

} // namespace merivane

#include "features/bank/domain/bank_statement.h"

#include "core/data/row.h"
#include "core/utils/formats.h"

#include <QVarLengthArray>

#include <algorithm>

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

// "14.4.2026": day and month of one or two digits, a year of four, nothing else. A day or month
// out of range is no date: rolling "31.04.2026" into May would book the line in the wrong month.
std::optional<QDateTime> dayMonthYear(QStringView text)
{
    const qsizetype firstDot = text.indexOf(u'.');
    const qsizetype secondDot = firstDot < 0 ? -1 : text.indexOf(u'.', firstDot + 1);
    if (secondDot < 0)
        return std::nullopt;
    const auto day = smallNumber(text.first(firstDot));
    const auto month = smallNumber(text.sliced(firstDot + 1, secondDot - firstDot - 1));
    const QStringView yearText = text.sliced(secondDot + 1);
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

// The booking of one trimmed, non-empty line; none when it cannot be read.
std::optional<StatementBooking> lineOf(QStringView line)
{
    QVarLengthArray<QStringView, 8> fields;
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (isSeparator(line[i])) {
            fields.append(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    fields.append(line.sliced(start));
    if (fields.size() < 3)
        return std::nullopt;
    const std::optional<QDateTime> date = dateOfField(fields.first());
    if (!date)
        return std::nullopt;
    const std::optional<double> amount = parseAmountOrNull(fields.last().trimmed().toString());
    if (!amount)
        return std::nullopt;
    QString description;
    for (qsizetype i = 1; i + 1 < fields.size(); ++i) {
        if (i > 1)
            description += u' ';
        description += fields[i];
    }
    return StatementBooking {*date, cents(*amount), description.trimmed()};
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
    ++start;
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        const QStringView line = all.sliced(start, end - start).trimmed();
        start = end + 1;
        if (line.isEmpty())
            continue;
        if (std::optional<StatementBooking> booking = lineOf(line))
            parsed.lines.append(std::move(*booking));
        else
            ++parsed.skipped;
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

} // namespace merivane

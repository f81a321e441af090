#include "core/data/row.h"

#include "core/utils/formats.h"
#include "core/utils/whole_number.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <cmath>
#include <limits>

namespace merivane {

namespace {

QString describe(const Row& value)
{
    const std::string dumped = value.dump();
    return qstringOf(dumped.size() > 60 ? dumped.substr(0, 57) + "..." : dumped);
}

// The ISO-8601 forms the service and our own isoOf write: a day, optionally followed by "T" (or a
// space) and a time with optional seconds and fraction, optionally followed by "Z" or an offset.
const QRegularExpression& isoPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[T ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?\s?(Z|z|[+-]\d\d(?::?\d\d)?)?)?$)"));
    return pattern;
}

// A local time without a zone. One that falls into the hour skipped when clocks go forward
// (02:30 on the last Sunday of March in Central Europe) is no moment at all; it is read as the first
// valid local time after it (03:00), so a record read and written back keeps a date.
QDateTime localMoment(const QDate& day, const QTime& time)
{
    const QDateTime moment(day, time, Qt::LocalTime);
    if (moment.isValid())
        return moment;
    // The wall-clock time walks on in whole minutes (UTC here only as a calendar without gaps).
    const QDateTime wallClock(day, QTime(time.hour(), time.minute()), Qt::UTC);
    for (int step = 1; step <= 24 * 60; ++step) {
        const QDateTime later = wallClock.addSecs(qint64(step) * 60);
        const QDateTime candidate(later.date(), later.time(), Qt::LocalTime);
        if (candidate.isValid())
            return candidate;
    }
    return moment;
}

std::optional<QDateTime> parseIso(const QString& text)
{
    const auto m = isoPattern().match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!day.isValid())
        return std::nullopt;
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    // Fractions beyond milliseconds (the service writes microseconds) are cut: QDateTime holds ms.
    const int ms = m.captured(7).isEmpty() ? 0 : QString(m.captured(7) + QStringLiteral("00")).left(3).toInt();
    QTime time(hour, minute, second, ms);
    if (!time.isValid())
        return std::nullopt;
    const QString zone = m.captured(8);
    if (zone.isEmpty())
        return localMoment(day, time);
    int offsetSeconds = 0;
    if (zone != u"Z" && zone != u"z") {
        const QString digits = QString(zone).remove(u':');
        const int hours = digits.mid(1, 2).toInt();
        const int minutes = digits.size() > 3 ? digits.mid(3, 2).toInt() : 0;
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds = (hours * 3600 + minutes * 60) * (zone.startsWith(u'-') ? -1 : 1);
    }
    return QDateTime(day, time, Qt::UTC).addSecs(-offsetSeconds).toLocalTime();
}

} // namespace

CodecError::CodecError(QString table, QString column, QString problem)
    : AppException((table.isEmpty() ? QString() : table + (column.isEmpty() ? QString() : u'.' + column) + QStringLiteral(": "))
                   + problem)
    , table_(std::move(table))
    , column_(std::move(column))
    , problem_(std::move(problem))
{
}

double numOf(const Row& value)
{
    if (value.is_null())
        return 0;
    if (value.is_number())
        return value.get<double>();
    throw CodecError({}, {}, QStringLiteral("not a number: ") + describe(value));
}

std::optional<QDateTime> dateOf(const Row& value)
{
    if (value.is_null())
        return std::nullopt;
    if (!value.is_string())
        throw CodecError({}, {}, QStringLiteral("not a date: ") + describe(value));
    auto parsed = parseIso(qstringOf(value.get<std::string>()));
    if (!parsed)
        throw CodecError({}, {}, QStringLiteral("not a date: ") + describe(value));
    // isoOf writes four-digit years only, and the service's own date columns hold no other: a year
    // before 1 or after 9999 (as read here, in local time) would be written back in a form no reader
    // accepts, and every later read of the table would fail on it.
    if (parsed->date().year() < firstStoredYear || parsed->date().year() > lastStoredYear)
        throw CodecError({}, {}, QStringLiteral("year out of range: ") + describe(value));
    return parsed;
}

std::optional<QString> isoOf(const std::optional<QDateTime>& date)
{
    if (!date || !date->isValid())
        return std::nullopt;
    if (date->timeSpec() == Qt::LocalTime && date->time() == QTime(0, 0))
        return isoDate(date->date());
    const QDateTime utc = date->toUTC();
    const QDate d = utc.date();
    const QTime t = utc.time();
    return QString::asprintf("%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year(), d.month(), d.day(), t.hour(), t.minute(),
                             t.second(), t.msec());
}

RowReader::RowReader(const Row& row, QString table)
    : row_(row)
    , table_(std::move(table))
{
}

const Row& RowReader::value(const char* column) const
{
    static const Row null;
    if (!row_.is_object())
        return null;
    const auto it = row_.find(column);
    return it == row_.end() ? null : *it;
}

void RowReader::failAt(const char* column, const QString& problem) const
{
    throw CodecError(table_, QString::fromLatin1(column), problem);
}

QString RowReader::requiredText(const char* column) const
{
    const Row& v = value(column);
    if (!v.is_string())
        failAt(column, v.is_null() ? QStringLiteral("missing") : QStringLiteral("not a text: ") + describe(v));
    return qstringOf(v.get<std::string>());
}

QString RowReader::text(const char* column, const QString& fallback) const
{
    if (value(column).is_null())
        return fallback;
    return requiredText(column);
}

std::optional<QString> RowReader::optionalText(const char* column) const
{
    if (value(column).is_null())
        return std::nullopt;
    return requiredText(column);
}

double RowReader::number(const char* column) const
{
    try {
        return numOf(value(column));
    } catch (const CodecError& e) {
        failAt(column, e.problem());
    }
}

int RowReader::integer(const char* column, int fallback) const
{
    const Row& v = value(column);
    if (v.is_null())
        return fallback;
    if (const auto whole = wholeOf<int>(v))
        return *whole;
    failAt(column, QStringLiteral("not a whole number: ") + describe(v));
}

qint64 RowReader::truncated(const char* column, qint64 fallback) const
{
    const Row& v = value(column);
    if (v.is_null())
        return fallback;
    if (const auto whole = wholeOf<qint64>(v, Fraction::cut))
        return *whole;
    failAt(column, QStringLiteral("not a number in range: ") + describe(v));
}

bool RowReader::boolean(const char* column, bool fallback) const
{
    const Row& v = value(column);
    if (v.is_null())
        return fallback;
    if (!v.is_boolean())
        failAt(column, QStringLiteral("not a boolean: ") + describe(v));
    return v.get<bool>();
}

std::optional<QDateTime> RowReader::date(const char* column) const
{
    try {
        return dateOf(value(column));
    } catch (const CodecError& e) {
        failAt(column, e.problem());
    }
}

QDateTime RowReader::requiredDate(const char* column) const
{
    auto d = date(column);
    if (!d)
        failAt(column, QStringLiteral("missing"));
    return *d;
}

Row RowReader::list(const char* column) const
{
    const Row& v = value(column);
    if (v.is_null())
        return Row::array();
    if (!v.is_array())
        failAt(column, QStringLiteral("not a list: ") + describe(v));
    return v;
}

Row RowReader::object(const char* column) const
{
    const Row& v = value(column);
    if (v.is_null())
        return Row::object();
    if (!v.is_object())
        failAt(column, QStringLiteral("not an object: ") + describe(v));
    return v;
}

} // namespace merivane

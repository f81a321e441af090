#include "core/utils/formats.h"

#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace merivane {

namespace {

const QChar kNoBreakSpace(0x00A0);
const QChar kEuro(0x20AC);

// The integer part and the fraction are rounded apart: the fraction is scaled and rounded on its
// own, so 2.675 (held as 2.67499…) shows 2,67, and 0.995 carries into 1,00. Built in a char buffer:
// every amount of every list goes through here.
QString formatFixed(double value, int decimals)
{
    // Not an amount at all: shown as Qt writes it ("nan", "inf"), so the fault upstream is visible.
    if (!std::isfinite(value))
        return QString::number(value);
    decimals = std::clamp(decimals, 0, 15);
    const double magnitude = std::abs(value);
    double whole = std::floor(magnitude);
    const double scale = std::pow(10.0, decimals);
    double fraction = std::round((magnitude - whole) * scale);
    if (fraction >= scale) {
        whole += 1;
        fraction = 0;
    }
    char digits[400];
    const auto wholeEnd = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0).ptr;
    const ptrdiff_t wholeDigits = wholeEnd - digits;

    std::string text;
    text.reserve(static_cast<size_t>(wholeDigits + wholeDigits / 3 + decimals + 2));
    // A tiny negative remainder of arithmetic (-0.0000001) shows as zero, not as "-0,00".
    if (value < 0 && (whole > 0 || fraction > 0))
        text.push_back('-');
    for (ptrdiff_t i = 0; i < wholeDigits; ++i) {
        if (i > 0 && (wholeDigits - i) % 3 == 0)
            text.push_back('.');
        text.push_back(digits[i]);
    }
    if (decimals > 0) {
        const auto fractionEnd = std::to_chars(digits, digits + sizeof digits, fraction, std::chars_format::fixed, 0).ptr;
        text.push_back(',');
        text.append(static_cast<size_t>(decimals - (fractionEnd - digits)), '0');
        text.append(digits, fractionEnd);
    }
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString monthYearPattern(const QString& languageCode)
{
    // Serbian writes the year of a month with a closing point, as its locale data does.
    return languageCode == QLatin1String("sr") ? QStringLiteral("MMMM yyyy.") : QStringLiteral("MMMM yyyy");
}

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A "." followed by exactly three digits reads as a thousands separator only when it can end a
// first thousands group: 1 to 3 digits before it, not starting with 0 ("1.234" is 1234, while
// "0.125" and "1234.567" keep their decimals).
bool isThousandsPoint(const std::string& text, size_t point)
{
    const auto digitsOnly = [&text](size_t from, size_t to) {
        return std::all_of(text.begin() + from, text.begin() + to, isAsciiDigit);
    };
    if (text.size() - point - 1 != 3 || !digitsOnly(point + 1, text.size()))
        return false;
    const size_t first = (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const size_t leading = point - first;
    return leading >= 1 && leading <= 3 && text[first] != '0' && digitsOnly(first, point);
}

// The marks of a typed amount turned into a plain decimal text with "." as the decimal point.
void usePlainDecimalPoint(std::string& text)
{
    const auto removeAll = [&text](char mark) { text.erase(std::remove(text.begin(), text.end(), mark), text.end()); };
    const size_t lastPoint = text.rfind('.');
    const size_t lastComma = text.rfind(',');
    if (lastPoint != std::string::npos && lastComma != std::string::npos) {
        if (lastComma < lastPoint) {
            removeAll(',');
        } else {
            removeAll('.');
            std::replace(text.begin(), text.end(), ',', '.');
        }
    } else if (lastComma != std::string::npos) {
        if (std::count(text.begin(), text.end(), ',') == 1)
            std::replace(text.begin(), text.end(), ',', '.');
        else
            removeAll(',');
    } else if (lastPoint != std::string::npos) {
        if (std::count(text.begin(), text.end(), '.') > 1 || isThousandsPoint(text, lastPoint))
            removeAll('.');
    }
}

// Whether the text is a plain decimal number: an optional sign, digits with at most one point
// (at least one digit), and an optional exponent.
bool isPlainDecimal(const std::string& text)
{
    size_t i = 0;
    const size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; i < n && isAsciiDigit(text[i]); ++i)
        ++digits;
    if (i < n && text[i] == '.') {
        for (++i; i < n && isAsciiDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            ++i;
        const size_t exponentStart = i;
        while (i < n && isAsciiDigit(text[i]))
            ++i;
        if (i == exponentStart)
            return false;
    }
    return i == n;
}

} // namespace

double cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QString formatMoney(double value, bool symbol)
{
    QString text = formatFixed(value, 2);
    if (symbol)
        text += kNoBreakSpace + kEuro;
    return text;
}

QString formatNumber(double value, int decimals)
{
    return formatFixed(value, decimals);
}

QString orDash(const QString& text) { return text.isEmpty() ? QStringLiteral("—") : text; }

QString zeroPadded(qint64 number, int digits) { return QStringLiteral("%1").arg(number, digits, 10, QLatin1Char('0')); }

QString formatDate(QDate date)
{
    return date.toString(u"dd.MM.yyyy");
}

QString formatDate(const QDateTime& moment)
{
    return formatDate(moment.date());
}

QString formatDateTime(const QDateTime& moment)
{
    return moment.toString(u"dd.MM.yyyy HH:mm");
}

QString isoDate(QDate date)
{
    return date.toString(u"yyyy-MM-dd");
}

QString isoDate(const QDateTime& moment)
{
    return isoDate(moment.date());
}

QLocale localeOf(const QString& languageCode)
{
    // QLocale("sr") is Cyrillic.
    if (languageCode == QLatin1String("sr"))
        return QLocale(QLocale::Serbian, QLocale::LatinScript, QLocale::Serbia);
    return QLocale(languageCode);
}

QString formatMonth(QDate date, const QString& languageCode)
{
    return localeOf(languageCode).toString(date, monthYearPattern(languageCode));
}

QString formatMonth(const QDateTime& moment, const QString& languageCode)
{
    return formatMonth(moment.date(), languageCode);
}

QString formatDayMonth(QDate date, const QString& languageCode)
{
    return localeOf(languageCode).toString(date, u"d MMMM");
}

QString formatDayMonth(const QDateTime& moment, const QString& languageCode)
{
    return formatDayMonth(moment.date(), languageCode);
}

QDate localDay(const QDateTime& moment)
{
    // A local date-time is read as it is, without a conversion.
    if (moment.timeSpec() == Qt::LocalTime)
        return moment.date();
    return moment.toLocalTime().date();
}

QDateTime localMidnight(QDate day)
{
    return QDateTime(day, QTime(0, 0));
}

QDate startOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

QDateTime startOfMonth(const QDateTime& moment)
{
    return localMidnight(startOfMonth(moment.date()));
}

QDate endOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDateTime endOfMonth(const QDateTime& moment)
{
    return localMidnight(endOfMonth(moment.date()));
}

std::optional<double> parseAmountOrNull(const QString& text)
{
    // The marks are examined on a plain ASCII copy without euro signs and white space; any other
    // character outside ASCII can never be part of an amount. This runs for every typed and
    // imported amount, so it stays free of regular expressions and of QString copies.
    std::string plain;
    plain.reserve(static_cast<size_t>(text.size()));
    for (const QChar c : text) {
        if (c == kEuro || c.isSpace())
            continue;
        if (c.unicode() > 0x7F)
            return std::nullopt;
        plain.push_back(static_cast<char>(c.unicode()));
    }
    if (plain.empty())
        return std::nullopt;
    usePlainDecimalPoint(plain);
    if (!isPlainDecimal(plain))
        return std::nullopt;
    const char* begin = plain.data() + (plain[0] == '+' ? 1 : 0);
    const char* end = plain.data() + plain.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double parseAmount(const QString& text)
{
    return parseAmountOrNull(text).value_or(0.0);
}

QString newId()
{
    // QUuid draws version-4 identifiers from the system's secure random source.
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace merivane

#include "core/utils/formats.h"

#include <QLocale>
#include <QRegularExpression>
#include <QUuid>

#include <cmath>

namespace merivane {

namespace {

const QChar kNoBreakSpace(0x00A0);
const QChar kEuro(0x20AC);

// "1234567" -> "1.234.567"
QString groupThousands(const QString& digits)
{
    QString grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    const qsizetype lead = digits.size() % 3;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0)
            grouped.append(QLatin1Char('.'));
        grouped.append(digits.at(i));
    }
    return grouped;
}

// The integer part and the fraction are rounded apart: the fraction is scaled and rounded on its
// own, so 2.675 (held as 2.67499…) shows 2,67, and 0.995 carries into 1,00.
QString formatFixed(double value, int decimals)
{
    decimals = std::max(decimals, 0);
    const double magnitude = std::abs(value);
    double whole = std::floor(magnitude);
    const double scale = std::pow(10.0, decimals);
    double fraction = std::round((magnitude - whole) * scale);
    if (fraction >= scale) {
        whole += 1;
        fraction = 0;
    }
    QString text = groupThousands(QString::number(whole, 'f', 0));
    if (decimals > 0)
        text += QLatin1Char(',') + QString::number(fraction, 'f', 0).rightJustified(decimals, QLatin1Char('0'));
    // A tiny negative remainder of arithmetic (-0.0000001) shows as zero, not as "-0,00".
    if (value < 0 && (whole > 0 || fraction > 0))
        text.prepend(QLatin1Char('-'));
    return text;
}

QString monthYearPattern(const QString& languageCode)
{
    // Serbian writes the year of a month with a closing point, as its locale data does.
    return languageCode == QLatin1String("sr") ? QStringLiteral("MMMM yyyy.") : QStringLiteral("MMMM yyyy");
}

// A "." followed by exactly three digits reads as a thousands separator only when it can end a
// first thousands group: 1 to 3 digits before it, not starting with 0 ("1.234" is 1234, while
// "0.125" and "1234.567" keep their decimals).
bool isThousandsPoint(const QString& text, qsizetype point)
{
    const QString after = text.mid(point + 1);
    if (after.size() != 3 || !std::all_of(after.begin(), after.end(), [](QChar c) { return c.isDigit(); }))
        return false;
    QString before = text.left(point);
    if (before.startsWith(QLatin1Char('-')) || before.startsWith(QLatin1Char('+')))
        before.remove(0, 1);
    return before.size() >= 1 && before.size() <= 3 && before.at(0) != QLatin1Char('0')
        && std::all_of(before.begin(), before.end(), [](QChar c) { return c.isDigit(); });
}

// The marks of a typed amount turned into a plain decimal text with "." as the decimal point.
QString withPlainDecimalPoint(QString text)
{
    const qsizetype lastPoint = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype lastComma = text.lastIndexOf(QLatin1Char(','));
    if (lastPoint >= 0 && lastComma >= 0) {
        if (lastComma < lastPoint)
            return text.remove(QLatin1Char(','));
        return text.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    if (lastComma >= 0)
        return text.count(QLatin1Char(',')) == 1 ? text.replace(QLatin1Char(','), QLatin1Char('.'))
                                                 : text.remove(QLatin1Char(','));
    if (lastPoint >= 0 && (text.count(QLatin1Char('.')) > 1 || isThousandsPoint(text, lastPoint)))
        return text.remove(QLatin1Char('.'));
    return text;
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

QString formatMonth(QDate date, const QString& languageCode)
{
    return QLocale(languageCode).toString(date, monthYearPattern(languageCode));
}

QString formatMonth(const QDateTime& moment, const QString& languageCode)
{
    return formatMonth(moment.date(), languageCode);
}

QString formatDayMonth(QDate date, const QString& languageCode)
{
    return QLocale(languageCode).toString(date, u"d MMMM");
}

QString formatDayMonth(const QDateTime& moment, const QString& languageCode)
{
    return formatDayMonth(moment.date(), languageCode);
}

QDate startOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

QDateTime startOfMonth(const QDateTime& moment)
{
    return QDateTime(startOfMonth(moment.date()), QTime(0, 0));
}

QDate endOfMonth(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDateTime endOfMonth(const QDateTime& moment)
{
    return QDateTime(endOfMonth(moment.date()), QTime(0, 0));
}

std::optional<double> parseAmountOrNull(const QString& text)
{
    QString compact;
    compact.reserve(text.size());
    for (const QChar c : text) {
        if (c != kEuro && !c.isSpace())
            compact.append(c);
    }
    if (compact.isEmpty())
        return std::nullopt;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    const QString plain = withPlainDecimalPoint(compact);
    if (!decimal.match(plain).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value))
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

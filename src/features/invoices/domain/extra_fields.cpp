/*
 * Reads single values from a JSON map whose contents may be missing or of the wrong type. Each
 * reader looks its key up through valueAt, then decides how strict to be: textAt fails on a wrong
 * type, while dayAt gives none and numberAt its fallback. Numbers, whether stored as such or as
 * text, come out finite.
 */
#include "features/invoices/domain/extra_fields.h"

#include "core/async/errors.h"

#include <QDateTime>

#include <cmath>

namespace merivane::extra_fields {

namespace {

// Null covers both a missing key and an `extra` that is no object; a stored JSON null still gives
// a pointer. The pointer refers into `extra` and is valid only while that stays unchanged.
const nlohmann::ordered_json* valueAt(const nlohmann::ordered_json& extra, const char* key)
{
    if (!extra.is_object())
        return nullptr;
    const auto found = extra.find(key);
    return found == extra.end() ? nullptr : &*found;
}

std::optional<double> parsedDecimal(const QString& text)
{
    bool ok = false;
    // QString::toDouble reads the C locale form only: a decimal comma or grouping does not parse.
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

QString textAt(const nlohmann::ordered_json& extra, const char* key)
{
    const auto* value = valueAt(extra, key);
    if (!value || value->is_null())
        return {};
    // A wrong type is reported, not read as empty, so that a damaged value does not pass for a
    // missing one.
    if (!value->is_string())
        fail(QStringLiteral("The document value \"%1\" is not text.").arg(QLatin1String(key)));
    return QString::fromStdString(value->get<std::string>());
}

std::optional<QDate> dayAt(const nlohmann::ordered_json& extra, const char* key)
{
    const auto* value = valueAt(extra, key);
    if (!value || !value->is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (day.isValid())
        return day;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toLocalTime().date();
}

std::optional<double> numberOf(const nlohmann::ordered_json& value)
{
    if (value.is_number()) {
        const double number = value.get<double>();
        return std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
    }
    if (value.is_string())
        return parsedDecimal(QString::fromStdString(value.get<std::string>()));
    // Other values (bools, null, lists) read through their text form, which never is a number.
    return parsedDecimal(QString::fromStdString(value.dump()));
}

double numberAt(const nlohmann::ordered_json& extra, const char* key, double fallback)
{
    const auto* value = valueAt(extra, key);
    if (!value)
        return fallback;
    // The fallback also covers a value that is present but unreadable: "12.5" gives 12.5, "12,5"
    // gives the fallback.
    return numberOf(*value).value_or(fallback);
}

} // namespace merivane::extra_fields

/*
 * Looks up keys in a nested JSON object and converts their values to Qt and C++ types. Each typed
 * read goes through value(), takes the fallback on null, and hands a wrong type to fail(), which
 * throws. The reader keeps only a reference, so the object must outlive it.
 */
#include "core/data/json_fields.h"

#include "core/utils/whole_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace merivane::json_fields {

const Row& ObjectReader::value(const char* key) const
{
    // Static, so the returned reference stays valid after the call; a non-object reads as if every
    // key were missing.
    static const Row null;
    if (!object_.is_object())
        return null;
    const auto it = object_.find(key);
    return it == object_.end() ? null : *it;
}

void ObjectReader::fail(const char* key, const QString& problem) const
{
    // CodecError puts table and column in front: "companies.invoice_design: <key>: not a text".
    throw CodecError(QStringLiteral("companies"), QString::fromLatin1(column_),
                     QString::fromLatin1(key) + QStringLiteral(": ") + problem);
}

QString ObjectReader::text(const char* key, const QString& fallback) const
{
    const Row& v = value(key);
    if (v.is_null())
        return fallback;
    if (!v.is_string())
        fail(key, QStringLiteral("not a text"));
    return qstringOf(v.get<std::string>());
}

bool ObjectReader::boolean(const char* key, bool fallback) const
{
    const Row& v = value(key);
    if (v.is_null())
        return fallback;
    if (!v.is_boolean())
        fail(key, QStringLiteral("not a boolean"));
    return v.get<bool>();
}

double ObjectReader::number(const char* key, double fallback) const
{
    const Row& v = value(key);
    if (v.is_null())
        return fallback;
    if (!v.is_number())
        fail(key, QStringLiteral("not a number"));
    return v.get<double>();
}

qint64 ObjectReader::whole(const char* key, qint64 fallback) const
{
    const Row& v = value(key);
    if (v.is_null())
        return fallback;
    if (!v.is_number())
        fail(key, QStringLiteral("not a number"));
    const auto whole = wholeOf<qint64>(v, Fraction::cut);
    // A number that qint64 cannot hold is an error here, whereas wholeWithin clamps.
    if (!whole)
        fail(key, QStringLiteral("out of range"));
    return *whole;
}

int ObjectReader::wholeWithin(const char* key, int fallback, int lowest, int highest) const
{
    const Row& v = value(key);
    if (v.is_null())
        return fallback;
    if (!v.is_number())
        fail(key, QStringLiteral("not a number"));
    // Clamped while still a double, since casting one outside int's range is undefined. With
    // bounds 1 and 28, 31.9 becomes 31, then 28. Needs lowest <= highest; the fallback is returned
    // unclamped.
    return static_cast<int>(std::clamp(std::trunc(v.get<double>()), double(lowest), double(highest)));
}

QString textOf(const Row& value)
{
    // dump() would put quotes around a text.
    return value.is_string() ? qstringOf(value.get<std::string>()) : qstringOf(value.dump());
}

} // namespace merivane::json_fields

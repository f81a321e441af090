/*
 * Turns failed answers of the hosted backend into typed exceptions. The two throw functions parse
 * the body and look for the service's own error object; if they find it, its fields fill a
 * PostgrestException or a StorageException. Otherwise they throw a SupabaseHttpException with the
 * status and a short excerpt of the body. Both throw on every path, so callers can go on as if the
 * answer had succeeded.
 */
#include "core/supabase/supabase_errors.h"

#include <nlohmann/json.hpp>

namespace merivane {

PostgrestException::PostgrestException(int httpStatus, QString code, const QString& message, QString details,
                                       QString hint)
    : AppException(message)
    , httpStatus_(httpStatus)
    , code_(std::move(code))
    , details_(std::move(details))
    , hint_(std::move(hint))
{
}

StorageException::StorageException(int httpStatus, QString error, const QString& message)
    : AppException(message)
    , httpStatus_(httpStatus)
    , error_(std::move(error))
{
}

SupabaseHttpException::SupabaseHttpException(int httpStatus, const QString& message, bool timedOut)
    : AppException(message)
    , httpStatus_(httpStatus)
    , timedOut_(timedOut)
{
}

namespace {
// Missing and null fields give an empty string. Strings come back without quotes and other values
// as their JSON text, so a numeric code 42 becomes "42".
QString textOf(const nlohmann::ordered_json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return {};
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// Gives null for invalid JSON and for valid JSON that is not an object, such as a list, so callers
// need a single is_object() test.
nlohmann::ordered_json objectOf(const QByteArray& body)
{
    auto parsed = nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::ordered_json();
}

QString statusText(int httpStatus, const QByteArray& body)
{
    // A short excerpt helps the log; answers without a JSON error carry no secrets of ours.
    const QString excerpt = QString::fromUtf8(body.left(200)).simplified();
    // The excerpt is inserted last, so a "%1" inside it is not taken for a place marker. A 502
    // with the body "Bad Gateway" reads "HTTP 502: Bad Gateway".
    return excerpt.isEmpty() ? QStringLiteral("HTTP %1").arg(httpStatus)
                             : QStringLiteral("HTTP %1: %2").arg(httpStatus).arg(excerpt);
}
} // namespace

void throwQueryError(int httpStatus, const QByteArray& body)
{
    const auto error = objectOf(body);
    // Either field is enough: a body with only a code still gives a PostgrestException, with an
    // empty message.
    if (error.is_object() && (error.contains("message") || error.contains("code")))
        throw PostgrestException(httpStatus, textOf(error, "code"), textOf(error, "message"), textOf(error, "details"),
                                 textOf(error, "hint"));
    throw SupabaseHttpException(httpStatus, statusText(httpStatus, body));
}

void throwStorageError(int httpStatus, const QByteArray& body)
{
    const auto error = objectOf(body);
    if (error.is_object() && error.contains("message"))
        throw StorageException(httpStatus, textOf(error, "error"), textOf(error, "message"));
    throw SupabaseHttpException(httpStatus, statusText(httpStatus, body));
}

} // namespace merivane

#pragma once
// The errors of the hosted backend's client: a refused query (with the service's own code, message,
// details and hint), a failed storage operation, and a request that got no usable answer at all.
#include "core/async/errors.h"

#include <QByteArray>
#include <QString>

namespace merivane {

// The table service refused a query, an upsert or a procedure call, e.g. code "PGRST204" with the
// message "Could not find the 'x' column of 't' in the schema cache", or a database code like "23505".
class PostgrestException : public AppException {
public:
    PostgrestException(int httpStatus, QString code, const QString& message, QString details, QString hint);
    int httpStatus() const { return httpStatus_; }
    QString code() const { return code_; }
    QString details() const { return details_; }
    QString hint() const { return hint_; }

private:
    int httpStatus_;
    QString code_;
    QString details_;
    QString hint_;
};

// The storage service refused an upload, download, signed address or removal.
class StorageException : public AppException {
public:
    StorageException(int httpStatus, QString error, const QString& message);
    int httpStatus() const { return httpStatus_; }
    QString error() const { return error_; }

private:
    int httpStatus_;
    QString error_;
};

// No usable answer: the connection failed or dropped, the request timed out (httpStatus 0), or the
// service answered with an error that carries no readable description.
class SupabaseHttpException : public AppException {
public:
    SupabaseHttpException(int httpStatus, const QString& message, bool timedOut = false);
    int httpStatus() const { return httpStatus_; }
    bool isTimeout() const { return timedOut_; }

private:
    int httpStatus_;
    bool timedOut_;
};

// Raises the error that a failed answer of the table service describes: a PostgrestException when
// the body holds the service's error object, else a SupabaseHttpException with the status.
[[noreturn]] void throwQueryError(int httpStatus, const QByteArray& body);
// The same for the storage service's error object ("statusCode", "error", "message").
[[noreturn]] void throwStorageError(int httpStatus, const QByteArray& body);

} // namespace merivane

#pragma once
// The error type that the application throws for conditions a user can be told about, and a way
// to turn any caught error into text.
#include <QString>
#include <exception>
#include <stdexcept>

namespace merivane {

// An error with a message that may be shown (already in the user's language where it is for users).
class AppException : public std::runtime_error {
public:
    explicit AppException(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// The message of an error: AppException's message, what() of other exceptions, or "Unknown error".
QString errorMessageOf(const std::exception_ptr& error);

// Throws an AppException with `message`.
[[noreturn]] void fail(const QString& message);

} // namespace merivane

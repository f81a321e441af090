/*
 * Carries QString messages through C++ exceptions: what() holds a UTF-8 copy, while message()
 * returns the original text.
 */
#include "core/async/errors.h"

namespace merivane {

AppException::AppException(const QString& message)
    : std::runtime_error(message.toStdString())
    , message_(message)
{
}

QString errorMessageOf(const std::exception_ptr& error)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so null gives an empty string.
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const AppException& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

void fail(const QString& message)
{
    throw AppException(message);
}

} // namespace merivane

#pragma once
// How an action that writes several records tells a failure: by what it kept, in the user's
// language, never by the service's own text ("upstream connect error").
#include "core/async/errors.h"

#include <QString>

#include <exception>

namespace merivane {

// Whether the error is a failed request, a refusal or a message of the service or the connection
// (including a repository that could not write), whose text is not meant for a user; an error
// type of the application's own (a refused change with its own message) is not.
bool isServiceFailure(const std::exception_ptr& error);

// Throws `kept` (what the action has stored so far, and what to do) for a service failure, and
// the error itself otherwise.
[[noreturn]] void failKeeping(const std::exception_ptr& error, const QString& kept);

} // namespace merivane

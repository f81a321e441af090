#pragma once
// Helpers shared by the tests: running the event loop, fixed days, temporary preferences.
#include "core/config/clock.h"
#include "core/preferences/preferences_store.h"

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

namespace merivane::testing {

// Runs queued events until `done` holds. After `maxTurns` quick turns it keeps waiting for events
// (replies from a local socket can take a while on a busy machine) up to a generous limit of
// wall-clock time, so a slow machine never fails a test that a fast one passes.
// Returns whether `done` held.
bool runEventsUntil(const std::function<bool()>& done, int maxTurns = 1000);
// Runs every queued event (a few turns, so work posted by that work runs too).
void drainEvents(int turns = 5);

// Runs the event loop until the task ends and gives its result, rethrowing its error.
// (QCoro::waitFor never returns when the awaited task throws; use this in tests.)
template <class T>
T await(QCoro::Task<T> task)
{
    std::exception_ptr error;
    if constexpr (std::is_void_v<T>) {
        QCoro::waitFor([](QCoro::Task<T> t, std::exception_ptr* err) -> QCoro::Task<> {
            try {
                co_await t;
            } catch (...) {
                *err = std::current_exception();
            }
        }(std::move(task), &error));
        if (error)
            std::rethrow_exception(error);
    } else {
        auto result = QCoro::waitFor([](QCoro::Task<T> t, std::exception_ptr* err) -> QCoro::Task<std::optional<T>> {
            try {
                co_return co_await t;
            } catch (...) {
                *err = std::current_exception();
            }
            co_return std::nullopt;
        }(std::move(task), &error));
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }
}

// The two stores a test of repositories and controllers runs on: the demo's in-memory store and
// the hosted service (its fake). PrintTo names a test's parameter.
enum class Storage { inMemory, hosted };
inline void PrintTo(Storage storage, std::ostream* os) { *os << (storage == Storage::hosted ? "hosted" : "inMemory"); }

// A text written in the source as UTF-8, as the tests' Albanian labels are.
inline QString u(const char* text) { return QString::fromUtf8(text); }

// An override of clockProvider with a fixed moment.
Override fixedClockAt(const QDateTime& moment);

// A preferences store in a temporary folder that lives as long as this object.
class TemporaryPreferences {
public:
    TemporaryPreferences();
    std::shared_ptr<PreferencesStore> store() const { return store_; }
    QString path() const;

private:
    QTemporaryDir dir_;
    std::shared_ptr<PreferencesStore> store_;
};

} // namespace merivane::testing

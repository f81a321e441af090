#pragma once
// The one source of "now": rules that depend on the day read it from clockProvider, so tests
// choose the day by overriding it.
#include "core/state/providers.h"

#include <QDate>
#include <QDateTime>

namespace merivane {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const;
    QDate today() const { return now().date(); }
};

// A clock that always says the same moment (tests, screenshots).
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment)
        : moment_(std::move(moment))
    {
    }
    QDateTime now() const override { return moment_; }

private:
    QDateTime moment_;
};

extern const Provider<std::shared_ptr<const Clock>> clockProvider;

} // namespace merivane

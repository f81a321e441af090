#pragma once
// StreamValues: listens to a stream for as long as it lives and keeps every value delivered, in order;
// a test reads the latest as values.last().
#include "core/async/stream.h"

#include <QList>

namespace merivane::testing {

template <class T>
struct StreamValues {
    QList<T> values;
    Subscription subscription;

    explicit StreamValues(Stream<T> stream)
        : subscription(stream.listen([this](const T& v) { values.append(v); }))
    {
    }
    // The listener holds `this`.
    StreamValues(const StreamValues&) = delete;
    StreamValues& operator=(const StreamValues&) = delete;
};

} // namespace merivane::testing

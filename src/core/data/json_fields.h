#pragma once
// Readers of the keys of the JSON objects nested in a row (a company's units, invoice design, rent
// settings). A key of the wrong JSON type throws CodecError naming the row's column; a missing or
// null key gives the fallback.
#include "core/data/row.h"

namespace merivane::json_fields {

class ObjectReader {
public:
    // `column` is the row's column that holds the object ("invoice_design", ...).
    ObjectReader(const Row& object, const char* column)
        : object_(object)
        , column_(column)
    {
    }

    const Row& value(const char* key) const;
    QString text(const char* key, const QString& fallback = {}) const;
    bool boolean(const char* key, bool fallback) const;
    // Any number; integers and reals alike.
    double number(const char* key, double fallback) const;
    // Any number truncated towards zero.
    qint64 whole(const char* key, qint64 fallback) const;
    // Any number truncated towards zero and brought within [lowest, highest].
    int wholeWithin(const char* key, int fallback, int lowest, int highest) const;

    [[noreturn]] void fail(const char* key, const QString& problem) const;

private:
    const Row& object_;
    const char* column_;
};

// The text of a JSON value: a text as it is, any other value in its JSON form ("5", "true").
QString textOf(const Row& value);

} // namespace merivane::json_fields

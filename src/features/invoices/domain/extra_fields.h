#pragma once
// Lenient readers of the flat values that documents keep in their `extra` map (import costing,
// export shipments), and the writer of their day values.
#include <QDate>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace merivane::extra_fields {

// The text under `key`; empty when missing or null. Another type fails, naming the key.
QString textAt(const nlohmann::ordered_json& extra, const char* key);
// A non-empty ISO date or date-time text as a local day; anything else gives none.
std::optional<QDate> dayAt(const nlohmann::ordered_json& extra, const char* key);
// A number as it is; any other value read from its text with a decimal point; `fallback` when
// missing or unreadable.
double numberAt(const nlohmann::ordered_json& extra, const char* key, double fallback);
// The same reading for one value.
std::optional<double> numberOf(const nlohmann::ordered_json& value);

} // namespace merivane::extra_fields

#pragma once
// InvoiceDesign: the look of a company's printed invoices, stored as one JSON object in its row.
#include <QString>

#include <nlohmann/json.hpp>

namespace merivane {

struct InvoiceDesign {
    QString layout = QStringLiteral("classic"); // "classic", "band" or "minimal"
    quint32 accent = 0xFFC9A227;                // ARGB
    bool showLogo = true;
    double logoSize = 44.0; // points
    bool showSender = false; // stored and carried; nothing prints it
    bool showSignatures = true;
    quint32 ink = 0xFF17211C; // ARGB

    // Anything but an object is the default design; a key of the wrong type throws CodecError.
    static InvoiceDesign fromJson(const nlohmann::ordered_json& value);
    nlohmann::ordered_json toJson() const;

    bool operator==(const InvoiceDesign&) const = default;
};

} // namespace merivane

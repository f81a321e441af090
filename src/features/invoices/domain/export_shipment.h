#pragma once
// ExportShipment: the shipment data printed on an export sale (customs declaration, weights,
// packages, vehicle and container). Kept flat in the invoice's `extra`.
#include <QDate>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace merivane {

struct ExportShipment {
    QString dudNumber;
    std::optional<QDate> dudDate;
    double netWeight = 0;
    double grossWeight = 0;
    int packages = 0;
    QString plate;     // vehicle plate
    QString container; // container number

    static ExportShipment fromExtra(const nlohmann::ordered_json& extra);
    // The keys to merge into a copy of the document's extra, in their stored order.
    nlohmann::ordered_json toExtra() const;

    bool operator==(const ExportShipment&) const = default;
};

} // namespace merivane

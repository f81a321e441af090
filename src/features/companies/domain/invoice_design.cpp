/*
 * Reads and writes the invoice look as a JSON object. Reading starts from a default design and
 * passes each member's current value as the fallback, so the defaults live only in the struct.
 */
#include "features/companies/domain/invoice_design.h"

#include "core/data/json_fields.h"

namespace merivane {

namespace {
// An accent that an earlier default wrote into many rows; those companies get today's default.
constexpr quint32 retiredAccent = 0xFF136F4B;
} // namespace

InvoiceDesign InvoiceDesign::fromJson(const nlohmann::ordered_json& value)
{
    InvoiceDesign design;
    if (!value.is_object())
        return design;
    const json_fields::ObjectReader r(value, "invoice_design");
    design.layout = r.text("layout", design.layout);
    design.accent = static_cast<quint32>(r.whole("accent", design.accent));
    // Replaced while reading, so the new accent reaches the stored row only when the design is
    // next written.
    if (design.accent == retiredAccent)
        design.accent = InvoiceDesign {}.accent;
    design.showLogo = r.boolean("show_logo", design.showLogo);
    design.logoSize = r.number("logo_size", design.logoSize);
    design.showSender = r.boolean("show_sender", design.showSender);
    design.showSignatures = r.boolean("show_signatures", design.showSignatures);
    design.ink = static_cast<quint32>(r.whole("ink", design.ink));
    return design;
}

nlohmann::ordered_json InvoiceDesign::toJson() const
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["layout"] = layout.toStdString();
    // An opaque ARGB colour exceeds a signed 32-bit int: 0xFFC9A227 is 4291404327. The unsigned
    // 64-bit type keeps it positive in the JSON.
    json["accent"] = static_cast<std::uint64_t>(accent);
    json["show_logo"] = showLogo;
    json["logo_size"] = logoSize;
    json["show_sender"] = showSender;
    json["show_signatures"] = showSignatures;
    json["ink"] = static_cast<std::uint64_t>(ink);
    return json;
}

} // namespace merivane

#pragma once
// VatRate: the VAT treatment of a document line, with its rate and its short printed label.
#include <QString>

#include <optional>

namespace merivane {

// Stored by name in document lines; the order is the order of the pickers.
enum class VatRate { standard, reduced, zero, exempt };

// The rate as a fraction: 0.18, 0.08, 0 and 0.
inline double rateOf(VatRate rate)
{
    switch (rate) {
    case VatRate::standard:
        return 0.18;
    case VatRate::reduced:
        return 0.08;
    case VatRate::zero:
    case VatRate::exempt:
        return 0.0;
    }
    return 0.0;
}

inline QString labelOf(VatRate rate)
{
    switch (rate) {
    case VatRate::standard:
        return QStringLiteral("18 %");
    case VatRate::reduced:
        return QStringLiteral("8 %");
    case VatRate::zero:
        return QStringLiteral("0 %");
    case VatRate::exempt:
        return QStringLiteral("Pa TVSH");
    }
    return {};
}

inline QString toName(VatRate rate)
{
    switch (rate) {
    case VatRate::standard:
        return QStringLiteral("standard");
    case VatRate::reduced:
        return QStringLiteral("reduced");
    case VatRate::zero:
        return QStringLiteral("zero");
    case VatRate::exempt:
        return QStringLiteral("exempt");
    }
    return {};
}

// The rate whose name equals `name` exactly, or none; readers decide what an unknown name means.
inline std::optional<VatRate> vatRateFromName(const QString& name)
{
    for (VatRate rate : {VatRate::standard, VatRate::reduced, VatRate::zero, VatRate::exempt}) {
        if (toName(rate) == name)
            return rate;
    }
    return std::nullopt;
}

} // namespace merivane

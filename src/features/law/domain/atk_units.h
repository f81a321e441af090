#pragma once
// The tax authority's unit and item-category tables, the mapping of the units users type on items
// and lines ("copë", "kg", "orë pune") to the authority's unit codes, and until when a coupon may
// still be cancelled.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace merivane {

struct AtkUnit {
    QString code;
    QString label; // Albanian
    QStringList aliases; // lower case, compared exactly

    bool operator==(const AtkUnit&) const = default;
};

struct AtkCategory {
    QString code;
    QString label; // Albanian

    // "TT · Të tjera"
    QString toString() const;

    bool operator==(const AtkCategory&) const = default;
};

class AtkUnits {
public:
    // The authority's 31 units; the order decides which unit a shared alias means.
    static const QList<AtkUnit>& units();
    // The authority's 53 item categories; "TT" (other) is the default.
    static const QList<AtkCategory>& categories();

    // The unit code a typed unit gets on a coupon; never empty ("CP", a piece, when nothing fits).
    static QString codeFor(const QString& unit);
    // The category whose code is the given code trimmed and upper-cased.
    static std::optional<AtkCategory> categoryByCode(const QString& code);
};

class FiscalRules {
public:
    // A coupon is cancelled on the calendar day of its invoice's date only.
    static bool canCancelOn(const QDateTime& invoiceDate, const QDateTime& now);
};

} // namespace merivane

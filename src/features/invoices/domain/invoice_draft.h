#pragma once
// InvoiceDraft: what reading a supplier's invoice (a PDF or a photo) gives back: its partner,
// number, dates, lines and totals, each read leniently from the reading service's JSON, and how a
// draft becomes the lines of a new document.
#include "core/data/row.h"
#include "features/invoices/domain/invoice.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

struct DraftLine {
    QString description;
    double quantity = 1;
    QString unit;
    double unitPrice = 0;
    double discountPercent = 0;
    VatRate vatRate = VatRate::standard;

    bool operator==(const DraftLine&) const = default;
};

struct DraftPartner {
    QString name;
    QString nui;
    QString fiscalNumber;
    QString vatNumber;
    QString address;
    QString city;
    QString country;
    QString email;
    QString phone;

    bool operator==(const DraftPartner&) const = default;
};

struct InvoiceDraft {
    bool isInvoice = true;
    std::optional<DraftPartner> partner;
    QString number;
    std::optional<QDateTime> date; // a local midnight
    std::optional<QDateTime> dueDate;
    bool reverseCharge = false;
    QList<DraftLine> lines;
    std::optional<double> netTotal;
    std::optional<double> vatTotal;
    std::optional<double> grossTotal;
    QString note;
    std::optional<int> used;  // readings of the company this month, as the service counts them
    std::optional<int> limit; // the company's monthly allowance of readings

    // Reads every key leniently (see the readers below); a line with neither description nor price
    // is dropped. `limit` and `used` come from the answer around the draft.
    static InvoiceDraft fromJson(const Row& json, std::optional<int> limit = std::nullopt,
                                 std::optional<int> used = std::nullopt);

    // The lines a new document takes from the draft: one per draft line, or else one line of the
    // net (failing that the gross) total under `fallbackDescription`; none without either. A
    // company that charges no VAT gets exempt lines.
    QList<InvoiceLine> toLines(const QString& account, const QString& fallbackDescription, bool chargesVat) const;
    // Whole days from the date to the due date, within 0..3650; none without both dates.
    std::optional<int> termDays() const;
    // The gross total, when it differs by more than 0.05 from what `lines` add up to.
    std::optional<double> totalMismatch(const QList<InvoiceLine>& lines) const;
    // An invoice with lines, a gross total or a named partner: something to fill a form with.
    bool hasContent() const;

    bool operator==(const InvoiceDraft&) const = default;
};

// The rate that the totals imply: 18 % or 8 % within a point, else exempt (also without both).
VatRate rateFromTotals(std::optional<double> net, std::optional<double> vat);

// Lenient readers of the reading service's JSON values.
namespace DraftValues {
// Null or absent: empty; a text trimmed; any other value as its JSON text.
QString textOf(const Row& value);
// A finite number, or a text that parses once every "," is a "."; else none.
std::optional<double> numberOf(const Row& value);
// An ISO date or date-time text of the years 2000 to 2100, as that day at local midnight.
std::optional<QDateTime> dateOf(const Row& value);
} // namespace DraftValues

// The media type a document is sent for reading with: "image/jpeg", "image/png", "image/webp" by
// the file's extension (any letter case), else "application/pdf".
QString readingMediaTypeOf(const QString& fileName);

// Raised when a document could not be read. The error "quota" means the month's readings are
// used up; `used` and `limit` then say how many.
class InvoiceReadException : public AppException {
public:
    InvoiceReadException(QString error, std::optional<int> used = std::nullopt, std::optional<int> limit = std::nullopt);
    QString error() const { return message(); }
    std::optional<int> used() const { return used_; }
    std::optional<int> limit() const { return limit_; }

private:
    std::optional<int> used_;
    std::optional<int> limit_;
};

} // namespace merivane

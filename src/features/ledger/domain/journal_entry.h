#pragma once
// The journal: JournalEntry with its JournalLines, JournalSource (where an entry came from) and the
// composed ids of the entries the system derives from documents and periods.
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// Where an entry came from; stored by name. The order is the stored order of the values.
enum class JournalSource {
    manual,
    saleInvoice,
    purchaseInvoice,
    payment,
    payroll,
    depreciation,
    vatReturn, // nothing creates it any more; stored rows with it are still read
    opening,
    rent,
    statement,
    compensation,
    transfer,
    advance,
    yearClose, // left out of every balance
};

QString toName(JournalSource source);
// The source with exactly this name; none for an unknown name.
std::optional<JournalSource> journalSourceFromName(const QString& name);
// Every value, in order.
const QList<JournalSource>& allJournalSources();

// One line: exactly one side carries the amount when the posting rules build it; stored lines are
// taken as they are.
struct JournalLine {
    QString account;
    double debit = 0;
    double credit = 0;
    QString description;
    std::optional<QString> partnerId; // set on receivable and payable lines

    bool operator==(const JournalLine&) const = default;
};

struct JournalEntry {
    QString id;
    QString companyId;
    QDateTime date;
    QString description;
    QList<JournalLine> lines; // shown in this order
    JournalSource source = JournalSource::manual;
    std::optional<QString> sourceId;
    int number = 0; // running number of manual and operation entries; 0 for derived entries

    // The sum of the debits, rounded to cents once at the end.
    double totalDebit() const;
    double totalCredit() const;
    // The totals agree within half a cent; an entry without lines is balanced.
    bool isBalanced() const;

    bool operator==(const JournalEntry&) const = default;
};

// The ids of the entries derived from a document or a period. Posting a document again writes the
// same id, which replaces the earlier entry instead of adding one. Numbers are plain decimals
// (month 3 is "3").
class JournalEntryIds {
public:
    static QString forInvoice(const QString& invoiceId);                                   // "je-inv-<id>"
    static QString forPayment(const QString& paymentId);                                   // "je-pay-<id>"
    static QString forPayroll(int year, int month, const QString& companyId);              // "je-pay-2024-3-<company>"
    static QString payrollSourceId(int year, int month);                                   // "2024-3"
    static QString forDepreciation(const QString& assetId, int year, int month);           // "je-dep-<asset>-2024-3"
    static QString forDisposal(const QString& assetId);                                    // "je-disp-<asset>"
    static QString forRent(const QString& contractId, int year, int month);                // "je-rent-<contract>-2024-3"
    static QString forBankLine(const QString& bankLineId);                                 // "je-bank-<id>"
    static QString forCashMovement(const QString& movementId);                             // "je-cash-<id>"
    static QString forOpening(const QString& companyId, int year);                         // "opening-<company>-2024"
    static QString forYearClose(const QString& companyId, int year);                       // "close-<company>-2024"
};

} // namespace merivane

/*
 * Gives journal entries their source names, totals and derived ids. toName and
 * journalSourceFromName are inverses that share one switch: the lookup walks allJournalSources and
 * compares names, so a new source needs both a case in the switch and a place in the list.
 * isBalanced works on the two rounded totals. The ids are joined from the arguments alone, with no
 * state, so equal arguments give equal ids.
 */
#include "features/ledger/domain/journal_entry.h"

#include "core/utils/formats.h"

#include <cmath>

namespace merivane {

const QList<JournalSource>& allJournalSources()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. A source left out here could still be written by name, but its rows would fail
    // to load.
    static const QList<JournalSource> all {
        JournalSource::manual,       JournalSource::saleInvoice, JournalSource::purchaseInvoice,
        JournalSource::payment,      JournalSource::payroll,     JournalSource::depreciation,
        JournalSource::vatReturn,    JournalSource::opening,     JournalSource::rent,
        JournalSource::statement,    JournalSource::compensation, JournalSource::transfer,
        JournalSource::advance,      JournalSource::yearClose,
    };
    return all;
}

QString toName(JournalSource source)
{
    // Rows store these texts, so changing one makes rows with the old text unreadable. Having no
    // default case lets a compiler warn when a new value has no name.
    switch (source) {
    case JournalSource::manual:
        return QStringLiteral("manual");
    case JournalSource::saleInvoice:
        return QStringLiteral("saleInvoice");
    case JournalSource::purchaseInvoice:
        return QStringLiteral("purchaseInvoice");
    case JournalSource::payment:
        return QStringLiteral("payment");
    case JournalSource::payroll:
        return QStringLiteral("payroll");
    case JournalSource::depreciation:
        return QStringLiteral("depreciation");
    case JournalSource::vatReturn:
        return QStringLiteral("vatReturn");
    case JournalSource::opening:
        return QStringLiteral("opening");
    case JournalSource::rent:
        return QStringLiteral("rent");
    case JournalSource::statement:
        return QStringLiteral("statement");
    case JournalSource::compensation:
        return QStringLiteral("compensation");
    case JournalSource::transfer:
        return QStringLiteral("transfer");
    case JournalSource::advance:
        return QStringLiteral("advance");
    case JournalSource::yearClose:
        return QStringLiteral("yearClose");
    }
    return {};
}

std::optional<JournalSource> journalSourceFromName(const QString& name)
{
    for (JournalSource source : allJournalSources())
        if (toName(source) == name)
            return source;
    return std::nullopt;
}

double JournalEntry::totalDebit() const
{
    double sum = 0;
    for (const JournalLine& line : lines)
        sum += line.debit;
    return cents(sum);
}

double JournalEntry::totalCredit() const
{
    double sum = 0;
    for (const JournalLine& line : lines)
        sum += line.credit;
    return cents(sum);
}

bool JournalEntry::isBalanced() const
{
    // Both totals are already rounded to cents, so the tolerance only absorbs binary
    // representation error: 100.00 against 100.01 is not balanced.
    return std::abs(totalDebit() - totalCredit()) < 0.005;
}

QString JournalEntryIds::forInvoice(const QString& invoiceId)
{
    return QStringLiteral("je-inv-") + invoiceId;
}

QString JournalEntryIds::forPayment(const QString& paymentId)
{
    return QStringLiteral("je-pay-") + paymentId;
}

QString JournalEntryIds::forPayroll(int year, int month, const QString& companyId)
{
    // Begins like a payment id, so the prefix alone does not tell a payroll entry from a payment
    // entry.
    return QStringLiteral("je-pay-%1-%2-").arg(year).arg(month) + companyId;
}

QString JournalEntryIds::payrollSourceId(int year, int month)
{
    // Carries no company, so the payrolls of two companies for the same month share this text.
    return QStringLiteral("%1-%2").arg(year).arg(month);
}

QString JournalEntryIds::forDepreciation(const QString& assetId, int year, int month)
{
    // The asset id is joined outside the arg template, so a "%1" inside it stays as text and is
    // not replaced.
    return QStringLiteral("je-dep-") + assetId + QStringLiteral("-%1-%2").arg(year).arg(month);
}

QString JournalEntryIds::forDisposal(const QString& assetId)
{
    return QStringLiteral("je-disp-") + assetId;
}

QString JournalEntryIds::forRent(const QString& contractId, int year, int month)
{
    return QStringLiteral("je-rent-") + contractId + QStringLiteral("-%1-%2").arg(year).arg(month);
}

QString JournalEntryIds::forBankLine(const QString& bankLineId)
{
    return QStringLiteral("je-bank-") + bankLineId;
}

QString JournalEntryIds::forCashMovement(const QString& movementId)
{
    return QStringLiteral("je-cash-") + movementId;
}

QString JournalEntryIds::forOpening(const QString& companyId, int year)
{
    return QStringLiteral("opening-") + companyId + QStringLiteral("-%1").arg(year);
}

QString JournalEntryIds::forYearClose(const QString& companyId, int year)
{
    return QStringLiteral("close-") + companyId + QStringLiteral("-%1").arg(year);
}

} // namespace merivane

#pragma once
// InvoiceReader: reads a supplier's invoice (PDF or photo) into an InvoiceDraft. On the hosted
// backend the server function "read-invoice" does the reading; the demo answers a fixed bill.
#include "core/data/row.h"
#include "core/state/providers.h"
#include "features/invoices/domain/invoice_draft.h"

#include <QByteArray>

#include <QCoro/QCoroTask>

#include <memory>

namespace merivane {

class Clock;
class SupabaseClient;

class InvoiceReader {
public:
    virtual ~InvoiceReader() = default;
    // `kind` is the kind of the document to be made; `mediaType` comes from readingMediaTypeOf.
    // Fails with InvoiceReadException.
    virtual QCoro::Task<InvoiceDraft> read(QString companyId, QString fileName, InvoiceKind kind, QString mediaType,
                                           QByteArray bytes) = 0;
};

class SupabaseInvoiceReader : public InvoiceReader {
public:
    explicit SupabaseInvoiceReader(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<InvoiceDraft> read(QString companyId, QString fileName, InvoiceKind kind, QString mediaType,
                                   QByteArray bytes) override;

    // The draft an answer of `status` carries, or the InvoiceReadException it describes.
    static InvoiceDraft draftOf(int status, const Row& answer);

private:
    std::shared_ptr<SupabaseClient> client_;
};

// The demo: after a short pause, always the same utility bill of the current month.
class LocalInvoiceReader : public InvoiceReader {
public:
    static constexpr int delayMs = 600;

    explicit LocalInvoiceReader(std::shared_ptr<const Clock> clock);
    QCoro::Task<InvoiceDraft> read(QString companyId, QString fileName, InvoiceKind kind, QString mediaType,
                                   QByteArray bytes) override;

    // The bill itself, dated in the month of `today`.
    static InvoiceDraft demoBill(const QDate& today);

private:
    std::shared_ptr<const Clock> clock_;
};

// The hosted reader on the hosted backend, the demo reader otherwise; kept for the run.
extern const Provider<std::shared_ptr<InvoiceReader>> invoiceReaderProvider;

} // namespace merivane

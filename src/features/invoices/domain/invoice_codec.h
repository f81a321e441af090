#pragma once
// InvoiceCodec: invoices as rows of "invoices", one row per document with its lines, payments and
// extra facts as JSON columns. The derived status and the totals are written; the totals are for
// the backend's own queries and are never read back.
#include "core/data/entity_codec.h"
#include "features/invoices/domain/invoice.h"

namespace merivane {

class InvoiceCodec : public EntityCodec<Invoice> {
public:
    QString table() const override { return QStringLiteral("invoices"); }
    QString id(const Invoice& invoice) const override { return invoice.id; }
    QString companyId(const Invoice& invoice) const override { return invoice.companyId; }
    Invoice fromRow(const Row& row) const override;
    Row toRow(const Invoice& invoice) const override;
};

// The JSON of one element of the "lines" and "payments" columns. The readers throw CodecError.
Row lineToJson(const InvoiceLine& line);
InvoiceLine lineFromJson(const Row& json);
Row paymentToJson(const Payment& payment);
Payment paymentFromJson(const Row& json);

} // namespace merivane

#pragma once
// DeclarationCodec: declarations as rows of "declarations", the boxes as one JSON object in the
// form's order.
#include "core/config/clock.h"
#include "core/data/entity_codec.h"
#include "features/declarations/domain/declaration.h"

#include <memory>

namespace merivane {

class DeclarationCodec : public EntityCodec<Declaration> {
public:
    // A declaration written without a creation time is stamped with the clock's now.
    explicit DeclarationCodec(std::shared_ptr<const Clock> clock);

    QString table() const override { return QStringLiteral("declarations"); }
    QString id(const Declaration& declaration) const override { return declaration.id; }
    QString companyId(const Declaration& declaration) const override { return declaration.companyId; }
    // An unknown type code reads as a VAT return that keeps its code, and a missing status as a draft; a status other
    // than draft or submitted, a box that is not a number, or a row without id, company, type or
    // period cannot be read.
    Declaration fromRow(const Row& row) const override;
    Row toRow(const Declaration& declaration) const override;

private:
    std::shared_ptr<const Clock> clock_;
};

} // namespace merivane

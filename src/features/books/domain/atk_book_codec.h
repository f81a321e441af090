#pragma once
// AtkBookCodec: stored books as rows of "atk_books", the sheet's rows as a JSON list of lists.
#include "core/config/clock.h"
#include "core/data/entity_codec.h"
#include "features/books/domain/atk_book.h"

#include <memory>

namespace merivane {

class AtkBookCodec : public EntityCodec<AtkBook> {
public:
    // A book written without a creation time is stamped with the clock's now.
    explicit AtkBookCodec(std::shared_ptr<const Clock> clock);

    QString table() const override { return QStringLiteral("atk_books"); }
    QString id(const AtkBook& book) const override { return book.id; }
    QString companyId(const AtkBook& book) const override { return book.companyId; }
    // Missing columns read as a registered sales book in the VAT layout with no rows; a kind other
    // than sales or purchases, a row of the sheet that is not a list, or a row without id, company
    // or period cannot be read.
    AtkBook fromRow(const Row& row) const override;
    // Cells are written as text, whole or real numbers, booleans or null; dates as their ISO text.
    Row toRow(const AtkBook& book) const override;

private:
    std::shared_ptr<const Clock> clock_;
};

} // namespace merivane

#pragma once
// PeriodClosingCodec: the office's closing records as rows of "period_closings".
#include "core/config/clock.h"
#include "core/data/entity_codec.h"
#include "features/firm/domain/period_closing.h"

#include <memory>

namespace merivane {

class PeriodClosingCodec : public EntityCodec<PeriodClosing> {
public:
    // A record written without a save time is stamped with the clock's now.
    explicit PeriodClosingCodec(std::shared_ptr<const Clock> clock);

    QString table() const override { return QStringLiteral("period_closings"); }
    QString id(const PeriodClosing& closing) const override { return closing.id; }
    QString companyId(const PeriodClosing& closing) const override { return closing.companyId; }
    // A row without id, company or period, or whose stage names no stage, cannot be read; a null
    // stage or mark is none and a null note the empty text.
    PeriodClosing fromRow(const Row& row) const override;
    Row toRow(const PeriodClosing& closing) const override;

private:
    std::shared_ptr<const Clock> clock_;
};

} // namespace merivane

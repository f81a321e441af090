#include "features/ledger/domain/account_mapping_codec.h"

namespace merivane {

AccountMappingCodec::AccountMappingCodec(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

CompanyAccountMapping AccountMappingCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    return CompanyAccountMapping {r.requiredText("company_id"), AccountMapping::fromJson(r.object("mapping"))};
}

Row AccountMappingCodec::toRow(const CompanyAccountMapping& item) const
{
    Row row = Row::object();
    row["id"] = jsonOf(item.companyId);
    row["company_id"] = jsonOf(item.companyId);
    row["mapping"] = item.mapping.toJson();
    // Always the instant in UTC, also at midnight: the column is a timestamp, not a day.
    const QDateTime now = clock_->now().toUTC();
    row["updated_at"] = jsonOf(*isoOf(std::optional<QDateTime>(now)));
    return row;
}

} // namespace merivane

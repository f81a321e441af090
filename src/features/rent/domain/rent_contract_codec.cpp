/*
 * Converts a lease to and from its table row. The two methods share the column names, so a field
 * added to one must be added to the other. The posting run also puts the dumped row into its
 * change set id, so altering what toRow writes alters that id for the same lease.
 */
#include "features/rent/domain/rent_contract_codec.h"

namespace merivane {

RentContractCodec::RentContractCodec(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

RentContract RentContractCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    RentContract lease;
    lease.id = r.requiredText("id");
    lease.companyId = r.requiredText("company_id");
    lease.partnerId = r.text("partner_id");
    lease.partnerName = r.text("partner_name");
    lease.description = r.text("description");
    lease.monthlyRent = r.number("monthly_rent");
    lease.withholds = r.boolean("withholds", true);
    lease.account = r.text("account", QStringLiteral("5300"));
    // With the clock as fallback, reading such a row in a later month moves the start, and with it
    // the months to post.
    lease.startsOn = r.date("starts_on").value_or(clock_->now());
    // Stays empty when the row has no date, which covers takes as open-ended.
    lease.endsOn = r.date("ends_on");
    lease.postedThrough = r.date("posted_through");
    lease.isActive = r.boolean("is_active", true);
    return lease;
}

Row RentContractCodec::toRow(const RentContract& lease) const
{
    Row row = Row::object();
    row["id"] = jsonOf(lease.id);
    row["company_id"] = jsonOf(lease.companyId);
    row["partner_id"] = jsonOf(lease.partnerId);
    row["partner_name"] = jsonOf(lease.partnerName);
    row["description"] = jsonOf(lease.description);
    row["monthly_rent"] = lease.monthlyRent;
    row["withholds"] = lease.withholds;
    row["account"] = jsonOf(lease.account);
    row["starts_on"] = dateOrNull(lease.startsOn);
    row["ends_on"] = dateOrNull(lease.endsOn);
    row["posted_through"] = dateOrNull(lease.postedThrough);
    row["is_active"] = lease.isActive;
    return row;
}

} // namespace merivane

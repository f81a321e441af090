/*
 * Turns a closing record into a table row and back, keeping a mark that is false apart from one
 * that was not set. Both directions name the same columns, so a column added to one has to be
 * added to the other. The clock is asked just when a record without a save time is written.
 */
#include "features/firm/domain/period_closing_codec.h"

namespace merivane {

namespace {

std::optional<bool> markOf(const RowReader& r, const char* column)
{
    // The null is tested first because the fallback of false below could not tell an unset mark
    // from one set to false.
    if (r.value(column).is_null())
        return std::nullopt;
    return r.boolean(column, false);
}

Row markJson(const std::optional<bool>& mark)
{
    return mark ? Row(*mark) : Row(nullptr);
}

} // namespace

PeriodClosingCodec::PeriodClosingCodec(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

PeriodClosing PeriodClosingCodec::fromRow(const Row& row) const
{
    const RowReader r(row, table());
    PeriodClosing closing;
    closing.id = r.requiredText("id");
    closing.companyId = r.requiredText("company_id");
    closing.period = r.requiredText("period");
    if (const std::optional<QString> stage = r.optionalText("stage")) {
        // A name that gives no stage fails the row instead of passing as none; a null column skips
        // this check and leaves the stage unset.
        closing.stage = closingStageFromName(*stage);
        if (!closing.stage)
            r.failAt("stage", QStringLiteral("no such stage: ") + *stage);
    }
    closing.booksDone = markOf(r, "books_done");
    closing.vatDone = markOf(r, "vat_done");
    closing.payrollDone = markOf(r, "payroll_done");
    closing.submittedDone = markOf(r, "submitted_done");
    closing.note = r.text("note");
    closing.updatedAt = r.date("updated_at");
    return closing;
}

Row PeriodClosingCodec::toRow(const PeriodClosing& closing) const
{
    Row row = Row::object();
    row["id"] = jsonOf(closing.id);
    row["company_id"] = jsonOf(closing.companyId);
    row["period"] = jsonOf(closing.period);
    row["stage"] = closing.stage ? jsonOf(toName(*closing.stage)) : Row(nullptr);
    row["books_done"] = markJson(closing.booksDone);
    row["vat_done"] = markJson(closing.vatDone);
    row["payroll_done"] = markJson(closing.payrollDone);
    row["submitted_done"] = markJson(closing.submittedDone);
    row["note"] = jsonOf(closing.note);
    row["updated_at"] = dateOrNull(closing.updatedAt ? closing.updatedAt : std::optional(clock_->now()));
    return row;
}

} // namespace merivane

/*
 * Reads JSON objects into invitation values field by field, so a value is returned once all its
 * required texts have been read.
 */
#include "features/access/domain/accountant_invites.h"

namespace merivane {

AccountantInvite AccountantInvite::fromRow(const Row& row)
{
    const RowReader r(row, QString::fromLatin1(table));
    return AccountantInvite {r.requiredText("id"), r.requiredText("company_id"), r.requiredText("email"), r.requiredText("status")};
}

InviteInfo InviteInfo::fromJson(const Row& object)
{
    // Tested before the reader is made, so a null or a list is refused as a whole.
    if (!object.is_object())
        throw CodecError(QStringLiteral("accountant_invite_info"), QString(), QStringLiteral("not an object"));
    const RowReader r(object, QStringLiteral("accountant_invite_info"));
    InviteInfo info;
    info.companyName = r.requiredText("company_name");
    info.email = r.requiredText("email");
    info.status = r.requiredText("status");
    // Inviter and has_account may be absent and then take the struct's own defaults.
    info.inviter = r.text("inviter", QStringLiteral("Merivane"));
    info.hasAccount = r.boolean("has_account", false);
    return info;
}

} // namespace merivane

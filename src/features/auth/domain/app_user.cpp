/*
 * Answers questions about a user from its plain fields and makes changed copies, leaving the
 * original untouched.
 */
#include "features/auth/domain/app_user.h"

#include <QRegularExpression>

namespace merivane {

bool AppUser::isOwner() const
{
    // The role alone is not enough: an "agent" without a company id is no owner.
    return (role == QLatin1String("owner") || role == QLatin1String("agent")) && companyId.has_value();
}

QString AppUser::initials() const
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Trimming keeps a leading blank from producing an empty first word. An empty name splits into
    // one empty string, which leads to the e-mail below.
    const QStringList words = name.trimmed().split(blanks);
    if (!words.isEmpty() && !words.first().isEmpty()) {
        QString letters;
        // "anna maria berg" gives "AM"; a single word gives one letter.
        for (qsizetype i = 0; i < words.size() && i < 2; ++i)
            letters += words.at(i).left(1).toUpper();
        return letters;
    }
    // Neither backend produces a user without both name and e-mail; such a user gets no letters.
    return email.left(1).toUpper();
}

AppUser AppUser::copyWith(std::optional<QString> newName, std::optional<bool> newReminderEmail,
                          std::optional<int> newReminderDays) const
{
    AppUser copy = *this;
    // An absent value keeps the old one, while a present but empty name does replace it.
    if (newName)
        copy.name = *newName;
    if (newReminderEmail)
        copy.reminderEmail = *newReminderEmail;
    if (newReminderDays)
        copy.reminderDays = *newReminderDays;
    return copy;
}

} // namespace merivane

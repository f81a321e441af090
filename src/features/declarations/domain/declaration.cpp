/*
 * Converts form types and statuses to their text and back, builds declaration ids and makes copies
 * with another status. codeOf is the one table of codes: parsing searches it and ids are built
 * from it, so changing a code there also changes which stored rows and ids match.
 */
#include "features/declarations/domain/declaration.h"

namespace merivane {

const QList<DeclarationType>& allDeclarationTypes()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<DeclarationType> types {DeclarationType::wm, DeclarationType::wr, DeclarationType::tv,
                                               DeclarationType::il, DeclarationType::ql, DeclarationType::cd,
                                               DeclarationType::pd};
    return types;
}

QString codeOf(DeclarationType type)
{
    switch (type) {
    case DeclarationType::wm:
        return QStringLiteral("WM");
    case DeclarationType::wr:
        return QStringLiteral("WR");
    case DeclarationType::tv:
        return QStringLiteral("TV");
    case DeclarationType::il:
        return QStringLiteral("IL");
    case DeclarationType::ql:
        return QStringLiteral("QL");
    case DeclarationType::cd:
        return QStringLiteral("CD");
    case DeclarationType::pd:
        return QStringLiteral("PD");
    }
    return QStringLiteral("TV");
}

std::optional<DeclarationType> declarationTypeFromCode(const QString& code)
{
    // Only listed types are tried, so a type missing from allDeclarationTypes could not be read
    // back from its code.
    for (DeclarationType type : allDeclarationTypes())
        if (codeOf(type) == code)
            return type;
    return std::nullopt;
}

QString toName(DeclarationStatus status)
{
    return status == DeclarationStatus::submitted ? QStringLiteral("submitted") : QStringLiteral("draft");
}

std::optional<DeclarationStatus> declarationStatusFromName(const QString& name)
{
    if (name == QLatin1String("draft"))
        return DeclarationStatus::draft;
    if (name == QLatin1String("submitted"))
        return DeclarationStatus::submitted;
    return std::nullopt;
}

QString Declaration::idFor(const QString& companyId, DeclarationType type, const QString& period)
{
    return companyId + QLatin1Char(':') + codeOf(type) + QLatin1Char(':') + period;
}

QString Declaration::code() const
{
    return unknownCode.isEmpty() ? codeOf(type) : unknownCode;
}

Declaration Declaration::copyWith(DeclarationStatus newStatus, bool clearSubmitted,
                                  std::optional<QDateTime> newSubmittedAt) const
{
    Declaration copy = *this;
    copy.status = newStatus;
    // The old time is never carried over: leaving out both optional arguments also gives a copy
    // without a submission time, and clearSubmitted wins over a time passed with it.
    copy.submittedAt = clearSubmitted ? std::nullopt : std::move(newSubmittedAt);
    return copy;
}

} // namespace merivane

#pragma once
// PeriodClosing: what the office set by hand for one client's month-end closing (steps ticked as
// done, a board column fixed, a note); everything else about the closing is derived from the books.
#include "core/l10n/app_l10n.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace merivane {

// The columns of the closing board, in board order.
enum class ClosingStage { processing, review, ready, submitted };
const QList<ClosingStage>& allClosingStages();
QString toName(ClosingStage stage);
// The stage of that name; none for any other text (a closing has no default stage).
std::optional<ClosingStage> closingStageFromName(const QString& name);
// "To process", "In review", "Ready to file", "Submitted" in the user's language.
QString stageLabel(const AppL10n& l10n, ClosingStage stage);
// The stage's colour as 0xRRGGBB.
quint32 stageColor(ClosingStage stage);

struct PeriodClosing {
    QString id; // idFor(companyId, period)
    QString companyId;
    QString period; // Periods::monthKey of the month
    std::optional<ClosingStage> stage; // none: the board derives the column
    // A step marked done by hand. Only true counts: false and none both leave the step derived.
    std::optional<bool> booksDone;
    std::optional<bool> vatDone;
    std::optional<bool> payrollDone;
    std::optional<bool> submittedDone;
    QString note;
    std::optional<QDateTime> updatedAt;

    // "k9:2025-06"
    static QString idFor(const QString& companyId, const QString& period);

    bool operator==(const PeriodClosing&) const = default;
};

} // namespace merivane

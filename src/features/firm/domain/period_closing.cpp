/*
 * Fixed tables for the closing stages, plus the id of a closing record. Names are plain
 * untranslated text that closingStageFromName can turn back into a stage, while labels go through
 * the translator and are for display only. A new stage needs an entry in the list and in each
 * switch.
 */
#include "features/firm/domain/period_closing.h"

namespace merivane {

const QList<ClosingStage>& allClosingStages()
{
    // The order matters beyond display: shownClientsOf uses a stage's position here as its index
    // in stageCounts.
    static const QList<ClosingStage> stages {ClosingStage::processing, ClosingStage::review, ClosingStage::ready,
                                             ClosingStage::submitted};
    return stages;
}

QString toName(ClosingStage stage)
{
    switch (stage) {
    case ClosingStage::processing:
        return QStringLiteral("processing");
    case ClosingStage::review:
        return QStringLiteral("review");
    case ClosingStage::ready:
        return QStringLiteral("ready");
    case ClosingStage::submitted:
        return QStringLiteral("submitted");
    }
    return QStringLiteral("processing");
}

std::optional<ClosingStage> closingStageFromName(const QString& name)
{
    // Compares against toName, so the two directions cannot drift apart. The match is exact, so
    // "Ready" finds nothing.
    for (ClosingStage stage : allClosingStages())
        if (toName(stage) == name)
            return stage;
    return std::nullopt;
}

QString stageLabel(const AppL10n& l10n, ClosingStage stage)
{
    switch (stage) {
    case ClosingStage::processing:
        return l10n.translate("PeriodClosing", "To process");
    case ClosingStage::review:
        return l10n.translate("PeriodClosing", "In review");
    case ClosingStage::ready:
        return l10n.translate("PeriodClosing", "Ready to file");
    case ClosingStage::submitted:
        return l10n.translate("PeriodClosing", "Submitted");
    }
    return {};
}

quint32 stageColor(ClosingStage stage)
{
    switch (stage) {
    case ClosingStage::processing:
        return 0xE07B39;
    case ClosingStage::review:
        return 0x3B6FE0;
    case ClosingStage::ready:
        return 0x2F8F5B;
    case ClosingStage::submitted:
        return 0x8A8F98;
    }
    return 0x8A8F98;
}

QString PeriodClosing::idFor(const QString& companyId, const QString& period)
{
    // The same company and month give the same id each time.
    return companyId + QLatin1Char(':') + period;
}

} // namespace merivane

/*
 * Translates font asset names into Qt resource paths through one fixed table.
 */
#include "core/theme/font_assets.h"

#include <QHash>

namespace merivane {

QString fontResourceOf(const QString& asset)
{
    // Built on the first call and only read afterwards. Names must match exactly, letter case
    // included: a weight without an entry, such as Inter-300, yields an empty string, not the
    // nearest weight.
    static const QHash<QString, QString> resources{
        {QStringLiteral("assets/fonts/Inter-400.ttf"), QStringLiteral(":/fonts/Inter-Regular.otf")},
        {QStringLiteral("assets/fonts/Inter-500.ttf"), QStringLiteral(":/fonts/Inter-Medium.otf")},
        {QStringLiteral("assets/fonts/Inter-600.ttf"), QStringLiteral(":/fonts/Inter-SemiBold.otf")},
        {QStringLiteral("assets/fonts/Inter-700.ttf"), QStringLiteral(":/fonts/Inter-Bold.otf")},
        {QStringLiteral("assets/fonts/Inter-800.ttf"), QStringLiteral(":/fonts/Inter-ExtraBold.otf")},
        {QStringLiteral("assets/fonts/JetBrainsMono-400.ttf"), QStringLiteral(":/fonts/JetBrainsMono-Regular.ttf")},
        {QStringLiteral("assets/fonts/JetBrainsMono-600.ttf"), QStringLiteral(":/fonts/JetBrainsMono-SemiBold.ttf")},
    };
    return resources.value(asset);
}

} // namespace merivane

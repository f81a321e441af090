#pragma once
// The typefaces compiled into the binary, reachable under the asset names documents ask for.
#include <QString>

namespace merivane {

// The Qt resource holding a font asset: "assets/fonts/Inter-400.ttf" → ":/fonts/Inter-Regular.otf",
// "assets/fonts/Inter-700.ttf" → ":/fonts/Inter-Bold.otf", "assets/fonts/JetBrainsMono-400.ttf" and
// "-600.ttf" → the regular and semi-bold JetBrains Mono. Empty for an asset that is not bundled.
QString fontResourceOf(const QString& asset);

} // namespace merivane

#pragma once
// Glyphs of the icon font that the fiscal and till screens use beyond the shared set.
#include "core/theme/app_icons.h"

namespace merivane::fiscal_icons {

inline constexpr AppIcon badge = AppIcon(0xea67);
inline constexpr AppIcon edit = AppIcon(0xe3c9);
inline constexpr AppIcon error = AppIcon(0xe000);
inline constexpr AppIcon openInNew = AppIcon(0xe89e);
inline constexpr AppIcon people = AppIcon(0xe7fb);
inline constexpr AppIcon person = AppIcon(0xe7fd);
inline constexpr AppIcon pointOfSale = AppIcon(0xf17e);
inline constexpr AppIcon remove = AppIcon(0xe15b);
inline constexpr AppIcon schedule = AppIcon(0xe8b5);
inline constexpr AppIcon verified = AppIcon(0xef76);
inline constexpr AppIcon verifiedUser = AppIcon(0xe8e8);

} // namespace merivane::fiscal_icons

#pragma once
// AppTheme: the light and dark looks of the application, applied to the whole program at once.
#include "core/preferences/preferences_service.h"

namespace merivane {

enum class Brightness { light, dark };

// The brightness a theme mode resolves to; "system" follows the platform's palette.
Brightness brightnessFor(ThemeMode mode);
// Applies the theme of a brightness to the application and every open window.
void applyAppTheme(Brightness brightness);

} // namespace merivane

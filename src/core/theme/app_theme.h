#pragma once
// AppTheme: the light and dark looks of the application (colour roles, text styles, the palette and
// style sheet of every standard control), applied to the whole program at once.
#include "core/preferences/preferences_service.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace merivane {

enum class Brightness { light, dark };
QString toName(Brightness brightness);

// The brightness a theme mode resolves to; "system" follows the platform's palette.
Brightness brightnessFor(ThemeMode mode);

// The colour roles of one theme.
struct AppColors {
    QColor primary, onPrimary, secondary, onSecondary;
    QColor primaryContainer, onPrimaryContainer, secondaryContainer, onSecondaryContainer;
    QColor tertiary, onTertiary, tertiaryContainer, onTertiaryContainer;
    QColor error, onError, errorContainer, onErrorContainer;
    QColor surface, onSurface;
    QColor surfaceContainerLowest, surfaceContainerLow, surfaceContainer, surfaceContainerHigh,
        surfaceContainerHighest;
    QColor onSurfaceVariant, outline, outlineVariant;
    QColor inverseSurface, onInverseSurface, inversePrimary;
    QColor shadow, scrim, surfaceTint;
};

// One text style: sizes are logical pixels, letter spacing in pixels, line height a factor of the size.
struct TextStyle {
    QString family;
    double size = 13.5;
    int weight = 400;
    double letterSpacing = 0;
    double lineHeight = 1.35;
    QColor color;

    QFont font() const;
    TextStyle withSize(double pixels) const;
    TextStyle withWeight(int cssWeight) const;
    TextStyle withColor(const QColor& colour) const;
    // "font-family: ...; font-size: ...; font-weight: ...; color: ..." for a style sheet rule.
    QString css() const;
};

struct AppTextTheme {
    TextStyle displaySmall, headlineMedium, headlineSmall;
    TextStyle titleLarge, titleMedium, titleSmall;
    TextStyle bodyLarge, bodyMedium, bodySmall;
    TextStyle labelLarge, labelMedium, labelSmall;
};

// The figure styles on a text theme: amounts, codes and other figures in the monospaced typeface.
struct MonoTextStyle {
    // JetBrains Mono 13.5, regular, line height 1.4, in the colour of bodyMedium.
    static TextStyle mono(const AppTextTheme& text);
    // mono in semi-bold.
    static TextStyle monoStrong(const AppTextTheme& text);
};

// The width below which layouts take their compact form.
struct ResponsiveContext {
    static constexpr int compactWidthBelow = 760;
    static bool isCompactWidth(int logicalWidth) { return logicalWidth < compactWidthBelow; }
    // Whether the window holding the widget is narrower than 760 logical pixels.
    static bool isCompact(const QWidget* widget);
};

class AppTheme {
public:
    static AppTheme light() { return AppTheme(Brightness::light); }
    static AppTheme dark() { return AppTheme(Brightness::dark); }
    static AppTheme of(Brightness brightness) { return AppTheme(brightness); }
    // The theme in effect for a widget: the nearest ancestor's forced brightness (the onboarding
    // frame is always dark), else the brightness last applied to the application.
    static AppTheme of(const QWidget* widget);

    Brightness brightness() const { return brightness_; }
    bool isDark() const { return brightness_ == Brightness::dark; }
    // On a temporary theme (AppTheme::of(this).colors()) these return copies, so a reference bound
    // to the result never outlives the theme it came from.
    const AppColors& colors() const& { return colors_; }
    AppColors colors() && { return std::move(colors_); }
    const AppTextTheme& text() const& { return text_; }
    AppTextTheme text() && { return std::move(text_); }
    // The accent at 7 % opacity, behind hovered controls.
    QColor hoverColor() const;

    QPalette palette() const;
    // The style sheet of every standard control; components pick their variant through dynamic
    // properties: QPushButton[variant="filled" | "text" | "chip" | "segment"] (outlined otherwise),
    // QLineEdit[error="true"], QLabel[textStyle="titleMedium" | ... | "mono"], QLabel[textColor="muted" | ...].
    QString styleSheet() const;

private:
    explicit AppTheme(Brightness brightness);
    QString labelRules() const;
    Brightness brightness_;
    AppColors colors_;
    AppTextTheme text_;
};

// The families of the bundled typefaces, registered on first use.
QString interFamily();
QString monoFamily();
QString iconFamily();
// Registers the bundled Inter, JetBrains Mono and Material Icons fonts once per process.
void registerAppFonts();

// Applies the theme to the application: palette, style sheet and font reach every open window.
// There are no page transitions to configure: pages replace each other at once.
void applyAppTheme(Brightness brightness);
// The brightness last applied to the application (dark before the first call).
Brightness appliedBrightness();

// Makes the widget and everything inside it use the theme of `brightness`, whatever the
// application's theme is.
void forceBrightness(QWidget* widget, Brightness brightness);

// `colour` at `opacity` (0 transparent, 1 opaque), whatever its own alpha.
QColor withAlpha(QColor colour, double opacity);

// Font sizes are given in logical pixels; Qt's point sizes depend on the screen's logical DPI.
double pointsForPixels(double pixels);
// CSS weights (400, 600, 700...) as Qt font weights.
QFont::Weight fontWeightFor(int cssWeight);

} // namespace merivane

/*
 * Builds the light and dark look of a Qt Widgets application and applies it. An AppTheme is a
 * value computed from a brightness: the colours come first, the text styles take their colour from
 * them, and the palette and the style sheet are derived from both. applyAppTheme puts a theme on
 * the whole application, while forceBrightness gives one widget and its contents a brightness of
 * their own; the two share appliedBrightness_, a dynamic property and the list of forced widgets.
 * Building a theme asks for the font families, which registers the fonts on first use, so the
 * QApplication must exist by then.
 */
#include "core/theme/app_theme.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QPointer>
#include <QtEndian>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace merivane {

namespace {

// One property name with two uses: on a widget it holds the forced brightness, on qApp it marks
// that a theme has been applied. Both store the Brightness as an int.
const char* const forcedBrightnessProperty = "merivaneBrightness";
// Starts as dark before anything has been applied, so its value alone does not tell whether a
// theme is in force; the property on qApp does.
Brightness appliedBrightness_ = Brightness::dark;

QColor rgb(QRgb value) { return QColor::fromRgb(value); }
// The opaque colour of `over` at `opacity` on `base`: style sheets blend state layers badly.
QColor blend(const QColor& base, const QColor& over, double opacity)
{
    // Each channel moves from `base` towards `over` by the share `opacity`. White with the light
    // primary (230, 180, 34) at 0.07 gives about (253, 250, 240). The alpha of both inputs is
    // ignored and the result is opaque.
    return QColor::fromRgbF(base.redF() + (over.redF() - base.redF()) * opacity,
                            base.greenF() + (over.greenF() - base.greenF()) * opacity,
                            base.blueF() + (over.blueF() - base.blueF()) * opacity);
}
// Writes a colour in the notation of Qt style sheets.
QString css(const QColor& colour)
{
    // The #RRGGBB form has no alpha, so it serves opaque colours only.
    if (colour.alpha() == 255)
        return colour.name(QColor::HexRgb);
    // Alpha is written on the scale of 0 to 255, like the channels: an opacity of 0.38 comes out
    // as about 97.
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}
// A length in logical pixels as a point size for a sheet, with two decimals: 14 pixels at 96 DPI
// become "10.50pt". It uses the same conversion as TextStyle::font(), so sheet text and font text
// match in size.
QString pt(double pixels) { return QString::number(pointsForPixels(pixels), 'f', 2) + QStringLiteral("pt"); }

// The light palette. shadow, scrim and surfaceTint are not set here, because the AppTheme
// constructor gives them the same values in both brightnesses.
AppColors lightColors()
{
    AppColors c;
    c.primary = rgb(0xE6B422);
    // The same in both palettes. styleSheet() writes this colour as a literal for filled buttons,
    // so a change here has to be made there too.
    c.onPrimary = rgb(0x24272B);
    // Text buttons and links are drawn in this colour on light surfaces, hence a much darker gold
    // than primary.
    c.secondary = rgb(0x8C6D00);
    c.onSecondary = Qt::white;
    c.primaryContainer = c.secondaryContainer = rgb(0xFBF2CF);
    c.onPrimaryContainer = c.onSecondaryContainer = rgb(0x6B5300);
    c.tertiary = rgb(0x2F8F5B);
    c.onTertiary = Qt::white;
    c.tertiaryContainer = rgb(0xDFF3E7);
    c.onTertiaryContainer = rgb(0x2F8F5B);
    c.error = rgb(0xB3261E);
    c.onError = Qt::white;
    c.errorContainer = rgb(0xFBE6E3);
    c.onErrorContainer = rgb(0xB3261E);
    c.surface = rgb(0xF6F6F3);
    c.onSurface = rgb(0x1E2124);
    c.surfaceContainerLowest = c.surfaceContainerLow = Qt::white;
    c.surfaceContainer = c.surfaceContainerHigh = rgb(0xEEEEEA);
    c.surfaceContainerHighest = rgb(0xE8E8E3);
    c.onSurfaceVariant = rgb(0x5B6066);
    c.outline = c.outlineVariant = rgb(0xE3E4E0);
    c.inverseSurface = rgb(0x1E2124);
    c.onInverseSurface = Qt::white;
    // The primary of the dark palette, as inverse surfaces are dark here; darkColors() mirrors
    // this with the light primary. Change the pairs together.
    c.inversePrimary = rgb(0xF2C230);
    return c;
}

// The dark palette, setting the same roles as lightColors(). A role added to one has to be added
// to the other, or it keeps its default value in one brightness.
AppColors darkColors()
{
    AppColors c;
    c.primary = rgb(0xF2C230);
    c.onPrimary = rgb(0x24272B);
    c.secondary = rgb(0xF2C230);
    c.onSecondary = rgb(0x24272B);
    c.primaryContainer = c.secondaryContainer = rgb(0x3A3214);
    c.onPrimaryContainer = c.onSecondaryContainer = rgb(0xF2C230);
    c.tertiary = rgb(0x6FCF97);
    c.onTertiary = rgb(0x24272B);
    c.tertiaryContainer = rgb(0x1C3328);
    c.onTertiaryContainer = rgb(0x6FCF97);
    c.error = rgb(0xF07167);
    c.onError = Qt::white;
    c.errorContainer = rgb(0x331916);
    c.onErrorContainer = rgb(0xF07167);
    c.surface = rgb(0x1B1D20);
    c.onSurface = rgb(0xEDEDEA);
    // Raised surfaces get lighter than `surface` step by step in the dark palette, from 0x1B1D20
    // through 0x232629 and 0x2C3034 to 0x33373C.
    c.surfaceContainerLowest = c.surfaceContainerLow = rgb(0x232629);
    c.surfaceContainer = c.surfaceContainerHigh = rgb(0x2C3034);
    c.surfaceContainerHighest = rgb(0x33373C);
    c.onSurfaceVariant = rgb(0xA3A6A8);
    c.outline = c.outlineVariant = rgb(0x383C41);
    c.inverseSurface = rgb(0xEDEDEA);
    c.onInverseSurface = rgb(0x1E2124);
    c.inversePrimary = rgb(0xE6B422);
    return c;
}

// Sizes and spacings are in logical pixels and weights on the CSS scale; TextStyle converts them
// when a font or a rule is made. The colour is baked into each style, so a text theme belongs to
// the colours it was built from.
AppTextTheme textThemeFor(const AppColors& c)
{
    // The first call registers the bundled fonts.
    const QString inter = interFamily();
    auto style = [&](double size, int weight, double spacing) { return TextStyle {inter, size, weight, spacing, 1.35, c.onSurface}; };
    AppTextTheme t;
    t.displaySmall = style(30, 700, -0.8);
    t.headlineMedium = style(24, 700, -0.6);
    t.headlineSmall = style(20, 700, -0.4);
    t.titleLarge = style(17, 700, -0.2);
    t.titleMedium = style(15, 600, -0.1);
    t.titleSmall = style(13.5, 600, 0);
    t.bodyLarge = style(14.5, 400, 0);
    t.bodyMedium = style(13.5, 400, 0);
    // Spelled out because it differs from the lambda's styles in two values: 1.4 instead of 1.35,
    // and the muted colour.
    t.bodySmall = TextStyle {inter, 12.5, 400, 0, 1.4, c.onSurfaceVariant};
    t.labelLarge = style(13, 600, 0);
    t.labelMedium = style(12, 600, 0.2);
    t.labelSmall = style(11, 600, 0.4);
    return t;
}

// Registers a font file and returns the family name found inside it, which need not be the
// expected one. `fallback` is returned when the file cannot be registered (id -1) or names no
// family.
QString registeredFamily(const QString& resource, const QString& fallback)
{
    const int id = QFontDatabase::addApplicationFont(resource);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? fallback : families.first();
}

// Whether the system already provides `family` in an upright face of `weight`.
bool installedFace(const QString& family, int weight)
{
    // An unknown family has no styles, so the answer is then false. The weight must match exactly:
    // a family with only a regular face does not count as providing DemiBold.
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return !QFontDatabase::italic(family, style) && QFontDatabase::weight(family, style) == weight;
    });
}

// Registers a bundled face unless the system provides the same family and weight: font matching
// prefers the installed face over an application font anyway, so a second copy would only cost
// start-up time (registering a face reads the character map of all its glyphs).
QString bundledFace(const QString& resource, const QString& family, int weight)
{
    return installedFace(family, weight) ? family : registeredFamily(resource, family);
}

// Renames the family of a TrueType/OpenType face in place: every record of its name table that
// holds `from` (as Latin-1 or UTF-16BE) gets `to`, which has the same length, so no offset moves.
// Returns whether a family record was renamed.
bool renameFaceFamily(QByteArray& face, const QByteArray& from, const QByteArray& to)
{
    // Checked in debug builds only, so callers have to keep to it: a longer or shorter name would
    // shift all the data behind it and break the offsets stored in the file.
    Q_ASSERT(from.size() == to.size());
    // Font files are big-endian. A read past the end yields 0 instead of touching foreign memory,
    // so a truncated file ends up with zero counts or offsets. Both lambdas hold `face` by
    // reference and fetch its data pointer anew each time, which stays valid after replace()
    // below.
    const auto u16 = [&face](qsizetype at) { return at + 2 <= face.size() ? qFromBigEndian<quint16>(face.constData() + at) : 0; };
    const auto u32 = [&face](qsizetype at) { return at + 4 <= face.size() ? qFromBigEndian<quint32>(face.constData() + at) : 0; };
    // The header holds the table count at byte 4. The directory starts at byte 12 with 16 bytes
    // per table: the tag in the first four and the table's offset at +8. The third entry, for
    // example, starts at 12 + 2 * 16 = 44.
    const int tables = u16(4);
    qsizetype names = -1;
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + qsizetype(i) * 16;
        if (face.mid(entry, 4) == "name")
            names = u32(entry + 8);
    }
    // Without a name table there is nothing to rename, and the caller falls back to the system's
    // family.
    if (names < 0)
        return false;
    // The name table starts with a 6-byte header: the record count at +2 and, at +4, where its
    // string storage begins, counted from the start of the table. Records of 12 bytes follow.
    const int records = u16(names + 2);
    const qsizetype strings = names + u16(names + 4);
    // The UTF-16BE forms put a zero byte before each Latin-1 character: "Me" becomes 00 4D 00 65.
    // The 14 characters of the icon family's name thus take 28 bytes.
    QByteArray wideFrom, wideTo;
    for (qsizetype i = 0; i < from.size(); ++i) {
        wideFrom += '\0';
        wideFrom += from[i];
        wideTo += '\0';
        wideTo += to[i];
    }
    bool renamed = false;
    for (int i = 0; i < records; ++i) {
        const qsizetype record = names + 6 + qsizetype(i) * 12;
        const int nameId = u16(record + 6);
        if (nameId != 1 && nameId != 4 && nameId != 16)
            continue; // the family, the full name and the typographic family
        // String offsets count from the start of the storage area, not of the table or the file.
        const qsizetype at = strings + u16(record + 10);
        const int length = u16(record + 8);
        // A record that points outside the file is skipped, so that replace() cannot write beyond
        // the face's data.
        if (at < 0 || at + length > face.size())
            continue;
        const bool wide = u16(record) != 1; // Macintosh records are single bytes, the others UTF-16BE
        const QByteArray& old = wide ? wideFrom : from;
        const QByteArray& replacement = wide ? wideTo : to;
        // The name may be part of a longer string, such as a full name with a style behind it;
        // only the matching bytes are exchanged and the rest stays.
        const qsizetype found = face.mid(at, length).indexOf(old);
        if (found < 0)
            continue;
        face.replace(at + found, old.size(), replacement);
        // Only record 1, the family, counts as success. A changed full name alone would not
        // register the face under the new family.
        renamed = renamed || nameId == 1;
    }
    return renamed;
}

// The icon typeface is always the bundled file, registered under a family of its own. A system copy
// of the same family would otherwise win, and Debian's package of it installs WOFF2 files beside the
// TrueType one, which font matching may pick: FreeType then inflates the whole font (brotli) when the
// first icon is drawn, at every start.
QString registeredIconFamily()
{
    // Returned at each failure below: icons then depend on whatever face the system offers under
    // this name.
    const QString system = QStringLiteral("Material Icons");
    QFile file(QStringLiteral(":/fonts/MaterialIcons-Regular.ttf"));
    if (!file.open(QIODevice::ReadOnly))
        return system;
    QByteArray face = file.readAll();
    // Both names have 14 characters, as renameFaceFamily requires. The renaming happens in memory,
    // before registration, because the family name is read from the data at that point.
    if (!renameFaceFamily(face, QByteArrayLiteral("Material Icons"), QByteArrayLiteral("Merivane Icons")))
        return system;
    const int id = QFontDatabase::addApplicationFontFromData(face);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? system : families.first();
}

// The family names to ask for in a QFont or a sheet, as registered or as found on the system.
struct BundledFamilies {
    QString inter, mono, icons;
};

// The function-local static runs the lambda on the first call and keeps the result for the life of
// the program, so later calls cost nothing. QFontDatabase needs a QGuiApplication, so the first
// call must come after its construction.
const BundledFamilies& bundledFamilies()
{
    // Registered once; every weight of a typeface shares the family of its first file.
    static const BundledFamilies families = [] {
        BundledFamilies f;
        // The regular face decides the family name; the other weights are then looked up under
        // that name.
        f.inter = bundledFace(QStringLiteral(":/fonts/Inter-Regular.otf"), QStringLiteral("Inter"), QFont::Normal);
        const std::pair<const char*, int> weights[] {
            {"Medium", QFont::Medium}, {"SemiBold", QFont::DemiBold}, {"Bold", QFont::Bold}, {"ExtraBold", QFont::ExtraBold}};
        // The returned family is dropped on purpose, since the call is made for its registration.
        // "Medium" gives the resource :/fonts/Inter-Medium.otf.
        for (const auto& [style, weight] : weights)
            bundledFace(QStringLiteral(":/fonts/Inter-%1.otf").arg(QLatin1String(style)), f.inter, weight);
        f.mono = bundledFace(QStringLiteral(":/fonts/JetBrainsMono-Regular.ttf"), QStringLiteral("JetBrains Mono"), QFont::Normal);
        bundledFace(QStringLiteral(":/fonts/JetBrainsMono-SemiBold.ttf"), f.mono, QFont::DemiBold);
        f.icons = registeredIconFamily();
        return f;
    }();
    return families;
}

// The widgets that keep a brightness of their own, restyled when the application's theme changes.
QList<QPointer<QWidget>>& forcedWidgets()
{
    // QPointer turns null when its widget is destroyed, so the list never owns a widget or keeps a
    // dangling pointer. Readers have to check each entry.
    static QList<QPointer<QWidget>> widgets;
    return widgets;
}

// Styles a widget whose brightness is forced. When it is the one applied to the application, the
// application's sheet and palette already give the look, and a sheet of its own would only make
// every widget inside it match the rules of both sheets; otherwise it gets the whole sheet of its
// brightness, which outranks the application's for everything inside it.
void styleForced(QWidget* widget)
{
    // A stored value other than dark counts as light, the same reading as in AppTheme::of().
    const Brightness brightness = widget->property(forcedBrightnessProperty).toInt() == int(Brightness::dark) ? Brightness::dark
                                                                                                             : Brightness::light;
    const AppTheme theme = AppTheme::of(brightness);
    // Before the first applyAppTheme() the application has no sheet, although appliedBrightness_
    // already says dark. Without this check a widget forced to dark that early would be left
    // unstyled.
    const bool applied = qApp->property(forcedBrightnessProperty).isValid();
    if (applied && brightness == appliedBrightness_) {
        // Setting a sheet restyles the whole subtree, so an empty one is left alone. Both branches
        // take over the widget's own sheet: a sheet set on it by other code is cleared or
        // replaced.
        if (!widget->styleSheet().isEmpty())
            widget->setStyleSheet(QString());
    } else {
        // Palettes do not reach widgets that a sheet styles, so the text colour is a rule as well.
        widget->setStyleSheet(QStringLiteral("QWidget { color: %1; }\n").arg(css(theme.colors().onSurface)) + theme.styleSheet());
    }
    // After the sheet: applying a sheet resets the palette of the widgets it styles.
    widget->setPalette(theme.palette());
}

} // namespace

// Replaces the colour's alpha, rather than multiplying it. `opacity` runs from 0 to 1.
QColor withAlpha(QColor colour, double opacity)
{
    colour.setAlphaF(opacity);
    return colour;
}

QString toName(Brightness brightness) { return brightness == Brightness::dark ? QStringLiteral("dark") : QStringLiteral("light"); }

// Resolves a mode to a brightness; the system mode is decided by how light the platform's window
// colour is.
Brightness brightnessFor(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return Brightness::light;
    case ThemeMode::dark:
        return Brightness::dark;
    case ThemeMode::system:
        break;
    }
    // Asks the style for its standard palette and not the application for its current one:
    // applyAppTheme() sets the latter, so it would only echo the last theme applied.
    const QPalette platform = QApplication::style() ? QApplication::style()->standardPalette() : QPalette();
    // lightness() runs from 0 to 255, so 128 splits it in the middle: a window colour of 0x1B1D20
    // has a lightness near 29 and counts as dark.
    return platform.color(QPalette::Window).lightness() < 128 ? Brightness::dark : Brightness::light;
}

// One point is 1/72 inch, so 12 pixels are 9 points at 96 DPI and 7.2 at 120. Qt turns the points
// back into pixels with the same DPI.
double pointsForPixels(double pixels)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, or with one that reports no DPI, 96 is assumed, which also avoids a
    // division by zero.
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return pixels * 72.0 / (dpi > 0 ? dpi : 96.0);
}

// Rounds a CSS weight down to the nearest step used here: 750 gives Bold, and everything below 500
// gives Normal.
QFont::Weight fontWeightFor(int cssWeight)
{
    if (cssWeight >= 800)
        return QFont::ExtraBold;
    if (cssWeight >= 700)
        return QFont::Bold;
    if (cssWeight >= 600)
        return QFont::DemiBold;
    if (cssWeight >= 500)
        return QFont::Medium;
    return QFont::Normal;
}

QFont TextStyle::font() const
{
    QFont f(family);
    f.setPointSizeF(pointsForPixels(size));
    f.setWeight(fontWeightFor(weight));
    // The spacing is absolute, in pixels, and may be negative to tighten large headings (-0.8 at
    // size 30).
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The with... methods return a changed copy and leave the original alone, so they can be chained.
TextStyle TextStyle::withSize(double pixels) const
{
    TextStyle s = *this;
    s.size = pixels;
    return s;
}

TextStyle TextStyle::withWeight(int cssWeight) const
{
    TextStyle s = *this;
    s.weight = cssWeight;
    return s;
}

TextStyle TextStyle::withColor(const QColor& colour) const
{
    TextStyle s = *this;
    s.color = colour;
    return s;
}

// The declarations of a sheet rule, without selector or braces. letterSpacing is not among them;
// it takes effect through font().
QString TextStyle::css() const
{
    // The two-argument arg() fills %1 and %2 in one pass; the following calls each fill the lowest
    // number left. The free css() needs its namespace, since this member hides it.
    return QStringLiteral("font-family: \"%1\"; font-size: %2; font-weight: %3; color: %4;")
        .arg(family, pt(size))
        .arg(weight)
        .arg(merivane::css(color));
}

// Takes only the colour from the text theme, so code text follows the brightness like body text
// does.
TextStyle MonoTextStyle::mono(const AppTextTheme& text)
{
    return TextStyle {monoFamily(), 13.5, 400, 0, 1.4, text.bodyMedium.color};
}

TextStyle MonoTextStyle::monoStrong(const AppTextTheme& text) { return mono(text).withWeight(600); }

// Judges the width of the whole window, not of the widget, so everything in a window gets the same
// answer. A null widget counts as not compact.
bool ResponsiveContext::isCompact(const QWidget* widget)
{
    const QWidget* window = widget ? widget->window() : nullptr;
    return window && isCompactWidth(window->width());
}

// text_ is built from colors_, so colors_ has to be declared before text_ in the class: members
// are initialised in the order of declaration. The colours set in the body come later still, which
// is fine because the text styles read only onSurface and onSurfaceVariant.
AppTheme::AppTheme(Brightness brightness)
    : brightness_(brightness)
    , colors_(brightness == Brightness::dark ? darkColors() : lightColors())
    , text_(textThemeFor(colors_))
{
    colors_.shadow = Qt::black;
    colors_.scrim = withAlpha(Qt::black, 0.54);
    colors_.surfaceTint = Qt::transparent;
}

// Looks for a forced brightness on the widget itself, then on its parents, and the nearest one
// wins. A dialog with a parent widget inside a forced area follows it too. With a null widget or
// no forced one, the application's brightness applies. The theme is computed anew on each call, so
// keep the result when several values are needed.
AppTheme AppTheme::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant forced = w->property(forcedBrightnessProperty);
        if (forced.isValid())
            return AppTheme(forced.toInt() == int(Brightness::dark) ? Brightness::dark : Brightness::light);
    }
    return AppTheme(appliedBrightness_);
}

// A translucent layer, for items without a fill of their own; filled ones use blend() instead.
QColor AppTheme::hoverColor() const { return withAlpha(colors_.primary, 0.07); }

QString AppTheme::labelRules() const
{
    // Labels name their style and colour in properties; the sheet resolves them, so a theme
    // change restyles every label at once.
    const AppTextTheme& t = text_;
    // The names are the values that labels put in their "textStyle" property, so renaming one here
    // leaves the labels that use it unstyled. Qt evaluates such selectors when it polishes a
    // widget: a property changed afterwards needs a fresh polish to show.
    const std::pair<const char*, TextStyle> styles[] = {
        {"displaySmall", t.displaySmall}, {"headlineMedium", t.headlineMedium}, {"headlineSmall", t.headlineSmall},
        {"titleLarge", t.titleLarge}, {"titleMedium", t.titleMedium}, {"titleSmall", t.titleSmall},
        {"bodyLarge", t.bodyLarge}, {"bodyMedium", t.bodyMedium}, {"bodySmall", t.bodySmall},
        {"labelLarge", t.labelLarge}, {"labelMedium", t.labelMedium}, {"labelSmall", t.labelSmall},
        {"mono", MonoTextStyle::mono(t)}, {"monoStrong", MonoTextStyle::monoStrong(t)}};
    QString s;
    for (const auto& [name, style] : styles)
        s += QStringLiteral("QLabel[textStyle=\"%1\"] { %2 }\n").arg(QLatin1String(name), style.css());
    const AppColors& c = colors_;
    // These rules follow the text styles and have the same specificity, so a label's "textColor"
    // replaces the colour that came with its "textStyle".
    const std::pair<const char*, QColor> colours[] = {
        {"onSurface", c.onSurface}, {"muted", c.onSurfaceVariant}, {"primary", c.primary}, {"secondary", c.secondary},
        {"tertiary", c.tertiary}, {"error", c.error}, {"onPrimaryContainer", c.onPrimaryContainer}};
    for (const auto& [name, colour] : colours)
        s += QStringLiteral("QLabel[textColor=\"%1\"] { color: %2; }\n").arg(QLatin1String(name), css(colour));
    return s;
}

// Covers what the sheet does not style, and code that paints from palette roles.
QPalette AppTheme::palette() const
{
    const AppColors& c = colors_;
    QPalette p;
    p.setColor(QPalette::Window, c.surface);
    p.setColor(QPalette::WindowText, c.onSurface);
    // The same colours as inputFill in styleSheet(): 0x2C3034 in dark, white in light. Keep the
    // two in step.
    p.setColor(QPalette::Base, isDark() ? c.surfaceContainer : c.surfaceContainerLowest);
    p.setColor(QPalette::AlternateBase, c.surfaceContainer);
    p.setColor(QPalette::Text, c.onSurface);
    p.setColor(QPalette::Button, c.surfaceContainerLowest);
    p.setColor(QPalette::ButtonText, c.onSurface);
    p.setColor(QPalette::BrightText, c.onError);
    p.setColor(QPalette::Highlight, c.primary);
    p.setColor(QPalette::HighlightedText, c.onPrimary);
    p.setColor(QPalette::ToolTipBase, c.inverseSurface);
    p.setColor(QPalette::ToolTipText, c.onInverseSurface);
    p.setColor(QPalette::PlaceholderText, c.onSurfaceVariant);
    p.setColor(QPalette::Link, c.secondary);
    p.setColor(QPalette::LinkVisited, c.secondary);
    p.setColor(QPalette::Light, c.surfaceContainerHighest);
    p.setColor(QPalette::Midlight, c.surfaceContainerHigh);
    p.setColor(QPalette::Mid, c.outline);
    p.setColor(QPalette::Dark, c.outline);
    p.setColor(QPalette::Shadow, c.shadow);
    // Setting a role without a group covers all groups, so the disabled text colours have to come
    // after the general ones, or they would be overwritten.
    const QColor disabledText = withAlpha(c.onSurface, 0.38);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

// Joins the rules for the whole application. Where two selectors are equally specific, the later
// one wins, so the order is part of the result: general rules stand before variants, and states
// behind the rule they change.
QString AppTheme::styleSheet() const
{
    const AppColors& c = colors_;
    const QColor inputFill = isDark() ? rgb(0x2C3034) : QColor(Qt::white);
    const QColor hover = hoverColor();
    const QColor disabledFill = withAlpha(c.onSurface, 0.12);
    const QColor disabledText = withAlpha(c.onSurface, 0.38);
    const QString inter = interFamily();
    QString s;
    s += QStringLiteral("QDialog { background: %1; }\n").arg(css(c.surfaceContainerLowest));
    s += QStringLiteral("QToolTip { background: %1; color: %2; border: none; padding: 4px 8px; border-radius: 6px; }\n")
             .arg(css(c.inverseSurface), css(c.onInverseSurface));
    // Buttons: outlined by default; filled, text and chip through the "variant" property.
    s += QStringLiteral("QPushButton { font-family: \"%1\"; font-size: %2; font-weight: 600; min-height: 20px; "
                        "padding: 8px 16px; border-radius: 12px; background: %3; color: %4; border: 1px solid %5; }\n")
             .arg(inter, pt(13.5), css(c.surfaceContainerLowest), css(c.onSurface), css(c.outline));
    // Opaque blends are used on filled widgets, so the hover colour does not depend on what lies
    // behind them.
    s += QStringLiteral("QPushButton:hover { background: %1; }\n").arg(css(blend(c.surfaceContainerLowest, c.primary, 0.07)));
    s += QStringLiteral("QPushButton:disabled { color: %1; }\n").arg(css(disabledText));
    // Dialog default buttons look filled without having to set the property. The text colour is
    // the onPrimary of both palettes.
    s += QStringLiteral("QPushButton[variant=\"filled\"], QPushButton:default { background: %1; color: #24272B; border: none; }\n")
             .arg(css(c.primary));
    s += QStringLiteral("QPushButton[variant=\"filled\"]:hover, QPushButton:default:hover { background: %1; }\n")
             .arg(css(blend(c.primary, c.onPrimary, 0.08)));
    // Stands after the filled and hover rules, whose colours it has to replace.
    s += QStringLiteral("QPushButton[variant=\"filled\"]:disabled, QPushButton:default:disabled { background: %1; color: %2; }\n")
             .arg(css(disabledFill), css(disabledText));
    s += QStringLiteral("QPushButton[variant=\"text\"] { background: transparent; border: none; color: %1; "
                        "min-height: 20px; padding: 8px 12px; border-radius: 8px; }\n")
             .arg(css(c.secondary));
    s += QStringLiteral("QPushButton[variant=\"text\"]:hover { background: %1; }\n").arg(css(hover));
    // The radius is half the least height: 18 of content, 2 * 5 of padding and 2 * 1 of border
    // make 30, so the ends are fully round. Change these numbers together.
    s += QStringLiteral("QPushButton[variant=\"chip\"] { background: %1; border: 1px solid %2; border-radius: 15px; "
                        "padding: 5px 14px; min-height: 18px; font-size: %3; font-weight: 500; color: %4; }\n")
             .arg(css(c.surfaceContainerHigh), css(c.outline), pt(12.5), css(c.onSurface));
    s += QStringLiteral("QPushButton[variant=\"chip\"]:hover { background: %1; }\n").arg(css(blend(c.surfaceContainerHigh, c.primary, 0.07)));
    // After the hover rule of equal weight, so a checked chip keeps its accent under the pointer.
    s += QStringLiteral("QPushButton[variant=\"chip\"]:checked { background: %1; color: %2; border-color: %3; }\n")
             .arg(css(c.secondaryContainer), css(c.onSecondaryContainer), css(c.primary));
    // After the chip's own colours, which would otherwise win over the plain button's disabled text.
    s += QStringLiteral("QPushButton[variant=\"chip\"]:disabled, QPushButton[variant=\"chip\"]:checked:disabled "
                        "{ background: %1; color: %2; border-color: %3; }\n")
             .arg(css(disabledFill), css(disabledText), css(disabledFill));
    s += QStringLiteral("QPushButton[variant=\"segment\"] { border-radius: 8px; background: %1; color: %2; }\n")
             .arg(css(c.surfaceContainerLowest), css(c.onSurfaceVariant));
    s += QStringLiteral("QPushButton[variant=\"segment\"]:checked { background: %1; color: %2; }\n")
             .arg(css(c.secondaryContainer), css(c.onSecondaryContainer));
    s += QStringLiteral("QToolButton { background: transparent; border: none; border-radius: 8px; padding: 6px; color: %1; }\n")
             .arg(css(c.onSurface));
    s += QStringLiteral("QToolButton:hover { background: %1; }\n").arg(css(hover));
    // Hides the small arrow that Qt adds to a tool button with a menu, and the room it takes.
    s += QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }\n");
    // Inputs: dense, filled, outlined with a radius of 12; thicker in the accent when focused.
    const QString inputs = QStringLiteral("QLineEdit, QPlainTextEdit, QTextEdit, QAbstractSpinBox, QComboBox");
    s += QStringLiteral("%1 { background: %2; color: %3; border: 1px solid %4; border-radius: 12px; padding: 7px 10px; "
                        "selection-background-color: %5; selection-color: %6; }\n")
             .arg(inputs, css(inputFill), css(c.onSurface), css(c.outline), css(c.primary), css(c.onPrimary));
    // The focus border is one pixel thicker and the padding one pixel smaller, so the text does
    // not move: 1 + 7 = 2 + 6 vertically and 1 + 10 = 2 + 9 horizontally. The drop-downs and date
    // fields below do the same on their right side (1 + 30 = 2 + 29).
    s += QStringLiteral("QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus "
                        "{ border: 2px solid %1; padding: 6px 9px; }\n")
             .arg(css(c.primary));
    s += QStringLiteral("QLineEdit[error=\"true\"], QPlainTextEdit[error=\"true\"], QComboBox[error=\"true\"] { border: 1px solid %1; }\n")
             .arg(css(c.error));
    // Needed besides the rule above, which comes after the plain focus rule with equal weight and
    // would otherwise keep the border of a focused faulty field at one pixel.
    s += QStringLiteral("QLineEdit[error=\"true\"]:focus, QPlainTextEdit[error=\"true\"]:focus, QComboBox[error=\"true\"]:focus "
                        "{ border: 2px solid %1; }\n")
             .arg(css(c.error));
    s += QStringLiteral("QLineEdit:disabled, QComboBox:disabled, QAbstractSpinBox:disabled { color: %1; }\n").arg(css(disabledText));
    // Roomy inputs, inside a widget whose "inputs" property is "roomy" (the sign-in and sign-up
    // forms): an outline with a radius of 12, thicker in the accent when focused, and body text of
    // 15.5. The selectors name the property, so they outrank every rule above in every state.
    const QString roomy = QStringLiteral("QWidget[inputs=\"roomy\"] QLineEdit");
    // The state selectors are appended to the inner part of %1, so they test the line edit and not
    // the widget around it. Padding is not set here and still comes from the general input rules.
    s += QStringLiteral("%1 { border: 1px solid %2; border-radius: 12px; font-size: %3; }\n"
                        "%1:focus { border: 2px solid %4; }\n"
                        "%1[error=\"true\"] { border: 1px solid %5; }\n"
                        "%1[error=\"true\"]:focus { border: 2px solid %5; }\n")
             .arg(roomy, css(c.outline), pt(15.5), css(c.primary), css(c.error));
    // Drop-downs show their arrow and date fields a calendar, so neither looks like a text field.
    s += QStringLiteral("QComboBox { padding-right: 30px; }\n"
                        "QComboBox:focus { padding-right: 29px; }\n"
                        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; border: none; "
                        "width: 28px; }\n"
                        "QComboBox::down-arrow { image: url(:/theme/expand_more.svg); width: 20px; height: 20px; }\n"
                        "QComboBox::down-arrow:disabled { image: none; }\n"
                        // The text field of an editable drop-down lies inside the drop-down's own
                        // frame and padding: a frame and padding of its own would leave its text no room.
                        "QComboBox QLineEdit, QComboBox QLineEdit:focus { background: transparent; border: none; padding: 0; }\n"
                        "QDateEdit { padding-right: 32px; }\n"
                        "QDateEdit:focus { padding-right: 31px; }\n"
                        "QDateEdit::drop-down { subcontrol-origin: padding; subcontrol-position: center right; border: none; "
                        "width: 32px; background: transparent; }\n"
                        "QDateEdit::down-arrow { image: url(:/theme/calendar.svg); width: 18px; height: 18px; }\n");
    // Two type names outrank the single one of the general list rule further down, so the popup
    // keeps its outline even though that rule comes later.
    s += QStringLiteral("QComboBox QAbstractItemView { background: %1; border: 1px solid %2; selection-background-color: %3; "
                        "selection-color: %4; outline: none; }\n")
             .arg(css(c.surfaceContainerLowest), css(c.outline), css(blend(c.surfaceContainerLowest, c.primary, 0.12)),
                  css(c.onSurface));
    // Menus: the lowest surface, radius 12, a 1-pixel outline.
    s += QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: 12px; padding: 6px; }\n")
             .arg(css(c.surfaceContainerLowest), css(c.outline));
    s += QStringLiteral("QMenu::item { padding: 8px 24px 8px 12px; border-radius: 8px; color: %1; background: transparent; }\n")
             .arg(css(c.onSurface));
    s += QStringLiteral("QMenu::item:selected { background: %1; }\n").arg(css(blend(c.surfaceContainerLowest, c.primary, 0.12)));
    s += QStringLiteral("QMenu::separator { height: 1px; background: %1; margin: 4px 8px; }\n").arg(css(c.outline));
    // Tabs: accent indicator as wide as the label, outline divider.
    s += QStringLiteral("QTabWidget::pane { border: none; border-top: 1px solid %1; }\n").arg(css(c.outline));
    // The transparent bottom border reserves the two pixels of the indicator, so selecting a tab
    // colours them without changing its height.
    s += QStringLiteral("QTabBar::tab { background: transparent; color: %1; font-family: \"%2\"; font-size: %3; font-weight: 500; "
                        "padding: 10px 14px; border: none; border-bottom: 2px solid transparent; }\n")
             .arg(css(c.onSurfaceVariant), inter, pt(14));
    s += QStringLiteral("QTabBar::tab:selected { color: %1; font-weight: 600; border-bottom: 2px solid %2; }\n")
             .arg(css(c.onSurface), css(c.primary));
    // Lists and tables.
    s += QStringLiteral("QAbstractItemView { background: %1; alternate-background-color: %2; border: none; gridline-color: %3; "
                        "selection-background-color: %4; selection-color: %5; outline: none; }\n")
             .arg(css(c.surfaceContainerLowest), css(c.surfaceContainer), css(c.outline), css(c.primaryContainer),
                  css(c.onPrimaryContainer));
    s += QStringLiteral("QHeaderView { background: transparent; border: none; }\n");
    s += QStringLiteral("QHeaderView::section { background: transparent; color: %1; border: none; border-bottom: 1px solid %2; "
                        "padding: 6px; }\n")
             .arg(css(c.onSurfaceVariant), css(c.outline));
    s += QStringLiteral("QTableCornerButton::section { background: transparent; border: none; }\n");
    // Dividers: 1 pixel of the outline colour.
    s += QStringLiteral("QFrame[frameShape=\"4\"], QFrame[frameShape=\"5\"] { border: none; background: %1; "
                        "max-height: 1px; min-height: 1px; }\n")
             .arg(css(c.outline));
    // The radius of 4 is half the greatest height of 8, which rounds the ends of both the bar and
    // its filled part.
    s += QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 4px; max-height: 8px; text-align: center; }\n"
                        "QProgressBar::chunk { background: %2; border-radius: 4px; }\n")
             .arg(css(c.surfaceContainerHigh), css(c.primary));
    // Thin scroll bars that stay out of the way.
    const QColor handle = withAlpha(c.onSurfaceVariant, 0.35);
    // Of the 10 pixels of width, a margin of 2 on each side leaves a handle of 6, and the radius
    // of 3 rounds its ends. The minimum length of 24 keeps the handle easy to grab in long
    // content.
    s += QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }\n"
                        "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }\n"
                        "QScrollBar::handle { background: %1; border-radius: 3px; margin: 2px; }\n"
                        "QScrollBar::handle:vertical { min-height: 24px; }\n"
                        "QScrollBar::handle:horizontal { min-width: 24px; }\n"
                        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
                        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n")
             .arg(css(handle));
    s += QStringLiteral("QScrollArea { background: transparent; border: none; }\n");
    s += labelRules();
    return s;
}

// Registers the fonts at a chosen moment, such as during start-up, instead of when the first
// family name or theme is asked for.
void registerAppFonts() { bundledFamilies(); }
QString interFamily() { return bundledFamilies().inter; }
QString monoFamily() { return bundledFamilies().mono; }
QString iconFamily() { return bundledFamilies().icons; }

// Puts the theme of `brightness` on the whole application. It can be called again to switch at run
// time, and needs the QApplication to exist.
void applyAppTheme(Brightness brightness)
{
    // Read before the property is set below. Comparing brightnesses alone would make a first call
    // with dark return early, because appliedBrightness_ starts as dark.
    const bool first = !qApp->property(forcedBrightnessProperty).isValid();
    if (!first && brightness == appliedBrightness_)
        return; // the same look again: nothing to restyle
    // This and the property have to be up to date before the loop below, as styleForced() reads
    // both to decide whether a widget needs a sheet of its own.
    appliedBrightness_ = brightness;
    qApp->setProperty(forcedBrightnessProperty, int(brightness));
    // The widget style is set once and serves both brightnesses; QApplication takes ownership of
    // it.
    if (first)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const AppTheme theme = AppTheme::of(brightness);
    QApplication::setFont(theme.text().bodyMedium.font());
    QApplication::setPalette(theme.palette());
    // The forced subtrees first: they are restyled by the application's sheet right after.
    for (const QPointer<QWidget>& widget : forcedWidgets())
        if (widget)
            styleForced(widget);
    // Last, as the costliest step: it restyles every widget, with the new font and palette already
    // in place.
    qApp->setStyleSheet(theme.styleSheet());
}

// Returns dark as long as no theme has been applied.
Brightness appliedBrightness() { return appliedBrightness_; }

// Gives `widget` and everything inside it a fixed brightness, which outlasts later theme changes.
// It must not be null. A second call with another brightness switches it.
void forceBrightness(QWidget* widget, Brightness brightness)
{
    // Set first, because styleForced() and AppTheme::of() read the brightness from the property.
    widget->setProperty(forcedBrightnessProperty, int(brightness));
    QList<QPointer<QWidget>>& forced = forcedWidgets();
    // Drops the entries of destroyed widgets, so the list does not grow as forced widgets come and
    // go. The check after it keeps a widget from being listed, and later restyled, twice.
    forced.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
    if (!forced.contains(widget))
        forced.append(widget);
    styleForced(widget);
}

} // namespace merivane

/*
 * Lays out the download page: a back button, a heading, two desktop cards, two phone tiles and a
 * footer, inside a scrolling frame. InstallScreen::build() clears the old page and makes a new one
 * each time it runs. It describes each desktop program in a DesktopCard and gives that to
 * desktopCard() with a callback that opens the download address. ResponsivePair holds the cards,
 * and likewise the tiles, side by side or stacked, and decides again at each resize. The colours
 * come from the dark theme, whichever theme the program uses.
 */
#include "features/settings/presentation/install_screen.h"

#include "core/config/app_config.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/platform/url_launcher.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/text_style.h"
#include "routing/app_router.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QUrl>
#include <QVBoxLayout>

namespace merivane {

namespace {

constexpr auto laptopIcon = static_cast<AppIcon>(0xe320);
constexpr auto shopIcon = static_cast<AppIcon>(0xe8d1);

// What sets one desktop card apart from the other. build() fills it by position, so a new or moved
// member must be matched in both initialisers there. `primary` selects the chip, the filled button
// and the coloured border together.
struct DesktopCard {
    AppIcon icon;
    QString name;
    QString requirements;
    QString button;
    QString address;
    QStringList steps;
    bool primary = false;
    // Not owned and without a default: give it a string literal, as desktopCard() reads it
    // unconditionally.
    const char* objectName;
};

// Changes the label it is given and returns the same one, so that it can wrap a styledLabel() call
// in place.
QLabel* centred(QLabel* label)
{
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

// The glyph takes half the side of the tile: 48 gives an icon of 24.
QLabel* iconTile(AppIcon icon, int side, const QColor& ink, const QColor& fill)
{
    auto* tile = new QLabel;
    tile->setFixedSize(side, side);
    tile->setAlignment(Qt::AlignCenter);
    tile->setPixmap(iconOf(icon, ink, side / 2).pixmap(side / 2, side / 2));
    // The name includes the alpha channel; the default form of name() would drop it and paint a
    // translucent fill opaque.
    tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 12px;").arg(fill.name(QColor::HexArgb)));
    return tile;
}

QWidget* stepRow(int number, const QString& text, const AppColors& c)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* circle = new QLabel(QString::number(number));
    circle->setFixedSize(22, 22);
    circle->setAlignment(Qt::AlignCenter);
    // The radius is half of the fixed 22 pixels, which makes the square a circle; change the two
    // together.
    circle->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 11px; font-weight: 700; font-size: 11px;")
                              .arg(c.surfaceContainerHighest.name(), c.onSurface.name()));
    // Aligned to the top, so the number stays beside the first line when the text wraps.
    layout->addWidget(circle, 0, Qt::AlignTop);
    auto* label = styledLabel(text, "bodyMedium");
    label->setWordWrap(true);
    layout->addWidget(label, 1);
    return row;
}

// Copies everything it needs from the card into widgets, so the description may be destroyed after
// the call. The callback is copied into the button's connection and lives as long as the button.
QWidget* desktopCard(const DesktopCard& card, const AppL10n& l10n, const AppColors& c, std::function<void()> download)
{
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(14);
    auto* head = new QHBoxLayout;
    head->setSpacing(12);
    head->addWidget(iconTile(card.icon, 48, c.primary, c.surfaceContainerHigh));
    auto* names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(styledLabel(card.name, "titleMedium"));
    names->addWidget(styledLabel(card.requirements, "bodySmall", "muted"));
    head->addLayout(names, 1);
    if (card.primary) {
        auto* chip = new OnboardingChip(l10n.translate("InstallScreen", "For this computer"));
        chip->setObjectName(QStringLiteral("forThisComputer"));
        head->addWidget(chip, 0, Qt::AlignTop);
    }
    column->addLayout(head);
    // The filled button of the primary card gets a dark icon; the other takes the theme's primary
    // colour.
    auto* button = new QPushButton(iconOf(AppIcon::download, card.primary ? QColor("#24272B") : c.primary, 18), card.button);
    button->setObjectName(QStringLiteral("download"));
    button->setMinimumHeight(48);
    button->setCursor(Qt::PointingHandCursor);
    if (card.primary)
        button->setProperty("variant", QStringLiteral("filled"));
    QObject::connect(button, &QPushButton::clicked, button, [download] { download(); });
    column->addWidget(button);
    column->addWidget(styledLabel(l10n.translate("InstallScreen", "HOW TO INSTALL"), "labelSmall", "muted"));
    // Steps are numbered from 1, while the list index starts at 0.
    for (int i = 0; i < card.steps.size(); ++i)
        column->addWidget(stepRow(i + 1, card.steps.at(i), c));
    // Takes up the spare height, so that the shorter of two cards side by side keeps its content
    // at the top.
    column->addStretch(1);
    AppCard::Options options;
    options.padding = 20;
    // Without this the card keeps the default border of its options.
    if (card.primary)
        options.borderColor = c.primary;
    auto* wrapped = new AppCard(content, options);
    wrapped->setObjectName(QString::fromLatin1(card.objectName));
    wrapped->setProperty("primary", card.primary);
    return wrapped;
}

QWidget* storeBadge(AppIcon icon, const QString& label, const AppColors& c)
{
    // The stores do not list the apps yet: the badges are shown and do nothing.
    auto* badge = new QLabel;
    badge->setObjectName(QStringLiteral("storeBadge"));
    badge->setTextFormat(Qt::RichText);
    // Rich text lets one label mix two fonts: the glyph needs the icon font, the store name the
    // normal one. The name is escaped because it becomes part of the markup. All three values go
    // into a single arg() call, so a percent sign in one of them is not taken for a placeholder.
    badge->setText(QStringLiteral("<span style=\"font-family:'%1'; font-size:15px;\">%2</span>&nbsp; %3")
                       .arg(iconFamily(), glyphOf(icon), label.toHtmlEscaped()));
    badge->setStyleSheet(QStringLiteral("border: 1px solid %1; border-radius: 8px; padding: 5px 10px; color: %2;")
                             .arg(c.outlineVariant.name(), c.onSurfaceVariant.name()));
    return badge;
}

QWidget* phoneTile(const QString& badgeText, const QString& name, const QString& description, const AppColors& c)
{
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(14);
    auto* badge = new QLabel(badgeText);
    badge->setFixedSize(52, 52);
    badge->setAlignment(Qt::AlignCenter);
    // The first arg() fills both colours and the second the remaining %3, the font size. A single
    // letter such as "M" gets 24 pixels, and a longer text such as "SEF" gets 13 to fit the same
    // square.
    badge->setStyleSheet(QStringLiteral("background: %1; color: %2; border-radius: 14px; font-weight: 800; font-size: %3px;")
                             .arg(c.primary.name(), QStringLiteral("#24272B"))
                             .arg(badgeText.size() < 2 ? 24 : 13));
    row->addWidget(badge, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(styledLabel(name, "titleMedium"));
    auto* text = styledLabel(description, "bodyMedium", "muted");
    text->setWordWrap(true);
    column->addWidget(text);
    auto* badges = new QHBoxLayout;
    badges->setSpacing(8);
    badges->addWidget(storeBadge(AppIcon::phoneIphone, QStringLiteral("App Store"), c));
    badges->addWidget(storeBadge(shopIcon, QStringLiteral("Google Play"), c));
    badges->addStretch(1);
    column->addSpacing(4);
    column->addLayout(badges);
    row->addLayout(column, 1);
    AppCard::Options options;
    options.padding = 16;
    auto* card = new AppCard(content, options);
    card->setObjectName(QStringLiteral("phoneTile"));
    return card;
}

// The frame centres the body at the width it asks for: it asks for the frame's whole 940.
class WideBody : public QWidget {
public:
    // Only the width is fixed; the height is still what the layout inside asks for.
    QSize sizeHint() const override { return QSize(contentWidth, QWidget::sizeHint().height()); }
    // build() also passes this to the frame as its maximum width, so the two cannot drift apart.
    static constexpr int contentWidth = 940;
};

} // namespace

// The layout makes both widgets children of the pair, and equal stretch factors share the width
// evenly. The call to arrange() gives a valid direction and spacing before the first resize event
// arrives.
ResponsivePair::ResponsivePair(QWidget* first, QWidget* second, int stackedSpacing, QWidget* parent)
    : QWidget(parent)
    , layout_(new QBoxLayout(QBoxLayout::LeftToRight, this))
    , stackedSpacing_(stackedSpacing)
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->addWidget(first, 1);
    layout_->addWidget(second, 1);
    arrange(width());
}

void ResponsivePair::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Takes the width from the event, which is the new size.
    arrange(event->size().width());
}

// Depends on nothing but the width, so it can be called at any time. A width of exactly stackBelow
// still counts as side by side.
void ResponsivePair::arrange(int width)
{
    const bool stacked = width < stackBelow;
    layout_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // The gap between columns is always 16, while the gap between stacked rows is the caller's: 16
    // for the desktop cards and 12 for the phone tiles.
    layout_->setSpacing(stacked ? stackedSpacing_ : 16);
}

// Leaves the page empty; build() fills the layout installed here and relies on it being there.
InstallScreen::InstallScreen(QWidget* parent)
    : ConsumerWidget(parent)
{
    setObjectName(QStringLiteral("installScreen"));
    // Constructed with the screen as its parent, the layout installs itself and is owned by it, so
    // no pointer is kept.
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
}

void InstallScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // The page has no state: a change of language lays it out again.
    while (QLayoutItem* item = layout()->takeAt(0)) {
        // The old page includes the language menu, whose signal can be what led to this rebuild.
        // Deleting later lets that handler finish before its widget goes.
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    const AppTheme theme = AppTheme::dark();
    const AppColors& c = theme.colors();
    QPointer<InstallScreen> self(this);
    // Makes the click handler for one address. The handler holds its own copy of the address,
    // since it runs long after build() has returned, and does nothing once the screen is gone. The
    // launcher is read at the click, not when the page is built.
    auto open = [self](const QString& address) {
        return [self, address] {
            if (self)
                self->ref().read(urlLauncherProvider)->open(QUrl(address));
        };
    };

    auto* body = new WideBody;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(14);
    auto* back = new QPushButton(iconOf(AppIcon::arrowBack, c.primary, 18), l10n->translate("InstallScreen", "Back"));
    back->setObjectName(QStringLiteral("back"));
    back->setProperty("variant", QStringLiteral("text"));
    back->setCursor(Qt::PointingHandCursor);
    // Leads to the root route rather than to the page visited before. Without a router the click
    // does nothing.
    connect(back, &QPushButton::clicked, this, [self] {
        if (self)
            if (auto router = self->ref().read(goRouterProvider))
                router->go(QStringLiteral("/"));
    });
    column->addWidget(back, 0, Qt::AlignLeft);
    column->addWidget(new OnboardingChip(l10n->translate("InstallScreen", "Downloads"), AppIcon::download), 0,
                      Qt::AlignHCenter);
    auto* headline = centred(styledLabel(
        l10n->translate("InstallScreen", "MERIVANE on your computer."), "displaySmall"));
    headline->setObjectName(QStringLiteral("headline"));
    headline->setStyleSheet(QStringLiteral("font-weight: 800;"));
    column->addWidget(headline);
    auto* lead = centred(styledLabel(
        l10n->translate("InstallScreen", "A real program for Mac and Windows, in its own window. Sign in with the same account and find the same "
                   "data."),
        "bodyLarge", "muted"));
    lead->setMaximumWidth(560);
    auto* leadRow = new QHBoxLayout;
    leadRow->addStretch(1);
    // The large stretch factor gives the text nearly the whole row until it reaches its maximum of
    // 560; the two outer stretches then share the rest. In a row of 940 that leaves about 190 on
    // each side. A narrow row of 408 gives the text about 400.
    leadRow->addWidget(lead, 100);
    leadRow->addStretch(1);
    column->addLayout(leadRow);
    column->addSpacing(10);

    // The fields follow the order of DesktopCard; the steps are the inner list, and their order is
    // the numbering on the card.
    const DesktopCard windows {
        AppIcon::desktopWindows,
        l10n->translate("InstallScreen", "Merivane for Windows"),
        l10n->translate("InstallScreen", "Windows 10 or 11 · 64-bit · 16 MB"),
        l10n->translate("InstallScreen", "Download for Windows (.exe)"),
        AppConfig::windowsDownloadUrl(),
        {l10n->translate("InstallScreen", "Download Merivane-Setup.exe and open it."),
         l10n->translate("InstallScreen", "Click Next → Install → Finish. If \"Windows protected your PC\" appears: More info → Run anyway."),
         l10n->translate("InstallScreen", "Merivane appears in Start and on the Desktop; it opens in its own window.")},
        true,
        "windowsCard"};
    const DesktopCard mac {
        laptopIcon,
        l10n->translate("InstallScreen", "Merivane for Mac"),
        l10n->translate("InstallScreen", "macOS 12 or later · Apple Silicon · 15 MB"),
        l10n->translate("InstallScreen", "Download for Mac (.dmg)"),
        AppConfig::macDownloadUrl(),
        {l10n->translate("InstallScreen", "Download Merivane.dmg and open it."),
         l10n->translate("InstallScreen", "Drag Merivane onto Applications."),
         l10n->translate("InstallScreen", "The first time, if macOS blocks it: System Settings → Privacy & Security → Open Anyway.")},
        false,
        "macCard"};
    // The last argument is the gap used when the cards are stacked.
    auto* desktops = new ResponsivePair(desktopCard(windows, *l10n, c, open(windows.address)),
                                       desktopCard(mac, *l10n, c, open(mac.address)), 16);
    desktops->setObjectName(QStringLiteral("desktopCards"));
    column->addWidget(desktops);
    column->addSpacing(14);

    auto* phoneHeader = new QHBoxLayout;
    phoneHeader->setSpacing(12);
    phoneHeader->addWidget(styledLabel(l10n->translate("InstallScreen", "On your phone"), "titleLarge"));
    phoneHeader->addWidget(new OnboardingChip(l10n->translate("InstallScreen", "Coming soon")));
    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(QStringLiteral("background: %1;").arg(c.outlineVariant.name()));
    // The line takes all the width that the title and the chip leave over.
    phoneHeader->addWidget(rule, 1, Qt::AlignVCenter);
    column->addLayout(phoneHeader);
    auto* phoneText = styledLabel(
        l10n->translate("InstallScreen", "Two apps are coming to the App Store and Google Play. We will email you when they are out."),
        "bodyMedium", "muted");
    phoneText->setWordWrap(true);
    column->addWidget(phoneText);
    auto* phones = new ResponsivePair(
        phoneTile(QStringLiteral("M"), QStringLiteral("MERIVANE"),
                  l10n->translate("InstallScreen", "The whole business on your phone: invoices, stock, reports."),
                  c),
        phoneTile(QStringLiteral("SEF"), QStringLiteral("Velmorin"),
                  l10n->translate("InstallScreen", "Fiscal receipts from a phone or tablet."),
                  c),
        12);
    phones->setObjectName(QStringLiteral("phoneTiles"));
    column->addWidget(phones);

    // Each translation has to keep the %1, which is where the web address goes.
    auto* footer = new QLabel(l10n->translate("InstallScreen", "The same data on the web, Mac and Windows · %1")
                                  .arg(AppConfig::webAddress()));
    footer->setObjectName(QStringLiteral("installFooter"));
    footer->setAlignment(Qt::AlignHCenter);
    OnboardingFrame::Options options;
    options.actions = {new LanguageMenu};
    options.footer = footer;
    // The same width that the body asks for in sizeHint(); a smaller limit here would make that
    // request pointless.
    options.maxWidth = WideBody::contentWidth;
    options.centred = false;
    options.scrolls = true;
    // The frame goes into the layout emptied at the top of build(), so the screen holds one page
    // at a time.
    layout()->addWidget(new OnboardingFrame(body, options));
}

} // namespace merivane

/*
 * Builds the bar above a client's pages for one company and one layout, wide or compact.
 * clientHeader assembles the card and closes its row with moreMenu, which offers the actions that
 * have no button of their own. The company's data, the translated labels and the icon colours are
 * read while building, so a change in them or in the layout calls for a new header. Handlers that
 * navigate or open a link look up the window's providers from their own widget at the moment of
 * the click, and do nothing when there are none.
 */
#include "features/workspace/presentation/client_header.h"

#include "core/config/app_config.h"
#include "core/l10n/widget_l10n.h"
#include "core/platform/url_launcher.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/text_style.h"
#include "features/companies/data/companies_repository.h"
#include "features/declarations/presentation/new_declaration_dialog.h"
#include "features/companies/presentation/client_trait_pills.h"
#include "features/workspace/presentation/client_access_dialog.h"
#include "features/workspace/presentation/client_menu.h"
#include "routing/app_router.h"
#include "routing/router.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace merivane {

namespace {

// Serves both the wide header's button and the compact menu's entry. The launcher comes from the
// providers of the window the widget stands in; outside such a window the call ends without
// effect.
void openEdi(QWidget* context)
{
    if (ProviderContainer* container = providerContainerOf(context))
        container->read(urlLauncherProvider)->open(AppConfig::ediPortalUrl()); // a refusal shows nothing
}

// Both the address and the container must exist. When the agent module has no address, the entry
// still stands in the menu but choosing it does nothing.
void openAgentApp(QWidget* context)
{
    const std::optional<QString> address = appUrl(CompanyModule::agent);
    if (ProviderContainer* container = providerContainerOf(context); container && address)
        container->read(urlLauncherProvider)->open(QUrl(*address));
}

// The menu owns the action and is also the context of the connection, so the handler goes when the
// menu does. The object name is "more:" plus the value, as in "more:edit", and stays the same in
// every language; keep the values unique within the menu.
void addMenuItem(QMenu* menu, const QString& value, AppIcon icon, const QString& label, std::function<void()> run)
{
    const AppTheme theme = AppTheme::of(menu);
    QAction* action = menu->addAction(iconOf(icon, theme.colors().onSurfaceVariant, 18), label);
    action->setObjectName(QStringLiteral("more:") + value);
    QObject::connect(action, &QAction::triggered, menu, [run] { run(); });
}

// The more-menu: declaration and EDI (compact, accounting), access, enter as the business, field
// agents, new invoice, pro-forma, invoice design and edit.
QToolButton* moreMenu(const Company& company, bool compact, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    const auto l10n = l10nFor(parent);
    const AppL10n& t = *l10n;
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("clientMore"));
    button->setToolTip(t.translate("ClientHeader", "More"));
    button->setFixedSize(36, 36);
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(iconOf(AppIcon::moreHoriz, c.onSurfaceVariant, 20));
    button->setIconSize(QSize(20, 20));
    // With InstantPopup a press opens the menu directly, so the button needs no click handler. The
    // style sheet below hides the small arrow Qt would otherwise draw on a button that has a menu.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 10px; background: transparent; }"
                                         "QToolButton::menu-indicator { image: none; width: 0; }")
                              .arg(c.outlineVariant.name()));
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("clientMoreMenu"));
    menu->setMinimumWidth(230);
    // The handlers hold the button through a QPointer, which turns null once the button is
    // destroyed, and each tests it before use. The company and its id are captured as copies,
    // because the reference passed in need not outlive this call.
    const QPointer<QWidget> context(button);
    const QString id = company.id;
    // The counterpart of the test in clientHeader, which shows these two actions as buttons when
    // the layout is wide and the company has accounting. Change both conditions together, or the
    // actions appear twice or nowhere.
    if (compact && company.has(CompanyModule::accounting)) {
        addMenuItem(menu, QStringLiteral("declaration"), AppIcon::add, t.translate("ClientHeader", "New declaration"),
                    [context] { if (context) showNewDeclarationDialog(context); });
        addMenuItem(menu, QStringLiteral("atk"), AppIcon::login, t.translate("ClientHeader", "Open ATK (EDI)"),
                    [context] { if (context) openEdi(context); });
        menu->addSeparator();
    }
    addMenuItem(menu, QStringLiteral("access"), AppIcon::vpnKey, t.translate("ClientHeader", "Client access"),
                [context, company] { if (context) showClientAccessDialog(context, company); });
    addMenuItem(menu, QStringLiteral("enter"), AppIcon::login, t.translate("ClientHeader", "Enter as the business"),
                [context, id] {
                    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
                    if (!container)
                        return;
                    // The acting company is set before the navigation, so the client route opens
                    // with it already in place. Without a container neither step runs.
                    container->notifier(actingAsCompanyProvider).enter(id);
                    container->read(goRouterProvider)->goNamed(toName(AppRoute::client));
                });
    addMenuItem(menu, QStringLiteral("agents"), AppIcon::directions,
                t.translate("ClientHeader", "Field agents"), [context] { if (context) openAgentApp(context); });
    menu->addSeparator();
    // Makes the handler for one route. Path and query are copied into the returned lambda, which
    // outlives this function; references would point at dead locals by the time an entry is
    // chosen. The router is looked up on each trigger.
    const auto go = [context](AppRoute route, QMap<QString, QString> path, QMap<QString, QString> query) {
        return [context, route, path, query] {
            if (GoRouter* router = context ? routerOf(context) : nullptr)
                router->goNamed(toName(route), path, query);
        };
    };
    const QMap<QString, QString> companyPath {{QStringLiteral("companyId"), id}};
    // New invoice and pro-forma lead to the same route; the query proforma=1 is all that tells
    // them apart.
    addMenuItem(menu, QStringLiteral("invoice"), AppIcon::receiptLong, t.translate("ClientHeader", "New invoice"),
                go(AppRoute::saleNew, {}, {}));
    addMenuItem(menu, QStringLiteral("proforma"), AppIcon::requestQuote, t.translate("ClientHeader", "Pro-forma"),
                go(AppRoute::saleNew, {}, {{QStringLiteral("proforma"), QStringLiteral("1")}}));
    addMenuItem(menu, QStringLiteral("design"), AppIcon::palette,
                t.translate("ClientHeader", "Invoice design"), go(AppRoute::companyEdit, companyPath, {}));
    menu->addSeparator();
    addMenuItem(menu, QStringLiteral("edit"), AppIcon::edit, t.translate("ClientHeader", "Edit"),
                go(AppRoute::companyEdit, companyPath, {}));
    // setMenu does not take ownership; the menu is deleted with the button because the button is
    // its parent.
    button->setMenu(menu);
    return button;
}

} // namespace

// Returns the bare pointer out of the provider's shared one, so the caller has no share in the
// router's lifetime. Use it at once and ask again for the next click, as the handlers here do.
GoRouter* routerOf(QWidget* context)
{
    ProviderContainer* container = context ? providerContainerOf(context) : nullptr;
    return container ? container->read(goRouterProvider).get() : nullptr;
}

// Corner and letters scale with the side by whole-number division: a side of 44 gives a radius of
// 11 and letters of 17 px (88 / 5), a side of 36 gives 9 and 14. A blank name leaves an empty
// square of the same size, so the layout does not shift.
QLabel* clientInitialsSquare(const QString& name, int side, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    auto* square = new QLabel(clientInitials(name), parent);
    square->setObjectName(QStringLiteral("clientInitials"));
    square->setFixedSize(side, side);
    square->setAlignment(Qt::AlignCenter);
    square->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; font-weight: 700;"
                                         " font-size: %4px; }")
                              .arg(c.primaryContainer.name(), c.onPrimaryContainer.name())
                              .arg(side / 4)
                              .arg(side * 2 / 5));
    return square;
}

// The caller chooses the object name, so the buttons of header and menu can be told apart. With
// text, the tip also stands beside the arrow, after a blank that sets it off from the icon.
QToolButton* allCompaniesButton(const QString& objectName, const QString& tip, bool withText, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    auto* back = new QToolButton(parent);
    back->setObjectName(objectName);
    back->setCursor(Qt::PointingHandCursor);
    back->setIcon(iconOf(AppIcon::arrowBack, theme.colors().onSurfaceVariant, 18));
    back->setIconSize(QSize(18, 18));
    back->setToolTip(tip);
    back->setAutoRaise(true);
    if (withText) {
        back->setText(QStringLiteral(" ") + tip);
        back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    QObject::connect(back, &QToolButton::clicked, back, [back] {
        if (GoRouter* router = routerOf(back))
            router->goNamed(toName(AppRoute::home));
    });
    return back;
}

// Only the text column has a stretch in the card's row, so it takes the spare width and pushes the
// buttons to the right edge. The profile feeds nothing but the trait pills and so has no effect
// when compact.
QWidget* clientHeader(const Company& company, bool compact, const ClientProfile& profile, QWidget* parent)
{
    const AppTheme theme = AppTheme::of(parent);
    const AppColors& c = theme.colors();
    const auto l10n = l10nFor(parent);
    const AppL10n& t = *l10n;
    auto* card = new QFrame(parent);
    card->setObjectName(QStringLiteral("clientHeader"));
    // The header's buttons never hold the window wider than the compact layout's edge: below it
    // the frame turns compact and the header drops them.
    card->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The selector names this one object: a plain QFrame rule would also reach the labels inside,
    // since QLabel is a QFrame, and draw the line under each of them.
    card->setStyleSheet(QStringLiteral("QFrame#clientHeader { background: %1; border-bottom: 1px solid %2; }")
                            .arg(c.surfaceContainerLowest.name(), c.outlineVariant.name()));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(compact ? 8 : 20, compact ? 8 : 12, compact ? 8 : 20, compact ? 8 : 12);
    row->setSpacing(12);
    if (compact)
        row->addWidget(allCompaniesButton(QStringLiteral("clientHeaderBack"), t.translate("ClientHeader", "Companies"), false, card));
    row->addWidget(clientInitialsSquare(company.name, compact ? 36 : 44, card));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    // The whole name (up to 360 wide, then "…") beside the pills.
    auto* name = styledLabel(company.name, "titleMedium", nullptr, card);
    name->setObjectName(QStringLiteral("clientHeaderName"));
    name->setToolTip(company.name);
    // Polishing gives the label its style sheet font before it is measured. Otherwise the name
    // could be cut by the metrics of another font. The tooltip keeps the whole name for when it is
    // shortened.
    name->ensurePolished();
    name->setText(name->fontMetrics().elidedText(company.name, Qt::ElideRight, 360));
    // It yields its width last, and never holds the window wider than the compact layout's edge.
    name->setMinimumWidth(40);
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    nameRow->addWidget(name, 0);
    if (company.isArchived)
        nameRow->addWidget(new AppPill(t.translate("ClientHeader", "Archived"), PillTone::neutral, AppIcon::none, card));
    // Either the pills or an empty stretch takes the row's spare width, which keeps the name at
    // the left in both layouts.
    if (!compact) {
        auto* pills = new ClientTraitPills(profile, true, card);
        pills->setObjectName(QStringLiteral("clientHeaderTraits"));
        // The pills give way first when the header is narrow.
        pills->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        nameRow->addWidget(pills, 1);
    } else {
        nameRow->addStretch(1);
    }
    texts->addLayout(nameRow);
    auto* facts = new ElidedLabel(clientFactsLine(company, compact), card);
    facts->setObjectName(QStringLiteral("clientHeaderFacts"));
    setTextStyle(facts, "mono", "muted");
    texts->addWidget(facts);
    row->addLayout(texts, 1);

    if (!compact && company.has(CompanyModule::accounting)) {
        auto* declaration = new QPushButton(iconOf(AppIcon::add, c.onPrimary, 18), t.translate("ClientHeader", "New declaration"), card);
        declaration->setObjectName(QStringLiteral("clientNewDeclaration"));
        declaration->setProperty("variant", QStringLiteral("filled"));
        declaration->setCursor(Qt::PointingHandCursor);
        QObject::connect(declaration, &QPushButton::clicked, declaration, [declaration] { showNewDeclarationDialog(declaration); });
        row->addWidget(declaration);
        auto* edi = new QPushButton(iconOf(AppIcon::login, c.primary, 18), t.translate("ClientHeader", "Open ATK (EDI)"), card);
        edi->setObjectName(QStringLiteral("clientOpenEdi"));
        edi->setCursor(Qt::PointingHandCursor);
        QObject::connect(edi, &QPushButton::clicked, edi, [edi] { openEdi(edi); });
        row->addWidget(edi);
    }
    row->addWidget(moreMenu(company, compact, card));
    return card;
}

} // namespace merivane

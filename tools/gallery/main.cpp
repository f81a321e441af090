// A page of every shared component in one theme, for looking at them side by side (not shipped).
//
//   merivane_gallery [--out gallery.png] [--theme dark|light] [--lang sq|en|sr] [--size 1280x1900]
//
// Without --out it opens the page in a window; with --out it writes a PNG and quits.
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/brand.h"
#include "core/widgets/controls.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/figures.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/page_header.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/skeleton.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <cstdio>

using namespace merivane;

namespace {

QWidget* row(std::initializer_list<QWidget*> widgets, int spacing = 12)
{
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch(1);
    return holder;
}

QPushButton* button(const QString& text, const char* variant = nullptr)
{
    auto* b = new QPushButton(text);
    if (variant)
        b->setProperty("variant", QString::fromLatin1(variant));
    return b;
}

QWidget* galleryPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(20);
    column->addWidget(new PageHeader("Ledger", "Journal entries of March 2026", [] {},
                                     {button("Export"), button("New entry", "filled")}));

    column->addWidget(row({new BrandMark(40), new BrandLockup(28, false), new LanguageMenu}));
    column->addWidget(row({new AppPill("Draft", PillTone::neutral), new AppPill("Issued", PillTone::accent, AppIcon::description),
                           new AppPill("Paid", PillTone::success, AppIcon::checkCircle),
                           new AppPill("Due soon", PillTone::warning, AppIcon::warning), new AppPill("Overdue", PillTone::danger)}));
    auto* disabled = button("Disabled", "filled");
    disabled->setEnabled(false);
    auto* error = new QLineEdit("not an amount");
    error->setProperty("error", true);
    column->addWidget(row({button("Save", "filled"), button("Cancel"), button("Details", "text"), disabled,
                           new QLineEdit("1.500,00"), error}));
    column->addWidget(new SectionTitle("Key figures", button("All reports", "text")));
    auto* stats = new QWidget;
    auto* statRow = new QHBoxLayout(stats);
    statRow->setContentsMargins(0, 0, 0, 0);
    statRow->addWidget(new StatTile("Sales", "12.480,00 €", AppIcon::trendingUp));
    statRow->addWidget(new StatTile("Outstanding", "3.215,40 €", AppIcon::receipt, AppTheme::of(page).colors().error));
    statRow->addWidget(new StatTile("VAT due", "1.122,15 €", AppIcon::euro));
    column->addWidget(stats);

    auto* middle = new QWidget;
    auto* grid = new QGridLayout(middle);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(16);
    grid->addWidget(new FactsCard("Company", {{"NUI", "811234567"}, {"Phone", ""}, {"City", "Prishtinë"}}), 0, 0);
    auto* totals = new TotalsBlock({{"Net", "1.000,00 €", false}, {"VAT 18 %", "180,00 €", false}, {"Total", "1.180,00 €", true}});
    grid->addWidget(new AppCard(totals), 0, 1);
    auto* toggles = new QWidget;
    auto* toggleColumn = new QVBoxLayout(toggles);
    toggleColumn->setContentsMargins(0, 0, 0, 0);
    toggleColumn->addWidget(new FilterChips({{"all", "All"}, {"open", "Open"}, {"paid", "Paid"}}, "open", [](const QString&) {}));
    toggleColumn->addWidget(new MonthStepper(QDate(2026, 3, 1), "March 2026", [](QDate) {}));
    toggleColumn->addWidget(row({new AppSwitch(true, [](bool) {}), new AppSwitch(false, [](bool) {}), new AppSwitch(true)}));
    toggleColumn->addWidget(new AppToggleRow("E-mail reminders", "A message before every deadline", true, [](bool) {}));
    grid->addWidget(new AppCard(toggles), 0, 2);
    column->addWidget(middle);

    column->addWidget(new UploadBox("Drop a statement here or choose a file", [] {}));
    auto* states = new QWidget;
    auto* stateRow = new QHBoxLayout(states);
    stateRow->setContentsMargins(0, 0, 0, 0);
    stateRow->addWidget(new AppCard(new EmptyState(AppIcon::inbox, "No invoices yet", "Invoices you issue show here.",
                                                   button("New invoice", "filled"))));
    stateRow->addWidget(new AppCard(new ErrorView(QStringLiteral("The server did not answer."))));
    auto* skeleton = new SkeletonPage(2);
    skeleton->setMinimumHeight(300);
    stateRow->addWidget(new AppCard(skeleton), 1);
    column->addWidget(states);

    auto* card = new QWidget;
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->addWidget(new OnboardingChip("Free for 30 days", AppIcon::checkCircle), 0, Qt::AlignLeft);
    cardColumn->addWidget(new RaisedButton3D("Create the office", [] {}, RaisedButton3D::Options {AppIcon::business}));
    cardColumn->addWidget(new RaisedButton3D("Working…", [] {}, RaisedButton3D::Options {AppIcon::none, true}));
    cardColumn->addWidget(new RaisedButton3D("Later", {}, RaisedButton3D::Options {AppIcon::none, false, false}));
    auto* onboarding = new OnboardingFrame(new OnboardingCard(card), OnboardingFrame::Options {{new LanguageMenu}});
    onboarding->setMinimumHeight(420);
    column->addWidget(onboarding);
    column->addStretch(1);
    return page;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"out", "PNG file to write", "file"});
    parser.addOption({"theme", "dark or light", "mode", "dark"});
    parser.addOption({"lang", "sq, en or sr", "code", "en"});
    parser.addOption({"size", "Window size WxH", "size", "1280x1900"});
    parser.process(app);

    QTemporaryDir dir;
    auto store = PreferencesStore::open(dir.filePath("preferences.json"));
    store->setText(PreferenceKeys::locale, parser.value("lang"));
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store)});
    applyAppTheme(parser.value("theme") == "light" ? Brightness::light : Brightness::dark);

    QWidget window;
    setProviderContainer(&window, &container);
    auto* scroll = new QScrollArea(&window);
    scroll->setWidgetResizable(true);
    scroll->setWidget(galleryPage());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(scroll);
    const QStringList size = parser.value("size").split('x');
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    window.show();
    if (!parser.isSet("out"))
        return QApplication::exec();
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    if (!window.grab().save(parser.value("out"), "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(parser.value("out")));
        return 1;
    }
    std::printf("wrote %s\n", qPrintable(parser.value("out")));
    return 0;
}

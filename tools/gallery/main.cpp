// A page of every shared component in one theme, for looking at them side by side (not shipped).
//
//   merivane_gallery [--out gallery.png] [--theme dark|light] [--lang sq|en|sr] [--size 1280x1900]
//                    [--import choose|preview] [--range-picker] [--scene <fiscal, partner, stock, payroll or rent-a-car scene>]
//                    [--add-ink stamp|signature|both]
//
// Without --out it opens the page in a window; with --out it writes a PNG and quits. --add-ink shows
// the choose step of the add stamp/signature dialog alone, at --size. --import opens
// a step of the import dialog over the page (the PNG is then taken of the screen, dialog included).
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/theme/app_theme.h"
#include "core/widgets/app_card.h"
#include "core/widgets/app_pill.h"
#include "core/widgets/brand.h"
#include "core/widgets/controls.h"
#include "core/widgets/date_range_picker.h"
#include "core/widgets/empty_state.h"
#include "core/widgets/error_view.h"
#include "core/widgets/figures.h"
#include "core/widgets/import_dialog.h"
#include "core/widgets/language_menu.h"
#include "core/widgets/onboarding.h"
#include "core/widgets/page_header.h"
#include "core/widgets/raised_button_3d.h"
#include "core/widgets/skeleton.h"
#include "features/capture/presentation/add_ink_dialog.h"
#include "features/capture/presentation/signature_pad.h"
#include "features/settings/presentation/auto_logout.h"
#include "features/settings/presentation/banks_section.h"
#include "tools/gallery/documents_scenes.h"
#include "tools/gallery/fiscal_scenes.h"
#include "tools/gallery/invoice_scenes.h"
#include "tools/gallery/office_scenes.h"
#include "tools/gallery/partner_scenes.h"
#include "tools/gallery/payroll_scenes.h"
#include "tools/gallery/rent_scenes.h"
#include "tools/gallery/report_scenes.h"
#include "tools/gallery/scene_kit.h"
#include "tools/gallery/stock_scenes.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QCommandLineParser>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace merivane;

namespace {

// Lines the widgets up from the left; the stretch at the end takes the spare width, so they aren't
// pulled apart on a wide page. The layout gives each widget the holder as its parent, so callers
// pass freshly made widgets and don't delete them.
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

// Without a variant the property stays unset rather than empty, so reading it back gives an
// invalid QVariant.
QPushButton* button(const QString& text, const char* variant = nullptr)
{
    auto* b = new QPushButton(text);
    if (variant)
        b->setProperty("variant", QString::fromLatin1(variant));
    return b;
}

// Builds the page from top to bottom and returns it without a parent; the scroll area in main()
// takes ownership. The theme must be applied before this runs, because colours are read while the
// page is being built and is still outside the window.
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
    // A dynamic property, set before the field is first shown, so it is already there when the
    // field is styled.
    error->setProperty("error", true);
    column->addWidget(row({button("Save", "filled"), button("Cancel"), button("Details", "text"), disabled,
                           new QLineEdit("1.500,00"), error}));
    column->addWidget(new SectionTitle("Key figures", button("All reports", "text")));
    auto* stats = new QWidget;
    auto* statRow = new QHBoxLayout(stats);
    statRow->setContentsMargins(0, 0, 0, 0);
    statRow->addWidget(new StatTile("Sales", "12.480,00 €", AppIcon::trendingUp));
    // The error colour is looked up once, here, and handed over as a value, with the page still
    // parentless. That is why main() calls applySceneTheme() before galleryPage().
    statRow->addWidget(new StatTile("Outstanding", "3.215,40 €", AppIcon::receipt, AppTheme::of(page).colors().error));
    statRow->addWidget(new StatTile("VAT due", "1.122,15 €", AppIcon::euro));
    column->addWidget(stats);

    auto* middle = new QWidget;
    auto* grid = new QGridLayout(middle);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(16);
    // The phone is empty, which puts a fact without a value next to two that have one.
    grid->addWidget(new FactsCard("Company", {{"NUI", "811234567"}, {"Phone", ""}, {"City", "Prishtinë"}}), 0, 0);
    // Nothing adds these up: they are ready-made strings. 18 % of 1.000,00 is 180,00 and the total
    // is 1.180,00, so a change to one figure means changing the others by hand.
    auto* totals = new TotalsBlock({{"Net", "1.000,00 €", false}, {"VAT 18 %", "180,00 €", false}, {"Total", "1.180,00 €", true}});
    grid->addWidget(new AppCard(totals), 0, 1);
    auto* toggles = new QWidget;
    auto* toggleColumn = new QVBoxLayout(toggles);
    toggleColumn->setContentsMargins(0, 0, 0, 0);
    toggleColumn->addWidget(new FilterChips({{"all", "All"}, {"open", "Open"}, {"paid", "Paid"}}, "open", [](const QString&) {}));
    // The date and its label are passed separately, so both have to name the same month.
    toggleColumn->addWidget(new MonthStepper(QDate(2026, 3, 1), "March 2026", [](QDate) {}));
    // The first two switches get a handler that does nothing, the third gets none at all.
    toggleColumn->addWidget(row({new AppSwitch(true, [](bool) {}), new AppSwitch(false, [](bool) {}), new AppSwitch(true)}));
    toggleColumn->addWidget(new AppToggleRow("E-mail reminders", "A message before every deadline", true, [](bool) {}));
    grid->addWidget(new AppCard(toggles), 0, 2);
    column->addWidget(middle);

    column->addWidget(new UploadBox("Drop a statement here or choose a file", [] {}));
    // The same box while files are dragged over it (main() starts the drag once the page shows).
    auto* dragged = new UploadBox("Drop the files to upload them", [] {});
    // main() finds the box by this name with findChild(). The two strings must stay the same, or
    // the lookup gives null and the box is shown without its drag look.
    dragged->setObjectName("draggedUploadBox");
    // The handler ignores the files it gets, so dropping something on this box in the open window
    // has no effect here.
    dragged->setDropHandler({}, 50 * megabyte, [](QList<PickedFile>) {});
    column->addWidget(dragged);
    // The office's bank names and this device's automatic sign-out, as the settings place them.
    auto* settings = new QWidget;
    auto* settingsRow = new QHBoxLayout(settings);
    settingsRow->setContentsMargins(0, 0, 0, 0);
    settingsRow->addWidget(new BanksSection, 1);
    // Both sections share the width equally; the alignment keeps this one at its own height at the
    // top instead of stretching it to the height of the banks.
    settingsRow->addWidget(new DeviceSection, 1, Qt::AlignTop);
    column->addWidget(settings);
    // A drawn signature and an empty pad with its hint.
    auto* drawn = new SignatureController(page);
    // Each inner list is one stroke. The first has nine points, so it becomes one start() and
    // eight extend() calls; the last has a single point and becomes a start() alone, a dot.
    const QList<QPointF> strokes[] = {{{30, 150}, {50, 90}, {70, 60}, {90, 80}, {85, 140}, {110, 110}, {150, 70}, {170, 120}, {200, 100}},
                                      {{210, 130}, {260, 125}, {320, 118}}, {{120, 170}}};
    for (const QList<QPointF>& stroke : strokes) {
        // first() needs at least one point, so a stroke added to the table above must not be
        // empty.
        drawn->start(stroke.first());
        // mid(1) skips the point already given to start(); for the one-point stroke it is empty
        // and the loop body doesn't run.
        for (const QPointF& point : stroke.mid(1))
            drawn->extend(point);
    }
    auto* pads = new QWidget;
    auto* padRow = new QHBoxLayout(pads);
    padRow->setContentsMargins(0, 0, 0, 0);
    padRow->addWidget(new SignaturePad(drawn, 220, "Sign here"), 1);
    // A second controller that gets no strokes; sharing the first one would show the drawn
    // signature here as well.
    padRow->addWidget(new SignaturePad(new SignatureController(page), 220, "Sign here"), 1);
    column->addWidget(pads);
    auto* states = new QWidget;
    auto* stateRow = new QHBoxLayout(states);
    stateRow->setContentsMargins(0, 0, 0, 0);
    stateRow->addWidget(new AppCard(new EmptyState(AppIcon::inbox, "No invoices yet", "Invoices you issue show here.",
                                                   button("New invoice", "filled"))));
    stateRow->addWidget(new AppCard(new ErrorView(QStringLiteral("The server did not answer."))));
    auto* skeleton = new SkeletonPage(2);
    // A fixed lower bound on the height, so the placeholder keeps room in the row whatever its
    // neighbours need.
    skeleton->setMinimumHeight(300);
    // The only card in the row with a stretch factor, so the spare width goes to it.
    stateRow->addWidget(new AppCard(skeleton), 1);
    column->addWidget(states);

    auto* card = new QWidget;
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->addWidget(new OnboardingChip("Free for 30 days", AppIcon::checkCircle), 0, Qt::AlignLeft);
    cardColumn->addWidget(new RaisedButton3D("Create the office", [] {}, RaisedButton3D::Options {AppIcon::business}));
    cardColumn->addWidget(new RaisedButton3D("Working…", [] {}, RaisedButton3D::Options {AppIcon::none, true}));
    cardColumn->addWidget(new RaisedButton3D("Later", {}, RaisedButton3D::Options {AppIcon::none, false, false}));
    auto* onboarding = new OnboardingFrame(new OnboardingCard(card), OnboardingFrame::Options {{new LanguageMenu}});
    // The frame sits in a scrolled column, where the window's height doesn't hold it open; the
    // minimum gives it room around the card.
    onboarding->setMinimumHeight(420);
    column->addWidget(onboarding);
    column->addStretch(1);
    return page;
}

// The row type the import dialog is instantiated with. No object of it is filled in here: the
// choose step's parser returns an empty result, and the preview step works on ready-made lines.
struct SampleClient {
    QString name;
    QString nui;
    QString city;
};

// The texts are set by position, so their order has to follow the fields of ImportDialogTexts. The
// sheet carries the column headings and no client rows.
ImportDialogTexts sampleImportTexts()
{
    return ImportDialogTexts {
        QStringLiteral("Import the client list from Excel or CSV"),
        QStringLiteral("One row per client: name and NUI are required, the other columns are optional. Clients "
                       "already on file are updated; new ones are added."),
        XlsxSheet {QStringLiteral("Klientet"), {{QStringLiteral("Emri"), QStringLiteral("NUI"), QStringLiteral("Qyteti")}}, 1, {}, {}},
        QStringLiteral("klientet")};
}

// Opens one step of the import dialog over the page, as a register's screen would.
void openImportStep(QWidget* window, const QString& step)
{
    // Only the exact word "choose" opens the first step; any other value, a misspelt one too,
    // falls through to the preview.
    if (step == QLatin1String("choose")) {
        // The parser returns an empty ParsedImport whatever table it is given, so a file picked in
        // the open window yields no clients.
        showImportDialog<SampleClient>(
            window, sampleImportTexts(), [](const ImportedTable&) { return ParsedImport<SampleClient> {}; },
            [](const SampleClient& c) { return c.name; });
        return;
    }
    const QList<QString> lines {
        QStringLiteral("Alfa Trade SH.P.K. · 811234567 · Prishtinë"), QStringLiteral("Berisha Consulting · 810987654 · Prizren"),
        QStringLiteral("Dardania Pharm · 811002003 · Pejë"), QStringLiteral("Ereniku Rent a Car · 811445566 · Gjakovë"),
        QStringLiteral("Fjolla Bakery · 812334455 · Ferizaj"), QStringLiteral("Gjeli Market · 811778899 · Mitrovicë"),
        QStringLiteral("Hana Dental · 810556677 · Gjilan"), QStringLiteral("Iliria Build · 811990011 · Podujevë")};
    // The counts 12 and 3 are passed apart from the list, which has eight lines; they aren't
    // worked out from it, and changing the lines leaves them as they are.
    import_dialog::confirmPreview(window, 12, 3, lines);
}

// The add stamp/signature dialog's first step, as the sheet shows it.
int runAddInk(const QString& kind, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    // The theme comes before the panel is made. Unlike the gallery page, this path sets up no
    // ProviderContainer: the panel gets its texts directly from lookupAppL10n().
    applySceneTheme(theme);
    QWidget window;
    makeBackdrop(window);
    auto* layout = new QVBoxLayout(&window);
    // Only "both" and "signature" are compared; everything else, including an unknown kind, shows
    // the stamp.
    const InkKind ink = kind == u"both" ? InkKind::both : kind == u"signature" ? InkKind::signature : InkKind::stamp;
    layout->addWidget(new AddInkPanel(ink, nullptr, lookupAppL10n(lang), {}));
    resizeTo(window, size);
    window.show();
    // The window is a local, so exec() has to run inside this function: it returns once the window
    // is closed, and only then is the window destroyed.
    if (out.isEmpty())
        return QApplication::exec();
    // Gives the window time to lay out and paint before it is grabbed. grab() renders the widget
    // itself, so nothing lying over it on the screen gets into the PNG.
    settle(200);
    return writeShot(window.grab(), out);
}

} // namespace

// Picks one of three things to show, in this order: the add-ink panel, a named scene, or the full
// page. The first two return early with their own exit code, so --import and --range-picker count
// only for the full page.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"out", "PNG file to write", "file"});
    parser.addOption({"theme", "dark or light", "mode", "dark"});
    parser.addOption({"lang", "sq, en or sr", "code", "en"});
    parser.addOption({"size", "Window size WxH", "size", "1280x1900"});
    parser.addOption({"import", "Open a step of the import dialog: choose or preview", "step"});
    parser.addOption({"range-picker", "Open the date-range picker over the page"});
    parser.addOption({"add-ink", "Show the add stamp/signature dialog for stamp, signature or both", "kind"});
    // The lists come from the scene files themselves, so a scene added to one of them shows up in
    // --help without a change here.
    parser.addOption({"scene", "A fiscal scene: " + fiscalSceneNames().join(", ") + "; a partner scene: " + partnerSceneNames().join(", ")
                                   + "; a stock scene: " + stockSceneNames().join(", ")
                                   + "; a payroll scene: " + payrollSceneNames().join(", ")
                                   + "; an office scene: " + officeSceneNames().join(", ")
                                   + "; a rent-a-car scene: " + rentSceneNames().join(", ")
                                   + "; a reports scene: " + reportSceneNames().join(", ")
                                   + "; an invoice scene: " + invoiceSceneNames().join(", ")
                                   + "; a documents scene: " + documentsSceneNames().join(", "),
                      "name"});
    // process() ends the program by itself for --help, an unknown option or a missing value. The
    // values are not checked against the choices named in the help text; they go on as plain
    // strings.
    parser.process(app);
    if (parser.isSet("add-ink"))
        return runAddInk(parser.value("add-ink"), parser.value("theme"), parser.value("lang"), parser.value("size"), parser.value("out"));
    // The families are asked one after the other and the first that knows the name runs it. Scene
    // names must therefore be unique across families: one listed twice would reach only the
    // earlier family.
    if (parser.isSet("scene") && invoiceSceneNames().contains(parser.value("scene")))
        return runInvoiceScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"), parser.value("out"));
    if (parser.isSet("scene") && documentsSceneNames().contains(parser.value("scene")))
        return runDocumentsScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"), parser.value("out"));
    if (parser.isSet("scene") && stockSceneNames().contains(parser.value("scene")))
        return runStockScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"), parser.value("out"));
    if (parser.isSet("scene") && partnerSceneNames().contains(parser.value("scene")))
        return runPartnerScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"),
                               parser.value("out"));
    if (parser.isSet("scene") && officeSceneNames().contains(parser.value("scene")))
        return runOfficeScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"),
                              parser.value("out"));
    if (parser.isSet("scene") && rentSceneNames().contains(parser.value("scene")))
        return runRentScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"), parser.value("out"));
    if (parser.isSet("scene") && reportSceneNames().contains(parser.value("scene")))
        return runReportScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"),
                              parser.value("out"));
    if (parser.isSet("scene") && payrollSceneNames().contains(parser.value("scene")))
        return runPayrollScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"),
                               parser.value("out"));
    // Whatever name is left goes to the fiscal scenes without a check against fiscalSceneNames(),
    // so a misspelt name ends up here too. This branch has to stay last.
    if (parser.isSet("scene"))
        return runFiscalScene(parser.value("scene"), parser.value("theme"), parser.value("lang"), parser.value("size"),
                              parser.value("out"));

    // Locals are destroyed in reverse order: window, container, store, then this directory. The
    // directory is declared first so that it outlasts the preferences made in it.
    QTemporaryDir dir;
    auto store = scenePreferences(dir, parser.value("lang"));
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store)});
    applySceneTheme(parser.value("theme"));

    QWidget window;
    // Attached before the window has any children, so the page's widgets join a window that
    // already has its container.
    setProviderContainer(&window, &container);
    auto* scroll = new QScrollArea(&window);
    // Lets the page follow the width of the view; without it the page would keep its own size when
    // the window is resized.
    scroll->setWidgetResizable(true);
    scroll->setWidget(galleryPage());
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(scroll);
    resizeTo(window, parser.value("size"));
    window.show();
    // Comes after show(), so the dialog opens over a window that is already visible.
    if (parser.isSet("import"))
        openImportStep(&window, parser.value("import"));
    QMimeData dragData;
    // The running program's own path serves as the dragged file because it exists on any machine.
    // Only a drag-enter is sent, never a drop, so the file isn't handed to the box's handler.
    dragData.setUrls({QUrl::fromLocalFile(QCoreApplication::applicationFilePath())});
    if (auto* dragged = window.findChild<UploadBox*>("draggedUploadBox")) {
        // sendEvent() delivers at once, so the event can live on the stack. No leave or drop
        // follows, and the box stays in its dragged state for the picture.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dragData, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dragged, &enter);
    }
    // The dialog and the picker lie over the page, and window.grab() would render the page without
    // them; in these cases the picture is taken of the screen.
    const bool overPage = parser.isSet("import") || parser.isSet("range-picker");
    if (parser.isSet("range-picker")) {
        // The chosen range, 9 March to 17 April 2026, crosses a month end and lies well inside the
        // outer dates, 1 January 2026 to 31 December 2027.
        auto picking = showDateRangePicker(&window, {QDate(2026, 3, 9), QDate(2026, 4, 17)}, QDate(2026, 1, 1), QDate(2027, 12, 31));
        // The picker's task finishes only when the user has chosen, so it is connected, not waited
        // for; waiting would hold up the shot below. The chosen range is dropped.
        QCoro::connect(std::move(picking), &window, [](const std::optional<std::pair<QDate, QDate>>&) {});
    }
    if (!parser.isSet("out"))
        return QApplication::exec();
    // One pass handles what is pending, and that work can queue more, such as a layout that leads
    // to a repaint. Repeated passes let such chains run out.
    for (int i = 0; i < 50; ++i)
        QApplication::processEvents();
    // Lets the hover look of the dragged box fade in fully.
    settle(400);
    return writeShot(overPage ? screenShotOf(window) : window.grab(), parser.value("out"));
}

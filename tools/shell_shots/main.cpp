// Writes PNGs of the application shell with a signed-in demo user and a few sample clients (or the
// demo data set), for
// looking at the shell's layouts, themes and languages without a person at the desk.
//
//   merivane_shell_shots --out shot.png [--scenario office|owner|acting|demo|pending|rejected] [--location /] [--size 1280x800]
//                        [--theme dark|light] [--lang sq|en|sr] [--collapsed] [--drawer] [--search query] [--guard]
//                        [--presets] (a client page with its presets open, and a few declarations and books)
//                        [--books] [--produce registered|upload]
//                        [--tab n] (the page's first tab bar at tab n) [--click objectName] (press it, grab its dialog)
//                        [--boxes] (the boxes of the first declaration on /deklarimet)
//                        [--replace-question] (on /deklarimet: the question before a submitted declaration is replaced)
#include "app/startup.h"
#include "core/async/errors.h"
#include "core/config/clock.h"
#include "core/preferences/preferences_service.h"
#include "features/settings/presentation/settings_screen.h"
#include "features/auth/data/auth_providers.h"
#include "features/auth/data/local_auth_repository.h"
#include "features/books/data/book_service.h"
#include "features/books/presentation/produce_book_dialog.h"
#include "features/declarations/presentation/declarations_screen.h"
#include "features/declarations/presentation/new_declaration_dialog.h"
#include "features/companies/data/companies_repository.h"
#include "features/applications/data/company_applications_repository.h"
#include "features/companies/data/staff_check.h"
#include "features/firm/data/firm_settings_repository.h"
#include "core/widgets/text_form_field.h"
#include "features/arbk/presentation/arbk_name_field.h"
#include "features/companies/presentation/new_client_wizard.h"
#include "features/shell/presentation/app_shell.h"
#include "features/companies/presentation/client_search.h"
#include "features/shell/presentation/shell_body.h"
#include "features/firm/data/firm_lists.h"
#include "features/workspace/presentation/client_page_screen.h"
#include "routing/app_router.h"
#include "routing/router_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>
#include <QTabBar>
#include <QTimer>
#include <QTemporaryDir>

#include <cstdio>

using namespace merivane;

namespace {

// Name is decoded as UTF-8 because company names may hold Albanian letters; id and number are
// plain ASCII. The firm id is the same one the sample applications carry.
Company sample(const char* id, const char* name, const char* nui, QList<CompanyModule> modules)
{
    Company c;
    c.id = QString::fromLatin1(id);
    c.firmId = QStringLiteral("firm-demo");
    c.name = QString::fromUtf8(name);
    c.nui = QString::fromLatin1(nui);
    c.modules = std::move(modules);
    return c;
}

// Returns one application, either waiting or turned down. Its date, 16 March 2025, is the day
// before the fixed clock's day.
QList<CompanyApplication> sampleApplications(bool pending)
{
    CompanyApplication application;
    application.id = QStringLiteral("a1");
    application.firmId = QStringLiteral("firm-demo");
    application.status = pending ? QStringLiteral("pending") : QStringLiteral("rejected");
    // The company is still a nested row here, as no Company exists before approval. It has two
    // units with different activities, so the page has more than one unit to list.
    application.company = Row {{"name", "Bora Caffe"}, {"nui", "811223344"}, {"city", "Prizren"},
                               {"units", {{{"name", "Bora Caffe"}, {"activities", {"catering"}}}, {{"name", "Bora Market"}, {"activities", {"retail"}}}}}};
    // The note gives the reason for a rejection, so a waiting application has none.
    if (!pending)
        application.reviewNote = QStringLiteral("The certificate belongs to another business. Send the ARBK certificate of Bora Caffe.");
    application.createdAt = QDateTime(QDate(2025, 3, 16), QTime(11, 0));
    return {application};
}

// What the client page of c1 lists: a few declarations and books of 2025.
QList<Declaration> sampleDeclarations(bool februarySubmitted = false)
{
    // The order matters: WM of February has to stay first, because the februarySubmitted case
    // below picks it by position.
    QList<Declaration> declarations;
    for (const auto& [type, period, submitted] : {std::tuple {DeclarationType::wm, "2025-02", false}, {DeclarationType::tv, "2025-01", true},
                                                 {DeclarationType::ql, "2025-T1", false}, {DeclarationType::wm, "2025-01", true}}) {
        Declaration d;
        d.companyId = QStringLiteral("c1");
        d.companyName = QStringLiteral("Dardania Trade SH.P.K.");
        d.type = type;
        d.period = QString::fromLatin1(period);
        // The id is derived from company, type and period, so a declaration started for the same
        // three is recognised as the same one. The question before a replacement depends on this.
        d.id = Declaration::idFor(d.companyId, type, d.period);
        // The total is tax plus contributions, 312.40 + 420 = 732.40; the gross pay of 4200 is
        // shown but not added. The same boxes are used for each type, as they serve only to fill
        // the page.
        d.boxes = {{QStringLiteral("Paga bruto"), 4200}, {QStringLiteral("Tatimi"), 312.4}, {QStringLiteral("Kontributet"), 420}};
        d.total = 732.4;
        // The list is empty only in the first pass, so februarySubmitted changes the February WM
        // alone. The other declarations keep the state given in their tuple.
        const bool isSubmitted = submitted || (februarySubmitted && declarations.isEmpty());
        d.status = isSubmitted ? DeclarationStatus::submitted : DeclarationStatus::draft;
        if (isSubmitted)
            d.submittedAt = QDateTime(QDate(2025, 3, 12), QTime(11, 0));
        d.createdAt = QDateTime(QDate(2025, 3, 10), QTime(9, 0));
        declarations.append(d);
    }
    return declarations;
}

// Two monthly books with VAT and one quarterly purchase book without it, all belonging to c1 like
// the declarations, so they show up on the same client page.
QList<AtkBook> sampleBooks()
{
    QList<AtkBook> books;
    for (const auto& [kind, period, vat] : {std::tuple {BookKind::sales, "2025-02", true}, {BookKind::purchases, "2025-02", true},
                                           {BookKind::purchases, "2025-T1", false}}) {
        AtkBook book;
        book.companyId = QStringLiteral("c1");
        book.kind = kind;
        book.period = QString::fromLatin1(period);
        book.rowsCount = 7;
        book.total = 980;
        book.vat = vat;
        book.createdAt = QDateTime(QDate(2025, 3, 3), QTime(10, 0));
        books.append(book);
    }
    return books;
}

// Turns the event loop by hand, since main does not enter app.exec(). A turn ends after 5 ms or
// when no events are left, so settle(100) takes about half a second at most, unless a handler runs
// longer. Call it after each step whose result the next step looks for, above all before searching
// for a dialog that was just opened.
void settle(int turns)
{
    for (int i = 0; i < turns; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QApplication::sendPostedEvents();
    }
}

} // namespace

// Prepares preferences and overrides, starts the session, signs in, brings the shell into the
// wanted state and opens the location. After that, each option block may open something and point
// grabbed at it. The blocks run in a fixed order, so when several are given the last one to set
// grabbed decides the picture.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Merivane"));
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("out"), QStringLiteral("PNG file"), QStringLiteral("file"), QStringLiteral("shell.png")});
    parser.addOption({QStringLiteral("scenario"), QStringLiteral("office, owner or acting"), QStringLiteral("name"), QStringLiteral("office")});
    parser.addOption({QStringLiteral("location"), QStringLiteral("Location"), QStringLiteral("path"), QStringLiteral("/")});
    parser.addOption({QStringLiteral("size"), QStringLiteral("WxH"), QStringLiteral("size"), QStringLiteral("1280x800")});
    parser.addOption({QStringLiteral("theme"), QStringLiteral("dark or light"), QStringLiteral("mode"), QStringLiteral("dark")});
    parser.addOption({QStringLiteral("lang"), QStringLiteral("sq, en or sr"), QStringLiteral("code"), QStringLiteral("sq")});
    parser.addOption({QStringLiteral("collapsed"), QStringLiteral("Collapse the rail")});
    parser.addOption({QStringLiteral("drawer"), QStringLiteral("Open the compact drawer")});
    parser.addOption({QStringLiteral("presets"), QStringLiteral("Open a client page's presets, with sample declarations and books")});
    parser.addOption({QStringLiteral("search"), QStringLiteral("Grab the client search dialog instead, with this query"),
                      QStringLiteral("query")});
    parser.addOption({QStringLiteral("guard"), QStringLiteral("Grab the client-change question instead")});
    parser.addOption({QStringLiteral("wizard"), QStringLiteral("Open the new-client wizard at this step (0 to 3) with sample input"),
                      QStringLiteral("step")});
    parser.addOption({QStringLiteral("apply"), QStringLiteral("New companies go through applications")});
    parser.addOption({QStringLiteral("books"), QStringLiteral("Store sales and purchase books of two months for each client first")});
    parser.addOption({QStringLiteral("produce"), QStringLiteral("Grab the produce-book dialog with this source (registered or upload)"),
                      QStringLiteral("source")});
    parser.addOption({QStringLiteral("section"), QStringLiteral("On /settings: the section to show (0 office .. 7 this device)"),
                      QStringLiteral("index")});
    parser.addOption({QStringLiteral("tab"), QStringLiteral("Show this tab of the page's first tab bar"), QStringLiteral("index")});
    parser.addOption({QStringLiteral("click"), QStringLiteral("Press the button of this object name and grab the dialog it opens"),
                      QStringLiteral("name")});
    parser.addOption({QStringLiteral("replace-question"), QStringLiteral("On /deklarimet: start WM of February for the first client, whose February WM is submitted, and grab the question")});
    parser.addOption({QStringLiteral("boxes"), QStringLiteral("On the declarations page: grab the boxes of the first listed declaration")});
    parser.addOption({QStringLiteral("select"), QStringLiteral("Select this company before opening the location"), QStringLiteral("id")});
    parser.addOption({QStringLiteral("not-staff"), QStringLiteral("Show the pages as a user who is not staff (the fiscal page's status layout)")});
    parser.process(app);

    // The preferences live in a directory that is removed at the end, so the user's own settings
    // are neither read nor changed.
    QTemporaryDir dir;
    const QString prefsPath = dir.filePath(QStringLiteral("preferences.json"));
    {
        // The store is written and flushed inside its own scope, so the file is complete and
        // closed over before startMerivane opens the same path and reads theme, language and rail
        // state from it.
        auto store = PreferencesStore::open(prefsPath);
        store->setText(PreferenceKeys::themeMode, parser.value(QStringLiteral("theme")));
        store->setText(PreferenceKeys::locale, parser.value(QStringLiteral("lang")));
        store->setBoolean(PreferenceKeys::railCollapsed, parser.isSet(QStringLiteral("collapsed")));
        store->flush();
    }
    // The ids are used again further down: c1 owns the sample declarations and books and is the
    // owner's company, and c2 is the one the acting scenario enters. The modules differ so that
    // clients with different feature sets appear side by side.
    const QList<Company> companies {
        sample("c1", "Dardania Trade SH.P.K.", "811234567", {CompanyModule::accounting, CompanyModule::pos}),
        sample("c2", "Prishtina Bau", "810998877", {CompanyModule::accounting}),
        sample("c3", "Kafe Sheshi", "811556677", {CompanyModule::sef}),
    };
    const QString scenario = parser.value(QStringLiteral("scenario"));
    // Kept as a shared pointer, because main signs in on the very object that the container hands
    // to the application.
    auto auth = std::make_shared<LocalAuthRepository>();
    std::vector<Override> overrides {authRepositoryProvider.overrideWithValue(auth)};
    // "demo" shows the demo data set as it is; the others a fixed office on a fixed day.
    if (scenario != QStringLiteral("demo")) overrides.insert(overrides.end(), {
        companiesStreamProvider.overrideWithValue(companies),
        firmIsOfficeProvider.overrideWithValue(true),
        firmNameProvider.overrideWithValue(QString::fromUtf8("Zyra Kontabël Berisha")),
        // Three days before the VAT return of February, so the bell has something to count.
        clockProvider.overrideWithValue(std::make_shared<const FixedClock>(QDateTime(QDate(2025, 3, 17), QTime(9, 0)))),
    });
    // Both options need declarations to show. Only --replace-question asks for the February WM as
    // submitted, since a draft would not raise that question.
    if (parser.isSet(QStringLiteral("presets")) || parser.isSet(QStringLiteral("replace-question")))
        overrides.insert(overrides.end(), {firmDeclarationsProvider.overrideWithValue(sampleDeclarations(parser.isSet(QStringLiteral("replace-question")))),
                                           firmBooksProvider.overrideWithValue(sampleBooks())});
    // The pending and rejected scenarios add this same override themselves below, so it is left
    // out here for them.
    if (parser.isSet(QStringLiteral("not-staff")) && scenario != QStringLiteral("pending") && scenario != QStringLiteral("rejected"))
        overrides.push_back(isStaffProvider.overrideWithValue(false));
    // The owner scenario ties the signed-in user to c1, the company that also has the sample
    // declarations and books.
    if (scenario == QStringLiteral("owner"))
        overrides.push_back(ownerCompanyIdProvider.overrideWithValue(QStringLiteral("c1")));
    if (parser.isSet(QStringLiteral("apply")))
        overrides.push_back(applyModeProvider.overrideWithValue(true));
    // A firm without companies whose application waits for review, or was turned down.
    if (scenario == QStringLiteral("pending") || scenario == QStringLiteral("rejected"))
        overrides.insert(overrides.end(), {applyModeProvider.overrideWithValue(true), companiesStreamProvider.overrideWithValue({}),
                                           isStaffProvider.overrideWithValue(false),
                                           myApplicationsProvider.overrideWithValue(sampleApplications(scenario == QStringLiteral("pending")))});
    std::unique_ptr<AppSession> session;
    try {
        // The overrides are moved into the session, so nothing can be added to them after this
        // call.
        session = startMerivane({prefsPath, parser.value(QStringLiteral("location")), std::move(overrides)});
        // The demo credentials come from the application's own settings, so none are passed on the
        // command line. Signing in happens inside the try block too, so a failure there is
        // reported like a failed start.
        const DemoAuthSettings demo = demoAuthSettings();
        auth->signIn(demo.email, demo.password);
    } catch (...) {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(errorMessageOf(std::current_exception())));
        return 1;
    }
    const QStringList size = parser.value(QStringLiteral("size")).split(QLatin1Char('x'));
    // value() yields an empty text for a missing part, which becomes 0 instead of reading past the
    // end of the list.
    session->window->resize(size.value(0).toInt(), size.value(1).toInt());
    session->window->show();
    // Lets the signed-in shell come up before its state is changed from outside.
    settle(100);
    auto router = session->container->read(goRouterProvider);
    // Entered before the location is opened below, so the page is opened while already acting for
    // c2.
    if (scenario == QStringLiteral("acting"))
        session->container->notifier(actingAsCompanyProvider).enter(QStringLiteral("c2"));
    if (parser.isSet(QStringLiteral("books"))) {
        // Taken from the application's clock and not from the system, so the books fall into
        // months that the pages regard as recent.
        const QDate today = session->container->read(clockProvider)->today();
        for (const Company& company : session->container->read(firmCompaniesProvider)) {
            BookRun run;
            run.company = company;
            run.kinds = {BookKind::sales, BookKind::purchases};
            // The two months before the current one. With the fixed day of 17 March 2025 these are
            // months 1 and 2, and the year is 2025.
            run.months = {today.addMonths(-2).month(), today.addMonths(-1).month()};
            run.year = today.addMonths(-1).year();
            // Waits for each client's run to end before the next begins, so the books are stored
            // by the time the page is opened.
            QCoro::waitFor(BookService::run(Ref(*session->container, {}), run, std::make_shared<int>(0)));
        }
    }
    if (parser.isSet(QStringLiteral("select"))) {
        // Selecting is asynchronous; it is waited for and given some turns, so the page opens for
        // the chosen company.
        QCoro::waitFor(session->container->notifier(selectedCompanyIdProvider).select(parser.value(QStringLiteral("select"))));
        settle(50);
    }
    // The location was already passed at start-up. It is opened again here because the user, the
    // acting company, the books and the selection have been put in place since then.
    router->go(parser.value(QStringLiteral("location")));
    settle(200);
    if (parser.isSet(QStringLiteral("presets"))) {
        // Does nothing on a page without this tab; the window is then grabbed as it is. The other
        // blocks that look up a screen behave the same way.
        if (auto* tab = session->window->findChild<DeclarationsTab*>())
            tab->setPresetsExpanded(true);
        settle(50);
    }
    if (parser.isSet(QStringLiteral("drawer"))) {
        // The drawer belongs to the shell's body and is part of the window, so grabbed does not
        // need to change.
        if (auto* shell = session->window->findChild<AppShell*>())
            shell->body()->openDrawer();
        settle(50);
    }
    if (parser.isSet(QStringLiteral("section"))) {
        // The number is cast without a check, so it has to be a valid section, 0 to 7 by the
        // option's help text.
        if (auto* settings = session->window->findChild<SettingsScreen*>())
            settings->select(static_cast<SettingsSection>(parser.value(QStringLiteral("section")).toInt()));
        settle(100);
    }
    if (parser.isSet(QStringLiteral("tab"))) {
        // The search also returns tab bars on hidden pages, so the first visible one is used and
        // the loop stops there.
        for (QTabBar* bar : session->window->findChildren<QTabBar*>())
            if (bar->isVisible()) {
                bar->setCurrentIndex(parser.value(QStringLiteral("tab")).toInt());
                break;
            }
        settle(100);
    }
    // The window is the picture unless a block below finds a dialog, which is a window of its own
    // and would not appear in a grab of this one.
    QWidget* grabbed = session->window.get();
    // Points grabbed at a visible dialog and leaves it alone when there is none. Must be called
    // after settle, since a dialog that has not been shown yet is skipped.
    const auto topDialog = [&grabbed] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w))
                grabbed = w;
    };
    if (parser.isSet(QStringLiteral("click"))) {
        for (QAbstractButton* button : session->window->findChildren<QAbstractButton*>(parser.value(QStringLiteral("click"))))
            if (button->isVisible()) {
                // The click is delivered from the event loop, during the settle below, and not
                // from inside this loop over the buttons. With the button as context, the timer is
                // dropped if the button is destroyed first.
                QTimer::singleShot(0, button, &QAbstractButton::click);
                break;
            }
        settle(150);
        topDialog();
    }
    if (parser.isSet(QStringLiteral("replace-question"))) {
        // The task is connected with an empty callback and not waited for, so main carries on and
        // can work the dialog while it is open.
        if (auto* page = session->window->findChild<DeclarationsScreen*>())
            QCoro::connect(showNewDeclarationDialog(page), page, [] {});
        settle(100);
        // activeModalWidget() is null when no dialog came up, so it is tested before the form is
        // looked for inside it.
        if (auto* form = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<NewDeclarationForm*>() : nullptr) {
            form->setType(DeclarationType::wm);
            // Type and client have to match the submitted declaration in the sample data, which is
            // the WM of c1 for February. Another choice would find nothing to replace.
            form->setSelected(QStringLiteral("c1"), true);
            settle(20);
            // Started from the event loop, so the question appears during the settle below while
            // main is free to go on to the grab.
            QTimer::singleShot(0, form, [form] { QCoro::connect(form->start(), form, [] {}); });
        }
        settle(100);
        // Asked for again, because the question is a modal dialog opened on top of the form. If no
        // question came up, this is still the form's dialog.
        if (QApplication::activeModalWidget())
            grabbed = QApplication::activeModalWidget();
    }
    if (parser.isSet(QStringLiteral("boxes"))) {
        // The list is tested first because first() must not be called on an empty one. Without
        // declarations no dialog opens and the window is grabbed.
        if (auto* page = session->window->findChild<DeclarationsScreen*>(); page && !page->listed().isEmpty())
            page->showBoxes(page->listed().first());
        settle(50);
        topDialog();
    }
    if (parser.isSet(QStringLiteral("wizard"))) {
        // The dialog is looked up after the settle as the active modal widget, since nothing
        // returned by this call is used.
        showNewClientWizard(session->window.get());
        settle(50);
        if (auto* wizard = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<NewClientWizard*>() : nullptr) {
            // Fields are found by type and object name, so a field renamed in the wizard has to be
            // renamed here as well. All input is set before the first step forward, as the later
            // steps build on it.
            wizard->findChild<ArbkNameField*>()->field()->input()->setText(QStringLiteral("Bora Caffe"));
            wizard->findChild<TextFormField*>(QStringLiteral("nui"))->input()->setText(QStringLiteral("811223344"));
            if (auto* card = wizard->findChild<QWidget*>(QStringLiteral("unitCard"))) {
                auto* unitName = card->findChild<TextFormField*>(QStringLiteral("unitName"))->input();
                unitName->setText(QStringLiteral("Bora Caffe"));
                // setText() does not emit textEdited, which Qt reserves for typing by the user.
                // The signal is sent by hand so that code listening for typed changes learns of
                // the unit's name.
                Q_EMIT unitName->textEdited(unitName->text());
                card->findChild<QPushButton*>(QStringLiteral("activity_catering"))->click();
            }
            wizard->findChild<TextFormField*>(QStringLiteral("address"))->input()->setText(QStringLiteral("Rr. Shadërvani 4"));
            wizard->findChild<TextFormField*>(QStringLiteral("city"))->input()->setText(QStringLiteral("Prizren"));
            wizard->findChild<TextFormField*>(QStringLiteral("email"))->input()->setText(QStringLiteral("info@boracaffe.com"));
            wizard->findChild<TextFormField*>(QStringLiteral("bank"))->input()->setText(QStringLiteral("ProCredit Bank"));
            wizard->findChild<TextFormField*>(QStringLiteral("iban"))->input()->setText(QStringLiteral("XK051212012345678906"));
            // One call per step: --wizard 2 moves on twice from the first step, and 0 or text that
            // is not a number stays there.
            for (int i = 0; i < parser.value(QStringLiteral("wizard")).toInt(); ++i)
                wizard->next();
        }
        settle(50);
        if (QApplication::activeModalWidget())
            grabbed = QApplication::activeModalWidget();
    }
    if (parser.isSet(QStringLiteral("search")) || parser.isSet(QStringLiteral("guard"))) {
        // When both options are given, the search dialog is the one opened.
        if (parser.isSet(QStringLiteral("search")))
            showClientSearch(session->window.get());
        else
            confirmClientChange(session->window.get());
        settle(50);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && qobject_cast<QDialog*>(w))
                grabbed = w;
        }
        // Only the search has a field of this name, so the client-change question passes through
        // untouched. The query is set after the dialog was found, and the settle that follows
        // gives the results time to appear.
        if (auto* field = grabbed->findChild<QLineEdit*>(QStringLiteral("clientSearchQuery")))
            field->setText(parser.value(QStringLiteral("search")));
        settle(50);
    }
    if (parser.isSet(QStringLiteral("produce"))) {
        // As with the new declaration, the dialog's task is left running so that the form can be
        // filled while it is open.
        QCoro::connect(showProduceBookDialog(session->window.get()), session->window.get(), [] {});
        settle(50);
        if (auto* form = QApplication::activeModalWidget() ? QApplication::activeModalWidget()->findChild<ProduceBookForm*>() : nullptr) {
            const QList<Company> clients = session->container->read(firmCompaniesProvider);
            // An empty firm has no client to choose, and first() may not be called on an empty
            // list; the form then keeps its own state.
            if (!clients.isEmpty())
                form->chooseCompany(clients.first().id);
            // Any value other than upload leaves the form on the source it opens with.
            if (parser.value(QStringLiteral("produce")) == QStringLiteral("upload")) {
                form->setUploadSource(true);
                // The table is read from memory, so no file is needed. Semicolons separate the
                // columns and leave the comma free for decimals. The first row has 100,00 in one
                // base column, the second has no NUI and splits into 50,00 and 10,00, so the two
                // rows show different cases.
                form->setTable(readTable(QByteArrayLiteral("Data;Numri;Partneri;NUI;Baza 18;Baza 8;Liruara\n"
                                                           "03.02.2025;F-12;Arta Sh.p.k.;811111111;100,00;;\n"
                                                           "14.02.2025;F-13;Besa;;;50,00;10,00\n"),
                                         QStringLiteral("lista.csv")));
            }
            settle(50);
            // Set only when the form was found; otherwise the window stays the one to grab.
            grabbed = QApplication::activeModalWidget();
        }
    }
    const QString out = parser.value(QStringLiteral("out"));
    // Naming the format makes the file a PNG whatever ending --out has.
    if (!grabbed->grab().save(out, "PNG")) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    // The router's own location is printed beside the file name, so a run that ended on a page
    // other than the one asked for can be told from the output.
    std::printf("wrote %s (%s)\n", qPrintable(out), qPrintable(router->location()));
    // The window goes first, so its widgets are gone before the container they read from.
    session->window.reset();
    session->container.reset();
    return 0;
}

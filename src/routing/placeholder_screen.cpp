/*
 * Shows a titled notice, or a page handed in by a wrapper, for a screen known only by its name.
 * The constructor lays out the widgets without texts; build() looks the name up in the title table
 * and fills in the texts in the current language. The back button exists only in a standalone
 * frame, so the code that touches it later checks for null. The route's arguments are kept
 * unchanged and handed out by name.
 */
#include "routing/placeholder_screen.h"

#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/empty_state.h"
#include "routing/app_router.h"

#include <QHash>
#include <QPushButton>
#include <QVBoxLayout>

namespace merivane {

namespace {

// The three texts stand in the order in which build() passes them to pick(), so the rows of the
// table must keep that order. The pointers refer to string literals, which live as long as the
// program.
struct Title {
    const char* sq;
    const char* en;
    const char* sr;
};

// The title of each page that is still a placeholder, as the navigation names it.
const QHash<QString, Title>& titles()
{
    // Built on the first call and shared by all placeholders afterwards. A key must equal the
    // screen name given to the constructor exactly, or build() falls back to its general title.
    static const QHash<QString, Title> table {
        {"ApplicationPendingScreen", {"Kërkesa në shqyrtim", "Application under review", "Zahtev se razmatra"}},
        {"InvitationScreen", {"Ftesa", "Invitation", "Pozivnica"}},
        {"CaptureScreen", {"Fotografimi me telefon", "Phone capture", "Snimanje telefonom"}},
        {"InstallScreen", {"Instalo aplikacionin", "Install the app", "Instaliraj aplikaciju"}},
        {"StaffConsoleScreen", {"Administrimi", "Administration", "Administracija"}},
        {"CompaniesHomeScreen", {"Kompanitë", "Companies", "Firme"}},
        {"FirmDashboardScreen", {"Paneli i zyrës", "Office board", "Tabla kancelarije"}},
        {"DashboardScreen", {"Paneli", "Dashboard", "Panel"}},
        {"DeclarationsScreen", {"Deklarimet", "Declarations", "Prijave"}},
        {"BooksScreen", {"Librat ATK", "ATK books", "PAK knjige"}},
        {"AnalysisScreen", {"Analizë Fitim/Humbje", "Profit/loss analysis", "Analiza dobiti/gubitka"}},
        {"PhotoToExcelScreen", {"Nga fotoja në tabelë", "Photo to spreadsheet", "Sa fotografije u tabelu"}},
        {"MyBusinessScreen", {"Biznesi im", "My business", "Moj biznis"}},
        {"ReportProblemScreen", {"Raporto problem", "Report a problem", "Prijavi problem"}},
        {"InvoicesScreen", {"Faturat", "Invoices", "Fakture"}},
        {"InvoiceEditorScreen", {"Fatura", "Invoice", "Faktura"}},
        {"InvoiceDetailScreen", {"Fatura", "Invoice", "Faktura"}},
        {"BankScreen", {"Banka & arka", "Bank & cash", "Banka i kasa"}},
        {"PartnersScreen", {"Blerësit & furnitorët", "Customers & suppliers", "Kupci i dobavljači"}},
        {"ItemsScreen", {"Artikujt", "Items", "Artikli"}},
        {"PayrollScreen", {"Pagat", "Payroll", "Plate"}},
        {"RentScreen", {"Qiraja", "Rent", "Zakup"}},
        {"RentACarScreen", {"Rent a car", "Car rental", "Rent-a-car"}},
        {"AuditScreen", {"Auditimi", "Audit log", "Revizija"}},
        {"CardsScreen", {"Kartelat", "Cards & reports", "Kartice"}},
        {"VatScreen", {"TVSH", "VAT", "PDV"}},
        {"ReportsScreen", {"Raportet", "Reports", "Izveštaji"}},
        {"DeadlinesScreen", {"Afatet", "Deadlines", "Rokovi"}},
        {"ClientPageScreen", {"Klienti", "Client", "Klijent"}},
        {"ClientSettingsScreen", {"Cilësimet e klientit", "Client settings", "Podešavanja klijenta"}},
        {"FiscalScreen", {"Arka fiskale", "Fiscal till", "Fiskalna kasa"}},
        {"DocumentsScreen", {"Dokumentet", "Documents", "Dokumenti"}},
        {"CompaniesScreen", {"Kompanitë", "Companies", "Firme"}},
        {"CompanyEditorScreen", {"Kompania", "Company", "Firma"}},
        {"SettingsScreen", {"Cilësimet", "Settings", "Podešavanja"}},
    };
    return table;
}

} // namespace

PlaceholderScreen::PlaceholderScreen(QString screenName, QList<Argument> arguments, Frame frame, QWidget* parent)
    : ConsumerWidget(parent)
    , screenName_(std::move(screenName))
    , arguments_(std::move(arguments))
{
    setObjectName(QStringLiteral("placeholderScreen"));
    // Inside the shell back_ stays null, and build() relies on that to tell whether there is a
    // button to label.
    if (frame == Frame::standalone) {
        back_ = new QPushButton(this);
        back_->setObjectName(QStringLiteral("placeholderBack"));
        back_->setProperty("variant", QStringLiteral("filled"));
        back_->setIcon(iconOf(AppIcon::arrowBack, palette().color(QPalette::ButtonText), 18));
        connect(back_, &QPushButton::clicked, this, &PlaceholderScreen::goBack);
    }
    // Created after the button because it takes the button as its action; inside the shell it gets
    // null instead.
    state_ = new EmptyState(AppIcon::precisionManufacturing, QString(), QString(), back_, this);
    state_->setObjectName(QStringLiteral("screenName"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->addWidget(state_, 1);
}

void PlaceholderScreen::build(WidgetRef& ref)
{
    const auto l10n = ref.watch(appL10nProvider);
    // A name without a row gets the general title instead of failing: "BankScreen" gives "Bank &
    // cash" in English, an unlisted name gives "Page".
    const auto title = titles().constFind(screenName_);
    state_->setTitle(title == titles().cend() ? l10n->pick("Faqja", "Page", "Stranica")
                                              : l10n->pick(title->sq, title->en, title->sr));
    state_->setMessage(l10n->pick("Kjo faqe po ndërtohet dhe vjen së shpejti.", "This page is being built and is coming soon.",
                                  "Ova stranica je u izradi i uskoro stiže."));
    if (back_)
        back_->setText(l10n->pick("Kthehu", "Back", "Nazad"));
}

// Back where the user came from, or to the start page when nothing lies behind.
void PlaceholderScreen::goBack()
{
    // Read at the click, so the decision below rests on the stack as it is then.
    const auto router = ref().read(goRouterProvider);
    if (!router)
        return;
    // A page opened with push() has something beneath it and is popped; one opened directly by
    // go() on a top-level route has not, and leads to the start page.
    if (router->canPop())
        router->pop();
    else
        router->go(pathOf(AppRoute::home));
}

void PlaceholderScreen::setContent(QWidget* page)
{
    // A wrapper shows its page instead of the notice.
    state_->hide();
    // The cast holds because the constructor installs a QVBoxLayout; another kind of layout there
    // would break it. The page is appended with the same stretch as the notice and becomes a child
    // of this widget, and a second call adds a further page below the first.
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->insertWidget(box->count(), page, 1);
}

QVariantMap PlaceholderScreen::arguments() const
{
    // The map is sorted by name, not in the order given, and a repeated name keeps its last value.
    // An argument without a value still has its key, with an invalid QVariant.
    QVariantMap map;
    for (const Argument& argument : arguments_)
        map.insert(argument.name, argument.value);
    return map;
}

} // namespace merivane

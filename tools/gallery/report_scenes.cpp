/*
 * Shows the statement data tab or the statement form editor for a made-up shop at a fixed date.
 * The tab's scenes first post journal entries through the container's repository, so the tab is
 * built over data already stored; the editor opens above an otherwise empty window. User, company
 * and clock come from overrides in that same container.
 */
#include "tools/gallery/report_scenes.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/l10n/app_l10n_provider.h"
#include "core/preferences/preferences_providers.h"
#include "core/preferences/preferences_service.h"
#include "core/theme/app_theme.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/companies_repository.h"
#include "features/ledger/data/ledger_repositories.h"
#include "features/reports/domain/statement_data.h"
#include "features/reports/presentation/form_editor.h"
#include "features/reports/presentation/statement_data_tab.h"
#include "tools/gallery/scene_kit.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace merivane;

namespace {

// The seeded entries, the selected company and the tab must all use this id, or the tab would be
// opened for a company other than the one holding the entries.
const QString shop = QStringLiteral("gallery-shop");
// Later than every seeded entry, the last of which is dated 10 March 2026.
const QDate today(2026, 3, 12);

AppUserPtr officeUser()
{
    AppUser user;
    user.id = QStringLiteral("gallery-user");
    user.name = QStringLiteral("Arta");
    user.teamId = QStringLiteral("gallery-firm");
    return std::make_shared<const AppUser>(user);
}

void seedStatementData(ProviderContainer& container)
{
    auto journal = container.read(journalRepositoryProvider);
    const auto note = [](const char* text) { return QString::fromUtf8(text); };
    // The last figure is non-zero just for the two loan payments, and the stock entry is negative,
    // so both signs appear.
    const JournalEntry entries[] = {
        StatementData::post(shop, QDate(2026, 1, 15), StatementDataKind::capitalPaid, note("Kapitali themeltar sipas statutit"), true, 5000, 0),
        StatementData::post(shop, QDate(2026, 2, 28), StatementDataKind::closingStock, note("Numërimi i shkurtit"), true, -120, 0),
        StatementData::post(shop, QDate(2026, 2, 10), StatementDataKind::loanPayment, note("Kësti i shkurtit, Banka Ekonomike"), true, 2400, 150),
        StatementData::post(shop, QDate(2026, 3, 10), StatementDataKind::loanPayment, note("Kësti i marsit, Banka Ekonomike"), true, 2400, 140),
    };
    // Each upsert is waited for, so all four entries are written before the caller builds the tab.
    for (const JournalEntry& entry : entries)
        QCoro::waitFor(journal->upsert(entry));
}

} // namespace

// The merivane:: prefix is needed: the using directive helps lookup only, and an unqualified
// definition would create a separate global function.
QStringList merivane::reportSceneNames()
{
    return {QStringLiteral("form-editor"), QStringLiteral("statement-data"), QStringLiteral("statement-data-add")};
}

int merivane::runReportScene(const QString& scene, const QString& theme, const QString& lang, const QString& size, const QString& out)
{
    if (!isKnownScene(reportSceneNames(), scene))
        return 2;
    QTemporaryDir dir;
    auto store = scenePreferences(dir, lang);
    applySceneTheme(theme);
    ProviderContainer container({sharedPreferencesProvider.overrideWithValue(store), backendProvider.overrideWithValue(Backend::local),
                                 currentUserProvider.overrideWithValue(officeUser()),
                                 selectedCompanyIdProvider.overrideWith([] { return std::make_shared<SceneCompany>(shop); }),
                                 clockProvider.overrideWithValue(std::shared_ptr<const Clock>(std::make_shared<FixedClock>(QDateTime(today, QTime(9, 30)))))});
    QWidget window;
    setProviderContainer(&window, &container);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    resizeTo(window, size);
    // Stays null for the form editor. "statement-data-add" may use it below because its name also
    // passes the prefix test that creates the tab.
    StatementDataTab* tab = nullptr;
    if (scene.startsWith(QLatin1String("statement-data"))) {
        seedStatementData(container);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        tab = new StatementDataTab(shop);
        scroll->setWidget(tab);
        layout->addWidget(scroll);
    } else {
        layout->addStretch(1);
    }
    window.show();
    settle(200);
    if (scene == QLatin1String("form-editor")) {
        const auto l10n = container.read(appL10nProvider);
        // The form is derived from the lines of a statement over default-constructed balances, so
        // the seeded entries play no part in it.
        const Period year {QDate(2026, 1, 1), QDate(2026, 12, 31)};
        StatementForm form = formFromBuiltIn(*l10n, QStringLiteral("is"),
                                             builtInLinesOf(FinancialStatements::incomeStatement(Balances(), year)),
                                             l10n->translate("ReportScenes", "Income statement (mine)"));
        // Changes the third row to be subtracted at half its value, so 200 would count as -100.
        // The built-in form must have at least three rows for this index.
        form.rows[2].subtract = true;
        form.rows[2].factor = 0.5;
        QCoro::connect(showFormEditor(&window, QStringLiteral("is"), form, builtInKeys(QStringLiteral("is"))), &window, [] {});
    } else if (scene == QLatin1String("statement-data-add")) {
        QCoro::connect(tab->add(StatementDataKind::loanPayment), &window, [] {});
    }
    settle(300);
    // The form editor and the add dialog open over the page and need a screen shot; the plain tab
    // is captured as a window.
    const bool overPage = scene != QLatin1String("statement-data");
    return showOrWrite(window, out, overPage ? SceneShot::screen : SceneShot::window);
}

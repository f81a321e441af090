/*
 * Drives the company profile and stamp/signature panels as a user would, and checks both what they
 * show and what reaches the store. An Office puts a signed-in user and an in-memory company store
 * behind a page window; a test shows a panel there, types or clicks, and waits on the event loop
 * until the save has gone through the shared controller. The panels work on the same record, so
 * much of the checking is that saving one part leaves the others as they were.
 */
#include "features/companies/presentation/company_ink_panel.h"
#include "features/companies/presentation/company_profile_panel.h"
#include "features/companies/presentation/letterhead_card.h"

#include "core/widgets/snack_bar.h"
#include "core/widgets/text_form_field.h"
#include "features/auth/data/auth_providers.h"
#include "features/companies/data/newest_companies.h"
#include "features/companies/held_companies.h"
#include "features/companies/actions/companies_controller.h"
#include "features/ledger/page_fixture.h"
#include "support/external_readers.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// One fixed moment for each Office window, so the real date does not enter the results.
const QDateTime panelsNow(QDate(2025, 7, 10), QTime(9, 30));

// The firm id has to equal the team of the user that Office signs in, and the tests look the
// stored record up by the id "c1".
Company driniCompany()
{
    Company c;
    c.id = QStringLiteral("c1");
    c.firmId = QStringLiteral("team");
    c.name = QStringLiteral("Drini");
    c.nui = QStringLiteral("811111111");
    c.address = QStringLiteral("Rr. Nëna Terezë 5");
    c.city = QStringLiteral("Pejë");
    return c;
}

// Encodes a one-colour image in memory. Tests call it again with the same colour and size and
// compare bytes, so equal arguments have to give equal output.
QByteArray png(QColor colour, QSize size = {24, 12})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A signed-in office over one company whose list arrives when the test says so.
struct Office {
    // Shared with the provider override, so a test can read the write count and the stored record,
    // or hold writes back, while the panels use the same store.
    std::shared_ptr<HeldCompanies> companies;
    std::unique_ptr<PageWindow> page;
    // The subscriptions keep both providers listened to for as long as the Office lives. They are
    // declared after page, so they are destroyed before the window whose container they came from.
    ProviderSubscription keepController;
    ProviderSubscription keepNewest;

    // Overrides the user and the repository, starts the listening, then runs events until the
    // company list has its first value. A panel shown afterwards therefore starts with a loaded
    // list.
    explicit Office(Company company = driniCompany(), int width = 1100)
        : companies(std::make_shared<HeldCompanies>(QList<Company> {company}))
    {
        AppUser user {QStringLiteral("u1"), QStringLiteral("Arta"), QStringLiteral("arta@example.com"), QStringLiteral("team")};
        page = std::make_unique<PageWindow>(company.id, panelsNow, width,
                                            std::vector<Override> {currentUserProvider.overrideWithValue(std::make_shared<const AppUser>(user)),
                                                                   companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies))});
        keepController = page->container.listen(companiesControllerProvider, [](const auto&) {});
        keepNewest = page->container.listen(newestCompaniesProvider, [](const auto&) {});
        runEventsUntil([this] { return page->container.read(companiesStreamProvider).hasValue(); });
    }
    CompaniesController& controller() { return page->container.notifier(companiesControllerProvider); }
};

// As typing does: the text, then the edit signal (key clicks cannot type "ë").
void typeIntoField(TextFormField* field, const QString& text)
{
    // QLineEdit emits textEdited for user input but not for setText, so the signal has to follow
    // by hand. The text is set first, so a slot that reads the field sees the new value.
    field->input()->setText(text);
    Q_EMIT field->input()->textEdited(text);
}

// Answers the add stamp/signature dialog with the given images, counting the calls.
struct FakeInkDialog {
    // Empty stands for a cancelled dialog.
    std::optional<InkResult> answer;
    QList<InkKind> asked;
    AddInk function()
    {
        // The answer is read when the dialog is asked for, so a test can change it between two
        // clicks without setting the function again. The lambda holds a pointer to this object,
        // which must outlive the panel's use of it.
        return [this](QWidget*, InkKind kind) -> QCoro::Task<std::optional<InkResult>> {
            asked.append(kind);
            co_return answer;
        };
    }
};

} // namespace

TEST(SheetPreview, TheAddressLineJoinsOnlyWhatIsThere)
{
    // Both parts are trimmed before joining, so a city of two blanks counts as absent and leaves
    // no trailing comma.
    EXPECT_EQ(sheetAddressLine(" Rr. Nëna Terezë 5 ", " Gjakovë "), "Rr. Nëna Terezë 5, Gjakovë");
    EXPECT_EQ(sheetAddressLine("", "Gjakovë"), "Gjakovë");
    EXPECT_EQ(sheetAddressLine("Rr. Drini 1", "  "), "Rr. Drini 1");
    EXPECT_EQ(sheetAddressLine("", ""), "");
}

TEST(CompanyProfilePanel, ThePreviewFollowsTheNameNuiAndAddressAtEveryKeystroke)
{
    Company company = driniCompany();
    // Without address and city the preview starts at two lines, and the line that typing a city
    // adds can be seen.
    company.address.clear();
    company.city.clear();
    Office office(company);
    auto* panel = office.page->show(new CompanyProfilePanel(company));
    EXPECT_EQ(panel->preview()->footLines(), (QStringList {"Drini", "NUI: 811111111"}));
    typeIntoField(panel->field("city"), QString::fromUtf8("Gjakovë"));
    EXPECT_EQ(panel->preview()->footLines(), (QStringList {"Drini", "NUI: 811111111", QString::fromUtf8("Gjakovë")}));
    typeIntoField(panel->field("name"), QString());
    typeIntoField(panel->field("nui"), QString());
    // An empty name leaves a dash in its place, while an empty NUI takes its whole line away:
    // three lines become two.
    EXPECT_EQ(panel->preview()->footLines(), (QStringList {QString::fromUtf8("—"), QString::fromUtf8("Gjakovë")}));
    typeIntoField(panel->field("email"), "x@y.com");
    EXPECT_EQ(panel->preview()->footLines().size(), 2) << "e-mail and phone are not printed";

    // The logo card shows the stored record, not the fields being typed, and follows a newer one.
    auto* letterheadName = panel->letterhead()->findChild<QLabel*>("letterheadName");
    EXPECT_EQ(letterheadName->text(), "Drini");
    // The copy keeps the id "c1", so the panel takes it as a newer state of the company it already
    // shows and not as a switch to another one.
    Company renamed = company;
    renamed.name = QStringLiteral("Drini Sh.p.k.");
    panel->setCompany(renamed);
    EXPECT_TRUE(runEventsUntil([&] { return letterheadName->text() == "Drini Sh.p.k."; }));
    EXPECT_EQ(panel->field("name")->text(), "") << "a newer record of the same company leaves the typed fields";
}

TEST(CompanyProfilePanel, NumbersOfEightToTenDigitsSaveAndOthersAreRefusedWithNothingWritten)
{
    struct Case {
        const char* nui;
        bool saves;
    };
    // The accepted lengths 8, 9 and 10 are each tried, with 7 just below the range and eight
    // letters for the right length with the wrong characters. An empty number saves too, since a
    // company may have none.
    for (const Case& c : {Case {"12345678", true}, Case {"123456789", true}, Case {"1234567890", true}, Case {"", true},
                          Case {"1234567", false}, Case {"abcdefgh", false}}) {
        SCOPED_TRACE(c.nui);
        Office office;
        auto* panel = office.page->show(new CompanyProfilePanel(driniCompany()));
        typeIntoField(panel->field("nui"), QString::fromLatin1(c.nui));
        // The name changes in the refused cases as well, so zero writes there shows that one bad
        // field stops the whole save. The blanks around it show the trimming.
        typeIntoField(panel->field("name"), "  Drini Market ");
        EXPECT_EQ(await(panel->save()), c.saves);
        EXPECT_EQ(office.companies->writes, c.saves ? 1 : 0);
        if (c.saves) {
            EXPECT_EQ(office.companies->storedCompany("c1").name, "Drini Market") << "saved trimmed";
            EXPECT_EQ(office.companies->storedCompany("c1").nui, QString::fromLatin1(c.nui));
            EXPECT_EQ(currentSnackBarText(panel), "Saved");
        } else {
            EXPECT_EQ(panel->field("nui")->errorText(), "Not a valid number");
        }
    }
}

TEST(CompanyProfilePanel, SaveChangesWaitsWhileAnyCompanySaveRuns)
{
    Office office;
    auto* panel = office.page->show(new CompanyProfilePanel(driniCompany()));
    EXPECT_TRUE(panel->saveButton()->isEnabled());
    // A held write keeps the save running until release(), which gives the test time to see the
    // button disabled.
    office.companies->holdWrites = true;
    Company elsewhere = driniCompany();
    elsewhere.allowNegativeStock = true;
    // Started but not awaited: waiting here would hang, because the release comes later. The save
    // goes through the controller and not the panel, so the button has to react to state they
    // share.
    QCoro::Task<bool> running = office.controller().saveCompany(elsewhere);
    ASSERT_TRUE(runEventsUntil([&] { return !panel->saveButton()->isEnabled(); }));
    office.companies->release();
    EXPECT_TRUE(await(std::move(running)));
    EXPECT_TRUE(runEventsUntil([&] { return panel->saveButton()->isEnabled(); }));
}

// A stamp added in the other panel, then the profile saved before the list has delivered the
// stamp: the profile must start from the record with the stamp, or it silently removes it.
TEST(CompanyPanels, AProfileSavedAfterAStampKeepsTheStampBeforeTheListCatchesUp)
{
    Office office;
    FakeInkDialog dialog;
    // The first image of an InkResult is the signature and the second the stamp, so this answer
    // adds a stamp alone.
    dialog.answer = InkResult {std::nullopt, png(Qt::red)};
    auto* ink = office.page->show(new CompanyInkPanel(driniCompany()));
    ink->setAddInk(dialog.function());
    ASSERT_TRUE(await(ink->add(InkKind::stamp)));
    // Built from the record without the stamp on purpose. A save that started from this copy would
    // write the stamp away.
    auto* profile = office.page->show(new CompanyProfilePanel(driniCompany()));
    typeIntoField(profile->field("city"), "Prizren");
    ASSERT_TRUE(await(profile->save()));
    const Company stored = office.companies->storedCompany("c1");
    EXPECT_EQ(stored.city, "Prizren");
    EXPECT_TRUE(stored.hasStamp());
}

TEST(CompanyInkPanel, AddingChangingAndRemovingEachImageKeepsEverythingElse)
{
    Company company = driniCompany();
    // Starting with a signature and no stamp shows both card states at once, and gives the first
    // step something it could wrongly overwrite.
    company.signatureBase64 = QString::fromLatin1(png(Qt::blue).toBase64());
    Office office(company);
    FakeInkDialog dialog;
    auto* panel = office.page->show(new CompanyInkPanel(company));
    panel->setAddInk(dialog.function());
    EXPECT_EQ(panel->stampCard()->status(), "Missing");
    EXPECT_EQ(panel->signatureCard()->status(), "Active");
    EXPECT_TRUE(panel->signatureCard()->showsPicture());

    dialog.answer = InkResult {std::nullopt, png(Qt::red)};
    // The click returns before the save has finished, so the test waits for the write count.
    QTest::mouseClick(panel->stampCard()->addButton(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return office.companies->writes == 1; }));
    // The write is counted before the panel has necessarily handled the end of the save; the card
    // status and the snack bar are read after the remaining events have run.
    drainEvents();
    EXPECT_EQ(dialog.asked, QList<InkKind> {InkKind::stamp});
    Company stored = office.companies->storedCompany("c1");
    EXPECT_EQ(stored.stampBytes(), png(Qt::red));
    EXPECT_EQ(stored.signatureBase64, company.signatureBase64) << "the signature stays";
    EXPECT_EQ(panel->stampCard()->status(), "Active") << "shown before the list delivers it";
    EXPECT_EQ(currentSnackBarText(panel), "Saved. It prints on the invoices.");

    dialog.answer = InkResult {png(Qt::darkBlue), png(Qt::darkRed)};
    // One answer with two images is stored in one write: the count goes from 1 to 2, not to 3.
    QTest::mouseClick(panel->bothCard(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return office.companies->writes == 2; }));
    stored = office.companies->storedCompany("c1");
    EXPECT_EQ(stored.stampBytes(), png(Qt::darkRed));
    EXPECT_EQ(stored.signatureBytes(), png(Qt::darkBlue));

    dialog.answer.reset(); // cancelled: nothing changes
    ASSERT_FALSE(await(panel->add(InkKind::signature)));
    EXPECT_EQ(office.companies->writes, 2);

    drainEvents();
    // Removing is a write of its own, the third. The signature expected afterwards is the dark
    // blue one from the step before, so the removal must start from the latest record and not from
    // the one the panel was built with.
    QTest::mouseClick(panel->stampCard()->removeButton(), Qt::LeftButton);
    ASSERT_TRUE(runEventsUntil([&] { return office.companies->writes == 3; }));
    stored = office.companies->storedCompany("c1");
    EXPECT_FALSE(stored.hasStamp());
    EXPECT_EQ(stored.signatureBytes(), png(Qt::darkBlue));
    EXPECT_EQ(stored.name, "Drini");
    EXPECT_EQ(stored.city, QString::fromUtf8("Pejë"));
}

TEST(CompanyInkPanel, ATextThatIsNoImageShowsTheIconAndTheStoredImagesOpenInPillow)
{
    Company company = driniCompany();
    // This is valid Base64 around bytes that are no picture, so it is the image reading that fails
    // and not the decoding of the text.
    company.stampBase64 = QString::fromLatin1(QByteArray("not a picture").toBase64());
    Office office(company);
    auto* panel = office.page->show(new CompanyInkPanel(company));
    EXPECT_FALSE(panel->stampCard()->showsPicture());

    FakeInkDialog dialog;
    // Two different sizes make it visible in the output which image was stored where: 40 by 20 is
    // the signature, 30 by 30 the stamp.
    dialog.answer = InkResult {png(Qt::black, {40, 20}), png(Qt::red, {30, 30})};
    panel->setAddInk(dialog.function());
    ASSERT_TRUE(await(panel->add(InkKind::both)));
    // Without Python and Pillow only the outside check is skipped; the expectations above have
    // already run.
    const QString python = merivane::testing::pythonWith("PIL");
    if (python.isEmpty())
        SKIP_WITHOUT_READER("python3 with Pillow");
    const Company stored = office.companies->storedCompany("c1");
    QProcess pillow;
    // With validate=True Python refuses characters outside the Base64 alphabet, which it would
    // otherwise drop silently. The stored text must therefore be bare Base64, without a prefix or
    // line breaks.
    pillow.start(python, {"-c", "import base64, io, sys\nfrom PIL import Image\nfor text in sys.argv[1:]:\n"
                                "    image = Image.open(io.BytesIO(base64.b64decode(text, validate=True)))\n"
                                "    print(image.format, image.size[0], image.size[1])",
                          *stored.signatureBase64, *stored.stampBase64});
    ASSERT_TRUE(pillow.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(pillow.readAllStandardOutput()).trimmed(), "PNG 40 20\nPNG 30 30");
}

// The invoice design panel and the letterhead card, driven offscreen.
#include "features/companies/presentation/invoice_design_panel.h"
#include "features/companies/presentation/letterhead_card.h"

#include "core/async/errors.h"
#include "core/utils/ui/file_dialogs.h"
#include "core/widgets/controls.h"
#include "core/widgets/snack_bar.h"
#include "features/companies/actions/companies_controller.h"
#include "features/invoices/presentation/logo_pngs.h"
#include "features/invoices/presentation/recording_companies.h"
#include "features/ledger/page_fixture.h"
#include "support/external_readers.h"

#include <QBuffer>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

const QDateTime designNow(QDate(2027, 3, 10), QTime(9, 30));

// A panel in a window with every design it reported.
struct Panel {
    PageWindow page {QStringLiteral("c1"), designNow};
    InvoiceDesignPanel* panel = nullptr;
    QList<InvoiceDesign> reported;

    explicit Panel(InvoiceDesign design = {}, bool hasLogo = true)
    {
        // The panel reports a changed copy and leaves applying it to its host. Here nothing is
        // applied unless a test calls setDesign(). The callback holds `this`, so a Panel has to
        // stay where it was built.
        panel = page.show(new InvoiceDesignPanel(design, hasLogo, [this](InvoiceDesign d) { reported.push_back(d); }));
    }
    template <class W = QWidget>
    W* find(const char* name) const
    {
        return panel->findChild<W*>(QString::fromLatin1(name));
    }
    ColorRow* accent() const { return find<ColorRow>("accentRow"); }
    // Clears the field first and empties `reported` after that, so whatever the clearing reports
    // is not counted and the list holds just what typing `text` brought.
    void typeHex(ColorRow* row, const QString& text)
    {
        QLineEdit* input = row->hexInput();
        input->setFocus();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        reported.clear();
        QTest::keyClicks(input, text);
    }
};

// Every field but the one named is as in `before`.
void expectOnlyChanged(const InvoiceDesign& before, InvoiceDesign after, const char* field)
{
    // Puts the named field back to its old value and compares the whole design, so a change in any
    // other compared field fails, including fields that have no branch here. A name without a
    // branch restores nothing.
    const QString name = QString::fromLatin1(field);
    if (name == QLatin1String("layout"))
        after.layout = before.layout;
    if (name == QLatin1String("accent"))
        after.accent = before.accent;
    if (name == QLatin1String("ink"))
        after.ink = before.ink;
    if (name == QLatin1String("showLogo"))
        after.showLogo = before.showLogo;
    if (name == QLatin1String("logoSize"))
        after.logoSize = before.logoSize;
    if (name == QLatin1String("showSignatures"))
        after.showSignatures = before.showSignatures;
    EXPECT_EQ(after, before) << field;
}

} // namespace

TEST(InvoiceDesignPanel, EachControlReportsACopyWithOneFieldChanged)
{
    InvoiceDesign design;
    design.showSender = true; // never shown, never changed
    // setDesign() is not called between the clicks below, so each report starts from `design`
    // again: the second has a new accent but not the layout of the first.
    Panel p(design);
    QTest::mouseClick(p.find<QAbstractButton>("layout_band"), Qt::LeftButton);
    QTest::mouseClick(p.accent()->swatches().at(3), Qt::LeftButton);
    QTest::mouseClick(p.find<ColorRow>("inkRow")->swatches().at(1), Qt::LeftButton);
    QTest::mouseClick(p.find<AppSwitch>("showLogo"), Qt::LeftButton);
    QTest::mouseClick(p.find<AppSwitch>("showSignatures"), Qt::LeftButton);
    // Exactly one report for each of the five clicks.
    ASSERT_EQ(p.reported.size(), 5);
    EXPECT_EQ(p.reported[0].layout, QStringLiteral("band"));
    expectOnlyChanged(design, p.reported[0], "layout");
    // The colours are ARGB; the leading FF is full opacity.
    EXPECT_EQ(p.reported[1].accent, 0xFF087F75u);
    expectOnlyChanged(design, p.reported[1], "accent");
    EXPECT_EQ(p.reported[2].ink, 0xFF000000u);
    expectOnlyChanged(design, p.reported[2], "ink");
    EXPECT_FALSE(p.reported[3].showLogo);
    expectOnlyChanged(design, p.reported[3], "showLogo");
    EXPECT_FALSE(p.reported[4].showSignatures);
    expectOnlyChanged(design, p.reported[4], "showSignatures");
}

TEST(InvoiceDesignPanel, HexFieldReportsSixDigitsAndTakesTheHostsColour)
{
    Panel p;
    ColorRow* row = p.accent();
    p.typeHex(row, QStringLiteral("1e3a5f"));
    // Six keys but one report: the first five digits are not a colour yet.
    ASSERT_EQ(p.reported.size(), 1);
    EXPECT_EQ(p.reported[0].accent, 4280171103u); // 0xFF1E3A5F
    EXPECT_EQ(row->hexInput()->text(), QStringLiteral("1e3a5f")); // as typed until the host applies it
    // The host hands the colour back, and the field then shows it in capitals.
    p.panel->setDesign(p.reported[0], true);
    EXPECT_EQ(row->hexInput()->text(), QStringLiteral("1E3A5F"));

    struct Case {
        const char* typed;
        bool reports;
    };
    // A "#" or a blank is dropped before counting but takes one of the six places of the field.
    for (const Case& c : {Case{"1e3a5", false}, Case{"#1e3a5f", false}, Case{"1e 3a5f", false}, Case{"12345g", false},
                          Case{"ABCDEF", true}}) {
        SCOPED_TRACE(c.typed);
        // The field keeps six characters: of "#1e3a5f" it holds "#1e3a5", which is five digits
        // once the "#" is dropped, so nothing is reported. "12345g" fills all six places, but "g"
        // is no hex digit.
        p.typeHex(row, QString::fromLatin1(c.typed));
        EXPECT_EQ(p.reported.size(), c.reports ? 1 : 0);
        EXPECT_LE(row->hexInput()->text().size(), 6);
    }
    // colorOfHex() itself has no limit of six places, so the same marks are harmless here: both
    // are dropped and six digits remain.
    EXPECT_EQ(colorOfHex(QStringLiteral("#1e 3a5f")), std::optional<quint32>(0xFF1E3A5Fu));
}

TEST(InvoiceDesignPanel, PresetsAndTheCurrentSwatch)
{
    InvoiceDesign design;
    // The same colour as the third accent preset, whose swatch is tapped below.
    design.accent = 0xFF2454DA;
    Panel p(design);
    const QList<quint32> accents = InvoiceDesignPanel::accentPresets();
    EXPECT_EQ(accents.size(), 7);
    EXPECT_FALSE(accents.contains(0xFF136F4Bu)); // reads back as the default once stored
    EXPECT_EQ(InvoiceDesignPanel::inkPresets().size(), 8);
    // Tapping the preset that is already current reports it again.
    QAbstractButton* current = p.accent()->swatches().at(2);
    EXPECT_TRUE(current->property("selected").toBool());
    QTest::mouseClick(current, Qt::LeftButton);
    QTest::mouseClick(current, Qt::LeftButton);
    ASSERT_EQ(p.reported.size(), 2);
    EXPECT_EQ(p.reported[1].accent, 0xFF2454DAu);
    EXPECT_TRUE(current->property("selected").toBool());
}

TEST(InvoiceDesignPanel, LayoutTilesMarkTheStoredLayoutOnly)
{
    // The unknown "xyz" marks no tile at all; the panel does not pass it off as "classic".
    for (const char* stored : {"classic", "band", "minimal", "xyz"}) {
        SCOPED_TRACE(stored);
        InvoiceDesign design;
        design.layout = QString::fromLatin1(stored);
        Panel p(design);
        for (const char* tile : {"classic", "band", "minimal"}) {
            const bool marked = p.panel->findChild<QAbstractButton*>(QStringLiteral("layout_") + QString::fromLatin1(tile))->property("selected").toBool();
            EXPECT_EQ(marked, qstrcmp(tile, stored) == 0) << tile;
        }
    }
}

TEST(InvoiceDesignPanel, LogoControlsFollowTheLogoAndTheSwitch)
{
    struct Case {
        const char* name;
        // The switch needs a logo and nothing else; the slider needs both a logo and the switch
        // turned on. Hiding the logo must leave the switch enabled, or it could not be shown
        // again.
        bool hasLogo, showLogo, switchEnabled, sliderEnabled;
    };
    for (const Case& c : {Case{"no logo, shown", false, true, false, false}, Case{"no logo, hidden", false, false, false, false},
                          Case{"logo shown", true, true, true, true}, Case{"logo hidden", true, false, true, false}}) {
        SCOPED_TRACE(c.name);
        InvoiceDesign design;
        design.showLogo = c.showLogo;
        Panel p(design, c.hasLogo);
        EXPECT_EQ(p.find<AppSwitch>("showLogo")->isEnabled(), c.switchEnabled);
        EXPECT_EQ(p.find<QSlider>("logoSize")->isEnabled(), c.sliderEnabled);
        // Qt does not deliver mouse clicks to a disabled widget, so without a logo the tap must
        // report nothing.
        QTest::mouseClick(p.find<AppSwitch>("showLogo"), Qt::LeftButton);
        EXPECT_EQ(p.reported.size(), c.switchEnabled ? 1 : 0);
    }
}

TEST(InvoiceDesignPanel, LogoSizeStopsAtThreeSizes)
{
    Panel p; // the default 44 lies between the stops
    auto* slider = p.find<QSlider>("logoSize");
    // A stored size between the stops is shown as it is; opening the panel does not move it to a
    // stop.
    EXPECT_EQ(slider->value(), 44);
    EXPECT_EQ(p.find<QLabel>("logoSizeValue")->text(), QStringLiteral("44"));
    struct Case {
        int movedTo;
        double reported;
    };
    // The stops are 28, 50 and 72, and the nearest one wins: 60 is 10 from 50 and 12 from 72, so
    // it goes to 50; 66 is 6 from 72 and 16 from 50, so it goes to 72.
    for (const Case& c : {Case{29, 28}, Case{45, 50}, Case{60, 50}, Case{66, 72}, Case{72, 72}}) {
        SCOPED_TRACE(c.movedTo);
        p.reported.clear();
        // Back to 44 for each case. Without this the last case would set a slider that already
        // stands at 72, and a slider signals no change for the value it has. The list is emptied
        // before this call, so a report made by setDesign() itself would fail the count.
        p.panel->setDesign(InvoiceDesign{}, true);
        slider->setValue(c.movedTo);
        // Moving the handle on to the stop must not count as a second change.
        ASSERT_EQ(p.reported.size(), 1);
        EXPECT_EQ(p.reported[0].logoSize, c.reported);
        EXPECT_EQ(slider->value(), int(c.reported));
    }
    // Keys step from 44 to a stop, never back to 44.
    p.panel->setDesign(InvoiceDesign{}, true);
    p.reported.clear();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Left);
    ASSERT_EQ(p.reported.size(), 1);
    EXPECT_EQ(p.reported[0].logoSize, 28);
}

namespace {

// Answers the file dialogs at once and shows none: opening gives `path`, saving gives an empty
// name.
class OneFile : public FileDialogs {
public:
    QString path;
    QCoro::Task<QString> chooseSaveLocation(QWidget*, QString, QString) override { co_return QString(); }
    QCoro::Task<QString> chooseFileToOpen(QWidget*, QString) override { co_return path; }
};

// The id matches the company the page is opened for. Without `logo` the field stays unset, which
// is not the same as a logo of no bytes.
Company companyWith(const char* name, std::optional<QByteArray> logo = std::nullopt)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.name = QString::fromUtf8(name);
    company.address = QStringLiteral("Rr. Agim Ramadani 5");
    company.city = QStringLiteral("Prishtinë");
    if (logo)
        company.logoBase64 = QString::fromLatin1(logo->toBase64());
    return company;
}

// The order of the members matters: C++ initialises them as declared, and the page's overrides use
// `companies` and `dialogs`, so both stand before `page`. Going down in reverse, the page is
// destroyed before them and the temporary folder last.
struct Card {
    QTemporaryDir dir;
    std::shared_ptr<RecordingCompanies> companies;
    std::shared_ptr<OneFile> dialogs = std::make_shared<OneFile>();
    PageWindow page;
    LetterheadCard* card = nullptr;

    // `company` goes into the list of companies first and is moved into the card in the body, when
    // the list no longer needs it. The language is set to Albanian so that labels and messages can
    // be compared word for word.
    explicit Card(Company company)
        : companies(listing(company))
        , page(QStringLiteral("c1"), designNow, 900,
               {companiesRepositoryProvider.overrideWithValue(std::shared_ptr<CompaniesRepository>(companies)),
                companiesStreamProvider.overrideWithValue(companies->listed),
                fileDialogsProvider.overrideWithValue(std::shared_ptr<FileDialogs>(dialogs)),
                appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("sq")))})
    {
        card = page.show(new LetterheadCard(std::move(company)));
    }
    template <class W = QWidget>
    W* find(const char* name) const
    {
        return card->findChild<W*>(QString::fromLatin1(name));
    }
    // Writes a real file and makes it the next answer of the open dialog. The file closes when
    // this returns, so its bytes are on disk before change() reads them.
    void pick(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        dialogs->path = file.fileName();
    }
    // Runs the whole change to its end, so the message, the stored company and the busy state can
    // be checked straight after.
    void change() { await(card->change()); }
    QString message() const { return currentSnackBarText(card); }
};

std::optional<QString> pythonWithPil()
{
    const QString python = merivane::testing::pythonWith("PIL");
    return python.isEmpty() ? std::nullopt : std::optional<QString>(python);
}

} // namespace

TEST(LetterheadCard, WithoutALogoOffersToAddOne)
{
    // The name begins with a small letter on purpose: the initial shown in place of a logo is
    // expected as a capital, and a blank name gives "?".
    Card c(companyWith("alfa Trade"));
    EXPECT_EQ(c.find<QLabel>("letterheadDetail")->text(), QStringLiteral("Ende pa logo. PNG ose JPEG, deri në 1 MB."));
    EXPECT_EQ(c.find<QPushButton>("changeLogo")->text(), QStringLiteral("Shto logon"));
    EXPECT_FALSE(c.find<QPushButton>("removeLogo")->isVisible());
    EXPECT_EQ(letterheadInitial(QStringLiteral("alfa Trade")), QStringLiteral("A"));
    EXPECT_EQ(letterheadInitial(QStringLiteral("  ")), QStringLiteral("?"));

    // The same card is given a company with a logo: the hint makes way for the address and city,
    // "add" becomes "change", and the remove button appears.
    c.card->setCompany(companyWith("Alfa", pngOf(QSize(40, 20))));
    EXPECT_EQ(c.find<QLabel>("letterheadDetail")->text(), QStringLiteral("Rr. Agim Ramadani 5, Prishtinë"));
    EXPECT_EQ(c.find<QPushButton>("changeLogo")->text(), QStringLiteral("Ndrysho logon"));
    EXPECT_TRUE(c.find<QPushButton>("removeLogo")->isVisible());
    EXPECT_EQ(c.find<QPushButton>("removeLogo")->toolTip(), QStringLiteral("Hiqe"));
}

TEST(LetterheadCard, FilesOverOneMegabyteAreNotRead)
{
    struct Case {
        qsizetype size;
        const char* message;
    };
    // A file of exactly 1 MB is read (and refused here only because it holds no picture).
    for (const Case& c : {Case{1048576, "Ai skedar nuk është imazh."}, Case{1048577, "Imazhi është më i madh se 1 MB."}}) {
        SCOPED_TRACE(c.size);
        Card card(companyWith("Alfa"));
        card.pick(QStringLiteral("logo.png"), QByteArray(c.size, 'x'));
        card.change();
        // The two sizes differ by one byte and the content is no picture in either, so the
        // different messages show that size is checked first and that 1,048,576 itself is still
        // allowed.
        EXPECT_EQ(card.message(), QString::fromUtf8(c.message));
        EXPECT_TRUE(card.companies->written.isEmpty());
        EXPECT_FALSE(card.card->isBusy());
    }
}

TEST(LetterheadCard, WhatIsNoPictureLeavesTheStoredLogo)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The header of a picture of 30,000 × 30,000 pixels over a few bytes is refused before any
    // pixel is allocated.
    for (const Case& c : {Case{"text named .png", QByteArray("not a picture at all")}, Case{"declares 900 megapixels", hugePngHeader(30000)}}) {
        SCOPED_TRACE(c.name);
        Card card(companyWith("Alfa", pngOf(QSize(40, 20))));
        card.pick(QStringLiteral("logo.png"), c.bytes);
        card.change();
        EXPECT_EQ(card.message(), QStringLiteral("Ai skedar nuk është imazh."));
        // The card began with a logo, so no write at all means that logo is still the stored one.
        EXPECT_TRUE(card.companies->written.isEmpty());
        EXPECT_TRUE(card.find<QPushButton>("changeLogo")->isEnabled());
    }
}

TEST(LetterheadCard, APhotoIsStoredAsAPngOf720)
{
    // A 4000 × 3000 photo under 1 MB.
    QImage photo(4000, 3000, QImage::Format_RGB32);
    // Smooth gradients under squares of 50 pixels, so the picture has detail and still compresses
    // well. Format_RGB32 has four bytes a pixel, which lets a row be written as QRgb.
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / 4000, y * 255 / 3000, ((x / 50) + (y / 50)) % 2 ? 200 : 40);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(70);
    ASSERT_TRUE(writer.write(photo));
    // Makes sure of the premise: a larger file would be refused for its size and never be scaled.
    ASSERT_LT(jpeg.size(), 1048576);

    Card c(companyWith("Alfa"));
    c.pick(QStringLiteral("foto.jpg"), jpeg);
    c.change();
    ASSERT_EQ(c.companies->written.size(), 1);
    const Company stored = c.companies->written.first();
    EXPECT_EQ(stored.name, QStringLiteral("Alfa"));
    // A missing logo becomes empty bytes, so the next check fails cleanly where reading an empty
    // optional would not.
    const QByteArray png = stored.logoBytes().value_or(QByteArray());
    ASSERT_TRUE(png.startsWith("\x89PNG"));
    // The longer side is brought to 720: 4000 × 0.18 = 720 and 3000 × 0.18 = 540, so the
    // proportions hold.
    EXPECT_EQ(QImage::fromData(png).size(), QSize(720, 540));
    EXPECT_FALSE(c.card->isBusy());

    // Another reader sees the same picture.
    const std::optional<QString> python = pythonWithPil();
    // The checks above have already run by now. On a machine without the reader the rest is
    // skipped, but where CI is set its absence is a failure, so the comparison cannot silently
    // drop out there.
    if (!python) {
        if (!qEnvironmentVariableIsEmpty("CI"))
            FAIL() << "python3 with PIL not found";
        GTEST_SKIP() << "python3 with PIL not found";
    }
    QFile file(c.dir.filePath(QStringLiteral("stored.b64")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The stored text goes over as it is, still in base64, so the other reader checks the encoding
    // along with the picture. Closing the file flushes it before the other process opens it.
    file.write(stored.logoBase64->toLatin1());
    file.close();
    QProcess reader;
    reader.start(*python, {QStringLiteral("-c"),
                           QStringLiteral("import base64, io, sys\nfrom PIL import Image\n"
                                          "im = Image.open(io.BytesIO(base64.b64decode(open(sys.argv[1]).read())))\n"
                                          "print(im.format, im.size[0], im.size[1])"),
                           file.fileName()});
    ASSERT_TRUE(reader.waitForFinished(30000));
    EXPECT_EQ(QString::fromLatin1(reader.readAllStandardOutput()).trimmed(), QStringLiteral("PNG 720 540"));
}

TEST(LetterheadCard, RemovingStoresAtOnceAndDisablesWhileBusy)
{
    Card c(companyWith("Alfa", pngOf(QSize(40, 20))));
    // With the gate in place the write waits, which holds the card in its busy state long enough
    // to look at it.
    c.companies->gate.emplace();
    // The task starts running at once and is kept, not awaited: awaiting it here would never end,
    // as the gate opens further down.
    QCoro::Task<> removing = c.card->remove();
    drainEvents();
    EXPECT_TRUE(c.card->isBusy());
    EXPECT_FALSE(c.find<QPushButton>("changeLogo")->isEnabled());
    EXPECT_FALSE(c.find<QPushButton>("removeLogo")->isEnabled());
    // Lets the one waiting write through, after which the removal can finish.
    c.companies->gate->add(1);
    await(std::move(removing));
    // One write, of the same company without its logo; the name shows that the rest of the record
    // was not lost.
    ASSERT_EQ(c.companies->written.size(), 1);
    EXPECT_FALSE(c.companies->written.first().hasLogo());
    EXPECT_EQ(c.companies->written.first().name, QStringLiteral("Alfa"));
    // Removing asks no question first: no dialog is open.
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_FALSE(c.card->isBusy());
    EXPECT_TRUE(c.find<QPushButton>("changeLogo")->isEnabled());
}

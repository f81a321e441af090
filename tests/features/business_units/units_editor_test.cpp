/*
 * Drives the business units editor and the certificate picker as real widgets and compares what
 * they report with what they show. The fixture plays the owner: open() puts an editor in a window,
 * and each list the editor reports is stored and handed straight back to it. The tests then read
 * both the stored reports and the cards that result. Widgets are looked up by object name, so
 * renaming one breaks these lookups. The picker tests stand apart from the fixture and keep their
 * own files, window and report.
 */
#include "core/l10n/app_l10n_provider.h"
#include "core/widgets/text_form_field.h"
#include "core/widgets/text_style.h"
#include "features/business_units/presentation/certificate_picker.h"
#include "features/business_units/presentation/units_editor.h"
#include "support/test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::drainEvents;

namespace {

// The editor under an owner that stores every list it reports and hands it back, as screens do.
class UnitsEditorTest : public ::testing::Test {
protected:
    void open(QList<BusinessUnit> units, UnitsEditor::Options options = {})
    {
        setProviderContainer(&window, &container);
        // The callback reaches the editor through the member, which is set only once the
        // constructor has returned, so it relies on no report being made during construction.
        editor = new UnitsEditor(units, [this](QList<BusinessUnit> changed) {
            reported << changed;
            editor->setUnits(changed);
        }, options, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        // isVisible() is true only when the parents are shown too, so the checks on the delete
        // buttons need the window on screen.
        window.show();
        drainEvents();
    }
    // Searched afresh on each call, because handing a list back can add or remove cards. The index
    // passed to fieldOf() and deleteOf() must be within this list, which is why tests assert the
    // number of cards first.
    QList<QWidget*> cards() const { return editor->findChildren<QWidget*>(QStringLiteral("unitCard")); }
    TextFormField* fieldOf(int card, const char* name) const { return cards()[card]->findChild<TextFormField*>(QLatin1String(name)); }
    QToolButton* deleteOf(int card) const { return cards()[card]->findChild<QToolButton*>(QStringLiteral("deleteUnit")); }

    // Declared before the window so that it outlives it: members are destroyed in reverse order,
    // and the window and its editor hold on to this container by pointer.
    ProviderContainer container {{appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en")))}};
    QWidget window;
    UnitsEditor* editor = nullptr;
    QList<QList<BusinessUnit>> reported;
};

BusinessUnit unit(const char* name, const char* city = "", QStringList activities = {})
{
    BusinessUnit u;
    u.name = QString::fromUtf8(name);
    u.city = QString::fromUtf8(city);
    u.activities = std::move(activities);
    return u;
}

} // namespace

TEST_F(UnitsEditorTest, AnEmptyListShowsOneBlankUnitThatTypingFills)
{
    open({});
    ASSERT_EQ(cards().size(), 1);
    EXPECT_FALSE(deleteOf(0)->isVisible());
    EXPECT_EQ(cards()[0]->findChild<ElidedLabel*>(QStringLiteral("unitHeading"))->fullText(), "New unit");
    QLineEdit* typedIn = fieldOf(0, "unitName")->input();
    QTest::keyClicks(typedIn, QStringLiteral("Dyq"));
    // One report for each key and none for opening: "D", "Dy", "Dyq". The blank unit shown for an
    // empty list is therefore not reported until something is typed.
    ASSERT_EQ(reported.size(), 3);
    EXPECT_EQ(reported.last(), QList<BusinessUnit> {unit("Dyq")});
    // Compares the pointers, not the text. A card rebuilt on each report would take the focus and
    // the cursor away in the middle of a word.
    EXPECT_EQ(fieldOf(0, "unitName")->input(), typedIn) << "the card stays while the owner hands the list back";
    EXPECT_EQ(cards()[0]->findChild<ElidedLabel*>(QStringLiteral("unitHeading"))->fullText(), "Dyq");
}

TEST_F(UnitsEditorTest, DeletingTheFirstOfTwoUnitsLeavesTheSecond)
{
    BusinessUnit second = unit("Depoja", "Prizren", {"warehouse"});
    second.address = QStringLiteral("Rr. Adem Jashari 4");
    second.number = QStringLiteral("2");
    open({unit("Dyqani", "Prishtinë", {"retail"}), second});
    ASSERT_EQ(cards().size(), 2);
    EXPECT_TRUE(deleteOf(0)->isVisible());
    EXPECT_TRUE(deleteOf(1)->isVisible());
    deleteOf(0)->click();
    EXPECT_EQ(reported.last(), QList<BusinessUnit> {second});
    // No events are run after the click, so the deleted card must leave the editor at once; one
    // that merely waited for deleteLater() would still be found here.
    ASSERT_EQ(cards().size(), 1);
    EXPECT_EQ(fieldOf(0, "unitName")->text(), "Depoja");
    EXPECT_EQ(fieldOf(0, "unitCity")->text(), "Prizren");
    EXPECT_EQ(fieldOf(0, "unitAddress")->text(), "Rr. Adem Jashari 4");
    EXPECT_EQ(fieldOf(0, "unitNumber")->text(), "2");
    // The last remaining unit cannot be deleted, so its button hides again.
    EXPECT_FALSE(deleteOf(0)->isVisible());
}

TEST_F(UnitsEditorTest, ActivitiesKeepTheOrderTheyWereChosenIn)
{
    open({unit("Dyqani")});
    // Looks the chip up by name each time, such as "activity_retail", so no pointer is kept across
    // a click that makes the owner hand the list back.
    const auto chip = [this](const char* code) { return cards()[0]->findChild<QPushButton*>(QStringLiteral("activity_") + code); };
    chip("services")->click();
    chip("retail")->click();
    // The order of the clicks is the order of the list. A second click on "services" takes it out
    // and leaves "retail" in place.
    EXPECT_EQ(reported.last().first().activities, QStringList({"services", "retail"}));
    chip("services")->click();
    EXPECT_EQ(reported.last().first().activities, QStringList {"retail"});
    EXPECT_TRUE(chip("retail")->isChecked());
    EXPECT_FALSE(chip("services")->isChecked());
    editor->findChild<QPushButton*>(QStringLiteral("addUnit"))->click();
    EXPECT_EQ(reported.last().size(), 2);
    EXPECT_EQ(reported.last().last(), BusinessUnit {});
}

TEST_F(UnitsEditorTest, ErrorsShowOnlyWhenRequiredAndAsked)
{
    struct Case {
        bool required;
        bool showErrors;
        bool marked;
    };
    // The unit has a name but no activity, so there is an error to show in each case; it is marked
    // only when both flags are set. The star in the title follows `required` alone.
    for (const Case c : {Case {true, true, true}, Case {true, false, false}, Case {false, true, false}}) {
        SCOPED_TRACE(::testing::Message() << c.required << c.showErrors);
        open({unit("Dyqani")}, UnitsEditor::Options {c.required, c.showErrors});
        EXPECT_EQ(editor->showsError(), c.marked);
        EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("activitiesLabel"))->property("textColor").toString(),
                  c.marked ? "error" : "muted");
        EXPECT_EQ(editor->findChild<QLabel*>(QStringLiteral("unitsTitle"))->text(), c.required ? "Business units *" : "Business units");
        // The fixture's window is used again by the next open(). A widget holds one layout only,
        // so both the editor and the old layout must go before new ones are made.
        delete editor;
        delete window.layout();
    }
}

TEST(CertificatePicker, TakesFilesUpToTenMebibytes)
{
    QTemporaryDir dir;
    // The file is closed by its destructor as the lambda returns, so all its bytes are on disk
    // before readCertificate() opens it.
    const auto write = [&dir](const char* name, qint64 size) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(size, 'x'));
        return file.fileName();
    };
    // The limit is inclusive: exactly maxBytes is taken and one byte more is refused. A missing
    // file gives the same empty answer as one too large.
    const auto exact = readCertificate(write("exact.pdf", PickedCertificate::maxBytes));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->name, "exact.pdf");
    EXPECT_EQ(exact->bytes.size(), PickedCertificate::maxBytes);
    EXPECT_FALSE(readCertificate(write("over.pdf", PickedCertificate::maxBytes + 1)));
    EXPECT_FALSE(readCertificate(dir.filePath(QStringLiteral("missing.pdf"))));
}

TEST(CertificatePicker, ClearingReportsNoneAndShowsTheHintAgain)
{
    ProviderContainer container {{appL10nProvider.overrideWithValue(lookupAppL10n(QStringLiteral("en")))}};
    QWidget window;
    setProviderContainer(&window, &container);
    // The outer optional tells whether the callback ran, the inner one what it reported. After the
    // clear button, the outer must be filled and the inner empty.
    std::optional<std::optional<PickedCertificate>> reported;
    auto* picker = new CertificatePicker(PickedCertificate {QStringLiteral("arbk.pdf"), "%PDF"}, [&](std::optional<PickedCertificate> c) {
        reported = c;
    }, &window);
    window.show();
    drainEvents();
    EXPECT_EQ(picker->findChild<ElidedLabel*>(QStringLiteral("certificateDetail"))->fullText(), "arbk.pdf");
    EXPECT_EQ(picker->findChild<QPushButton*>(QStringLiteral("chooseCertificate"))->text(), "Change");
    picker->findChild<QToolButton*>(QStringLiteral("clearCertificate"))->click();
    ASSERT_TRUE(reported);
    EXPECT_FALSE(*reported);
    // The callback only records, so the test hands the empty value back itself, as an owner would,
    // before it looks at the hint.
    picker->setPicked(std::nullopt);
    EXPECT_EQ(picker->findChild<ElidedLabel*>(QStringLiteral("certificateDetail"))->fullText(), "PDF or photo, up to 10 MB. Optional.");
    EXPECT_EQ(picker->findChild<QPushButton*>(QStringLiteral("chooseCertificate"))->text(), "Choose file");
    EXPECT_FALSE(picker->findChild<QToolButton*>(QStringLiteral("clearCertificate"))->isVisible());
}

// The salary calculator as a user meets it: typing, switching the mode and the employer kind.
#include "core/l10n/app_l10n_provider.h"
#include "core/utils/formats.h"
#include "core/widgets/text_form_field.h"
#include "features/payroll/presentation/payroll_texts.h"
#include "features/payroll/presentation/salary_calculator.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// Drives the real form through its child widgets, found by object name. Renaming a child in the
// form means renaming it in these tests as well.
struct Calculator {
    SalaryCalculator form;
    explicit Calculator(QDate today = QDate(2026, 1, 15), const char* language = "en") : form(lookupAppL10n(language), today) {}
    void type(const QString& text)
    {
        QLineEdit* input = form.findChild<TextFormField*>("amount")->input();
        // Erased as a user erases, so the calculator hears of an emptied field too.
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        // Sent one key at a time, so the form also sees each unfinished amount on the way to the
        // last one.
        QTest::keyClicks(input, text);
    }
    void press(const char* name) { form.findChild<QPushButton*>(name)->click(); }
    QString row(const char* name) { return form.findChild<QLabel*>(name)->text(); }
};

} // namespace

TEST(SalaryCalculator, TheSameAmountReadsAsGrossOrAsTheAgreedNet)
{
    Calculator c;
    c.type("600");
    EXPECT_EQ(c.row("gross"), formatMoney(600));
    // Spelled through fromGross, so this checks that the form shows the domain's figure for the
    // same date: 600 less 30 pension and 28 tax is 542.
    EXPECT_EQ(c.row("net"), formatMoney(SalaryBreakdown::fromGross(600, true, QDate(2026, 1, 15)).net));
    c.press("fromNet");
    EXPECT_EQ(c.form.findChild<TextFormField*>("amount")->text(), "600") << "the typed text stays";
    EXPECT_EQ(c.row("gross"), formatMoney(667.83));
    EXPECT_EQ(c.row("net"), formatMoney(600));
    EXPECT_EQ(c.row("employerCost"), formatMoney(701.22));
    // The form is still in net mode with 600 typed. A second job has no free band, so the gross
    // rises to 701.76: less 35.09 pension leaves 666.67, less 10 % tax is 600.00.
    c.press("secondary");
    EXPECT_EQ(c.row("gross"), formatMoney(701.76));
    EXPECT_EQ(c.form.findChild<QLabel*>("explanation")->text(), "Second job: 5\u00a0% pension, then 10\u00a0% on everything, no tax-free band.");

    Calculator older(QDate(2024, 6, 1));
    older.press("fromNet");
    older.type("600");
    EXPECT_EQ(older.row("gross"), formatMoney(675.79)) << "the older brackets before 23 August 2024";
}

TEST(SalaryCalculator, ReadsAmountsLikeEveryFieldAndShowsADashWithoutOne)
{
    Calculator c;
    c.type("2.345,60");
    const QString grouped = c.row("taxable");
    c.type("2345.6");
    EXPECT_EQ(c.row("taxable"), grouped);
    // 2345.60 less 5 % pension, 117.28. Comparing with a fixed figure rules out both spellings
    // being misread in the same way.
    EXPECT_EQ(grouped, formatMoney(2228.32));
    // The empty text comes first, right after a valid amount, so the rows must go from figures
    // back to dashes on erasing alone.
    for (const char* text : {"", "abc", "0", "-5"}) {
        SCOPED_TRACE(text);
        c.type(QString::fromLatin1(text));
        for (const char* row : {"gross", "pension", "taxable", "tax", "net", "employerPension", "employerCost"})
            EXPECT_EQ(c.row(row), QStringLiteral("\u2014")) << row;
    }
}

TEST(SalaryCalculator, DescribesTheCurrentBracketsInEveryLanguage)
{
    for (const char* language : {"sq", "en", "sr"}) {
        SCOPED_TRACE(language);
        Calculator c(QDate(2026, 1, 15), language);
        const auto l10n = lookupAppL10n(QString::fromLatin1(language));
        EXPECT_EQ(c.form.findChild<QPushButton*>("primary")->text(), primaryEmployerLabel(*l10n));
        // Nothing has been pressed, so the note for the primary employer (true) must be the one
        // the form opens with.
        EXPECT_EQ(c.form.findChild<QLabel*>("explanation")->text(), employerTaxNote(*l10n, true));
        EXPECT_EQ(c.form.findChild<QLabel*>("lawNote")->text(), salaryLawNote(*l10n));
        EXPECT_TRUE(salaryLawNote(*l10n).contains("08/L-142"));
    }
}

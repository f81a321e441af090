/*
 * Checks the rows that taxRatesInUse gives for a company, a day and a language, without any
 * widgets. The general rates come from a call without a company. The other tests vary one input at
 * a time through small tables: the regime with the VAT status and language, or the day.
 */
#include "features/settings/domain/tax_rates_in_use.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {

// A missing label yields a text that names it, so a renamed row fails with a readable message
// instead of an invalid access.
QString valueOf(const QList<TaxRateRow>& rows, const QString& label)
{
    for (const TaxRateRow& row : rows)
        if (row.label == label)
            return row.value;
    return QStringLiteral("<no row %1>").arg(label);
}

// Only the regime and the VAT status differ between the cases; the id is there just to make a
// complete company.
Company companyWith(TaxRegime regime, bool vat)
{
    Company company;
    company.id = QStringLiteral("c1");
    company.taxRegime = regime;
    company.isVatRegistered = vat;
    return company;
}

// The last day before the wage of 500 € applies. The day is passed in, so results do not depend on
// the system clock.
const QDate june30(2026, 6, 30);

} // namespace

// Without a company the rows fall back to the real regime and to the usual VAT rates. The labels
// stay Albanian although English texts are passed in; the language changes the values only.
TEST(TaxRatesInUse, NineRowsInTheirOrderWithTheFixedRates)
{
    const QList<TaxRateRow> rows = taxRatesInUse(std::nullopt, june30, *lookupAppL10n("en"));
    QStringList labels;
    for (const TaxRateRow& row : rows)
        labels << row.label;
    EXPECT_EQ(labels, QStringList({"TVSH", "Prag regjistrimi TVSH", "Tatimi në fitim", "Trusti", "Tatimi në paga", "Paga minimale",
                                   "Tatim i paragjykuar (IL)", "Shpenzime reprezentacioni", "Tatimi në burim (qira)"}));
    EXPECT_EQ(valueOf(rows, "TVSH"), "18 % · 8 %");
    EXPECT_EQ(valueOf(rows, "Tatimi në fitim"), "10 % on profit (real income)");
    EXPECT_EQ(valueOf(rows, "Tatimi në paga"), "0 % ≤ 250 € · 8 % ≤ 450 € · 10 % > 450 €");
}

TEST(TaxRatesInUse, TheCompanysRegimeAndVatDecideTheirRows)
{
    struct Case {
        const char* name;
        Company company;
        const char* language;
        QString incomeLabel;
        QString income;
        QString vat;
    } cases[] = {
        {"presumptive trade", companyWith(TaxRegime::presumptiveTrade, true), "en", "Tatimi i paragjykuar", "3 % of turnover (presumptive)",
         "18 % · 8 %"},
        {"presumptive services", companyWith(TaxRegime::presumptiveServices, true), "sq", "Tatimi i paragjykuar",
         "9 % e qarkullimit (i paragjykuar)", "18 % · 8 %"},
        {"real, outside VAT, English", companyWith(TaxRegime::real, false), "en", "Tatimi në fitim", "10 % on profit (real income)",
         "0 % · not in VAT"},
        {"outside VAT, Albanian", companyWith(TaxRegime::real, false), "sq", "Tatimi në fitim", "10 % në fitim (të ardhura reale)",
         "0 % · pa TVSH"},
        {"outside VAT, Serbian", companyWith(TaxRegime::real, false), "sr", "Tatimi në fitim", "10 % na dobit (realni prihod)",
         "0 % · nije u PDV"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<TaxRateRow> rows = taxRatesInUse(c.company, june30, *lookupAppL10n(c.language));
        // Taken by position because the label of this row changes with the regime, so it cannot
        // serve as a key. The VAT row keeps its label and is looked up by name.
        EXPECT_EQ(rows[2].label, c.incomeLabel);
        EXPECT_EQ(rows[2].value, c.income);
        EXPECT_EQ(valueOf(rows, "TVSH"), c.vat);
    }
}

// The first day counts: 30 June 2026 still gives 425 €, and 1 July already gives 500 €. The
// announcement of the 500 € is expected on each of the three days, including the one on which it
// takes effect.
TEST(TaxRatesInUse, TheMinimumWageIsTheOneInForceOnTheDay)
{
    for (const auto& [day, value] : {std::pair {QDate(2026, 6, 30), "425 € · from 1.7.2026: 500 €"},
                                     {QDate(2026, 7, 1), "500 € · from 1.7.2026: 500 €"},
                                     {QDate(2025, 12, 31), "350 € · from 1.7.2026: 500 €"}}) {
        SCOPED_TRACE(day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(valueOf(taxRatesInUse(std::nullopt, day, *lookupAppL10n("en")), "Paga minimale"), QString::fromUtf8(value));
    }
}

/*
 * Widget tests for the return dialog of a sale and for the cashier form and cashier list. They
 * find child widgets by object name, drive them with clicks, keys or signals, and compare the
 * texts shown with exact localized strings. The return and form tests mostly build the widget
 * directly and catch its result in a callback that fills a local optional. The layout and list
 * tests need a shown page and a running event loop, so they wait with runEventsUntil before they
 * look at the result.
 */
#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "features/ledger/page_fixture.h"
#include "features/payroll/data/payroll_repositories.h"
#include "features/pos/data/pos_cashiers_repository.h"
#include "features/pos/presentation/cashiers_dialog.h"
#include "features/invoices/presentation/return_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The expected texts depend on the language passed in: Albanian amounts use a decimal comma, as in
// "81,00".
const std::shared_ptr<const AppL10n> albanian = lookupAppL10n(QStringLiteral("sq"));
const std::shared_ptr<const AppL10n> english = lookupAppL10n(QStringLiteral("en"));

// The id doubles as the description, and the dialog's row widgets carry it as a suffix, as in
// "plus-a" or "quantity-a". With the default rate a net 100,00 comes to 108,00, which the expected
// refunds below rely on.
InvoiceLine lineOf(const char* id, double quantity, double price, VatRate rate = VatRate::reduced)
{
    InvoiceLine line;
    line.id = QString::fromLatin1(id);
    line.description = QString::fromLatin1(id);
    line.quantity = quantity;
    line.unitPrice = price;
    line.vatRate = rate;
    return line;
}

// No payments are set, so a sale from here counts as unpaid until a test adds some.
Invoice saleOf(QList<InvoiceLine> lines)
{
    Invoice sale;
    sale.id = QStringLiteral("s1");
    sale.number = QStringLiteral("POS-2027-00002");
    sale.lines = std::move(lines);
    return sale;
}

// The label must exist, because the result of findChild is dereferenced without a check. Tests use
// it for names they expect to be present.
QString textOf(QWidget* form, const QString& name)
{
    return form->findChild<QLabel*>(name)->text();
}

} // namespace

TEST(ReturnDialogForm, StepsQuantitiesAndTotalsTheRefund)
{
    std::optional<ReturnChoice> chosen;
    const Invoice sale = saleOf({lineOf("a", 4, 25.00), lineOf("b", 3, 2.00), lineOf("c", 2.75, 10.00), lineOf("gone", 1, 1.00),
                                 lineOf("free", 2, 0.00)});
    // The map gives the quantity still returnable for each line id, which may be less than the
    // quantity sold: "gone" was sold once but has 0 left, so it gets no row.
    ReturnDialog dialog(sale, {{"a", 4}, {"b", 3}, {"c", 2.75}, {"gone", 0}, {"free", 2}}, albanian,
                        [&](ReturnChoice choice) { chosen = choice; }, [] {});
    EXPECT_FALSE(dialog.findChild<QWidget*>("quantity-gone")) << "nothing left to return";
    // A fractional quantity is shown with three decimals on both sides, a whole one with none.
    EXPECT_EQ(textOf(&dialog, "quantity-c"), "0,000 nga 2,750");
    EXPECT_EQ(textOf(&dialog, "quantity-b"), "0 nga 3");
    auto* confirm = dialog.findChild<QPushButton*>("return-confirm");
    EXPECT_FALSE(confirm->isEnabled());

    // Choosing a quantity is not enough to enable the button: the value returned must be above
    // zero too. The step is undone afterwards so that "free" stays out of the final choice.
    dialog.findChild<QPushButton*>("plus-free")->click();
    EXPECT_EQ(confirm->text(), QStringLiteral("Kthe artikuj · 0,00\u00a0€")) << "lines of price 0 refund nothing";
    EXPECT_FALSE(confirm->isEnabled());
    dialog.findChild<QPushButton*>("minus-free")->click();

    dialog.findChild<QPushButton*>("plus-c")->click();
    EXPECT_EQ(textOf(&dialog, "quantity-c"), "2,750 nga 2,750") << "a fraction returns whole at once";
    EXPECT_FALSE(dialog.findChild<QPushButton*>("plus-c")->isEnabled());
    dialog.findChild<QPushButton*>("minus-c")->click();
    EXPECT_EQ(textOf(&dialog, "quantity-c"), "1,750 nga 2,750");
    // Minus takes off 1 at a time and stops at zero: 2,750, 1,750, 0,750, then 0,000 rather than
    // -0,250.
    dialog.findChild<QPushButton*>("minus-c")->click();
    dialog.findChild<QPushButton*>("minus-c")->click();
    EXPECT_EQ(textOf(&dialog, "quantity-c"), "0,000 nga 2,750");
    EXPECT_FALSE(dialog.findChild<QPushButton*>("minus-c")->isEnabled());

    auto* plusB = dialog.findChild<QPushButton*>("plus-b");
    for (const char* expected : {"1 nga 3", "2 nga 3", "3 nga 3"}) {
        plusB->click();
        EXPECT_EQ(textOf(&dialog, "quantity-b"), expected);
    }
    EXPECT_FALSE(plusB->isEnabled());
    // Line b goes back to zero so that the totals below come from line a alone and b is missing
    // from the result.
    for (int i = 0; i < 3; ++i)
        dialog.findChild<QPushButton*>("minus-b")->click();

    for (int i = 0; i < 3; ++i)
        dialog.findChild<QPushButton*>("plus-a")->click();
    // Three pieces at 25,00 are 75,00 net, and 8% VAT brings the refund to 81,00. The amount and
    // the euro sign are joined by a no-break space, so a plain space in the expected text would
    // not match.
    EXPECT_EQ(textOf(&dialog, "amount-a"), QStringLiteral("81,00\u00a0€"));
    EXPECT_EQ(confirm->text(), QStringLiteral("Kthe artikuj · 81,00\u00a0€"));
    ASSERT_TRUE(confirm->isEnabled());
    dialog.findChild<QPushButton*>("method-bank")->click();
    confirm->click();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->method, "bank");
    EXPECT_EQ(chosen->quantities, (QMap<QString, double> {{"a", 3}})) << "only the quantities above zero";
}

// A sale not paid in full: the dialog shows what comes off the debt and the money that goes back.
TEST(ReturnDialogForm, ShowsTheCreditBeforeTheMoneyForASaleNotPaidInFull)
{
    // Two of four pieces are returned, worth 54,00. What is still owed is reduced first: with 80
    // paid of 108,00 the debt is 28,00, so 28,00 is credited and 26,00 goes back as money.
    struct Case {
        const char* name;
        double paid; // of 108,00
        const char* credit; // none: no credit line
        const char* refund;
    };
    const std::vector<Case> cases = {{"unpaid", 0, "54,00", "0,00"}, {"partly paid", 80, "28,00", "26,00"}, {"paid", 108, nullptr, "54,00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Invoice sale = saleOf({lineOf("a", 4, 25.00)});
        if (c.paid > 0) {
            Payment payment;
            payment.id = QStringLiteral("p");
            payment.amount = c.paid;
            sale.payments = {payment};
        }
        ReturnDialog dialog(sale, {{"a", 4}}, albanian, [](ReturnChoice) {}, [] {});
        for (int i = 0; i < 2; ++i)
            dialog.findChild<QPushButton*>("plus-a")->click();
        EXPECT_EQ(textOf(&dialog, "total"), QString::fromUtf8(c.refund) + QStringLiteral("\u00a0€"));
        auto* credit = dialog.findChild<QWidget*>("creditLine");
        ASSERT_NE(credit, nullptr);
        // The credit line exists in every case and is only hidden when there is nothing to credit.
        // This dialog is never shown, so isVisible would be false either way; isHidden reads the
        // widget's own flag.
        EXPECT_EQ(!credit->isHidden(), c.credit != nullptr);
        if (c.credit) {
            EXPECT_EQ(textOf(&dialog, "creditAmount"), QString::fromUtf8(c.credit) + QStringLiteral("\u00a0€"));
        }
        // The button names the full value of the returned goods, however it is split between
        // credit and money.
        EXPECT_EQ(dialog.findChild<QPushButton*>("return-confirm")->text(), QStringLiteral("Kthe artikuj · 54,00\u00a0€"));
    }
}

// The dialog kept the height it opened with: when the credit line appeared, the refund band was
// squeezed to a strip. The dialog grows with its content.
TEST(ReturnDialogForm, TheRefundBandKeepsItsRoomWhenTheCreditLineAppears)
{
    PageWindow page(std::nullopt, QDateTime(QDate(2026, 3, 17), QTime(9, 0)), 1280);
    page.window.resize(1280, 800);
    page.window.show();
    QWidget* context = &page.window;
    // The call hands back a task instead of blocking until the user answers, so the test runs
    // events until the dialog is open.
    QCoro::Task<std::optional<ReturnChoice>> showing = showReturnDialog(context, saleOf({lineOf("a", 4, 25.00)}), {{"a", 4}});
    QDialog* dialog = nullptr;
    ASSERT_TRUE(runEventsUntil([&] { return (dialog = openDialog()) != nullptr; }));
    drainEvents();
    auto* band = dialog->findChild<QWidget*>("refundBand");
    ASSERT_NE(band, nullptr);
    const int opened = band->height();
    // The starting height must already be enough, or the later comparison with it would prove
    // nothing.
    ASSERT_GE(opened, band->sizeHint().height());
    QTest::mouseClick(dialog->findChild<QPushButton*>("plus-a"), Qt::LeftButton);
    // The new line changes the layout, which settles only as events are processed, so heights are
    // measured after this.
    drainEvents(5);
    auto* credit = dialog->findChild<QWidget*>("creditLine");
    ASSERT_NE(credit, nullptr);
    ASSERT_TRUE(credit->isVisible()) << "an unpaid sale's return is first taken off the debt";
    EXPECT_GE(band->height(), opened);
    // The height needed depends on the width the line really got, so it is asked for that width.
    EXPECT_GE(credit->height(), credit->heightForWidth(credit->width()));
    auto* total = dialog->findChild<QLabel*>("total");
    EXPECT_GE(total->height(), total->sizeHint().height());
    // Closing the dialog and running events lets the pending task finish while the page still
    // exists.
    dialog->reject();
    drainEvents();
}

TEST(CashierFormWidget, PinAndNameRulesAndWhatIsSaved)
{
    Company company;
    company.id = QStringLiteral("c1");
    std::optional<PosCashier> saved;
    Employee lirak;
    lirak.id = QStringLiteral("e1");
    lirak.name = QStringLiteral("Lirak Tivari");

    // A new cashier typed by name needs a four-digit PIN.
    CashierForm fresh(company, std::nullopt, {}, albanian, [&](PosCashier c) { saved = c; }, [] {});
    EXPECT_TRUE(fresh.findChild<QLabel*>("noEmployees"));
    auto* pin = fresh.findChild<TextFormField*>("pin");
    EXPECT_EQ(pin->input()->echoMode(), QLineEdit::Password);
    // Of the typed keys the digits are 4, 8, 2, 1 and 9; the letters are dropped and the 9 comes
    // after the field is full.
    QTest::keyClicks(pin->input(), "4a8b2c19");
    EXPECT_EQ(pin->text(), "4821") << "letters cannot be typed, and four digits at most";
    // Three digits can be in the field, so the length is checked on saving: the error appears and
    // the callback is not called.
    pin->setText(QStringLiteral("482"));
    fresh.findChild<TextFormField*>("name")->setText(QStringLiteral("  Vegim "));
    fresh.findChild<QPushButton*>("save")->click();
    EXPECT_EQ(pin->errorText(), "PIN-i ka 4 shifra.");
    EXPECT_FALSE(saved);
    pin->setText(QStringLiteral("4821"));
    fresh.findChild<QPushButton*>("save")->click();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->name, "Vegim");
    EXPECT_TRUE(saved->isActive);
    EXPECT_FALSE(saved->employeeId);
    // The hash is made from the cashier's id and the PIN together, so a stored hash matches only
    // as long as the id stays the same.
    EXPECT_EQ(saved->pinHash, PosCashier::hashPin(saved->id, QStringLiteral("4821")));
    EXPECT_EQ(pin->text(), "") << "the PIN does not stay in the field";

    // Editing without a PIN keeps the stored hash; an employee fills and locks the name.
    PosCashier stored = *saved;
    // The first result is copied before the reset; without the reset, the check after the next
    // save would pass on the old value.
    saved.reset();
    CashierForm edit(company, stored, {lirak}, english, [&](PosCashier c) { saved = c; }, [] {});
    auto* employee = edit.findChild<QComboBox*>("employee");
    auto* name = edit.findChild<TextFormField*>("name");
    employee->setCurrentIndex(1);
    // In Qt setCurrentIndex does not emit activated, which stands for a choice by the user, so the
    // signal is emitted by hand.
    employee->activated(1);
    EXPECT_EQ(name->text(), "Lirak Tivari");
    EXPECT_TRUE(name->input()->isReadOnly());
    employee->setCurrentIndex(0);
    employee->activated(0);
    EXPECT_FALSE(name->input()->isReadOnly());
    EXPECT_EQ(name->text(), "Lirak Tivari") << "the name stays";
    edit.findChild<QPushButton*>("save")->click();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->id, stored.id);
    EXPECT_EQ(saved->pinHash, stored.pinHash);
    // Going back to index 0 removes the link to the employee, although the name taken from it is
    // kept and saved.
    EXPECT_FALSE(saved->employeeId);
    EXPECT_EQ(saved->name, "Lirak Tivari");

    // A blank name is refused.
    saved.reset();
    name->setText(QStringLiteral("   "));
    edit.findChild<QPushButton*>("save")->click();
    EXPECT_EQ(name->errorText(), "Name");
    EXPECT_FALSE(saved);
}

TEST(CashiersListWidget, ListsCashiersAndSwitchesThem)
{
    Company company;
    company.id = QStringLiteral("c1");
    PageWindow page(QStringLiteral("c1"), QDateTime(QDate(2027, 1, 5), QTime(9, 0)));
    auto* list = page.show(new CashiersList(company, [] {}));
    // The list is shown before any cashier is stored, so the empty state is seen first and the
    // rows must then appear by themselves.
    EXPECT_TRUE(runEventsUntil([&] { return list->findChild<QLabel*>("empty"); }));

    // The repository comes from the page's own container, so what is written here reaches the list
    // on show.
    auto repository = page.container.read(posCashiersRepositoryProvider);
    PosCashier zana;
    zana.id = QStringLiteral("k1");
    zana.companyId = QStringLiteral("c1");
    zana.name = QStringLiteral("zana");
    zana.isActive = false;
    // The copy keeps the company id, which the list needs to find both cashiers; the other fields
    // are then replaced.
    PosCashier bardha = zana;
    bardha.id = QStringLiteral("k2");
    bardha.name = QStringLiteral("Bardha");
    bardha.isActive = true;
    bardha.employeeId = QStringLiteral("e1");
    await(repository->upsert(zana));
    await(repository->upsert(bardha));
    ASSERT_TRUE(runEventsUntil([&] { return list->findChild<QWidget*>("cashier-k1") && list->findChild<QWidget*>("cashier-k2"); }));
    QWidget* inactive = list->findChild<QWidget*>("cashier-k1");
    EXPECT_EQ(inactive->findChild<QLabel*>("status")->text(), "Inactive");
    // An active cashier linked to an employee shows where it comes from, while the inactive one
    // without a link shows its state.
    EXPECT_EQ(list->findChild<QWidget*>("cashier-k2")->findChild<QLabel*>("status")->text(), "From payroll");

    inactive->findChild<AppSwitch*>("active")->click();
    ASSERT_TRUE(runEventsUntil([&] {
        const QList<PosCashier> stored = await(firstValueOf(repository->watch(QStringLiteral("c1"))));
        return stored.size() == 2 && stored.first().isActive;
    })) << "the switch writes the cashier with the new flag";
}

/*
 * Opens the cancel dialog over a page window with a fixed clock, feeds it hand-built sales, and
 * checks what it tells, allows and gives back. An Asking starts the dialog's coroutine, waits
 * until the dialog is on screen and keeps its answer in `answered` and `decision`; the tests find
 * widgets by object name and click or type as a user would. Clicks are followed by a drain of the
 * event queue, and the answer is waited for before it is read. Whether a sale may be cancelled
 * turns on its date against the page's clock. The last two tests compare painted pixels and put
 * the application's theme back afterwards.
 */
#include "features/invoices/presentation/cancel_coupon_dialog.h"

#include "core/theme/app_theme.h"
#include "core/utils/formats.h"
#include "core/widgets/controls.h"
#include "core/widgets/text_form_field.h"
#include "features/ledger/page_fixture.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

// The page's clock. A sale dated 5 March 2026 counts as today's in these tests, one dated 4 March
// as another day's.
const QDateTime now(QDate(2026, 3, 5), QTime(15, 0));

// One line of 2 × 10, dated today unless told otherwise. The status is paid even when `payments`
// is empty, so what the dialog says about money has to come from the payments and not from the
// status.
Invoice sale(QDateTime date = QDateTime(QDate(2026, 3, 5), QTime(9, 4)), QList<Payment> payments = {})
{
    Invoice invoice;
    invoice.id = QStringLiteral("s4");
    invoice.companyId = QStringLiteral("c1");
    invoice.number = QStringLiteral("SH-2026-0004");
    invoice.date = date;
    invoice.status = InvoiceStatus::paid;
    InvoiceLine line;
    line.description = QStringLiteral("Qumësht");
    line.quantity = 2;
    line.unitPrice = 10;
    invoice.lines = {line};
    invoice.payments = std::move(payments);
    return invoice;
}

// The method doubles as the payment's id, so two payments by the same method in one sale would
// share an id.
Payment paidBy(const char* method, double amount)
{
    Payment payment;
    payment.id = QString::fromLatin1(method);
    payment.method = QString::fromLatin1(method);
    payment.amount = amount;
    return payment;
}

// A coupon whose number is shorter than the ten digits the dialog shows: 4521 is expected as
// "0000004521".
FiscalCoupon coupon()
{
    FiscalCoupon c;
    c.id = QStringLiteral("cp-1");
    c.couponId = 4521;
    c.issuedAt = QDateTime(QDate(2026, 3, 5), QTime(9, 4, 7));
    return c;
}

// The dialog open over a page, and what it gave back once it closed.
struct Asking {
    // Declared first and so destroyed last of the members; the dialog's parent window outlives the
    // fields that the answer is written to.
    std::unique_ptr<PageWindow> page = std::make_unique<PageWindow>(QStringLiteral("c1"), now, 1000);
    // Tells a dialog that is still open from one that closed without a decision, since `decision`
    // is empty in both cases.
    bool answered = false;
    std::optional<CancelDecision> decision;
    QDialog* dialog = nullptr;

    Asking(QString by, std::optional<FiscalCoupon> shown, Invoice invoice)
    {
        page->window.show();
        // The callback writes through `this`, so an Asking has to stay at its address; the
        // unique_ptr and the declared destructor keep it from being copied or moved. The window is
        // the context of the connection, which ties the callback to the window's life.
        QCoro::connect(showCancelCouponDialog(&page->window, std::move(by), std::move(shown), std::move(invoice)), &page->window,
                       [this](std::optional<CancelDecision> given) {
                           answered = true;
                           decision = std::move(given);
                       });
        // The dialog comes up through the event loop, not within the call above. If none appears,
        // `dialog` stays null; a constructor cannot use ASSERT, so the check is left to the test.
        runEventsUntil([this] { return (dialog = openDialog()) != nullptr; });
    }
    ~Asking()
    {
        // A test may end with the dialog unanswered. Rejecting it here and draining the events
        // lets the coroutine finish and run its callback while the members still exist.
        if (QDialog* open = openDialog())
            open->reject();
        drainEvents();
    }
    template <class T>
    T* find(const char* name) const
    {
        return dialog->findChild<T*>(QString::fromLatin1(name));
    }
    QStringList consequences() const
    {
        // Texts come in the order in which the labels are children of the dialog, so comparing the
        // list checks their order and number as well as their words.
        QStringList lines;
        for (QLabel* label : dialog->findChildren<QLabel*>("consequenceText"))
            lines << label->text();
        return lines;
    }
    void click(QWidget* widget)
    {
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        drainEvents();
    }
    // The chip is looked up by the reason's name from toName(), not by the text it shows.
    void chooseReason(CancelReason reason) { click(find<FilterChips>("reasonChips")->chipFor(toName(reason))); }
    void typeNote(const QString& text) { QTest::keyClicks(find<TextFormField>("cancelNote")->input(), text); }
};

} // namespace

TEST(CancelCouponDialog, ASaleOfTodayWithItsCouponTellsWhatHappens)
{
    // The payment is the gross of an identical sale, so the sale is paid in full whatever VAT its
    // line carries, and the amount is not written out twice.
    Asking asking(QStringLiteral("Arta"), coupon(), sale(QDateTime(QDate(2026, 3, 5), QTime(9, 4)), {paidBy("cash", sale().gross())}));
    ASSERT_NE(asking.dialog, nullptr);
    EXPECT_EQ(asking.find<QLabel>("questionTitle")->text(), "Cancel the fiscal coupon");
    EXPECT_EQ(asking.find<QLabel>("fact-Coupon no.")->text(), "0000004521");
    EXPECT_EQ(asking.find<QLabel>("fact-Date")->text(), "05.03.2026 09:04");
    // The whole list is compared, so an extra, missing or misplaced line fails too. The amount
    // goes through formatMoney() to keep the money format out of this test.
    EXPECT_EQ(asking.consequences(),
              QStringList({"ATK receives a cancellation coupon that refers to coupon no. 0000004521.",
                           formatMoney(sale().gross()) + " goes back to the customer now (Cash).", "The goods go back on the shelf.",
                           "The receipt's journal entries and its payment are removed from the books.",
                           "The original receipt stays, marked as cancelled, with the reason and who cancelled it."}));
    EXPECT_EQ(asking.find<QLabel>("recordedBy")->text(), "Recorded as cancelled by Arta.");
    EXPECT_EQ(asking.find<QWidget>("anotherDayWarning"), nullptr);
    auto* confirm = asking.find<QPushButton>("confirmCancel");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->text(), "Cancel coupon");
    EXPECT_FALSE(confirm->isEnabled()) << "no reason yet";
    asking.chooseReason(CancelReason::wrongPrice);
    ASSERT_TRUE(confirm->isEnabled());
    asking.click(confirm);
    // The click closes the dialog, but the decision arrives through the coroutine, so the events
    // must run until the callback has been called.
    ASSERT_TRUE(runEventsUntil([&] { return asking.answered; }));
    ASSERT_TRUE(asking.decision.has_value());
    EXPECT_EQ(*asking.decision, (CancelDecision {CancelReason::wrongPrice, QString()}));
}

TEST(CancelCouponDialog, ASaleOfAnotherDayCannotBeCancelled)
{
    // Either button closes the dialog, so each way out gets a dialog of its own.
    for (const char* way : {"cancel", "returnItems"}) {
        SCOPED_TRACE(way);
        // 18:00 on 4 March is just 21 hours before the page's 15:00 on 5 March: the calendar day
        // decides, not a span of 24 hours.
        Asking asking(QString(), coupon(), sale(QDateTime(QDate(2026, 3, 4), QTime(18, 0))));
        ASSERT_NE(asking.dialog, nullptr);
        EXPECT_NE(asking.find<QWidget>("anotherDayWarning"), nullptr);
        EXPECT_FALSE(asking.find<FilterChips>("reasonChips")->isEnabled());
        EXPECT_FALSE(asking.find<TextFormField>("cancelNote")->isEnabled());
        // The confirm button is absent here, not merely disabled as it is while a reason is
        // missing.
        EXPECT_EQ(asking.find<QPushButton>("confirmCancel"), nullptr);
        EXPECT_EQ(asking.find<QPushButton>("returnItems")->text(), "Return items");
        EXPECT_EQ(asking.find<QLabel>("recordedBy"), nullptr) << "no name, no line";
        asking.click(asking.find<QPushButton>(way));
        ASSERT_TRUE(runEventsUntil([&] { return asking.answered; }));
        // Answered, yet without a decision: the caller gets the same empty value whether the user
        // backs out or asks to return items.
        EXPECT_FALSE(asking.decision.has_value());
    }
}

TEST(CancelCouponDialog, OtherNeedsANoteAndTheNoteIsTrimmed)
{
    Asking asking(QString(), coupon(), sale());
    auto* confirm = asking.find<QPushButton>("confirmCancel");
    asking.chooseReason(CancelReason::other);
    EXPECT_EQ(asking.find<TextFormField>("cancelNote")->label(), "Describe the reason");
    // Blanks do not count as a note, so choosing "other" and pressing the space bar is not enough
    // to confirm.
    asking.typeNote("   ");
    EXPECT_FALSE(confirm->isEnabled());
    // These keys go in after the three blanks already there. The field then holds four blanks, the
    // words and two more blanks, and the decision below must carry the words alone.
    asking.typeNote(" malli u kthye  ");
    EXPECT_TRUE(confirm->isEnabled());
    EXPECT_EQ(asking.find<TextFormField>("cancelNote")->input()->maxLength(), 120);
    asking.click(confirm);
    ASSERT_TRUE(runEventsUntil([&] { return asking.answered; }));
    ASSERT_TRUE(asking.decision.has_value());
    EXPECT_EQ(asking.decision->note, "malli u kthye");
    EXPECT_EQ(asking.decision->reason, CancelReason::other);
}

TEST(CancelCouponDialog, WithoutACouponOnlyTheInvoiceIsCancelled)
{
    Asking asking(QString(), std::nullopt, sale(QDateTime(QDate(2026, 3, 5), QTime(8, 30)), {paidBy("card", 20)}));
    EXPECT_EQ(asking.find<QLabel>("questionTitle")->text(), "Cancel invoice");
    EXPECT_EQ(asking.find<QLabel>("fact-Coupon no."), nullptr);
    EXPECT_EQ(asking.find<QLabel>("fact-Date")->text(), "05.03.2026 08:30");
    const QStringList lines = asking.consequences();
    // One line fewer than with a coupon: the line about ATK is gone and the money line comes
    // first, followed by the goods, the books and the original receipt.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.first(), formatMoney(20) + " goes back to the customer now (Card).");
    EXPECT_EQ(asking.find<QPushButton>("confirmCancel")->text(), "Cancel invoice");
}

// Each payment is named by the way it came in: cash goes back at once, money by bank stays the
// customer's credit until its refund is recorded, and a sale nothing was paid for gives nothing back.
TEST(CancelCouponDialog, EachPaymentIsToldByTheWayItCameIn)
{
    // `money` holds one expected line for each payment, or the single line for a sale without
    // payments; `books` is the line that depends on how the money came in.
    struct Case {
        const char* name;
        QList<Payment> payments;
        QStringList money;
        QString books;
    };
    const QString removed = QStringLiteral("The receipt's journal entries and its payment are removed from the books.");
    // One payment by bank is enough for this wording, even beside a cash payment, as the second
    // case shows.
    const QString kept = QStringLiteral("The invoice's journal entry is removed; the payments by bank stay in the books.");
    const QList<Case> cases {
        {"nothing paid", {}, {QStringLiteral("Nothing was paid: no money goes back.")}, removed},
        {"cash and bank",
         {paidBy("cash", 5), paidBy("bank", 15)},
         {formatMoney(5) + " goes back to the customer now (Cash).",
          formatMoney(15) + " came by bank: it stays the customer's credit until the refund is recorded."},
         kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a coupon the list starts with the money lines, so `expected` can be built from
        // them directly.
        Asking asking(QString(), std::nullopt, sale(QDateTime(QDate(2026, 3, 5), QTime(8, 30)), c.payments));
        QStringList expected = c.money;
        expected << QStringLiteral("The goods go back on the shelf.") << c.books
                 << QStringLiteral("The original receipt stays, marked as cancelled, with the reason and who cancelled it.");
        EXPECT_EQ(asking.consequences(), expected);
    }
}

// The scrolling body stands on the dialog's own surface, like its title and buttons, in either
// theme (the page colour showed through it in the light theme).
TEST(CancelCouponDialog, TheBodyStandsOnTheDialogsSurfaceInEitherTheme)
{
    // The theme belongs to the whole application, so the one in force is remembered and applied
    // again at the end for the tests that follow.
    const Brightness before = appliedBrightness();
    for (const Brightness brightness : {Brightness::light, Brightness::dark}) {
        SCOPED_TRACE(brightness == Brightness::light ? "light" : "dark");
        applyAppTheme(brightness);
        // Lets the theme change settle before the dialog is built and painted.
        drainEvents();
        Asking asking(QStringLiteral("Arta"), coupon(), sale());
        ASSERT_NE(asking.dialog, nullptr);
        auto* scroll = asking.dialog->findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        const QImage shot = asking.dialog->grab().toImage();
        const QWidget* viewport = scroll->viewport();
        // A point 3 pixels in from the body's bottom right corner, translated into the dialog's
        // coordinates because the picture is of the whole dialog. It is compared with a point 3
        // pixels below the dialog's top edge, halfway across, which lies outside the body. Widget
        // coordinates serve as pixel coordinates here, which holds at a device pixel ratio of 1.
        const QPoint inBody = viewport->mapTo(asking.dialog, QPoint(viewport->width() - 3, viewport->height() - 3));
        EXPECT_EQ(shot.pixelColor(inBody), shot.pixelColor(asking.dialog->width() / 2, 3));
    }
    applyAppTheme(before);
    drainEvents();
}

// A refused cancellation shows its reasons greyed out: every chip, not only the first, is painted
// as the disabled chip it is, and unlike the chips of a cancellation that is allowed.
TEST(CancelCouponDialog, EveryReasonChipOfARefusedCancellationLooksDisabled)
{
    // The chips are painted by the application's theme, which the program applies at start.
    const Brightness before = appliedBrightness();
    applyAppTheme(Brightness::light);
    drainEvents();
    // A guard, because a failing ASSERT returns early. It is declared before the dialogs and so
    // runs after they are gone; the theme does not change under an open dialog.
    const auto restore = qScopeGuard([before] {
        applyAppTheme(before);
        drainEvents();
    });
    // Takes the colour halfway across the chip and 3 pixels down, to land on the fill between the
    // border and the text.
    const auto fillOf = [](QPushButton* chip) {
        const QImage shot = chip->grab().toImage();
        return shot.pixelColor(shot.width() / 2, 3);
    };
    // Filled from an allowed cancellation as the colour to differ from. The inner scope closes
    // that dialog before the refused one opens, so openDialog() has one candidate at a time.
    QColor enabled;
    {
        Asking allowed(QStringLiteral("Arta"), coupon(), sale());
        ASSERT_NE(allowed.dialog, nullptr);
        // No reason has been chosen, so this is the fill of a chip that is enabled and unselected.
        // The last reason is taken because the later chips are the ones in question.
        enabled = fillOf(allowed.find<FilterChips>("reasonChips")->chipFor(toName(cancelReasons().last())));
    }
    Asking refused(QString(), coupon(), sale(QDateTime(QDate(2026, 3, 4), QTime(18, 0))));
    ASSERT_NE(refused.dialog, nullptr);
    const auto* chips = refused.find<FilterChips>("reasonChips");
    QList<QColor> fills;
    for (CancelReason reason : cancelReasons()) {
        QPushButton* chip = chips->chipFor(toName(reason));
        ASSERT_NE(chip, nullptr);
        EXPECT_FALSE(chip->isEnabled());
        fills << fillOf(chip);
    }
    // With a single chip the comparison with the first would compare it with itself and prove
    // nothing.
    ASSERT_GE(fills.size(), 2);
    for (qsizetype i = 0; i < fills.size(); ++i) {
        SCOPED_TRACE(i);
        // Both checks are needed: equal fills alone would also pass if all the chips looked
        // enabled.
        EXPECT_EQ(fills[i], fills.first());
        EXPECT_NE(fills[i], enabled);
    }
}

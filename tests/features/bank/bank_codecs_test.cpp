/*
 * Checks the codecs that turn bank accounts, statement lines and cash movements into rows and
 * back. Rows are parsed from JSON texts to see which columns fall back to defaults and which make
 * the read fail, and built values are written and read again to see that nothing is lost. Where a
 * column is left out on purpose when writing, the expected value drops it too before the
 * comparison.
 */
#include "features/bank/domain/bank_codecs.h"

#include <gtest/gtest.h>

using namespace merivane;

namespace {
// Local midnight, as no time zone is given; the codecs write it as the bare day 2026-03-05.
const QDateTime march5(QDate(2026, 3, 5), QTime(0, 0));
} // namespace

TEST(BankCodecs, AccountRowsReadTheirDefaultsAndTravelBothWays)
{
    const BankAccount bare = BankAccountCodec().fromRow(Row::parse(
        R"({"id":"b1","company_id":"c1","name":"Banka","bank_name":null,"iban":null,"is_cash":null,
            "ledger_account":null,"opening_balance":null})"));
    EXPECT_EQ(bare, (BankAccount {"b1", "c1", "Banka", {}, {}, false, QStringLiteral("1100"), 0}));

    const BankAccount till {"b2", "c1", "Arka", {}, {}, true, QStringLiteral("1000"), 120.5};
    const Row row = BankAccountCodec().toRow(till);
    // The dump is compared as text, so the order of the columns is checked along with their
    // values.
    EXPECT_EQ(row.dump(), R"({"id":"b2","company_id":"c1","name":"Arka","bank_name":"","iban":"","is_cash":true,)"
                          R"("ledger_account":"1000","opening_balance":120.5})");
    EXPECT_EQ(BankAccountCodec().fromRow(row), till);
}

TEST(BankCodecs, StatementLinesKeepTheirMatchThroughARoundTrip)
{
    BankTransaction line {"t1", "c1", "b1", march5, -42.10, "Qira", "Agim", "RF-1"};
    // Three states go through the same round trip: unmatched, matched to an account with its
    // journal entry, and matched to an invoice.
    for (const auto& matched : {line, line.copyWith({.matchedAccount = QStringLiteral("5300"), .journalEntryId = QStringLiteral("je-bank-t1")}),
                                line.copyWith({.matchedInvoiceId = QStringLiteral("inv-1")})}) {
        const Row row = BankTransactionCodec().toRow(matched);
        EXPECT_EQ(row["date"], "2026-03-05");
        EXPECT_EQ(BankTransactionCodec().fromRow(row), matched);
    }
    const Row bare = Row::parse(R"({"id":"t2","company_id":"c1","bank_account_id":"b1","date":"2026-03-05T10:00:00Z"})");
    const BankTransaction read = BankTransactionCodec().fromRow(bare);
    // A moment given in UTC is read as local time. The expected value is converted the same way,
    // so the check holds in whatever time zone the machine runs.
    EXPECT_EQ(read.date, QDateTime(QDate(2026, 3, 5), QTime(10, 0), Qt::UTC).toLocalTime());
    EXPECT_EQ(read.amount, 0);
    EXPECT_FALSE(read.isMatched());
}

TEST(BankCodecs, ClearingAMatchEmptiesAllThreeFieldsWhateverElseIsGiven)
{
    BankTransaction line {"t1", "c1", "b1", march5, 10};
    line = line.copyWith({.matchedInvoiceId = QStringLiteral("inv-1"), .journalEntryId = QStringLiteral("je-1")});
    EXPECT_EQ(line.copyWith({.matchedAccount = QStringLiteral("5300")}).matchedInvoiceId, QStringLiteral("inv-1"))
        << "an absent value keeps the current one";
    // clearMatch wins over the account given in the same call: 5300 is not stored, and the invoice
    // and entry set earlier are emptied as well. The amount is not part of the match and stays 10.
    const BankTransaction cleared = line.copyWith({.matchedAccount = QStringLiteral("5300"), .clearMatch = true});
    EXPECT_EQ(cleared.matchedInvoiceId, std::nullopt);
    EXPECT_EQ(cleared.matchedAccount, std::nullopt);
    EXPECT_EQ(cleared.journalEntryId, std::nullopt);
    EXPECT_EQ(cleared.amount, 10);
}

TEST(BankCodecs, CashMovementsHoldWholeCents)
{
    struct Case {
        const char* name;
        const char* json;
        qint64 cents;
        QString kind;
    };
    // The row's amount is already in cents, so 1234.9 is cut to 1234, where rounding would give
    // 1235. The fraction is dropped and not carried anywhere.
    for (const Case& c : {Case {"fraction cut toward zero", R"({"amount":1234.9,"kind":"out"})", 1234, "out"},
                          Case {"null kind is a deposit", R"({"amount":500,"kind":null})", 500, "in"},
                          Case {"no amount", R"({})", 0, "in"}}) {
        SCOPED_TRACE(c.name);
        Row row = Row::parse(c.json);
        // These columns are the same for each case, so the JSON texts above hold just the amount
        // and the kind.
        row["id"] = "m1";
        row["company_id"] = "c1";
        row["date"] = "2026-03-05";
        const CashMovement movement = CashMovementCodec().fromRow(row);
        EXPECT_EQ(movement.amountCents, c.cents);
        EXPECT_EQ(movement.kind, c.kind);
        EXPECT_EQ(movement.createdAt, std::nullopt);
    }

    CashMovement movement {"m1", "c1", march5, "out", 2550, "Blerje", "Ana", march5.addSecs(3600)};
    const Row row = CashMovementCodec().toRow(movement);
    EXPECT_EQ(row.dump(), R"({"id":"m1","company_id":"c1","date":"2026-03-05","kind":"out","amount":2550,)"
                          R"("description":"Blerje","cashier":"Ana"})")
        << "the creation moment is left to the backend";
    // The row carries no creation moment, so the movement read back has none; the expected one
    // must lose its own before the two can be equal.
    movement.createdAt.reset();
    EXPECT_EQ(CashMovementCodec().fromRow(row), movement);
}

TEST(BankCodecs, RowsWithoutTheirRequiredColumnsFailTheRead)
{
    struct Case {
        const char* name;
        // Held as a call, so the read runs inside the try block below and not while the table is
        // being built.
        std::function<void()> read;
        const char* column;
    };
    for (const Case& c : {
             Case {"account without a name", [] { BankAccountCodec().fromRow(Row::parse(R"({"id":"b","company_id":"c"})")); }, "name"},
             Case {"line without its account",
                   [] { BankTransactionCodec().fromRow(Row::parse(R"({"id":"t","company_id":"c","date":"2026-03-05"})")); },
                   "bank_account_id"},
             Case {"line without a date",
                   [] { BankTransactionCodec().fromRow(Row::parse(R"({"id":"t","company_id":"c","bank_account_id":"b"})")); },
                   "date"},
             // isoOf could not write these back in a form any reader takes.
             Case {"line dated in a five-digit year",
                   [] { BankTransactionCodec().fromRow(Row::parse(R"({"id":"t","company_id":"c","bank_account_id":"b","date":"12026-03-05"})")); },
                   "date"},
             Case {"line dated before the year 1",
                   [] { BankTransactionCodec().fromRow(Row::parse(R"({"id":"t","company_id":"c","bank_account_id":"b","date":"-2026-03-05"})")); },
                   "date"},
             Case {"movement with a text amount",
                   [] { CashMovementCodec().fromRow(Row::parse(R"({"id":"m","company_id":"c","date":"2026-03-05","amount":"5"})")); },
                   "amount"},
         }) {
        SCOPED_TRACE(c.name);
        try {
            c.read();
            // Reached when the read did not throw; without it, a codec that accepted the broken
            // row would pass the test.
            ADD_FAILURE() << "read a broken row";
        } catch (const CodecError& e) {
            // The error must name the column at fault, so a row refused for another reason does
            // not count as a pass.
            EXPECT_EQ(e.column(), QString::fromLatin1(c.column));
        }
    }
}

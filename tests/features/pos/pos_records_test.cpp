/*
 * Checks the small conversions the till relies on: payment codes to methods, methods to fiscal
 * type numbers, a tender to its main method, and cashiers and cart lines to JSON. Expected rows
 * are compared as dumped text, so key order and number format count as well as values. The PIN
 * tests and the settings test are tied together by the process environment, because the hashPin
 * overload without a prefix takes it from the deployment settings. A test that sets those
 * variables therefore has to clear them again.
 */
#include "core/config/deployment_settings.h"
#include "features/pos/cart_line.h"
#include "features/pos/domain/pos_cashier.h"
#include "features/invoices/domain/pos_records.h"

#include <gtest/gtest.h>

using namespace merivane;
using merivane::testing::cartLine;

TEST(PosRecords, MethodsTendersAndCartLines)
{
    // Codes match by exact case: "card" is a card payment, while "Card" falls through to bank, as
    // do an empty code and "transfer".
    const std::pair<const char*, PosPayMethod> methods[] = {{"card", PosPayMethod::card}, {"Card", PosPayMethod::bank},
                                                           {"", PosPayMethod::bank}, {"transfer", PosPayMethod::bank},
                                                           {"cash", PosPayMethod::cash}, {"voucher", PosPayMethod::voucher}};
    for (const auto& [code, method] : methods) {
        SCOPED_TRACE(code);
        EXPECT_EQ(posPayMethodOf(QString::fromLatin1(code)), method);
    }
    EXPECT_EQ(fiscalTypeOf(PosPayMethod::card), 2);
    EXPECT_EQ(fiscalTypeOf(PosPayMethod::bank), 6);
    EXPECT_EQ(fiscalTypeOf(PosPayMethod::cheque), 4);
    EXPECT_EQ(fiscalTypeOf(PosPayMethod::voucher), 3);

    // The primary method is the one with the largest amount, wherever it stands: 6 by card beats 4
    // in cash. At 10 against 10 the earlier part wins, and a tender without parts counts as cash.
    EXPECT_EQ((PosTender {{}, {{PosPayMethod::card, 10}, {PosPayMethod::cash, 10}}}).primary(), PosPayMethod::card) << "the first of equals";
    EXPECT_EQ((PosTender {{}, {{PosPayMethod::cash, 4}, {PosPayMethod::card, 6}}}).primary(), PosPayMethod::card);
    EXPECT_EQ(PosTender {}.primary(), PosPayMethod::cash);

    EXPECT_EQ(cartLine(2, 1.5).toJson().dump(),
              R"({"id":"cart-1","item_id":null,"name":"Kafe","unit_gross":1.5,"quantity":2.0,"vat_rate":"standard","unit":"copë","discount_percent":0.0,"note":"","sent":false,"done":false})");
}

TEST(PosCashiers, PinHashesInitialsAndRows)
{
    // The hash depends on the prefix, the cashier's id and the PIN. The checks below change the
    // last character of the id, then the prefix, and expect another hash each time, so a stored
    // hash stops matching if either changes.
    const QString id = QStringLiteral("7b0e4d1c-5a2f-4c3e-9d8b-1f2a3b4c5d6e");
    EXPECT_EQ(PosCashier::hashPin(QStringLiteral("dulsemak:"), id, QStringLiteral("4821")),
              "d5c1152c42348bf28eba56372d887ba65c4489d8076028b77310db0a01e122f6");
    // This overload takes the prefix from the environment if it is set there, so the check holds
    // only while MERIVANE_POS_PIN_PREFIX is unset.
    EXPECT_EQ(PosCashier::hashPin(id, QStringLiteral("4821")), "d5c1152c42348bf28eba56372d887ba65c4489d8076028b77310db0a01e122f6")
        << "the shipped prefix";
    EXPECT_NE(PosCashier::hashPin(QStringLiteral("dulsemak:"), QStringLiteral("7b0e4d1c-5a2f-4c3e-9d8b-1f2a3b4c5d6f"), QStringLiteral("4821")),
              "d5c1152c42348bf28eba56372d887ba65c4489d8076028b77310db0a01e122f6");
    EXPECT_NE(PosCashier::hashPin(QStringLiteral("another:"), id, QStringLiteral("4821")),
              "d5c1152c42348bf28eba56372d887ba65c4489d8076028b77310db0a01e122f6");

    // Only the first two words give a letter, runs of spaces count as one gap, and a name without
    // words gives "?".
    const std::pair<const char*, const char*> initials[] = {{"  Lirak   Tivar Mirel", "LT"}, {"vegim", "V"}, {"", "?"}, {"   ", "?"}};
    for (const auto& [name, expected] : initials)
        EXPECT_EQ(initialsOf(QString::fromUtf8(name)), QString::fromUtf8(expected)) << name;
    // A PIN is handled as text, so the leading zeros of "0042" count as digits.
    EXPECT_TRUE(isValidPin("0042"));
    EXPECT_FALSE(isValidPin("482"));
    EXPECT_FALSE(isValidPin("48a1"));

    const PosCashierCodec codec;
    PosCashier cashier;
    cashier.id = QStringLiteral("k1");
    cashier.companyId = QStringLiteral("c1");
    cashier.name = QStringLiteral("Vegim");
    cashier.pinHash = QStringLiteral("ab");
    EXPECT_EQ(codec.toRow(cashier).dump(),
              R"({"id":"k1","company_id":"c1","name":"Vegim","pin_hash":"ab","is_active":true,"employee_id":null})");
    // Only id and company_id are given. The name and the PIN hash read as empty and the cashier as
    // active, whereas a missing company_id, tried below, throws.
    const PosCashier bare = codec.fromRow(Row::parse(R"({"id":"k2","company_id":"c1"})"));
    EXPECT_EQ(bare.name, "");
    EXPECT_EQ(bare.pinHash, "");
    EXPECT_TRUE(bare.isActive);
    EXPECT_FALSE(bare.employeeId);
    EXPECT_EQ(codec.fromRow(codec.toRow(cashier.copyWith(false))), cashier.copyWith(false));
    EXPECT_THROW(codec.fromRow(Row::parse(R"({"id":"k3"})")), CodecError);
}

TEST(DeploymentSettingsTest, TheEnvironmentReplacesTheShippedValues)
{
    // Cleared first, so that a value set on the machine running the tests is not taken for the
    // shipped one.
    qunsetenv("MERIVANE_FISCAL_CONTACT_EMAIL");
    qunsetenv("MERIVANE_POS_PIN_PREFIX");
    const QString shippedContact = DeploymentSettings::fiscalContactEmail();
    EXPECT_FALSE(shippedContact.isEmpty());
    qputenv("MERIVANE_FISCAL_CONTACT_EMAIL", "ndihma@zyra.test");
    qputenv("MERIVANE_POS_PIN_PREFIX", "another:");
    EXPECT_EQ(DeploymentSettings::fiscalContactEmail(), "ndihma@zyra.test");
    // The settings are read on each call rather than once at startup, so the new prefix takes
    // effect at once.
    EXPECT_EQ(PosCashier::hashPin(QStringLiteral("k1"), QStringLiteral("4821")),
              PosCashier::hashPin(QStringLiteral("another:"), QStringLiteral("k1"), QStringLiteral("4821")));
    // The environment belongs to the whole process; a prefix left here would change the hashes
    // other tests expect.
    qunsetenv("MERIVANE_FISCAL_CONTACT_EMAIL");
    qunsetenv("MERIVANE_POS_PIN_PREFIX");
    EXPECT_EQ(DeploymentSettings::fiscalContactEmail(), shippedContact);
}

#include "features/fiscal/data/fiscal_service.h"

#include "core/supabase/supabase_client.h"
#include "support/fake_supabase.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace merivane;
using namespace merivane::testing;

namespace {

class HostedFiscalServiceTest : public ::testing::Test {
protected:
    FakeSupabase service;
    std::shared_ptr<SupabaseClient> client;
    std::shared_ptr<SupabaseFiscalService> fiscal;
    QList<Row> bodies;
    FakeReply answer = FakeReply::json(200, Row {{"ok", true}, {"coupon_id", "c-1"}});

    void SetUp() override
    {
        for (const char* function : {"fiscalize", "fiscal-onboard"})
            service.setFunction(QString::fromLatin1(function), [this](const RecordedRequest& request) {
                bodies << request.json();
                return answer;
            });
        client = std::make_shared<SupabaseClient>(service.settings());
        fiscal = std::make_shared<SupabaseFiscalService>(client);
    }

    // The message the call failed with, or "passed" with the coupon id.
    QString outcomeOf(QCoro::Task<QString> task)
    {
        try {
            return QStringLiteral("passed ") + await(std::move(task));
        } catch (const FiscalException& e) {
            return e.error();
        }
    }
};

CouponDocument documentOf(const QString& id)
{
    CouponDocument document;
    document.invoiceId = id;
    document.companyId = QStringLiteral("c1");
    return document;
}

// Keys and values in the order they were sent.
std::string sent(const Row& body)
{
    return body.dump();
}

} // namespace

TEST_F(HostedFiscalServiceTest, CouponRequestsCarryExactlyTheirKeysInOrder)
{
    EXPECT_EQ(await(fiscal->fiscalize(documentOf("s1"), QStringLiteral("cash"))), "c-1");
    await(fiscal->fiscalize(documentOf("s1"), QStringLiteral("card"), QList<FiscalPayment> {}));
    await(fiscal->fiscalize(documentOf("s1"), QStringLiteral("card"), QList<FiscalPayment> {{2, 1000}, {1, 5}}));
    await(fiscal->cancel(documentOf("s1"), QStringLiteral("gabim")));
    await(fiscal->refund(documentOf("r1"), QStringLiteral("s1"), QStringLiteral("bank")));
    FiscalCoupon coupon;
    coupon.id = QStringLiteral("fc-7");
    await(fiscal->retry(coupon));
    await(fiscal->verifyAtAtk(coupon));
    const char* expected[] = {
        R"({"invoice_id":"s1","type":"sale","payment_type":"cash"})",
        R"({"invoice_id":"s1","type":"sale","payment_type":"card","payments":[]})",
        R"({"invoice_id":"s1","type":"sale","payment_type":"card","payments":[{"type":2,"amount":1000},{"type":1,"amount":5}]})",
        R"({"invoice_id":"s1","type":"cancel","reason":"gabim"})",
        R"({"invoice_id":"r1","type":"return","reference_invoice_id":"s1","payment_type":"bank"})",
        R"({"action":"retry","coupon_id":"fc-7"})",
        R"({"action":"verify","coupon_id":"fc-7"})",
    };
    ASSERT_EQ(bodies.size(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(sent(bodies[i]), expected[i]);
}

TEST_F(HostedFiscalServiceTest, OnboardingChoosesTheModeFromTheKeyAndSendsOnlyWhatIsGiven)
{
    FiscalOnboarding request;
    request.companyId = QStringLiteral("c1");
    request.environment = QStringLiteral("prod");
    request.branchId = 2;
    request.posId = 3;
    request.operatorId = QStringLiteral("op1");
    request.location = QStringLiteral("Prizren");
    request.fiscalizationNo = QStringLiteral("FK-1");
    const std::string common = R"("company_id":"c1","environment":"prod","branch_id":2,"pos_id":3,"operator_id":"op1","location":"Prizren","fiscalization_no":"FK-1")";

    await(fiscal->onboard(request));
    FiscalOnboarding withBoth = request;
    withBoth.applicationId = 77;
    withBoth.privateKeyPem = QStringLiteral("KEY");
    withBoth.certificatePem = QStringLiteral("CERT");
    await(fiscal->onboard(withBoth));
    FiscalOnboarding certificateOnly = request;
    certificateOnly.certificatePem = QStringLiteral("CERT");
    await(fiscal->onboard(certificateOnly));

    ASSERT_EQ(bodies.size(), 3);
    EXPECT_EQ(sent(bodies[0]), "{" + common + R"(,"mode":"generate"})") << "no application id key at all";
    EXPECT_EQ(sent(bodies[1]), "{" + common + R"(,"application_id":77,"mode":"import","private_key_pem":"KEY","certificate_pem":"CERT"})");
    EXPECT_EQ(sent(bodies[2]), "{" + common + R"(,"mode":"generate","certificate_pem":"CERT"})");
}

TEST_F(HostedFiscalServiceTest, AnswersDecideSuccessOrTheServersMessage)
{
    struct Case {
        const char* name;
        FakeReply reply;
        const char* outcome;
    };
    const Case cases[] = {
        {"503 with an error", FakeReply::json(503, Row {{"error", "SEF unreachable"}}), "SEF unreachable"},
        {"502 without a body", FakeReply {502, {}, "application/json"}, "HTTP 502"},
        {"500 with another map", FakeReply::json(500, Row {{"detail", "x"}}), R"({"detail":"x"})"},
        {"500 with plain text", FakeReply {500, "gateway broke", "text/plain"}, "gateway broke"},
        {"409 even with ok", FakeReply::json(409, Row {{"ok", true}, {"coupon_id", "c-1"}}), R"({"ok":true,"coupon_id":"c-1"})"},
        {"201 with ok false", FakeReply::json(201, Row {{"ok", false}}), "HTTP 201"},
        {"200 with ok false and an error", FakeReply::json(200, Row {{"ok", false}, {"error", "rejected"}}), "rejected"},
        {"200 with only an error", FakeReply::json(200, Row {{"error", "no till"}}), "no till"},
        {"200 with a numeric error", FakeReply::json(200, Row {{"error", 42}}), "42"},
        {"200 ok with a late error", FakeReply::json(200, Row {{"ok", true}, {"error", "late"}, {"coupon_id", "c-2"}}), "passed c-2"},
        {"202 queued with a coupon", FakeReply::json(202, Row {{"error", "queued"}, {"coupon_id", "c-9"}}), "passed c-9"},
        {"200 as JSON text", FakeReply {200, R"({"coupon_id":"c-3"})", "text/plain"}, "passed c-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.reply;
        EXPECT_EQ(outcomeOf(fiscal->fiscalize(documentOf("s1"), QStringLiteral("cash"))), QString::fromUtf8(c.outcome));
    }
}

TEST_F(HostedFiscalServiceTest, MalformedAnswersFailWithoutBeingTakenForSuccess)
{
    struct Case {
        const char* name;
        FakeReply reply;
    };
    const Case cases[] = {
        {"text that is not JSON", FakeReply {200, "<html>ok</html>", "text/html"}},
        {"a JSON list", FakeReply::json(200, Row::array({1, 2}))},
        {"passes without a coupon id", FakeReply::json(200, Row {{"ok", true}})},
        {"a coupon id that is not text", FakeReply::json(200, Row {{"ok", true}, {"coupon_id", 12}})},
        {"no body at all", FakeReply {200, {}, "application/json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.reply;
        EXPECT_ANY_THROW(await(fiscal->cancel(documentOf("s1"), QStringLiteral("x"))));
        try {
            await(fiscal->refund(documentOf("r1"), QStringLiteral("s1"), QStringLiteral("cash")));
            ADD_FAILURE() << "the refund passed";
        } catch (const FiscalException&) {
            ADD_FAILURE() << "a malformed answer is not the server's message";
        } catch (const std::exception&) {
        }
    }
    // retry and onboard need no coupon id; a body that is not JSON still fails them.
    answer = FakeReply::json(200, Row {{"ok", true}});
    FiscalCoupon coupon;
    EXPECT_NO_THROW(await(fiscal->retry(coupon)));
    answer = FakeReply {200, "not json", "text/plain"};
    EXPECT_ANY_THROW(await(fiscal->retry(coupon)));
}

TEST_F(HostedFiscalServiceTest, VerifyGivesTheAuthoritysRecordOrAnEmptyOne)
{
    FiscalCoupon coupon;
    coupon.id = QStringLiteral("fc-1");
    answer = FakeReply::json(200, Row {{"ok", true}, {"atk", Row {{"BusinessName", "Alfa"}, {"Total", 93670}, {"Time", 1700000000}}}});
    EXPECT_EQ(await(fiscal->verifyAtAtk(coupon)).dump(), R"({"BusinessName":"Alfa","Total":93670,"Time":1700000000})");
    for (const Row& body : {Row {{"ok", true}}, Row {{"ok", true}, {"atk", nullptr}}, Row {{"ok", true}, {"atk", "text"}}}) {
        SCOPED_TRACE(body.dump());
        answer = FakeReply::json(200, body);
        EXPECT_EQ(await(fiscal->verifyAtAtk(coupon)), Row::object());
    }
}

/*
 * Sends the fiscal actions to server functions and turns their answers into a coupon id, a record
 * or an exception. Each action builds a JSON body and passes it through one shared call, which
 * checks the HTTP status, then the JSON, then the failure fields inside it. A refused action ends
 * as FiscalException with the server's message, while an answer of the wrong shape ends as
 * CodecError. The provider at the end chooses between this service and the local one.
 */
#include "features/fiscal/data/fiscal_service.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/supabase/supabase_client.h"
#include "features/fiscal/data/fiscal_repositories.h"
#include "features/fiscal/data/local_fiscal_service.h"

namespace merivane {

namespace {

const QString fiscalizeFunction = QStringLiteral("fiscalize");

// A JSON value as the text a message shows: a text as it stands, anything else as JSON.
QString textOf(const Row& value)
{
    if (value.is_string())
        return qstringOf(value.get<std::string>());
    return qstringOf(value.dump());
}

// The message of an answer outside 2xx: its "error", else the body itself, else the status.
QString httpFailureOf(const FunctionResponse& response)
{
    // Parsing with exceptions switched off marks bad JSON as discarded, so a plain-text error page
    // becomes the message itself. For status 502, an empty body or a JSON null gives "HTTP 502",
    // and {"error":"busy"} gives "busy".
    const Row body = Row::parse(response.body.constData(), response.body.constData() + response.body.size(), nullptr, false);
    if (body.is_discarded())
        return response.body.trimmed().isEmpty() ? QStringLiteral("HTTP %1").arg(response.status)
                                                 : QString::fromUtf8(response.body);
    if (body.is_object() && body.contains("error") && !body["error"].is_null())
        return textOf(body["error"]);
    if (body.is_null())
        return QStringLiteral("HTTP %1").arg(response.status);
    return textOf(body);
}

// The answer of a 2xx call as an object; no body at all counts as an empty one.
Row answerOf(const QString& function, const FunctionResponse& response)
{
    if (response.body.trimmed().isEmpty())
        return Row::object();
    Row answer;
    try {
        answer = Row::parse(response.body.constData(), response.body.constData() + response.body.size());
    } catch (const nlohmann::json::parse_error& e) {
        throw CodecError(function, QString(), QStringLiteral("the answer is not JSON: %1").arg(QString::fromUtf8(e.what())));
    }
    if (!answer.is_object())
        throw CodecError(function, QString(), QStringLiteral("the answer is not a JSON object"));
    return answer;
}

// The type tells the function what to issue for the invoice: "sale", "cancel" or "return". The
// callers add the fields their type needs.
Row invoiceRequest(const CouponDocument& document, const char* type)
{
    Row body = Row::object();
    body["invoice_id"] = document.invoiceId.toStdString();
    body["type"] = type;
    return body;
}

// Requests about an existing coupon carry an "action" and the coupon's id, where those that issue
// one carry a "type" and an invoice id.
Row couponRequest(const char* action, const FiscalCoupon& coupon)
{
    Row body = Row::object();
    body["action"] = action;
    body["coupon_id"] = coupon.id.toStdString();
    return body;
}

} // namespace

SupabaseFiscalService::SupabaseFiscalService(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

// Finds a failure reported inside an answer. With status 200, {"ok":false} gives "HTTP 200", and
// {"error":"late"} gives "late". The same error next to "ok":true or a non-null coupon id counts
// as success, because the coupon exists and the error is then only a remark on it. A missing "ok"
// is not a failure.
std::optional<QString> SupabaseFiscalService::failureOf(int status, const Row& answer)
{
    const bool hasError = answer.is_object() && answer.contains("error") && !answer["error"].is_null();
    const QString error = hasError ? textOf(answer["error"]) : QString();
    const Row ok = answer.is_object() && answer.contains("ok") ? answer["ok"] : Row();
    if (status < 400 && ok != Row(false)) {
        if (error.isEmpty() || ok == Row(true))
            return std::nullopt;
        if (answer.contains("coupon_id") && !answer["coupon_id"].is_null())
            return std::nullopt;
    }
    return error.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : error;
}

QCoro::Task<Row> SupabaseFiscalService::call(QString function, Row body)
{
    auto client = client_;
    const FunctionResponse response = co_await client->invokeFunction(function, std::move(body));
    // The status is tested before the body is parsed strictly, because an error answer need not be
    // JSON and its text should still reach the user.
    if (response.status < 200 || response.status > 299)
        throw FiscalException(httpFailureOf(response));
    Row answer = answerOf(function, response);
    if (const std::optional<QString> failure = failureOf(response.status, answer))
        throw FiscalException(*failure);
    co_return answer;
}

QCoro::Task<QString> SupabaseFiscalService::couponIdOf(QString function, Row body)
{
    const Row answer = co_await call(function, std::move(body));
    // A missing id becomes null here and fails the string test below. The lookup needs a JSON
    // object, which the shared call has already ensured.
    const Row id = answer.value("coupon_id", Row());
    if (!id.is_string())
        throw CodecError(function, QStringLiteral("coupon_id"), QStringLiteral("the answer holds no coupon id"));
    co_return qstringOf(id.get<std::string>());
}

QCoro::Task<QString> SupabaseFiscalService::fiscalize(CouponDocument sale, QString paymentType,
                                                      std::optional<QList<FiscalPayment>> payments)
{
    Row body = invoiceRequest(sale, "sale");
    body["payment_type"] = paymentType.toStdString();
    // Without a payment list the key is left out of the body, while an empty list is sent as an
    // empty array, so the server can tell the two apart.
    if (payments) {
        Row list = Row::array();
        // Two pairs that each start with a text make nlohmann build an object, so a payment
        // becomes {"type":...,"amount":...} and not a nested array.
        for (const FiscalPayment& payment : *payments)
            list.push_back(Row {{"type", payment.type}, {"amount", payment.amount}});
        body["payments"] = std::move(list);
    }
    co_return co_await couponIdOf(fiscalizeFunction, std::move(body));
}

QCoro::Task<QString> SupabaseFiscalService::cancel(CouponDocument sale, QString reason)
{
    Row body = invoiceRequest(sale, "cancel");
    body["reason"] = reason.toStdString();
    co_return co_await couponIdOf(fiscalizeFunction, std::move(body));
}

QCoro::Task<QString> SupabaseFiscalService::refund(CouponDocument returned, QString saleInvoiceId, QString paymentType)
{
    // The invoice sent as "invoice_id" is the returned document; the original sale goes in as the
    // reference. Swapping them would ask for a return of the wrong invoice.
    Row body = invoiceRequest(returned, "return");
    body["reference_invoice_id"] = saleInvoiceId.toStdString();
    body["payment_type"] = paymentType.toStdString();
    co_return co_await couponIdOf(fiscalizeFunction, std::move(body));
}

QCoro::Task<> SupabaseFiscalService::retry(FiscalCoupon coupon)
{
    // The answer's content is dropped, since only a failure matters here and that arrives as an
    // exception.
    co_await call(fiscalizeFunction, couponRequest("retry", coupon));
}

QCoro::Task<Row> SupabaseFiscalService::verifyAtAtk(FiscalCoupon coupon)
{
    const Row answer = co_await call(fiscalizeFunction, couponRequest("verify", coupon));
    // Starts as an empty object, so an answer whose "atk" is missing or not an object gives an
    // empty record and no error.
    Row record = Row::object();
    if (answer.contains("atk") && answer["atk"].is_object())
        for (auto it = answer["atk"].begin(); it != answer["atk"].end(); ++it)
            record[it.key()] = it.value();
    co_return record;
}

QCoro::Task<> SupabaseFiscalService::onboard(FiscalOnboarding request)
{
    Row body = Row::object();
    body["company_id"] = request.companyId.toStdString();
    body["environment"] = request.environment.toStdString();
    body["branch_id"] = request.branchId;
    body["pos_id"] = request.posId;
    body["operator_id"] = request.operatorId.toStdString();
    body["location"] = request.location.toStdString();
    body["fiscalization_no"] = request.fiscalizationNo.toStdString();
    // Optional values are added only when present, so an absent one is a missing key and not a
    // null.
    if (request.applicationId)
        body["application_id"] = *request.applicationId;
    // A supplied private key selects "import", otherwise the request asks for "generate". Both
    // this and the next test read the optional, so they must stay before it is reset.
    body["mode"] = request.privateKeyPem ? "import" : "generate";
    if (request.privateKeyPem)
        body["private_key_pem"] = request.privateKeyPem->toStdString();
    if (request.certificatePem)
        body["certificate_pem"] = request.certificatePem->toStdString();
    // The key lives only in this request and its body, both gone when the call ends.
    request.privateKeyPem.reset();
    co_await call(QStringLiteral("fiscal-onboard"), std::move(body));
}

// The local service gets the same repositories that feed the device and coupon streams, so what it
// stores there can reach the screens by the usual path.
const Provider<std::shared_ptr<FiscalService>> fiscalServiceProvider =
    Provider<std::shared_ptr<FiscalService>>("fiscalServiceProvider", [](Ref& ref) -> std::shared_ptr<FiscalService> {
        if (isHosted(ref.watch(backendProvider)))
            return std::make_shared<SupabaseFiscalService>(ref.watch(supabaseClientProvider));
        return std::make_shared<LocalFiscalService>(ref.watch(fiscalDevicesRepositoryProvider),
                                                    ref.watch(fiscalCouponsRepositoryProvider), ref.watch(clockProvider));
    }).keepAlive();

} // namespace merivane

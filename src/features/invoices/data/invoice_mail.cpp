/*
 * Turns a send call into one JSON request to the server function, and its answer into plain
 * completion or an AppException. The provider picks the mailer by backend: the hosted one posts
 * the body and lets failureOf judge status and answer together, while the local one ignores its
 * arguments and completes at once.
 */
#include "features/invoices/data/invoice_mail.h"

#include "core/config/backend.h"
#include "core/supabase/supabase_client.h"
#include "features/invoices/domain/invoice_draft.h"

namespace merivane {

SupabaseInvoiceMail::SupabaseInvoiceMail(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

std::optional<QString> SupabaseInvoiceMail::failureOf(int status, const Row& answer)
{
    // Both guards come before the lookup, because a const value may not be indexed by a key it
    // lacks. An "error" of null counts as no error.
    const bool hasError = answer.is_object() && answer.contains("error") && !answer["error"].is_null();
    if (status < 400 && !hasError)
        return std::nullopt;
    const QString error = hasError ? DraftValues::textOf(answer["error"]) : QString();
    // Status 502 without an error text gives "HTTP 502"; an error text, when there is one, wins
    // over the status.
    return error.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : error;
}

QCoro::Task<> SupabaseInvoiceMail::send(QString fileName, QString invoiceId, QString message, QByteArray pdf,
                                        QString subject, QString to)
{
    // This copy keeps the client alive through the wait, even if the mailer is destroyed
    // meanwhile.
    auto client = client_;
    Row body = Row::object();
    body["invoice_id"] = invoiceId.toStdString();
    body["to"] = to.toStdString();
    body["subject"] = subject.toStdString();
    body["message"] = message.toStdString();
    body["pdf_base64"] = pdf.toBase64().toStdString();
    body["file_name"] = fileName.toStdString();
    // The address, the texts and the document go to the service only, never to the log.
    const FunctionResponse response = co_await client->invokeFunction(QStringLiteral("send-invoice"), std::move(body));
    if (const std::optional<QString> failure = failureOf(response.status, response.json()))
        throw AppException(*failure);
}

QCoro::Task<> LocalInvoiceMail::send(QString, QString, QString, QByteArray, QString, QString)
{
    co_return;
}

const Provider<std::shared_ptr<InvoiceMail>> invoiceMailProvider =
    Provider<std::shared_ptr<InvoiceMail>>("invoiceMailProvider", [](Ref& ref) -> std::shared_ptr<InvoiceMail> {
        if (isHosted(ref.watch(backendProvider)))
            return std::make_shared<SupabaseInvoiceMail>(ref.watch(supabaseClientProvider));
        return std::make_shared<LocalInvoiceMail>();
    }).keepAlive();

} // namespace merivane

/*
 * Sends a document to the server function as base64 inside JSON and turns the answer into an
 * InvoiceDraft or an InvoiceReadException. The hosted path runs from read through draftOf, which
 * needs only the status and the parsed body and so can be called without a client. The local path
 * waits on a timer and then builds a fixed bill from the clock's date. The provider at the end
 * chooses between the two by backend.
 */
#include "features/invoices/data/invoice_reader.h"

#include "core/config/backend.h"
#include "core/config/clock.h"
#include "core/supabase/supabase_client.h"

#include <QTimer>

#include <QCoro/QCoroTimer>

#include <cmath>

namespace merivane {

namespace {

// A count that is missing, not a number or not finite comes back as none, which keeps it apart
// from a real 0. A fraction is rounded to the nearest whole number, so 19.6 reads as 20.
std::optional<int> countOf(const Row& answer, const char* key)
{
    const auto it = answer.find(key);
    if (it == answer.end() || !it->is_number())
        return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value))
        return std::nullopt;
    return int(std::llround(value));
}

bool hasError(const Row& answer)
{
    const auto it = answer.find("error");
    return it != answer.end() && !it->is_null();
}

} // namespace

SupabaseInvoiceReader::SupabaseInvoiceReader(std::shared_ptr<SupabaseClient> client)
    : client_(std::move(client))
{
}

InvoiceDraft SupabaseInvoiceReader::draftOf(int status, const Row& data)
{
    // Whatever is not an object (no body, not JSON, a list) reads as an empty answer.
    const Row answer = data.is_object() ? data : Row::object();
    // Both counts are read before the outcome is known, because the draft and the exception at the
    // end each carry them. Mind the order: fromJson takes limit first, the exception takes used
    // first.
    const std::optional<int> used = countOf(answer, "used");
    const std::optional<int> limit = countOf(answer, "limit");
    if (status < 400 && !hasError(answer)) {
        // A good status alone is not enough: without a "draft" object there is nothing to show, so
        // the read fails.
        const auto draft = answer.find("draft");
        if (draft == answer.end() || !draft->is_object())
            throw InvoiceReadException(QStringLiteral("Empty answer"));
        return InvoiceDraft::fromJson(*draft, limit, used);
    }
    // Reached for a status of 400 or more, or for any status with an error. Status 503 with no
    // error text becomes "HTTP 503".
    const QString error = hasError(answer) ? DraftValues::textOf(answer["error"]) : QString();
    throw InvoiceReadException(error.isEmpty() ? QStringLiteral("HTTP %1").arg(status) : error, used, limit);
}

QCoro::Task<InvoiceDraft> SupabaseInvoiceReader::read(QString companyId, QString fileName, InvoiceKind kind,
                                                      QString mediaType, QByteArray bytes)
{
    // The coroutine holds the client itself, so the reader may go away while the request is under
    // way.
    auto client = client_;
    Row body = Row::object();
    body["company_id"] = companyId.toStdString();
    body["kind"] = toName(kind).toStdString();
    body["file_name"] = fileName.toStdString();
    body["media_type"] = mediaType.toStdString();
    body["pdf_base64"] = bytes.toBase64().toStdString();
    // The body holds the whole document: it is sent, never logged.
    const FunctionResponse response = co_await client->invokeFunction(QStringLiteral("read-invoice"), std::move(body));
    co_return draftOf(response.status, response.json());
}

LocalInvoiceReader::LocalInvoiceReader(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

InvoiceDraft LocalInvoiceReader::demoBill(const QDate& today)
{
    InvoiceDraft bill;
    DraftPartner supplier;
    supplier.name = QStringLiteral("Energjia Dardane SH.A.");
    supplier.nui = QStringLiteral("811234567");
    supplier.vatNumber = QStringLiteral("330123456");
    supplier.city = QStringLiteral("Prishtinë");
    supplier.country = QStringLiteral("Kosovë");
    bill.partner = supplier;
    const QDate first(today.year(), today.month(), 1);
    // The month is padded to two digits: a day in March 2025 gives "EDR-202503-45821".
    bill.number = QStringLiteral("EDR-%1%2-45821").arg(today.year()).arg(today.month(), 2, 10, QLatin1Char('0'));
    bill.date = first.startOfDay();
    bill.dueDate = first.addDays(15).startOfDay();
    bill.lines = {
        DraftLine {QStringLiteral("Energji elektrike"), 1240, QStringLiteral("kWh"), 0.0675, 0, VatRate::reduced},
        DraftLine {QStringLiteral("Taksa e rrjetit"), 1, QString(), 12.4, 0, VatRate::reduced},
    };
    // The totals are written in, not computed, and must be kept in step with the lines: 1240 x
    // 0.0675 = 83.70, plus 12.40 is 96.10, and with 7.69 VAT 103.79.
    bill.netTotal = 96.10;
    bill.vatTotal = 7.69;
    bill.grossTotal = 103.79;
    bill.note = QStringLiteral("Kodi i klientit: 45821");
    bill.used = 3;
    bill.limit = 20;
    return bill;
}

QCoro::Task<InvoiceDraft> LocalInvoiceReader::read(QString, QString, InvoiceKind, QString, QByteArray)
{
    // Copied before the wait, so that nothing of the reader is touched after it.
    auto clock = clock_;
    QTimer timer;
    timer.setSingleShot(true);
    timer.start(delayMs);
    co_await timer;
    co_return demoBill(clock->today());
}

const Provider<std::shared_ptr<InvoiceReader>> invoiceReaderProvider =
    Provider<std::shared_ptr<InvoiceReader>>("invoiceReaderProvider", [](Ref& ref) -> std::shared_ptr<InvoiceReader> {
        if (isHosted(ref.watch(backendProvider)))
            return std::make_shared<SupabaseInvoiceReader>(ref.watch(supabaseClientProvider));
        return std::make_shared<LocalInvoiceReader>(ref.watch(clockProvider));
    }).keepAlive();

} // namespace merivane

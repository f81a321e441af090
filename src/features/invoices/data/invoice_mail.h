#pragma once
// InvoiceMail: e-mails an invoice PDF through the server function "send-invoice"; the demo sends
// nothing.
#include "core/data/row.h"
#include "core/state/providers.h"

#include <QByteArray>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace merivane {

class SupabaseClient;

class InvoiceMail {
public:
    virtual ~InvoiceMail() = default;
    // Completes when the mail is handed over; fails with an AppException carrying the service's
    // message.
    virtual QCoro::Task<> send(QString fileName, QString invoiceId, QString message, QByteArray pdf, QString subject,
                               QString to) = 0;
};

class SupabaseInvoiceMail : public InvoiceMail {
public:
    explicit SupabaseInvoiceMail(std::shared_ptr<SupabaseClient> client);
    QCoro::Task<> send(QString fileName, QString invoiceId, QString message, QByteArray pdf, QString subject,
                       QString to) override;

    // The failure an answer of `status` describes, or none.
    static std::optional<QString> failureOf(int status, const Row& answer);

private:
    std::shared_ptr<SupabaseClient> client_;
};

class LocalInvoiceMail : public InvoiceMail {
public:
    QCoro::Task<> send(QString fileName, QString invoiceId, QString message, QByteArray pdf, QString subject,
                       QString to) override;
};

// The hosted mailer on the hosted backend, the demo one otherwise; kept for the run.
extern const Provider<std::shared_ptr<InvoiceMail>> invoiceMailProvider;

} // namespace merivane

#pragma once
// InvoicesController: the one place where a document is stored together with its consequences:
// its journal entry, the entries of its payments, the stock of its items and the purchase prices
// of its items. Its state is only the progress of the last action: loading, done, or its error.
#include "core/async/keyed_queue.h"
#include "core/state/providers.h"
#include "features/invoices/domain/invoice.h"

#include <QDateTime>

#include <memory>
#include <optional>

namespace merivane {

class UnitOfWork;

class InvoicesController : public Notifier<AsyncValue<Void>> {
public:
    AsyncValue<Void> build() override;

    // Every action answers whether it worked and never throws: a failure is the answer false and
    // the error in the state. Steps done before a failure stay done. Actions on one document run
    // one after another, each on the stored version the one before it left.

    // Stores the document with its derived status and brings its consequences in line with it:
    // a cash sale issued without payments is paid in cash on its date; its entry "je-inv-<id>" is
    // written, or deleted when it no longer posts; the entry of every payment that is new or changed
    // is written on its own money account and the entries of payments it no longer has (all of them,
    // once cancelled) are deleted; stock moves by the difference from the stored version; a purchase
    // sets its items' purchase prices. A document cancelled frees what it held (see delete_).
    QCoro::Task<bool> save(Invoice invoice);
    // `save` with status issued, or cancelled.
    QCoro::Task<bool> issue(Invoice invoice);
    QCoro::Task<bool> cancel(Invoice invoice);
    // Removes the document of its company with its entry and its payments' entries, and takes back
    // the stock effect of the stored version. First it frees what it held: the delivery note it was
    // made from loses its "invoiceId", the till sales a summary invoice gathered their
    // "summaryInvoiceId" (only marks that name this document).
    QCoro::Task<bool> delete_(Invoice invoice);
    // Adds a payment (under `paymentId` when given, replacing a payment of that id, else under a
    // new id) to the stored version of the document, or to `invoice` when none is stored, and
    // writes its entry "je-pay-<payment id>" on the money account of `bankAccountId`, else of
    // the method. A draft stays a draft and a cancelled document stays cancelled.
    QCoro::Task<bool> recordPayment(Invoice invoice, double amount, QDateTime date, QString method,
                                    std::optional<QString> bankAccountId, QString reference,
                                    std::optional<QString> paymentId = std::nullopt);
    // Takes one payment off a document of the selected company and deletes its entry. A document
    // or payment that is not there is left alone, and the answer is true.
    QCoro::Task<bool> removePayment(QString invoiceId, QString paymentId);

    // The next free number of a new document of the selected company, at once: from its latest
    // invoice list and the current year, for a screen that watches that list; empty while the list
    // is not read (loading or failed). Not reserved until a document with it is saved. Actions
    // number from the stored list.
    QString nextNumber(InvoiceKind kind, const QString& companyPrefix, std::optional<DocType> type = std::nullopt);
    static QString nextNumberAmong(const QList<Invoice>& invoices, InvoiceKind kind, const QString& companyPrefix,
                                   std::optional<DocType> type, int year);
    // A draft sales invoice made from a delivery note, numbered from the stored invoices, stored,
    // and the note marked with it. None for anything but a delivery note not yet invoiced (as
    // stored), and on failure; a draft stored before a failure stays and is the one a retry marks.
    QCoro::Task<std::optional<Invoice>> invoiceFromDeliveryNote(Invoice note, QString companyPrefix, bool chargesVat);
    // The summary invoice of a customer's till sales of the period, as stored, numbered from the
    // stored invoices, stored, and each sale marked with it. None when there is nothing to gather
    // (nothing is written) and on failure. A retry after a failure finishes the summary stored
    // before it rather than making a second one.
    QCoro::Task<std::optional<Invoice>> createSummaryInvoice(QDate from, QString partnerId, QString partnerName, QString companyPrefix,
                                                             QDate to);

    // The writes of save, recordPayment and removePayment staged in another action's unit of work
    // (a bank line's match, a car's sale), to be stored by that action's one commit: they store
    // nothing themselves. `read` gives the repositories; the unit must stage the same ones.
    static QCoro::Task<> stageSave(ProviderContainer& read, UnitOfWork& work, Invoice invoice);
    static QCoro::Task<> stagePayment(ProviderContainer& read, UnitOfWork& work, Invoice invoice, Payment payment);
    static QCoro::Task<> stagePaymentRemoval(ProviderContainer& read, UnitOfWork& work, QString companyId, QString invoiceId,
                                             QString paymentId);

private:
    std::shared_ptr<KeyedQueue> queue_ = std::make_shared<KeyedQueue>();
};

// Released when nothing watches it; a running action keeps it until the action ends.
extern const NotifierProvider<InvoicesController> invoicesControllerProvider;

} // namespace merivane

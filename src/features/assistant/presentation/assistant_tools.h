#pragma once
// The tools the assistant's model may ask the application to run, with the signed-in user's rights:
// finding a client, creating an invoice or pro-forma, producing the tax authority's books,
// preparing a declaration, mailing an invoice, opening a messaging chat with an invoice's text and
// opening a page. Answers are maps written for the model: English keys and English error texts.
//
// The model can be steered by text inside the data it reads (partner names, notes, pasted text), so
// it never acts on its own: a tool that reads or navigates runs at once, one that would store or
// send first works out exactly what it would do, only reading, and asks the user through
// ToolHost::confirm. Nothing is stored or sent before a yes.
#include "core/l10n/app_l10n.h"
#include "core/state/providers.h"
#include "features/assistant/domain/chat.h"
#include "features/books/domain/atk_book.h"
#include "features/declarations/domain/declaration.h"
#include "features/invoices/domain/invoice.h"
#include "routing/app_route.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace merivane {

enum class ToolActionKind { createInvoice, produceBooks, prepareDeclaration, sendInvoiceEmail, whatsappInvoice };

// What a tool is about to do, for the user to approve: the kind and the values that kind fills.
struct ToolAction {
    ToolActionKind kind = ToolActionKind::createInvoice;
    QString client; // the client company's name

    // An invoice to create, or the invoice to send.
    QString customer;
    bool isNewCustomer = false; // creating: the customer would be stored as a new partner
    bool isProforma = false;
    QString number;
    double gross = 0;
    QList<InvoiceLine> lines;

    // Books to produce, in order, for `period` ("2026-03" or "2026-T1").
    QList<BookKind> bookKinds;
    QString period;

    // A declaration to store for `period`, with its amount due, and the submitted declaration of the
    // same form and period that storing it would replace.
    std::optional<DeclarationType> declarationType;
    double total = 0;
    std::optional<Declaration> replaces;

    // Sending: the e-mail address, or the phone number ("+383...").
    QString recipient;
    QString phone;
    // The e-mail or phone that would be stored on the customer first (none: the stored one stays).
    std::optional<QString> storedContact;
};

enum class ConfirmAnswer { yes, no, closed };

// What the tools need of the assistant dialog.
class ToolHost {
public:
    virtual ~ToolHost() = default;
    virtual bool isOpen() const = 0;
    // The interface language (invoice mails and PDFs follow it).
    virtual std::shared_ptr<const AppL10n> l10n() const = 0;
    virtual void goNamed(AppRoute route) = 0;
    // Asks the user to approve the action; `closed` when the dialog was or got closed.
    virtual QCoro::Task<ConfirmAnswer> confirm(ToolAction action) = 0;
};

class AssistantTools {
public:
    AssistantTools(Ref ref, std::shared_ptr<ToolHost> host);

    // Runs the call and answers it; never fails: an error becomes an {"error": ...} answer with
    // the error flag set.
    QCoro::Task<ToolResultPart> run(ToolCallPart call);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace merivane

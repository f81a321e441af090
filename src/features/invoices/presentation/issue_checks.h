#pragma once
// The steps around issuing a document that the editor and the detail screen share: the stock check
// with its question, and storing the fixed assets of an asset purchase.
#include "core/state/providers.h"
#include "features/invoices/domain/invoice.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

namespace merivane {

// How long the notices after an issue stay: a purchase booked as an expense, a fixed asset not stored.
inline constexpr int expenseNoticeMs = 8000;

// Asks the user whether a sale may be issued although it takes more than is in stock.
class StockQuestion {
public:
    virtual ~StockQuestion() = default;
    // True only on an explicit yes; dismissing the question is a no.
    virtual QCoro::Task<bool> ask(QPointer<QWidget> context, QStringList shortLines) = 0;
};

// The real question: a dialog over the window of the caller.
class StockDialogQuestion : public StockQuestion {
public:
    QCoro::Task<bool> ask(QPointer<QWidget> context, QStringList shortLines) override;
};

// Tests put their own answer here.
extern const Provider<std::shared_ptr<StockQuestion>> stockQuestionProvider;

// Whether `invoice`, a sale about to be issued, may go on: no shortage; or the company allows
// selling without stock and the user says yes; otherwise the refusal is shown for 8 seconds.
// `before` is the stored version of the document.
QCoro::Task<bool> stockAllows(QPointer<QWidget> context, Invoice invoice, std::optional<Invoice> before);

// Stores the fixed asset of each asset line of `invoice`, one after another, skipping the ones that
// an earlier issue of the same document stored already. A failed write ends it with its error.
QCoro::Task<> storeFixedAssets(ProviderContainer* container, Invoice invoice, QList<InvoiceLine> assetLines, QString companyId,
                               QString purchaseWords);

} // namespace merivane

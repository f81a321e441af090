#pragma once
// PosCheckout: selling at a till and taking goods back, each in one call that stores the paid
// invoice, posts it, moves the stock and issues the fiscal receipt when the company has an active
// till. Checkouts and refunds of one company run one after another, each reading the invoices and
// the items when its turn comes, so two of them never take one number or one stock reading.
#include "core/state/providers.h"
#include "features/companies/domain/company.h"
#include "features/partners/domain/partner.h"
#include "features/invoices/domain/pos_records.h"

#include <QMap>

#include <functional>

namespace merivane {

class UnitOfWork;

class PosCheckout {
public:
    // Sells the cart: the customer (the company's walk-in customer when none), the next "POS"
    // number, the invoice paid whole by `method` (its gross, whatever was tendered), its journal
    // entries through the company's account mapping, the stock, then the receipt. A receipt that
    // fails leaves the sale stored and comes back as the sale's error. Fails, writing nothing,
    // for a customer of another company.
    //
    // The sale, its customer when new, its entries and its stock are stored in one change set: all
    // or none. `saleId`, fixed by the caller before the first attempt, makes the checkout one that
    // can be repeated: paying again under the same id after a failure stores it once (a set whose
    // reply was lost is answered as stored) and issues the receipt once; paying again a sale that
    // is stored answers it as stored, without a second receipt.
    //
    // `alongside`, when given, stages the caller's own writes (a rental closed by the sale) in the
    // sale's unit of work, so that they are stored in its change set; a sale found stored already
    // answers without calling it.
    static QCoro::Task<PosSale> pay(ProviderContainer& read, QDateTime at, Company company, std::optional<Partner> customer,
                                    QList<PosLine> lines, QString method, double tendered, QString note,
                                    std::optional<QString> saleId = std::nullopt,
                                    std::function<QCoro::Task<>(UnitOfWork&)> alongside = {});

    // Returns the quantities chosen (by line id of the sale) as a "KTH" invoice, posted, restocked
    // and, with an active till, with its return receipt. The return first lowers what the buyer
    // still owes on the sale (a credit on both documents, never posted: the return's own entry
    // lowers the claim), and only the rest is paid back by `method`; the stored sale shows the
    // credit. Fails before writing anything with "more than was sold", "nothing to return", or for
    // a sale of another company.
    //
    // The return, the sale's credit, the entries and the stock are stored in one change set.
    // `returnId`, fixed by the caller before the first attempt, makes the refund one that can be
    // repeated, as `saleId` does for a checkout; refunding again a return that is stored answers
    // it as stored.
    static QCoro::Task<PosSale> refund(ProviderContainer& read, Company company, QString method, QMap<QString, double> quantities,
                                       Invoice sale, std::optional<QString> returnId = std::nullopt);
};

} // namespace merivane

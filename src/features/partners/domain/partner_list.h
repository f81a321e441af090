#pragma once
// What the partners page and the partner picker show of a company's partners: which are listed,
// in which order, with which line under the name, and each partner's open balance (given by id).
#include "features/partners/domain/partner.h"

#include <QHash>
#include <QList>

#include <optional>

namespace merivane {

// Names compared by UTF-16 code units: capitals before small letters, marked letters (Ç, Ë) after
// both. Lists are sorted this way, not by a collator, so every machine shows the same order.
void sortByName(QList<Partner>& partners);

// The partners page: archived partners left out; a kind filter keeps partners of that kind and of
// kind `both`; a search (as typed, not trimmed) keeps names containing it in lower case and NUIs
// containing it as typed. Sorted by name.
QList<Partner> listedPartners(const QList<Partner>& partners, std::optional<PartnerKind> filter, const QString& search);

// One card of the partners page: the partner and its open balance.
struct ListedPartner {
    Partner partner;
    double balance = 0;

    bool operator==(const ListedPartner&) const = default;
};
// listedPartners with each one's balance from `balances` (by partner id), 0 for none.
QList<ListedPartner> partnerListOf(const QList<Partner>& partners, const QHash<QString, double>& balances,
                                   std::optional<PartnerKind> filter, const QString& search);
// "–" for a balance of exactly 0, else the amount with its sign ("-75,00 €").
QString balanceTextOf(double balance);

// The partners offered when picking a customer (no pure suppliers) or a supplier (no pure
// customers); archived partners never.
QList<Partner> pickerCandidates(const QList<Partner>& partners, bool customer);
// The candidates whose name contains the trimmed search in lower case (all for an empty search),
// sorted by name.
QList<Partner> pickerMatches(const QList<Partner>& candidates, const QString& search);

// "NUI 811234567 · TVSH 330123456 · Prishtinë": the card line of the partners page, non-empty parts only.
QString cardLineOf(const Partner& partner);
// "NUI 811234567 · Prishtinë": the row line of the picker, non-empty parts only.
QString pickerLineOf(const Partner& partner);

// A payment term as typed: a whole number, optionally signed; 30 for any other text ("45 ditë").
int paymentTermOf(const QString& text);

} // namespace merivane

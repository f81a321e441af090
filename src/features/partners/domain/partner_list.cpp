/*
 * Filters, sorts and words a company's partners for the partners page and the picker. The page
 * functions share listedInOrder, which sorts pointers and leaves the copying to its callers. The
 * picker works in two steps: pickerCandidates narrows by role, and pickerMatches then narrows
 * those by the search. Nothing here keeps state, and only sortByName changes the list it is given.
 */
#include "features/partners/domain/partner_list.h"

#include "core/utils/formats.h"

#include <algorithm>
#include <vector>

namespace merivane {

namespace {

bool passesKind(const Partner& partner, std::optional<PartnerKind> filter)
{
    // With the filter supplier, suppliers and partners of kind both pass and pure customers do
    // not.
    return !filter || partner.kind == PartnerKind::both || partner.kind == *filter;
}

QString joined(const QStringList& parts)
{
    // Empty parts are dropped before joining, so no separator is left at an end or doubled in the
    // middle.
    QStringList present;
    for (const QString& part : parts)
        if (!part.isEmpty())
            present.append(part);
    return present.join(QStringLiteral(" · "));
}

// The strict "less than" is what the sort requires; equal names compare false both ways and keep
// their input order.
bool nameBefore(const Partner& a, const Partner& b) { return QString::compare(a.name, b.name, Qt::CaseSensitive) < 0; }

// The partners that pass, by name; only their places are sorted, so a long list moves no records.
std::vector<const Partner*> listedInOrder(const QList<Partner>& partners, std::optional<PartnerKind> filter, const QString& search)
{
    const QString lowered = search.toLower();
    std::vector<const Partner*> kept;
    kept.reserve(size_t(partners.size()));
    for (const Partner& partner : partners) {
        if (partner.isArchived || !passesKind(partner, filter))
            continue;
        // The search is not trimmed: "811 " with a trailing blank does not find the NUI 811234567.
        if (!search.isEmpty() && !partner.name.contains(lowered, Qt::CaseInsensitive) && !partner.nui.contains(search))
            continue;
        // The pointers lead into the caller's list, which must stay unchanged while they are used.
        kept.push_back(&partner);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Partner* a, const Partner* b) { return nameBefore(*a, *b); });
    return kept;
}

} // namespace

void sortByName(QList<Partner>& partners)
{
    std::stable_sort(partners.begin(), partners.end(), nameBefore);
}

QList<Partner> listedPartners(const QList<Partner>& partners, std::optional<PartnerKind> filter, const QString& search)
{
    QList<Partner> listed;
    const std::vector<const Partner*> kept = listedInOrder(partners, filter, search);
    listed.reserve(qsizetype(kept.size()));
    for (const Partner* partner : kept)
        listed.append(*partner);
    return listed;
}

QList<ListedPartner> partnerListOf(const QList<Partner>& partners, const QHash<QString, double>& balances,
                                   std::optional<PartnerKind> filter, const QString& search)
{
    QList<ListedPartner> list;
    const std::vector<const Partner*> kept = listedInOrder(partners, filter, search);
    list.reserve(qsizetype(kept.size()));
    for (const Partner* partner : kept)
        list.append(ListedPartner {*partner, balances.value(partner->id, 0.0)});
    return list;
}

QString balanceTextOf(double balance)
{
    // The comparison is exact, so a tiny remainder such as 0.001 is formatted as money and gets no
    // dash.
    return balance == 0 ? QStringLiteral("\u2013") : formatMoney(balance);
}

QList<Partner> pickerCandidates(const QList<Partner>& partners, bool customer)
{
    // Excluding the opposite role lets partners of kind both through for either choice.
    const PartnerKind excluded = customer ? PartnerKind::supplier : PartnerKind::customer;
    QList<Partner> candidates;
    for (const Partner& partner : partners)
        if (!partner.isArchived && partner.kind != excluded)
            candidates.append(partner);
    return candidates;
}

QList<Partner> pickerMatches(const QList<Partner>& candidates, const QString& search)
{
    const QString query = search.trimmed().toLower();
    QList<Partner> matches;
    for (const Partner& partner : candidates)
        if (query.isEmpty() || partner.name.contains(query, Qt::CaseInsensitive))
            matches.append(partner);
    sortByName(matches);
    return matches;
}

QString cardLineOf(const Partner& partner)
{
    // The prefix belongs to the part, so a missing number removes its "NUI " or "TVSH " as well.
    return joined({partner.nui.isEmpty() ? QString() : QStringLiteral("NUI ") + partner.nui,
                   partner.vatNumber.isEmpty() ? QString() : QStringLiteral("TVSH ") + partner.vatNumber, partner.city});
}

QString pickerLineOf(const Partner& partner)
{
    return joined({partner.nui.isEmpty() ? QString() : QStringLiteral("NUI ") + partner.nui, partner.city});
}

int paymentTermOf(const QString& text)
{
    bool ok = false;
    // " 45 " gives 45 and "-5" gives -5. An empty text or a number too large for int clears ok and
    // gives 30.
    const int days = text.trimmed().toInt(&ok);
    return ok ? days : 30;
}

} // namespace merivane

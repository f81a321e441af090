#include "features/declarations/domain/declarations_list.h"

#include "core/utils/moment_keys.h"

#include <algorithm>
#include <vector>

namespace merivane {

namespace {

bool passes(const Declaration& d, const DeclarationFilter& filter, const QString& needle)
{
    if (filter.type && d.type != *filter.type)
        return false;
    if (filter.status && d.status != *filter.status)
        return false;
    if (needle.isEmpty())
        return true;
    // Matched ignoring case in place: a lowered copy of three texts for each declaration at every key
    // would cost more than the match.
    return d.companyName.contains(needle, Qt::CaseInsensitive) || d.period.contains(needle, Qt::CaseInsensitive)
        || d.code().contains(needle, Qt::CaseInsensitive);
}

// Where a declaration's creation moment puts it, the newest the highest: without a creation time it
// counts as the oldest, and an unreadable one as older than any readable one.
qint64 createdOrder(const Declaration& d, MomentKeys& moments)
{
    if (!d.createdAt)
        return MomentKeys::none;
    return d.createdAt->isValid() ? moments.of(*d.createdAt) : MomentKeys::none + 1;
}

} // namespace

QList<Declaration> listedDeclarations(const QList<Declaration>& all, const DeclarationFilter& filter)
{
    const QString needle = filter.search.trimmed().toLower();
    // Sorted as places holding each one's creation moment, read once: sorting the declarations
    // themselves would copy whole declarations at every swap and read their dates at every comparison.
    struct Placed {
        qint64 created;
        const Declaration* declaration;
    };
    MomentKeys moments;
    std::vector<Placed> placed;
    placed.reserve(size_t(all.size()));
    for (const Declaration& d : all)
        if (passes(d, filter, needle))
            placed.push_back({createdOrder(d, moments), &d});
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.created != b.created)
            return a.created > b.created;
        return a.declaration->companyName < b.declaration->companyName;
    });
    QList<Declaration> listed;
    listed.reserve(qsizetype(placed.size()));
    for (const Placed& p : placed)
        listed.append(*p.declaration);
    return listed;
}

BoxFormat boxFormatOf(const QString& label)
{
    if (label.startsWith(QLatin1String("Norma")) && label.contains(QLatin1String("%)")))
        return BoxFormat::percent;
    if (label.startsWith(QLatin1String("Numri")))
        return BoxFormat::count;
    return BoxFormat::money;
}

} // namespace merivane

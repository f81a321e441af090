#include "features/declarations/domain/declarations_list.h"

#include <algorithm>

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
    return d.companyName.toLower().contains(needle) || d.period.toLower().contains(needle) || d.code().toLower().contains(needle);
}

} // namespace

QList<Declaration> listedDeclarations(const QList<Declaration>& all, const DeclarationFilter& filter)
{
    const QString needle = filter.search.trimmed().toLower();
    QList<Declaration> listed;
    for (const Declaration& d : all)
        if (passes(d, filter, needle))
            listed.append(d);
    std::sort(listed.begin(), listed.end(), [](const Declaration& a, const Declaration& b) {
        if (a.createdAt != b.createdAt) {
            if (!a.createdAt || !b.createdAt)
                return a.createdAt.has_value(); // without a creation time counts as the oldest
            return *a.createdAt > *b.createdAt;
        }
        return a.companyName < b.companyName;
    });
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

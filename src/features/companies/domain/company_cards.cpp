/*
 * Prepares the company list for display by filtering, sorting, searching and shortening names. The
 * functions work on what they are given and return new values, so they can be chained, such as a
 * search over the sorted list.
 */
#include "features/companies/domain/company_cards.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace merivane {

QList<Company> shownCompanies(const QList<Company>& companies)
{
    // Sorting keys and places, not the records: a company is a large value, copied once here.
    std::vector<std::pair<QString, qsizetype>> keyed;
    keyed.reserve(companies.size());
    for (qsizetype i = 0; i < companies.size(); ++i)
        if (!companies.at(i).isArchived)
            keyed.emplace_back(companies.at(i).name.toLower(), i);
    // Stable, so companies whose lower-cased names are equal keep their incoming order. "Beta",
    // "alfa" become the keys ("beta", 0), ("alfa", 1) and come out as "alfa", "Beta".
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Company> shown;
    shown.reserve(qsizetype(keyed.size()));
    for (const auto& [key, index] : keyed)
        shown.append(companies.at(index));
    return shown;
}

QList<Company> companiesMatching(const QList<Company>& companies, const QString& query)
{
    const QString wanted = query.trimmed().toLower();
    if (wanted.isEmpty())
        return companies;
    QList<Company> matching;
    for (const Company& company : companies)
        if (company.name.contains(wanted, Qt::CaseInsensitive) || company.nui.contains(wanted))
            matching.append(company);
    return matching;
}

QString companyInitials(const QString& name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Skipping empty parts matters for a leading blank, which would otherwise take one of the two
    // places. One word gives one initial, a blank name none.
    const QStringList words = name.split(blanks, Qt::SkipEmptyParts);
    QString initials;
    for (int i = 0; i < qMin(2, int(words.size())); ++i)
        initials += words.at(i).left(1).toUpper();
    return initials;
}

} // namespace merivane

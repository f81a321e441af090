/*
 * Builds the company heading and the text styles that the report documents share. The heading
 * stacks the name over an info line assembled from whichever company fields are filled in, and
 * sets the product name beside it.
 */
#include "features/reports/documents/report_document_look.h"

#include <QStringList>

namespace merivane::report_look {

QString companyInfoLine(const Company& company)
{
    QStringList parts;
    if (!company.nui.isEmpty())
        parts << QStringLiteral("NUI ") + company.nui;
    if (!company.fiscalNumber.isEmpty())
        parts << QStringLiteral("NF ") + company.fiscalNumber;
    if (!company.vatNumber.isEmpty())
        parts << QStringLiteral("TVSH ") + company.vatNumber;
    // Address and city are joined first so that they count as one part: with only the city
    // "Prizren" the part is "Prizren", without a stray comma.
    QStringList place;
    if (!company.address.isEmpty())
        place << company.address;
    if (!company.city.isEmpty())
        place << company.city;
    if (!place.isEmpty())
        parts << place.join(QStringLiteral(", "));
    return parts.join(QStringLiteral(" · "));
}

PdfTextStyle text(double size, bool bold, QColor color)
{
    PdfTextStyle style;
    style.size = size;
    style.weight = bold ? 700 : 400;
    style.color = color;
    return style;
}

PdfBlockPtr companyBlock(const Company& company, double nameSize, double infoSize)
{
    std::vector<PdfBlockPtr> left{pdfText(company.name, text(nameSize, true))};
    const QString info = companyInfoLine(company);
    // A company with no numbers and no place gives an empty line, which is left out so that the
    // stack holds just the name.
    if (!info.isEmpty())
        left.push_back(pdfText(info, text(infoSize, false, muted)));
    const PdfBlockPtr product = pdfText(QStringLiteral("Merivane"), text(11, true, accent), PdfAlign::right);
    return std::make_shared<PdfRowBlock>(
        std::vector<PdfRowCell>{{std::make_shared<PdfStack>(std::move(left)), 1}, {product, 0, 90}}, 12);
}

} // namespace merivane::report_look

#pragma once
// CompanyImport: reads an office's client list (spreadsheet or CSV) into companies, recognising
// columns by their many usual headings, and the two small classifiers of legal form and sector.
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "features/companies/domain/company.h"

namespace merivane {

struct ImportedCompanies {
    QList<Company> companies; // id and firm id empty
    int skipped = 0;          // rows without a name
};

class CompanyImport {
public:
    // The companies of the table. A file with a second table below a header row (names first,
    // numbers second, say) has each company of the first table completed from its partner in the
    // second, found by name or else by position.
    static ImportedCompanies parse(const ImportedTable& table);

    // "SH.P.K.", "SH.A.", "OJQ", "O.P." or "B.I.": from the legal-form text when it names one, else
    // from a whole word of the name ("Arben Shala" is not a joint-stock company), else "SH.P.K.".
    static QString legalForm(const QString& formText, const QString& name);
    // "pharmacy", "rentacar", "weapons" or "" for a business-kind text, judged by the beginnings of
    // its words ("farm" is not weapons, "parent" is not rent).
    static QString sector(const QString& text);

    // The client-list template: one header row and two example rows, saved as "Klientet-shablloni".
    static XlsxSheet templateSheet();
    static QString templateName() { return QStringLiteral("Klientet-shablloni"); }
};

} // namespace merivane

#pragma once
// PartnerImport: a list of customers and suppliers from a spreadsheet or CSV file, read into new
// partners of one company; and the test that tells a partner list among other tables.
#include "core/utils/parsed_import.h"
#include "core/utils/table_reader.h"
#include "features/partners/domain/partner.h"

namespace merivane {

class PartnerImport {
public:
    // One new partner per row with a name, in row order; rows without a name are counted as
    // skipped. Columns are found by their headers in Albanian, English or Serbian; without a
    // name-like header the first column is the name. Values are taken as they stand (trimmed) and
    // are not compared with the partners already stored.
    static ParsedImport<Partner> parse(const ImportedTable& table, const QString& companyId);

    // A name-like column and an identification or contact column.
    static bool looksLike(const ImportedTable& table);
};

} // namespace merivane

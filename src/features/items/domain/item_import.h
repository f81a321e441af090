#pragma once
// ItemImport: a company's item list from a spreadsheet or CSV file, read into new items, and the
// test that tells an item list among other tables.
#include "core/utils/parsed_import.h"
#include "core/utils/table_reader.h"
#include "features/items/domain/item.h"

namespace merivane {

class ItemImport {
public:
    // A name-like column and a price, code, stock or unit column.
    static bool looksLike(const ImportedTable& table);

    // One new item per row with a name, in row order; rows without a name are counted as skipped.
    // Columns are found by their headers in Albanian, English or Serbian; without a name-like header
    // the first column is the name. Nothing is matched against the company's stored items.
    static ParsedImport<Item> parse(const ImportedTable& table, const QString& companyId);
};

} // namespace merivane

#pragma once
// AssetImport: an existing asset register brought in as a spreadsheet or CSV file, and the
// template workbook offered for it.
#include "core/utils/table_reader.h"
#include "core/utils/xlsx_writer.h"
#include "features/assets/domain/fixed_asset.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace merivane {

class AssetImport {
public:
    struct Result {
        QList<FixedAsset> assets; // new assets, in row order, nothing posted yet
        int skipped = 0;          // rows without a name, a positive cost or a readable date

        bool operator==(const Result&) const = default;
    };

    // Reads one asset per row. Columns are recognised by their headers in Albanian, English or
    // Serbian; when no name column is recognised every column is taken by its place in the
    // template instead. The category is guessed from the category text and the name, the useful
    // life comes from a life, else from a yearly rate, else from the category.
    static Result parse(const ImportedTable& table, const QString& companyId);

    // The template's file name, without extension.
    static QString templateFileName();
    // The template: one sheet "Asetet" with the columns the position fallback expects and three
    // example rows.
    static XlsxSheet templateSheet();
    static QByteArray templateXlsx();
};

} // namespace merivane

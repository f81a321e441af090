/*
 * Maps the rows of two tables to domain records and back, with one codec for each table. The
 * fromRow and toRow of a codec work on the same set of columns, so a column added to one belongs
 * in the other too, or it is lost when a record is read and written back. Reading goes through a
 * RowReader, which takes the id and the company id as required and lets other columns fall back.
 */
#include "features/documents/domain/documents_codec.h"

#include <QTimeZone>

#include <limits>

namespace merivane {

namespace {
const QString documentsTable = QStringLiteral("documents");
const QString foldersTable = QStringLiteral("document_folders");
} // namespace

BusinessDocumentCodec::BusinessDocumentCodec(std::shared_ptr<const Clock> clock)
    : clock_(std::move(clock))
{
}

QString BusinessDocumentCodec::table() const
{
    return documentsTable;
}

BusinessDocument BusinessDocumentCodec::fromRow(const Row& row) const
{
    const RowReader reader(row, documentsTable);
    BusinessDocument document;
    document.id = reader.requiredText("id");
    document.companyId = reader.requiredText("company_id");
    // A row without a folder falls into the default one, where deleteDocumentFolder also puts
    // files, so the document still counts on a card.
    document.folder = reader.text("folder", defaultDocumentFolderKey);
    document.name = reader.text("name");
    document.path = reader.text("path");
    document.size = reader.truncated("size");
    document.mime = reader.text("mime");
    document.note = reader.text("note");
    document.linkedInvoiceId = reader.optionalText("linked_invoice_id");
    document.uploadedBy = reader.optionalText("uploaded_by");
    document.uploadedByName = reader.text("uploaded_by_name");
    document.createdAt = reader.date("created_at").value_or(clock_->now());
    return document;
}

Row BusinessDocumentCodec::toRow(const BusinessDocument& document) const
{
    Row row = Row::object();
    row["id"] = jsonOf(document.id);
    row["company_id"] = jsonOf(document.companyId);
    row["folder"] = jsonOf(document.folder);
    row["name"] = jsonOf(document.name);
    row["path"] = jsonOf(document.path);
    row["size"] = document.size;
    row["mime"] = jsonOf(document.mime);
    row["note"] = jsonOf(document.note);
    row["linked_invoice_id"] = textOrNull(document.linkedInvoiceId);
    row["uploaded_by"] = textOrNull(document.uploadedBy);
    row["uploaded_by_name"] = jsonOf(document.uploadedByName);
    // Written in UTC, so the text does not depend on the machine's time zone: 12:00 at two hours
    // ahead of UTC is stored as 10:00:00.000Z.
    row["created_at"] = jsonOf(document.createdAt.toUTC().toString(Qt::ISODateWithMs));
    return row;
}

QString DocumentFolderCodec::table() const
{
    return foldersTable;
}

DocumentFolder DocumentFolderCodec::fromRow(const Row& row) const
{
    const RowReader reader(row, foldersTable);
    DocumentFolder folder;
    folder.id = reader.requiredText("id");
    folder.companyId = reader.requiredText("company_id");
    folder.key = reader.text("key");
    folder.title = reader.text("title");
    // Read as 64 bits and checked before the cast below: 3000000000 would otherwise wrap to
    // -1294967296 and sort the folder first.
    const qint64 sort = reader.truncated("sort", 100);
    if (sort < std::numeric_limits<int>::min() || sort > std::numeric_limits<int>::max())
        reader.failAt("sort", QStringLiteral("not a whole number in range"));
    folder.sort = int(sort);
    return folder;
}

Row DocumentFolderCodec::toRow(const DocumentFolder& folder) const
{
    Row row = Row::object();
    row["id"] = jsonOf(folder.id);
    row["company_id"] = jsonOf(folder.companyId);
    row["key"] = jsonOf(folder.key);
    row["title"] = jsonOf(folder.title);
    row["sort"] = folder.sort;
    return row;
}

} // namespace merivane

#pragma once
// The files staged in the import hub and the import of one of them into a client company, each
// through the importer of the feature that owns its kind of data. Nothing here parses a file.
#include "core/l10n/app_l10n.h"
#include "core/utils/table_reader.h"
#include "features/invoices/domain/invoice.h"
#include "features/invoices/actions/pending_slots.h"
#include "features/partners/domain/partner.h"
#include "features/items/domain/item.h"
#include "features/tools/domain/import_kind.h"
#include "core/utils/ui/file_picker.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <exception>
#include <memory>
#include <optional>

namespace merivane {

class ProviderContainer;

// The records parsed from a file on its first attempt, with what they were parsed for. A retry for
// the same kind, client and VAT choice stores these same records again (same ids, so an upsert
// replaces what a failed attempt already wrote) instead of parsing anew with new ids.
struct ParsedRows {
    ImportKind kind = ImportKind::unknown;
    QString companyId;
    bool withVat = true;
    QList<Item> items;
    QList<Partner> partners; // the partners of a partner list, or a book's new partners
    QList<Invoice> invoices; // a book's invoices
    int skipped = 0;
};

// One file handed to the hub.
struct StagedFile {
    QString name;
    QByteArray bytes;
    ImportKind kind = ImportKind::unknown;
    // Read for ".xlsx", ".csv" and ".txt" names; none for other files and when reading failed.
    std::optional<ImportedTable> table;
    // Why a spreadsheet or text file gave no table.
    std::exception_ptr tableError;
    // The picker's message for a file it did not read (over its size limit); such a file is never imported.
    QString unreadMessage;
    // The line of the last attempt: its result, or its failure.
    std::optional<QString> result;
    bool done = false;
    // A book's choice between amounts with and without VAT; none until the user chooses.
    std::optional<bool> withVat;
    std::optional<ParsedRows> parsed;
    // The draft a done invoice file was read into, so that each read file can still be opened.
    std::optional<HeldDraft> draft;
    // Orders the reads of invoice files: the highest was read last.
    int readSequence = 0;

    bool isRead() const { return unreadMessage.isEmpty(); }
};

// A picked file staged: its table read when its name says it is one, its kind recognised.
// Reading happens on the calling thread; the hub calls it from a worker.
StagedFile stageFile(const PickedFile& picked);

// What one attempt ended in: done with its result line, or failed with its failure line
// ("The file could not be read. " and the reason).
struct ImportOutcome {
    bool isDone = false;
    QString line;
    std::optional<ParsedRows> parsed;
    std::optional<HeldDraft> draft;
};

// Imports one file into company `companyId`. Never throws: every failure becomes the outcome's line.
// The invoice kinds put the read draft into the pending draft slot.
QCoro::Task<ImportOutcome> importStagedFile(ProviderContainer* container, StagedFile file, QString companyId,
                                            std::shared_ptr<const AppL10n> l10n);

// The VAT choice a book file is imported with: the user's, else the client's registration, else with VAT.
bool bookWithVat(const StagedFile& file, const std::optional<bool>& clientIsVatRegistered);

} // namespace merivane

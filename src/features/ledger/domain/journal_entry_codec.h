#pragma once
// JournalEntryCodec: journal entries as rows of "journal_entries", the lines as one JSON list.
#include "core/data/entity_codec.h"
#include "features/ledger/domain/journal_entry.h"

namespace merivane {

class JournalEntryCodec : public EntityCodec<JournalEntry> {
public:
    QString table() const override { return QStringLiteral("journal_entries"); }
    QString id(const JournalEntry& entry) const override { return entry.id; }
    QString companyId(const JournalEntry& entry) const override { return entry.companyId; }
    JournalEntry fromRow(const Row& row) const override;
    Row toRow(const JournalEntry& entry) const override;
};

} // namespace merivane

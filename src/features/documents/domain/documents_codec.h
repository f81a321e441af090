#pragma once
// Rows of "documents" and "document_folders".
#include "core/config/clock.h"
#include "core/data/entity_codec.h"
#include "features/documents/domain/document.h"

#include <memory>

namespace merivane {

class BusinessDocumentCodec : public EntityCodec<BusinessDocument> {
public:
    // A row without "created_at" reads as uploaded at the clock's moment of reading.
    explicit BusinessDocumentCodec(std::shared_ptr<const Clock> clock = std::make_shared<Clock>());
    QString table() const override;
    QString id(const BusinessDocument& document) const override { return document.id; }
    QString companyId(const BusinessDocument& document) const override { return document.companyId; }
    BusinessDocument fromRow(const Row& row) const override;
    Row toRow(const BusinessDocument& document) const override;

private:
    std::shared_ptr<const Clock> clock_;
};

// Only a company's own folders are stored; the built-in ones exist without rows.
class DocumentFolderCodec : public EntityCodec<DocumentFolder> {
public:
    QString table() const override;
    QString id(const DocumentFolder& folder) const override { return folder.id; }
    QString companyId(const DocumentFolder& folder) const override { return folder.companyId; }
    DocumentFolder fromRow(const Row& row) const override;
    Row toRow(const DocumentFolder& folder) const override;
};

} // namespace merivane

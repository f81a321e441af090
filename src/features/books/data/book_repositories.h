#pragma once
// The office's tax books: their repository and every client's books at once. The demo backend
// starts them empty.
#include "core/data/entity_repository.h"
#include "core/state/providers.h"
#include "features/books/domain/atk_book.h"

#include <memory>

namespace merivane {

extern const Provider<std::shared_ptr<EntityRepository<AtkBook>>> booksRepositoryProvider;

// Every office client's books (see features/companies/data/firm_rows.h).
extern const StreamProvider<QList<AtkBook>> firmBooksProvider;

} // namespace merivane

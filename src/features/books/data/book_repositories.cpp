/*
 * Sets up storage for the tax books. The codec is given the clock because it stamps books that
 * arrive without a creation time, and the office-wide stream is built on the same repository.
 */
#include "features/books/data/book_repositories.h"

#include "core/config/clock.h"
#include "core/data/entity_repository_provider.h"
#include "features/books/domain/atk_book_codec.h"
#include "features/companies/data/firm_rows.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<AtkBook>>> booksRepositoryProvider =
    entityRepositoryProvider<AtkBook>(QStringLiteral("booksRepositoryProvider"), [](Ref& ref) {
        return std::make_shared<AtkBookCodec>(ref.read(clockProvider));
    });

const StreamProvider<QList<AtkBook>> firmBooksProvider = firmRows("firmBooksProvider", &booksRepositoryProvider);

} // namespace merivane

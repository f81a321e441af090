/*
 * Wires declarations into the providers: one builds their repository around a codec, the other
 * streams rows from that repository for the whole office.
 */
#include "features/declarations/data/declaration_repositories.h"

#include "core/config/clock.h"
#include "core/data/entity_repository_provider.h"
#include "features/companies/data/firm_rows.h"
#include "features/declarations/domain/declaration_codec.h"

namespace merivane {

const Provider<std::shared_ptr<EntityRepository<Declaration>>> declarationsRepositoryProvider =
    entityRepositoryProvider<Declaration>(QStringLiteral("declarationsRepositoryProvider"), [](Ref& ref) {
        // The codec's clock comes through ref, so it is the one this container provides.
        return std::make_shared<DeclarationCodec>(ref.read(clockProvider));
    });

const StreamProvider<QList<Declaration>> firmDeclarationsProvider =
    firmRows("firmDeclarationsProvider", &declarationsRepositoryProvider);

} // namespace merivane

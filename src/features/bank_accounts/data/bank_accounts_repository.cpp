/*
 * Sets up the providers that load and store bank accounts. The starting rows feed the repository,
 * which turns accounts into rows through BankAccountCodec, and the selected company's stream is
 * built on that same repository.
 */
#include "features/bank_accounts/data/bank_accounts_repository.h"

#include "core/data/entity_repository_provider.h"
#include "core/data/starting_rows.h"
#include "features/bank_accounts/domain/bank_account_codec.h"
#include "features/companies/data/selected_company_rows.h"

namespace merivane {

const Provider<QList<BankAccount>> bankAccountsStartingRowsProvider =
    startingRowsProvider<BankAccount>(QStringLiteral("bankAccountsStartingRowsProvider"));
// The codec needs nothing from other providers, so its callback ignores the Ref; the second
// callback looks up the rows to start with.
const Provider<std::shared_ptr<EntityRepository<BankAccount>>> bankAccountsRepositoryProvider =
    entityRepositoryProvider<BankAccount>(
        QStringLiteral("bankAccountsRepositoryProvider"), [](Ref&) { return std::make_shared<BankAccountCodec>(); },
        [](Ref& ref) { return ref.read(bankAccountsStartingRowsProvider); });

const StreamProvider<QList<BankAccount>> bankAccountsStreamProvider =
    selectedCompanyRowsProvider("bankAccountsStreamProvider", bankAccountsRepositoryProvider);

} // namespace merivane

#include "core/data/write_failure.h"

#include "core/supabase/supabase_errors.h"

#include <typeinfo>

namespace merivane {

bool isServiceFailure(const std::exception_ptr& error)
{
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const PostgrestException&) {
        return true;
    } catch (const StorageException&) {
        return true;
    } catch (const SupabaseHttpException&) {
        return true;
    } catch (const AppException& own) {
        // A plain AppException carries a repository's or the transport's text; the application's
        // own refusals are types of their own.
        return typeid(own) == typeid(AppException);
    } catch (...) {
        return true;
    }
}

void failKeeping(const std::exception_ptr& error, const QString& kept)
{
    if (isServiceFailure(error))
        fail(kept);
    std::rethrow_exception(error);
}

} // namespace merivane

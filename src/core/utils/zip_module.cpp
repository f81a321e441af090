// The ZIP module: libzip's reading functions behind the function table of zip_api.h.
#include "core/utils/zip_api.h"

namespace merivane {
namespace {

const ZipApi api {
    ZipApi::currentVersion,
    &::zip_error_init,
    &::zip_error_fini,
    &::zip_error_strerror,
    &::zip_source_buffer_create,
    &::zip_source_free,
    &::zip_open_from_source,
    &::zip_discard,
    &::zip_get_num_entries,
    &::zip_get_name,
    &::zip_name_locate,
    &::zip_stat_init,
    &::zip_stat_index,
    &::zip_strerror,
    &::zip_fopen_index,
    &::zip_fread,
    &::zip_file_strerror,
    &::zip_fclose,
};

} // namespace
} // namespace merivane

extern "C" __attribute__((visibility("default"))) const merivane::ZipApi* merivane_zip_api() { return &merivane::api; }

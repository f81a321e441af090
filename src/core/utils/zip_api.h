#pragma once
// The functions of the ZIP module: libzip's reading functions, which the module links. libzip
// brings a cryptography library with it, so the program loads them the first time it opens an
// archive instead of at every start.
#include <zip.h>

namespace merivane {

struct ZipApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    decltype(&::zip_error_init) error_init = nullptr;
    decltype(&::zip_error_fini) error_fini = nullptr;
    decltype(&::zip_error_strerror) error_strerror = nullptr;
    decltype(&::zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&::zip_source_free) source_free = nullptr;
    decltype(&::zip_open_from_source) open_from_source = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_get_num_entries) get_num_entries = nullptr;
    decltype(&::zip_get_name) get_name = nullptr;
    decltype(&::zip_name_locate) name_locate = nullptr;
    decltype(&::zip_stat_init) stat_init = nullptr;
    decltype(&::zip_stat_index) stat_index = nullptr;
    decltype(&::zip_strerror) strerror = nullptr;
    decltype(&::zip_fopen_index) fopen_index = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_file_strerror) file_strerror = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
};

} // namespace merivane

// The one symbol the module exports.
#define MERIVANE_ZIP_ENTRY "merivane_zip_api"

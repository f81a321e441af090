// The font subsetting module: HarfBuzz's subsetter behind the function table of font_subset_api.h.
#include "core/pdf/font_subset_api.h"

#include <hb-subset.h>

#include <initializer_list>

namespace merivane {
namespace {

bool subset(const char* font, std::size_t size, const unsigned* glyphs, std::size_t count, bool cffOnly,
    void (*sink)(void*, const char*, std::size_t), void* context)
{
    // The blob borrows the caller's bytes without copying them, so `font` must stay valid and
    // unchanged until this function returns.
    hb_blob_t* blob = hb_blob_create_or_fail(font, unsigned(size), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    if (!blob)
        return false;
    hb_face_t* face = hb_face_create(blob, 0);
    // The face keeps its own reference to the blob, so ours can be dropped here.
    hb_blob_destroy(blob);
    hb_subset_input_t* input = hb_subset_input_create_or_fail();
    if (!input) {
        hb_face_destroy(face);
        return false;
    }
    hb_set_t* set = hb_subset_input_glyph_set(input);
    hb_set_add(set, 0);
    for (std::size_t i = 0; i < count; ++i)
        hb_set_add(set, glyphs[i]);
    // The ids of the document's text stay valid; names and layout tables are of no use to a reader.
    hb_subset_input_set_flags(input,
        HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NOTDEF_OUTLINE | HB_SUBSET_FLAGS_DESUBROUTINIZE | HB_SUBSET_FLAGS_NO_HINTING);
    // Tags added here join the tables HarfBuzz already drops by default.
    hb_set_t* dropped = hb_subset_input_set(input, HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const char* tag : {"GSUB", "GPOS", "GDEF", "BASE", "JSTF", "MATH", "kern", "DSIG", "STAT", "vhea", "vmtx",
             "VORG", "hdmx", "LTSH", "VDMX", "gasp", "fvar", "gvar", "avar", "HVAR", "MVAR"})
        hb_set_add(dropped, hb_tag_from_string(tag, 4));
    hb_face_t* result = hb_subset_or_fail(face, input);
    hb_subset_input_destroy(input);
    hb_face_destroy(face);
    if (!result)
        return false;
    // Table tags have four characters, hence the space after "CFF". A font without that table
    // yields an empty blob, so `length` stays 0 and the call returns false without reaching
    // `sink`.
    hb_blob_t* out = cffOnly ? hb_face_reference_table(result, HB_TAG('C', 'F', 'F', ' ')) : hb_face_reference_blob(result);
    unsigned length = 0;
    const char* data = hb_blob_get_data(out, &length);
    const bool ok = data && length > 0;
    // `data` belongs to `out`, which is destroyed right after: the sink must copy what it wants to
    // keep.
    if (ok)
        sink(context, data, length);
    hb_blob_destroy(out);
    hb_face_destroy(result);
    return ok;
}

const FontSubsetApi api {FontSubsetApi::currentVersion, &subset};

} // namespace
} // namespace merivane

// C linkage keeps the symbol's name unmangled, so it matches MERIVANE_FONT_SUBSET_ENTRY; the
// returned table is static, valid while the module stays loaded.
extern "C" __attribute__((visibility("default"))) const merivane::FontSubsetApi* merivane_font_subset_api()
{
    return &merivane::api;
}

#pragma once
// The functions of the font subsetting module, which links HarfBuzz's subsetter: the program loads
// it the first time a document embeds a font instead of at every start.
#include <cstddef>

namespace merivane {

struct FontSubsetApi {
    // Raised whenever the table changes: a module of another version is not used.
    static constexpr int currentVersion = 1;
    int version = currentVersion;
    // Subsets the OpenType font `font` (`size` bytes) to the glyphs `glyphs` (`count` ids; glyph 0
    // is always kept), keeping every glyph at its id. Hands the new font (a whole sfnt), or with
    // `cffOnly` its bare CFF table, to `sink` and returns true; returns false when the font cannot
    // be read or subset.
    bool (*subset)(const char* font, std::size_t size, const unsigned* glyphs, std::size_t count, bool cffOnly,
        void (*sink)(void* context, const char* data, std::size_t size), void* context) = nullptr;
};

} // namespace merivane

// The one symbol the module exports.
#define MERIVANE_FONT_SUBSET_ENTRY "merivane_font_subset_api"

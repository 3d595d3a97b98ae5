/*
 * Two caches sit in front of the font libraries: Shape turns text into glyph indices and positions
 * once per distinct string, and GlyphOf renders an index into the atlas once per atlas generation.
 * Both work in pixels at kBaseSize, and callers scale the results to the wanted size. The indices
 * in a Run are what GlyphOf expects.
 */
#include "platform/ui/draw/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <hb-ft.h>
#include <hb.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace engine::draw {

namespace {

// Lookups by a string_view, without building a key string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Reaching this many runs empties the cache as a whole, so a reference returned by Shape holds
// only until a later call with uncached text may clear it.
constexpr std::size_t kRunCacheLimit = 2048;

}  // namespace

struct Font::Impl {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::unordered_map<std::string, Run, TextHash, std::equal_to<>> runs;
    std::unordered_map<std::uint32_t, Glyph> glyphs;
    int atlasGeneration = -1;

    // Also runs when the Font constructor throws, since impl_ is already built by then; hence the
    // null checks. The library goes last because the face belongs to it.
    ~Impl() {
        if (buffer) hb_buffer_destroy(buffer);
        if (shaper) hb_font_destroy(shaper);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    // The glyph's image (a blank one draws nothing); none when the atlas has no room.
    std::optional<Glyph> Render(std::uint32_t index, GlyphAtlas& atlas) {
        Glyph glyph;
        // A glyph that fails to load or render comes back as a blank, which GlyphOf caches, so it
        // is not tried again until the atlas is reset.
        if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return glyph;
        FT_GlyphSlot slot = face->glyph;
        if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const auto width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
        if (width == 0 || height == 0) return glyph;
        // The slot's bitmap is overwritten by the next glyph load, so its pixels are copied into
        // the atlas now.
        const auto region = atlas.Add(width, height, bitmap.buffer, bitmap.pitch);
        if (!region) return std::nullopt;
        const float size = GlyphAtlas::kSize;
        // Texture coordinates are fractions of the atlas side: a region at x 512 that is 64 wide
        // runs from 0.25 to 0.28125.
        glyph.uv[0] = static_cast<float>(region->x) / size;
        glyph.uv[1] = static_cast<float>(region->y) / size;
        glyph.uv[2] = static_cast<float>(region->x + width) / size;
        glyph.uv[3] = static_cast<float>(region->y + height) / size;
        glyph.left = static_cast<float>(slot->bitmap_left);
        glyph.top = static_cast<float>(slot->bitmap_top);
        glyph.width = static_cast<float>(width);
        glyph.height = static_cast<float>(height);
        glyph.drawn = true;
        return glyph;
    }
};

Font::Font(const std::filesystem::path& file) : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType does not start");
    FT_Int spread = kSpread;
    FT_Property_Set(impl_->library, "sdf", "spread", &spread);
    if (FT_New_Face(impl_->library, file.c_str(), 0, &impl_->face) != 0)
        throw std::runtime_error("cannot read the font file '" + file.string() + "'");
    // The size must be set before the HarfBuzz font is made, which takes its scale from the face
    // at that moment.
    FT_Set_Pixel_Sizes(impl_->face, 0, static_cast<FT_UInt>(kBaseSize));
    impl_->shaper = hb_ft_font_create_referenced(impl_->face);
    impl_->buffer = hb_buffer_create();
}

Font::~Font() = default;

const Font::Run& Font::Shape(std::string_view text) {
    if (auto found = impl_->runs.find(text); found != impl_->runs.end()) return found->second;
    if (impl_->runs.size() >= kRunCacheLimit) impl_->runs.clear();
    hb_buffer_t* buffer = impl_->buffer;
    hb_buffer_reset(buffer);
    // The length is passed explicitly because a string_view need not end in a null character.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(impl_->shaper, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    Run run;
    float pen = 0;
    for (unsigned int i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index, not a character. Positions are in 64ths of
        // a pixel, so an advance of 1536 moves the pen 24 pixels; offsets shift one glyph without
        // moving the pen.
        run.glyphs.push_back({info[i].codepoint, pen + static_cast<float>(position[i].x_offset) / 64.0f,
                              static_cast<float>(position[i].y_offset) / 64.0f});
        pen += static_cast<float>(position[i].x_advance) / 64.0f;
    }
    run.advance = pen;
    return impl_->runs.emplace(std::string(text), std::move(run)).first->second;
}

const Font::Glyph* Font::GlyphOf(std::uint32_t index, GlyphAtlas& atlas) {
    // A reset atlas no longer holds the old regions, so every cached glyph is dropped before the
    // lookup.
    if (impl_->atlasGeneration != atlas.Generation()) {
        impl_->glyphs.clear();
        impl_->atlasGeneration = atlas.Generation();
    }
    if (auto found = impl_->glyphs.find(index); found != impl_->glyphs.end()) return &found->second;
    const std::optional<Glyph> glyph = impl_->Render(index, atlas);
    // A full atlas is not cached as a result, so the same glyph can be rendered again after a
    // Reset.
    if (!glyph) return nullptr;
    return &impl_->glyphs.emplace(index, *glyph).first->second;
}

float Font::Ascender() const { return static_cast<float>(impl_->face->size->metrics.ascender) / 64.0f; }

float Font::Descender() const { return static_cast<float>(impl_->face->size->metrics.descender) / 64.0f; }

}  // namespace engine::draw

// FontEngine: the faces behind logical fonts, found through fontconfig, rasterised by FreeType and cached.
#pragma once

#include "core/Surface.h"
#include "gdi/TextLayout.h"

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_LibraryRec_;
struct FT_FaceRec_;
struct _FcConfig;
struct _FcPattern;

namespace thinwin {

class FontEngine {
public:
    // One realised font: its metrics, the advance of each character and its cached, anti-aliased glyphs.
    // Without a face (none usable was found, or its file could not be loaded) it keeps made-up metrics and
    // draws each character as the box a face draws for one it lacks.
    class Face : public TextMeasurer {
    public:
        // Whether the glyphs are made heavier or slanted, for a family without the bold or italic member asked for.
        enum class Embolden { No, Yes };
        enum class Oblique { No, Yes };
        // family is what fontconfig calls the face; empty without one.
        Face(FT_FaceRec_* face, const LOGFONTA& description, Embolden embolden, Oblique oblique,
             const std::string& family = {});
        ~Face() override;
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;

        const TEXTMETRICA& Metrics() const { return m_metrics; }
        // What GetTextFace answers.
        const std::string& FaceName() const { return m_faceName; }
        // The space before a character's ink, the ink's width and the space after it, which add up to its advance.
        ABC Abc(char32_t c) const;
        // What its rendered glyphs take, which grows as characters are first drawn.
        std::size_t GlyphBytes() const { return m_coverage.capacity(); }
        int Advance(char32_t c) const override;
        int Width(std::u32string_view text) const;
        // Single-byte text is measured and drawn as the characters its code page gives it.
        int Width(std::string_view ansi) const;

        // Rows below the cell's top where underline and strike-out lines start, and their thickness.
        int UnderlineTop() const { return m_underlineTop; }
        int StrikeOutTop() const { return m_strikeOutTop; }
        int LineThickness() const { return m_lineThickness; }

        // Draws text with its cell's top-left corner at (x, top), in surface coordinates. Returns the part of the
        // surface the glyphs cover, for presenting.
        // extra is added to each character's advance, as SetTextCharacterExtra asks.
        RECT Draw(Surface& surface, int x, int top, std::u32string_view text, Pixel color, const RECT& clip,
                  int extra = 0) const;
        RECT Draw(Surface& surface, int x, int top, std::string_view ansi, Pixel color, const RECT& clip) const;
        // Each character's cell starts where the advances given so far put it, whatever its own advance.
        RECT DrawSpaced(Surface& surface, int x, int top, std::u32string_view text, const std::vector<int>& advances,
                        Pixel color, const RECT& clip) const;
        // The surface rectangle DrawSpaced's glyphs would cover, wherever the clip is: what a drawing through a
        // ragged clip needs to know to pass over the parts the text cannot reach.
        RECT SpacedInk(long long x, long long top, std::u32string_view text, const std::vector<int>& advances) const;
        // The last character the face maps, what a wide TEXTMETRIC reports as its last character.
        char32_t LastCharacter() const;

    private:
        struct Glyph {
            bool loaded = false;
            int advance = 0;
            int left = 0; // bitmap offset from the pen position
            int top = 0;  // bitmap offset from the cell's top
            int width = 0;
            int rows = 0;
            std::size_t offset = 0; // start of its coverage in m_coverage
        };

        const Glyph& GlyphFor(char32_t c) const;
        void Load(char32_t c, Glyph& glyph) const;
        void LoadBox(char32_t c, Glyph& glyph) const;
        void SetMetrics(const LOGFONTA& description);
        void SetFallbackMetrics(const LOGFONTA& description);
        void SetFamily(const LOGFONTA& description);
        // Draws one glyph with its pen at pen and answers what it covered.
        RECT DrawGlyph(Surface& surface, const Glyph& glyph, long long pen, int top, Pixel color,
                       const RECT& area) const;

        FT_FaceRec_* m_face;
        bool m_embolden;
        bool m_oblique;
        TEXTMETRICA m_metrics{};
        std::string m_faceName;
        int m_underlineTop = 0;
        int m_strikeOutTop = 0;
        int m_lineThickness = 1;
        // Glyphs are rendered on first use: measuring and drawing a cached character never calls FreeType. Latin-1
        // is looked up directly; the rest of Unicode, rarer, by map (whose elements never move).
        mutable std::array<Glyph, 256> m_glyphs{};
        mutable std::unordered_map<char32_t, Glyph> m_otherGlyphs;
        mutable char32_t m_lastCharacter = 0;
        mutable std::vector<std::uint8_t> m_coverage;
    };

    // The face for a logical font, opened on first use and shared by every font it serves. Never null. Faces
    // no font has asked for lately are closed once more than kMaxOpenFaces are open, or their glyphs take more
    // than kGlyphBudget, so a reference is good only until the next FaceFor: each GDI call asks once.
    static const Face& FaceFor(const LOGFONTA& description);
    // The face for a font handle; a null or stale handle draws with the system font, as a new context does.
    static const Face& FaceFor(HFONT font);
    // How many faces are open now and what their glyphs take, for tests.
    static std::size_t OpenFaceCount();
    static std::size_t OpenGlyphBytes();

    static constexpr std::size_t kMaxOpenFaces = 32;
    static constexpr std::size_t kGlyphBudget = std::size_t{32} << 20;

    ~FontEngine();
    FontEngine(const FontEngine&) = delete;
    FontEngine& operator=(const FontEngine&) = delete;

private:
    // Descriptions that differ only in what a face does not depend on share it.
    struct Entry {
        std::string name;
        LONG height;
        LONG width;
        LONG weight;
        bool italic;
        bool underline;
        bool strikeOut;
        BYTE pitchAndFamily;
        std::uint64_t lastUse;
        std::unique_ptr<Face> face;
    };

    FontEngine();
    static FontEngine* Instance();
    const Face& Find(const LOGFONTA& description);
    // Closes the least recently used faces, never the one just asked for, until the bounds hold again.
    void CloseUnused(const Face& keep);
    std::size_t GlyphBytes() const;
    // The best face fontconfig offers that can draw text; a face-less stand-in, said once on stderr, if none can.
    std::unique_ptr<Face> Open(const LOGFONTA& description);
    std::unique_ptr<Face> OpenUsable(const LOGFONTA& description);
    static bool CanDrawText(_FcPattern* font);
    static bool DrawsLatinLetters(FT_FaceRec_* face);
    void ReportNoUsableFace();

    FT_LibraryRec_* m_library = nullptr;
    _FcConfig* m_config = nullptr;
    std::vector<Entry> m_faces;
    std::uint64_t m_uses = 0;
    bool m_reportedNoFace = false;
};

} // namespace thinwin

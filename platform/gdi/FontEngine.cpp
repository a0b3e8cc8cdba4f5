// FontEngine: fontconfig matching, FreeType sizing and metrics, the glyph cache and glyph drawing.
#include "gdi/FontEngine.h"

#include "core/CodePage.h"
#include "core/RectArithmetic.h"
#include "gdi/GdiObjects.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace thinwin {
namespace {

// What a description with no height asks for: the interface font's 11 pixels to the em.
constexpr int kDefaultEm = 11;
// Beyond this a glyph bitmap alone would take megabytes; nobody reads text that large on a screen.
constexpr int kMaxEm = 1000;
constexpr int kScreenDpi = 96;
constexpr BYTE kFlagOn = 0xFF;
constexpr LONG kMaxWeight = 1000;

// The family lives in the high four bits of lfPitchAndFamily.
constexpr BYTE kFamilyMask = 0xF0;

// Every string is code page 1252, whatever the locale: the language fontconfig ranks faces by is that code page's,
// never the locale's, so that a Chinese or Japanese desktop does not hand Latin text a face made for its own script.
constexpr const char* kAnsiLanguage = "en";
// What a face must map to be chosen for text at all: a symbol, dingbat or script-only face lacks them.
constexpr std::string_view kRequiredLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool g_engineAlive = false;

std::size_t FaceNameLength(const LOGFONTA& description)
{
    return strnlen(description.lfFaceName, LF_FACESIZE);
}

bool SameFaceName(const std::string& name, const LOGFONTA& description)
{
    const std::size_t length = FaceNameLength(description);
    return name.size() == length && std::memcmp(name.data(), description.lfFaceName, length) == 0;
}

bool IsBold(const LOGFONTA& description)
{
    return description.lfWeight >= FW_SEMIBOLD;
}

// The platform's usual faces, each drawn by an installed face of its kind when fontconfig knows none by the name.
// A null kind marks the platform's logical names, which stand for whatever the pitch and family bits ask for.
struct Substitute {
    const char* name;
    const char* kind;
};
constexpr std::array kSubstitutes{
    Substitute{"System", nullptr},
    Substitute{"MS Shell Dlg", nullptr},
    Substitute{"MS Shell Dlg 2", nullptr},
    Substitute{"MS Sans Serif", "sans-serif"},
    Substitute{"Arial", "sans-serif"},
    Substitute{"Tahoma", "sans-serif"},
    Substitute{"Segoe UI", "sans-serif"},
    Substitute{"Verdana", "sans-serif"},
    Substitute{"Microsoft Sans Serif", "sans-serif"},
    Substitute{"Times New Roman", "serif"},
    Substitute{"MS Serif", "serif"},
    Substitute{"Courier New", "monospace"},
    Substitute{"Courier", "monospace"},
    Substitute{"Fixedsys", "monospace"},
    Substitute{"Terminal", "monospace"},
    Substitute{"Lucida Console", "monospace"},
    Substitute{"Consolas", "monospace"},
};

const Substitute* SubstituteFor(const std::string& name)
{
    const auto* found = std::find_if(kSubstitutes.begin(), kSubstitutes.end(),
                                     [&name](const Substitute& s) { return strcasecmp(s.name, name.c_str()) == 0; });
    return found == kSubstitutes.end() ? nullptr : found;
}

// The generic fontconfig family the pitch and family bits ask for.
const char* KindFor(const LOGFONTA& description)
{
    const BYTE family = description.lfPitchAndFamily & kFamilyMask;
    if (family == FF_MODERN || (description.lfPitchAndFamily & FIXED_PITCH)) {
        return "monospace";
    }
    if (family == FF_ROMAN) {
        return "serif";
    }
    return "sans-serif";
}

// The fontconfig families to try for a description, best first. A name fontconfig may know is tried before the
// generic family of its kind, so an installed face of that name, or one fontconfig keeps as its stand-in, wins;
// an empty name and the platform's logical names ask for the generic family alone.
std::vector<std::string> FamiliesFor(const LOGFONTA& description)
{
    std::string name(description.lfFaceName, FaceNameLength(description));
    const Substitute* substitute = name.empty() ? nullptr : SubstituteFor(name);
    if (name.empty() || (substitute && !substitute->kind)) {
        return {KindFor(description)};
    }
    std::string kind = substitute ? substitute->kind : KindFor(description);
    if (strcasecmp(name.c_str(), kind.c_str()) == 0) {
        return {kind};
    }
    return {name, kind};
}

// Weights between the named ones are realised by the nearest face fontconfig has.
int RequestedWeight(const LOGFONTA& description)
{
    return description.lfWeight <= 0 ? FW_NORMAL : std::min<LONG>(description.lfWeight, kMaxWeight);
}

// The average character width asked for, 0 for the face's own; its sign does not matter.
LONG RequestedWidth(const LOGFONTA& description)
{
    return static_cast<LONG>(std::min<long long>(std::abs(static_cast<long long>(description.lfWidth)), kMaxEm));
}

// The face name GetTextFace answers: a logical name as asked, any other as the drawing face calls itself.
std::string AnsweredFaceName(const LOGFONTA& description, const std::string& family)
{
    const std::string asked(description.lfFaceName, FaceNameLength(description));
    const Substitute* substitute = asked.empty() ? nullptr : SubstituteFor(asked);
    if ((substitute && !substitute->kind) || family.empty()) {
        return asked.empty() ? std::string("System") : asked;
    }
    return family;
}

int RoundScaled(long long units, int em, int unitsPerEm)
{
    if (unitsPerEm <= 0) {
        return 0;
    }
    const long long scaled = units * em;
    const long long half = unitsPerEm / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / unitsPerEm : -((-scaled + half) / unitsPerEm));
}

int ClampEm(long long em)
{
    return static_cast<int>(std::clamp<long long>(em, 1, kMaxEm));
}

// Negative heights ask for the em, positive ones for the whole cell (ascent plus descent).
int EmFor(const LOGFONTA& description, long long cellUnits, int unitsPerEm)
{
    const long long height = description.lfHeight;
    if (height < 0) {
        return ClampEm(-height);
    }
    if (height == 0 || cellUnits <= 0) {
        return height == 0 ? kDefaultEm : ClampEm(height);
    }
    return ClampEm((height * unitsPerEm + cellUnits / 2) / cellUnits);
}

// What every face reports alike: the screen, the single-byte range, and the styles the description asks for.
void SetDescribedMetrics(TEXTMETRICA& tm, const LOGFONTA& description)
{
    constexpr BYTE kFirstChar = 0x1E;
    constexpr BYTE kLastChar = 0xFF;
    constexpr BYTE kDefaultChar = 0x1F;
    tm.tmDigitizedAspectX = kScreenDpi;
    tm.tmDigitizedAspectY = kScreenDpi;
    tm.tmFirstChar = kFirstChar;
    tm.tmLastChar = kLastChar;
    tm.tmDefaultChar = kDefaultChar;
    tm.tmBreakChar = ' ';
    tm.tmItalic = description.lfItalic ? kFlagOn : 0;
    tm.tmUnderlined = description.lfUnderline ? kFlagOn : 0;
    tm.tmStruckOut = description.lfStrikeOut ? kFlagOn : 0;
    tm.tmCharSet = ANSI_CHARSET;
}

// The family bits of a face's TEXTMETRIC, from what the face says of its own design: its PANOSE numbers, else its
// OS/2 class; the request's bits only for a face that says neither.
BYTE FamilyOfFace(FT_FaceRec_* face, const TT_OS2* os2, const LOGFONTA& description)
{
    if (FT_IS_FIXED_WIDTH(face)) {
        return FF_MODERN;
    }
    if (os2 && os2->version != 0xFFFF) {
        constexpr FT_Byte kLatinText = 2;
        constexpr FT_Byte kLatinHand = 3;
        constexpr FT_Byte kLatinDecorative = 4;
        constexpr FT_Byte kFirstSerif = 2;
        constexpr FT_Byte kLastSerif = 10;
        constexpr FT_Byte kLastSans = 15;
        const FT_Byte kind = os2->panose[0];
        const FT_Byte serif = os2->panose[1];
        if (kind == kLatinHand) {
            return FF_SCRIPT;
        }
        if (kind == kLatinDecorative) {
            return FF_DECORATIVE;
        }
        if (kind == kLatinText && serif >= kFirstSerif && serif <= kLastSerif) {
            return FF_ROMAN;
        }
        if (kind == kLatinText && serif > kLastSerif && serif <= kLastSans) {
            return FF_SWISS;
        }
        constexpr int kLastSerifClass = 7;
        constexpr int kSansClass = 8;
        constexpr int kScriptClass = 10;
        const int familyClass = (os2->sFamilyClass >> 8) & 0xFF;
        if (familyClass >= 1 && familyClass <= kLastSerifClass) {
            return FF_ROMAN;
        }
        if (familyClass == kSansClass) {
            return FF_SWISS;
        }
        if (familyClass == kScriptClass) {
            return FF_SCRIPT;
        }
    }
    return (description.lfPitchAndFamily & kFamilyMask) == FF_ROMAN ? FF_ROMAN : FF_SWISS;
}

const LOGFONTA& DefaultDescription()
{
    static const LOGFONTA kDescription = [] {
        LOGFONTA d{};
        d.lfHeight = -kDefaultEm;
        d.lfWeight = FW_NORMAL;
        std::strncpy(d.lfFaceName, "sans-serif", LF_FACESIZE - 1);
        return d;
    }();
    return kDescription;
}

} // namespace

FontEngine::Face::Face(FT_FaceRec_* face, const LOGFONTA& description, Embolden embolden, Oblique oblique,
                       const std::string& family)
    : m_face(face)
    , m_embolden(embolden == Embolden::Yes)
    , m_oblique(oblique == Oblique::Yes)
    , m_faceName(AnsweredFaceName(description, family))
{
    if (m_face) {
        SetMetrics(description);
    } else {
        SetFallbackMetrics(description);
    }
}

FontEngine::Face::~Face()
{
    if (m_face) {
        FT_Done_Face(m_face);
    }
}

void FontEngine::Face::SetFallbackMetrics(const LOGFONTA& description)
{
    m_face = nullptr;
    // Without a face the cell is made up the way faces usually divide it: a fifth below the baseline, the
    // em above it, so that layout built on the metrics stays as it would be with a real face.
    const LONG height = description.lfHeight;
    int ascent = 0;
    int descent = 0;
    if (height > 0) {
        const int cell = ClampEm(height);
        descent = cell / 5;
        ascent = std::max(1, cell - descent);
    } else {
        ascent = height < 0 ? ClampEm(-static_cast<long long>(height)) : kDefaultEm;
        descent = std::max(1, ascent / 5);
    }
    m_metrics = TEXTMETRICA{};
    m_metrics.tmAscent = ascent;
    m_metrics.tmDescent = descent;
    m_metrics.tmHeight = ascent + descent;
    m_metrics.tmInternalLeading = descent;
    m_metrics.tmAveCharWidth = std::max(1, (ascent + 1) / 2);
    m_metrics.tmMaxCharWidth = m_metrics.tmAveCharWidth;
    m_metrics.tmWeight = RequestedWeight(description);
    // Every box is as wide as the next: a fixed pitch, which is the flag left clear.
    m_metrics.tmPitchAndFamily = FF_MODERN;
    SetDescribedMetrics(m_metrics, description);
    m_underlineTop = std::min(ascent + 1, static_cast<int>(m_metrics.tmHeight) - 1);
    m_strikeOutTop = ascent - ascent / 3;
    m_lineThickness = 1;
}

void FontEngine::Face::SetMetrics(const LOGFONTA& description)
{
    const int unitsPerEm = m_face->units_per_EM;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(m_face, FT_SFNT_OS2));
    const bool haveOs2 = os2 && os2->version != 0xFFFF;
    // The platform's cell is the OS/2 "Windows" ascent and descent; the horizontal header is the fallback.
    const long long ascentUnits = haveOs2 ? os2->usWinAscent : m_face->ascender;
    const long long descentUnits = haveOs2 ? os2->usWinDescent : -m_face->descender;

    int em = EmFor(description, ascentUnits + descentUnits, unitsPerEm);
    // A width asks for that average character width: the outlines are scaled across by their own ratio.
    int emAcross = em;
    const long long averageUnits = haveOs2 && os2->xAvgCharWidth > 0 ? os2->xAvgCharWidth : unitsPerEm / 2;
    if (const long long width = RequestedWidth(description); width != 0 && averageUnits > 0) {
        emAcross = ClampEm((width * unitsPerEm + averageUnits / 2) / averageUnits);
    }
    if (FT_IS_SCALABLE(m_face)) {
        if (FT_Set_Pixel_Sizes(m_face, static_cast<FT_UInt>(emAcross), static_cast<FT_UInt>(em)) != 0) {
            FT_Done_Face(m_face);
            SetFallbackMetrics(description);
            return;
        }
    } else {
        if (m_face->num_fixed_sizes <= 0) {
            FT_Done_Face(m_face);
            SetFallbackMetrics(description);
            return;
        }
        int best = 0;
        for (int i = 1; i < m_face->num_fixed_sizes; ++i) {
            if (std::abs(m_face->available_sizes[i].height - em) <
                std::abs(m_face->available_sizes[best].height - em)) {
                best = i;
            }
        }
        FT_Select_Size(m_face, best);
        em = m_face->size->metrics.y_ppem;
    }

    TEXTMETRICA& tm = m_metrics;
    tm = TEXTMETRICA{};
    if (FT_IS_SCALABLE(m_face)) {
        tm.tmAscent = RoundScaled(ascentUnits, em, unitsPerEm);
        tm.tmDescent = RoundScaled(descentUnits, em, unitsPerEm);
        const long long lineGap = m_face->height - (m_face->ascender - m_face->descender);
        const long long cellExtra = (ascentUnits + descentUnits) - (m_face->ascender - m_face->descender);
        tm.tmExternalLeading = std::max(0, RoundScaled(lineGap - cellExtra, em, unitsPerEm));
        tm.tmMaxCharWidth = RoundScaled(m_face->max_advance_width, emAcross, unitsPerEm);
        if (haveOs2 && os2->xAvgCharWidth > 0) {
            tm.tmAveCharWidth = RoundScaled(os2->xAvgCharWidth, emAcross, unitsPerEm);
        }
    } else {
        tm.tmAscent = static_cast<LONG>((m_face->size->metrics.ascender + 32) >> 6);
        tm.tmDescent = static_cast<LONG>((-m_face->size->metrics.descender + 32) >> 6);
        tm.tmMaxCharWidth = static_cast<LONG>((m_face->size->metrics.max_advance + 32) >> 6);
    }
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max(0, static_cast<int>(tm.tmHeight) - em);
    if (tm.tmAveCharWidth <= 0) {
        tm.tmAveCharWidth = Advance('x');
    }
    tm.tmMaxCharWidth = std::max(tm.tmMaxCharWidth, tm.tmAveCharWidth);
    tm.tmWeight = haveOs2 && os2->usWeightClass > 0 ? os2->usWeightClass : RequestedWeight(description);
    if (m_embolden) {
        tm.tmWeight = FW_BOLD;
    }
    SetDescribedMetrics(tm, description);
    const BYTE family = FamilyOfFace(m_face, os2, description);
    // TMPF_FIXED_PITCH is set for a variable-pitch face, whatever its name says: that is how the platform has it.
    tm.tmPitchAndFamily = static_cast<BYTE>(family | (FT_IS_FIXED_WIDTH(m_face) ? 0 : TMPF_FIXED_PITCH));
    if (FT_IS_SCALABLE(m_face)) {
        tm.tmPitchAndFamily |= TMPF_VECTOR;
    }
    if (FT_IS_SFNT(m_face)) {
        tm.tmPitchAndFamily |= TMPF_TRUETYPE;
    }

    m_lineThickness = std::max(1, RoundScaled(m_face->underline_thickness, em, unitsPerEm));
    const int below = std::max(1, RoundScaled(-m_face->underline_position, em, unitsPerEm));
    m_underlineTop =
        std::max(0, std::min(static_cast<int>(tm.tmAscent) + below, static_cast<int>(tm.tmHeight) - m_lineThickness));
    const int strikeAbove =
        haveOs2 && os2->yStrikeoutPosition > 0 ? RoundScaled(os2->yStrikeoutPosition, em, unitsPerEm) : em / 3;
    m_strikeOutTop = std::max(0, static_cast<int>(tm.tmAscent) - strikeAbove);
}

const FontEngine::Face::Glyph& FontEngine::Face::GlyphFor(char32_t c) const
{
    Glyph& glyph = c < m_glyphs.size() ? m_glyphs[c] : m_otherGlyphs[c];
    if (!glyph.loaded) {
        Load(c, glyph);
    }
    return glyph;
}

void FontEngine::Face::LoadBox(char32_t c, Glyph& glyph) const
{
    // Without a face every character shows what a face shows for one it lacks: an empty box from about the
    // capitals' height down to the baseline, one average character wide. Spaces stay blank.
    glyph.advance = static_cast<int>(m_metrics.tmAveCharWidth);
    constexpr char32_t kNoBreakSpace = 0xA0;
    if (c == ' ' || c == kNoBreakSpace) {
        return;
    }
    const int ascent = static_cast<int>(m_metrics.tmAscent);
    glyph.left = glyph.advance >= 3 ? 1 : 0;
    glyph.width = std::max(1, glyph.advance - 2 * glyph.left);
    glyph.rows = std::max(1, (ascent * 7 + 5) / 10);
    glyph.top = ascent - glyph.rows;
    glyph.offset = m_coverage.size();
    m_coverage.resize(m_coverage.size() + static_cast<std::size_t>(glyph.width) * glyph.rows);
    std::uint8_t* out = m_coverage.data() + glyph.offset;
    for (int row = 0; row < glyph.rows; ++row) {
        for (int col = 0; col < glyph.width; ++col) {
            const bool edge = row == 0 || row == glyph.rows - 1 || col == 0 || col == glyph.width - 1;
            *out++ = edge ? 255 : 0;
        }
    }
}

void FontEngine::Face::Load(char32_t c, Glyph& glyph) const
{
    glyph.loaded = true;
    if (!m_face) {
        LoadBox(c, glyph);
        return;
    }
    // An unmapped character shows the face's missing-glyph shape, as the platform shows its default character.
    const FT_UInt index = FT_Get_Char_Index(m_face, c);
    FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL;
    // Hinted outlines at every size keep 11-pixel text crisp and the rendering the same whatever strikes a face embeds.
    if (FT_IS_SCALABLE(m_face)) {
        flags |= FT_LOAD_NO_BITMAP;
    }
    if (FT_Load_Glyph(m_face, index, flags) != 0) {
        return;
    }
    FT_GlyphSlot slot = m_face->glyph;
    if (m_embolden) {
        FT_GlyphSlot_Embolden(slot);
    }
    if (m_oblique) {
        FT_GlyphSlot_Oblique(slot);
    }
    glyph.advance = static_cast<int>(std::max<FT_Pos>(0, (slot->advance.x + 32) >> 6));
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) {
        return;
    }

    const FT_Bitmap& bitmap = slot->bitmap;
    const bool gray = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    if (!gray && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        return;
    }
    glyph.left = slot->bitmap_left;
    glyph.top = static_cast<int>(m_metrics.tmAscent) - slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.offset = m_coverage.size();
    const int levels = gray && bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
    m_coverage.resize(m_coverage.size() + static_cast<std::size_t>(glyph.width) * glyph.rows);
    std::uint8_t* out = m_coverage.data() + glyph.offset;
    const int pitch = bitmap.pitch;
    for (int row = 0; row < glyph.rows; ++row) {
        // A negative pitch stores the rows bottom first.
        const unsigned char* in =
            bitmap.buffer + (pitch >= 0 ? row : glyph.rows - 1 - row) * static_cast<long>(std::abs(pitch));
        for (int col = 0; col < glyph.width; ++col) {
            int value = 0;
            if (gray) {
                value = levels == 255 ? in[col] : in[col] * 255 / levels;
            } else {
                value = (in[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
            }
            *out++ = static_cast<std::uint8_t>(value);
        }
    }
}

int FontEngine::Face::Advance(char32_t c) const
{
    return GlyphFor(c).advance;
}

int FontEngine::Face::Width(std::string_view ansi) const
{
    return Width(CodePointsFromAnsi(ansi));
}

RECT FontEngine::Face::Draw(Surface& surface, int x, int top, std::string_view ansi, Pixel color,
                            const RECT& clip) const
{
    return Draw(surface, x, top, CodePointsFromAnsi(ansi), color, clip);
}

char32_t FontEngine::Face::LastCharacter() const
{
    if (m_lastCharacter != 0) {
        return m_lastCharacter;
    }
    // A face-less stand-in draws its box for every character a wide string can hold.
    m_lastCharacter = 0xFFFF;
    if (m_face) {
        FT_UInt index = 0;
        FT_ULong last = 0;
        for (FT_ULong code = FT_Get_First_Char(m_face, &index); index != 0;
             code = FT_Get_Next_Char(m_face, code, &index)) {
            last = code;
        }
        if (last != 0) {
            m_lastCharacter = static_cast<char32_t>(last);
        }
    }
    return m_lastCharacter;
}

int FontEngine::Face::Width(std::u32string_view text) const
{
    // Saturates far beyond any screen so that no string can overflow the arithmetic of its callers.
    constexpr long long kLimit = 1 << 28;
    long long width = 0;
    for (const char32_t c : text) {
        width += GlyphFor(c).advance;
        if (width >= kLimit) {
            return static_cast<int>(kLimit);
        }
    }
    return static_cast<int>(width);
}

ABC FontEngine::Face::Abc(char32_t c) const
{
    const Glyph& glyph = GlyphFor(c);
    // A blank character has no ink: its whole advance is the middle part, as the platform gives a space.
    if (glyph.width <= 0) {
        return ABC{0, static_cast<UINT>(std::max(glyph.advance, 0)), 0};
    }
    return ABC{glyph.left, static_cast<UINT>(glyph.width), glyph.advance - glyph.left - glyph.width};
}

RECT FontEngine::Face::DrawGlyph(Surface& surface, const Glyph& glyph, long long pen, int top, Pixel color,
                                 const RECT& area) const
{
    const long long left = pen + glyph.left;
    const long long gy = static_cast<long long>(top) + glyph.top;
    // Decided in 64 bits: a pen far outside the area must not wrap into it.
    if (left >= area.right || left + glyph.width <= area.left || gy >= area.bottom || gy + glyph.rows <= area.top) {
        return RECT{};
    }
    const int x0 = static_cast<int>(std::max<long long>(left, area.left));
    const int x1 = static_cast<int>(std::min<long long>(left + glyph.width, area.right));
    const int y0 = static_cast<int>(std::max<long long>(gy, area.top));
    const int y1 = static_cast<int>(std::min<long long>(gy + glyph.rows, area.bottom));
    if (x0 >= x1 || y0 >= y1) {
        return RECT{};
    }
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* coverage =
            m_coverage.data() + glyph.offset + static_cast<std::size_t>(y - gy) * glyph.width;
        for (int px = x0; px < x1; ++px) {
            surface.Blend(px, y, color, coverage[px - left]);
        }
    }
    return RECT{x0, y0, x1, y1};
}

RECT FontEngine::Face::Draw(Surface& surface, int x, int top, std::u32string_view text, Pixel color, const RECT& clip,
                            int extra) const
{
    RECT covered{};
    const RECT area = Intersect(clip, surface.Bounds());
    if (IsEmpty(area)) {
        return covered;
    }
    long long pen = x;
    for (const char32_t c : text) {
        const Glyph& glyph = GlyphFor(c);
        // Pens only move right unless the spacing is negative, so the rest of the text lies past the edge too.
        if (extra >= 0 && pen + glyph.left >= area.right) {
            break;
        }
        covered = Union(covered, DrawGlyph(surface, glyph, pen, top, color, area));
        pen += glyph.advance + extra;
    }
    return covered;
}

RECT FontEngine::Face::DrawSpaced(Surface& surface, int x, int top, std::u32string_view text,
                                  const std::vector<int>& advances, Pixel color, const RECT& clip) const
{
    RECT covered{};
    const RECT area = Intersect(clip, surface.Bounds());
    if (IsEmpty(area)) {
        return covered;
    }
    long long pen = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        covered = Union(covered, DrawGlyph(surface, GlyphFor(text[i]), pen, top, color, area));
        pen += i < advances.size() ? advances[i] : 0;
    }
    return covered;
}

RECT FontEngine::Face::SpacedInk(long long x, long long top, std::u32string_view text,
                                 const std::vector<int>& advances) const
{
    RECT ink{};
    long long pen = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& glyph = GlyphFor(text[i]);
        if (glyph.width > 0 && glyph.rows > 0) {
            const long long left = pen + glyph.left;
            const long long gy = top + glyph.top;
            ink = Union(ink, SaturatedRect(left, gy, left + glyph.width, gy + glyph.rows));
        }
        pen += i < advances.size() ? advances[i] : 0;
    }
    return ink;
}

FontEngine::FontEngine()
{
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
    }
    m_config = FcInitLoadConfigAndFonts();
    g_engineAlive = true;
}

FontEngine::~FontEngine()
{
    g_engineAlive = false;
    m_faces.clear();
    if (m_library) {
        FT_Done_FreeType(m_library);
    }
    if (m_config) {
        FcConfigDestroy(m_config);
    }
}

FontEngine* FontEngine::Instance()
{
    static FontEngine engine;
    // Text drawn from another object's destructor at exit, after ours ran, must not reach freed faces.
    return g_engineAlive ? &engine : nullptr;
}

const FontEngine::Face& FontEngine::FaceFor(const LOGFONTA& description)
{
    if (FontEngine* engine = Instance()) {
        return engine->Find(description);
    }
    static const Face* const kLateFace = new Face(nullptr, DefaultDescription(), Face::Embolden::No, Face::Oblique::No);
    return *kLateFace;
}

const FontEngine::Face& FontEngine::FaceFor(HFONT font)
{
    const LOGFONTA* description = font ? FontDescription(font) : nullptr;
    if (!description) {
        description = FontDescription(SystemFont());
    }
    return FaceFor(description ? *description : DefaultDescription());
}

const FontEngine::Face& FontEngine::Find(const LOGFONTA& description)
{
    const LONG width = RequestedWidth(description);
    const LONG weight = RequestedWeight(description);
    const bool italic = description.lfItalic != 0;
    const bool underline = description.lfUnderline != 0;
    const bool strikeOut = description.lfStrikeOut != 0;
    for (Entry& entry : m_faces) {
        if (entry.height == description.lfHeight && entry.width == width && entry.weight == weight &&
            entry.italic == italic && entry.underline == underline && entry.strikeOut == strikeOut &&
            entry.pitchAndFamily == description.lfPitchAndFamily && SameFaceName(entry.name, description)) {
            entry.lastUse = ++m_uses;
            return *entry.face;
        }
    }
    Entry entry{std::string(description.lfFaceName, FaceNameLength(description)),
                description.lfHeight,
                width,
                weight,
                italic,
                underline,
                strikeOut,
                description.lfPitchAndFamily,
                ++m_uses,
                Open(description)};
    m_faces.push_back(std::move(entry));
    const Face& face = *m_faces.back().face;
    // Only a new face can break the bounds by count, and glyphs grow only on faces in use, so checking here is enough.
    CloseUnused(face);
    return face;
}

std::size_t FontEngine::GlyphBytes() const
{
    std::size_t bytes = 0;
    for (const Entry& entry : m_faces) {
        bytes += entry.face->GlyphBytes();
    }
    return bytes;
}

void FontEngine::CloseUnused(const Face& keep)
{
    std::size_t glyphBytes = GlyphBytes();
    while (m_faces.size() > 1 && (m_faces.size() > kMaxOpenFaces || glyphBytes > kGlyphBudget)) {
        auto oldest = m_faces.end();
        for (auto it = m_faces.begin(); it != m_faces.end(); ++it) {
            if (it->face.get() != &keep && (oldest == m_faces.end() || it->lastUse < oldest->lastUse)) {
                oldest = it;
            }
        }
        glyphBytes -= oldest->face->GlyphBytes();
        m_faces.erase(oldest);
    }
}

std::size_t FontEngine::OpenFaceCount()
{
    const FontEngine* engine = Instance();
    return engine ? engine->m_faces.size() : 0;
}

std::size_t FontEngine::OpenGlyphBytes()
{
    const FontEngine* engine = Instance();
    return engine ? engine->GlyphBytes() : 0;
}

std::unique_ptr<FontEngine::Face> FontEngine::Open(const LOGFONTA& description)
{
    if (m_library && m_config) {
        if (std::unique_ptr<Face> face = OpenUsable(description)) {
            return face;
        }
    }
    ReportNoUsableFace();
    return std::make_unique<Face>(nullptr, description, Face::Embolden::No, Face::Oblique::No);
}

std::unique_ptr<FontEngine::Face> FontEngine::OpenUsable(const LOGFONTA& description)
{
    const bool bold = IsBold(description);
    const bool italic = description.lfItalic != 0;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) {
        return nullptr;
    }
    for (const std::string& family : FamiliesFor(description)) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(RequestedWeight(description)));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Given before the configuration's rules run, so that neither they nor the default substitution bring in
    // the locale's language.
    FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(kAnsiLanguage));
    FcConfigSubstitute(m_config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(m_config, pattern, FcFalse, nullptr, &result);

    // The best match may still be a face that cannot draw the letters (the only face installed may be
    // dingbats); the next best that can is taken instead.
    std::unique_ptr<Face> chosen;
    for (int i = 0; sorted && i < sorted->nfont && !chosen; ++i) {
        if (!CanDrawText(sorted->fonts[i])) {
            continue;
        }
        FcPattern* match = FcFontRenderPrepare(m_config, pattern, sorted->fonts[i]);
        if (!match) {
            continue;
        }
        FT_Face face = nullptr;
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            if (FT_New_Face(m_library, reinterpret_cast<const char*>(file), index, &face) != 0) {
                face = nullptr;
            }
        }
        if (face && !DrawsLatinLetters(face)) {
            FT_Done_Face(face);
            face = nullptr;
        }
        if (face) {
            // Without a bold or italic member in the family the glyphs are made heavier or slanted instead.
            int weight = FC_WEIGHT_REGULAR;
            int slant = FC_SLANT_ROMAN;
            FcBool synthetic = FcFalse;
            FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
            FcPatternGetInteger(match, FC_SLANT, 0, &slant);
            FcPatternGetBool(match, FC_EMBOLDEN, 0, &synthetic);
            const bool embolden = bold && (synthetic == FcTrue || weight < FC_WEIGHT_DEMIBOLD);
            const bool oblique = italic && slant == FC_SLANT_ROMAN;
            FcChar8* family = nullptr;
            FcPatternGetString(match, FC_FAMILY, 0, &family);
            chosen =
                std::make_unique<Face>(face, description, embolden ? Face::Embolden::Yes : Face::Embolden::No,
                                       oblique ? Face::Oblique::Yes : Face::Oblique::No,
                                       family ? std::string(reinterpret_cast<const char*>(family)) : std::string());
        }
        FcPatternDestroy(match);
    }
    if (sorted) {
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    return chosen;
}

bool FontEngine::CanDrawText(FcPattern* font)
{
    FcBool symbol = FcFalse;
    if (FcPatternGetBool(font, FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol == FcTrue) {
        return false;
    }
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) {
        return false;
    }
    return std::all_of(kRequiredLetters.begin(), kRequiredLetters.end(),
                       [charset](char c) { return FcCharSetHasChar(charset, static_cast<FcChar32>(c)) == FcTrue; });
}

bool FontEngine::DrawsLatinLetters(FT_FaceRec_* face)
{
    if (!face->charmap || face->charmap->encoding != FT_ENCODING_UNICODE) {
        return false;
    }
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    constexpr FT_Byte kPictorialFamily = 5;
    if (os2 && os2->version != 0xFFFF && os2->panose[0] == kPictorialFamily) {
        return false;
    }
    if (!std::all_of(kRequiredLetters.begin(), kRequiredLetters.end(),
                     [face](char c) { return FT_Get_Char_Index(face, static_cast<FT_ULong>(c)) != 0; })) {
        return false;
    }
    if (!FT_HAS_GLYPH_NAMES(face)) {
        return true;
    }
    // A dingbat or symbol face may map the letters' codes to shapes of its own: its glyph for A is "a10" or
    // "Alpha". A text face names its letters after themselves; a few odd names are let through.
    int named = 0;
    int letters = 0;
    for (const char c : kRequiredLetters) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            continue;
        }
        ++letters;
        char name[64] = {};
        if (FT_Get_Glyph_Name(face, FT_Get_Char_Index(face, static_cast<FT_ULong>(c)), name, sizeof name) != 0) {
            continue;
        }
        char uni[16] = {};
        std::snprintf(uni, sizeof uni, "uni%04X", static_cast<unsigned>(c));
        const std::string_view glyph(name);
        const bool own = glyph.substr(0, glyph.find('.')) == std::string_view(&c, 1) || glyph.substr(0, 7) == uni;
        named += own ? 1 : 0;
    }
    return 2 * named > letters;
}

void FontEngine::ReportNoUsableFace()
{
    if (m_reportedNoFace) {
        return;
    }
    m_reportedNoFace = true;
    std::string setup;
    if (const char* named = std::getenv("FONTCONFIG_FILE"); named && *named) {
        setup = named;
    } else if (FcChar8* file = FcConfigFilename(nullptr)) {
        setup = reinterpret_cast<const char*>(file);
        FcStrFree(file);
    } else {
        setup = "fonts.conf";
    }
    // fontconfig lists every folder it scanned, subfolders too; the ones the setup names are enough to say.
    std::vector<std::string> listed;
    if (FcStrList* dirs = m_config ? FcConfigGetFontDirs(m_config) : nullptr) {
        while (FcChar8* dir = FcStrListNext(dirs)) {
            const std::string folder = reinterpret_cast<const char*>(dir);
            const bool inside = std::any_of(listed.begin(), listed.end(), [&folder](const std::string& outer) {
                return folder.size() > outer.size() && folder.compare(0, outer.size(), outer) == 0 &&
                       folder[outer.size()] == '/';
            });
            if (!inside) {
                listed.push_back(folder);
            }
        }
        FcStrListDone(dirs);
    }
    std::string folders;
    for (const std::string& folder : listed) {
        folders += (folders.empty() ? "" : ", ") + folder;
    }
    if (folders.empty()) {
        folders = "none";
    }
    std::fprintf(stderr,
                 "thinwin: no font can draw text in the fontconfig setup %s (font folders: %s); text shows as boxes\n",
                 setup.c_str(), folders.c_str());
}

} // namespace thinwin

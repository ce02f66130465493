// Entity and layer colours: ByLayer (index 256), ByBlock (0), an index colour 1-255 or a true
// colour; and line weights in hundredths of a millimetre.
#pragma once

#include "host/export.h"

#include <cstdint>

namespace host {

class HOST_API Color {
public:
    constexpr Color() = default;  // ByLayer

    static constexpr Color ByLayer() { return Color(Kind::ByLayer, 256, 0); }
    static constexpr Color ByBlock() { return Color(Kind::ByBlock, 0, 0); }
    // 0 gives ByBlock, 256 ByLayer; other values outside 1-255 give ByLayer (IsValidIndex tells).
    static constexpr Color FromIndex(int aci)
    {
        if (aci == 0)
            return ByBlock();
        if (aci >= 1 && aci <= 255)
            return Color(Kind::Index, static_cast<std::int16_t>(aci), 0);
        return ByLayer();
    }
    static constexpr bool IsValidIndex(int aci) { return aci >= 0 && aci <= 256; }
    // A true colour; index is the index colour that stands for it where only indexes are
    // understood (DXF group 62 beside 420).
    static constexpr Color FromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                                   int index = 7)
    {
        return Color(Kind::TrueColor,
                     static_cast<std::int16_t>(index >= 1 && index <= 255 ? index : 7),
                     (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue);
    }

    constexpr bool IsByLayer() const { return m_kind == Kind::ByLayer; }
    constexpr bool IsByBlock() const { return m_kind == Kind::ByBlock; }
    constexpr bool IsByIndex() const { return m_kind == Kind::Index; }
    constexpr bool IsTrueColor() const { return m_kind == Kind::TrueColor; }
    // 256 ByLayer, 0 ByBlock, 1-255 an index colour (for a true colour, its stand-in index).
    constexpr int Index() const { return m_index; }
    // 0x00RRGGBB as DXF group 420 holds it; 0 unless a true colour.
    constexpr std::uint32_t TrueColor() const { return m_rgb; }

    constexpr bool operator==(const Color&) const = default;

private:
    enum class Kind : std::uint8_t { ByLayer, ByBlock, Index, TrueColor };
    constexpr Color(Kind kind, std::int16_t index, std::uint32_t rgb)
        : m_kind(kind), m_index(index), m_rgb(rgb)
    {
    }

    Kind m_kind = Kind::ByLayer;
    std::int16_t m_index = 256;
    std::uint32_t m_rgb = 0;
};

// Line weights as DXF group 370 holds them: hundredths of a millimetre, or the three specials.
enum class LineWeight : int {
    ByLayer = -1,
    ByBlock = -2,
    Default = -3,
    W000 = 0,
    W005 = 5,
    W009 = 9,
    W013 = 13,
    W015 = 15,
    W018 = 18,
    W020 = 20,
    W025 = 25,
    W030 = 30,
    W035 = 35,
    W040 = 40,
    W050 = 50,
    W053 = 53,
    W060 = 60,
    W070 = 70,
    W080 = 80,
    W090 = 90,
    W100 = 100,
    W106 = 106,
    W120 = 120,
    W140 = 140,
    W158 = 158,
    W200 = 200,
    W211 = 211,
};

// True for the values the enum names.
HOST_API bool IsValidLineWeight(int value);
// The thinnest standard weight (5 .. 211 hundredths of a millimetre) at least the given width;
// 0 past the widest.
HOST_API int StandardLineWeightAtLeast(double hundredths);

}  // namespace host

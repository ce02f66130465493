// The numbered code layers of a part drawing and the maker layer names moved onto them.
#pragma once

#include <string_view>

namespace kxup {

inline constexpr wchar_t kOutlineLayer[] = L"1";      // simplified figure
inline constexpr wchar_t kNoteLayer[] = L"5";         // notes, connection crosses of maker drawings
inline constexpr wchar_t kOriginLayer[] = L"6";       // one point, or a circle about the origin
inline constexpr wchar_t kConnectionLayer[] = L"11";  // one point per connection point
inline constexpr wchar_t kHiddenLineLayer[] = L"13";

struct MakerLayer {
    std::wstring_view maker;  // compared ignoring case
    std::wstring_view code;
};

inline constexpr MakerLayer kMakerLayers[] = {
    {L"OUTLINE", L"1"}, {L"DETAIL", L"2"},       {L"BASIS", L"3"}, {L"SIZE", L"4"},
    {L"NOTE", L"5"},    {L"ARRANGE", L"6"},      {L"FIX", L"7"},   {L"SERVICESPACE", L"8"},
    {L"ETC", L"9"},     {L"SYMBOL LINE", L"10"},
};

// The code layer of a maker layer name; empty for other names.
std::wstring_view CodeLayerOf(std::wstring_view makerLayer);

}  // namespace kxup

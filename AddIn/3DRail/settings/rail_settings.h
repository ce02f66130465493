// The handrail's parameters and their section "手摺作図" of KxConfig.ini: read by KX_3DRAIL
// before its dialog opens, written after each placed handrail (never by the dialog itself).
#pragma once

#include <string>

namespace rail {

inline constexpr wchar_t kRailSection[] = L"手摺作図";
inline constexpr wchar_t kRoundBarKind[] = L"丸鋼";
inline constexpr wchar_t kPipeKind[] = L"パイプ";

// A steel kind's index: 0 for "丸鋼", 1 for "パイプ" (exact comparison), 0 for anything else.
int KindIndexOf(const std::wstring& kindName);
// The name of kind 0 or 1; "丸鋼" for any other index.
const wchar_t* KindNameOf(int kindIndex);

struct RailParams {
    // The handrail steel makes the top rails, the support steel the posts and middle rails.
    int handrailKind = 0;
    std::wstring handrailKindName = kRoundBarKind;
    std::wstring handrailMember;
    int supportKind = 0;
    std::wstring supportKindName = kRoundBarKind;
    std::wstring supportMember;
    double leftWidthMm = 0;    // L
    double middleWidthMm = 0;  // M
    double rightWidthMm = 0;   // R
    double postSpacingMm = 0;  // S
    double upperHeightMm = 0;  // U
    double lowerHeightMm = 0;  // D
};

// The section's values; a missing key takes the default above, an unknown kind reads as
// "丸鋼", a number that does not parse or is negative reads as 0.
RailParams ReadRailParams(const std::wstring& configIni);
// Key 鋼材透明度 as a whole percentage; 0 when missing or empty.
int ReadSteelTransparency(const std::wstring& configIni);
// Writes the kinds (index 0 or 1 only), the member names that are not empty and the numbers that
// are not negative ("%.2lf"); false when a key could not be written.
bool WriteRailParams(const std::wstring& configIni, const RailParams& params);

}  // namespace rail

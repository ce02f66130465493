// The companion's handler of the drag keywords of 3D editing (0x1408): "SE" sets the rise of the
// next route piece, "SD" switches it off, "仮" sends "KX$3D", "J" starts a join, "KX$3D"
// switches the drag to 3D drawing, and "UP$3D" and "KK$3D" commit a part or equipment step in
// 3D (companion/drawing_3d.h, companion/step_sets.h). Main thread only, inside a followed drag.
#pragma once

struct dragdata;

namespace kxdrag3d {

class CKxDrag3D;

inline constexpr wchar_t kRiseOnKeyword[] = L"SE";
inline constexpr wchar_t kRiseOffKeyword[] = L"SD";
inline constexpr wchar_t kMenuLinkKeyword[] = L"仮";
inline constexpr wchar_t kJoinKeyword[] = L"J";
inline constexpr wchar_t kRiseUnusableMessage[] = L"この状況では振上げ機能は使用できません。";
inline constexpr wchar_t kRiseDirectionMessage[] = L"最初の振上げ方向と同一ではありません。";
inline constexpr wchar_t kRiseDifferenceMessage[] =
    L"\n前回の角度との差分が90.0 以上になっています。";
inline constexpr wchar_t kRiseRangeMessage[] = L"\n-90.0 超 90.0 未満の数値を入力してください。";

// Handles the keyword of data: 1, or -1 after the rise-direction message; kKeywordNotHandled for
// any other keyword or while no row is followed (the caller keeps the owner's answer).
inline constexpr long kKeywordNotHandled = -2;
long HandleDragKeyword(CKxDrag3D& companion, dragdata& data);

}  // namespace kxdrag3d

// The parts a pick-up run leaves out of its lists, and why: each is noted where it is passed
// over, and the run ends by telling them (how many, each reason with its count and the first few
// parts by handle and kind) in a box and on the command line, failing the command so that a
// script stops there.
#pragma once

#include "host/db/ids.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kxplot {

struct LeftOutPart {
    std::wstring handle;  // the part's handle, hexadecimal
    std::wstring kind;    // the part's kind as its KX_LINK record names it (角ダクト, 給水, ...)
    std::wstring reason;
};

// The reasons a part is left out.
inline constexpr wchar_t kNoInsertPoint[] = L"挿入点が読めません";
inline constexpr wchar_t kNoPieceEnds[] = L"経路の端点が求められません";
inline constexpr wchar_t kNoDuctShape[] = L"ダクトの形状 (S016) が未設定です";
inline constexpr wchar_t kNoWireSpecNoLegend[] =
    L"配線仕様が未設定です (凡例要素が定義されていません。)";
inline constexpr wchar_t kNoWireSpec[] = L"配線仕様が未設定です (凡例にない配線)";

// The parts the current run left out, in the order they were met; emptied when a run starts.
std::vector<LeftOutPart>& LeftOutParts();

// Notes a part once (a part met again for the same reason is not noted twice).
void NoteLeftOut(host::ObjectId part, const wchar_t* reason);
void NoteLeftOut(LeftOutPart part);

// The report: the count, then one line per reason in the order first met, with its count and
// up to `named` parts as "handle kind"; for wiring without a spec, the setting that writes it.
// Empty when nothing was left out.
std::wstring LeftOutReport(const std::vector<LeftOutPart>& parts, std::size_t named = 5);

// Tells the report of LeftOutParts() (a warning box, the command line) and fails the running
// command with it. False, doing nothing, when nothing was left out.
bool TellLeftOutParts();

}  // namespace kxplot

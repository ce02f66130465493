// The check layer "_KX_REPORTCHECK", where the legend and information checks show their results
// (confirmation copies and check labels), and the layer states the checks and the legend survey
// need. Everything works on the working drawing; the erase operations lock the current document.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace kxplot {

inline constexpr wchar_t kCheckLayerName[] = L"_KX_REPORTCHECK";

// 1 when the layer is locked (warning "画層 %s がﾛｯｸされています、確認してください。" with its
// name), 0 when it is free, -1 when it cannot be opened. A free layer has the drawing's current
// layer (when another) tested the same way; then the program layers are unlocked and the answer
// is 0.
int CheckLayerUnlocked(host::ObjectId layer);

// Erases the confirmation copies: the entities of the check layer (the pick-first set when it
// holds some, else all) whose part name begins "TEMP". Entities on a locked layer stay (its
// warning once). Esc stops; the meter "凡例確認取り消し中…" when showProgress.
void EraseConfirmMarks(bool showProgress);

// Erases everything on the check layer: copies and check labels alike; the meter
// "確認用文字削除中…" when showProgress. Esc stops.
void EraseCheckTexts(bool showProgress);

// 0, or -1 (both false) when the working drawing has no such layer.
int GetLayerFrozenLocked(std::wstring_view layer, bool& frozen, bool& locked);
// 0, or -1 when the working drawing has no such layer.
int SetLayerFrozenLocked(std::wstring_view layer, bool frozen, bool locked);

}  // namespace kxplot

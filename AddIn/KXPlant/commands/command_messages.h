// What the database commands share: their boxes (the host's title as caption), the texts several
// of them show, and the reading of the drawing's number with its two refusals.
#pragma once

#include "host/ui/dialogs.h"

#include <optional>
#include <string>

namespace kxplant {

inline constexpr wchar_t kDrawingNumberKey[] = L"図面番号";
inline constexpr wchar_t kNoDrawingNumber[] = L"図面番号が取得出来ません。";
inline constexpr wchar_t kDrawingNotRegistered[] = L"この図面はデータベースに登録されていません。";
inline constexpr wchar_t kNoTransaction[] = L"トランザクションが開始出来ません。";

// A box with one OK button and the icon.
void ShowBox(const wchar_t* text, host::MessageBoxIcon icon, const wchar_t* caption = L"");

// The current drawing's number property; nullopt after showing why there is none (no drawing or
// unreadable: error icon; empty: the drawing is not registered, warning icon).
std::optional<std::wstring> ReadDrawingNumber();

}  // namespace kxplant

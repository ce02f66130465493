// The exchange's message boxes and command-line lines, in one place so that every driver shows
// them alike: caption "KXCeq", and the per-file lines "<path>変換中...", "...変換失敗", "...変換成功".
#pragma once

#include "host/ui/messages.h"

#include <string>
#include <string_view>

namespace kxceq {

// An OK box with the icon; the answer.
int ShowExchangeMessage(std::wstring_view text, host::MessageBoxIcon icon);
// A Yes/No box with the question icon: true only for Yes.
bool AskExchangeYesNo(std::wstring_view text);

// "\n" and then path + "変換中...\n".
void PrintConverting(const std::wstring& path);
// path + "変換失敗\n".
void PrintFailed(const std::wstring& path);
// path + "変換失敗\n", and the host told that the import or export of path failed (what names
// which), so that a script running it ends with a failure. A run the user declined or cancelled
// takes PrintFailed alone.
void ReportConversionFailed(const std::wstring& path, std::wstring_view what);
// path + "変換成功\n".
void PrintConverted(const std::wstring& path);

}  // namespace kxceq

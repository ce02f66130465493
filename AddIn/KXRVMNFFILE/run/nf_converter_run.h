// The converter run: after an export has written its NF files, the outside converter of the NF
// folder ("Adds01.exe") is started once per file, one after the other, each waited for within a
// time limit, with the progress on the status bar. The program is started by its path in the NF
// folder with an argument vector (keyword, input, output): no shell reads the names, so blanks
// and quotes in folder or file names arrive as they are.
//
// The time limit is key "コンバート待ち時間(秒)" of section "ＮＦファイル" of KxConfig.ini, in seconds;
// 600 (10 minutes) when the key is missing, not a number or not above 0.
#pragma once

#include "host/base/text.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kxrvmnf {

inline constexpr wchar_t kConverterProgramName[] = L"Adds01.exe";
inline constexpr wchar_t kConverterTimeLimitKey[] = L"コンバート待ち時間(秒)";
inline constexpr std::chrono::seconds kDefaultConverterTimeLimit{600};

// The converter's keyword of the NF category 1-9 ("DUCT" ... "GDAI"); empty for another number.
std::wstring ConverterKeyword(int category);
// The arguments after the program for the input name: keyword, input path, output path.
std::vector<std::wstring> ConverterArguments(const std::filesystem::path& folder, int category,
                                             const std::wstring& name);
// The time limit as KxConfig.ini sets it (see above).
std::chrono::milliseconds ConverterTimeLimit();

// Converts every name of the list in order: true when each converter run ended with exit code 0
// (also for an empty list); false at the first run that could not start, ended with another
// code or a signal, or ran past the limit (it is stopped); the names after it are not converted.
bool RunNfConverter(int category, const host::StringList& names);
bool RunNfConverter(int category, const host::StringList& names,
                    std::chrono::milliseconds timeLimit);

}  // namespace kxrvmnf

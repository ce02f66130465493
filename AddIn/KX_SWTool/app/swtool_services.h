// The small services the route-attribute tool's three commands share: its two settings, where
// its data files lie, the field splitter and joiner, the list-file reader and the error box.
// Every failure is told to the user in an error box (caption "エラー") before the empty or false
// answer; nothing here keeps state.
#pragma once

#include "host/base/text.h"

#include <string>
#include <string_view>

// The field separator of the attribute-code file and of the KX_ATTR items: the setting
// 区切り記号 of 環境設定, "|" when it is empty or Tarvo.arx is missing.
std::wstring SWTool_Delimiter();
// The setting ｼｽﾃﾑ of 環境設定: the folder of the tool's data files; empty when unset.
std::wstring SWTool_SystemFolder();
// The file's path in the system folder; empty (after the install-path box) when it is unset.
std::wstring SWTool_SystemFilePath(std::wstring_view fileName);
// The path of the existing file in the system folder, or empty. Not found with a head given:
// the box head + path + "）". With an unset folder the install-path box comes first, and the
// missing-file box follows with an empty path unless stopAtUnsetFolder.
std::wstring SWTool_FindSystemFile(std::wstring_view fileName, const wchar_t* head,
                                   bool stopAtUnsetFolder = false);
// Cuts line at separator into trimmed fields (tabs removed; a run in double quotes stays one
// field with its quotes and separators); an empty separator gives the trimmed line. The count.
int SWTool_SplitFields(std::wstring_view line, std::wstring_view separator,
                       host::StringList& fields);
// The fields with the separator before each one that follows some text, so a trailing empty
// field leaves a trailing separator and "S401||x" splits and joins back unchanged.
std::wstring SWTool_JoinFields(const host::StringList& fields, std::wstring_view separator);
// The lines of the file that are neither empty nor begin with "#", unchanged and in order. A file
// that does not open: the box label + path + "）のOpenが失敗しました", and false.
bool SWTool_ReadListFile(std::wstring_view path, host::StringList& lines,
                         std::wstring_view openErrorLabel);
// The tool's error box: OK only, no icon, no owner; caption "エラー" unless another is given.
void SWTool_ErrorBox(std::wstring_view text, std::wstring_view caption = L"エラー");

namespace kxswtool {

inline constexpr wchar_t kInstallPathMessage[] =
    L"KorvexインストールパスがINIファイルより取得できませんでした";

}  // namespace kxswtool

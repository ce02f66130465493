// The settings the import reads from section "ｵﾌﾟｼｮﾝ" of the main settings file, read anew at
// each use.
#pragma once

#include <string>

namespace kxifc {

// The value of key in section "ｵﾌﾟｼｮﾝ"; empty when missing.
std::wstring ImportOption(const wchar_t* key);
// The IFC option text: key "IFC". Its words switch import variants (case-sensitive substrings).
std::wstring IfcOptionText();
// The system folder (key "ｼｽﾃﾑ" of "環境設定"); empty when missing.
std::wstring ImportSystemFolder();

}  // namespace kxifc

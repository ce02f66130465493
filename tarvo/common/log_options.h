// The progress log "Kxce.Log" of the system folder and the option switches of the main settings
// file, shared by the whole plug-in.
#pragma once

#include <string>

// Appends text and a line end (UTF-8) to "<system folder>\Kxce.Log" when [環境設定] ﾃﾞﾊﾞｯｸ is
// present and its number matches level: mode 0 equal, 1 the debug number at least level, any
// other mode at most level. The debug number is read at every call. A log that cannot be opened
// or written loses the line; nothing is reported.
void WriteKxceLog(const wchar_t* text, int level, int mode);

// [ｵﾌﾟｼｮﾝ] key of the main settings file (empty when missing), copied to value when given; true
// when it begins with "ON", and for the key "AcadComJoint" whatever its value.
bool KxceComn_IsOptionOn(const wchar_t* key, std::wstring* value = nullptr);

namespace tarvo {

// The log file's path; empty without a system folder.
std::wstring LogFilePath();

}  // namespace tarvo

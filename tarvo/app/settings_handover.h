// How the plug-in learns which main settings file to use: the launcher leaves its bare file name
// in the hand-over file "Kx_Edition.ekx" of the user's temporary folder, which the plug-in reads
// once and deletes; without one, fixed fallbacks are tried in turn.
//
// The hand-over file is taken only in a safe form: the temporary folder belongs to the user and
// nobody else may write to it, the file is a regular file (not a link) owned by the user and not
// writable by group or others, and its first line is a bare file name (no "\" or "/", no "..").
// Anything else is no usable hand-over, as the same rule applies to the line of "C:\KXXXXX.ini".
#pragma once

#include <optional>
#include <string>

namespace tarvo {

inline constexpr wchar_t kHandOverFileName[] = L"Kx_Edition.ekx";

// Why no settings file was found: a message of the plug-in's string table, with the system error
// number for the message that shows one.
struct HandOverRefusal {
    unsigned messageId = 0;
    int systemError = 0;
};

struct HandOverResult {
    std::wstring settingsFile;             // the bare name; empty when refused
    std::optional<HandOverRefusal> refusal;
};

// Finds the settings file: the hand-over file (read, then deleted even when its line is empty or
// unusable), else "kxkk.ini" when its [環境設定] ｼｽﾃﾑ can be read, else the first line of
// "C:\KXXXXX.ini", else "KXMEAEEEEXXXX.ini" when its [環境設定] ﾃﾞﾊﾞｯｸ can be read. Refusals: no
// temporary folder (833 with the error number), no usable file or an empty name (177).
HandOverResult FindSettingsFile();

// Whether text may name a settings file: not empty, a bare name without "\", "/" or "..".
bool IsBareFileName(const std::wstring& text);

}  // namespace tarvo

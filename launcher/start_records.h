// The two records of a start: the start-up log beside the launcher (only when the key store asks
// for it) and the start history in the system folder. Main thread only; each entry opens and
// closes its file, and an entry that cannot be written is dropped without stopping the start.
#pragma once

#include "launcher/launch_context.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace kxce {

// Past this size the log is moved to "Startup.log_" before the next entry.
constexpr std::uintmax_t kStartLogLimitBytes = 0x100000;

// Whether the key store's LocalMachine value "StartLog" of "Software\Nordane\QZ" + edition string
// asks for the log: its text's leading digits as a number, odd. A missing key or value is off.
bool StartLogIsOn(const Edition& edition);

// The log file beside the launcher ("<folder>/Startup.log"); empty when the launcher's path names
// no folder.
std::filesystem::path StartLogPath(const std::filesystem::path& launcherFile);

// Writes one time-stamped line "YYYY/MM/DD hh:mm:ss<EXE> message" (CP932, CR LF), the message
// whole however long. False when the log is off (empty path), true otherwise, also when the
// entry was dropped.
bool WriteStartLog(const LaunchContext& context, const std::wstring& message);

// Appends one entry to the history named by 環境設定/ｼｽﾃﾑ and 環境設定/起動履歴; with restart the
// file is emptied first. Nothing happens when either key is missing.
void AppendStartHistory(const LaunchContext& context, const std::wstring& text, bool restart);

}  // namespace kxce

// The launcher's string table: messages, the section and key names it reads from the main
// settings file, and history texts, by the ids a language module carries too.
#pragma once

#include <string>

namespace kxce {

namespace res {
constexpr unsigned kEnvironmentSection = 102;  // 環境設定
constexpr unsigned kSystemKey = 103;           // ｼｽﾃﾑ
constexpr unsigned kHistoryKey = 104;          // 起動履歴
constexpr unsigned kMenuKey = 120;             // ﾒﾆｭｰ
constexpr unsigned kNotConfigured = 121;
constexpr unsigned kNoMenuFile = 122;
constexpr unsigned kProgramKey = 123;  // ﾌﾟﾛｸﾞﾗﾑ
constexpr unsigned kNoAddinList = 124;
constexpr unsigned kCannotSave = 125;
constexpr unsigned kEditionWritten = 126;
constexpr unsigned kStandardProfile = 127;  // 標準
constexpr unsigned kHostStartEntry = 141;
constexpr unsigned kRegistryError = 142;
constexpr unsigned kHostNeverStarted = 143;
constexpr unsigned kStartHostOnce = 144;
constexpr unsigned kNoSystemFolder = 145;
constexpr unsigned kOptionSection = 146;  // ｵﾌﾟｼｮﾝ
constexpr unsigned kNoTemporaryFolder = 154;
constexpr unsigned kHandOverNotWritten = 155;
}  // namespace res

// Gives the program module its Japanese table; called once at start-up.
void RegisterLauncherStrings();

// The text of id from the launcher's resource module (a loaded language module, else its own
// table); empty when neither has it.
std::wstring LauncherText(unsigned id);

}  // namespace kxce

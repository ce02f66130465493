// Where the JW conversion add-in keeps its files, all in the module's own folder: the converter,
// its options file, the add-in's settings, the batch log and the folder the converter runs in.
#pragma once

#include <chrono>
#include <filesystem>

namespace kxjwtrans {

inline constexpr wchar_t kSettingsSection[] = L"環境設定";
inline constexpr wchar_t kSettingsFileName[] = L"KXJWTRANS.INI";
inline constexpr wchar_t kConverterFileName[] = L"Convert.exe";
inline constexpr wchar_t kOptionsFileName[] = L"KXJWTRANS_SETUP.INI";
inline constexpr wchar_t kLogFileName[] = L"KXJWTRANS.LOG";
inline constexpr wchar_t kRunFolderName[] = L"KXJWTRANS.RUN";
inline constexpr int kDefaultTimeLimitSeconds = 600;

struct ConverterSetup {
    std::filesystem::path converter;    // only ever the module folder's Convert.exe
    std::filesystem::path optionsFile;  // handed to the converter, never read here
    std::filesystem::path runFolder;    // the converter's current folder; its "error" is looked for there
    std::chrono::seconds timeLimit{kDefaultTimeLimitSeconds};
};

// The setup of the module in moduleFolder; the time limit is "TIMELIMIT" (seconds) of the
// settings file, the default when it is missing or not above zero.
ConverterSetup ReadConverterSetup(const std::filesystem::path& moduleFolder);

}  // namespace kxjwtrans

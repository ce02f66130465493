// The host roots the main plug-in's benchmarks work in: a fresh folder with the main settings
// file, and the CP932 files written into it.
#pragma once

#include "kxcomn/data/settings.h"
#include "tarvo/common/plugin_settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unistd.h>

namespace kx_bench {

// Writes text as CP932, dated ten seconds back so that the file cache trusts its stamp at once.
inline void WriteCp932(const std::filesystem::path& file, const std::wstring& text)
{
    std::filesystem::create_directories(file.parent_path());
    const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    std::ofstream(file, std::ios::binary)
        << std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    std::filesystem::last_write_time(
        file, std::filesystem::last_write_time(file) - std::chrono::seconds(10));
}

// A fresh host root "<temporary folder>/<name>_<process id>" whose main settings file BENCH.ini
// (system folder C:\kx\System, standard parts C:\kx\Parts) the plug-in and the common
// library read, with extraSettings (lines of the same section, each ending "\r\n") after those
// two. The caller removes the folder.
inline std::filesystem::path MakeSettingsRoot(const std::string& name,
                                              const std::wstring& extraSettings = {})
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    host::SetHostRoot(root);
    WriteCp932(root / "Windows" / "BENCH.ini",
               L"[環境設定]\r\nｼｽﾃﾑ=C:\\kx\\System\r\n標準部品=C:\\kx\\Parts\r\n" + extraSettings);
    tarvo::Settings().settingsFile = L"BENCH.ini";
    KxComn_SetIniFile(L"BENCH.ini");
    return root;
}

// Copies folders of the sample data (paths below sampleData) into the root's drive C:\kx, where
// the settings MakeSettingsRoot writes look for them.
inline void CopySampleFolders(const std::filesystem::path& root,
                              const std::filesystem::path& sampleData,
                              std::initializer_list<std::filesystem::path> folders)
{
    const std::filesystem::path drive = root / "drive-c" / "kx";
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::create_directories(drive / folder);
        std::filesystem::copy(sampleData / folder, drive / folder,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace kx_bench

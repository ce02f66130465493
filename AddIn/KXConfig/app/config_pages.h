// The two tab pages of the full settings dialog: the settings page (202) with the height sign,
// boss mounting, route signs, separator and decimals, and the scales page (203) with the scales,
// drawing aids, riser stop and system-diagram mode. Each page offers only the settings the main
// settings file's options allow and starts from the stored values. Main thread only.
#pragma once

#include "host/ui/dialog.h"

#include <string>

namespace kxconfig::page_ids {
inline constexpr int kSettingsPage = 202;
inline constexpr int kScalesPage = 203;
// Settings page.
inline constexpr int kPlusMinus = 210;
inline constexpr int kBoss = 202;
inline constexpr int kBossSize = 206;
inline constexpr int kBossLabel = 214;
inline constexpr int kSingleizeMark = 203;
inline constexpr int kAutoRouteSign = 204;
inline constexpr int kKeepSign = 205;
inline constexpr int kSeparatorOn = 215;
inline constexpr int kSeparator = 209;
inline constexpr int kDecimalsLabel = 211;
inline constexpr int kDecimals = 207;
inline constexpr int kAnnoDecimalsLabel = 212;
inline constexpr int kAnnoDecimals = 208;
// Scales page.
inline constexpr int kLtScale = 215;
inline constexpr int kDimScale = 216;
inline constexpr int kDrawAssist = 217;
inline constexpr int kStandByHeight = 218;
inline constexpr int kStandOn = 219;
inline constexpr int kKeitou = 220;
}  // namespace kxconfig::page_ids

namespace kxconfig {

// The message for a boundary size that is not a whole number.
inline constexpr wchar_t kSizeNotWhole[] = L"境界口径には整数を設定してください。";

class CSettingsTabDlg final : public host::Dialog {
public:
    CSettingsTabDlg(std::wstring mainFile, std::wstring projectFolder);
    ~CSettingsTabDlg() override;
    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    void FillLists();
    std::wstring m_mainFile;
    std::wstring m_projectFolder;
};

class CScalesTabDlg final : public host::Dialog {
public:
    explicit CScalesTabDlg(std::wstring mainFile);
    ~CScalesTabDlg() override;
    bool OnInit() override;
    host::LResult OnMessage(host::Message& m) override;

private:
    std::wstring m_mainFile;
};

// Whether a page's check box is checked.
bool Checked(const host::Dialog& page, int id);

}  // namespace kxconfig

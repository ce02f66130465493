// WireTool.ini: the sizes of the multi-wire note (each build's own section) and of the customer
// build's list table, in the system folder the main settings file names. Values are decimal
// texts at drawing scale 1, written "%.1f"; a missing key reads as its default.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include <filesystem>
#include <optional>
#include <string>

namespace wirebundle {

inline constexpr wchar_t kListSection[] = L"自動複数配線リスト設定";
inline constexpr wchar_t kCorrectionOn[] = L"あり";
inline constexpr wchar_t kCorrectionOff[] = L"なし";

// The system folder's WireTool.ini; none when the main settings file names no system folder.
std::optional<std::filesystem::path> WireToolIniPath(const std::wstring& mainSettingsFile);

// The note settings as the dialog shows them: the stored texts, not reformatted.
struct NoteSettingTexts {
    std::wstring textHeight, textWidth, lineSpacing, offset;
    bool angleCorrection = true;
    std::wstring correctionAngle;
};
// The build's note section with the defaults for missing keys ("2.0", "1.6", "2.5", "4.0",
// "あり", "15.0"); no file gives the defaults.
NoteSettingTexts ReadNoteSettingTexts(BuildKind build,
                                      const std::optional<std::filesystem::path>& file);
// The half ellipse a note draws round the route: 楕円弧長径 and 楕円弧短径 of the build's note
// section, which only the file sets (defaults 1.0 and 0.8; no file gives the defaults).
struct NoteArcRadii {
    double major = 1.0, minor = 0.8;
};
NoteArcRadii ReadNoteArcRadii(BuildKind build, const std::optional<std::filesystem::path>& file);
// Offset and spacing >= 0, height and width > 0, and with the correction on an angle > 0.
bool NoteSettingsValid(const NoteSettingTexts& texts);
// Writes the six keys in order, numbers "%.1f" and the correction "あり"/"なし"; false when the
// file cannot be written.
bool WriteNoteSettings(BuildKind build, const std::filesystem::path& file,
                       const NoteSettingTexts& texts);

// The list table's sizes, in the order the main dialog keeps them.
struct ListSettings {
    double textHeight = 2.5, textWidth = 2.0, rowHeight = 5.0, leftMargin = 2.5, rightMargin = 5.0;
};
ListSettings ReadListSettings(const std::optional<std::filesystem::path>& file);
// The row height must exceed the text height.
bool ListSettingsValid(const ListSettings& settings);
bool WriteListSettings(const std::filesystem::path& file, const ListSettings& settings);

// The note when no system folder is known: the defaults serve and nothing is written.
inline constexpr wchar_t kNoSystemFolderNote[] =
    L"\nWireTool.ini: 環境設定 ｼｽﾃﾑ が設定されていないため、設定は保存されません。\n";

}  // namespace wirebundle

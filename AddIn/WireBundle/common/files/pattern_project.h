// The customer build's project files: "<system>\プロジェクト\<name>.tpr", an INI text holding the
// project's name, its creation and update times and up to 50 named patterns of up to 100 wire
// rows; and LastProj.ini beside them, the last project and pattern. Files are written whole, in
// their own encoding (CP932, escapes "\U+XXXX", for new ones), and replace the old in one step.
#pragma once

#include "AddIn/WireBundle/common/files/trunk_project.h"

#include <array>
#include <ctime>
#include <string>
#include <vector>

namespace wirebundle {

inline constexpr int kMaxPatterns = 50;
inline constexpr int kMaxPatternRows = 100;
inline constexpr wchar_t kSearchPattern[] = L"系統番号検索";  // never stored
inline constexpr wchar_t kTrunkType[] = L"幹線";
inline constexpr wchar_t kGeneralType[] = L"一般";

// One wire row: work item, system number, panel or load name, wire size, the three conduit
// sizes (indoor, outdoor, underground), on a rack, remark.
struct PatternRow {
    std::wstring kouji, keitou, ban, hsize1, hsize2, hsize3, hsize4;
    int onRack = 0;
    std::wstring memo;
    bool Empty() const;
    friend bool operator==(const PatternRow&, const PatternRow&) = default;
};

struct Pattern {
    std::wstring name;
    bool trunk = true;  // TYPE 幹線; false: 一般
    int pipeSel = 0;    // 0 none, 1 indoor, 2 outdoor, 3 underground
    std::vector<PatternRow> rows{};
};

// "<system folder>\プロジェクト" and a project's file in it.
std::filesystem::path PatternProjectFolder(const std::wstring& systemFolder);
std::filesystem::path PatternProjectPath(const std::filesystem::path& folder,
                                         const std::wstring& name);

// Appends the file's patterns to patterns; their number, 0 for none, -1 when the file is missing.
int ReadPatternProject(const std::filesystem::path& folder, const std::wstring& name,
                       std::vector<Pattern>& patterns);
// Writes the patterns (those with a name, the search result left out) with the creation time of
// the old file, or now, and for an old file the update time now. The error on failure is
// "ファイル書込みエラー(%d)" with the system's error number.
ProjectOutcome WritePatternProject(const std::filesystem::path& folder, const std::wstring& name,
                                   const std::vector<Pattern>& patterns, std::time_t now);

// NAME and PATTERN of LastProj.ini; empty when missing.
struct LastProject {
    std::wstring name, pattern;
};
LastProject ReadLastProject(const std::filesystem::path& folder);
bool WriteLastProject(const std::filesystem::path& folder, const LastProject& last);
// AUTOROLLUP ("ON" or "OFF") and OPACITY ("%d") of the editor's palette set in LastProj.ini,
// written as the editor's set closes; the file's other keys stay. False when it cannot be written.
bool WriteLastPaletteState(const std::filesystem::path& folder, bool autoRollup, int opacity);

// The local time as the files keep it: "%04d/%02d/%02d %02d:%02d:%02d".
std::wstring ProjectTimeText(std::time_t at);

}  // namespace wirebundle

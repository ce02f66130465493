// The side-note palette's settings as section 傍記編集 of KxConfig.ini holds them: read with their
// defaults, written back as text, and the check presets each processing mode starts with.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kxnotemodify {

enum NoteMode : int { kModeIndividual = 0, kModePackage = 1, kModeAddition = 2 };

struct NoteSettings {
    int mode = kModeIndividual;  // a saved value outside 0..2 selects no mode radio
    bool modeSaved = false;      // without a saved mode the palette starts with 個別's presets
    bool checkBasePosition = false;
    bool checkColor = false;
    bool checkSize = false;
    bool checkAspect = false;
    bool checkAngle = false;
    std::wstring basePosition = L"左下";  // one of the nine entries
    std::wstring colorIndexText = L"7";
    double size = 2.0;
    double aspect = 1.0;
    int targetPosition = 0;  // layout A: 0 全て, 1 内側, 2 外側
};

// The keys present in the section, by name; a missing key takes its default.
using SettingsSection = std::map<std::wstring, std::wstring>;

// The settings of a section. A size or aspect that is no number keeps its default; 対象位置 is
// read in layout A only, a value above 2 giving 全て.
NoteSettings ReadNoteSettings(const SettingsSection& section, bool layoutA);

// The key and value texts written for the settings, in table order; 対象位置 in layout A only.
std::vector<std::pair<std::wstring, std::wstring>> NoteSettingsEntries(const NoteSettings& settings,
                                                                       bool layoutA);

// A number as written: six decimals with the trailing zeros after the first decimal dropped
// (2.0, 2.5, 12.25).
std::wstring TrimNumberText(double value);

// The checks a mode radio sets: 個別 the angle only; 一括 size and angle; 追加 all five, the
// colour off for the customer オルムンド. The mode is set; the other fields are kept.
void ApplyModePresets(NoteSettings& settings, int mode, const std::wstring& customerName);

// The base-position code 1..9 (by rows, 左上 .. 右下) of a list entry; nullopt for an unlisted one.
std::optional<int> BasePositionCode(const std::wstring& entry);

// The entries of the base-position list, in its order (by columns).
const std::vector<std::wstring>& BasePositionEntries();

// An angle typed in the combo joins its list only when made of digits and "." alone.
bool IsListedAngleText(const std::wstring& angleText);

// What 実行 sends in a mode: the command name, or nullopt with showText113 set for an addition
// whose text is blank, or nullopt alone for a mode outside 0..2.
std::optional<std::wstring> ExecuteCommandFor(int mode, const std::wstring& text,
                                              bool& showText113);

}  // namespace kxnotemodify

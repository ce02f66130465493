// The automatic annotation settings: how size, height and use notes of pipes, ducts and cable
// racks are written, and the distance readout the annotation drags show. One record for the
// process; the plug-in sets its built-in values at load or reads them from the system folder's
// KXDefault.dat and KxConfig.ini (CAutoAnno::LoadSettings). Main thread only.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Text heights for the drawing-scale bands 1, 20, 30, 50, 100, 200 when no file gives them.
inline constexpr std::array<double, 6> kBuiltInNoteHeights = {3.0, 3.0, 3.0, 3.0, 2.5, 2.0};

// The notes of piping or cable racks. Flags are on exactly when a file holds "ON".
struct AutoAnnoNoteSettings {
    bool sizeEntry = true;    // ｻｲｽﾞ記入
    bool heightEntry = true;  // 高さ記入
    std::wstring sizeSuffix;  // ｻｲｽﾞ付加文字: the size affix of piping, such as "A"
    std::wstring heightPrefix = L"FL";  // 高さ付加文字: the height affix, such as "FL"
    bool elevation = false;  // EL: heights as elevations (SELV) instead of S401
    // 文字高さ-1 ... 文字高さ-200: paper text heights for the drawing-scale bands.
    std::array<double, 6> textHeights = kBuiltInNoteHeights;
    double widthFactor = 0.8;    // 文字縦横比
    double routeDistance = 0.5;  // 間隔: paper distance from the route to the note
    // Piping only.
    bool cop = false;              // 高さCOP記入: the centre-of-pipe level with the height
    bool routeAttributes = false;  // ATTRIBUTE: route-attribute notes on new pipe fittings
    bool bNotation = false;        // Bｻｲｽﾞ記入 with PBSIZE: pipe sizes in B
    int tcbNotation = 0;           // TCB: 0 none, 1 "COP", 2 "BOP", 3 "TOP"
    // Notes made but left invisible, the dialog's third check state ("ｻｲｽﾞ", "取付高さ"): 1 the
    // size note, 2 the height note, 3 both; the file keeps only ON and OFF, so 0 after a read.
    int invisibleNotes = 0;
    // The height KxceComn_GetScaleSize last chose for the drawing scale (piping only).
    double currentTextHeight = 2.0;
};

// The notes of ducts, under the names the duct engine reads.
struct DuctNoteSettings {
    bool SizeNoteOn = true;    // ｻｲｽﾞ記入
    bool HeightNoteOn = true;  // 高さ記入
    bool UseNoteOn = true;     // 用途記入
    std::wstring RoundSizeSuffix;       // 丸ｻｲｽﾞ付加文字, written after a diameter
    std::wstring HeightPrefix = L"FL";  // 高さ付加文字, written before the signed level
    std::array<double, 6> NoteTextHeight = kBuiltInNoteHeights;  // 文字高さ-1 ... -200
    double NoteWidthFactor = 0.8;  // 文字縦横比
    double NoteSpacing = 0.5;      // 間隔: paper distance between the piece and its texts
    bool ElevationOn = false;      // EL, read only when [ｵﾌﾟｼｮﾝ] EL_ANO_DISP begins with "ON"
    // EL as [ﾀﾞｸﾄ注記] holds it whatever EL_ANO_DISP says: the reworks honour it under their own
    // switch DUCT_ELHEIGHT_ANNODISP.
    bool ElevationKeyOn = false;
    double CurrentTextHeight = 2.0;  // as currentTextHeight above
};

// The distance readout of the annotation drags.
struct AutoAnnoReadout {
    std::wstring fontName;  // empty: the system's default GUI font
    int dispMode = 0;
    double firstDistance = 0.0;
    double secondDistance = 0.0;
    double thirdValue = 0.0;
    std::vector<int> values;
};

// One record for the plug-in, filled at load by InitAutoAnnoSettings (CAutoAnno::LoadSettings
// with a system folder). Default-constructed it holds what the loader takes when no file gives a
// value (pipes and ducts note, cable racks do not).
struct AutoAnnoSettings {
    // Set member by member: g++ warns of designated initializers that leave members out.
    AutoAnnoNoteSettings pipe = [] {
        AutoAnnoNoteSettings notes;
        notes.sizeSuffix = L"A";
        return notes;
    }();
    DuctNoteSettings duct;
    AutoAnnoNoteSettings rack = [] {
        AutoAnnoNoteSettings notes;
        notes.sizeEntry = false;
        notes.heightEntry = false;
        return notes;
    }();
    bool elevationDisplay = false;  // [ｵﾌﾟｼｮﾝ] EL_ANO_DISP begins with "ON"
    AutoAnnoReadout readout;
    // What the files read gave, section by section and key by key: KXDefault.dat first, then
    // KxConfig.ini, whose keys replace the same keys of the defaults. For readers of keys the
    // record has no field for; the fields above are what the notes use.
    std::map<std::wstring, std::map<std::wstring, std::wstring>> fileValues;
    std::wstring configPath;  // the KxConfig.ini read last; empty when none
};

// The process's annotation settings; ResetAutoAnnoSettings puts the default-constructed record
// back.
AutoAnnoSettings& AutoAnno_Settings();
void ResetAutoAnnoSettings();

// Whether pipe sizes are written in B: the record's B notation ([配管注記] Bｻｲｽﾞ記入 with the
// option PBSIZE), the one switch the pipe palette's B-size list follows.
bool BSizeAnnotationSwitch();

// Reads KXDefault.dat from the folder of configPath, then configPath (KxConfig.ini), into the
// settings' file values, replacing what earlier reads left there. 0 when KxConfig.ini was read;
// -1 when it is missing (the defaults file, when present, is read all the same).
int AutoAnno_ReadSettings(const std::wstring& configPath);

// The value the files gave for key in section; nullopt when either is missing.
std::optional<std::wstring> AutoAnno_FileValue(const AutoAnnoSettings& settings,
                                               const std::wstring& section,
                                               const std::wstring& key);

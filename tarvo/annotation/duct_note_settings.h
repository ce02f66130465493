// The duct note settings: which of the use, size and height texts a duct piece carries, how they
// are spelled and how large they are written. Read from KxConfig.ini [ﾀﾞｸﾄ注記] through the
// annotation settings' file values, or taken from the plug-in's own table when no system folder
// is set. One current record for the process; main thread only.
#pragma once

#include <array>
#include <string>

struct AutoAnnoSettings;
struct AutoAnnoNoteSettings;

struct DuctNoteSettings {
    bool SizeNoteOn = true;    // ｻｲｽﾞ記入
    bool HeightNoteOn = true;  // 高さ記入
    bool UseNoteOn = true;     // 用途記入
    std::wstring RoundSizeSuffix;       // 丸ｻｲｽﾞ付加文字, written after a diameter
    std::wstring HeightPrefix = L"FL";  // 高さ付加文字, written before the signed level
    // 文字高さ-1 ... 文字高さ-200: paper text heights for the drawing-scale bands 1, 20, 30, 50,
    // 100 and 200 and up.
    std::array<double, 6> NoteTextHeight{3.0, 3.0, 3.0, 3.0, 2.5, 2.0};
    double NoteWidthFactor = 0.8;  // 文字縦横比
    double NoteSpacing = 1.0;      // 間隔: paper distance between the piece and its texts
    bool ElevationOn = false;      // EL, honoured only when [ｵﾌﾟｼｮﾝ] EL_ANO_DISP begins with "ON"
    bool ElevationKeyOn = false;   // EL as it stands, for the reworks' DUCT_ELHEIGHT_ANNODISP
};

// The current record; ResetDuctNoteSettings puts the defaults back.
DuctNoteSettings& DuctNote_Settings();
void ResetDuctNoteSettings();

// The record from the files the annotation settings read ([ﾀﾞｸﾄ注記]); a missing key keeps its
// default, a switch is on unless its key holds a value other than "ON".
DuctNoteSettings DuctNote_ReadSettings(const AutoAnnoSettings& settings);
// The record from the plug-in's own duct note table (used when no system folder is set); the
// width factor keeps its default.
DuctNoteSettings DuctNote_FromTable(const AutoAnnoNoteSettings& notes);

// Text height in drawing units for the current drawing: the global drawing scale times the current
// record's height of the scale's band.
double DuctNote_TextHeight();
// The gap between a piece and its texts in drawing units: global drawing scale times NoteSpacing.
double DuctNote_Gap();

// The leader note of a part's pressure loss: a multileader beside the part showing its air
// volume and loss, on the layer "_KX_圧損引出線", with its size and direction from the section
// "立管注記" of KxConfig.ini in the system folder.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxductcalc {

struct NoteSettings {
    double textSize = 2.5;        // "文字サイズ": the text height before the drawing scale
    double correctionDeg = 60.0;  // "補正角度": the leader's direction
};

// The settings as they stand now: KxConfig.ini beside the main settings file's system folder
// ("ｼｽﾃﾑ" of "環境設定"); a missing file, key or main plug-in gives the defaults.
NoteSettings ReadNoteSettings();

// Where the note goes for a part whose connection points begin p0, p1 and whose insertion point
// is origin.
struct NoteLayout {
    host::Point3d base;       // B: the middle of a straight piece, else its first connection point
    host::Point3d elbow;      // E: 2h from B in the leader's direction
    double textHeight = 0.0;  // h: the text size times the scale
    double leaderAngleDeg = 0.0;
};
NoteLayout LayOutNote(bool straight, const host::Point3d& p0, const host::Point3d& p1,
                      const host::Point3d& origin, const NoteSettings& settings, double scale);

// "　<S107>　<S108>" with two full-width spaces.
std::wstring NoteText(const std::wstring& airVolume, const std::wstring& loss);

// DuctCalc_DrawLossNote: the note of the part as its records now stand, appended to model space
// of the working drawing; the part's reference is marked modified. Null when nothing was added.
host::ObjectId DrawLossNote(host::ObjectId part);

}  // namespace kxductcalc

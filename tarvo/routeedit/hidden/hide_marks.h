// The hidden-line marks: small symbols at the start of each covered stretch of a route piece,
// drawn into the piece's own block so that they move, copy and erase with it. The revival
// commands find them again by their layer "_KX_HIDEMARK" or by their extended data.
#pragma once

#include "host/geom/point_vector.h"
#include "host/db/ids.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo {

// Mark types: 0 none, 1 slanted tick, 2 square tick, 3 S-curve of two arcs, 4 flag.
inline constexpr int kNoHideMark = 0;
inline constexpr int kFlagHideMark = 4;

// Draws marks of markType into piece's block at the first point of each pair of points (start and
// end of a covered stretch, in world coordinates; an odd last point stands alone). Type 0 draws
// nothing unless [ｵﾌﾟｼｮﾝ] QMTOOL holds "ON", which draws invisible slanted ticks. Nothing for a
// piece that is no route piece ("RT..."), one whose KX_LINK has a non-zero field before the last,
// or a kind-4 piece of the オルムンド variant. layer: the marks' layer, which also gives them the
// "_KX_HIDEMARK" data with the type; without it they go on "_KX_HIDEMARK" without data. points is
// emptied.
void DrawHideMarks(int markType, host::ObjectId piece, std::vector<host::Point3d>& points,
                   const std::optional<std::wstring>& layer);

// The marks the hidden-line cutting asks for: KxConfig.ini [HIDE] MARK, when present and not 0,
// drawn on the piece's own layer. points is emptied either way.
void DrawChosenHideMarks(host::ObjectId piece, std::vector<host::Point3d>& points);
// Makes the cutting draw its marks through DrawChosenHideMarks (called at the plug-in's load).
void InstallHideMarkDrawing();

// The mark type in use (HideSettings::currentMarkType).
int GetHideMarkType();
void SetHideMarkType(int markType);

}  // namespace tarvo

// Picking a wiring piece: the user picks inside a route block, the outermost block reference
// around the picked entity is the piece; a plain entity or a block without KX_LINK asks again.
// The general build also refuses a piece on a locked layer, or any pick while the current layer
// is locked, with a message box naming the layer, and frees the program layers otherwise.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace wirebundle {

inline constexpr wchar_t kPickPrompt[] = L"\n配線を選択:";

struct PiecePick {
    host::Status status = host::Status::Cancel;  // Normal; None (5000) for Enter; Cancel for Esc
    host::ObjectId inner{};                      // the picked entity inside the piece
    host::Point3d point{};
    host::ObjectId piece{};  // the outermost block reference
};

// The prompt of both builds is text 153 of the general build's table.
PiecePick PickWiringPiece(BuildKind build, const std::wstring& prompt = kPickPrompt);

// True when work on the piece must be refused: its layer, or the current layer, is locked (the
// message box names it). When not, the program layers are unlocked.
bool CheckLayerLock(host::ObjectId piece);

// The foot of the perpendicular from p3 on the segment p1-p2: 0 and the foot when it lies on the
// segment, else 1 and p3 itself.
int PerpendicularFootOnSegment(const host::Point3d& p1, const host::Point3d& p2,
                               const host::Point3d& p3, host::Point3d& foot);

}  // namespace wirebundle

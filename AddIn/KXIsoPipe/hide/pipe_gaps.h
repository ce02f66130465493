// The drawn lines of an isometric pipe and the gaps cut into them. A pipe is a route line or
// vertical run block (part kind 1 or 7) whose drawn line is every member line coloured and typed
// ByBlock; the connection and length marks and other members are never touched. Lines are cut
// and put back where the pipe's reference places them in the drawing.
#pragma once

#include "AddIn/KXIsoPipe/hide/hide_square.h"

#include "host/db/ids.h"
#include "host/geom/matrix.h"

#include <array>
#include <optional>

namespace host {
class Entity;
}

namespace kxisopipe {

// A member line of the pipe's drawn line: colour index 0 and linetype "ByBlock" (any case).
bool IsPipeLine(const host::Entity& entity);

// Part kind 1 (route piece) or 7 (vertical-pipe symbol).
bool IsGapPipe(host::ObjectId id);

// The pipe's first two connection points; nullopt when it has fewer than two, so that a pick of
// such a pipe is refused rather than read past its points.
std::optional<std::array<host::Point3d, 2>> PipeEnds(host::ObjectId pipe);

// Cuts each drawn line the square crosses; toFlat (optional) is the turn that laid the pipe flat
// for the square, so the lines are cut in that plane and put back. True when a line was cut.
bool CutPipeLines(host::ObjectId pipe, const HideSquare& square,
                  const std::optional<host::Matrix3d>& toFlat);

// Puts the pipe's drawn line back as one line between its connection points, in the style of its
// first drawn line. Nothing changes when that line is already as long as the pipe (within 3), or
// the pipe cannot be read. True when the line was put back.
bool RecoverPipe(host::ObjectId pipe);

}  // namespace kxisopipe

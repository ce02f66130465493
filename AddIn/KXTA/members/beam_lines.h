// Beam lines (lines on layer "B32", the visible edges of beams): the partner line that forms a
// beam's other edge, and picked members sorted into parts and beam lines.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

namespace kxta {

struct BeamLine {
    host::Point3d start, end;
    int used = 0;  // 1 once the line belongs to a beam
};

inline constexpr wchar_t kBeamLineLayer[] = L"B32";

// The unused parallel line, not on the line's own rays, whose distance from the line is at most
// width + 100 and nearest to width (the first of equal ones); its used flag is set in lines.
bool FindPartnerLine(const BeamLine& line, std::vector<BeamLine>& lines, double width,
                     BeamLine& partner);
// The same on a copy: the caller's used flags stay as they were.
bool FindPartnerLineInCopy(const BeamLine& line, const std::vector<BeamLine>& lines,
                           double width, BeamLine& partner);
// Takes out the lines past the first few copies of each stack of identical lines (the same
// start and end, as a drawing pasted over itself leaves them), keeping the order of the rest:
// each line looks for its partner among all the others, which grew with the square of the
// stack. The deepest stack met; 0 when no line was taken out.
std::size_t LeaveOutStackedLines(std::vector<BeamLine>& lines);
// Unopenable ids and external-reference inserts left out; block references with KX_ATTR go to
// the parts, lines on "B32" to the beam lines. The input is emptied.
void SplitPickedMembers(host::ObjectIdList& ids, host::ObjectIdList& parts,
                        host::ObjectIdList& beamLines);

}  // namespace kxta

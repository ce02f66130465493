// The tool "基準": construction lines parallel to a base line, one after the other, each at a
// distance from the previous one that the user types or shows. Two base lines at most per run.
#pragma once

#include "AddIn/GuideLine/area/guide_area.h"

#include "host/db/ids.h"

#include <vector>

namespace guideline {

// One run's geometry: the base line, the side, and the current line that each new line is moved
// on from.
class OffsetLines {
public:
    // side +1: the new lines go to the left of p1 -> p2, -1 to the right.
    OffsetLines(const Segment& base, int side);

    // The next line, d beyond the current one (a negative d goes back); it becomes current.
    Segment Next(double d);
    // The current line back at the base line, or at an earlier line.
    void Restart() { m_current = m_base; }
    void SetCurrent(const Segment& current) { m_current = current; }
    const Segment& Current() const { return m_current; }
    // The signed distance of a point beyond the current line (towards the side positive); 0 on it.
    double DistanceOf(const host::Point3d& point) const;

private:
    Segment m_base;
    Segment m_current;
    int m_side;
    double m_betaRad;
};

// Undo of a placed line: erased, with the construction-line layer unlocked for the step, unless
// it now lies on a locked layer ("\n要素はﾛｯｸされた画層上にあります。", kept). True when erased.
bool UndoGuideLine(host::ObjectId id);

// KX_PLOT_AUXMLINE with tool 1: the base-line prompt (its hidden keywords reach the bulk delete,
// the rectangle division and the leader tool), the side, then the placing loop.
void RunOffsetLines(const GuideSettings& settings);

}  // namespace guideline

// The flexible-duct drag's two rise states and its rise/drop state, as the section builder reads
// them while it draws a riser or a piece of the route being drawn. The first rise state is on
// only while the drag keeps its linked section drawing current; the second is the drag's
// equipment-riser choice. The section commands do not reset them: they hold what the drag last
// left. Main thread only; reset with the drag state.
#pragma once

namespace tarvo::duct::flex {

// Turns the first rise state on for its lifetime and gives back what it held.
class KDuctRiseFirstScope {
public:
    KDuctRiseFirstScope();
    ~KDuctRiseFirstScope();
    KDuctRiseFirstScope(const KDuctRiseFirstScope&) = delete;
    KDuctRiseFirstScope& operator=(const KDuctRiseFirstScope&) = delete;

private:
    int m_kept;
};

}  // namespace tarvo::duct::flex

// 1 while the drag updates its linked section, else 0.
int KDuctCore_GetRiseFirst();
// 1 while the drag's equipment-riser choice is on, else 0.
int KDuctCore_GetRiseSecond();
// The drag's rise/drop state: m1 the level change asked for (1 and 2 the 45-degree changes, 3 and
// 4 the 90-degree ones, 0 none), m2 the leg of it still to draw (2 the first, 1 the second, 0 none).
void KDuctCore_GetRiseDropMode(int& m1, int& m2);

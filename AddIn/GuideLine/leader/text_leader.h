// The text leader tool ("作図" of the palette, KX_PLOT_LEADERDRAW): a host leader whose last
// segment underlines a picked text at the palette's gap and whose arrowhead, of the chosen kind,
// points at what the text describes. Clicked vertices may snap to angle steps; a click on a line
// ends the leader exactly on it.
#pragma once

#include "AddIn/GuideLine/ui/guide_settings.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace guideline {

inline constexpr int kMostLeaderVertices = 29;

// The host's arrowhead index for the palette's arrow kind (unknown kinds give the dot).
int ArrowIndexOf(int arrowKind);

// The angle brought to the nearest multiple of the step, degrees.
double SnapAngle(double angleDeg, double stepDeg);

// The underline of a text: its near end (towards the pick) first.
struct Underline {
    host::Point3d nearEnd;
    host::Point3d farEnd;
};
// For a single-line or multi-line text; none for other entities. A text without characters gets
// no half-character offset.
std::optional<Underline> UnderlineOf(host::ObjectId text, const host::Point3d& pick, double gap);

// The vertices of one leader being drawn: [0] the arrowhead end under the cursor, then the
// clicked vertices newest first, then the near and far ends of the underline.
class LeaderPath {
public:
    explicit LeaderPath(const Underline& underline);
    // The arrowhead end for the cursor: with the lock, on the nearest angle step from vertex 1.
    void MoveTo(const host::Point3d& cursor, const GuideSettings& settings);
    // The first click with Shift held swaps the underline's ends; false when it did not apply.
    bool SwapEnds();
    // Keeps the arrowhead end as a vertex; false (with the message) past the most vertices.
    bool AddVertex();
    // Ends the leader on the line a-b, along its free segment (or the stepped direction): false
    // when they are parallel.
    bool EndOnLine(const host::Point3d& a, const host::Point3d& b, const host::Point3d& cursor,
                   const GuideSettings& settings);
    // Enter: the leader ends at the last clicked vertex.
    void DropMovingEnd();
    const std::vector<host::Point3d>& Vertices() const { return m_vertices; }

private:
    // The direction from vertex 1 to the cursor under the angle lock; none when too close.
    std::optional<double> LockedAngleRad(const host::Point3d& cursor,
                                         const GuideSettings& settings) const;
    std::vector<host::Point3d> m_vertices;
};

// Adds the leader through the vertices on "_KX_引出線", ByLayer; its id, or null.
host::ObjectId CreateTextLeader(const std::vector<host::Point3d>& vertices,
                                const GuideSettings& settings);

// The whole tool: the text, then the vertices until a click on a line or Enter.
void RunTextLeader(const GuideSettings& settings);

}  // namespace guideline

// Section blocks: the hatched block of a section (outline and ANSI31 hatch on the lighting-section
// layer) and its reference, the rounding of section measures and the removal of collinear outline
// points.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>
#include <vector>

namespace gentani {

inline constexpr wchar_t kSectionBlockPrefix[] = L"RKL";
inline constexpr int kSectionBlockWidth = 4;
inline constexpr wchar_t kSectionPattern[] = L"ANSI31";
inline constexpr double kSectionHatchScale = 100.0;

// Appends to block (open for write) a hatch with one outer loop through the points and bulges:
// pattern "ANSI31" at scale, or "ANSI31" at five times scale for any other pattern name; normal
// (0, 0, 1), elevation 0, not associative, normal style, ByBlock look on the lighting layer. The
// hatch's id (null while block is outside a database or the hatch was refused).
host::ObjectId AddSectionHatch(host::BlockRecord& block, const std::vector<host::Point2d>& loop,
                               const std::vector<double>& bulges, std::wstring_view pattern,
                               double scale);
// The value rounded half up to a multiple of ten times step; to a whole number when that is 0.
double RoundByStep(double value, double step);
inline double RoundToStep(double value, double step)
{
    return RoundByStep(value, step);
}
// The points without those lying on the straight run from the last kept point to the next one
// (directions in hundredths of a degree, cut to whole numbers); the first point goes too when at
// least four remain and it lies on the run from the last point to the second.
std::vector<host::Point3d> RemoveCollinearVertices(const std::vector<host::Point3d>& points);
// The section block of an input outline: free "RKL-nnnn" definition with hatch then outline
// (relative to the first point), its reference at the first point on the lighting layer. 0, with
// the reference and the outline area; -1 when no name is free, the drawing has no block table or
// the reference cannot be made (the new definition is then erased again).
int CreateSectionBlock(host::ObjectId& outSectionId, const std::vector<host::Point3d>& outline,
                       double& outArea);
// Fills block (open for write, in a database): origin 0, hatch, then the closed outline relative
// to the first point; outArea its area. Always 0.
int FillSectionBlock(host::BlockRecord& block, const std::vector<host::Point3d>& outline,
                     double& outArea);
// Gives the outline the section members' look: closed, lighting layer, ByBlock linetype, weight
// and colour.
void StyleSectionOutline(host::Entity& outline);
// Appends the reference of the section block definition at base to model space on the lighting
// layer (coloured 252 when it is made) with ByLayer look. The reference's id; null when it cannot
// be made (also for a definition of another drawing), and the definition is then erased so no
// orphan stays behind.
host::ObjectId AddSectionReference(host::ObjectId blockId, const host::Point3d& base);
// Angle in radians as whole degrees in 0..359, the way section records keep it.
int WholeDegrees(double angleRad);

}  // namespace gentani

// Section marks: the two blocks at the ends of a section line drawn on the plan, each showing the
// section letter and facing the viewing side, tied together by their KX_SECMARK records (line
// angle, letter, scale text, the other mark's handle) and grouped. Main thread only.
#pragma once

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>
#include <string>

namespace tarvo::section {

// The layer of section marks and section titles.
inline constexpr wchar_t kSectionMarkLayer[] = L"_KX_断面記号";
inline constexpr wchar_t kSectionMarkApp[] = L"KX_SECMARK";

// Where the two marks of a section line go and how they face, from the line's two points and a
// point on the viewing side: a line drawn right to left (angle 180 up to 360) is reversed first;
// a viewing side right of the line swaps the two mark drawings and turns the marks half a turn.
struct SectionMarkPlan {
    host::Point3d first;
    host::Point3d second;
    double lineAngleDeg = 0.0;  // the marks' rotation
    double textAngleDeg = 0.0;  // the letters' rotation inside the marks
    bool drawingsSwapped = false;
};
SectionMarkPlan PlanSectionMarks(const host::Point3d& p1, const host::Point3d& p2,
                                 const host::Point3d& side, bool freeAngle);

// The mark drawing at path (a ".dwg" name reads the ".dxf" beside it) read with its code layers
// prepared. nullopt, said once with the file and why, when it does not read or holds other than
// one point on code layer "11": that point is the end of the section line, which picking the
// mark looks for.
std::optional<host::Database> ReadSectionMarkDrawing(const std::wstring& path);

}  // namespace tarvo::section

// A reference (not yet in the drawing) at point to a new anonymous block read from the mark
// drawing at path (a ".dwg" name reads the ".dxf" beside it), whose first text shows letter
// turned by textAngleDeg. 0; -1 the file cannot be read; -2 it cannot be inserted as a block;
// -3 the new block cannot be opened.
int LoadSectionMarkBlock(std::unique_ptr<host::BlockReference>& reference, const std::wstring& path,
                         const host::Point3d& point, const std::wstring& letter,
                         double textAngleDeg);
// The same from a drawing ReadSectionMarkDrawing gave: 0, -2 or -3.
int LoadSectionMarkBlock(std::unique_ptr<host::BlockReference>& reference,
                         const host::Database& drawing, const host::Point3d& point,
                         const std::wstring& letter, double textAngleDeg);

// Adds a mark to model space: turned by lineAngleDeg, scaled by scale, on the mark layer (made
// when missing) with linetype, line weight and colour by layer. The null id when it cannot be
// made.
host::ObjectId MakeSectionMark(const std::wstring& path, const host::Point3d& point,
                               const std::wstring& letter, double lineAngleDeg,
                               double textAngleDeg, double scale);
// The same from a drawing ReadSectionMarkDrawing gave.
host::ObjectId MakeSectionMark(const host::Database& drawing, const host::Point3d& point,
                               const std::wstring& letter, double lineAngleDeg, double textAngleDeg,
                               double scale);

// Ties two marks together: each gets KX_SECMARK (the angle with 2 decimals, trailing zeros
// dropped, the letter, the scale text and the other's handle) and a new anonymous group holds
// them, the second first. 0; -1 when a record or the group cannot be written.
int LinkSectionMarks(host::ObjectId first, host::ObjectId second, double lineAngleDeg,
                     const std::wstring& letter, const std::wstring& scaleText);

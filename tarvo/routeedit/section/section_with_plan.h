// KX_SECTION_WITH: a section drawn beside the plan. The body asks how the section is to be made
// (the section dialog), collects the plan objects to cut (picked, or in the band of an existing
// mark pair), fixes the section line, the plan base point and the section base point, draws the
// floor-level lines and hands each kind to its section unit: pipe work to the pipe section
// engine, ducts, flexible ducts and cable racks to their drawers. A section made from a mark is
// then gathered into one view and placed by the user. The add-in interface runs the same body in
// three more modes: the plain add-in section (pipe routes only, the base length from their
// extents, no level lines, every height), the section of one item of equipment's nozzles and the
// nozzle-plane section (no dialog, no selection). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::section {

// The plan objects by section unit, from the first field of each one's KX_LINK: "0" equipment
// into all four lists, "1" the pipe section engine's, "2" flexible ducts or ducts, "4" cable
// racks; objects without the record are left out.
struct SectionWithLists {
    host::ObjectIdList general, duct, flexDuct, rack;
    bool Empty() const { return general.empty() && duct.empty() && flexDuct.empty() && rack.empty(); }
};
SectionWithLists SortSectionWithObjects(const host::ObjectIdList& ids);
// The line that names the route kinds a section leaves out, each with its count ("断面: ダクト 4,
// ケーブルラック 2 は断面を作成できません（未対応）"); kinds of count 0 are not named, and with none
// left the line is empty.
std::wstring KindsLeftOutLine(const std::vector<std::pair<std::wstring, std::size_t>>& kinds);
// The plain add-in section's sorting: only pipe work ("1"), into the general list.
host::ObjectIdList PipeWorkOf(const host::ObjectIdList& ids);

// How the body runs: from the command, for the add-in interface, for one item of equipment's
// nozzles, or reflecting a nozzle plane (read from the section state's flags).
enum class SectionWithMode { Command, Addin, Nozzle, NozzlePlane };
SectionWithMode CurrentSectionWithMode();

// The base length of a plain add-in section: two corners of the pipe work's extents by letter,
// A bottom-left and bottom-right, B bottom-right and top-right, C top-right and top-left, D
// top-left and bottom-left, F bottom-left and top-right.
std::pair<host::Point3d, host::Point3d> AddinBaseLength(const std::wstring& letter,
                                                        const host::Extents3d& extents);

// The direction of a nozzle section from the equipment's rotation in whole degrees: 0 B, 90 C,
// 180 D, 270 A, any other F with the arbitrary angle -(rotation + 90).
struct NozzleDirection {
    std::wstring letter;
    double freeAngleDeg = 0.0;
};
NozzleDirection NozzleDirectionOf(double rotationDeg);

// The second end of a mark's section line squared to the mark angle: for "0" and "180" it takes
// the first end's y, for "90" and "270" its x, otherwise the foot of the perpendicular from it
// onto the line from the first end in the mark's direction.
host::Point3d SquareMarkLine(const host::Point3d& p0, const host::Point3d& p1,
                             const std::wstring& angleText);

// The direction letter of a mark angle: 0 A, 90 B, 180 C, 270 D, any other F.
std::wstring LetterOfMarkAngle(const std::wstring& angleText);

}  // namespace tarvo::section

// The section-with body.
void SectionWithPlan();
// The command: the body, then the view of a section made from a mark placed.
void SectionWithCommand();

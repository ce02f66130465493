// The duct and equipment section builders: for the plan parts a section command, a route engine
// or a linked-section update hands them, one section piece per part (equipment, fittings, duct
// pieces, risers, in that order), linked both ways to its source, gathered into one anonymous
// unselectable group, fitting and equipment pieces paired with their sources in the section
// result. Nothing is said to the user: a part that cannot be sectioned gets no piece. Main
// thread only.
#pragma once

#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"

#include <array>
#include <string>

namespace tarvo::section::duct {

// The duct run with the parts, the base points, the range, the view angle and the result. It
// opens no duct palette: the drawer the section commands call opens it first.
void DrawDuctSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& result);
// The equipment-only run.
void DrawEquipmentSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& result);

// How the equipment of a run is sectioned: the turn of its position into the view, and whether
// an earlier piece is erased (the duct run remakes) or the part skipped (the equipment run).
struct EquipmentPass {
    double turn = 0.0;
    bool eraseEarlier = true;
};
// The section core's pieces of the equipment among parts, each turned into the view for its call
// and put back, paired in result, linked to its part and added to group; the parts sectioned.
host::ObjectIdList SectionEquipment(const host::ObjectIdList& parts, int angle,
                                    const std::wstring& letter, const EquipmentPass& pass,
                                    SectionResultIndex& result, host::ObjectId group,
                                    host::Extents3d& extents);

// The view angle of a letter ("A" 0, "B" 270, "C" 180, "D" 90; another letter angleDeg cut to a
// whole number) and the duct run with P as both base points and the section result of the
// linked sections.
void DrawDuctSectionByLetter(const host::ObjectIdList& parts, double upper, double lower,
                             const std::wstring& letter, std::array<host::Extents3d, 2>& extents,
                             const host::Point3d& p, double angleDeg);

// Fills the section makers' duct and equipment slots and the duct engine's section-from-plan
// and section-piece replacement routines; at load and after the process reset.
void InstallDuctSectionBuilders();

}  // namespace tarvo::section::duct

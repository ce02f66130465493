// The cable-rack section run.
#include "tarvo/routeedit/section/rack_section_run.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/routeedit/edit/drag_move_step.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_view_table.h"
#include "tarvo/routeedit/section/rack_fitting_section.h"
#include "tarvo/routeedit/section/rack_riser_section.h"
#include "tarvo/routeedit/section/rack_section_state.h"
#include "tarvo/routeedit/section/rack_section_tables.h"
#include "tarvo/routeedit/section/route_part_section.h"
#include "tarvo/routeedit/section/section_groups.h"
#include "tarvo/routeedit/section/section_run_common.h"

#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rack_section_run {

using tarvo::section::rack::RackRunPairs;

// Draws a set of cable-rack parts into the section view. DrawCableRackSectionRun fills the shared
// RackSections state, drops parts that do not open, and then works in a fixed order: equipment,
// fittings, and last the straight and vertical pieces, which end on what was drawn before.
// RackRunPairs carries the pairs of plan part and section from step to step, and
// RegisterNeighbourSections adds pairs for neighbours that already have a section. The plan's
// extents gather in the drawing's first extents entry, those of the new pieces in the second.
// InstallRackSectionBuilder enters the run in the registry.
void GrowBy(host::ObjectId piece, host::Extents3d& extents)
{
    // Anything that does not open as a block reference leaves the extents as they are.
    if (host::OpenForRead<host::BlockReference>(piece))
        (void)KxComn_getBlockRefGeomExtents(piece, extents, host::Matrix3d::Identity(), 0);
}

// A null group is allowed: when the run could not create one, a piece passed here simply stays
// ungrouped.
void JoinGroup(host::ObjectId group, host::ObjectId piece)
{
    if (group.IsNull() || piece.IsNull())
        return;
    std::wstring name;
    (void)RootComn_AddGroupMember(group, piece, name);
}

// The equipment's piece, made by the section core with the equipment turned into the view for
// the call and put back afterwards.
bool SectionRackEquipment(host::ObjectId part, const RackRunPairs& run,
                          const tarvo::SectionWork& work, const tarvo::section::duct::SectionFrame& frame,
                          const std::wstring& nameAttribute, const std::wstring& coreLetter,
                          host::ObjectId& piece)
{
    using tarvo::section::NormalisedSectionAngle;
    piece = {};
    // Equipment that already has a section is refused, so the caller neither draws it twice nor
    // pairs it again.
    if (!tarvo::section::rack::FindRackSectionOf(part, run, work.sources, work.elements).IsNull())
        return false;
    const host::Point3d p = RuleComn_getInsertPos(part);
    const double rotation = GetBlockRotationRaw(part);
    // The plan part itself is moved and turned for the call: at view angle 90, a part with
    // rotation 45 stands at 135 while it is drawn.
    if (frame.angleDeg != 0) {
        (void)tarvo::routeedit::SetBlockPosition(
            part, tarvo::section::duct::RotatePointAboutBase(p, host::Point3d(), frame.angleDeg));
        (void)SetBlockRotationDegrees(part, NormalisedSectionAngle(frame.angleDeg + rotation));
    }
    tarvo::section::SectionRunRecord record;
    const int drawn = DrawRoutePartSection(part, nameAttribute,
                                           tarvo::section::SectionEquipmentScale(),
                                           host::Matrix3d::Identity(), record, piece, frame.upper,
                                           frame.lower, coreLetter, host::Point3d());
    // Undone before the result is tested, so a failed drawing also puts the part back; a return
    // added between the two blocks would leave it turned. The position comes from the saved p
    // instead of a second rotation, which keeps rounding out of it.
    if (frame.angleDeg != 0) {
        (void)SetBlockRotationDegrees(
            part, NormalisedSectionAngle(GetBlockRotationRaw(part) - frame.angleDeg));
        (void)tarvo::routeedit::SetBlockPosition(part, p);
    }
    if (drawn != 0 || piece.IsNull())
        return false;
    (void)KxceComn_SetPlane(piece, part, nullptr, L"KX_PLANE");
    return true;
}

// Adds, for each connection point of the part, the first neighbour of its rack route groups
// there that the run does not list yet and whose plan link names a drawn object.
void RegisterNeighbourSections(host::ObjectId part, RackRunPairs& run)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, tarvo::rack::kRackRouteKind, 0);
    // Holds each possible neighbour once, even if it belongs to several of the part's groups.
    host::ObjectIdList candidates;
    for (host::ObjectId group : groups) {
        host::ObjectIdList members;
        (void)RootComn_GetGroupMember(group, members);
        for (host::ObjectId member : members)
            if (member != part && !run.HasSource(member) &&
                std::find(candidates.begin(), candidates.end(), member) == candidates.end())
                candidates.push_back(member);
    }
    host::Database* db = host::WorkingDatabase();
    if (candidates.empty() || db == nullptr)
        return;
    host::ObjectId probe = part;
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(probe, points, KXCONECT_LAYER.c_str(), nullptr);
    for (const host::Point3d& point : points) {
        host::ObjectIdList found;
        int n = 0;
        (void)RootComn_GetConnectBlock7(candidates, part, point, found, &n, 0,
                                        tarvo::rack::kRackRouteKind);
        for (host::ObjectId candidate : found) {
            // Asked again because an earlier connection point may have added this candidate since
            // the list was built.
            if (run.HasSource(candidate))
                continue;
            const std::wstring handle = tarvo::PlaneHandleOf(candidate);
            const host::ObjectId drawn =
                handle.empty() ? host::ObjectId() : tarvo::IdOfHandleText(*db, handle);
            if (drawn.IsNull())
                continue;
            // A handle may lead to an erased object, so the object is opened and checked before it
            // counts as a section. If it fails, the next neighbour at the same point is tried.
            auto opened = host::OpenForRead<host::DbObject>(drawn);
            if (!opened || opened->IsErased())
                continue;
            run.Add(candidate, drawn);
            break;
        }
    }
}

}  // namespace rack_section_run

namespace tarvo::section::rack {

std::wstring RackEquipmentLetter(int angleDeg)
{
    // The axis letters of every section; an oblique run draws its equipment as the A view.
    const std::wstring letter = SectionLetterOfAngle(angleDeg);
    return letter == L"F" ? L"A" : letter;
}

void DrawCableRackSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    // C1: the piece builders read the palette's sizes.
    if (tarvo::rack::RackPaletteWindow() == nullptr)
        (void)EnsureCRackView();
    // When a table does not load, the run ends before the shared state or the drawing's lists are
    // touched.
    if (LoadRackSectionTable() != 0 || LoadRackSectionViewTable() != 0)
        return;
    // Drops the fraction, so 45.7 is handled as 45 in all later steps.
    const int angle = static_cast<int>(drawing.angleDeg);
    // DrawRackRiserSection reads letter and group from this state, so both must be set before the
    // first piece is drawn.
    RackSectionState& state = RackSections();
    state.letter = SectionLetterOfAngle(angle);
    if (!drawing.group.IsNull()) {
        state.group = drawing.group;
    } else {
        host::ObjectId made;
        state.group = CreateNamedGroup(L"*", made) == 0 ? made : host::ObjectId();
    }
    // C5: the plan extents; entries that do not open leave the caller's list.
    host::ObjectIdList& parts = drawing.objects;
    std::vector<std::size_t> unopened;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!host::OpenForRead<host::DbObject>(parts[i])) {
            unopened.push_back(i);
            continue;
        }
        rack_section_run::GrowBy(parts[i], drawing.extents[0]);
    }
    // Erasing from the back keeps the remaining indexes valid: with 1 and 3 to remove, taking out
    // 1 first would move entry 3 to 2.
    for (auto it = unopened.rbegin(); it != unopened.rend(); ++it)
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(*it));

    const SectionFrame frame{drawing.base, drawing.origin, angle, drawing.upperWindow,
                             drawing.lowerWindow};
    const RackResultLists result{work.sources, work.elements};
    RackRunPairs run;
    // Runs parallel to parts, so it must be built after the erasing, and parts must keep its order
    // and length from here on.
    std::vector<int> types;
    types.reserve(parts.size());
    for (host::ObjectId part : parts)
        types.push_back(tarvo::rack::GetRackPartType(part));

    // C6: equipment, whatever the range.
    host::ObjectIdList equipment;
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (types[i] == tarvo::rack::kEquipmentType)
            equipment.push_back(parts[i]);
    if (!equipment.empty()) {
        // The first piece of equipment decides the attribute for the whole list.
        const std::wstring nameAttribute =
            CPipeRoot().IsRootSD(equipment.front()) != 0 ? L"SDNM" : L"SSNM";
        // For an oblique run this is A while state.letter stays F.
        const std::wstring coreLetter = RackEquipmentLetter(angle);
        // The direction code and view angle are shared settings, changed for the equipment and put
        // back after the loop. A failed part is skipped with continue; a return inside the loop
        // would leave the changed values in force.
        const std::wstring savedLetter = GetSectionDirectionCode();
        const double savedAngle = GetSectionViewAngle();
        SetSectionDirectionCode(coreLetter);
        SetSectionViewAngle(angle);
        for (host::ObjectId part : equipment) {
            host::ObjectId piece;
            if (!rack_section_run::SectionRackEquipment(part, run, work, frame, nameAttribute,
                                                        coreLetter, piece))
                continue;
            // From here on the fittings, straight pieces and risers can find this section through
            // the run.
            run.Add(part, piece);
            rack_section_run::JoinGroup(state.group, piece);
            rack_section_run::GrowBy(piece, drawing.extents[1]);
        }
        SetSectionDirectionCode(savedLetter);
        SetSectionViewAngle(savedAngle);
    }
    // C7: fittings, so that the pieces find their sections at their ends.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const int type = types[i];
        if (type != tarvo::rack::kBendType && type != tarvo::rack::kTeeType && type != 4 &&
            type != tarvo::rack::kSlopeSymbolType && type != tarvo::rack::kFortyFiveType &&
            type != tarvo::rack::kHopperType)
            continue;
        host::ObjectId piece;
        if (!DrawRackFittingSection(parts[i], frame, piece))
            continue;
        run.Add(parts[i], piece);
        rack_section_run::JoinGroup(state.group, piece);
        if (type == tarvo::rack::kFortyFiveType)
            (void)HideUnderPaired45Piece(parts[i], piece);
        rack_section_run::GrowBy(piece, drawing.extents[1]);
    }
    // C8: straight and vertical pieces.
    tarvo::section::PipeSectionState& core = tarvo::section::PipeSections();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (types[i] != tarvo::rack::kStraightType && types[i] != tarvo::rack::kRiserType)
            continue;
        // Has to come before the builder, which searches the run for the sections at the part's
        // ends.
        rack_section_run::RegisterNeighbourSections(parts[i], run);
        host::ObjectId piece;
        const bool made =
            types[i] == tarvo::rack::kStraightType
                ? DrawRackPieceSection(parts[i], run, frame, piece)
                : DrawRackRiserSection(parts[i], run, result, equipment, frame, piece);
        if (!made)
            continue;
        // The piece builders join the group themselves.
        rack_section_run::GrowBy(piece, drawing.extents[1]);
        if (core.sectionWithRun)
            core.sectionWithPieces.push_back(piece);
    }
    // Adds what the run has paired: equipment, fittings and registered neighbours.
    // DrawRackRiserSection does not pair its own piece, which is why the loop above collects the
    // pieces itself.
    if (core.sectionWithRun)
        core.sectionWithPieces.insert(core.sectionWithPieces.end(), run.sections.begin(),
                                      run.sections.end());
}

void InstallRackSectionBuilder()
{
    tarvo::SectionMakers& makers = tarvo::SectionMakerRegistry();
    makers.rackDrawer = &DrawCableRackSectionRun;
    // Copied after rackDrawer is set; with the two lines swapped, this slot would get the previous
    // drawer.
    makers.builtInRackDrawer = makers.rackDrawer;
}

}  // namespace tarvo::section::rack

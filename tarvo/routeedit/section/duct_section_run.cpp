// The duct and equipment section runs.
#include "tarvo/routeedit/section/duct_section_run.h"

#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/routeedit/edit/drag_move_step.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_seams.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/duct_fitting_section.h"
#include "tarvo/routeedit/section/duct_piece_fittings.h"
#include "tarvo/routeedit/section/duct_piece_section.h"
#include "tarvo/routeedit/section/duct_section_geometry.h"
#include "tarvo/routeedit/section/duct_section_pieces.h"
#include "tarvo/routeedit/section/duct_section_state.h"
#include "tarvo/routeedit/section/duct_view_table.h"
#include "tarvo/routeedit/section/route_part_section.h"
#include "tarvo/routeedit/section/route_line_rebuild.h"
#include "tarvo/routeedit/section/section_groups.h"
#include "tarvo/routeedit/section/section_run_common.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/section/plan_links.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/geom/matrix.h"

#include <cmath>

namespace {

using tarvo::section::duct::SectionFrame;

// Turns plan parts into section pieces in ordered passes: equipment, fittings, then duct pieces
// and risers, with a height filter last when a range is set. Equipment and fitting pieces are
// paired with their sources in an index over the caller's result lists, and the duct pass receives
// that index, so it has to come after them. Letter, angle and range are taken from the drawing
// once and shared by the passes. The equipment-only run uses the same equipment pass but keeps its
// own letter and group.
constexpr int kEquipmentKind = 0;
constexpr int kPieceKind = 1;
constexpr int kRiserKind = 5;
// The earlier section piece of a part, as its plan link names it in the working drawing.
host::ObjectId EarlierSectionPiece(host::ObjectId part)
{
    host::Document* linked = nullptr;
    // Without a plan record for the current document no earlier piece is reported, so the caller
    // erases nothing.
    if (!CSecCtrl::GetPlanRecord(host::DocumentManager::Get().Current(), linked))
        return {};
    const auto plane = hostutil::XDataStrings(part, L"KX_PLANE");
    if (!plane || plane->empty() || host::WorkingDatabase() == nullptr)
        return {};
    const host::ObjectId id = tarvo::IdOfHandleText(*host::WorkingDatabase(), plane->front());
    // A link that names the part itself, or a handle that no longer opens, yields null; without
    // the first test the caller would erase the plan part.
    return id != part && host::OpenForRead<host::DbObject>(id) ? id : host::ObjectId();
}

// The equipment's section piece made by the section core with the equipment turned into the
// view for the call and put back afterwards.
bool SectionOneEquipment(host::ObjectId part, int angle, double turn, const std::wstring& letter,
                         const std::wstring& nameAttribute, double scale,
                         tarvo::section::SectionRunRecord& run, host::ObjectId& piece)
{
    // The plan part itself is moved and turned for the draw call, so its position and rotation are
    // read first for putting it back.
    const host::Point3d p = RuleComn_getInsertPos(part);
    const double rotation = GetBlockRotationRaw(part);
    if (angle != 0) {
        // Views B and D look along the other plan axis, so x and y change places before the turn.
        // With letter D and a turn of 180, (3, 1) becomes (1, 3) and then (-1, -3); with letter B
        // and a turn of 0 it stays (1, 3).
        const host::Point3d q = (letter == L"B" || letter == L"D") ? host::Point3d(p.y, p.x, p.z) : p;
        const host::Point3d turned =
            tarvo::section::duct::RotatePointAboutBase(q, host::Point3d(), turn);
        (void)tarvo::routeedit::SetBlockPosition(part, turned);
        (void)SetBlockRotationDegrees(part,
                                      tarvo::section::NormalisedSectionAngle(rotation + angle));
    }
    // The status is held rather than returned at once, so that the part is put back even when the
    // drawing fails.
    const int drawn = DrawRoutePartSection(part, nameAttribute, scale, host::Matrix3d::Identity(),
                                           run, piece, 0.0, 0.0, letter, host::Point3d());
    if (angle != 0) {
        (void)SetBlockRotationDegrees(part, rotation);
        (void)tarvo::routeedit::SetBlockPosition(part, p);
    }
    return drawn == 0 && !piece.IsNull();
}

// Erases the listed pieces (other than duct pieces and risers, and, for the duct run, other
// than other route builders' pieces) whose S401 lies outside the range.
void FilterByHeight(const host::ObjectIdList& sections, double upper, double lower,
                    bool keepUnknownKinds)
{
    CAttributeData attributes;
    for (host::ObjectId piece : sections) {
        // The kind decides before S401 is read, so duct pieces and risers stay whatever their
        // height; a kind of -1 stays only when the caller asks for it.
        const int kind = DuctCore_GetPartKindDetail(piece);
        if (kind == kPieceKind || kind == kRiserKind || (keepUnknownKinds && kind == -1))
            continue;
        if (!host::OpenForRead<host::DbObject>(piece))
            continue;
        const double s401 = host::WtoF(attributes.GetValueAttID(piece, L"S401"));
        // Both limits belong to the range: with 2000 to 3000, a piece at exactly 3000 stays and
        // one at 3001 goes. Only the drawing changes, as the list is const and keeps the ids of
        // erased pieces.
        if (s401 < lower || s401 > upper)
            (void)RuleComn_eraseAll(piece);
    }
}

}  // namespace

namespace tarvo::section::duct {

host::ObjectIdList SectionEquipment(const host::ObjectIdList& parts, int angle,
                                    const std::wstring& letter, const EquipmentPass& pass,
                                    tarvo::section::duct::SectionResultIndex& result,
                                    host::ObjectId group, host::Extents3d& extents)
{
    host::ObjectIdList sectioned;
    if (parts.empty())
        return sectioned;
    // The first part alone decides the name attribute for the whole list, which is why an empty
    // list has to return before this.
    const std::wstring nameAttribute = CPipeRoot().IsRootSD(parts.front()) != 0 ? L"SDNM" : L"SSNM";
    const double scale = tarvo::section::SectionEquipmentScale();
    // Letter and angle are shared section settings, changed only for the loop and restored after
    // it; the loop must therefore skip a part with continue, never return.
    const std::wstring savedLetter = GetSectionDirectionCode();
    const double savedAngle = GetSectionViewAngle();
    SetSectionDirectionCode(letter);
    SetSectionViewAngle(angle);
    for (host::ObjectId part : parts) {
        if (DuctCore_GetPartKindDetail(part) != kEquipmentKind)
            continue;
        // In the remake mode the old piece is erased before its successor is drawn. In the other
        // mode nothing is erased, and a link status of 0 means that the part is passed over.
        if (pass.eraseEarlier) {
            const host::ObjectId earlier = EarlierSectionPiece(part);
            if (!earlier.IsNull())
                (void)RuleComn_eraseAll(earlier);
        } else if (host::Document* current = host::DocumentManager::Get().Current();
                   current != nullptr && KxceComn_GetPlaneLink(part, *current) == 0) {
            continue;  // the item has its piece already
        }
        tarvo::section::SectionRunRecord run;
        host::ObjectId piece;
        if (!SectionOneEquipment(part, angle, pass.turn, letter, nameAttribute, scale, run, piece))
            continue;
        result.Add(part, piece);
        (void)KxceComn_SetPlane(piece, part, nullptr, L"KX_PLANE");
        tarvo::section::duct::JoinSectionGroup(group, piece, extents);
        // Parts that were skipped or failed are left out, so the returned list names just those
        // given a piece in this call.
        sectioned.push_back(part);
    }
    SetSectionDirectionCode(savedLetter);
    SetSectionViewAngle(savedAngle);
    return sectioned;
}

void DrawDuctSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    if (LoadDuctViewTable() != 0)
        return;
    // The cast drops the fraction: 90.7 becomes 90 and gets letter D, while 89.9 becomes 89 and
    // gets F.
    const int angle = static_cast<int>(drawing.angleDeg);
    const std::wstring letter = SectionLetterOfAngle(angle);
    // This has to be stored before the first piece is drawn, because WritePieceRecords takes the
    // letter for the plan link from here.
    DuctSections().letter = letter;
    const host::ObjectId group = DuctSectionGroup();
    // The first extents collect the plan parts, the second the section pieces made from them.
    GrowByPartExtents(drawing.objects, drawing.extents[0]);
    // The index refers to the work's own lists, so each pair added to it is at once part of the
    // caller's result.
    SectionResultIndex result(work.sources, work.elements);
    PipeSectionState& core = PipeSections();
    const SectionFrame frame{drawing.base, drawing.origin, angle, drawing.upperWindow,
                             drawing.lowerWindow};

    host::ObjectIdList equipment;
    // Equipment is left out under a height limit and when a section is remade with a run; the list
    // handed to the duct pass is then empty.
    if (NoSectionHeightLimit(frame.upper, frame.lower) && !core.sectionWithRun) {
        EquipmentPass pass;
        pass.turn = (letter == L"C" || letter == L"D") ? 180.0 : 0.0;
        // For an arbitrary view the base angle is taken back out of the turn: letter F with a base
        // angle of 30 gives -30. C and D keep their plain 180.
        if ((letter == L"A" || letter == L"F") && SectionBaseAngle() != 0.0)
            pass.turn -= SectionBaseAngle();
        equipment = SectionEquipment(drawing.objects, angle, letter, pass, result, group,
                                     drawing.extents[1]);
    }
    // The plan parts stay as they are from here on: their connection points and names are read
    // once for the many touching-part searches of the fittings and duct pieces.
    const kxcomn::route::SharedPartFactsScope readOnce;
    // Only a section remade with a run needs its fine lines moved and its pieces listed; otherwise
    // this does nothing.
    const auto remade = [&](host::ObjectId piece) {
        if (core.sectionWithRun) {
            MoveFineLinesToBlockLayer(piece);
            core.sectionWithPieces.push_back(piece);
        }
    };
    const NearCandidates runNear(drawing.objects);
    for (host::ObjectId part : drawing.objects) {
        const int kind = DuctCore_GetPartKindDetail(part);
        // Duct pieces and risers wait for the second loop, which needs the fitting pieces made in
        // this one.
        if (kind == -1 || kind == kPieceKind || kind == kRiserKind)
            continue;
        host::ObjectId piece;
        if (!DrawFittingSection(runNear, part, frame, piece))
            continue;
        // The pair is entered here, before the second loop, so that the duct pieces can find this
        // fitting's section piece by its plan part.
        result.Add(part, piece);
        JoinSectionGroup(group, piece, drawing.extents[1]);
        remade(piece);
    }
    // Duct pieces and risers join the group themselves: a band trimmed at a fitting piece hands
    // its membership on to the pieces that replace it.
    const NearCandidates sourcesNear(work.sources);
    // Built only now, so that the result and the near candidates cover the equipment and fittings
    // paired above.
    const DuctRunParts run{result, sourcesNear, group, equipment, core.sectionWithRun};
    for (host::ObjectId part : drawing.objects) {
        const int kind = DuctCore_GetPartKindDetail(part);
        host::ObjectId piece;
        if (kind == kPieceKind) {
            // The part's plan link is the only way to the earlier piece, so it is followed before
            // drawing gives the part a new link.
            const host::ObjectId earlier = EarlierSectionPiece(part);
            if (!earlier.IsNull())
                (void)RuleComn_eraseAll(earlier);
            if (!DrawDuctPieceSection(part, run, frame, piece))
                continue;
        } else if (kind == kRiserKind) {
            if (!DrawRiserSection(part, run, frame, piece))
                continue;
        } else {
            continue;
        }
        // The null group keeps this from joining the piece a second time; only its extents are
        // added.
        JoinSectionGroup(host::ObjectId(), piece, drawing.extents[1]);
        remade(piece);
    }
    // Last, since the filter reads S401 from finished pieces; duct pieces and risers pass it
    // untouched.
    if (frame.HasRange())
        FilterByHeight(work.elements, frame.upper, frame.lower, true);
}

void DrawEquipmentSectionRun(tarvo::SectionDrawing& drawing, tarvo::SectionWork& work)
{
    if (LoadDuctViewTable() != 0)
        return;
    const int angle = static_cast<int>(drawing.angleDeg);
    const std::wstring letter = SectionLetterOfAngle(angle);
    DuctSectionState& state = DuctSections();
    state.equipmentLetter = letter;
    const double upper = drawing.upperWindow;
    const double lower = drawing.lowerWindow;
    // A call with a range starts a new group each time, while calls without one go on filling the
    // last group. If none can be made the id is null, and pieces are then drawn ungrouped.
    if (upper != lower || state.equipmentGroup.IsNull()) {
        host::ObjectId made;
        state.equipmentGroup = CreateNamedGroup(L"*", made) == 0 ? made : host::ObjectId();
    }
    GrowByPartExtents(drawing.objects, drawing.extents[0]);
    SectionResultIndex result(work.sources, work.elements);
    if (NoSectionHeightLimit(upper, lower)) {
        EquipmentPass pass;
        // Unlike the duct run, only letter F takes the base angle into account here: with a base
        // angle of 30 the turn is -30, and letter A stays at 0.
        pass.turn = (letter == L"C" || letter == L"D") ? 180.0
                    : letter == L"F"                   ? -SectionBaseAngle()
                                                       : 0.0;
        pass.eraseEarlier = false;
        (void)SectionEquipment(drawing.objects, angle, letter, pass, result, state.equipmentGroup,
                               drawing.extents[1]);
    }
    // Pieces of kind -1 are measured here too, whereas the duct run spares them.
    if (upper != lower)
        FilterByHeight(work.elements, upper, lower, false);
}

void DrawDuctSectionByLetter(const host::ObjectIdList& parts, double upper, double lower,
                             const std::wstring& letter, std::array<host::Extents3d, 2>& extents,
                             const host::Point3d& p, double angleDeg)
{
    DrawSectionRunByLetter(&DrawDuctSectionRun, parts, upper, lower, letter, extents, p, angleDeg);
}

void InstallDuctSectionBuilders()
{
    tarvo::SectionMakers& makers = tarvo::SectionMakerRegistry();
    // A section command opens the duct palette as the user's drawing would; a route carried into
    // its section while it is committed draws with the palette's model as it is, and opens none.
    makers.ductDrawer = [](tarvo::SectionDrawing& drawing, tarvo::SectionWork& work) {
        (void)DuctView_EnsureDuctPalette();
        DrawDuctSectionRun(drawing, work);
    };
    makers.equipmentDrawer = &DrawEquipmentSectionRun;
    tarvo::duct::SetSectionFromPlanRoutine(
        [](const host::ObjectIdList& objects, const std::wstring& code, double angleDeg) {
            // The extents are needed only to make the call and are dropped afterwards; the zero
            // heights give upper and lower the same value.
            std::array<host::Extents3d, 2> extents;
            DrawDuctSectionByLetter(objects, 0.0, 0.0, code, extents, host::Point3d(), angleDeg);
        });
    tarvo::duct::SetSectionPieceReplaceRoutine(&ReplaceSectionPieceAtFitting);
}

}  // namespace tarvo::section::duct

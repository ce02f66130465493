// The phases of the pipe section engine and its treatment of fittings and equipment.
#include "tarvo/routeedit/section/pipe_section_engine.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/engine/section/route_section.h"
#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/pipe_segment_section.h"
#include "tarvo/routeedit/section/route_part_section.h"
#include "tarvo/routeedit/section/section_3d_objects.h"
#include "tarvo/routeedit/section/section_connected_parts.h"
#include "tarvo/routeedit/section/section_engine_phases.h"
#include "tarvo/routeedit/section/section_engine_run.h"
#include "tarvo/routeedit/section/section_entity_turn.h"
#include "tarvo/routeedit/section/section_groups.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace {

using tarvo::section::SectionEngineRun;

// Runs one section drawing from start to end. DrawRouteSection fills a SectionEngineRun, turns the
// plan where the direction asks for it, sends each object through DrawElement, then draws the
// risers gathered meanwhile and does the addin and nozzle steps. Risers come after the rest
// because their ends are judged by section pieces already drawn. The lists shared through
// PipeSections() are copied into the run and stored back at the end. Once run.stopped is set, the
// remaining drawing is skipped, but the lists are still stored and the plan is still turned back.
constexpr int kEquipment = 0;
constexpr int kRoutePiece = 1;
constexpr int kRiser = 7;

std::wstring EngineAttribute(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

// A slope of exactly 1 or -1 counts as level here, like 0; 0.01 counts as sloped.
bool IsSlopedPiece(host::ObjectId id)
{
    if (PipeComn_PgetPartsType(id) != kRoutePiece)
        return false;
    const double slope = std::fabs(host::WtoF(EngineAttribute(id, L"S402")));
    return slope != 0.0 && slope != 1.0;
}

// Each sloped piece goes to the very front, so sloped pieces end up in reverse order and the
// others keep theirs: level a, sloped b, level c, sloped d become d, b, a, c.
host::ObjectIdList SlopedPiecesFirst(const host::ObjectIdList& ids)
{
    host::ObjectIdList ordered;
    for (host::ObjectId id : ids) {
        if (!ordered.empty() && IsSlopedPiece(id))
            ordered.insert(ordered.begin(), id);
        else
            ordered.push_back(id);
    }
    return ordered;
}

// Scales from 30 to below 100 are raised by a quarter, those below 1 or from 200 up lowered by a
// fifth: 50 gives 0.625, 100 gives 1.0 and 200 gives 1.6.
double EngineScaleFactor()
{
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    if ((scale >= 30.0 && scale < 100.0))
        scale *= 1.25;
    else if (scale < 1.0 || scale >= 200.0)
        scale *= 0.8;
    return scale / 100.0;
}

// The result is in degrees. Only the four capital letters have a fixed angle; another code, an
// empty one included, gets the free angle.
double AngleOfCode(const std::wstring& code, double freeAngleDeg)
{
    if (code == L"A")
        return 0.0;
    if (code == L"B")
        return 270.0;
    if (code == L"C")
        return 180.0;
    if (code == L"D")
        return 90.0;
    return freeAngleDeg;
}

bool Lists(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A riser can be met in the list and again through several parts touching it; it is still drawn
// once, in the order of first meeting.
void AddRiserOnce(SectionEngineRun& run, host::ObjectId riser)
{
    if (!Lists(run.risers, riser))
        run.risers.push_back(riser);
}

// The part's section, or none when a route piece of the list draws it.
void DrawPartOfList(SectionEngineRun& run, host::ObjectId part)
{
    const bool equipment = PipeComn_PgetPartsType(part) == kEquipment;
    // Kept for the restore at the end of the method. A return added in between would leave the
    // equipment's weight on the pieces drawn afterwards.
    const host::LineWeight routeWeight = gblComn_lineWeight;
    if (equipment)
        gblComn_lineWeight = gblComn_kikiLineWeight;

    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(part, touching, 0, 0);
    // A riser touching the part is drawn even when the list doesn't hold it, unless sectionWithRun
    // limits the section to the list.
    for (host::ObjectId id : touching)
        if (PipeComn_PgetPartsType(id) == kRiser && (!state.sectionWithRun || Lists(run.ids, id)))
            AddRiserOnce(run, id);

    host::ObjectIdList pieces;
    CollectConnectedSectionParts(run.ids, part, pieces, 1, 0, nullptr, false);
    // With a route piece at it, the part is left to DrawSegmentSection, which draws it through
    // DrawFitting and fits the piece's end to it; drawing it here too would double it.
    if (pieces.empty()) {
        host::ObjectId section;
        std::wstring why;
        if (DrawRoutePartSection(part, L"SDNM", run.scaleFactor, run.transform, run.parts, section,
                                 run.upper, run.lower, run.code, run.centre, {}, &why) != 0) {
            tarvo::section::SayPartSectionRefused(part, why);
        } else {
            tarvo::section::JoinSectionRun(run, section);
            if (state.nozzleMode && state.nozzleReflection) {
                // Only the first string of the record is replaced, by the handle of the reference
                // equipment. A missing record starts as two empty strings, and further strings are
                // kept.
                host::StringList nozzle = hostutil::XDataStrings(part, L"KX_NOZZLE")
                                              .value_or(host::StringList{L"", L""});
                const std::wstring owner =
                    KxceComn_GetHandleStringById(state.nozzleReferenceEquipment);
                if (nozzle.empty())
                    nozzle = {owner, L""};
                else
                    nozzle[0] = owner;
                (void)hostutil::WriteXDataStrings(section, L"KX_NOZZLE", nozzle);
                state.nozzles.push_back(section);
            } else if (state.nozzleMode) {
                state.nozzleEquipment = section;
            } else if (state.addinSectionFlag != 0) {
                run.addinPieces.push_back(section);
            }
        }
    }
    gblComn_lineWeight = routeWeight;
}

void DrawElement(SectionEngineRun& run, host::ObjectId id)
{
    // Route pieces and risers are decided before S3DK is read, so that mark has no effect on them.
    const int kind = PipeComn_PgetPartsType(id);
    if (kind == kRoutePiece) {
        DrawSegmentSection(run, id);
    } else if (kind == kRiser) {
        AddRiserOnce(run, id);
    } else if (kind == 12 || kind == -1 || EngineAttribute(id, L"S3DK") == L"1") {
        (void)SectionOf3DObject(id, run.code);
    } else {
        DrawPartOfList(run, id);
    }
}

// Adapts a request to DrawRouteSection. The parts are copied because the engine reorders its list,
// a null transform means identity, equal levels of 0 mean no height limits, and the angle changes
// its sign. The plan extents are dropped.
host::Extents3d DrawRequestedSection(const tarvo::pipe::RouteSectionRequest& request)
{
    host::ObjectIdList ids = request.parts;
    host::Extents3d plan, section;
    const host::Matrix3d transform =
        request.transform != nullptr ? *request.transform : host::Matrix3d::Identity();
    DrawRouteSection(ids, transform, 0.0, 0.0, request.directionCode, plan, section,
                     host::Point3d(), -request.angleDeg, request.group);
    return section;
}

}  // namespace

void DrawRouteSection(host::ObjectIdList& ids, const host::Matrix3d& transform, double upper,
                      double lower, const std::wstring& code, host::Extents3d& planExtents,
                      host::Extents3d& sectionExtents, const host::Point3d& centre,
                      double freeAngleDeg, host::ObjectId group,
                      const host::Point3d* riserReference)
{
    SetSectionDirectionCode(code);
    if (ids.empty())
        return;
    ids = SlopedPiecesFirst(ids);

    SectionEngineRun run;
    run.ids = ids;
    run.transform = transform;
    run.upper = upper;
    run.lower = lower;
    run.centre = centre;
    run.planExtents = &planExtents;
    run.sectionExtents = &sectionExtents;
    if (riserReference != nullptr)
        run.riserReference = *riserReference;
    run.group = group;
    // Failing here is still harmless to the plan, since it hasn't been turned yet.
    if (run.group.IsNull() && CreateNamedGroup(L"*", run.group) != 0)
        return;
    run.scaleFactor = EngineScaleFactor();
    // Measured before the turn, so planExtents holds the plan as it lies in the drawing.
    for (host::ObjectId id : run.ids)
        if (host::OpenForRead<host::BlockReference>(id))
            (void)KxComn_getBlockRefGeomExtents(id, planExtents, host::Matrix3d::Identity(), 0);

    tarvo::section::PipeSectionState& state = tarvo::section::PipeSections();
    bool turned = false;
    host::ObjectIdList turning;
    if (state.nozzleReflection) {
        run.angleDeg = 0.0;
        run.code = code;
    } else {
        run.angleDeg = AngleOfCode(code, freeAngleDeg);
        const bool axis = code == L"A" || code == L"B" || code == L"C" || code == L"D";
        // With another code the plan is turned by the free angle and the parts are then drawn as
        // for "A"; the code passed in stays the stored direction code.
        run.code = axis ? code : L"A";
        if (code != L"A") {
            turning = run.ids;
            // Asks for the caller's group, not run.group, which is no longer null here. With a
            // group given, parts connected to the list turn along with it.
            if (!group.IsNull())
                for (host::ObjectId id : run.ids) {
                    host::ObjectIdList connected;
                    (void)RuleComn_getGroupRootIDs(id, connected, 0, 0);
                    for (host::ObjectId part : connected)
                        if (!Lists(turning, part))
                            turning.push_back(part);
                }
            // The call gets a copy, so turning still names the same entities for the turn back.
            host::ObjectIdList consumed = turning;
            RotateSectionEntities(consumed, run.angleDeg, false, centre, nullptr);
            turned = true;
        }
    }
    SetSectionViewAngle(run.angleDeg);
    run.parts.planParts = state.planObjects;
    run.parts.sections = state.sectionPieces;

    for (host::ObjectId id : run.ids) {
        if (run.stopped)
            break;
        // An id that can't be opened, such as an erased object's, is passed over.
        if (host::OpenForRead<host::DbObject>(id))
            DrawElement(run, id);
    }
    for (host::ObjectId riser : run.risers) {
        if (run.stopped)
            break;
        DrawRiserSection(run, riser);
    }

    if (!run.stopped) {
        if (state.addinSectionFlag != 0 && !state.nozzleMode)
            MarkAddinSectionPieces(run);
        if (state.nozzleMode && !state.nozzleReflection)
            LinkNozzleSectionPiece(run);
        if (state.nozzleReflection)
            ReflectNozzleSectionPieces();
    }

    state.planObjects = run.parts.planParts;
    state.sectionPieces = run.parts.sections;
    // Undoes the turn with the opposite angle about the same centre. It must stay outside the test
    // of run.stopped, or a stopped run would leave the plan turned.
    if (turned) {
        host::ObjectIdList consumed = turning;
        RotateSectionEntities(consumed, -run.angleDeg, true, centre, nullptr);
    }
}

void RegisterPipeSectionEngine()
{
    tarvo::pipe::SetRouteSectionDrawer(&DrawRequestedSection);
}

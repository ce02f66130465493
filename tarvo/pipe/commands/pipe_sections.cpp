// The pipe linked-section commands and the section rebuild they share.
#include "tarvo/pipe/commands/pipe_sections.h"

#include "hostutil/annotation.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/pipe/commands/pipe_section_risers.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/edit/section_transfer.h"
#include "tarvo/pipe/engine/section/plan_from_section.h"
#include "tarvo/pipe/engine/section/route_section.h"
#include "tarvo/pipe/engine/section/section_link.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/linked_routes.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"
#include "host/ui/pump.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace tarvo::pipe {
namespace {

namespace ids = pipe_view;

// Rebuilds the section drawings linked to a pipe plan. The parts come from a selection, from the
// recorded route handles or from the group of the last drawn piece, and drawing them goes through
// PipeComn_RebuildSections, which settles target and direction, draws the level ladder while the
// plan is still current and then works inside the partner document. Direction, spacing and
// collected extents travel in the shared Sections() state, while SectionMemory() holds what must
// outlast a call. InstallPipeSections has to run before the shared section code or the palette
// timer can reach these routines.
constexpr int kPipeSectionKind = 1;
constexpr double kMarkMarginStyles = 7.0;  // the mark's margin g in text-style heights
constexpr wchar_t kDrawCommandName[] = L"KX_MAKE_PIPE";
constexpr wchar_t kConstCommandName[] = L"KX_PIPE_CONST";

// What the pipe section commands keep between calls: the direction code of the all-sections
// mode, the free section angle last used and the checks the plan wait made.
struct PipeSectionMemory {
    // Empty until the first all-sections rebuild without an explicit code fills it; later ones
    // reuse it until InstallPipeSections resets the memory.
    std::wstring allSectionsCode;
    // Kept with the sign typed in the palette; the engine gets it negated.
    double freeAngleDeg = 0.0;
    int planWaitChecks = 0;
};

PipeSectionMemory& SectionMemory()
{
    static PipeSectionMemory memory;
    return memory;
}

host::Document* PipeSectionCurrentDoc()
{
    return host::DocumentManager::Get().Current();
}

// Only the exact value "NO" selects the rebuild from recorded handles; with any other value the
// two commands go to the shared section command body.
bool PipeSectionsByRecord()
{
    return ReadOption(L"SECTION_ALL_CREATE") == L"NO";
}

host::WindowHandle PipeSectionPaletteHandle()
{
    CPipeView* palette = LivePipePalette();
    return palette != nullptr ? palette->Handle() : host::WindowHandle();
}

// A missing palette, a missing control and an empty box all give an empty string, so a caller
// cannot tell them apart.
std::wstring PipeSectionPaletteText(int id)
{
    CPipeView* palette = LivePipePalette();
    if (palette == nullptr)
        return {};
    const host::WindowHandle control = palette->Item(id);
    return control.IsNull() ? std::wstring() : control.Text();
}

// Never empty: "A" is used when there is no palette window or its list yields no code.
std::wstring PaletteDirectionCode()
{
    std::wstring code;
    const host::WindowHandle palette = PipeSectionPaletteHandle();
    if (!palette.IsNull())
        (void)KxceComn_GetDirectionCode(palette, ids::kSectionDirectionList, code);
    return code.empty() ? std::wstring(L"A") : code;
}

// An explicit code wins and leaves the kept one alone. Otherwise a normal rebuild reads the
// palette afresh, while all-sections mode freezes its first answer: if the palette gave "B" at the
// first call and shows "C" at the second, the second still draws "B".
std::wstring RequestedDirection(const std::wstring* code, bool allSections)
{
    if (code != nullptr)
        return *code;
    if (!allSections)
        return PaletteDirectionCode();
    std::wstring& kept = SectionMemory().allSectionsCode;
    if (kept.empty())
        kept = PaletteDirectionCode();
    return kept;
}

// The angle the section engine turns an "F" section by: the palette's free angle, when it has the
// box (option ARBITRARYCORNERSECTION), negated; 0 otherwise.
double SectionAngleFor(const std::wstring& code)
{
    CPipeView* palette = LivePipePalette();
    if (code != L"F" || palette == nullptr)
        return 0.0;
    const host::WindowHandle box = palette->Item(ids::kSectionAngleEdit);
    if (box.IsNull())
        return 0.0;
    // With 30 in the box, 30.0 is remembered and -30.0 is returned.
    SectionMemory().freeAngleDeg = host::WtoF(box.Text());
    return -SectionMemory().freeAngleDeg;
}

// Takes ownership: if model space cannot be opened, the entity is deleted when the pointer goes
// out of scope.
void AppendMarkEntity(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (space)
        (void)space->AppendEntity(std::move(entity));
}

double MarkMargin()
{
    double styleHeight = 0.0;
    (void)ApiComn_GetTextStyle(&styleHeight, nullptr);
    // A style height of 2.5 at a global scale of 100 gives 2.5 * 100 * 7 = 1750 drawing units.
    return styleHeight * KxComn_GetGlobalScale() * kMarkMarginStyles;
}

// The extents' left edge moved left by the margin; the origin stands for empty extents.
void WidenLeft(host::Extents3d& extents, double margin)
{
    const host::Point3d corner = extents.IsValid() ? extents.Min() : host::Point3d();
    // Only the left edge can move for a positive margin, as the added point keeps the corner's y
    // and z. With the corner at x = 500 and a margin of 1750 the new left edge is -1250.
    extents.AddPoint(host::Point3d(corner.x - margin, corner.y, corner.z));
}

// Whether the section already labels level 0 on the level-text layer: the ladder's "FL±0", or
// that of an earlier base line.
bool HasLevelZeroLabel(const host::Database& db)
{
    // The comparison uses the same resource text and layer that DrawSectionMark writes, so a label
    // from an earlier rebuild is recognised and not stacked again. The match is exact.
    const std::wstring label = LoadText(res::kSectionLevelZero);
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return false;
    for (host::ObjectId id : space->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id))
            if (text->Layer() == kSectionTextLayer && text->TextString() == label)
                return true;
    return false;
}

// The red base line from -planRightX to planRightX and, unless level 0 is labelled already,
// "FL±0" right-aligned at the left edge of the (widened) extents plus the margin.
void DrawSectionMark(host::Database& db, const host::Extents3d& extents, double planRightX,
                     double margin)
{
    // Asked before anything is appended, so the answer concerns earlier content only.
    const bool labelled = HasLevelZeroLabel(db);
    const double scale = KxComn_GetGlobalScale();
    auto line = std::make_unique<host::Line>(host::Point3d(-planRightX, 0, 0),
                                             host::Point3d(planRightX, 0, 0));
    (void)line->SetLinetype(L"CONTINUOUS");
    (void)line->SetLayer(kSectionLineLayer);
    // The caller has already widened the extents by the same margin, so adding it back gives the
    // edge of the drawn parts: -1250 + 1750 = 500.
    const host::Point3d textAt(extents.Min().x + margin, 0, 0);
    // The global scale serves as the text height; 1.0 replaces a scale of 0 or less, so the height
    // stays positive.
    auto text = std::make_unique<host::Text>(textAt, LoadText(res::kSectionLevelZero),
                                             scale > 0 ? scale : 1.0);
    (void)text->SetHorizontalMode(host::TextHorzMode::Right);
    (void)text->SetVerticalMode(host::TextVertMode::Bottom);
    (void)text->SetAlignmentPoint(textAt);
    (void)text->SetLayer(kSectionTextLayer);
    // The raw pointers are borrowed from the two owners, so this loop must run before the moves
    // below empty them.
    for (host::Entity* entity :
         {static_cast<host::Entity*>(line.get()), static_cast<host::Entity*>(text.get())}) {
        (void)entity->SetColorIndex(1);
        (void)entity->SetLineWeight(host::LineWeight::W000);
    }
    AppendMarkEntity(db, std::move(line));
    // An unneeded label is simply not appended and is deleted with its owner at the end of the
    // function.
    if (!labelled)
        AppendMarkEntity(db, std::move(text));
}

// The palette's linked-drawing target: the part's counterpart in the section and its point.
void PointPaletteAt(host::ObjectId part, host::Document& section)
{
    CPipeView* palette = LivePipePalette();
    if (palette == nullptr)
        return;
    host::Point3d point;
    host::ObjectId linked;
    // Without a link the palette keeps its previous target; otherwise the three fields change
    // together, so that object, point and document belong to each other.
    if (KxceComn_GetPlaneLink(part, section, &point, &linked) != 0)
        return;
    palette->m_linkTarget = linked;
    palette->m_linkPoint = point;
    palette->m_pLinkDocument = &section;
}

// The level ladder of the section; drawn only into the current document's partner, which the
// ladder routine works in.
void DrawPipeSectionLadder(const host::ObjectIdList& parts, host::Document& target)
{
    host::Document* partner = nullptr;
    if (!CSecCtrl::GetPlanRecord(PipeSectionCurrentDoc(), partner) || partner != &target)
        return;
    // The ladder routine gets its own copy, so the caller's list cannot change before the parts
    // themselves are drawn.
    host::ObjectIdList levels = parts;
    KxceComn_DrawSectionLevels(levels, PipeSectionPaletteHandle(), false);
}

// The first field of the part's KX_LINK record: "0" equipment or library part, "1" route part.
bool IsPipeSectionSource(host::ObjectId id)
{
    const auto link = hostutil::XDataStrings(id, kxcomn::kLinkApp);
    if (!link || link->empty())
        return false;
    // Without a bar, find returns npos and substr takes the whole field. "1|25" gives "1" and is
    // accepted; "10|25" gives "10" and is refused, since the full field is compared.
    const std::wstring kind = link->front().substr(0, link->front().find(L'|'));
    return kind == L"0" || kind == L"1";
}

host::StringList* PipeLinkedRoutes()
{
    const int index = KxceComn_FindDocSelData(PipeSectionCurrentDoc());
    if (index < 0)
        return nullptr;
    // Points into the selection data of the current document, so adding or pruning handles through
    // it changes the record itself.
    return &SelectionDataList()[static_cast<std::size_t>(index)]->sectionHandles;
}

// The user's selection: program objects only unless solids are drawn too. Cancelled or empty:
// nothing.
host::ObjectIdList SelectPipeSectionObjects(bool withSolids)
{
    return SelectLinkedObjects(PipeSectionCurrentDoc(), withSolids).value_or(host::ObjectIdList());
}

host::ObjectIdList KeptSectionSources(const host::ObjectIdList& selected, bool withSolids)
{
    host::ObjectIdList kept;
    for (host::ObjectId id : selected) {
        // Tested before the link record, so a solid picked together with the pipes is not passed
        // on as a route part even if it carries such a record.
        if (withSolids && IsSolidOrAecMember(id))
            continue;
        if (IsPipeSectionSource(id))
            kept.push_back(id);
    }
    return kept;
}

// Each section document of the current plan in record order: the sections drawn there with its
// direction, then the plan link of the last part recorded in the record's slots for it (the live
// record looked up again for each write: the drawing in between may change what it holds).
void DrawInEverySectionDocument(const host::ObjectIdList& parts)
{
    host::Document* plan = PipeSectionCurrentDoc();
    // The loop runs over this local record, so its section list and indexes stay fixed while
    // drawing changes the live one.
    SecPlanRecord record;
    if (parts.empty() || CSecCtrl::FindPlanOfDocument(&record, plan) == 0)
        return;
    for (std::size_t i = 0; i < record.sections.size(); ++i) {
        host::Document* section = record.sections[i];
        // A null section is passed over without renumbering the others; i must keep matching the
        // slots written below.
        if (section == nullptr)
            continue;
        const std::wstring code = record.Section(i).code;
        // Each document gets its own base line and view, because the call zooms and is not in
        // all-sections mode.
        PipeComn_RebuildSections(parts, nullptr, section, &code, true, false);
        host::Point3d point;
        host::ObjectId linked;
        (void)KxceComn_GetPlaneLink(parts.back(), *section, &point, &linked);
        SecPlanRecord* live = nullptr;
        if (CSecCtrl::FindLivePlanOfDocument(live, plan) == 0 || live == nullptr)
            continue;
        // The lists grow just far enough and never shrink: with one entry and i = 2 they become
        // three long, the middle one left at its default.
        if (live->objectIds.size() <= i)
            live->objectIds.resize(i + 1);
        if (live->origins.size() <= i)
            live->origins.resize(i + 1);
        live->objectIds[i] = linked;
        live->origins[i] = point;
    }
}

void StopPipePlanWait(const host::WindowHandle& palette)
{
    (void)host::StopTimer(palette, kPipePlanWaitTimer);
    // Both endings of the wait, plan found or given up, pass here, so the next wait counts from
    // zero.
    SectionMemory().planWaitChecks = 0;
}

// The main plug-in's section update of changed plan parts: the parts handed over to the linked
// section as they are.
void TransferPipeUpdate(host::ObjectIdList& parts, const host::Matrix3d& transform)
{
    PipeComn_TransferToSection(std::move(parts), transform);
    // Leaves the caller's list empty whether or not the transfer took over its contents.
    parts.clear();
}

}  // namespace

// Handles the two stages of the wait: the first timer polls the document role, and its success
// starts the second, which sends the commands. False tells the caller that the timer belongs to
// something else.
bool PipeSection_OnWaitTimer(std::uintptr_t timerId)
{
    const host::WindowHandle palette = PipeSectionPaletteHandle();
    if (timerId == kPipePlanWaitTimer) {
        int& checks = SectionMemory().planWaitChecks;
        ++checks;
        // The role is tested before the limit, so a plan that appears at the twentieth check,
        // about 20 seconds after the start, is still accepted.
        if (CSecCtrl::GetDocumentRole(PipeSectionCurrentDoc()) ==
            CSecCtrl::kPlanWithSectionsRole) {
            StopPipePlanWait(palette);
            (void)host::StartTimer(palette, kPipePlanSettleTimer, kPipePlanSettleMs);
        } else if (checks >= kPipePlanWaitChecks) {
            // Given up silently: the user can press the button again.
            StopPipePlanWait(palette);
        }
        return true;
    }
    // The settle timer is stopped before the commands are sent, since a host timer left running
    // would send them again at its next tick.
    if (timerId == kPipePlanSettleTimer) {
        (void)host::StopTimer(palette, kPipePlanSettleTimer);
        (void)ApiComn_sendCommand(L"CANCELCMD", false, false, true);
        (void)ApiComn_sendCommand(kConstCommandName, true, false, true);
        return true;
    }
    return false;
}

void InstallPipeSections()
{
    // Done first so that a reset starts with no kept direction, no angle and no counted checks.
    SectionMemory() = PipeSectionMemory{};
    SectionMakers& makers = SectionMakerRegistry();
    // These three entries are how the shared section code reaches pipes: all-sections rebuild,
    // separate documents, and update of changed parts. Each of the routines empties the list it is
    // given.
    makers.pipe = &PipeSection_RebuildAll;
    makers.pipeSeparate = &PipeSection_MarkAllDocs;
    makers.pipeUpdate = &TransferPipeUpdate;
    SetPaletteTimerHandler(&PipeSection_OnWaitTimer);
    SetSectionWaitStarter(&PipeSectionWaitWorker);
    SetSectionRebuildRoutine(&PipeView_RebuildLinkedSections);
    InstallSectionMirroring();
}

}  // namespace tarvo::pipe

void PipeComn_RebuildSections(const host::ObjectIdList& parts, const host::ObjectId* part,
                              host::Document* section, const std::wstring* code, bool zoom,
                              bool allSections)
{
    using namespace tarvo;
    using namespace tarvo::pipe;
    host::Document* current = PipeSectionCurrentDoc();
    if (parts.empty() || current == nullptr)
        return;
    // Measured on the plan, not on the section, because it fixes the length of the base line: a
    // largest x of 12000 gives a line from -12000 to 12000.
    const double planRightX = host::DrawingExtentsMax(current->GetDatabase()).x;
    host::Document* target = section;
    // The plan record is consulted only when the caller named no section; a section passed in is
    // used as it is.
    if (target == nullptr && !CSecCtrl::GetPlanRecord(current, target))
        return;
    // The plan must never be its own target, or the section would be drawn over it.
    if (target == nullptr || target == current)
        return;
    const std::wstring direction = RequestedDirection(code, allSections);
    SectionState& state = Sections();
    // Set before the ladder and the route drawing are called, as both run on this shared state's
    // side of the rebuild.
    state.directionCode = direction;
    state.intervalMm = host::WtoF(PipeSectionPaletteText(ids::kSpacingEdit));
    // Must come before the scope below: the ladder compares the target with the partner of the
    // current document, and that has to be the plan still.
    DrawPipeSectionLadder(parts, *target);

    {
        // The braces set the lifetime of the scope: leaving them, also by the early return, ends
        // the work in the partner document.
        PartnerDocumentScope scope(*target);
        if (!scope.IsOpen())
            return;
        // The work database points at the section just for the route drawing and the risers, and
        // is set back to null before the palette target and the mark.
        KxComn_workDatabase(&target->GetDatabase());
        const RouteSectionRequest request{parts, nullptr, direction, SectionAngleFor(direction),
                                          {}};
        host::Extents3d extents = PipeComn_DrawRouteSection(request);
        // Runs after the route drawing because it looks up the counterparts of the plan parts in
        // the section.
        PipeComn_CompleteSectionRisers(parts, *target);
        KxComn_workDatabase(nullptr);
        if (part != nullptr)
            PointPaletteAt(*part, *target);

        const double margin = MarkMargin();
        // The widening comes before the view is computed, so the room for the level label is part
        // of the view. In all-sections mode no label is drawn here and the extents stay unwidened.
        if (!allSections)
            WidenLeft(extents, margin);
        host::ViewParams view = host::CurrentView();
        KxceComn_SetViewFromSysVars(view, extents);
        // All-sections mode collects the extents of successive calls in the shared state in place
        // of a mark per call.
        if (allSections)
            state.extents.AddExtents(extents);
        else
            DrawSectionMark(target->GetDatabase(), extents, planRightX, margin);
        // The view is computed in either case, but without zoom it is not applied and the user's
        // view stays.
        if (zoom)
            (void)host::SetCurrentView(view);
        target->Regen();
        host::UpdateDisplay();
    }
    state.work.Clear();
}

// Redraws what is recorded, without asking for a selection. Handles are pruned in place, and since
// zoom is off, repeated rebuilds do not move the view.
void PipeView_RebuildLinkedSections()
{
    using namespace tarvo;
    using namespace tarvo::pipe;
    if (!PipeSectionsByRecord()) {
        RunLinkedSectionCommand(L"KX_PIPE_RECONST", kPipeSectionKind, true);
        return;
    }
    host::StringList* handles = PipeLinkedRoutes();
    const host::Database* db = host::WorkingDatabase();
    if (handles == nullptr || db == nullptr)
        return;
    // Handles that no longer resolve stay; objects that resolve but cannot be opened go.
    host::ObjectIdList kept =
        PruneLinkedRoutes(*handles, *db, &IsPipeSectionSource, UnresolvedRoute::Keep);
    if (!kept.empty())
        PipeComn_RebuildSections(kept, nullptr, nullptr, nullptr, false, false);
}

// Draws newly selected parts and then brings the recorded routes up to date. With one shared
// section document the new parts are also added to the record; with separate documents each is
// drawn in turn and the record is left as it is.
void PipeView_MakeLinkedSections()
{
    using namespace tarvo;
    using namespace tarvo::pipe;
    if (!PipeSectionsByRecord()) {
        RunLinkedSectionCommand(kConstCommandName, kPipeSectionKind, false);
        return;
    }
    const bool withSolids = ReadOption(L"SECTION_SOLID") == L"ON";
    PostActivateToDocument();
    const host::ObjectIdList kept =
        KeptSectionSources(SelectPipeSectionObjects(withSolids), withSolids);
    if (kept.empty())
        return;
    if (!SeparateSectionDocuments()) {
        PipeComn_RebuildSections(kept, nullptr, nullptr, nullptr, true, false);
        // The parts are recorded after their first drawing and before the full rebuild, so that
        // the rebuild includes them. A document without selection data has no record to extend and
        // goes on to the plain rebuild at the end.
        if (host::StringList* handles = PipeLinkedRoutes()) {
            AddLinkedRoutes(*handles, kept);
            // The recorded routes, the new ones among them, made once: this is the rebuild.
            KxceComn_MakeAllSections(kPipeSectionKind);
            // Returning here keeps the rebuild at the end from running a second time.
            return;
        }
    } else {
        DrawInEverySectionDocument(kept);
    }
    PipeView_RebuildLinkedSections();
}

void KxceComn_MakeAllSections(int routeKind)
{
    if (routeKind == tarvo::pipe::kPipeSectionKind)
        PipeView_RebuildLinkedSections();
}

// Shows the section of the whole group of the last drawn piece, then resumes pipe drawing from
// that piece's end. An empty route, a missing group or a group without members ends it before
// anything is drawn.
void PipeView_SectionOfLastRoute()
{
    using namespace tarvo::pipe;
    CPipeView* palette = LivePipePalette();
    if (palette == nullptr || palette->m_routeParts.empty())
        return;
    const host::ObjectId last = palette->m_routeParts.back();
    const host::ObjectId group = RuleComn_getGroupID(last, kPipeSectionKind);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0 || members.empty())
        return;
    // The last piece is passed along so that the palette's linked target moves to its counterpart.
    PipeComn_RebuildSections(members, &last, nullptr, nullptr, true, false);
    // Only a piece of kind 1 is drawn on from; for other kinds the section is still made, but no
    // command is started.
    if (PipeComn_PgetPartsType(last) != 1)
        return;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(last, start, end, false) != 0)
        return;
    (void)ApiComn_sendCommand(kDrawCommandName, false, true, false);
    // The order matters: the draw command is sent first, the drag is given the piece and its end,
    // and then the point is sent as input. An end at 1200.5, 300 is sent as
    // "1200.500000,300.000000", without z.
    CDrag::InitObjID(last, end, 0);
    const std::wstring point = host::Format(L"%lf,%lf", end.x, end.y);
    (void)ApiComn_sendCommand(point.c_str(), false, true, false);
}

void PipeSection_MarkAllDocs(host::ObjectIdList& parts)
{
    tarvo::pipe::DrawInEverySectionDocument(parts);
    parts.clear();
}

void PipeSection_RebuildAll(host::ObjectIdList& parts)
{
    // No section and no code are given, so the target is the current document's partner and the
    // direction is the kept one; the view is not changed.
    PipeComn_RebuildSections(parts, nullptr, nullptr, nullptr, false, true);
    parts.clear();
}

int PipeSectionWaitWorker()
{
    using namespace tarvo::pipe;
    const host::WindowHandle palette = PipeSectionPaletteHandle();
    if (palette.IsNull())
        return 0;
    // A wait started while an older one is still counting gets the full number of checks again.
    SectionMemory().planWaitChecks = 0;
    (void)host::StartTimer(palette, kPipePlanWaitTimer, kPipePlanWaitIntervalMs);
    return 0;
}

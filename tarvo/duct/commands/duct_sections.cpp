// The duct linked-section commands and the drawing step they share.
#include "tarvo/duct/commands/duct_sections.h"

#include "hostutil/annotation.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/common/section/section_follow.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/records/selection_data.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_buttons_common.h"
#include "tarvo/duct/palette/duct_view_ids.h"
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
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvo::duct {
namespace {

namespace ids = duct_view;

constexpr int kDuctSectionRouteKind = 2;
constexpr double kSectionFrameMarginStyles = 7.0;  // the frame's margin in text-style heights
constexpr int kSectionRoutePieceKind = 1;

host::Document* SectionCmdCurrentDoc()
{
    return host::DocumentManager::Get().Current();
}

// Only the value "NO" selects the drawing steps of this file; any other value, an empty one
// included, leaves both linked-section commands to the shared routines.
bool UseSharedSectionRoutines()
{
    return ReadOption(L"SECTION_ALL_CREATE") != L"NO";
}

bool SectionsInSeparateDocs()
{
    return ReadOption(L"断面連動") == L"MDI";
}

// The linked-route list of the current document; null when it has no selection-data record.
host::StringList* CurrentLinkedRoutes()
{
    const int index = KxceComn_FindDocSelData(SectionCmdCurrentDoc());
    if (index < 0)
        return nullptr;
    // The pointer reaches into the shared selection data, so what a caller adds to the list is
    // added to the document's own record.
    return &SelectionDataList()[static_cast<std::size_t>(index)]->sectionHandles;
}

// Without a palette the handle is null, which TakeSectionRequest takes as a sign to leave the
// direction and the spacing empty.
host::WindowHandle SectionPaletteHandle()
{
    CDuctView* palette = DuctPalette();
    return palette != nullptr ? palette->Handle() : host::WindowHandle();
}

std::wstring SectionPaletteText(int id)
{
    CDuctView* palette = DuctPalette();
    if (palette == nullptr)
        return {};
    // The control has to exist even for the level interval, although the text returned for that
    // one comes from the palette's member.
    const host::WindowHandle control = palette->Item(id);
    if (control.IsNull())
        return {};
    // The level interval is the model's; other controls answer for themselves.
    if (id == buttons::kSectionSpacingEdit)
        return palette->m_strLevelInterval;
    return control.Text();
}

// The direction code of the view direction the palette's model holds.
std::wstring SectionPaletteDirection()
{
    const CDuctView* palette = DuctPalette();
    return tarvo::DirectionCodeOf(
        palette != nullptr ? palette->FieldText(tarvo::duct::DuctPaletteField::ViewDirection)
                           : std::wstring());
}

// The direction code and spacing of the section request. A refresh uses the kept direction
// code; the first refresh that finds it empty fills it from the palette and takes the palette's
// spacing with it, later refreshes carry no spacing.
void TakeSectionRequest(bool refresh)
{
    SectionState& request = Sections();
    const host::WindowHandle palette = SectionPaletteHandle();
    std::wstring spacing;
    std::wstring code;
    if (refresh) {
        std::wstring& kept = DuctCommands().keptSectionDirection;
        // With "B" and 500 in the palette, the first refresh keeps "B" and requests an interval of
        // 500; the next one still uses "B" but leaves the spacing text empty. If the palette
        // yields an empty code, nothing is kept and the following refresh asks it again.
        if (kept.empty() && !palette.IsNull()) {
            kept = SectionPaletteDirection();
            spacing = SectionPaletteText(buttons::kSectionSpacingEdit);
        }
        code = kept;
    } else if (!palette.IsNull()) {
        code = SectionPaletteDirection();
        spacing = SectionPaletteText(buttons::kSectionSpacingEdit);
    }
    // Both fields are overwritten for each request, so a direction or interval from an earlier
    // drawing cannot carry over into this one.
    request.directionCode = code;
    request.intervalMm = host::WtoF(spacing);
}

// Takes ownership of the entity. If model space cannot be opened, the entity is destroyed with its
// pointer on return and nothing is added.
void AppendSectionFrameEntity(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (space)
        (void)space->AppendEntity(std::move(entity));
}

// The base line from -planRightX to planRightX and "FL±0" ending where the section begins; the
// extents are widened by the margin to the left first.
void DrawSectionFrame(host::Database& db, host::Extents3d& extents, double planRightX)
{
    double styleHeight = 0.0;
    (void)ApiComn_GetTextStyle(&styleHeight, nullptr);
    const double scale = KxComn_GetGlobalScale();
    // A text style height of 2.5 at a global scale of 100 gives a margin of 2.5 * 100 * 7 = 1750.
    const double margin = styleHeight * scale * kSectionFrameMarginStyles;
    const host::Point3d corner = extents.IsValid() ? extents.Min() : host::Point3d();
    extents.AddPoint(host::Point3d(corner.x - margin, corner.y, corner.z));
    const double left = extents.Min().x;

    // The line runs equally far to both sides of x = 0 because the section's coordinates can be
    // mirrored: direction "C" turns a plan x of 5000 into -5000, which still lies over the line.
    auto line = std::make_unique<host::Line>(host::Point3d(-planRightX, 0, 0),
                                             host::Point3d(planRightX, 0, 0));
    (void)line->SetLinetype(L"CONTINUOUS");
    (void)line->SetLayer(kSectionLineLayer);
    // Adding the margin back returns to the section's former left edge. With that edge at 1000 and
    // a margin of 1750, the widened extents start at -750 and the right-aligned text ends at 1000.
    const host::Point3d textAt(left + margin, 0, 0);
    auto text = std::make_unique<host::Text>(textAt, LoadText(res::kSectionLevelZero),
                                             scale > 0 ? scale : 1.0);
    (void)text->SetHorizontalMode(host::TextHorzMode::Right);
    (void)text->SetVerticalMode(host::TextVertMode::Bottom);
    (void)text->SetAlignmentPoint(textAt);
    (void)text->SetLayer(kSectionTextLayer);
    // The raw pointers only borrow the entities while the two unique pointers still own them, so
    // this loop has to stay ahead of the moves below.
    for (host::Entity* entity :
         {static_cast<host::Entity*>(line.get()), static_cast<host::Entity*>(text.get())}) {
        (void)entity->SetColorIndex(1);
        (void)entity->SetLineWeight(host::LineWeight::W000);
    }
    AppendSectionFrameEntity(db, std::move(line));
    AppendSectionFrameEntity(db, std::move(text));
}

void FrameSectionView(const host::Extents3d& extents)
{
    // The fit starts from the current view, so whatever it does not change is kept as it is.
    host::ViewParams view = host::CurrentView();
    KxceComn_SetViewFromSysVars(view, extents);
    (void)host::SetCurrentView(view);
}

// The section of the parts drawn in the current (target) document from the plan's database.
host::Extents3d DrawPartsSection(const host::ObjectIdList& parts, host::Database& planDb)
{
    CDuctView* palette = DuctPalette();
    SectionState& request = Sections();
    // The plan's database is the work database while the parts are read and drawn, and it is reset
    // to null right afterwards. A return added in between would leave it set for later callers.
    KxComn_workDatabase(&planDb);
    SectionDrawing drawing;
    drawing.objects = parts;
    // The first part fixes the base point of the whole section, so the order of the list matters
    // and the list must not be empty; DuctView_DrawSections turns an empty one away beforehand.
    drawing.base = RuleComn_getInsertPos(parts.front());
    const double corner =
        request.directionCode == L"F" ? host::WtoF(SectionPaletteText(ids::kCornerAngleEdit)) : 0.0;
    const int angle = SectionDirectionAngle(request.directionCode, corner);
    drawing.angleDeg = angle;
    drawing.origin = host::Point3d(SectionReferenceCoordinate(drawing.base, angle), 0, 0);
    // The work lists live in the shared section state and the piece list in the palette. They are
    // emptied before drawing so that nothing from an earlier section is mixed into this one.
    request.work.sources.clear();
    request.work.elements.clear();
    if (palette != nullptr)
        palette->m_routePieceIds.clear();
    DrawDuctSection(drawing, request.work);
    KxComn_workDatabase(nullptr);
    host::Extents3d extents;
    // Parts without valid extents are skipped. When none has any, the result stays invalid, and
    // callers test for that before they use it.
    for (const host::Extents3d& part : drawing.extents)
        if (part.IsValid())
            extents.AddExtents(part);
    return extents;
}

// The parts of the list whose KX_LINK first field reads as 0 (equipment) or 2 (route part).
bool IsSectionSource(host::ObjectId id)
{
    const int kind = LinkKindOf(id);
    return kind == 0 || kind == 2;
}

}  // namespace

// The cast cuts the fraction off towards zero: "F" with 30.7 gives -30, with -45 gives 45, and
// with 0.5 gives 0, the same as "A".
int SectionDirectionAngle(const std::wstring& code, double cornerAngleDeg)
{
    int angle = 0;
    if (code == L"B")
        angle = 270;
    else if (code == L"C")
        angle = 180;
    else if (code == L"D")
        angle = 90;
    else if (code == L"F" && cornerAngleDeg != 0.0)
        angle -= static_cast<int>(cornerAngleDeg);
    return angle;
}

double SectionReferenceCoordinate(const host::Point3d& insertPoint, int angleDeg)
{
    // The quarter turns are answered directly, which keeps them exact; sine and cosine of these
    // angles would leave small rounding errors in the coordinate.
    switch (angleDeg) {
        case 0:
            return insertPoint.x;
        case 270:
            return insertPoint.y;
        case 180:
            return -insertPoint.x;
        case 90:
            return -insertPoint.y;
        default:
            break;
    }
    const double radians = host::DegToRad(angleDeg);
    // For the point (1000, 500) and an angle of -30 this gives 1000 * 0.866 + 500 * 0.5, about
    // 1116.
    return insertPoint.x * std::cos(radians) - insertPoint.y * std::sin(radians);
}

}  // namespace tarvo::duct

void DuctView_DrawSections(const host::ObjectIdList& routeIds, bool setView, bool refresh)
{
    using namespace tarvo;
    using namespace tarvo::duct;
    // The plan's database is taken at the start, because the linked document becomes the current
    // one further down while the parts still have to be read from the plan.
    host::Database* planDb = host::WorkingDatabase();
    if (routeIds.empty() || planDb == nullptr)
        return;
    (void)DuctView_EnsureDuctPalette();
    host::Document* linked = nullptr;
    if (!CSecCtrl::GetPlanRecord(SectionCmdCurrentDoc(), linked) || linked == nullptr)
        return;
    // Only the frame uses the plan's extents, and a refresh draws none: the walk over the plan
    // is left to the drawings that do.
    const double planRightX = refresh ? 0.0 : host::DrawingExtentsMax(*planDb).x;
    // The request has to be filled before DrawPartsSection runs, which takes the direction code
    // from the shared state and not from an argument.
    TakeSectionRequest(refresh);

    auto& manager = host::DocumentManager::Get();
    host::Extents3d extents;
    {
        // This block limits how long the linked document is the target. Everything that draws into
        // it or changes its view has to stay inside.
        PartnerDocumentScope target(*linked);
        if (!target.IsOpen())
            return;
        extents = DrawPartsSection(routeIds, *planDb);
        // A refresh only widens the shared extents, so several refreshes in a row add up to one
        // box around all their parts.
        if (refresh)
            Sections().extents.AddExtents(extents);
        else
            DrawSectionFrame(linked->GetDatabase(), extents, planRightX);
        if (setView && extents.IsValid())
            FrameSectionView(extents);
        host::UpdateDisplay();
    }
    Sections().work.Clear();
    (void)manager.EnableActivation();
}

// The list is emptied even when DuctView_DrawSections returned early and drew nothing, so the
// caller cannot use it to see what was drawn.
void DuctView_RefreshSections(host::ObjectIdList& routeIds)
{
    DuctView_DrawSections(routeIds, false, true);
    routeIds.clear();
}

void DuctView_MakeLinkedSections()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    if (UseSharedSectionRoutines()) {
        RunLinkedSectionCommand(L"KX_DUCT_CONST", kDuctSectionRouteKind, false);
        return;
    }
    PostActivateToDocument();
    const auto selected = SelectLinkedObjects(SectionCmdCurrentDoc());
    if (!selected || selected->empty())
        return;
    // The selection may hold other linked objects; only equipment and route parts go on to the
    // drawing and into the stored list.
    host::ObjectIdList kept;
    for (host::ObjectId id : *selected)
        if (IsSectionSource(id))
            kept.push_back(id);
    // With separate section documents the picked parts are neither drawn nor recorded here, but
    // the rebuild below still runs.
    if (!kept.empty() && !SectionsInSeparateDocs()) {
        DuctView_DrawSections(kept, true, false);
        // The list is looked up through the current document. This relies on the plan being
        // current again once the sections are drawn.
        if (host::StringList* handles = CurrentLinkedRoutes())
            AddLinkedRoutes(*handles, kept);
    }
    DuctView_RebuildLinkedSections();
}

void DuctView_RebuildLinkedSections()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    if (UseSharedSectionRoutines()) {
        RunLinkedSectionCommand(L"KX_DUCT_RECONST", kDuctSectionRouteKind, true);
        return;
    }
    host::StringList* handles = CurrentLinkedRoutes();
    const host::Database* db = host::WorkingDatabase();
    if (handles == nullptr || db == nullptr)
        return;
    // The same kind test as for a new selection is applied to the stored routes, so both commands
    // work on the same sorts of parts.
    host::ObjectIdList kept =
        PruneLinkedRoutes(*handles, *db, &IsSectionSource, UnresolvedRoute::Keep);
    // This is a full drawing and not a refresh: the direction and spacing come from the palette,
    // and the base line and level text are drawn too. The view is left where it is.
    if (!kept.empty())
        DuctView_DrawSections(kept, false, false);
}

void DuctView_SectionOfLastRoute()
{
    using namespace tarvo::duct;
    CDuctView* palette = DuctPalette();
    if (palette == nullptr || palette->m_routePieceIds.empty())
        return;
    // The drawing below empties the palette's list: the piece is taken first.
    const host::ObjectId piece = palette->m_routePieceIds.back();
    // The last piece stands for its whole route: the section is drawn from all members of its
    // group, and skipped when the group yields none.
    const host::ObjectId group = RuleComn_getGroupID(piece, kDuctSectionRouteKind);
    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(group, members);
    if (!members.empty())
        DuctView_DrawSections(members, true, false);
    // The drawing is resumed only from a plain route piece whose end point can be read. In other
    // cases the command ends after the section.
    if (DuctCore_GetPartKind(piece) != kSectionRoutePieceKind)
        return;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    (void)ApiComn_sendCommand(L"KX_MAKE_DUCT", false, true, false);
    // The drag record is given the piece and its end before the point is sent. The point follows
    // the command as typed input: an end at 1200, 350.5 is sent as "1200.000000,350.500000".
    CDrag::InitObjID(piece, end, 1);
    const std::wstring point = host::Format(L"%lf,%lf", end.x, end.y);
    (void)ApiComn_sendCommand(point.c_str(), false, true, false);
}

void DuctView_RegisterSectionMaker()
{
    // Plain assignment: registering again stores the same function once more and has no further
    // effect.
    tarvo::SectionMakerRegistry().duct = &DuctView_RefreshSections;
}

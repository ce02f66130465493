// The flexible-duct side of the linked sections.
#include "tarvo/flexduct/palette/kduct_sections.h"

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
#include "tarvo/duct/commands/duct_sections.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/linked_routes.h"

#include "hostutil/annotation.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvo::flexduct {
namespace {

namespace ids = palette_ids;

// Draws flexible-duct parts into the section drawing linked to the current plan drawing and keeps
// the list of routes that the section covers. The commands pick the parts and end in
// MakeKDuctSectionView, which checks the drawings and the direction code, works out the level
// range and hands the parts to the section drawer. Unless SECTION_ALL_CREATE is NO, the create and
// rebuild commands go to the shared section routines instead, and those use the registered maker
// with stored set. Both ways write into the one state that Sections() returns, so its work lists
// are emptied around each drawing.
constexpr int kFlexSectionKind = 5;
constexpr int kFlexRouteKind = 2;
constexpr int kFlexRoutePieceKind = 1;
constexpr double kFlexLevelMargin = 1000.0;
constexpr double kFlexTextOffsetWidths = 7.0;

// Only the exact text NO switches to this file's own drawing; any other value, an empty one
// included, leaves the shared routines in charge.
bool FlexSharedSections()
{
    return ReadOption(L"SECTION_ALL_CREATE") != L"NO";
}

// Reads the number before the first bar of the first link string, so "2|..." gives 2; without a
// bar the whole string is read. -1 means no link data and has to stay distinct from 0, which is a
// valid kind.
int FlexLinkKindOf(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return -1;
    return host::WtoI(link.front().substr(0, link.front().find(L'|')).c_str());
}

// Filter for both picking and pruning: link kinds 0 and 2 pass, while an object without link data
// (-1) is refused.
bool FlexSectionSource(host::ObjectId id)
{
    const int kind = FlexLinkKindOf(id);
    return kind == 0 || kind == kFlexRouteKind;
}

// The pointer leads to the list kept for the current document, so callers change that list in
// place. Null when the document has no selection data yet.
host::StringList* FlexLinkedRoutes()
{
    const int index = KxceComn_FindDocSelData(host::DocumentManager::Get().Current());
    if (index < 0)
        return nullptr;
    return &SelectionDataList()[static_cast<std::size_t>(index)]->sectionHandles;
}

// Takes ownership in either case: when model space does not open, the entity is freed on return
// and nothing is drawn.
void FlexAppend(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    if (auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId()))
        (void)space->AppendEntity(std::move(entity));
}

// The dotted level lines need the linetype: a drawing without it gets it.
void EnsureFlexDotLinetype(host::Database& db)
{
    auto table = host::OpenForWrite<host::LinetypeTable>(db.LinetypeTableId());
    // An existing DOT is left as the drawing defines it, which also makes repeated calls harmless.
    if (!table || table->Has(L"DOT"))
        return;
    auto dot = std::make_unique<host::LinetypeRecord>(L"DOT");
    (void)dot->SetDescription(L"Dot . . . . . . . .");
    (void)dot->SetDashes({0.0, -6.35});
    (void)table->Add(std::move(dot));
}

// The level lines and their texts, the text right-aligned on its line where the section begins.
void DrawFlexLevels(host::Database& db, const std::vector<KDuctSectionLevel>& levels,
                    double planRightX, double textX)
{
    const double scale = KxComn_GetGlobalScale();
    EnsureFlexDotLinetype(db);
    for (const KDuctSectionLevel& level : levels) {
        // The line runs the same distance to both sides of X 0: a planRightX of 12000 gives a line
        // from -12000 to 12000.
        auto line = std::make_unique<host::Line>(host::Point3d(-planRightX, level.height, 0),
                                                 host::Point3d(planRightX, level.height, 0));
        (void)line->SetLinetype(level.zero ? L"CONTINUOUS" : L"DOT");
        (void)line->SetLayer(kSectionLineLayer);
        // One point is both position and alignment point, so the right-bottom justified text ends
        // at textX and stands on its level line. The text height is the global scale, or 1.0 when
        // that is not positive.
        const host::Point3d at(textX, level.height, 0);
        auto text = std::make_unique<host::Text>(at, level.text, scale > 0 ? scale : 1.0);
        (void)text->SetHorizontalMode(host::TextHorzMode::Right);
        (void)text->SetVerticalMode(host::TextVertMode::Bottom);
        (void)text->SetAlignmentPoint(at);
        (void)text->SetLayer(kSectionTextLayer);
        // Line and text of one level get the same colour and weight here, before the moves below
        // give both entities away.
        for (host::Entity* entity :
             {static_cast<host::Entity*>(line.get()), static_cast<host::Entity*>(text.get())}) {
            (void)entity->SetColorIndex(level.zero ? 1 : 7);
            (void)entity->SetLineWeight(host::LineWeight::W000);
        }
        FlexAppend(db, std::move(line));
        FlexAppend(db, std::move(text));
    }
}

// The one message for both refusals: no linked section drawing, and a direction outside A to D.
void RefuseFlexSection()
{
    host::Print(LoadText(res::kNotInSectionDrawing));
}

}  // namespace

std::vector<KDuctSectionLevel> SectionLevels(double lower, double upper, double spacing)
{
    std::vector<KDuctSectionLevel> levels{{0.0, LoadText(res::kSectionLevelZero), true}};
    // Zero spacing must stop here, because k * spacing would then never pass the limits and the
    // loops would not end. Written as a negated comparison, the test also stops a NaN.
    if (!(spacing > 0.0))
        return levels;
    // Each height is a fresh multiple, so no rounding error adds up. With lower -1000, upper 1200
    // and spacing 500 this loop gives 500 and 1000, the next one -500 and -1000.
    for (int k = 1; k * spacing <= upper; ++k)
        levels.push_back({k * spacing, host::Format(L"FL+%.0lf", k * spacing), false});
    // The format has no sign of its own, since the negative number brings it: -500 becomes
    // "FL-500".
    for (int k = -1; k * spacing >= lower; --k)
        levels.push_back({k * spacing, host::Format(L"FL%.0lf", k * spacing), false});
    return levels;
}

// The refusals come before anything is drawn, so a -1 tells the caller that the section drawing is
// untouched. The plan side (direction, extents, levels) is gathered first, and only then is the
// section drawing opened.
int MakeKDuctSectionView(const host::ObjectIdList& parts, bool setView, bool stored)
{
    host::Database* planDb = host::WorkingDatabase();
    if (parts.empty() || planDb == nullptr)
        return 0;
    auto& manager = host::DocumentManager::Get();
    host::Document* section = nullptr;
    // Both conditions are needed: the plan record must name a section document, and the current
    // document must itself have the role of a plan with sections.
    if (!CSecCtrl::GetPlanRecord(manager.Current(), section) || section == nullptr ||
        CSecCtrl::GetDocumentRole(manager.Current()) != CSecCtrl::kPlanWithSectionsRole) {
        RefuseFlexSection();
        return -1;
    }
    // The direction and spacing: the palette's, or with stored the kept ones (taken from the
    // palette once while they are empty).
    SectionState& request = Sections();
    const CKDuctPaletteWindow* palette = FlexPaletteWindow();
    static std::wstring keptCode;  // main thread only
    static std::wstring keptSpacing;
    std::wstring code;
    std::wstring spacing;
    // Without a palette, a direct call or a first stored call leaves the code empty, and the check
    // below then refuses it. A stored call with a kept code does not look at the palette at all.
    if (palette != nullptr && (!stored || keptCode.empty())) {
        (void)KxceComn_GetDirectionCode(palette->Handle(), ids::kSectionDirection, code);
        spacing = palette->Item(ids::kSectionSpacing).Text();
        if (stored) {
            keptCode = code;
            keptSpacing = spacing;
        }
    }
    if (stored) {
        code = keptCode;
        spacing = keptSpacing;
    }
    if (code != L"A" && code != L"B" && code != L"C" && code != L"D") {
        RefuseFlexSection();
        return -1;
    }
    // The shared state is written only after the code has passed the check, so a refused call
    // leaves the previous direction and spacing in it.
    request.directionCode = code;
    request.intervalMm = host::WtoF(spacing);

    // The right edge of the plan drawing, not of the section, sets how far the level lines reach.
    const double planRightX = host::DrawingExtentsMax(*planDb).x;
    double lower = 0.0;
    double upper = 0.0;
    bool first = true;
    CAttributeData attributes;
    for (const host::ObjectId id : parts) {
        const std::wstring level = attributes.GetValueAttID(id, L"S401");
        if (level.empty())
            continue;
        const double value = host::WtoF(level.c_str());
        // The first level found replaces the starting zeros; otherwise 0 would always be part of
        // the range. Parts without S401 do not count.
        lower = first ? value : std::min(lower, value);
        upper = first ? value : std::max(upper, value);
        first = false;
    }
    // Levels 2500 and 3000 give the range 1500 to 4000. When no part has a level, the range is
    // -1000 to 1000.
    lower -= kFlexLevelMargin;
    upper += kFlexLevelMargin;

    {
        // The inner block limits how long the section drawing is held as target: everything drawn
        // or framed there must happen inside it, and it is released before the cleanup below.
        PartnerDocumentScope target(*section);
        if (!target.IsOpen())
            return 0;
        SectionDrawing drawing;
        drawing.objects = parts;
        // The plan database is set for reading the insert point and for the drawer, and the null
        // call after drawing ends that setting. The two calls belong together.
        KxComn_workDatabase(planDb);
        drawing.base = RuleComn_getInsertPos(parts.front());
        const int angle = duct::SectionDirectionAngle(code, 0.0);
        drawing.angleDeg = angle;
        drawing.origin = host::Point3d(duct::SectionReferenceCoordinate(drawing.base, angle), 0, 0);
        // Starts the drawer with empty lists, so nothing left from an earlier section is taken for
        // part of this one.
        request.work.sources.clear();
        request.work.elements.clear();
        DrawKDuctSection(drawing, request.work);
        KxComn_workDatabase(nullptr);
        host::Extents3d extents;
        for (const host::Extents3d& part : drawing.extents)
            if (part.IsValid())
                extents.AddExtents(part);
        double widthFactor = 1.0;
        (void)ApiComn_GetTextStyle(nullptr, &widthFactor);
        const double textX = extents.IsValid() ? extents.Min().x : 0.0;
        // A stored call only adds its extents to the shared ones and draws no level lines.
        if (stored) {
            request.extents.AddExtents(extents);
        } else {
            // Makes room in the frame for the level texts, which run left from textX. With a width
            // factor of 1.0 and a global scale of 100 the extents grow by 700 to the left. It has
            // to come before the view is set.
            const double offset = kFlexTextOffsetWidths * widthFactor * KxComn_GetGlobalScale();
            extents.AddPoint(host::Point3d(textX - offset, extents.IsValid() ? extents.Min().y : 0,
                                           0));
            DrawFlexLevels(section->GetDatabase(),
                           SectionLevels(lower, upper, request.intervalMm), planRightX, textX);
        }
        if (setView && extents.IsValid()) {
            // Starts from the current view, so the settings that the call below does not touch are
            // kept.
            host::ViewParams view = host::CurrentView();
            KxceComn_SetViewFromSysVars(view, extents);
            (void)host::SetCurrentView(view);
        }
        host::UpdateDisplay();
    }
    request.work.Clear();
    (void)manager.EnableActivation();
    return 0;
}

// The result is dropped and the list is emptied even after a refusal, so the same parts are not
// handed in twice.
void MakeKDuctSectionViewForAll(host::ObjectIdList& parts)
{
    (void)MakeKDuctSectionView(parts, false, true);
    parts.clear();
}

void RegisterKDuctSectionMaker()
{
    SectionMakerRegistry().flexDuct = &MakeKDuctSectionViewForAll;
}

// Draws the newly picked parts first, with the view framed on them, then rebuilds from the whole
// kept list without moving the view. The rebuild runs even when no picked object qualifies, but
// not after an empty or cancelled selection.
void MakeKDuctLinkedSections()
{
    if (FlexSharedSections()) {
        RunLinkedSectionCommand(L"KX_KDUCT_CONST", kFlexSectionKind, false);
        return;
    }
    PostActivateToDocument();
    const auto selected = SelectLinkedObjects(host::DocumentManager::Get().Current());
    if (!selected || selected->empty())
        return;
    host::ObjectIdList kept;
    for (const host::ObjectId id : *selected)
        if (FlexSectionSource(id))
            kept.push_back(id);
    // With the option set to MDI the new parts are neither drawn nor added here, and only the
    // rebuild follows. Otherwise they join the kept list only when the drawing call returns 0, so
    // refused parts are not remembered.
    if (!kept.empty() && ReadOption(L"ｵﾌﾟｼｮﾝ") != L"MDI") {
        if (MakeKDuctSectionView(kept, true, false) == 0)
            if (host::StringList* handles = FlexLinkedRoutes())
                AddLinkedRoutes(*handles, kept);
    }
    RebuildKDuctLinkedSections();
}

void RebuildKDuctLinkedSections()
{
    if (FlexSharedSections()) {
        RunLinkedSectionCommand(L"KX_KDUCT_RECONST", kFlexSectionKind, true);
        return;
    }
    host::StringList* handles = FlexLinkedRoutes();
    const host::Database* db = host::WorkingDatabase();
    if (handles == nullptr || db == nullptr)
        return;
    // Pruning changes the document's own list through handles: routes that no longer resolve or
    // that fail the source filter do not come back at the next rebuild.
    const host::ObjectIdList kept =
        PruneLinkedRoutes(*handles, *db, &FlexSectionSource, UnresolvedRoute::Drop);
    if (!kept.empty())
        (void)MakeKDuctSectionView(kept, false, false);
}

// Draws the section of the whole group that the last drawn piece belongs to. If that piece is of
// kind 1, it then starts KX_MAKE_KATOU at the piece's end.
void KDuctSectionOfLastRoute()
{
    CKDuctPaletteWindow* palette = FlexPaletteWindow();
    if (palette == nullptr || palette->m_routePartIds.empty())
        return;
    const host::ObjectId piece = palette->m_routePartIds.back();
    const host::ObjectId group = RuleComn_getGroupID(piece, kFlexRouteKind);
    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(group, members);
    if (members.empty())
        return;
    (void)MakeKDuctSectionView(members, true, false);
    if (KDuctCore_GetPartKind(piece) != kFlexRoutePieceKind)
        return;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    (void)ApiComn_sendCommand(L"KX_MAKE_KATOU", false, true, false);
    // The order matters: the command is sent first, the piece is set as the drag's start object,
    // and then the point is sent as the command's input. An end at 1500, 200 is sent as
    // "1500.000000,200.000000".
    CDrag::InitObjID(piece, end, 1);
    const std::wstring point = host::Format(L"%lf,%lf", end.x, end.y);
    (void)ApiComn_sendCommand(point.c_str(), false, true, false);
}

}  // namespace tarvo::flexduct

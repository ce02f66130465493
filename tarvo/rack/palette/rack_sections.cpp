// The cable-rack side of the linked sections.
#include "tarvo/rack/palette/rack_sections.h"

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
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_route_kinds.h"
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
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/view.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace tarvo::rack {
namespace {

// The direction and spacing kept for a run of the shared section routines: taken from the
// palette the first time they are asked for while empty.
struct RememberedSection {
    std::wstring code;
    std::wstring spacing;
};
RememberedSection& Remembered()
{
    static RememberedSection remembered;  // main thread only
    return remembered;
}

bool RackSharedSections()
{
    return ReadOption(L"SECTION_ALL_CREATE") != L"NO";
}

int RackLinkKindOf(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found ||
        link.empty())
        return -1;
    const std::wstring first = link.front().substr(0, link.front().find(L'|'));
    if (first.empty() || !std::all_of(first.begin(), first.end(), [](wchar_t c) {
            return c >= L'0' && c <= L'9';
        }))
        return -1;
    return host::WtoI(first.c_str());
}

bool RackSectionSource(host::ObjectId id)
{
    const int kind = RackLinkKindOf(id);
    return kind == 0 || kind == kRackRouteKind;
}

host::StringList* RackLinkedRoutes()
{
    const int index = KxceComn_FindDocSelData(host::DocumentManager::Get().Current());
    if (index < 0)
        return nullptr;
    return &SelectionDataList()[static_cast<std::size_t>(index)]->sectionHandles;
}

void RackAppend(host::Database& db, std::unique_ptr<host::Entity> entity)
{
    if (auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId()))
        (void)space->AppendEntity(std::move(entity));
}

// The level-zero line across the plan's width and its "FL±0" right-aligned at textX.
void DrawRackLevelZero(host::Database& db, double planRightX, double textX)
{
    const double scale = KxComn_GetGlobalScale();
    auto line = std::make_unique<host::Line>(host::Point3d(-planRightX, 0, 0),
                                             host::Point3d(planRightX, 0, 0));
    (void)line->SetLinetype(L"CONTINUOUS");
    (void)line->SetLayer(kSectionLineLayer);
    const host::Point3d at(textX, 0, 0);
    auto text = std::make_unique<host::Text>(at, LoadText(res::kSectionLevelZero),
                                             scale > 0 ? scale : 1.0);
    (void)text->SetHorizontalMode(host::TextHorzMode::Right);
    (void)text->SetVerticalMode(host::TextVertMode::Bottom);
    (void)text->SetAlignmentPoint(at);
    (void)text->SetLayer(kSectionTextLayer);
    for (host::Entity* entity :
         {static_cast<host::Entity*>(line.get()), static_cast<host::Entity*>(text.get())}) {
        (void)entity->SetColorIndex(1);
        (void)entity->SetLineWeight(host::LineWeight::W000);
    }
    RackAppend(db, std::move(line));
    RackAppend(db, std::move(text));
}

void PaletteDirection(std::wstring& code, std::wstring& spacing)
{
    if (const CCRackView* palette = RackPaletteWindow()) {
        (void)KxceComn_GetDirectionCode(palette->Handle(), view_ids::kDirectionList, code);
        spacing = palette->Item(view_ids::kBaseLineSpacing).Text();
    }
}

}  // namespace

int MakeRackSection(host::ObjectIdList& parts, const std::wstring& directionText, bool zoom,
                    bool remembered)
{
    const host::ObjectIdList drawn = std::move(parts);
    parts.clear();
    host::Database* planDb = host::WorkingDatabase();
    if (drawn.empty() || planDb == nullptr)
        return 0;
    const double planRightX = host::DrawingExtentsMax(*planDb).x;
    (void)EnsureCRackView();
    auto& manager = host::DocumentManager::Get();
    host::Document* section = nullptr;
    if (!CSecCtrl::GetPlanRecord(manager.Current(), section) || section == nullptr) {
        host::Print(LoadText(res::kNotInSectionDrawing));
        return -1;
    }
    std::wstring code;
    std::wstring spacing;
    if (remembered) {
        RememberedSection& kept = Remembered();
        if (kept.code.empty())
            PaletteDirection(kept.code, kept.spacing);
        code = kept.code;
        spacing = kept.spacing;
    } else {
        PaletteDirection(code, spacing);
        if (!directionText.empty())
            code = directionText;
    }
    SectionState& request = Sections();
    request.directionCode = code;
    request.intervalMm = host::WtoF(spacing.c_str());

    // The ladder over the parts' level range (widened by 1000 each way); a run of the shared
    // section routines draws its own.
    if (!remembered) {
        host::ObjectIdList levelParts = drawn;
        KxceComn_DrawSectionLevels(levelParts, host::WindowHandle{}, false);
    }
    {
        PartnerDocumentScope target(*section);
        if (!target.IsOpen())
            return 0;
        SectionDrawing drawing;
        drawing.objects = drawn;
        KxComn_workDatabase(planDb);
        drawing.base = RuleComn_getInsertPos(drawn.front());
        const double freeAngle = code == L"F" ? request.arbitraryAngleDeg : 0.0;
        const int angle = duct::SectionDirectionAngle(code, freeAngle);
        drawing.angleDeg = angle;
        if (code == L"F" && std::trunc(freeAngle) != 0.0) {
            drawing.base = host::Point3d(0, 0, 0);
            drawing.origin = host::Point3d(0, 0, 0);
        } else {
            drawing.origin =
                host::Point3d(duct::SectionReferenceCoordinate(drawing.base, angle), 0, 0);
        }
        request.work.sources.clear();
        request.work.elements.clear();
        DrawCableRackSection(drawing, request.work);
        KxComn_workDatabase(nullptr);
        host::Extents3d extents;
        for (const host::Extents3d& part : drawing.extents)
            if (part.IsValid())
                extents.AddExtents(part);
        double widthFactor = 1.0;
        (void)ApiComn_GetTextStyle(nullptr, &widthFactor);
        if (remembered) {
            request.extents.AddExtents(extents);
        } else {
            const double textX = extents.IsValid() ? extents.Min().x : 0.0;
            const double offset = 7.0 * widthFactor * KxComn_GetGlobalScale();
            extents.AddPoint(
                host::Point3d(textX - offset, extents.IsValid() ? extents.Min().y : 0, 0));
            DrawRackLevelZero(section->GetDatabase(), planRightX, textX);
        }
        if (zoom && extents.IsValid()) {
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

void MakeRackSectionOf(host::ObjectIdList& parts)
{
    host::ObjectIdList copy = parts;
    (void)MakeRackSection(copy, L"", false, true);
    parts.clear();
}

void RegisterRackSectionMaker()
{
    SectionMakerRegistry().rack = &MakeRackSectionOf;
    Remembered() = RememberedSection{};
}

void MakeRackLinkedSections()
{
    if (RackSharedSections()) {
        RunLinkedSectionCommand(L"KX_RACK_CONST", kRackRouteKind, false);
        return;
    }
    PostActivateToDocument();
    const auto selected = SelectLinkedObjects(nullptr);
    if (!selected || selected->empty())
        return;
    host::ObjectIdList kept;
    for (const host::ObjectId id : *selected)
        if (RackSectionSource(id))
            kept.push_back(id);
    if (!kept.empty() && ReadOption(L"断面連動") != L"MDI") {
        host::ObjectIdList drawn = kept;
        (void)MakeRackSection(drawn, L"", true, false);
        if (host::StringList* handles = RackLinkedRoutes())
            AddLinkedRoutes(*handles, kept);
    }
    RebuildRackLinkedSections();
}

void RebuildRackLinkedSections()
{
    if (RackSharedSections()) {
        RunLinkedSectionCommand(L"KX_RACK_RECONST", kRackRouteKind, true);
        return;
    }
    host::StringList* handles = RackLinkedRoutes();
    const host::Database* db = host::WorkingDatabase();
    if (handles == nullptr || db == nullptr)
        return;
    host::ObjectIdList kept =
        PruneLinkedRoutes(*handles, *db, &RackSectionSource, UnresolvedRoute::Drop);
    if (!kept.empty())
        (void)MakeRackSection(kept, L"", false, false);
}

void RackSectionOfCurrentRoute()
{
    CCRackView* palette = RackPaletteWindow();
    if (palette == nullptr || palette->m_ids.empty())
        return;
    const host::ObjectId piece = palette->m_ids.back();
    const host::ObjectId group = RuleComn_getGroupID(piece, kRackRouteKind);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0 || members.empty())
        return;
    (void)MakeRackSection(members, L"", true, false);
    if (GetRackPartType(piece) != kRackStraightType)
        return;
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return;
    (void)ApiComn_sendCommand(L"KX_MAKE_CRACK", false, true, false);
    CDrag::InitObjID(piece, end, 1);
    const std::wstring point = host::Format(L"%lf,%lf", end.x, end.y);
    (void)ApiComn_sendCommand(point.c_str(), false, true, false);
}

}  // namespace tarvo::rack

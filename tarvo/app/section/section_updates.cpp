// The updates of linked sections after plan changes.
#include "tarvo/app/section/section_updates.h"

#include "tarvo/common/records/program_blocks.h"
#include "tarvo/common/section/direction_code.h"
#include "tarvo/app/section/equipment_section_settings.h"
#include "tarvo/app/section/linked_back.h"
#include "tarvo/common/section/partner_document.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/section/section_element_erase.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_objects.h"
#include "tarvo/common/section/section_palettes.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/route_frame.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/section/section_control.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/part_lookups.h"

#include "hostutil/annotation.h"
#include "hostutil/xdata_core.h"

#include "host/base/result.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tarvo {
namespace {

constexpr wchar_t kDefaultDirection[] = L"A";
constexpr wchar_t kPumpFlagId[] = L"SM01";
constexpr int kEquipmentPartType = 0;  // "KK" parts

using Drawer = void (*)(SectionDrawing&, SectionWork&);

// One member of the updater family: where its direction comes from and which drawer it calls.
struct Updater {
    std::optional<PaletteKind> palette;  // none: the equipment section settings
    Drawer drawer;
    bool rackGroup = false;     // hand the drawer the route group of the linked element
    bool objectSection = false;  // equipment: not from a section drawing; follow the new element
};

std::wstring DirectionOf(const Updater& updater)
{
    std::wstring code;
    if (!updater.palette) {
        code = EquipmentSections().directionCode;
    } else {
        const host::WindowHandle window = PaletteWindow(*updater.palette);
        if (!window.IsNull())
            (void)KxceComn_GetDirectionCode(window, section_control::kDirection, code);
    }
    if (code.empty())
        code = kDefaultDirection;
    // The cable-rack palette offers the four sides only.
    if (updater.rackGroup && code != L"A" && code != L"B" && code != L"C" && code != L"D")
        code = kDefaultDirection;
    return code;
}

// The drawing the route functions look for groups in, for one scope.
class RouteDatabaseScope {
public:
    explicit RouteDatabaseScope(host::Database& db) : m_previous(KxComn_getWorkDatabase())
    {
        KxComn_workDatabase(&db);
    }
    ~RouteDatabaseScope() { KxComn_workDatabase(m_previous); }
    RouteDatabaseScope(const RouteDatabaseScope&) = delete;
    RouteDatabaseScope& operator=(const RouteDatabaseScope&) = delete;

private:
    host::Database* m_previous;
};

// The route group of the section element the object links to; null without a link.
host::ObjectId LinkedRackGroup(host::ObjectId object, host::Document& partner)
{
    host::ObjectId element;
    if (KxceComn_GetPlaneLink(object, partner, nullptr, &element) != 0)
        return {};
    const RouteDatabaseScope routes(partner.GetDatabase());
    return RootComn_GetRootGroups2(element, section_kind::kRack);
}

// The work lists are empty after every run, also after a failed one.
struct EmptiedWork {
    ~EmptiedWork() { Sections().work.Clear(); }
};

// The extents record the ladder starts from reaches a text margin to the left.
void WidenForLevelTexts(host::Extents3d& extents)
{
    if (!extents.IsValid())
        return;
    double styleSize = 0.0;
    (void)ApiComn_GetTextStyle(&styleSize, nullptr);
    const double margin = styleSize * KxComn_GetGlobalScale() * 7.0;
    const host::Point3d low = extents.Min();
    extents.AddPoint(host::Point3d(low.x - margin, low.y, low.z));
}

void RunUpdater(const Updater& updater, host::ObjectIdList& objects)
{
    const host::ObjectIdList listed = std::move(objects);
    objects.clear();
    const EmptiedWork emptied;
    host::Document* current = host::DocumentManager::Get().Current();
    host::Document* partner = nullptr;
    SecPlanRecord record;
    if (listed.empty() || current == nullptr || !CSecCtrl::GetPlanRecord(current, partner, &record) ||
        partner == nullptr)
        return;
    if (updater.objectSection && CSecCtrl::IsSectionDocument(current))
        return;

    SectionDrawing drawing;
    drawing.objects = listed;
    drawing.base = tarvo::InsertionPointOf(listed.front());
    PlaceSection(DirectionOf(updater), drawing);

    PartnerDocumentScope scope(*partner);
    if (!scope.IsOpen())
        return;
    if (updater.rackGroup)
        drawing.group = LinkedRackGroup(listed.front(), *partner);
    // The drawers look at the plan objects' groups while the section is current.
    const RouteDatabaseScope routes(current->GetDatabase());
    SectionWork& work = Sections().work;
    updater.drawer(drawing, work);
    WidenForLevelTexts(drawing.extents[0]);
    host::UpdateDisplay();
    if (updater.objectSection && !work.elements.empty())
        KxceComn_FollowSectionObject(work.elements.front(), partner);
}

// An updater as its entry runs it: a failing drawer ends the update, logged; the scopes have
// given the documents back by then.
void RunGuarded(const Updater& updater, host::ObjectIdList& objects)
{
    (void)host::Guarded(0, [&] {
        RunUpdater(updater, objects);
        return 0;
    });
    objects.clear();
}

bool HasConnectedParts(host::ObjectId object)
{
    host::ObjectIdList groups;
    (void)KxComn_GetGroupID(object, groups);
    for (host::ObjectId group : groups) {
        host::ObjectIdList touching;
        int count = 0;
        if (RootComn_GetConnectBlock3(group, object, touching, &count, 0, 0) == 0 &&
            !touching.empty())
            return true;
    }
    return false;
}

// An equipment item ("KK" part) whose SM01 is set and that has connected parts: its pipes keep
// their sections.
bool KeepsPipeSections(host::ObjectId object)
{
    if (PipeComn_PgetPartsType(object) != kEquipmentPartType)
        return false;
    const auto attributes = hostutil::XDataStrings(object, kxcomn::kAttributeApp);
    if (!attributes || KxceComn_FindAttrValue(*attributes, kPumpFlagId).empty())
        return false;
    return HasConnectedParts(object);
}

// The route kind of an update: that of the first pipe, duct or cable-rack object, a flexible
// duct counted as 5; 0 when the list holds none.
int UpdateKindOf(const host::ObjectIdList& objects)
{
    for (host::ObjectId object : objects) {
        const int kind = LinkKindOf(object);
        if (kind == section_kind::kPipe || kind == section_kind::kDuct ||
            kind == section_kind::kRack)
            return SectionKindOf(object);
    }
    return 0;
}

// The old elements of an object that still exists; false for one that does not.
bool EraseOldElements(host::ObjectId object, host::Document& partner, bool separateDocuments)
{
    if (!host::OpenForRead(object))
        return false;
    if (separateDocuments) {
        KxceComn_EraseDocSectionElements(object);
        return true;
    }
    host::Database& db = partner.GetDatabase();
    const host::ObjectId element = IdOfHandleText(db, PlaneHandleOf(object));
    if (!element.IsNull() && host::OpenForRead(element))
        KxceComn_EraseSectionElement(element, db);
    return true;
}

const Updater kDuctUpdater{PaletteKind::Duct, &DrawDuctSection};
const Updater kFlexDuctUpdater{PaletteKind::FlexDuct, &DrawKDuctSection};
const Updater kRackUpdater{PaletteKind::CableRack, &DrawCableRackSection, true};
const Updater kObjectUpdater{std::nullopt, &DrawEquipmentSection, false, true};

}  // namespace

void PlaceSection(const std::wstring& directionCode, SectionDrawing& drawing)
{
    const host::Point3d base = drawing.base;
    drawing.origin = host::Point3d();
    if (directionCode == L"B") {
        drawing.origin.x = base.y;
        drawing.angleDeg = 270.0;
    } else if (directionCode == L"C") {
        drawing.origin.x = -base.x;
        drawing.angleDeg = 180.0;
    } else if (directionCode == L"D") {
        drawing.origin.x = -base.y;
        drawing.angleDeg = 90.0;
    } else if (directionCode == L"F") {
        double offset = 0.0;
        (void)DuctCore_SetOffsetFromPoint(base, offset);
        drawing.base = host::Point3d();
        drawing.origin.x = offset;
        drawing.angleDeg = -KxComn_C4O5I(Sections().arbitraryAngleDeg);
    } else {
        drawing.origin.x = base.x;
        drawing.angleDeg = 0.0;
    }
}

}  // namespace tarvo

void KxceComn_UpdateWithSections(host::ObjectIdList& objects)
{
    using namespace tarvo;
    const host::ObjectIdList listed = std::move(objects);
    objects.clear();
    auto& manager = host::DocumentManager::Get();
    host::Document* partner = nullptr;
    if (listed.empty() ||
        CSecCtrl::GetDocumentRole(manager.MdiActive()) != CSecCtrl::kPlanWithSectionsRole ||
        !CSecCtrl::GetPlanRecord(manager.Current(), partner) || partner == nullptr)
        return;
    const bool separate = SeparateSectionDocuments();
    host::ObjectIdList surviving;
    (void)host::Guarded(0, [&] {
        PartnerDocumentScope scope(*partner);
        if (!scope.IsOpen())
            return 0;
        for (host::ObjectId object : listed)
            if (EraseOldElements(object, *partner, separate))
                surviving.push_back(object);
        return 0;
    });
    switch (UpdateKindOf(surviving)) {
    case section_kind::kDuct: KxceComn_UpdateDuctSections(surviving); break;
    case section_kind::kRack: KxceComn_UpdateRackSections(surviving); break;
    case section_kind::kFlexDuct: KxceComn_UpdateKDuctSections(surviving); break;
    case section_kind::kPipe:
        if (std::none_of(surviving.begin(), surviving.end(), KeepsPipeSections))
            (void)host::Guarded(0, [&] {
                UpdatePipeSections(surviving, host::Matrix3d::Identity());
                return 0;
            });
        break;
    default: break;
    }
}

void KxceComn_UpdateDuctSections(host::ObjectIdList& objects)
{
    tarvo::RunGuarded(tarvo::kDuctUpdater, objects);
}

void KxceComn_UpdateKDuctSections(host::ObjectIdList& objects)
{
    tarvo::RunGuarded(tarvo::kFlexDuctUpdater, objects);
}

void KxceComn_UpdateRackSections(host::ObjectIdList& objects)
{
    tarvo::RunGuarded(tarvo::kRackUpdater, objects);
}

void KxceComn_UpdateObjectSections(host::ObjectIdList& objects)
{
    tarvo::RunGuarded(tarvo::kObjectUpdater, objects);
}

void KxceComn_MakeObjectSections(host::ObjectIdList& objects)
{
    tarvo::SectionState& state = tarvo::Sections();
    state.objectSectionMode = true;
    struct ModeOff {
        ~ModeOff() { tarvo::Sections().objectSectionMode = false; }
    } off;
    KxceComn_UpdateObjectSections(objects);
}

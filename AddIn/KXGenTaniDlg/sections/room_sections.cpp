#include "AddIn/KXGenTaniDlg/sections/room_sections.h"

#include "AddIn/KXGenTaniDlg/app/main_plugin.h"
#include "AddIn/KXGenTaniDlg/app/strings.h"
#include "AddIn/KXGenTaniDlg/bar/room_tables.h"
#include "AddIn/KXGenTaniDlg/records/decimal_text.h"
#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/rooms/room_objects.h"
#include "AddIn/KXGenTaniDlg/rooms/room_gathering.h"
#include "AddIn/KXGenTaniDlg/sections/section_blocks.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/pump.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace gentani {

namespace {

constexpr double kSameVertexTolerance = 0.1;

bool SameTextIgnoringCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
               return std::towupper(x) == std::towupper(y);
           });
}

// The entry of list equal to text ignoring case; nullopt when none.
std::optional<std::wstring> FindIgnoringCase(const host::StringList& list, const std::wstring& text)
{
    for (const std::wstring& entry : list)
        if (SameTextIgnoringCase(entry, text))
            return entry;
    return std::nullopt;
}

// The bar's combo 3054 or 3055 when the pane is open, else the same tables the bar reads.
bool SelectBuildingUsage(const std::wstring& text)
{
    if (CGentaniBarWnd* window = CurrentBar())
        return window->SelectUse(bar_id::kBuildingUse, text);
    host::StringList codes, uses;
    (void)ReadBuildingUses(codes, uses);
    const auto found = FindIgnoringCase(uses, text);
    if (!found)
        return false;
    CGentaniJob01& bar = GentaniBar();
    bar.m_buildingUse = *found;
    host::StringList roomCodes, roomUses;
    (void)ReadRoomUses(bar.m_buildingUse, roomCodes, roomUses);
    bar.m_roomUse = roomUses.empty() ? std::wstring() : roomUses.front();
    return true;
}

bool SelectRoomUsage(const std::wstring& text)
{
    if (CGentaniBarWnd* window = CurrentBar())
        return window->SelectUse(bar_id::kRoomUse, text);
    CGentaniJob01& bar = GentaniBar();
    host::StringList codes, uses;
    (void)ReadRoomUses(bar.m_buildingUse, codes, uses);
    const auto found = FindIgnoringCase(uses, text);
    if (!found)
        return false;
    bar.m_roomUse = *found;
    return true;
}

void SetBarRoomName(const std::wstring& name)
{
    GentaniBar().m_roomName = name;
    if (CGentaniBarWnd* window = CurrentBar())
        (void)window->Control(bar_id::kRoomName).SetText(name);
}

std::vector<host::Point2d> VerticesFromFirst(const host::Polyline& outline)
{
    std::vector<host::Point2d> points;
    if (outline.NumVerts() == 0)
        return points;
    const host::Point2d first = outline.Point2dAt(0).value();
    for (int i = 0; i < outline.NumVerts(); ++i) {
        const host::Point2d p = outline.Point2dAt(i).value();
        points.emplace_back(p.x - first.x, p.y - first.y);
    }
    return points;
}

// The room's KX_GENTANI_AUTOCREATE values: angle, room handle, ceiling level when known.
host::StringList AutoCreateValues(double rotation, host::ObjectId roomId)
{
    host::StringList values{host::Format(L"%.1f", static_cast<double>(WholeDegrees(rotation))),
                            roomId.IsValid() ? roomId.GetHandle().ToText() : std::wstring()};
    if (const auto level = ModuleCeilingLevel(roomId))
        values.push_back(host::Format(L"%.*g", 15, *level));
    return values;
}

// The new section block of the moved outline: outline, then hatch; its reference at base.
host::ObjectId AddRoomSectionBlock(const std::wstring& name, std::unique_ptr<host::Polyline> outline,
                                   const std::vector<host::Point2d>& loop,
                                   const host::Point3d& base)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    host::ObjectId blockId;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return {};
        const auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return {};
        blockId = *added;
    }
    if (auto block = host::OpenForWrite<host::BlockRecord>(blockId)) {
        (void)block->SetOrigin(host::Point3d::kOrigin);
        (void)block->AppendEntity(std::move(outline));
        (void)AddSectionHatch(*block, loop, std::vector<double>(loop.size(), 0.0), kSectionPattern,
                              kSectionHatchScale);
    }
    return AddSectionReference(blockId, base);
}

}  // namespace

PendingSections& PendingRooms()
{
    static PendingSections pending;
    return pending;
}

int FindSectionWithOutline(host::ObjectIdList existing, const host::Polyline& outline)
{
    const std::vector<host::Point2d> room = VerticesFromFirst(outline);
    for (std::size_t k = 0; k < existing.size(); ++k) {
        auto ref = host::OpenForRead<host::BlockReference>(existing[k]);
        if (!ref)
            continue;
        auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
        if (!block)
            continue;
        for (const host::ObjectId member : block->EntityIds()) {
            auto polyline = host::OpenForRead<host::Polyline>(member);
            if (!polyline)
                continue;
            const std::vector<host::Point2d> section = VerticesFromFirst(*polyline);
            const bool same =
                section.size() == room.size() &&
                std::equal(section.begin(), section.end(), room.begin(),
                           [](const host::Point2d& a, const host::Point2d& b) {
                               return std::abs(a.x - b.x) <= kSameVertexTolerance &&
                                      std::abs(a.y - b.y) <= kSameVertexTolerance;
                           });
            if (same)
                return static_cast<int>(k);
            break;  // only the first outline of a section counts
        }
    }
    return -1;
}

void CollectAutoSections(host::ObjectIdList& ids)
{
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(kAutoCreateApp)}};
    host::SelectionSetName name{};
    if (host::SelectionGet(L"X", nullptr, nullptr, &filter, name) != host::Status::Normal)
        return;
    const host::ObjectIdList found = host::SelectionSet(name).Ids();
    ids.insert(ids.end(), found.begin(), found.end());
}

void PumpPendingMessages()
{
    // Posted messages only: the input queue belongs to the command that is running.
    while (!host::IsQuitPending() && host::DispatchPosted()) {
    }
}

host::ObjectId CreateSectionFromRoom(host::ObjectIdList& existing, host::ObjectId roomId,
                                     std::unique_ptr<host::Polyline> outline,
                                     host::ObjectId xrefRef,
                                     const std::optional<std::wstring>& roomName,
                                     const std::optional<std::wstring>& roomUsage)
{
    if (!outline)
        return {};
    double rotation = 0.0;
    if (auto ref = host::OpenForRead<host::BlockReference>(xrefRef)) {
        (void)outline->TransformBy(ref->BlockTransform());
        rotation = ref->RotationRad();
    }
    host::Document* doc = host::DocumentManager::Get().Current();
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);

    const auto name = hostutil::FreeBlockName(kSectionBlockPrefix, kSectionBlockWidth);
    host::Point3d base = outline->PointAt(0).ValueOr(host::Point3d::kOrigin);
    base.z = 0.0;
    (void)outline->TransformBy(host::Matrix3d::Translation(host::Point3d::kOrigin - base));
    std::vector<host::Point2d> loop;
    for (int i = 0; i < outline->NumVerts(); ++i)
        loop.push_back(outline->Point2dAt(i).value());
    if (!loop.empty())
        loop.push_back(loop.front());  // the hatch follows the chords
    StyleSectionOutline(*outline);
    const double area = outline->Area().ValueOr(0.0);
    const auto box = outline->GeomExtents();

    host::ObjectId sectionId;
    const int found = FindSectionWithOutline(existing, *outline);
    if (found < 0) {
        if (name)
            sectionId = AddRoomSectionBlock(*name, std::move(outline), loop, base);
        if (!sectionId.IsNull())
            (void)hostutil::WriteXDataStrings(sectionId, kAutoCreateApp,
                                              AutoCreateValues(rotation, roomId));
    } else {
        sectionId = existing[static_cast<std::size_t>(found)];
        existing.erase(existing.begin() + found);
    }

    CGentaniJob01& bar = GentaniBar();
    SectionState& section = Section();
    const double width = box ? box->Max().x - box->Min().x : 0.0;
    const double depth = box ? box->Max().y - box->Min().y : 0.0;
    section.widthM = RoundToStep(width * 0.001, 0.001);
    section.depthM = RoundToStep(depth * 0.001, 0.001);
    section.areaM2 = RoundToStep(area * 0.000001, 0.001);
    bar.m_section.width = DecimalText(section.widthM);
    bar.m_section.depth = DecimalText(section.depthM);
    bar.m_section.area = DecimalText(section.areaM2);
    bar.m_unitRateText.clear();
    bar.m_unitRateLines.clear();
    if (roomName && roomUsage) {
        (void)SelectRoomUsage(*roomUsage);
        SetBarRoomName(*roomName);
    }
    if (!sectionId.IsNull()) {
        (void)WriteSectionRecord(sectionId);
        section.sectionHandle = sectionId.GetHandle().ToText();
    }
    return sectionId;
}

void CreateSectionsForAllRooms(bool hideFrame)
{
    PendingSections& pending = PendingRooms();
    if (pending.roomIds.empty())
        return;
    if (!SelectBuildingUsage(pending.buildingUsage))
        return;
    HideMainDialogViews(-1);
    const bool hidden = hideFrame && ShowPaneFrame(false);
    if (hidden)
        PumpPendingMessages();
    host::ObjectIdList existing;
    CollectAutoSections(existing);
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kSectionsProgress), 0,
                      static_cast<int>(pending.roomIds.size()));
    for (std::size_t i = 0; i < pending.roomIds.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        const host::ObjectId room = pending.roomIds[i];
        std::unique_ptr<host::Polyline> outline = ModuleRoomOutline(room);
        if (!outline)
            continue;
        const auto at = [&](const host::StringList& list) {
            return i < list.size() ? list[i] : std::wstring();
        };
        (void)CreateSectionFromRoom(existing, room, std::move(outline), XrefReferenceOfRoom(room),
                                    at(pending.roomNames), at(pending.roomUsages));
    }
    (void)meter.Restore();
    if (hidden)
        (void)ShowPaneFrame(true);
    pending.roomIds.clear();
    pending.roomUsages.clear();
    pending.roomNames.clear();
}

}  // namespace gentani

// The equipment drag's click: the previewed wires made drawing blocks with their records.
#include "tarvo/wiring/equipment_wiring_commit.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/equipment_wire_preview.h"
#include "tarvo/wiring/equipment_wiring_command.h"
#include "tarvo/wiring/wiring_item_groups.h"
#include "tarvo/wiring/wiring_piece_records.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route_block_display.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <optional>

namespace tarvo::wiring {
namespace {

namespace ids = view_ids;
namespace ctl = tarvo::duct::controls;

constexpr wchar_t kArcWireItem[] = L"$PAW|1|6|0|99|0|";

std::wstring WireRecordOf(const host::Entity& piece, const wchar_t* app)
{
    for (const host::CodedValue& value : piece.XData(app))
        if (value.code == 1000)
            if (const auto* text = std::get_if<std::wstring>(&value.value))
                return *text;
    return {};
}

std::optional<host::Point3d> WireCorePoint(const host::Entity& piece, const wchar_t* app)
{
    const host::StringList xy = host::Split(WireRecordOf(piece, app), L"|");
    if (xy.size() != 2)
        return std::nullopt;
    return host::Point3d(host::WtoF(xy[0]), host::WtoF(xy[1]), 0);
}

std::optional<double> EquipmentHeight(host::ObjectId id)
{
    if (id.IsNull())
        return std::nullopt;
    return host::WtoF(CAttributeData().GetValueAttID(id, L"S401"));
}

}  // namespace

WireEquipment EquipmentOfWirePiece(const host::Entity& piece, bool skipFixedHeight)
{
    WireEquipment ends{EquipmentOfWireRecord(WireRecordOf(piece, L"E_KIKI1")),
                       EquipmentOfWireRecord(WireRecordOf(piece, L"E_KIKI2"))};
    if (skipFixedHeight) {
        for (host::ObjectId* id : {&ends.first, &ends.second})
            if (!id->IsNull() && KxceComn_GetETAT(*id) == 2)
                *id = host::ObjectId();
    }
    return ends;
}

std::pair<host::Point3d, host::Point3d> WireCorePoints(const host::Line& piece)
{
    return {WireCorePoint(piece, L"E_SHIN1").value_or(piece.Start()),
            WireCorePoint(piece, L"E_SHIN2").value_or(piece.End())};
}

std::wstring RiseOfWirePiece(const host::Entity& piece, double height)
{
    const WireEquipment ends = EquipmentOfWirePiece(piece, true);
    const std::optional<double> c = EquipmentHeight(ends.first);
    const std::optional<double> d = EquipmentHeight(ends.second);
    return WireRiseText(height, c ? &*c : nullptr, d ? &*d : nullptr);
}

namespace {

void TakePreviewDisplay(const host::Entity& preview, host::ObjectId part)
{
    KxComn_ExChangeProperties(part, preview.Layer().c_str(), preview.Linetype().c_str(),
                              static_cast<int>(preview.GetLineWeight()), preview.ColorIndex(), 0,
                              0);
}

// S390 set and, once an arc wire's bend was made, its item kept in the record.
void FinishWireRecord(host::ObjectId part, const std::wstring& rise, bool arcWire)
{
    host::StringList record;
    if (hostutil::ReadXDataStrings(part, L"KX_ATTR", record) != hostutil::XDataRead::Found)
        return;
    (void)tarvo::SetAttributeValue(record, L"S390", rise);
    if (arcWire)
        record.push_back(kArcWireItem);
    (void)hostutil::WriteXDataStrings(part, L"KX_ATTR", record);
}

}  // namespace

void CutWireUnderEquipment(const WireEquipment& ends, host::ObjectId part)
{
    for (const host::ObjectId equipment : {ends.first, ends.second})
        if (!equipment.IsNull())
            (void)KxceComn_HideUnderObject(equipment, part, nullptr, false);
}

host::ObjectId EquipmentOfWireRecord(const std::wstring& text)
{
    const host::Database* db = host::WorkingDatabase();
    const host::ObjectId id = WiringEquipmentIdFromText(text);
    if (db == nullptr || id.IsNull() || !db->OwnsId(id) || !id.IsValid() || id.IsErased())
        return {};
    return id;
}

std::wstring WireRiseText(double b, const double* c, const double* d)
{
    if (c == nullptr && d == nullptr)
        return L"0";
    const double rise = std::fabs((c != nullptr ? *c : b) - b) + std::fabs((d != nullptr ? *d : b) - b);
    return host::Format(L"%lf", rise);
}

host::ObjectIdList CommitEquipmentWires(CWiringView& palette, dragdata& drag)
{
    palette.m_bNoRecords = 0;
    RebuildEquipmentPreview(palette, drag);
    WiringRecordInputs inputs = RecordInputsOf(palette);
    const double b = host::WtoF(inputs.height);
    const bool workDivision = ctl::IsChecked(palette.Item(ids::kWorkDivision));
    host::StringList groupNames;
    host::ObjectIdList groups;
    host::ObjectIdList made;
    bool arcWire = false;
    for (std::size_t i = 1; i < drag.entities.size(); ++i) {
        const host::Entity* preview = drag.entities[i];
        host::ObjectId part;
        std::wstring rise = L"0";
        std::optional<double> length;
        WireEquipment ends;
        if (const auto* line = dynamic_cast<const host::Line*>(preview)) {
            const auto [a, e] = WireCorePoints(*line);
            host::Line copy(a, e);
            double measured = 0;
            if (RuleComn_rootBlock(&copy, a, e, &part, &measured) != 0 || part.IsNull())
                continue;
            length = measured;
            ends = EquipmentOfWirePiece(*line, true);
            rise = RiseOfWirePiece(*line, b);
            if (palette.m_dOffset != 0 && palette.Item(ids::kBendShape).Text() == kTwoBends90)
                for (const host::ObjectId equipment : {ends.first, ends.second})
                    if (!equipment.IsNull())
                        AddConnectPointsInside(equipment, a, e);
        } else if (const auto* arc = dynamic_cast<const host::Arc*>(preview)) {
            host::Arc copy(arc->Center(), host::Vector3d(0, 0, 1), arc->Radius(), arc->StartAngleRad(),
                           arc->EndAngleRad());
            const host::Point3d at = WireCorePoint(*arc, L"E_SHIN1").value_or(arc->Center());
            if (RuleComn_createArcBlock(&copy, at, &part) != 0 || part.IsNull())
                continue;
            ends = EquipmentOfWirePiece(*arc, false);
            arcWire = arcWire || !WireRecordOf(*arc, L"$PAW").empty();
        } else {
            continue;
        }
        TakePreviewDisplay(*preview, part);
        CutWireUnderEquipment(ends, part);
        (void)AddPieceToItemGroup(*preview, groupNames, groups, part);
        inputs.workDivision =
            workDivision && !ends.first.IsNull() ? CarriedWorkDivision(ends.first) : L"";
        (void)WritePartRecords(part, inputs, length, false);
        FinishWireRecord(part, rise, arcWire);
        made.push_back(part);
    }
    std::vector<host::ObjectId> members;
    for (const host::ObjectId group : groups)
        if (host::ObjectIdList listed; RootComn_GetGroupMember(group, listed) == 0)
            members.insert(members.end(), listed.begin(), listed.end());
    for (const host::ObjectId part : made)
        (void)KxceComn_AutoHideEntity(part, nullptr, false, &members);
    while (drag.drag != nullptr && drag.drag->Length() > 1)
        drag.drag->Remove(drag.drag->Length() - 1, 0);
    return made;
}

}  // namespace tarvo::wiring

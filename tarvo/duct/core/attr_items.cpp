// Attribute item access of route parts.
#include "tarvo/duct/core/attr_items.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/list_rows.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/piece_seams.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Reads and changes single attribute items of route parts, kept as rows of "|" separated fields in
// an entity's extended data. The functions that take an entity load its record into a list, work
// on that list and write it back whole, so a change reaches the drawing only with the write. The
// functions that take a list leave storing to the caller. Setters differ on a missing item:
// DuctCore_SetEntityAttr and DuctCore_SetArrayAttr append it, while the others leave it missing.
// The joint size and height change can also rebuild the piece's block afterwards.
constexpr std::size_t kRebuildPoints = 4;

// The entity's record; none when it has none, is erased or cannot be opened.
std::optional<host::StringList> ReadRecord(host::ObjectId id)
{
    host::StringList list;
    // A missing record and an unreadable one both become nullopt here. DuctCore_SetAttrValue needs
    // to tell them apart and therefore reads for itself.
    if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, list) != hostutil::XDataRead::Found)
        return std::nullopt;
    return list;
}

void WriteRecord(host::ObjectId id, const host::StringList& list)
{
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, list, true);
}

// Whether the preview entity ends the walk of DuctCore_GetDragPieceAttrValue: a line, or a block
// of a route piece ("RT" names, "RTM" among them).
bool IsRoutePiecePreview(const host::Entity& entity)
{
    if (host::Cast<host::Line>(&entity) != nullptr)
        return true;
    // The buffer starts zeroed, so if the call writes no name the text is empty and the entity
    // does not count as a route piece.
    std::array<wchar_t, 260> name{};
    (void)KxComn_GetEntityByBlockName(&entity, name.data());
    return std::wstring_view(name.data()).starts_with(L"RT");
}

// The value of attributeId in the first part of the attribute table file; empty when the file
// gives no part or the part no item.
std::wstring TableAttrValue(const std::wstring& tableFile, const std::wstring& attributeId)
{
    const host::StringList record = tarvo::duct::FirstAttrTableRecord(tableFile, 1.0);
    return record.empty() ? std::wstring() : tarvo::duct::AttrItemValue(record, attributeId);
}

}  // namespace

namespace tarvo::duct {

void CopyListedAttrValues(host::StringList& target, const host::StringList& source,
                          const host::StringList& ids)
{
    CAttributeData attributes;
    for (const std::wstring& id : ids) {
        std::wstring element;
        // AttrItemValue returns an empty text both for a missing item and for an empty value.
        // Without this test an item that source lacks would blank the one in target.
        if (attributes.GetAtAtt(&source, id, element) != 0)
            continue;
        (void)attributes.SetAtAtt(&target, id, AttrItemValue(source, id));
    }
}

bool ElevationItemsKept()
{
    const DuctOptionSwitches& options = DuctOptions();
    return options.rvmEngineVariant || options.elRoute;
}

}  // namespace tarvo::duct

void DuctCore_GetAttrValue(host::ObjectId id, std::wstring attributeId, std::wstring& value)
{
    const auto record = ReadRecord(id);
    // The caller's text is overwritten in either case, so an earlier value does not survive a
    // missing record.
    value = record ? tarvo::duct::AttrItemValue(*record, attributeId) : std::wstring();
}

std::wstring DuctCore_GetDragPieceAttrValue(CDrag& drag, int index, std::wstring attributeId)
{
    for (int at = index + 1; at < drag.Length(); ++at) {
        std::wstring tableFile;
        (void)RuleComn_getDragAtt(&drag, at, nullptr, &tableFile);
        std::wstring fileName, size;
        if (DuctCore_SplitNameSize(tableFile, fileName, size) == 2)
            tableFile = fileName;
        const host::Entity* entity = drag.At(at);
        // The first route piece ends the walk even when its table or item is missing; later pieces
        // are not tried. Null entries are passed over.
        if (entity != nullptr && IsRoutePiecePreview(*entity))
            return TableAttrValue(tableFile, attributeId);
    }
    return {};
}

int DuctCore_SetEntityAttr(host::ObjectId id, std::wstring attributeId, std::wstring value)
{
    auto record = ReadRecord(id);
    // Going on with an empty list would append the item as element 0, where the header belongs.
    if (!record)
        return -1;
    DuctCore_SetArrayAttr(*record, std::move(attributeId), std::move(value));
    WriteRecord(id, *record);
    return 0;
}

void DuctCore_SetArrayAttr(host::StringList& list, std::wstring attributeId, std::wstring value)
{
    // With two "%s" in the format an appended element takes both ID and value: ID S999 with value
    // 5 gives "S999|5|2|1|99|1|".
    tarvo::duct::SetOrAppendAttr(list, attributeId, value, L"%s|%s|2|1|99|1|");
}

void DuctCore_CopyAttrValues(host::StringList* target, const host::StringList& source,
                             const host::StringList& excludedIds)
{
    if (target == nullptr)
        return;
    for (const std::wstring& row : source) {
        host::StringList fields;
        // Rows with fewer than two fields have no value to carry, and fields[0] below needs a
        // split that worked.
        if (KxComn_GetSplitString(row.c_str(), fields, nullptr, L"|") != 0 || fields.size() < 2)
            continue;
        const std::wstring& id = fields[0];
        if (std::find(excludedIds.begin(), excludedIds.end(), id) != excludedIds.end())
            continue;
        // A repeated ID takes the value of its first row.
        host::StringList firstFields;
        // With source rows "A|1|" and "A|2|" both passes set target's A to 1, so the later row
        // does not win.
        if (tarvo::duct::FindKeyedRow(source, id, firstFields))
            (void)DuctCore_SetListValue(id, *target, firstFields[1]);
    }
}

void DuctCore_SetAttrValue(host::ObjectId id, std::wstring attributeId, std::wstring value)
{
    host::StringList list;
    // Only an unreadable record stops the call. An entity without a record goes on with the list
    // as read, and the write below still runs, because the result of SetAtAtt is not looked at.
    if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, list) ==
        hostutil::XDataRead::Unreadable)
        return;
    (void)CAttributeData().SetAtAtt(&list, attributeId, value);
    WriteRecord(id, list);
}

void DuctCore_SetAttrValue2(host::ObjectId id, std::wstring attributeId, std::wstring value)
{
    DuctCore_SetAttrValue(id, std::move(attributeId), std::move(value));
}

int DuctCore_SetPieceSizeHeight(host::ObjectId& piece, std::vector<host::Point3d> points,
                                const wchar_t* size, const wchar_t* height)
{
    CAttributeData attributes;
    // The old elevation and height are read before anything is changed, because the new elevation
    // is worked out from both.
    const double oldElevation = host::WtoF(attributes.GetValueAttID(piece, L"SELV"));
    const std::wstring oldHeight = attributes.GetValueAttID(piece, kxcomn::kHeightId);
    // A piece has its size in one of two items, and the shape picks which; the other one is not
    // touched.
    const std::wstring sizeId =
        DuctCore_IsRoundShape(piece) != 0 ? kxcomn::kDiameterId : kxcomn::kWidthId;
    const std::wstring newSize = size != nullptr ? std::wstring(size)
                                                 : attributes.GetValueAttID(piece, sizeId);
    // Only null keeps the current height. An empty string is not null and is passed on as the new
    // value.
    const std::wstring newHeight = height != nullptr ? std::wstring(height) : oldHeight;

    kxcomn::StringListArray lists;
    (void)attributes.ReadData3(piece, &lists);
    // Only the first list is changed and written; with no list, or an empty one, the attributes
    // stay as they are and the call goes on to the rebuild.
    if (!lists.empty() && !lists.front()->empty()) {
        host::StringList& list = *lists.front();
        (void)attributes.SetAtAtt(&list, sizeId, newSize);
        (void)attributes.SetAtAtt(&list, kxcomn::kHeightId, newHeight);
        // With SELV 2500 and S401 going from 300 to 400, the new SELV is 2500 - 300 + 400 = 2600.
        // If the height is kept, the two height terms cancel.
        if (tarvo::duct::ElevationItemsKept()) {
            // The elevation keeps its offset above the height: old SELV - old S401 + new S401.
            const double elevation =
                oldElevation - host::WtoF(oldHeight) + host::WtoF(newHeight);
            DuctCore_SetAttrSELV(list, tarvo::DerivedText(elevation));
        }
        // Written before the rebuild below, which is handed the piece and not this list, so the
        // entity already carries the new values by then.
        WriteRecord(piece, list);
    }
    // Runs whether or not a list was changed. The reference list points into lists, so nothing may
    // use it after this.
    attributes.FreeData3(lists);

    // The rebuild reads points 0 to 3, so fewer than four points change the attributes only, and
    // the return value does not show the difference.
    if (points.size() >= kRebuildPoints) {
        host::Line line(points[0], points[1]);
        (void)tarvo::duct::RedrawRouteMarkPiece(piece, &line, points[2], points[3], 0, nullptr);
    }
    return 0;
}

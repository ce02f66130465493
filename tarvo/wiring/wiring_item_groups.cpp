// Wiring pieces grouped with their wire number's group and equipment, and connection points
// added where wires end inside equipment.
#include "tarvo/wiring/wiring_item_groups.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/edit_point_services.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/coded_value.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace tarvo::wiring {
namespace {

// Ties drawn wiring to route groups and equipment through short texts kept as extended data on
// preview entities. SetWiringItemXData writes such a text under an application name,
// WiringEquipmentIdText makes one from an object id, and AddPieceToItemGroup reads them back to
// choose the group and bring in the equipment. The caller has to keep the names and groups lists
// from call to call, since they alone tell which number already has a group.
// AddConnectPointsInside stands apart from this and works on the part's block.
constexpr wchar_t kGroupApp[] = L"E_GROUP";
constexpr wchar_t kFirstEquipmentApp[] = L"E_KIKI1";
constexpr wchar_t kSecondEquipmentApp[] = L"E_KIKI2";

std::optional<std::wstring> FirstXDataText(const host::Entity& entity, const wchar_t* app)
{
    // Missing data and an empty list both end as nullopt, so front() is reached with at least one
    // text.
    const std::optional<host::StringList> texts = hostutil::XDataStrings(entity, app);
    if (!texts || texts->empty())
        return std::nullopt;
    return texts->front();
}

}  // namespace

bool SetWiringItemXData(bool noRecords, host::Entity& entity, const std::wstring& app,
                        const std::wstring& text)
{
    if (noRecords || app.empty())
        return false;
    // The name is registered first because extended data can be attached only under a registered
    // application name.
    if (host::Database* db = host::WorkingDatabase())
        (void)host::RegisterApp(*db, app);
    return entity.SetXData(host::CodedList{{1001, app}, {1000, text}}) == host::Status::Ok;
}

std::wstring WiringEquipmentIdText(host::ObjectId id)
{
    return std::to_wstring(id.Bits());
}

host::ObjectId WiringEquipmentIdFromText(const std::wstring& text)
{
    // A 64-bit number has at most 20 digits (18446744073709551615). A larger text of 20 digits,
    // such as 99999999999999999999, passes here and is turned down by from_chars as out of range.
    if (text.empty() || text.size() > 20)
        return {};
    std::string digits;
    for (const wchar_t c : text) {
        // Signs, blanks and full-width digits end here, which also keeps the cast to char below
        // free of loss.
        if (c < L'0' || c > L'9')
            return {};
        digits += static_cast<char>(c);
    }
    std::uint64_t bits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
    if (error != std::errc() || end != digits.data() + digits.size())
        return {};
    return host::ObjectId::FromBits(bits);
}

int AddPieceToItemGroup(const host::Entity& preview, host::StringList& names,
                        host::ObjectIdList& groups, host::ObjectId piece)
{
    const std::optional<std::wstring> number = FirstXDataText(preview, kGroupApp);
    if (!number)
        return -1;
    host::ObjectId group;
    std::size_t listed = 0;
    // Position i in names belongs to position i in groups; the comparison is exact, case included.
    while (listed < names.size() && names[listed] != *number)
        ++listed;
    if (listed < names.size() && listed < groups.size()) {
        group = groups[listed];
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, piece, groupName);
    } else {
        std::wstring groupName;
        (void)RootComn_GetNewGroupName(groupName);
        // Neither list has grown yet, so a failure leaves the two in step.
        if (RootComn_CreateNewGroup(groupName, piece, group, true) != 0 || group.IsNull())
            return -1;
        names.push_back(*number);
        groups.push_back(group);
    }
    for (const wchar_t* app : {kFirstEquipmentApp, kSecondEquipmentApp}) {
        const std::optional<std::wstring> text = FirstXDataText(preview, app);
        const host::ObjectId equipment = text ? WiringEquipmentIdFromText(*text) : host::ObjectId();
        // An absent or unreadable equipment text is passed over; the piece stays grouped and the
        // result is still 0.
        if (equipment.IsNull())
            continue;
        std::wstring groupName;
        (void)RootComn_AddGroupMember(group, equipment, groupName);
    }
    return 0;
}

int AddConnectPointToPart(host::ObjectId part, const host::Point3d& blockPoint)
{
    return AddConnectPointInBlock(part, blockPoint);
}

void AddConnectPointsInside(host::ObjectId part, const host::Point3d& first,
                            const host::Point3d& second)
{
    std::vector<host::Point3d> inside;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return;
        const auto extents = reference->GeomExtents();
        const auto toBlock = reference->BlockTransform().Inverse();
        if (!extents || !toBlock)
            return;
        // Z is not compared and the border counts as outside: with X from 0 to 100, a point at 100
        // is left out and one at 99.9 is taken.
        for (const host::Point3d& point : {first, second}) {
            if (point.x > extents->Min().x && point.x < extents->Max().x && point.y > extents->Min().y &&
                point.y < extents->Max().y)
                inside.push_back(*toBlock * point);
        }
    }
    // The points were collected first so that the reference is closed before the part's block is
    // changed.
    for (const host::Point3d& point : inside)
        (void)AddConnectPointToPart(part, point);
    (void)RuleComn_blockRefresh(part);
    PipeComn_UpdateDisplay();
}

}  // namespace tarvo::wiring

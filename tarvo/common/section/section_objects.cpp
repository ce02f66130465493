// Sorting plan objects for their linked sections.
#include "tarvo/common/section/section_objects.h"

#include "tarvo/common/records/program_blocks.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_lookups.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"

namespace tarvo {
namespace {

constexpr wchar_t kFlexDuctId[] = L"$P0K";
constexpr wchar_t kAecMemberClass[] = L"AecsDbMember";

bool IsFlexDuct(host::ObjectId object)
{
    const auto attributes = hostutil::XDataStrings(object, kxcomn::kAttributeApp);
    return attributes && KxceComn_FindAttrValue(*attributes, kFlexDuctId) == L"1";
}

// The list of a route kind; null for kinds that have no maker of their own.
host::ObjectIdList* ListOf(SectionLists& lists, int kind)
{
    switch (kind) {
    case section_kind::kPipe: return &lists.pipes;
    case section_kind::kDuct: return &lists.ducts;
    case section_kind::kFlexDuct: return &lists.flexDucts;
    case section_kind::kRack: return &lists.racks;
    default: return nullptr;
    }
}

// Bits of KxceComn_GetConnectedRouteKinds and the lists they lead to, in list order.
struct ConnectedBit {
    int bit;
    int kind;
};
constexpr ConnectedBit kConnectedBits[] = {
    {1, section_kind::kPipe},
    {2, section_kind::kDuct},
    {4, section_kind::kFlexDuct},
    {8, section_kind::kRack},
};

}  // namespace

bool SectionLists::IsEmpty() const
{
    return pipes.empty() && ducts.empty() && flexDucts.empty() && racks.empty();
}

host::ObjectIdList SectionLists::Joined() const
{
    host::ObjectIdList all;
    for (const host::ObjectIdList* list : {&pipes, &ducts, &racks, &flexDucts})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

int SectionKindOf(host::ObjectId object)
{
    const int kind = LinkKindOf(object);
    return kind == section_kind::kDuct && IsFlexDuct(object) ? section_kind::kFlexDuct : kind;
}

bool IsSolidOrAecMember(const host::DbObject& object)
{
    if (dynamic_cast<const host::Solid3d*>(&object) != nullptr)
        return true;
    const auto* opaque = dynamic_cast<const host::OpaqueEntity*>(&object);
    if (opaque == nullptr)
        return false;
    const host::CodedValue* className = host::FindCode(opaque->ClassFields(), 2);
    const auto text = className ? host::TextOf(className->value) : std::nullopt;
    return text && host::CompareCaseless(*text, kAecMemberClass) == 0;
}

bool IsSolidOrAecMember(host::ObjectId object)
{
    auto opened = host::OpenForRead(object);
    return opened && IsSolidOrAecMember(*opened);
}

void ClassifySectionObject(host::ObjectId object, int commandKind, SectionLists& lists)
{
    const int kind = SectionKindOf(object);
    if (kind != section_kind::kEquipment) {
        if (host::ObjectIdList* list = ListOf(lists, kind))
            list->push_back(object);
        return;
    }
    const int connected = KxceComn_GetConnectedRouteKinds(object);
    if (connected == 0) {
        // The flexible-duct command takes no loose equipment: its list goes to no maker of
        // equipment sections.
        if (commandKind != section_kind::kFlexDuct)
            if (host::ObjectIdList* list = ListOf(lists, commandKind))
                list->push_back(object);
        return;
    }
    for (const ConnectedBit& bit : kConnectedBits)
        if ((connected & bit.bit) != 0)
            ListOf(lists, bit.kind)->push_back(object);
}

}  // namespace tarvo

int KxceComn_GetConnectedRouteKinds(host::ObjectId object)
{
    host::ObjectIdList groups;
    (void)KxComn_GetGroupID(object, groups);
    int bits = 0;
    for (host::ObjectId group : groups) {
        host::ObjectIdList touching;
        int count = 0;
        if (RootComn_GetConnectBlock3(group, object, touching, &count, 0, 0) != 0)
            continue;
        for (host::ObjectId part : touching) {
            switch (tarvo::SectionKindOf(part)) {
            case tarvo::section_kind::kPipe: bits |= 1; break;
            case tarvo::section_kind::kDuct: bits |= 2; break;
            case tarvo::section_kind::kFlexDuct: bits |= 4; break;
            case tarvo::section_kind::kRack: bits |= 8; break;
            default: break;
            }
        }
    }
    return bits;
}

bool KxceComn_IsResolvedXref(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    return block && block->GetXrefStatus() == host::XrefStatus::Resolved;
}

bool KxceComn_IsResolvedXrefById(host::ObjectId object)
{
    auto reference = host::OpenForRead<host::BlockReference>(object);
    return reference && KxceComn_IsResolvedXref(*reference);
}

bool KxceComn_IsSectionDetail(host::ObjectId object)
{
    auto reference = host::OpenForRead<host::BlockReference>(object);
    return reference && hostutil::HasXData(reference->BlockRecordId(), L"KX_SDETAIL");
}

std::wstring KxceComn_FindAttrValue(const host::StringList& attributes, const std::wstring& id)
{
    for (const std::wstring& item : attributes) {
        const std::wstring text = host::TrimLeft(item, L" \t");
        if (!text.starts_with(id))
            continue;
        const host::StringList fields = host::Split(text, L"|");
        return fields.size() > 1 ? fields[1] : std::wstring();
    }
    return {};
}

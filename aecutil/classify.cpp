// Classification of drawing objects as building-model members, and their explosion into plain
// entities.
#include "aecutil/aec_objects_core.h"

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <cwctype>
#include <optional>
#include <string>

namespace aecutil {

namespace {

// A member whose file fields were damaged answers like an object of no recognised class.
bool IsUsableMember(const host::DbObject& object, const host::ClassInfo& kind)
{
    const auto* member = host::Cast<host::AecMember>(&object);
    return member != nullptr && object.IsKindOf(kind) && !member->IsDamaged();
}

// The object's DXF data as a list: its record type (group 0) and then its fields.
host::CodedList DxfDataOf(const host::DbObject& object)
{
    std::wstring type;
    if (const auto* opaque = host::Cast<host::OpaqueEntity>(&object))
        type = opaque->DxfTypeName();
    else
        type = std::wstring(object.Class().DxfName());
    host::CodedList data{{0, type}};
    object.AppendDxfFields(data);
    return data;
}

bool StartsCaseless(const std::wstring& text, std::wstring_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::towupper(text[i]) != std::towupper(prefix[i]))
            return false;
    return true;
}

// Kind 1, 3 or 5 by the member's type code (group 75); 0 for another code or none.
int KindOfTypeCode(const host::CodedList& data)
{
    for (std::size_t i = 1; i < data.size(); ++i) {
        if (data[i].code != 75)
            continue;
        switch (host::IntOf(data[i].value).value_or(-1)) {
        case 0: return kMemberType0;
        case 1: return kMemberType1;
        case 2: return kMemberType2;
        default: return kNotAec;
        }
    }
    return kNotAec;
}

int KindOfClass(const host::DbObject& object)
{
    if (IsUsableMember(object, host::AecFrameMember::Type()))
        return kFrameMember;
    if (IsUsableMember(object, host::AecStructuralMember::Type()))
        return KindOfTypeCode(DxfDataOf(object));
    if (IsUsableMember(object, host::AecPanelMember::Type()))
        return kPanelMember;
    return kNotAec;
}

// Kind 1 or 99 from the DXF type name; the last element of the list is not examined, as the
// adapter has always walked it.
int KindOfTypeName(const host::CodedList& data)
{
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i].code != 0)
            continue;
        const std::wstring name = host::TextOf(data[i].value).value_or(L"");
        if (StartsCaseless(name, L"AECS_"))
            return kMemberType0;
        if (StartsCaseless(name, L"AEC_"))
            return kOtherAecObject;
    }
    return kNotAec;
}

}  // namespace

int CheckObject(host::ObjectId id, int& kind)
{
    kind = kNotAec;
    {
        auto object = host::OpenForRead<host::DbObject>(id);
        if (!object) {
            host::PrintF(L"\n%s", std::wstring(host::StatusName(object.status())));
        } else {
            kind = KindOfClass(*object);
        }
    }  // closed here, on every path
    if (kind != kNotAec)
        return 0;
    auto object = host::OpenForRead<host::DbObject>(id);
    if (!object)
        return -1;
    kind = KindOfTypeName(DxfDataOf(*object));
    return -1;
}

int ExplodeObject(host::ObjectId id, EntityList& list)
{
    list.clear();
    int kind = kNotAec;
    if (CheckObject(id, kind) != 0)
        return -1;
    auto object = host::OpenForRead<host::Entity>(id);
    if (!object)
        return 0;
    if (kind == kPanelMember)
        return 0;  // recognised, but not a member that explodes
    std::vector<std::unique_ptr<host::Entity>> parts;
    if (object->Explode(parts) != host::Status::Ok)
        return 0;
    for (auto& part : parts) {
        const auto* reference = host::Cast<host::BlockReference>(part.get());
        if (reference == nullptr) {
            // The host's members explode into their lines directly.
            list.push_back(std::move(part));
            continue;
        }
        std::vector<std::unique_ptr<host::Entity>> inside;
        if (reference->Explode(inside) != host::Status::Ok)
            continue;
        for (const auto& entity : inside) {
            std::unique_ptr<host::DbObject> copy = entity->Clone();
            auto* asEntity = host::Cast<host::Entity>(copy.get());
            list.emplace_back(asEntity != nullptr ? static_cast<host::Entity*>(copy.release()) : nullptr);
        }
    }
    return 0;
}

}  // namespace aecutil

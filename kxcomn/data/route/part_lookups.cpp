// Part classes, 3D view blocks, handles and existence checks.
#include "kxcomn/data/route/part_lookups.h"

#include "kxcomn/data/route/group_edits.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_part_support.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>

namespace kxcomn::route {

int PartClassOfName(std::wstring_view name)
{
    // The comparison is exact, so "rt-1" ends as -1, unlike with the caseless prefix tests in
    // part_facts.cpp.
    const auto starts = [&](std::wstring_view prefix) { return name.starts_with(prefix); };
    if (starts(L"KK"))
        return 0;
    if (starts(L"RT"))
        return 1;
    // This keeps name[2] within the text: the bare name "RB" is class 12, and a name with neither
    // prefix leaves here with -1.
    if (!starts(L"RB") || name.size() < 3)
        return starts(L"RB") ? 12 : -1;
    switch (name[2]) {
        case L'L':
            return 2;
        case L'T':
            return 3;
        case L'C':
            return 4;
        case L'S':
            // The fourth character splits this class: "RBSL-20" gives 5, "RBST-20" gives 6, and
            // "RBS-20" or just "RBS" gives 7.
            if (starts(L"RBSL"))
                return 5;
            return starts(L"RBST") ? 6 : 7;
        case L'R':
            return 8;
        case L'E':
            return 9;
        case L'4':
            return 10;
        case L'9':
            return 11;
        default:
            return 12;
    }
}

namespace {

constexpr std::wstring_view k3dPrefix = L"_KX_3D";

std::wstring RemoveAll(std::wstring text, std::wstring_view what)
{
    // The text to remove must not be empty, or find would match forever. The search goes on from
    // the cut, so a match formed across it stays: taking "ab" out of "aabb" leaves "ab".
    for (auto at = text.find(what); at != std::wstring::npos; at = text.find(what, at))
        text.erase(at, what.size());
    return text;
}

void RemoveFirst(host::ObjectIdList& ids, host::ObjectId id)
{
    // Takes out one occurrence only; callers walk a copy with its duplicates and so call this once
    // for each.
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it != ids.end())
        ids.erase(it);
}

}  // namespace

int PartClass(host::ObjectId part)
{
    return PartClassOfName(PartNameOf(part));
}

int PartClass(const host::Entity& part)
{
    return PartClassOfName(PartNameOf(&part));
}

std::wstring HandleText(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->Id().GetHandle().ToText() : std::wstring();
}

bool Exists(host::ObjectId id)
{
    // Whatever keeps the object from opening for read counts as missing. The object is opened just
    // for this test and is not held afterwards.
    return static_cast<bool>(host::OpenForRead<host::DbObject>(id));
}

void DropMissing(host::ObjectIdList& ids)
{
    // The walk needs a copy because ids shrinks on the way. With {A, B, A} and A gone, each
    // meeting with A removes one entry and {B} is left.
    const host::ObjectIdList copy = ids;
    for (host::ObjectId id : copy)
        if (!Exists(id))
            RemoveFirst(ids, id);
}

void DropMissingMember(host::ObjectId group, host::ObjectId member)
{
    if (!Exists(member))
        RemoveFromGroup(group, member);
}

void DropMissingMembers(host::ObjectId group)
{
    // The group's own list leaves erased members out, so the stored ids are read here.
    host::ObjectIdList members;
    // The ids are copied out and the group is closed at the end of this statement, so it is no
    // longer held open here when RemoveFromGroup changes it.
    if (auto opened = host::OpenForRead<host::Group>(group))
        members = opened->StoredEntityIds();
    for (host::ObjectId member : members)
        DropMissingMember(group, member);
}

void DropMissingMembers(host::ObjectId group, host::ObjectIdList& ids)
{
    const host::ObjectIdList copy = ids;
    for (host::ObjectId id : copy) {
        if (Exists(id))
            continue;
        // The list and the group are kept in step: an id found missing leaves both in the same
        // pass.
        RemoveFirst(ids, id);
        RemoveFromGroup(group, id);
    }
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int KxComn_GetRootType(host::ObjectId part, const host::Entity* entity) noexcept
{
    return host::Guarded(-1,
                         [&] { return entity != nullptr ? PartClass(*entity) : PartClass(part); });
}

int KXComn_isKX3DID(host::ObjectId entity, host::ObjectId* object2d, host::Database* db) noexcept
{
    // Cleared before anything can fail, so the caller never keeps an old id. A result of 0 can
    // still come with a null id, when the rest of the name is no handle or no object has it.
    if (object2d != nullptr)
        *object2d = host::ObjectId{};
    return host::Guarded(-1, [&] {
        // The name is copied out so that the reference and its definition are closed at the end of
        // the inner block, before the handle lookup. If the definition does not open, the name
        // stays empty and fails the prefix test.
        std::wstring name;
        {
            auto reference = host::OpenForRead<host::Entity>(entity);
            if (!reference)
                return -1;
            const auto* block = host::Cast<host::BlockReference>(reference.get());
            if (block == nullptr)
                return -1;
            auto definition = host::OpenForRead<host::BlockRecord>(block->BlockRecordId());
            if (definition)
                name = definition->Name();
        }
        if (!name.starts_with(k3dPrefix))
            return -1;
        // For "_KX_3D1A2F" this leaves "1A2F", which is read as a handle. The bare name "_KX_3D"
        // leaves nothing, so the lookup is skipped and the result is still 0.
        const std::wstring rest = RemoveAll(name, k3dPrefix);
        if (object2d != nullptr && !rest.empty()) {
            host::Database* lookIn = db != nullptr ? db : host::WorkingDatabase();
            const auto handle = host::Handle::FromText(rest);
            if (lookIn != nullptr && handle) {
                if (auto id = lookIn->IdFromHandle(*handle))
                    *object2d = *id;
            }
        }
        return 0;
    });
}

std::wstring KXComn_GetHandleName(const host::DbObject* object) noexcept
{
    return host::Guarded(std::wstring(), [&] {
        // Works on an object the caller already has open; the overload taking an id opens it
        // first.
        return object != nullptr ? object->Id().GetHandle().ToText() : std::wstring();
    });
}

std::wstring KXComn_GetHandleName(host::ObjectId id) noexcept
{
    return host::Guarded(std::wstring(), [&] { return HandleText(id); });
}

int KxComn_ExistenceIdCheck(host::ObjectId id) noexcept
{
    // The sense is the reverse of Exists: 0 means the object is there.
    return host::Guarded(1, [&] { return Exists(id) ? 0 : 1; });
}

void KxComn_ExistenceIdChecks(host::ObjectIdList& ids) noexcept
{
    host::Guarded(0, [&] {
        // The list is changed in place and keeps the order of the ids that stay.
        DropMissing(ids);
        return 0;
    });
}

void KxComn_ExistenceGroupIdCheck(host::ObjectId group, host::ObjectId member) noexcept
{
    host::Guarded(0, [&] {
        DropMissingMember(group, member);
        return 0;
    });
}

void KxComn_ExistenceGroupIdChecks(host::ObjectId group) noexcept
{
    host::Guarded(0, [&] {
        DropMissingMembers(group);
        return 0;
    });
}

void KxComn_ExistenceGroupIdChecks(host::ObjectId group, host::ObjectIdList& ids) noexcept
{
    host::Guarded(0, [&] {
        DropMissingMembers(group, ids);
        return 0;
    });
}

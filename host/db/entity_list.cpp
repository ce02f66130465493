// Entity lists: an entity's identity, DXF fields and chosen extended data as one list, and
// changes made from such a list.
#include "host/db/entity_list.h"

#include "host/db/database.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dxf_record.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <memory>

namespace host {

namespace {

// Carries an entity out to a flat list of coded values and back in. EntityToList puts the identity
// groups first, then the DXF fields, then, after a -3 marker, the extended data of applications
// that match a pattern. ModifyFromList finds the entity by group -1, splits the list at that
// marker, checks identity and linetype, tries the fields on a clone and only then changes the
// entity, extended data before fields.
bool MatchesAnyApp(const std::wstring& app, const StringList& patterns)
{
    // Both sides are made upper case, so the match ignores case. An empty pattern list matches
    // nothing, which leaves extended data out.
    const std::wstring upperApp = ToUpperWide(app);
    return std::any_of(patterns.begin(), patterns.end(), [&](const std::wstring& pattern) {
        return MatchWildcard(upperApp, ToUpperWide(pattern));
    });
}

// Identity groups a list may repeat but not change.
Status CheckIdentity(const CodedValue& group, const Entity& entity)
{
    switch (group.code) {
        case 0:
            return EqualCaseless(TextOf(group.value).value_or(L""), entity.Class().DxfName())
                       ? Status::Ok
                       : Status::NotApplicable;
        case 5:
            return EqualCaseless(TextOf(group.value).value_or(L""), entity.GetHandle().ToText())
                       ? Status::Ok
                       : Status::NotApplicable;
        case 330:
            // A value that is no id gives an empty optional, which never equals the owner, so it
            // is refused too.
            return IdOf(group.value) == entity.OwnerId() ? Status::Ok : Status::NotApplicable;
        default:
            return Status::Ok;
    }
}

}  // namespace

Result<CodedList> EntityToList(ObjectId id, const StringList& apps)
{
    // Opened as DbObject, so that an object of another kind is told apart by the cast and answered
    // with WrongKind.
    auto object = OpenForRead<DbObject>(id);
    if (!object)
        return object.status();
    const auto* entity = Cast<Entity>(static_cast<TypedObject*>(object.get()));
    if (entity == nullptr)
        return Status::WrongKind;
    CodedList list{{-1, id},
                   {0, std::wstring(entity->Class().DxfName())},
                   {330, entity->OwnerId()},
                   {5, entity->GetHandle().ToText()}};
    entity->AppendDxfFields(list);
    bool hasXData = false;
    for (const std::wstring& app : entity->XDataApplications()) {
        if (!MatchesAnyApp(app, apps))
            continue;
        // One -3 goes in front of the first match only; with no match the list has none.
        if (!hasXData)
            list.push_back({-3, {}});
        hasXData = true;
        CodedList data = entity->XData(app);
        list.insert(list.end(), data.begin(), data.end());
    }
    return list;
}

Status ModifyFromList(const CodedList& list)
{
    const CodedValue* name = FindCode(list, -1);
    const std::optional<ObjectId> id = name != nullptr ? IdOf(name->value) : std::nullopt;
    if (!id || id->IsNull())
        return Status::InvalidInput;
    auto object = OpenForWrite<DbObject>(*id);
    if (!object)
        return object.status() == Status::WrongKind ? Status::NotApplicable : object.status();
    auto* entity = Cast<Entity>(static_cast<TypedObject*>(object.get()));
    if (entity == nullptr)
        return Status::NotApplicable;

    CodedList fields;
    CodedList xdata;
    bool inXData = false;
    for (const CodedValue& group : list) {
        // The marker itself is dropped, and what follows it is extended data whatever its code: an
        // 8 before -3 is the layer, an 8 after it is not.
        if (group.code == -3) {
            inXData = true;
        } else if (inXData) {
            xdata.push_back(group);
        } else if (group.code == -1 || group.code == 0 || group.code == 5 || group.code == 330) {
            if (Status s = CheckIdentity(group, *entity); s != Status::Ok)
                return s;
        } else {
            fields.push_back(group);
        }
    }
    // A linetype is checked first, as reading the fields would change the layer before it.
    for (const CodedValue& group : fields) {
        if (group.code != 6)
            continue;
        const auto linetype = TextOf(group.value);
        if (!linetype)
            return Status::InvalidInput;
        // The clone below has no database, so its SetLinetype would take any name; the table has
        // to be asked here.
        if (entity->GetDatabase()->Internals().Record(DatabaseRoot::LinetypeTable, *linetype) ==
            nullptr)
            return Status::KeyNotFound;
    }
    // A trial on a copy outside the drawing finds bad values before anything changes.
    std::unique_ptr<DbObject> trial = entity->Clone();
    if (Status s = trial->ReadDxfFields(DxfRecord(fields)); s != Status::Ok)
        return s;
    // Done before the fields, so that refused extended data leaves the fields unchanged.
    if (!xdata.empty()) {
        if (Status s = entity->SetXData(xdata); s != Status::Ok)
            return s;
    }
    return entity->ReadDxfFields(DxfRecord(std::move(fields)));
}

}  // namespace host

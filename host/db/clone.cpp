// Deep and wblock cloning: copies of entities with what they own, the records they need in
// another drawing, and the translation of the references inside the copies.
#include "host/db/clone.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/detail/clone_session.h"
#include "host/db/detail/database_impl.h"
#include "host/db/detail/name_pool.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/record_names.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <functional>
#include <string>

namespace host {

// Keeps one pair per key. try_emplace is offered the index the next push_back will fill, so a new
// key and its pair line up; a known key gets its pair overwritten in place and keeps its position
// in the order of first assignment.
void IdMapping::Assign(const IdPair& pair)
{
    if (const auto [it, added] = m_indexByKey.try_emplace(pair.key, m_pairs.size()); !added) {
        m_pairs[it->second] = pair;
        return;
    }
    m_pairs.push_back(pair);
}

std::optional<IdPair> IdMapping::Find(ObjectId key) const
{
    auto it = m_indexByKey.find(key);
    if (it == m_indexByKey.end())
        return std::nullopt;
    // Returned as a copy, so the answer holds while later assignments regrow m_pairs.
    return m_pairs[it->second];
}

void DbObject::SendCopied(const DbObject& copy) const
{
    for (ObjectReactor* r : ReactorsCopy())
        r->OnCopied(*this, copy);
    detail::NotifyPersistentReactors(*this, ObjectEvent::Copied);
}

namespace {

// Fields that name a record instead of holding its id: (subclass marker, group code, table).
struct NameReference {
    std::wstring_view marker;
    int code;
    DatabaseRoot table;
};
// Marker and code must both match, because a code changes meaning with its section: 2 names a
// block under AcDbBlockReference but is the record's own name in a table record, and has no row
// there.
constexpr NameReference kNameReferences[] = {
    {L"AcDbEntity", 8, DatabaseRoot::LayerTable},
    {L"AcDbEntity", 6, DatabaseRoot::LinetypeTable},
    {L"AcDbText", 7, DatabaseRoot::TextStyleTable},
    {L"AcDbMText", 7, DatabaseRoot::TextStyleTable},
    {L"AcDbBlockReference", 2, DatabaseRoot::BlockTable},
    {L"AcDbDimension", 2, DatabaseRoot::BlockTable},
    {L"AcDbDimension", 3, DatabaseRoot::DimStyleTable},
    {L"AcDbLayerTableRecord", 6, DatabaseRoot::LinetypeTable},
};

const NameReference* FindNameReference(std::wstring_view marker, int code)
{
    for (const NameReference& ref : kNameReferences) {
        if (ref.code == code && ref.marker == marker)
            return &ref;
    }
    return nullptr;
}

// Calls visit(group, subclass marker, nameReference or null) for each group but the markers.
// The marker views the fields' own text, which visit leaves alone.
template <class Visit>
void ForEachGroup(CodedList& fields, Visit&& visit)
{
    std::wstring_view marker;
    for (CodedValue& group : fields) {
        // A marker rules the groups after it up to the next one. Groups before the first marker
        // see an empty marker, which no row of kNameReferences matches.
        if (group.code == 100) {
            const auto* text = std::get_if<std::wstring>(&group.value);
            marker = text != nullptr ? std::wstring_view(*text) : std::wstring_view();
            continue;
        }
        visit(group, marker,
              KindOfGroupCode(group.code) == GroupKind::Text ? FindNameReference(marker, group.code)
                                                             : nullptr);
    }
}

// The texts of the common entity section an entity keeps as names, not as record ids: its layer
// and linetype, and the layout a paper-space entity is written with (which no entity reads).
bool IsEntityNameField(std::wstring_view marker, int code)
{
    return (code == 8 || code == 6 || code == 410) && marker == L"AcDbEntity";
}

// How many names a session remembers (see CloneSession::knownNames): copies name a few layers
// and linetypes; a drawing of many names is looked up as before once they are taken.
constexpr std::size_t kRememberedNames = 16;

bool IsSkippedByTranslation(const DbObject& object)
{
    // Their fields list their entries or records, which the copying sets itself.
    return object.IsKindOf(Dictionary::Type()) || object.IsKindOf(SymbolTable::Type());
}

// Records a copy between drawings always shares with the destination.
bool IsFixedRecord(DatabaseRoot table, std::wstring_view name)
{
    switch (table) {
        case DatabaseRoot::LayerTable:
            return name == L"0";
        case DatabaseRoot::LinetypeTable:
            return EqualCaseless(name, L"ByLayer") || EqualCaseless(name, L"ByBlock") ||
                   EqualCaseless(name, L"Continuous");
        case DatabaseRoot::BlockTable:
            return EqualCaseless(name, kModelSpaceName) || FindCaseless(name, kPaperSpaceName) == 0;
        case DatabaseRoot::RegAppTable:
        case DatabaseRoot::ViewportTable:
            return true;  // regapp names are what extended data is keyed by
        default:
            return false;
    }
}

bool IsAnonymousBlockName(std::wstring_view name)
{
    // "*U3" and "*D1" pass; "*Model_Space" and a lone "*" do not.
    return name.size() > 1 && name.front() == L'*' &&
           !IsFixedRecord(DatabaseRoot::BlockTable, name);
}

// Runs edit with the object open for write. Copies may sit on a locked layer; copying is not
// editing, so the lock is lifted for the moment.
Status EditCopy(ObjectId id, const std::function<Status(DbObject&)>& edit)
{
    auto opened = OpenForWrite<DbObject>(id);
    // edit runs at most once, here or after the unlocking below; the lambdas that move their data
    // out depend on it.
    if (opened)
        return edit(*opened);
    if (opened.status() != Status::OnLockedLayer)
        return opened.status();
    const auto* entity = Cast<Entity>(static_cast<TypedObject*>(detail::PeekObject(id)));
    const ObjectId layerId = entity != nullptr ? entity->LayerId() : ObjectId{};
    auto setLock = [layerId](bool locked) {
        auto layer = OpenForWrite<LayerRecord>(layerId);
        return layer ? layer->SetLocked(locked) : layer.status();
    };
    if (Status s = setLock(false); s != Status::Ok)
        return s;
    Status result = Status::Ok;
    {
        // The inner scope closes the object before the layer is locked again.
        auto unlocked = OpenForWrite<DbObject>(id);
        result = unlocked ? edit(*unlocked) : unlocked.status();
    }
    (void)setLock(true);
    return result;
}

}  // namespace

namespace detail {

void CloneSession::ReserveFor(std::size_t copies)
{
    // Only a new mapping: one serving call after call grows as it goes, not by each call's size.
    if (!mapping.m_pairs.empty())
        return;
    mapping.m_pairs.reserve(copies);
    mapping.m_indexByKey.reserve(copies);
    mapping.m_untranslated.reserve(copies);
    valueOnlyCopies.reserve(copies);
}

bool CloneSession::BetweenDrawings() const
{
    return &source.Internals() != &destination.Internals();
}

// Every cloned pair is queued for Translate, with a flag at the matching place in valueOnlyCopies,
// so the two lists must grow together. A record shared with the destination (cloned false) is only
// looked up, never translated.
void CloneSession::Map(ObjectId key, ObjectId value, bool cloned, bool primary)
{
    mapping.Assign({key, value, cloned, cloned, primary});
    if (cloned) {
        mapping.m_untranslated.push_back(key);
        valueOnlyCopies.push_back(false);
    }
}

// Rewrites the references in fields from source to destination and tells whether any value
// changed. Ids go through the mapping directly; names go from the text to the source record, to
// its pair, to the destination record's name.
bool CloneSession::TranslateFields(CodedList& fields, const IdMapping& mapping,
                                   const Database* sourceDb, const Database* destinationDb,
                                   bool entityNamesMapped)
{
    const bool between = sourceDb != destinationDb;
    bool changed = false;
    ForEachGroup(fields, [&](CodedValue& group, std::wstring_view marker,
                             const NameReference* nameRef) {
        if (const auto* id = std::get_if<ObjectId>(&group.value); id != nullptr && !id->IsNull()) {
            // Within one drawing an id without a pair stays, so the copy goes on pointing at the
            // same object as its original.
            if (auto pair = mapping.Find(*id)) {
                changed = changed || pair->value != *id;
                group.value = pair->value;
            } else if (between && id->GetDatabase() != destinationDb) {
                group.value = ObjectId{};  // an object left behind in the source
                changed = true;
            }
            return;
        }
        const auto* text = std::get_if<std::wstring>(&group.value);
        // Inside one drawing a name means the same record for original and copy, so names need
        // translating only between drawings.
        if (nameRef == nullptr || text == nullptr || !between || sourceDb == nullptr)
            return;
        // A destination name already: looked up in the source it could name another record.
        if (entityNamesMapped && IsEntityNameField(marker, group.code))
            return;
        auto pair = mapping.Find(records::IdOf(sourceDb, nameRef->table, *text));
        if (!pair)
            return;
        // A text style "Notes" copied under the name "$0$Notes" turns the text "Notes" into
        // "$0$Notes". An empty answer leaves the text as it was.
        std::wstring name = records::NameOf(pair->value);
        if (!name.empty() && name != *text) {
            group.value = std::move(name);
            changed = true;
        }
    });
    return changed;
}

// Finishes the queued copies: reads their fields, translates them and writes them back. The queue
// is emptied first, so a second call does not redo them. A failing copy does not stop the rest;
// the first failure is what the caller gets.
Status CloneSession::Translate()
{
    Status result = Status::Ok;
    const ObjectIdList keys = std::move(mapping.m_untranslated);
    mapping.m_untranslated.clear();
    const std::vector<bool> valueOnly = std::move(valueOnlyCopies);
    const std::size_t first = firstUntranslated;
    valueOnlyCopies.clear();
    firstUntranslated = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const ObjectId key = keys[i];
        auto pair = mapping.Find(key);
        DbObject* copy = pair && pair->isCloned ? PeekObject(pair->value) : nullptr;
        if (copy == nullptr || IsSkippedByTranslation(*copy))
            continue;
        // Taken from the pair's ids and not from the session, because a mapping can still hold
        // copies queued by an earlier call with deferXlation.
        const Database* sourceDb = key.GetDatabase();
        const Database* destinationDb = pair->value.GetDatabase();
        // Flags cover the queue from first on: with first 3, key 5 reads valueOnly[2]. Keys before
        // that have no flag here and get the full reading back.
        if (i >= first && i - first < valueOnly.size() && valueOnly[i - first]) {
            // A copy between drawings whose fields translate to what they are: reading them back
            // would set what the copy holds, so it is only changed as that reading changes it
            // (the undo record and the notifications).
            Status s = EditCopy(pair->value, [](DbObject& object) {
                return ObjectAccess::PrepareToModify(object);
            });
            if (s != Status::Ok && result == Status::Ok)
                result = s;
            continue;
        }
        CodedList fields;
        copy->AppendDxfFields(fields);
        // An entity's copy took the destination's layer and linetype when it was made.
        const bool isEntity = Cast<Entity>(static_cast<TypedObject*>(copy)) != nullptr;
        const bool changed = TranslateFields(fields, mapping, sourceDb, destinationDb, isEntity);
        if (!changed && sourceDb == destinationDb)
            continue;
        // Between drawings the fields are read back in the destination even when nothing was
        // renamed, so record names resolve to the destination's records.
        if (const auto* record = Cast<SymbolRecord>(static_cast<TypedObject*>(copy))) {
            for (CodedValue& group : fields) {
                if (group.code == 2)
                    group.value = record->Name();  // a mangled name stays
            }
        }
        Status s = EditCopy(pair->value, [&fields](DbObject& object) {
            return object.ReadDxfFields(DxfRecord(std::move(fields)));
        });
        if (s != Status::Ok && result == Status::Ok)
            result = s;
    }
    return result;
}

// Copies one entity into owner, a block record or, for an attribute, a block reference, then its
// extension dictionary and attributes. Records the copy needs come first, the pair is entered once
// the copy has an id, and what the copy owns follows.
Status CloneSession::CloneEntity(ObjectId sourceId, ObjectId owner, bool primary)
{
    // An id listed twice, or an attribute listed after its reference, is copied once; the repeated
    // request succeeds.
    if (auto pair = mapping.Find(sourceId); pair && pair->isCloned)
        return Status::Ok;
    const auto* entity = source.Internals().PeekAs<Entity>(sourceId);
    if (entity == nullptr)
        return Status::WrongKind;
    if (entity->IsErased())
        return Status::WasErased;
    std::unique_ptr<DbObject> copy = entity->Clone();
    auto* copiedEntity = Cast<Entity>(static_cast<TypedObject*>(copy.get()));
    if (copiedEntity == nullptr)
        return Status::WrongKind;
    // The copy holds the source's class data, so its fields are the source's but for the layer
    // and linetype set here. With nothing else to translate it needs no reading back, unless a
    // reactor of the source, told of the copy, may change it first.
    bool valueOnly = false;
    if (BetweenDrawings()) {
        // Must precede the append: AppendEntity would create a missing layer with default
        // properties and refuse a missing linetype, instead of using the source's records. It also
        // provides the pairs that MappedEntityName looks up.
        if (Status s = MapDependencies(*entity, &valueOnly); s != Status::Ok)
            return s;
        valueOnly = valueOnly && !ObjectAccess::HasReactors(*entity);
        (void)copiedEntity->SetLayer(MappedEntityName(DatabaseRoot::LayerTable, entity->Layer()));
        (void)copiedEntity->SetLinetype(
            MappedEntityName(DatabaseRoot::LinetypeTable, entity->Linetype()));
    }
    // When owner does not open as a block record and the copy is no attribute, this is the answer.
    Result<ObjectId> added = Status::WrongKind;
    copy.release();
    std::unique_ptr<Entity> owned(copiedEntity);
    if (auto block = destination.OpenForWrite<BlockRecord>(owner)) {
        added = block->AppendEntity(std::move(owned));
    } else if (auto* attribute = Cast<Attribute>(static_cast<TypedObject*>(owned.get()))) {
        owned.release();
        std::unique_ptr<Attribute> ownedAttribute(attribute);
        // The reference may itself be a copy on a locked layer, which a plain opening for write
        // would refuse.
        Status s = EditCopy(owner, [&](DbObject& object) {
            auto* reference = Cast<BlockReference>(static_cast<TypedObject*>(&object));
            if (reference == nullptr)
                return Status::WrongKind;
            added = reference->AppendAttribute(std::move(ownedAttribute));
            return added.status();
        });
        if (s != Status::Ok)
            return s;
    }
    if (!added)
        return added.status();
    Map(sourceId, *added, true, primary);
    // Sets the flag Map just pushed; the next step can push more, after which back() would be
    // another copy's.
    valueOnlyCopies.back() = valueOnly;
    if (Status s = CloneExtensionDictionary(*entity, *added); s != Status::Ok)
        return s;
    // Told once the copy is in the destination with its extension dictionary, but before its
    // attributes are copied.
    if (const DbObject* placed = destination.Internals().Peek(*added))
        entity->SendCopied(*placed);
    if (const auto* reference = Cast<BlockReference>(static_cast<const TypedObject*>(entity))) {
        for (ObjectId attribute : reference->AttributeIds()) {
            // The new reference is the owner, so the recursion takes the attribute path. Not
            // primary, so TransformPrimaryCopies passes the attributes over.
            if (Status s = CloneEntity(attribute, *added, false); s != Status::Ok)
                return s;
        }
    }
    return Status::Ok;
}

Status CloneSession::CloneExtensionDictionary(const DbObject& from, ObjectId to)
{
    if (from.ExtensionDictionary().IsNull())
        return Status::Ok;
    ObjectId dictionary;
    Status s = EditCopy(to, [&dictionary](DbObject& object) {
        Status created = object.CreateExtensionDictionary();
        dictionary = object.ExtensionDictionary();
        return created;
    });
    if (s != Status::Ok)
        return s;
    // Translate skips dictionaries, but the pair is needed for fields that hold the dictionary's
    // id.
    Map(from.ExtensionDictionary(), dictionary, true, false);
    return CopyEntries(from.ExtensionDictionary(), dictionary);
}

// Fills toDictionary with copies of the entries of fromDictionary, going down into nested
// dictionaries. An entry whose object is not there is passed over.
Status CloneSession::CopyEntries(ObjectId fromDictionary, ObjectId toDictionary)
{
    const auto* from = source.Internals().PeekAs<Dictionary>(fromDictionary);
    if (from == nullptr)
        return Status::WrongKind;
    for (const auto& [key, id] : from->Entries()) {
        const DbObject* entry = source.Internals().Peek(id);
        if (entry == nullptr)
            continue;
        Result<ObjectId> added = Status::NullId;
        {
            auto to = destination.OpenForWrite<Dictionary>(toDictionary);
            if (!to)
                return to.status();
            added = to->SetAt(key, entry->Clone());
        }
        if (!added)
            return added.status();
        Map(id, *added, true, false);
        if (entry->IsKindOf(Dictionary::Type())) {
            if (Status s = CopyEntries(id, *added); s != Status::Ok)
                return s;
        }
    }
    return Status::Ok;
}

// Brings into the destination the records object refers to, by id or by name, and the application
// names of its extended data. valueFieldsOnly, when given, tells whether the fields hold nothing
// that Translate would have to rewrite: a line with just a layer, a linetype and points gives
// true, while a text's content or a non-null id gives false.
Status CloneSession::MapDependencies(const DbObject& object, bool* valueFieldsOnly)
{
    // The buffer keeps its room from one object to the next; a record copied on the way (its
    // own dependencies read in turn) finds it taken and fills a list of its own.
    CodedList fields = std::move(fieldsBuffer);
    fields.clear();
    object.AppendDxfFields(fields);
    Status result = Status::Ok;
    bool valuesOnly = true;
    ForEachGroup(fields, [&](CodedValue& group, std::wstring_view marker,
                             const NameReference* nameRef) {
        if (result != Status::Ok)
            return;
        if (const auto* id = std::get_if<ObjectId>(&group.value)) {
            if (id->IsNull())
                return;
            valuesOnly = false;
            // Only table records are brought along. An id of any other object is left to
            // TranslateFields, which clears it unless that object is copied too.
            if (source.Internals().PeekAs<SymbolRecord>(*id) != nullptr)
                result = MapRecord(*id).status();
            return;
        }
        const auto* text = std::get_if<std::wstring>(&group.value);
        if (text == nullptr) {
            valuesOnly = valuesOnly && !std::holds_alternative<SelectionSetName>(group.value);
            return;
        }
        valuesOnly = valuesOnly && IsEntityNameField(marker, group.code);
        if (nameRef != nullptr)
            result = MapNamedRecord(nameRef->table, *text);
    });
    fieldsBuffer = std::move(fields);
    if (valueFieldsOnly != nullptr)
        *valueFieldsOnly = valuesOnly;
    if (result != Status::Ok)
        return result;
    for (const std::wstring& app : object.XDataApplications()) {
        const ObjectId record = records::IdOf(&source, DatabaseRoot::RegAppTable, app);
        if (Status s = record.IsNull() ? RegisterApp(destination, app) : MapRecord(record).status();
            s != Status::Ok)
            return s;
    }
    return Status::Ok;
}

// Maps the source record a field names. Finding none is no failure: the name stays as it is. Names
// without a record are remembered too, which saves looking them up again.
Status CloneSession::MapNamedRecord(DatabaseRoot table, const std::wstring& name)
{
    for (const MappedNameField& known : mappedNameFields) {
        if (known.table == table && known.name == name)
            return Status::Ok;
    }
    const ObjectId record = records::IdOf(&source, table, name);
    if (!record.IsNull()) {
        if (Status s = MapRecord(record).status(); s != Status::Ok)
            return s;
    }
    // Once mapped, a record stays mapped for the session, and the source does not change.
    if (mappedNameFields.size() < kRememberedNames)
        mappedNameFields.push_back({table, name});
    return Status::Ok;
}

// Gives the destination's name for a layer or linetype name of the source. pooledName must be the
// pooled string itself: knownNames keeps its address and compares addresses, and the returned
// reference may be to it.
const std::wstring& CloneSession::MappedEntityName(DatabaseRoot table,
                                                   const std::wstring& pooledName)
{
    for (const KnownName& known : knownNames) {
        if (known.source == &pooledName && known.table == table)
            return *known.destination;
    }
    const ObjectId record = records::IdOf(&source, table, pooledName);
    const auto pair = mapping.Find(record);
    const std::wstring mapped = pair ? records::NameOf(pair->value) : std::wstring();
    // mapped is local, so the name is pooled before a reference to it leaves the function.
    const std::wstring& answer = mapped.empty() ? pooledName : InternName(mapped);
    // Remembered once it cannot change: the record mapped, or missing from the source.
    if ((pair || record.IsNull()) && knownNames.size() < kRememberedNames)
        knownNames.push_back({table, &pooledName, &answer});
    return answer;
}

// Gives the destination record that stands for sourceRecord, in this order: the pair already made,
// a fixed record or any of the same name under Ignore, the existing record refilled under Replace,
// else a new copy under a free name.
Result<ObjectId> CloneSession::MapRecord(ObjectId sourceRecord)
{
    if (auto pair = mapping.Find(sourceRecord))
        return pair->value;
    const auto* record = source.Internals().PeekAs<SymbolRecord>(sourceRecord);
    if (record == nullptr)
        return Status::WrongKind;
    std::optional<DatabaseRoot> table;
    for (int i = 0; i < kDatabaseRootCount; ++i) {
        if (source.RootId(static_cast<DatabaseRoot>(i)) == record->OwnerId())
            table = static_cast<DatabaseRoot>(i);
    }
    if (!table)
        return Error{Status::InvalidInput, L"record \"" + record->Name() + L"\" is in no table"};
    const std::wstring& name = record->Name();
    // Anonymous names are numbers within one drawing: "*U3" here and there are unrelated blocks,
    // so no match is sought.
    const SymbolRecord* existing =
        IsAnonymousBlockName(name) ? nullptr : destination.Internals().Record(*table, name);
    if (existing != nullptr &&
        (IsFixedRecord(*table, name) || duplicates == DuplicateRecords::Ignore)) {
        Map(sourceRecord, existing->Id(), false, false);
        return existing->Id();
    }
    if (existing != nullptr && duplicates == DuplicateRecords::Replace) {
        const ObjectId target = existing->Id();
        // Entered before the refilling, so that a field met on the way that refers to this record
        // finds the pair.
        Map(sourceRecord, target, false, false);
        if (Status s = ReplaceRecord(*record, target); s != Status::Ok)
            return s;
        return target;
    }
    std::wstring newName = name;
    // "*U3" becomes "*U". existing is null for these, so the loop below does not run.
    if (IsAnonymousBlockName(name))
        newName = name.substr(0, 2);  // the table numbers it
    // With "Walls" taken, "$0$Walls" is tried, then "$1$Walls", until one is free. A name that is
    // free from the start is kept.
    for (int n = 0; existing != nullptr; ++n) {
        newName = L"$" + std::to_wstring(n) + L"$" + name;
        existing = destination.Internals().Record(*table, newName);
    }
    return AddRecordCopy(*record, *table, newName);
}

Result<ObjectId> CloneSession::AddRecordCopy(const SymbolRecord& record, DatabaseRoot table,
                                             const std::wstring& name)
{
    const bool isBlock = table == DatabaseRoot::BlockTable;
    // A layer's linetype is brought over before the layer itself is added. A block's dependencies
    // are those of its entities, mapped as CloneEntity copies each.
    if (!isBlock) {
        if (Status s = MapDependencies(record); s != Status::Ok)
            return s;
    }
    std::unique_ptr<DbObject> copy = record.Clone();
    auto* copiedRecord = Cast<SymbolRecord>(static_cast<TypedObject*>(copy.get()));
    if (copiedRecord == nullptr)
        return Status::WrongKind;
    copy.release();
    std::unique_ptr<SymbolRecord> owned(copiedRecord);
    if (Status s = owned->SetName(name); s != Status::Ok)
        return s;
    Result<ObjectId> added = Status::NullId;
    {
        // Closed at the end of the scope, before entities bring in records that open tables for
        // write again.
        auto target = destination.OpenForWrite<SymbolTable>(destination.RootId(table));
        if (!target)
            return target.status();
        added = target->Add(std::move(owned));
    }
    if (!added)
        return added;
    // Entered before the entities are copied, so that one naming this block finds the pair in
    // MapRecord and starts no second copy.
    Map(record.Id(), *added, true, false);
    if (isBlock) {
        if (auto copied = CopyBlockEntities(record.Id(), *added); !copied)
            return copied;
    }
    return added;
}

Result<ObjectId> CloneSession::CopyBlockEntities(ObjectId sourceBlock, ObjectId targetBlock)
{
    const auto* block = source.Internals().PeekAs<BlockRecord>(sourceBlock);
    if (block == nullptr)
        return Status::WrongKind;
    for (ObjectId id : block->EntityIds()) {
        if (Status s = CloneEntity(id, targetBlock, false); s != Status::Ok)
            return s;
    }
    return targetBlock;
}

// Refills target from record while target keeps its id and name, so what already refers to it in
// the destination goes on doing so. Pairs of replaced records are not queued for Translate, so the
// fields are translated here.
Status CloneSession::ReplaceRecord(const SymbolRecord& record, ObjectId target)
{
    if (const auto* block = Cast<BlockRecord>(static_cast<const TypedObject*>(&record))) {
        // The old entities go first; erasing after the copying would take the new ones too.
        if (Status s = EraseBlockEntities(destination, target); s != Status::Ok)
            return s;
        {
            // Closed before the copying, since CloneEntity opens the block for write for each
            // entity.
            auto redefined = destination.OpenForWrite<BlockRecord>(target);
            if (!redefined)
                return redefined.status();
            if (Status s = redefined->SetOrigin(block->Origin()); s != Status::Ok)
                return s;
        }
        return CopyBlockEntities(record.Id(), target).status();
    }
    if (Status s = MapDependencies(record); s != Status::Ok)
        return s;
    CodedList fields;
    record.AppendDxfFields(fields);
    (void)TranslateFields(fields, mapping, &source, &destination, false);
    auto replaced = destination.OpenForWrite<SymbolRecord>(target);
    if (!replaced)
        return replaced.status();
    for (CodedValue& group : fields) {
        // Group 2 carries the source's name; the target's own replaces it so that reading the
        // fields renames nothing.
        if (group.code == 2)
            group.value = replaced->Name();
    }
    return replaced->ReadDxfFields(DxfRecord(std::move(fields)));
}

// Moves the copies of the entities the caller listed. Attributes copied with their reference, and
// entities inside copied block definitions, are not primary and are left out. The first failure
// ends the loop, with earlier copies already transformed.
Status TransformPrimaryCopies(const IdMapping& mapping, const Matrix3d& transform)
{
    for (const IdPair& pair : mapping.Pairs()) {
        if (!pair.isPrimary || !pair.isCloned)
            continue;
        Status s = EditCopy(pair.value, [&transform](DbObject& object) {
            auto* entity = Cast<Entity>(static_cast<TypedObject*>(&object));
            return entity != nullptr ? entity->TransformBy(transform) : Status::WrongKind;
        });
        if (s != Status::Ok)
            return s;
    }
    return Status::Ok;
}

Status EraseBlockEntities(Database& db, ObjectId block)
{
    ObjectIdList entities;
    {
        auto record = db.OpenForRead<BlockRecord>(block);
        if (!record)
            return record.status();
        entities = record->EntityIds();
    }
    for (ObjectId id : entities) {
        if (Status s = EditCopy(id, [](DbObject& object) { return object.Erase(); });
            s != Status::Ok)
            return s;
    }
    return Status::Ok;
}

}  // namespace detail

Status Database::DeepCloneObjects(const ObjectIdList& ids, ObjectId owner, IdMapping& mapping,
                                  bool deferXlation)
{
    // All ids are checked before the first copy, so an id from another drawing leaves the owner
    // unchanged.
    if (!OwnsId(owner) ||
        std::any_of(ids.begin(), ids.end(), [this](ObjectId id) { return !OwnsId(id); }))
        return Status::InvalidInput;
    if (Internals().PeekAs<BlockRecord>(owner) == nullptr)
        return Status::WrongKind;
    // Source and destination are the same, so no dependencies are mapped and the Ignore policy is
    // never consulted.
    detail::CloneSession session{*this, *this, mapping, DuplicateRecords::Ignore};
    for (ObjectId id : ids) {
        if (Status s = session.CloneEntity(id, owner, true); s != Status::Ok)
            return s;
    }
    // With deferXlation the queue stays in mapping, and the references inside the copies wait
    // until a later call with the same mapping translates them.
    return deferXlation ? Status::Ok : session.Translate();
}

Status Database::WblockCloneObjects(const ObjectIdList& ids, ObjectId owner, IdMapping& mapping,
                                    DuplicateRecords duplicates, bool deferXlation) const
{
    // The destination is known only through owner. A null result or this drawing itself is
    // refused; DeepCloneObjects copies within one drawing.
    Database* destination = owner.GetDatabase();
    if (destination == nullptr || destination == this ||
        std::any_of(ids.begin(), ids.end(), [this](ObjectId id) { return !OwnsId(id); }))
        return Status::InvalidInput;
    if (destination->Internals().PeekAs<BlockRecord>(owner) == nullptr)
        return Status::WrongKind;
    detail::CloneSession session{*this, *destination, mapping, duplicates};
    session.ReserveFor(ids.size());
    for (ObjectId id : ids) {
        if (Status s = session.CloneEntity(id, owner, true); s != Status::Ok)
            return s;
    }
    return deferXlation ? Status::Ok : session.Translate();
}

}  // namespace host

// Reading the OBJECTS section: dictionaries, extension dictionaries, the summary record and
// objects of types the host does not model.
#include "host/dxf/detail/reader_state.h"

#include "host/db/dictionary.h"
#include "host/db/symbol_table.h"
#include "host/dxf/opaque_objects.h"
#include "host/dxf/summary_record.h"

namespace host::dxf::detail {

// Turns the section's records into database objects in file order. A record is tried first as the
// drawing's summary, then as an extension dictionary an owner asked for, and last as an object of
// its own, typed or opaque. An attempt that fails falls through to the next, and a refused object
// costs a warning, not the rest of the section.
bool Reader::ReadObjects()
{
    return ForEachRecord([&](std::string_view, RawRecord& record) {
        AddObject(record);
        return true;
    });
}

void Reader::AddObject(RawRecord& record)
{
    if (record.type == L"XRECORD") {
        if (auto summary = SummaryFromGroups(record.fields)) {
            if (TakeRecordHandle(record.handle))
                summary->recordHandle = Handle(record.handle);
            (void)m_db.SetSummaryInfo(*summary);
            m_summaryHandle = record.handle;
            return;
        }
    }
    // An extension dictionary its owner asked for: made through the owner.
    if (auto it = m_extensionOwners.find(record.handle); it != m_extensionOwners.end()) {
        // When the owner cannot be opened or refuses the dictionary, the record goes on below as
        // an ordinary object.
        auto owner = m_db.OpenForWrite(it->second);
        NoteFileHandle(record.handle);
        if (owner && owner->CreateExtensionDictionary(Handle(record.handle)) == Status::Ok) {
            const ObjectId id = owner->ExtensionDictionary();
            owner.Close();
            Finish(id, record);
            return;
        }
    }
    const ClassInfo* cls = ClassFor(record.type);
    std::unique_ptr<TypedObject> created = cls != nullptr ? cls->Create() : nullptr;
    std::unique_ptr<DbObject> object;
    if (auto* typed = Cast<DbObject>(created.get());
        typed != nullptr && Cast<Entity>(typed) == nullptr &&
        Cast<SymbolRecord>(typed) == nullptr) {
        // Both pointers name one object, so created lets go before object takes it; otherwise it
        // would be deleted twice.
        created.release();
        object.reset(typed);
    } else {
        auto opaque = std::make_unique<OpaqueObject>();
        opaque->SetRecordType(record.type);
        opaque->SetClassFields(ClassFieldsFor(record.type));
        object = std::move(opaque);
    }
    // Stays null when the record names no owner or its handle finds nothing yet.
    ObjectId owner;
    if (record.owner != 0) {
        if (auto found = m_db.IdFromHandle(Handle(record.owner)))
            owner = *found;
    }
    auto added = m_db.AddObject(std::move(object), owner, HandleFor(record));
    if (!added) {
        Warn(record, L"object not added (" + std::wstring(StatusName(added.status())) + L")");
        return;
    }
    // The first DICTIONARY added becomes the root; later ones find the id set.
    if (m_db.NamedObjectsDictionaryId().IsNull() && record.type == L"DICTIONARY")
        (void)m_db.SetRootId(DatabaseRoot::NamedObjects, *added);
    Finish(*added, record);
}

}  // namespace host::dxf::detail

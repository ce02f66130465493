// Dictionary and XRecord.
#include "host/db/dictionary.h"

#include <algorithm>

#include "host/base/text.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dxf_record.h"

namespace host {

// Keeps a dictionary's entries as an ordered list of key and id pairs, and an XRecord's data as a
// shared list that is replaced, never edited. An entry whose object is erased can stay in the
// list: lookups by key and Entries() pass over it through IsLive, while NameOf and
// Remove(ObjectId) still see it. SetAt, AddEntry and Remove first check their arguments, then call
// PrepareToModify, and only then touch the list. In DXF an entry is its key followed by its id,
// and the reader rebuilds the list through AddEntry.
Dictionary::~Dictionary() = default;

const ClassInfo& Dictionary::Type()
{
    // The class is registered once, on the first call; later calls return the same reference.
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbDictionary", L"DICTIONARY", &DbObject::Type(), &CreateInstance<Dictionary>});
    return info;
}

std::unique_ptr<DbObject> Dictionary::Clone() const
{
    // The copy constructor is private, so std::make_unique could not reach it. It leaves out the
    // anonymous counter too, which starts at 1 again in the copy.
    return std::unique_ptr<DbObject>(new Dictionary(*this));
}

bool Dictionary::IsLive(ObjectId id) const
{
    detail::DatabaseImpl* db = DatabaseInternals();
    // Without a database no id counts as live, so a dictionary outside a drawing finds nothing by
    // key.
    const DbObject* o = db != nullptr ? db->Peek(id) : nullptr;
    return o != nullptr && !o->IsErased();
}

std::size_t Dictionary::FindLive(std::wstring_view key) const
{
    // The live test is part of the match: a key may stand in the list twice, once for an erased
    // object and once for its successor, and the search must go on to the second.
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        return EqualCaseless(entry.first, key) && IsLive(entry.second);
    });
    return static_cast<std::size_t>(it - m_entries.begin());
}

Result<ObjectId> Dictionary::GetAt(std::wstring_view key) const
{
    const std::size_t i = FindLive(key);
    if (i == m_entries.size())
        return Error{Status::KeyNotFound, L"no dictionary entry \"" + std::wstring(key) + L"\""};
    return m_entries[i].second;
}

bool Dictionary::Has(std::wstring_view key) const
{
    return static_cast<bool>(GetAt(key));
}

Result<ObjectId> Dictionary::SetAt(std::wstring_view key, std::unique_ptr<DbObject> object,
                                   Handle handle)
{
    detail::DatabaseImpl* db = DatabaseInternals();
    if (object == nullptr || object->IsDatabaseResident() || key.empty())
        return Error{Status::InvalidInput, L"no key or object, or an object already in a drawing"};
    if (db == nullptr)
        return Error{Status::InvalidInput, L"the dictionary is not in a drawing"};
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    // A null handle asks for no particular one and skips this test.
    if (!handle.IsNull() && db->IsHandleInUse(handle))
        return Error{Status::DuplicateKey, L"handle " + handle.ToText() + L" is in use"};
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    std::wstring name(key);
    // The counter only rises, and names already taken are stepped over. With the counter at 1 and
    // a live "*A1", the loop tries "*A1", takes "*A2" and leaves the counter at 3.
    if (name == L"*") {
        do
            name = L"*A" + std::to_wstring(m_nextAnonymous++);
        while (FindLive(name) != m_entries.size());
    }
    // The new object is added before the old entry is touched, so a failed add leaves the old
    // entry and its object in place.
    auto id = db->Add(std::move(object), Id(), handle);
    if (!id)
        return id;
    // The new entry is not in the list yet, so this can only find the old one. The replacement
    // goes to the end of the list with the spelling given now, whatever case the old key had.
    if (const std::size_t existing = FindLive(name); existing != m_entries.size()) {
        const ObjectId old = m_entries[existing].second;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(existing));
        if (auto replaced = OpenForWrite(old))
            (void)replaced->Erase();
    }
    m_entries.emplace_back(std::move(name), *id);
    return id;
}

Status Dictionary::AddEntry(std::wstring_view key, ObjectId id)
{
    detail::DatabaseImpl* db = DatabaseInternals();
    if (db == nullptr || key.empty() || db->Peek(id) == nullptr)
        return Status::InvalidInput;
    // Only a live object blocks the key; an entry left by an erased one does not.
    if (FindLive(key) != m_entries.size())
        return Status::DuplicateKey;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_entries.emplace_back(std::wstring(key), id);
    return Status::Ok;
}

Status Dictionary::Remove(std::wstring_view key)
{
    const std::size_t i = FindLive(key);
    if (i == m_entries.size())
        return Status::KeyNotFound;
    // The id is passed by value, so it outlives the list element that the other overload erases.
    return Remove(m_entries[i].second);
}

Status Dictionary::Remove(ObjectId id)
{
    // No live test here: the entry of an object already erased can still be dropped by its id.
    auto it = std::find_if(m_entries.begin(), m_entries.end(),
                           [&](const auto& entry) { return entry.second == id; });
    if (it == m_entries.end())
        return Status::KeyNotFound;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_entries.erase(it);
    if (auto removed = OpenForWrite(id))
        return removed->Erase();
    return Status::Ok;
}

const std::vector<std::pair<std::wstring, ObjectId>>& detail::ObjectAccess::StoredEntries(
    const Dictionary& dictionary)
{
    // The raw list, entries of erased objects included, unlike Entries().
    return dictionary.m_entries;
}

void detail::ObjectAccess::RestoreEntries(Dictionary& dictionary,
                                          std::vector<std::pair<std::wstring, ObjectId>> entries)
{
    // Replaces the whole list without checking the ids or calling PrepareToModify.
    dictionary.m_entries = std::move(entries);
}

std::optional<std::wstring> Dictionary::NameOf(ObjectId id) const
{
    for (const auto& [key, entryId] : m_entries) {
        if (entryId == id)
            return key;
    }
    return std::nullopt;
}

std::vector<std::pair<std::wstring, ObjectId>> Dictionary::Entries() const
{
    std::vector<std::pair<std::wstring, ObjectId>> live;
    for (const auto& entry : m_entries) {
        if (IsLive(entry.second))
            live.push_back(entry);
    }
    return live;
}

void Dictionary::SetTreatElementsAsHard(bool hard)
{
    // If the change is refused the flag stays as it was, and the caller gets no status.
    if (PrepareToModify() == Status::Ok)
        m_hardOwner = hard;
}

// GCC 12 at -O3 sees the moves of these groups into the list reach the string and byte-array
// alternatives of a value that holds a number or an ID, and calls them uninitialized (a false
// positive, as in Group::AppendDxfFields).
#pragma GCC diagnostic push
#if !defined(__clang__)  // a GCC-only warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
void Dictionary::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbDictionary")});
    // Written only for a hard owner; the reader leaves its flag alone when the group is absent.
    if (m_hardOwner)
        out.push_back({280, std::int16_t{1}});
    out.push_back({281, std::int16_t{1}});
    for (const auto& [key, id] : Entries()) {
        out.push_back({3, key});
        out.push_back({m_hardOwner ? 360 : 350, id});
    }
}
#pragma GCC diagnostic pop

Status Dictionary::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbDictionary");
    if (auto hard = section.Int(280))
        m_hardOwner = *hard != 0;
    // A key waits here for the next id and is then cleared, so one key takes one id. Key "A", id
    // x, id y gives the entry A to x, and y is passed over. A null id uses up its key without
    // making an entry.
    std::optional<std::wstring> key;
    for (const CodedValue& cv : section) {
        if (cv.code == 3) {
            key = TextOf(cv.value);
        } else if ((cv.code == 350 || cv.code == 360) && key) {
            if (auto id = IdOf(cv.value); id && !id->IsNull()) {
                // For a repeated key the first entry stays and reading goes on; an empty key or an
                // id unknown to the database ends it.
                if (Status s = AddEntry(*key, *id); s != Status::Ok && s != Status::DuplicateKey)
                    return s;
            }
            key.reset();
        }
    }
    return Status::Ok;
}

// ---- XRecord

XRecord::XRecord() : m_data(std::make_shared<const CodedList>()) {}
XRecord::XRecord(CodedList data) : m_data(std::make_shared<const CodedList>(std::move(data))) {}
// A null pointer becomes an empty list, because Data() dereferences m_data without a test.
XRecord::XRecord(std::shared_ptr<const CodedList> data)
    : m_data(data != nullptr ? std::move(data) : std::make_shared<const CodedList>())
{
}
XRecord::~XRecord() = default;

const ClassInfo& XRecord::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbXrecord", L"XRECORD", &DbObject::Type(), &CreateInstance<XRecord>});
    return info;
}

std::unique_ptr<DbObject> XRecord::Clone() const
{
    return std::unique_ptr<DbObject>(new XRecord(*this));
}

Status XRecord::SetData(CodedList data)
{
    // The codes are checked before PrepareToModify, so refused data leaves the record untouched.
    for (const CodedValue& cv : data) {
        if (cv.code == 0 || cv.code == 5 || cv.code == 100 || cv.code == 105)
            return Status::InvalidInput;
    }
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // A fresh list, since copies of this record may still share the old one.
    m_data = std::make_shared<const CodedList>(std::move(data));
    return Status::Ok;
}

void XRecord::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbXrecord")});
    out.push_back({280, std::int16_t{1}});  // duplicate record cloning: keep existing
    out.insert(out.end(), m_data->begin(), m_data->end());
}

Status XRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbXrecord");
    if (!section.IsPresent())
        return Status::Ok;
    auto first = section.begin();
    // Only the first 280 is the flag; a later one is data. Groups 280 1, 280 5 give the data 280
    // 5, and since the writer puts the flag first, data that begins with its own 280 reads back
    // whole.
    if (first != section.end() && first->code == 280)
        ++first;  // the cloning flag precedes the data
    return SetData(CodedList(first, section.end()));
}

}  // namespace host

// Dictionaries: named entries owning other objects (the named-object dictionary, the group and
// layout dictionaries, extension dictionaries). Keys compare ignoring case.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/base/result.h"
#include "host/db/object.h"
#include "host/export.h"

namespace host {

class HOST_API Dictionary final : public DbObject {
public:
    Dictionary() = default;
    ~Dictionary() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    // A copy without entries.
    std::unique_ptr<DbObject> Clone() const override;

    // The entry's object; KeyNotFound when there is none (erased objects count as gone).
    Result<ObjectId> GetAt(std::wstring_view key) const;
    bool Has(std::wstring_view key) const;
    // Adds the object under the key; the database owns it, closed. The key "*" gives the next
    // free "*A<n>". An existing entry of the key is replaced and its object erased. Needs this
    // dictionary open for write and in a database (InvalidInput). A file reader passes the
    // stored handle (DuplicateKey when in use). On failure the object is destroyed.
    Result<ObjectId> SetAt(std::wstring_view key, std::unique_ptr<DbObject> object,
                           Handle handle = {});
    // For file readers: records an entry for an object already in this database. DuplicateKey
    // when the key is taken by a live object.
    Status AddEntry(std::wstring_view key, ObjectId id);
    // Drops the entry and erases its object. KeyNotFound when there is none.
    Status Remove(std::wstring_view key);
    Status Remove(ObjectId id);
    // The key of the entry holding the object.
    std::optional<std::wstring> NameOf(ObjectId id) const;
    // Live entries in the order they were added.
    std::vector<std::pair<std::wstring, ObjectId>> Entries() const;
    std::size_t Count() const { return Entries().size(); }

    // Hard ownership: copies of the owner take the entries along.
    bool TreatElementsAsHard() const { return m_hardOwner; }
    void SetTreatElementsAsHard(bool hard);

    // Entries appear as {3 key} {350 id} ({360} when hard).
    void AppendDxfFields(CodedList& out) const override;
    // Reads the flags and the 3/350 (or 360) pairs whose ids are already set.
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    friend struct detail::ObjectAccess;
    Dictionary(const Dictionary& other) : DbObject(other), m_hardOwner(other.m_hardOwner) {}
    bool IsLive(ObjectId id) const;
    // The index of the live entry of the key; the entry count when there is none.
    std::size_t FindLive(std::wstring_view key) const;

    std::vector<std::pair<std::wstring, ObjectId>> m_entries;
    bool m_hardOwner = false;
    int m_nextAnonymous = 1;
};

// Data of any codes kept under a dictionary key. The data is never changed in place, so records
// of the same data (the stored models of solids placed alike), and a record's copies, may share
// it.
class HOST_API XRecord final : public DbObject {
public:
    XRecord();
    explicit XRecord(CodedList data);
    explicit XRecord(std::shared_ptr<const CodedList> data);
    ~XRecord() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const CodedList& Data() const { return *m_data; }
    // Needs write; InvalidInput for a group of code 0, 5, 100 or 105 (they structure files).
    Status SetData(CodedList data);

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    XRecord(const XRecord&) = default;
    std::shared_ptr<const CodedList> m_data;  // never null
};

}  // namespace host

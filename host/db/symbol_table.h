// Symbol tables and the record base: named records, names compared ignoring case. The nine
// tables differ in the kind of record they hold and the name they carry in DXF files.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/object.h"
#include "host/export.h"

namespace host {

// Where a record's name comes from. Names that commands and programs create or rename keep to the
// host's name rules; a name read from a drawing file is kept as the file spells it, so that no
// record of a drawing is lost or renamed by opening and saving it.
enum class NameSource { Command, File };

class HOST_API SymbolRecord : public DbObject {
public:
    ~SymbolRecord() override;
    static const ClassInfo& Type();

    const std::wstring& Name() const { return m_name; }
    // Needs write. In a table: the table numbers the name as it numbers new records ("*U" in the
    // block table becomes the next anonymous name); InvalidInput for an empty or malformed name,
    // Refused when the record refuses it (CheckRename), DuplicateKey when another record has it
    // (ignoring case).
    Status SetName(std::wstring_view name);
    // Names of the form "xref|name" come from an external reference.
    bool IsDependent() const;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    SymbolRecord() = default;
    SymbolRecord(const SymbolRecord&) = default;
    Status OnErasing(bool erasing) override;
    // Whether this record, in a table, may take name (already numbered by the table); Refused
    // when not. Every record may by default.
    virtual Status CheckRename(std::wstring_view name) const;

private:
    friend class SymbolTable;
    friend struct detail::ObjectAccess;
    std::wstring m_name;
};

class HOST_API SymbolTable : public DbObject {
public:
    ~SymbolTable() override;
    static const ClassInfo& Type();

    bool Has(std::wstring_view name) const;
    // The record of that name (ignoring case); KeyNotFound when none. Erased records count only
    // with includeErased.
    Result<ObjectId> GetId(std::wstring_view name, bool includeErased = false) const;
    // Adds the record, which the database then owns, closed. Needs the table open for write and
    // in a database. WrongKind for another table's record, InvalidInput for a bad name,
    // DuplicateKey for a name in use. A file reader passes the stored handle and NameSource::File,
    // under which only an empty name or one with control characters is bad.
    Result<ObjectId> Add(std::unique_ptr<SymbolRecord> record, Handle handle = {},
                         NameSource source = NameSource::Command);
    // Records in the order they were added.
    ObjectIdList Records(bool includeErased = false) const;
    // Whether several live records may have one name (the viewport table's "*Active" entries,
    // one per model-space viewport); look-ups by name then find the first of them.
    virtual bool SharesNames() const { return false; }
    // How many records Records() lists, without listing them: erased records left out.
    std::size_t RecordCount() const;

    // The table's name in DXF files ("LAYER", "BLOCK_RECORD", ...).
    virtual std::wstring_view TableName() const = 0;
    // The class of record this table holds.
    virtual const ClassInfo& RecordType() const = 0;

    void AppendDxfFields(CodedList& out) const override;

protected:
    SymbolTable() = default;
    // A table is copied without its records.
    SymbolTable(const SymbolTable& other) : DbObject(other) {}
    // The name a new record gets; blocks number "*U" names. Ok or a failure.
    virtual Result<std::wstring> NameForNewRecord(std::wstring_view requested);
    // Whether name is allowed for a record of this table.
    virtual bool IsValidName(std::wstring_view name) const;
    // Whether a name read from a file can be kept: not empty, no control characters.
    static bool IsWritableName(std::wstring_view name);

private:
    friend class SymbolRecord;
    friend struct detail::ObjectAccess;
    void Reindex(const std::wstring& oldName, const SymbolRecord& record);
    void Unindex(const SymbolRecord& record);
    void Index(const SymbolRecord& record);

    // Caseless hashing and equality, so a name is found without folding a copy of it. The hash
    // is not declared noexcept so that the map keeps each name's hash beside it: a look-up then
    // compares hashes before names and never hashes the names it passes again, which the
    // counter searches of free block names (thousands of look-ups) rely on.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view name) const;
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const noexcept
        {
            return EqualCaseless(a, b);
        }
    };

    // Erased records keep their names out of new anonymous names; counting them by name lets a
    // look-up that includes erased records skip the walk over every record for a name no erased
    // record has (the usual case when a drawing makes and drops many blocks).
    void NoteErasedName(const std::wstring& name, int change);
    // The record's name leaves or joins the table's names as its state stands: the live names
    // when it is not erased, the erased ones when it is. Undo, which puts a record's state back
    // without erasing or renaming it, brackets the change with the two.
    void ForgetName(const SymbolRecord& record);
    void NoteName(const SymbolRecord& record);

    ObjectIdList m_records;
    std::unordered_map<std::wstring, ObjectId, NameHash, NameEqual> m_byName;  // live records
    std::unordered_map<std::wstring, int, NameHash, NameEqual> m_erasedNames;  // erased, by name
};

// The table for a DXF table name ("LAYER" ...); null for an unknown name. The caller owns it.
HOST_API std::unique_ptr<SymbolTable> CreateSymbolTable(std::wstring_view tableName);

// The nine tables, each holding the record class of its name. BlockTable numbers anonymous names.
class HOST_API BlockTable final : public SymbolTable {
public:
    ~BlockTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;

    // The name Add would give a new record named prefix ("*U" ...), used up as Add uses it (a
    // block added later gets the next number; undo puts the count back as it takes back an added
    // record), without adding one; the next handle is used up as that record would have. Needs
    // write; InvalidInput for a prefix that is not anonymous.
    Result<std::wstring> TakeAnonymousName(std::wstring_view prefix);

protected:
    // "*U" (any case) and the other one-letter anonymous prefixes ("*D", "*X", "*T", "*E") get
    // the next free number: "*U1", "*U2", ...
    Result<std::wstring> NameForNewRecord(std::wstring_view requested) override;

private:
    int m_nextAnonymous = 1;
};

class HOST_API LayerTable final : public SymbolTable {
public:
    ~LayerTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
};

class HOST_API LinetypeTable final : public SymbolTable {
public:
    ~LinetypeTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
};

class HOST_API TextStyleTable final : public SymbolTable {
public:
    ~TextStyleTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
};

class HOST_API DimStyleTable final : public SymbolTable {
public:
    ~DimStyleTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
};

class HOST_API RegAppTable final : public SymbolTable {
public:
    ~RegAppTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
};

class HOST_API ViewTable final : public SymbolTable {
public:
    ~ViewTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
};

class HOST_API UcsTable final : public SymbolTable {
public:
    ~UcsTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
};

class HOST_API ViewportTable final : public SymbolTable {
public:
    ~ViewportTable() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::wstring_view TableName() const override;
    const ClassInfo& RecordType() const override;
    std::unique_ptr<DbObject> Clone() const override;
    bool SharesNames() const override { return true; }
};

}  // namespace host

// Symbol tables and records: caseless names, adding records, renaming and the nine table kinds.
#include "host/db/symbol_table.h"

#include <algorithm>

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dim_style_record.h"
#include "host/db/dxf_record.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/regapp_record.h"
#include "host/db/text_style_record.h"
#include "host/db/view_records.h"

namespace host {

namespace {
// The table that holds the record; null outside a database.
SymbolTable* OwningTable(const DbObject& record)
{
    return Cast<SymbolTable>(static_cast<TypedObject*>(detail::PeekObject(record.OwnerId())));
}
}  // namespace

// ---- SymbolRecord

SymbolRecord::~SymbolRecord() = default;

const ClassInfo& SymbolRecord::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbSymbolTableRecord", L"", &DbObject::Type(), nullptr});
    return info;
}

Status SymbolRecord::SetName(std::wstring_view name)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    SymbolTable* table = OwningTable(*this);
    if (table == nullptr) {
        m_name = name;
        return Status::Ok;
    }
    auto numbered = table->NameForNewRecord(name);
    if (!numbered)
        return numbered.status();
    if (!table->IsValidName(*numbered))
        return Status::InvalidInput;
    if (Status s = CheckRename(*numbered); s != Status::Ok)
        return s;
    auto existing = table->GetId(*numbered);
    if (existing && *existing != Id() && !table->SharesNames())
        return Status::DuplicateKey;
    std::wstring oldName = std::exchange(m_name, std::move(*numbered));
    if (!IsErased()) {
        table->Reindex(oldName, *this);
    } else {
        table->NoteErasedName(oldName, -1);
        table->NoteErasedName(m_name, 1);
    }
    return Status::Ok;
}

Status SymbolRecord::CheckRename(std::wstring_view) const
{
    return Status::Ok;
}

bool SymbolRecord::IsDependent() const
{
    return m_name.find(L'|') != std::wstring::npos;
}

Status SymbolRecord::OnErasing(bool erasing)
{
    SymbolTable* table = OwningTable(*this);
    if (table == nullptr)
        return Status::Ok;
    if (erasing) {
        table->Unindex(*this);
        table->NoteErasedName(m_name, 1);
    } else {
        if (table->Has(m_name) && !table->SharesNames())
            return Status::DuplicateKey;
        table->Index(*this);
        table->NoteErasedName(m_name, -1);
    }
    return Status::Ok;
}

void SymbolRecord::AppendDxfFields(CodedList& out) const
{
    out.push_back({100, std::wstring(L"AcDbSymbolTableRecord")});
}

Status SymbolRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    // The name (2) sits in each record class's own section.
    auto section = record.Section(Class().Name());
    if (auto name = section.Text(2); name && *name != m_name)
        return SetName(*name);
    return Status::Ok;
}

// ---- SymbolTable

SymbolTable::~SymbolTable() = default;

const ClassInfo& SymbolTable::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbSymbolTable", L"", &DbObject::Type(), nullptr});
    return info;
}

bool SymbolTable::Has(std::wstring_view name) const
{
    return m_byName.find(name) != m_byName.end();
}

Result<ObjectId> SymbolTable::GetId(std::wstring_view name, bool includeErased) const
{
    auto it = m_byName.find(name);
    if (it != m_byName.end())
        return it->second;
    if (includeErased && m_erasedNames.find(name) != m_erasedNames.end()) {
        detail::DatabaseImpl* db = DatabaseInternals();
        for (auto id = m_records.rbegin(); db != nullptr && id != m_records.rend(); ++id) {
            const auto* record = db->PeekAs<SymbolRecord>(*id);
            if (record != nullptr && EqualCaseless(record->Name(), name))
                return *id;
        }
    }
    return Error{Status::KeyNotFound, L"no " + std::wstring(TableName()) + L" record \"" +
                                          std::wstring(name) + L"\""};
}

Result<ObjectId> SymbolTable::Add(std::unique_ptr<SymbolRecord> record, Handle handle,
                                  NameSource source)
{
    detail::DatabaseImpl* db = DatabaseInternals();
    if (record == nullptr || record->IsDatabaseResident())
        return Error{Status::InvalidInput, L"no record to add, or one already in a drawing"};
    if (db == nullptr)
        return Error{Status::InvalidInput, L"the table is not in a drawing"};
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    if (!record->IsKindOf(RecordType()))
        return Error{Status::WrongKind, L"not a " + std::wstring(TableName()) + L" record"};
    auto name = NameForNewRecord(record->Name());
    if (!name)
        return name.error();
    if (source == NameSource::File ? !IsWritableName(*name) : !IsValidName(*name))
        return Error{Status::InvalidInput, L"bad " + std::wstring(TableName()) + L" name \"" +
                                               *name + L"\""};
    if (Has(*name) && !SharesNames())
        return Error{Status::DuplicateKey,
                     std::wstring(TableName()) + L" \"" + *name + L"\" exists already"};
    if (!handle.IsNull() && db->IsHandleInUse(handle))
        return Error{Status::DuplicateKey, L"handle " + handle.ToText() + L" is in use"};
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    record->m_name = std::move(*name);
    SymbolRecord& added = *record;
    auto id = db->Add(std::move(record), Id(), handle);
    if (!id)
        return id;
    m_records.push_back(*id);
    Index(added);
    return id;
}

ObjectIdList SymbolTable::Records(bool includeErased) const
{
    if (includeErased)
        return m_records;
    ObjectIdList live;
    detail::DatabaseImpl* db = DatabaseInternals();
    for (ObjectId id : m_records) {
        const DbObject* o = db != nullptr ? db->Peek(id) : nullptr;
        if (o != nullptr && !o->IsErased())
            live.push_back(id);
    }
    return live;
}

std::size_t SymbolTable::RecordCount() const
{
    return m_byName.size();
}

void SymbolTable::AppendDxfFields(CodedList& out) const
{
    out.push_back({100, std::wstring(L"AcDbSymbolTable")});
    out.push_back({70, static_cast<std::int16_t>(Records().size())});
}

Result<std::wstring> SymbolTable::NameForNewRecord(std::wstring_view requested)
{
    return std::wstring(requested);
}

bool SymbolTable::IsValidName(std::wstring_view name) const
{
    // A leading '*' marks names the host makes ("*Active", "*Model_Space", "*U3").
    if (name.size() > 1 && name.front() == L'*')
        name.remove_prefix(1);
    if (name.empty() || name.size() > 255)
        return false;
    return std::none_of(name.begin(), name.end(), [](wchar_t c) {
        return c < 0x20 || std::wstring_view(L"<>/\\\":;?*|,=`").find(c) != std::wstring_view::npos;
    });
}

bool SymbolTable::IsWritableName(std::wstring_view name)
{
    // A name stands on a line of its own in a DXF file.
    return !name.empty() &&
           std::none_of(name.begin(), name.end(), [](wchar_t c) { return c < 0x20; });
}

std::size_t SymbolTable::NameHash::operator()(std::wstring_view name) const
{
    // FNV-1a over the characters folded as EqualCaseless folds them (ASCII and full-width
    // letters), so names equal ignoring case hash alike.
    std::size_t h = 14695981039346656037ull;
    for (wchar_t c : name) {
        if ((c >= L'A' && c <= L'Z') || (c >= 0xFF21 && c <= 0xFF3A))
            c = static_cast<wchar_t>(c + 0x20);
        h = (h ^ static_cast<std::size_t>(static_cast<char32_t>(c))) * 1099511628211ull;
    }
    return h;
}

void SymbolTable::Index(const SymbolRecord& record)
{
    if (SharesNames())
        m_byName.try_emplace(record.Name(), record.Id());
    else
        m_byName.insert_or_assign(record.Name(), record.Id());
}

void SymbolTable::Unindex(const SymbolRecord& record)
{
    auto it = m_byName.find(std::wstring_view(record.Name()));
    if (it == m_byName.end() || it->second != record.Id())
        return;
    m_byName.erase(it);
    if (!SharesNames())
        return;
    // Another live record of that name now answers for it.
    detail::DatabaseImpl* db = DatabaseInternals();
    for (ObjectId id : m_records) {
        const auto* other = db != nullptr ? db->PeekAs<SymbolRecord>(id) : nullptr;
        if (other != nullptr && id != record.Id() && !other->IsErased() &&
            EqualCaseless(other->Name(), record.Name())) {
            m_byName.emplace(other->Name(), id);
            return;
        }
    }
}

void SymbolTable::NoteErasedName(const std::wstring& name, int change)
{
    auto it = m_erasedNames.find(std::wstring_view(name));
    if (it == m_erasedNames.end()) {
        if (change > 0)
            m_erasedNames.emplace(name, change);
        return;
    }
    it->second += change;
    if (it->second <= 0)
        m_erasedNames.erase(it);
}

void SymbolTable::ForgetName(const SymbolRecord& record)
{
    if (record.IsErased())
        NoteErasedName(record.Name(), -1);
    else
        Unindex(record);
}

void SymbolTable::NoteName(const SymbolRecord& record)
{
    if (record.IsErased())
        NoteErasedName(record.Name(), 1);
    else
        Index(record);
}

void SymbolTable::Reindex(const std::wstring& oldName, const SymbolRecord& record)
{
    auto it = m_byName.find(std::wstring_view(oldName));
    if (it != m_byName.end() && it->second == record.Id())
        m_byName.erase(it);
    Index(record);
}

namespace detail {

void ObjectAccess::LeaveTableNames(const DbObject& object)
{
    const auto* record = Cast<SymbolRecord>(static_cast<const TypedObject*>(&object));
    if (SymbolTable* table = record != nullptr ? OwningTable(*record) : nullptr)
        table->ForgetName(*record);
}

void ObjectAccess::PutBackRecordName(SymbolRecord& record, const std::wstring& name)
{
    LeaveTableNames(record);
    record.m_name = name;
    JoinTableNames(record);
}

void ObjectAccess::JoinTableNames(const DbObject& object)
{
    const auto* record = Cast<SymbolRecord>(static_cast<const TypedObject*>(&object));
    if (SymbolTable* table = record != nullptr ? OwningTable(*record) : nullptr)
        table->NoteName(*record);
}

}  // namespace detail

// ---- BlockTable naming

Result<std::wstring> BlockTable::NameForNewRecord(std::wstring_view requested)
{
    const bool anonymous = requested.size() == 2 && requested[0] == L'*' &&
                           std::wstring_view(L"UuDdXxTtEe").find(requested[1]) !=
                               std::wstring_view::npos;
    if (!anonymous)
        return std::wstring(requested);
    const std::wstring prefix = L"*" + ToUpperAscii(requested.substr(1));
    for (;;) {
        std::wstring name = prefix + std::to_wstring(m_nextAnonymous++);
        if (!GetId(name, true))
            return name;
    }
}

Result<std::wstring> BlockTable::TakeAnonymousName(std::wstring_view prefix)
{
    if (DatabaseInternals() == nullptr)
        return Error{Status::InvalidInput, L"the table is not in a drawing"};
    if (!IsWriteEnabled())
        return Status::NotOpenForWrite;
    auto name = NameForNewRecord(prefix);
    if (!name)
        return name.error();
    if (*name == prefix)
        return Error{Status::InvalidInput, L"\"" + std::wstring(prefix) + L"\" is no anonymous prefix"};
    // Add records the table for undo after numbering the name; so does this.
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // The handle the block made for the name used to take is used up too, so that the objects
    // made after keep their handles and the names made from them (a part's 3D block).
    DatabaseInternals()->UseUpHandle();
    return name;
}

// ---- The nine tables

namespace {
const ClassInfo& RegisterTable(const wchar_t* className)
{
    return ClassInfo::Register({className, L"", &SymbolTable::Type(), nullptr});
}
}  // namespace

BlockTable::~BlockTable() = default;
const ClassInfo& BlockTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"BlockTable");
    return info;
}
std::wstring_view BlockTable::TableName() const { return L"BLOCK_RECORD"; }
const ClassInfo& BlockTable::RecordType() const { return BlockRecord::Type(); }
std::unique_ptr<DbObject> BlockTable::Clone() const { return std::make_unique<BlockTable>(); }

LayerTable::~LayerTable() = default;
const ClassInfo& LayerTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"LayerTable");
    return info;
}
std::wstring_view LayerTable::TableName() const { return L"LAYER"; }
const ClassInfo& LayerTable::RecordType() const { return LayerRecord::Type(); }
std::unique_ptr<DbObject> LayerTable::Clone() const { return std::make_unique<LayerTable>(); }

LinetypeTable::~LinetypeTable() = default;
const ClassInfo& LinetypeTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"LinetypeTable");
    return info;
}
std::wstring_view LinetypeTable::TableName() const { return L"LTYPE"; }
const ClassInfo& LinetypeTable::RecordType() const { return LinetypeRecord::Type(); }
std::unique_ptr<DbObject> LinetypeTable::Clone() const { return std::make_unique<LinetypeTable>(); }

TextStyleTable::~TextStyleTable() = default;
const ClassInfo& TextStyleTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"TextStyleTable");
    return info;
}
std::wstring_view TextStyleTable::TableName() const { return L"STYLE"; }
const ClassInfo& TextStyleTable::RecordType() const { return TextStyleRecord::Type(); }
std::unique_ptr<DbObject> TextStyleTable::Clone() const { return std::make_unique<TextStyleTable>(); }

DimStyleTable::~DimStyleTable() = default;
const ClassInfo& DimStyleTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"DimStyleTable");
    return info;
}
std::wstring_view DimStyleTable::TableName() const { return L"DIMSTYLE"; }
const ClassInfo& DimStyleTable::RecordType() const { return DimStyleRecord::Type(); }
std::unique_ptr<DbObject> DimStyleTable::Clone() const { return std::make_unique<DimStyleTable>(); }

RegAppTable::~RegAppTable() = default;
const ClassInfo& RegAppTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"RegAppTable");
    return info;
}
std::wstring_view RegAppTable::TableName() const { return L"APPID"; }
const ClassInfo& RegAppTable::RecordType() const { return RegAppRecord::Type(); }
std::unique_ptr<DbObject> RegAppTable::Clone() const { return std::make_unique<RegAppTable>(); }

ViewTable::~ViewTable() = default;
const ClassInfo& ViewTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"ViewTable");
    return info;
}
std::wstring_view ViewTable::TableName() const { return L"VIEW"; }
const ClassInfo& ViewTable::RecordType() const { return ViewRecord::Type(); }
std::unique_ptr<DbObject> ViewTable::Clone() const { return std::make_unique<ViewTable>(); }

UcsTable::~UcsTable() = default;
const ClassInfo& UcsTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"UcsTable");
    return info;
}
std::wstring_view UcsTable::TableName() const { return L"UCS"; }
const ClassInfo& UcsTable::RecordType() const { return UcsRecord::Type(); }
std::unique_ptr<DbObject> UcsTable::Clone() const { return std::make_unique<UcsTable>(); }

ViewportTable::~ViewportTable() = default;
const ClassInfo& ViewportTable::Type()
{
    static const ClassInfo& info = RegisterTable(L"ViewportTable");
    return info;
}
std::wstring_view ViewportTable::TableName() const { return L"VPORT"; }
const ClassInfo& ViewportTable::RecordType() const { return ViewportRecord::Type(); }
std::unique_ptr<DbObject> ViewportTable::Clone() const { return std::make_unique<ViewportTable>(); }


std::unique_ptr<SymbolTable> CreateSymbolTable(std::wstring_view tableName)
{
    std::unique_ptr<SymbolTable> candidates[] = {
        std::make_unique<BlockTable>(),    std::make_unique<LayerTable>(),
        std::make_unique<LinetypeTable>(), std::make_unique<TextStyleTable>(),
        std::make_unique<DimStyleTable>(), std::make_unique<RegAppTable>(),
        std::make_unique<ViewTable>(),     std::make_unique<UcsTable>(),
        std::make_unique<ViewportTable>(),
    };
    for (auto& table : candidates) {
        if (EqualCaseless(table->TableName(), tableName))
            return std::move(table);
    }
    return nullptr;
}

}  // namespace host

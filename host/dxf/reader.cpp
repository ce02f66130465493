// The DXF reader: sections into a database, handles kept, references resolved at the end.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/vertex_records.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/dxf/common_groups.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/mapped_read.h"
#include "host/dxf/opaque_objects.h"
#include "host/dxf/record_input.h"
#include "host/dxf/summary_record.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace host::dxf {

namespace {

thread_local std::vector<Diagnostic> t_warnings;

std::optional<DatabaseRoot> RootOfTable(std::wstring_view name)
{
    static const std::pair<const wchar_t*, DatabaseRoot> kTables[] = {
        {L"BLOCK_RECORD", DatabaseRoot::BlockTable}, {L"LAYER", DatabaseRoot::LayerTable},
        {L"LTYPE", DatabaseRoot::LinetypeTable},     {L"STYLE", DatabaseRoot::TextStyleTable},
        {L"DIMSTYLE", DatabaseRoot::DimStyleTable},  {L"APPID", DatabaseRoot::RegAppTable},
        {L"VIEW", DatabaseRoot::ViewTable},          {L"UCS", DatabaseRoot::UcsTable},
        {L"VPORT", DatabaseRoot::ViewportTable},
    };
    for (const auto& [table, root] : kTables) {
        if (EqualCaseless(name, table))
            return root;
    }
    return std::nullopt;
}

// Few records of a drawing are longer; the estimate stays below the count, so reserving costs
// no more than the objects need.
constexpr std::size_t kBytesPerRecordAtMost = 256;

struct Pending {
    ObjectId id;
    RawRecord record;
};

class Reader {
public:
    Reader(std::string_view data, std::wstring name, bool mapped)
        : m_groups(data, std::move(name)),
          m_input(m_groups),
          m_db(Database::CreateEmpty()),
          m_blank(data.find_first_not_of(" \t\r\n") == std::string_view::npos)
    {
        m_groups.SetReleasingReadPages(mapped);
        // A record takes a few hundred bytes of text: room for that many objects up front, so a
        // large drawing does not regrow the object table while it is read.
        m_db.Reserve(data.size() / kBytesPerRecordAtMost);
        // Kinds that own the records after them; registered here in case no code has named them
        // yet, so their record types are known.
        (void)BlockReference::Type();
        (void)Attribute::Type();
    }

    Result<Database> Run()
    {
        t_warnings.clear();
        if (m_blank)
            return m_groups.FailAt(0, "empty file");
        Group g;
        bool sawEof = false;
        while (m_input.NextType(g)) {
            const std::string_view type = g.text;
            if (type.starts_with("EOF")) {
                sawEof = true;
                break;
            }
            if (!type.starts_with("SECTION")) {
                Warn(g, L"a " + PrintableExcerpt(m_input.Decode(type)) +
                            L" record outside any section: skipped");
                continue;
            }
            Group nameGroup;
            if (!m_groups.Next(nameGroup) || nameGroup.code != 2) {
                if (!m_groups.Failed())
                    m_groups.Fail(nameGroup, "a section without its name (group 2)");
                break;
            }
            const std::string_view section = Trimmed(nameGroup.text);
            bool ok = true;
            if (section == "HEADER")
                ok = ReadHeader();
            else if (section == "TABLES")
                ok = ReadTables();
            else if (section == "BLOCKS")
                ok = ReadBlocks();
            else if (section == "ENTITIES")
                ok = ReadEntities(ObjectId{}, "ENDSEC");
            else if (section == "OBJECTS")
                ok = ReadObjects();
            else if (section == "CLASSES")
                ok = ReadClasses();
            else
                ok = SkipTo("ENDSEC");
            if (!ok)
                break;
        }
        if (m_groups.Failed())
            return m_groups.LastError();
        if (!sawEof)
            return m_groups.FailAt(m_lastLine, "the file ends without EOF (truncated?)");
        ResolvePending();
        RaiseSeedOverRecordHandles();
        if (Status s = m_db.AddMissingDefaults(); s != Status::Ok)
            return Error{s, m_groups.Name() + L": the drawing cannot be completed"};
        m_db.ClearModified();
        return std::move(m_db);
    }

private:
    static std::string_view Trimmed(std::string_view s)
    {
        while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
            s.remove_suffix(1);
        while (!s.empty() && s.front() == ' ')
            s.remove_prefix(1);
        return s;
    }

    // The class registered for a record type, remembered per type.
    const ClassInfo* ClassFor(const std::wstring& type)
    {
        auto it = m_classes.find(type);
        if (it == m_classes.end())
            it = m_classes.emplace(type, ClassInfo::FindByDxfName(type)).first;
        return it->second;
    }

    void Warn(const Group& g, std::wstring message)
    {
        t_warnings.push_back({m_groups.Name(), g.line, g.code, std::move(message)});
    }
    void Warn(const RawRecord& r, std::wstring message)
    {
        t_warnings.push_back(
            {m_groups.Name(), r.line, 0, PrintableExcerpt(r.type) + L": " + std::move(message)});
    }

    bool SkipTo(std::string_view end)
    {
        Group g;
        while (m_input.NextType(g)) {
            m_lastLine = g.line;
            if (Trimmed(g.text) == end)
                return true;
        }
        return false;
    }

    // ---- HEADER

    bool ReadHeader()
    {
        Group g;
        std::wstring name;
        while (m_groups.Next(g)) {
            m_lastLine = g.line;
            if (g.code == 0) {
                if (Trimmed(g.text) == "ENDSEC")
                    return true;
                m_groups.Fail(g, "ENDSEC expected");
                return false;
            }
            if (g.code == 9) {
                name = m_input.Decode(Trimmed(g.text));
                if (!name.empty() && name.front() == L'$')
                    name.erase(0, 1);
                continue;
            }
            CodedValue value;
            if (!m_input.ReadValue(g, value))
                return false;
            if (name.empty()) {
                Warn(g, L"a header value without a variable name: skipped");
                continue;
            }
            if (EqualCaseless(name, L"ACADVER")) {
                m_version = TextOf(value.value).value_or(L"");
                if (m_version >= L"AC1021")
                    m_input.SetCodePage(CodePage::Utf8);
            } else if (EqualCaseless(name, L"DWGCODEPAGE")) {
                if (m_version < L"AC1021")
                    m_input.SetCodePage(CodePageFromName(TextOf(value.value).value_or(L"")));
                continue;  // files we write are UTF-8; the writer names the code page itself
            } else if (EqualCaseless(name, L"HANDSEED")) {
                // Raised now, so that objects the reader adds itself stay clear of the file's.
                m_handSeed = ParseHandle(TextOf(value.value).value_or(L"")).value_or(0);
                if (m_handSeed != 0)
                    (void)m_db.SetHeaderVar(L"HANDSEED", {5, Handle(m_handSeed).ToText()});
                continue;
            }
            if (Status s = m_db.SetHeaderVar(name, value); s != Status::Ok)
                Warn(g,
                     L"$" + PrintableExcerpt(name) + L": value not taken (" + StatusName(s) + L")");
            name.clear();  // a variable holds one value (points are merged)
        }
        return false;
    }

    // ---- CLASSES: kept for the records of types we do not model, which write them back.

    bool ReadClasses()
    {
        Group g;
        while (m_input.NextType(g)) {
            m_lastLine = g.line;
            if (Trimmed(g.text) == "ENDSEC")
                return true;
            RawRecord record;
            if (!m_input.ReadRecord(g, record))
                return false;
            const CodedValue* name = FindCode(record.fields, 1);
            if (record.type == L"CLASS" && name != nullptr)
                m_classFields[TextOf(name->value).value_or(L"")] = record.fields;
        }
        return false;
    }

    CodedList ClassFieldsFor(const std::wstring& type) const
    {
        auto it = m_classFields.find(type);
        return it != m_classFields.end() ? it->second : CodedList{};
    }

    // ---- TABLES

    bool ReadTables()
    {
        Group g;
        ObjectId table;
        while (m_input.NextType(g)) {
            m_lastLine = g.line;
            const std::string_view type = Trimmed(g.text);
            if (type == "ENDSEC")
                return true;
            RawRecord record;
            if (!m_input.ReadRecord(g, record))
                return false;
            if (type == "TABLE") {
                table = StartTable(record);
            } else if (type == "ENDTAB") {
                table = {};
            } else if (!table.IsNull()) {
                AddTableRecord(table, record);
            } else {
                Warn(record, L"a record outside any table: skipped");
            }
        }
        return false;
    }

    ObjectId StartTable(const RawRecord& record)
    {
        std::wstring name;
        for (const CodedValue& cv : record.fields) {
            if (cv.code == 2) {
                name = TextOf(cv.value).value_or(L"");
                break;
            }
        }
        auto root = RootOfTable(name);
        if (!root) {
            Warn(record, L"unknown table " + QuotedExcerpt(name) + L": skipped");
            return {};
        }
        if (ObjectId existing = m_db.RootId(*root); !existing.IsNull())
            return existing;
        auto added = m_db.AddObject(CreateSymbolTable(name), {}, HandleFor(record));
        if (!added) {
            Warn(record, L"table not added (" + std::wstring(StatusName(added.status())) + L")");
            return {};
        }
        (void)m_db.SetRootId(*root, *added);
        NoteIdentity(*added, record);
        return *added;
    }

    // The handle to add the record's object with; null (the database gives the next) when the
    // file has none or repeats one.
    Handle HandleFor(const RawRecord& record)
    {
        if (record.handle != 0) {
            // Handles usually rise through a file: one above every handle met so far, and above
            // those the database gave itself, cannot be in use, so it needs no look-up.
            if (record.handle > m_highestHandle && record.handle > m_highestGiven) {
                m_highestHandle = record.handle;
                return Handle(record.handle);
            }
            if (!m_db.IdFromHandle(Handle(record.handle)) &&
                !m_recordHandles.contains(record.handle)) {
                m_highestHandle = std::max(m_highestHandle, record.handle);
                return Handle(record.handle);
            }
            Warn(record, L"handle " + Handle(record.handle).ToText() + L" used twice: renumbered");
        }
        NoteHandlesGiven(1);
        return {};
    }

    // Notes the handle of a record the database keeps no object for (BLOCK, ENDBLK, SEQEND,
    // VERTEX, DWGPROPS), so that no later object takes it; false when it is null or taken.
    bool TakeRecordHandle(std::uint64_t handle)
    {
        if (handle == 0 || m_db.IdFromHandle(Handle(handle)) ||
            !m_recordHandles.insert(handle).second)
            return false;
        m_highestHandle = std::max(m_highestHandle, handle);
        return true;
    }

    // Objects added later must not take a handle a kept record writes again.
    void RaiseSeedOverRecordHandles()
    {
        std::uint64_t highest = 0;
        for (std::uint64_t h : m_recordHandles)
            highest = std::max(highest, h);
        if (highest != 0 && highest + 1 > m_db.HandleSeed().Value())
            (void)m_db.SetHeaderVar(L"HANDSEED", {5, Handle(highest + 1).ToText()});
    }

    // The database is about to give out up to count handles of its own from the seed.
    void NoteHandlesGiven(std::uint64_t count)
    {
        m_highestGiven = std::max(m_highestGiven, m_db.HandleSeed().Value() + count - 1);
    }
    void NoteHandlesGiven() { m_highestGiven = std::max(m_highestGiven, m_db.HandleSeed().Value()); }

    void AddTableRecord(ObjectId tableId, RawRecord& record)
    {
        auto table = m_db.OpenForWrite<SymbolTable>(tableId);
        if (!table)
            return;
        const ClassInfo* cls = ClassFor(record.type);
        std::unique_ptr<TypedObject> created = cls != nullptr ? cls->Create() : nullptr;
        auto* symbol = Cast<SymbolRecord>(created.get());
        if (symbol == nullptr || !symbol->IsKindOf(table->RecordType())) {
            Warn(record, L"not a record of this table: skipped");
            return;
        }
        created.release();
        std::unique_ptr<SymbolRecord> owned(symbol);
        std::wstring name;
        for (const CodedValue& cv : record.fields) {
            if (cv.code == 2) {
                name = TextOf(cv.value).value_or(L"");
                break;
            }
        }
        if (Status s = owned->SetName(name); s != Status::Ok) {
            Warn(record, L"bad record name " + QuotedExcerpt(name) + L": skipped");
            return;
        }
        GatherTableRecordGroups(record.fields, owned->Class().Name());
        auto added = table->Add(std::move(owned), HandleFor(record), NameSource::File);
        if (!added) {
            Warn(record, L"record " + QuotedExcerpt(name) + L" not added (" +
                             std::wstring(StatusName(added.status())) + L")");
            return;
        }
        table.Close();
        Finish(*added, record);
    }

    // ---- BLOCKS

    // Older files list no block records for the spaces and no "ByLayer" linetype, which
    // entities need; the database adds what is missing before the first entity.
    void EnsureEntityDefaults()
    {
        if (m_defaultsChecked)
            return;
        m_defaultsChecked = true;
        bool hasByLayer = false;
        if (auto linetypes = m_db.OpenForRead<SymbolTable>(m_db.LinetypeTableId()))
            hasByLayer = linetypes->Has(L"ByLayer");
        if (!m_db.ModelSpaceId().IsNull() && hasByLayer)
            return;
        Status s = m_db.AddMissingDefaults();
        NoteHandlesGiven();
        if (s != Status::Ok)
            t_warnings.push_back({m_groups.Name(), m_lastLine, 0,
                                  L"the drawing's defaults cannot be made (" +
                                      std::wstring(StatusName(s)) + L")"});
    }

    bool ReadBlocks()
    {
        EnsureEntityDefaults();
        Group g;
        while (m_input.NextType(g)) {
            m_lastLine = g.line;
            const std::string_view type = Trimmed(g.text);
            if (type == "ENDSEC")
                return true;
            RawRecord record;
            if (!m_input.ReadRecord(g, record))
                return false;
            if (type != "BLOCK") {
                Warn(record, L"expected BLOCK: skipped");
                continue;
            }
            ObjectId block = BlockFor(record);
            if (!ReadEntities(block, "ENDBLK"))
                return false;
            Group endGroup;
            RawRecord end;
            if (!m_input.NextType(endGroup) || !m_input.ReadRecord(endGroup, end))
                return false;
            KeepFramingHandles(block, record.handle, end.handle);
        }
        return false;
    }

    // The BLOCK and ENDBLK handles stay with the block so that the next save writes them again;
    // a handle an object of the file already uses is not kept.
    void KeepFramingHandles(ObjectId block, std::uint64_t begin, std::uint64_t end)
    {
        if (block.IsNull())
            return;
        auto kept = [&](std::uint64_t h) { return TakeRecordHandle(h) ? Handle(h) : Handle(); };
        if (auto record = m_db.OpenForWrite<BlockRecord>(block))
            (void)record->SetFramingRecordHandles(kept(begin), kept(end));
    }

    ObjectId BlockFor(const RawRecord& record)
    {
        DxfRecord fields(record.fields);
        DxfSection begin = fields.Section(L"AcDbBlockBegin");
        std::wstring name = begin.Text(2).value_or(L"");
        // Older files spell the spaces in upper case, or with '$'.
        if (EqualCaseless(name, kModelSpaceName) || EqualCaseless(name, L"$MODEL_SPACE"))
            name = kModelSpaceName;
        if (EqualCaseless(name, kPaperSpaceName) || EqualCaseless(name, L"$PAPER_SPACE"))
            name = kPaperSpaceName;
        ObjectId tableId = m_db.BlockTableId();
        if (tableId.IsNull()) {
            NoteHandlesGiven(1);
            auto added = m_db.AddObject(CreateSymbolTable(L"BLOCK_RECORD"));
            if (!added)
                return {};
            (void)m_db.SetRootId(DatabaseRoot::BlockTable, *added);
            tableId = *added;
        }
        auto table = m_db.OpenForWrite<SymbolTable>(tableId);
        if (!table)
            return {};
        ObjectId id;
        if (auto existing = table->GetId(name)) {
            id = *existing;
        } else {
            NoteHandlesGiven(1);
            auto added = table->Add(std::make_unique<BlockRecord>(name), {}, NameSource::File);
            if (!added) {
                Warn(record,
                     L"block " + QuotedExcerpt(name) + L" not added: its entities are skipped");
                return {};
            }
            id = *added;
        }
        table.Close();
        if (auto block = m_db.OpenForWrite<BlockRecord>(id)) {
            if (auto origin = begin.Point(10))
                (void)block->SetOrigin(*origin);
            if (auto path = begin.Text(1); path && !path->empty())
                (void)block->SetPathName(*path);
            if (auto comments = begin.Text(4))
                (void)block->SetComments(*comments);
        }
        return id;
    }

    // ---- ENTITIES

    // Entities up to the end marker; each into block, or (block null) into the space its owner
    // or group 67 names.
    bool ReadEntities(ObjectId block, std::string_view endType)
    {
        EnsureEntityDefaults();
        Group g;
        while (m_input.NextType(g)) {
            m_lastLine = g.line;
            const std::string_view type = Trimmed(g.text);
            if (type == endType) {
                m_groups.PushBack(g);
                if (endType == "ENDSEC")
                    m_groups.Next(g);
                return true;
            }
            if (type == "ENDSEC" || type == "EOF") {
                m_groups.Fail(g, std::string("the section ends before ") + std::string(endType));
                return false;
            }
            RawRecord record;
            if (!m_input.ReadRecord(g, record))
                return false;
            if (type == "SEQEND") {
                EndSequence(record);  // ends the vertices or attributes after their owner
                continue;
            }
            if (type == "VERTEX") {
                AddVertex(record);
                continue;
            }
            AddEntity(block, record);
        }
        if (!m_groups.Failed())
            m_groups.FailAt(m_lastLine, "the file ends inside a section");
        return false;
    }

    ObjectId SpaceFor(const RawRecord& record)
    {
        if (record.owner != 0) {
            if (auto owner = m_db.IdFromHandle(Handle(record.owner))) {
                if (m_db.OpenForRead<BlockRecord>(*owner))
                    return *owner;
                // Attributes and vertices: into the block of the entity that owns them.
                if (auto entity = m_db.OpenForRead<Entity>(*owner))
                    return entity->OwnerId();
            }
        }
        for (const CodedValue& cv : record.fields) {
            if (cv.code == 67 && IntOf(cv.value).value_or(0) == 1)
                return m_db.PaperSpaceId();
        }
        return m_db.ModelSpaceId();
    }

    // The entity a vertex or attribute belongs to: its owner handle, or in older files without
    // handles the POLYLINE or INSERT just before.
    ObjectId SequenceOwner(const RawRecord& record)
    {
        if (record.owner != 0) {
            auto id = m_db.IdFromHandle(Handle(record.owner));
            // Some writers name the layout's block as the owner; the sequence decides then.
            if (id && m_db.OpenForRead<Entity>(*id))
                return *id;
        }
        return m_sequenceOwner;
    }

    // A VERTEX record of any POLYLINE kind: a 2D or 3D polyline's vertex, a mesh vertex or a
    // polyface mesh's face record.
    void AddVertex(RawRecord& record)
    {
        auto owner = m_db.OpenForWrite<Entity>(SequenceOwner(record));
        if (!owner || owner->Class().DxfName() != L"POLYLINE") {
            Warn(record, L"a vertex of no polyline: skipped");
            return;
        }
        CodedList fields;
        fields.reserve(record.fields.size() + 1);
        if (TakeRecordHandle(record.handle))
            fields.push_back({5, Handle(record.handle).ToText()});
        fields.insert(fields.end(), record.fields.begin(), record.fields.end());
        if (Status s = ReadVertexRecordFields(*owner, DxfRecord(std::move(fields)));
            s != Status::Ok)
            Warn(record, L"vertex not taken (" + std::wstring(StatusName(s)) + L")");
    }

    // The SEQEND's handle stays with its owner so that the next save writes it again.
    void EndSequence(const RawRecord& record)
    {
        const ObjectId ownerId = SequenceOwner(record);
        m_sequenceOwner = {};
        if (ownerId.IsNull())
            return;
        auto owner = m_db.OpenForWrite<Entity>(ownerId);
        if (!owner || !TakeRecordHandle(record.handle))
            return;
        if (SetSeqEndRecordHandle(*owner, Handle(record.handle)) == Status::NotApplicable) {
            if (auto* reference = Cast<BlockReference>(owner.get()))
                (void)reference->SetSeqEndHandle(Handle(record.handle));
        }
    }

    // An attribute goes to the reference that owns it.
    bool AddAttribute(RawRecord& record, std::unique_ptr<Entity>& entity)
    {
        if (Cast<Attribute>(entity.get()) == nullptr)
            return false;
        const ObjectId ownerId = SequenceOwner(record);
        if (ownerId.IsNull())
            return false;
        auto reference = m_db.OpenForWrite<BlockReference>(ownerId);
        if (!reference)
            return false;
        std::unique_ptr<Attribute> attribute(static_cast<Attribute*>(entity.release()));
        auto added = reference->AppendAttribute(std::move(attribute), HandleFor(record));
        reference.Close();
        if (!added) {
            Warn(record, L"attribute not added (" + std::wstring(StatusName(added.status())) + L")");
            return true;
        }
        Finish(*added, record);
        return true;
    }

    // A POLYLINE's flags (group 70), which tell its kind.
    static int PolylineFlags(const RawRecord& record)
    {
        const CodedValue* flags = FindCode(record.fields, 70);
        return flags != nullptr ? IntOf(flags->value).value_or(0) : 0;
    }

    // The entity a record's type names; null for a type the host does not model. A POLYLINE's
    // and a DIMENSION's kind come from their flags (group 70).
    std::unique_ptr<TypedObject> CreateEntityFor(const RawRecord& record)
    {
        if (record.type == L"DIMENSION")
            return Dimension::CreateForDxf(DxfRecord(record.fields));
        const ClassInfo* cls = record.type == L"POLYLINE"
                                   ? &PolylineClassForFlags(PolylineFlags(record))
                                   : ClassFor(record.type);
        return cls != nullptr ? cls->Create() : nullptr;
    }

    void AddEntity(ObjectId block, RawRecord& record)
    {
        if (block.IsNull())
            block = SpaceFor(record);
        std::unique_ptr<TypedObject> created = CreateEntityFor(record);
        std::unique_ptr<Entity> entity;
        if (Cast<Entity>(created.get()) != nullptr) {
            entity.reset(static_cast<Entity*>(created.release()));
        } else {
            auto opaque = std::make_unique<OpaqueEntity>(record.type);
            (void)opaque->SetClassFields(ClassFieldsFor(record.type));
            entity = std::move(opaque);
        }
        // Types the host does not know may use these codes for fields of their own.
        if (Cast<OpaqueEntity>(entity.get()) == nullptr)
            GatherCommonEntityGroups(record.fields);
        if (AddAttribute(record, entity))
            return;
        auto owner = m_db.OpenForWrite<BlockRecord>(block);
        if (!owner) {
            Warn(record, L"no block to hold the entity: skipped");
            return;
        }
        auto added = owner->AppendEntity(std::move(entity), HandleFor(record));
        if (!added) {
            Warn(record, L"entity not added (" + std::wstring(StatusName(added.status())) + L")");
            return;
        }
        owner.Close();
        const bool ownsSequence = record.type == L"POLYLINE" || record.type == L"INSERT";
        m_sequenceOwner = ownsSequence ? *added : ObjectId{};
        Finish(*added, record);
    }

    // ---- OBJECTS

    bool ReadObjects()
    {
        Group g;
        while (m_input.NextType(g)) {
            m_lastLine = g.line;
            const std::string_view type = Trimmed(g.text);
            if (type == "ENDSEC")
                return true;
            RawRecord record;
            if (!m_input.ReadRecord(g, record))
                return false;
            AddObject(record);
        }
        return false;
    }

    void AddObject(RawRecord& record)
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
            auto owner = m_db.OpenForWrite(it->second);
            m_highestHandle = std::max(m_highestHandle, record.handle);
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
            created.release();
            object.reset(typed);
        } else {
            auto opaque = std::make_unique<OpaqueObject>();
            opaque->SetRecordType(record.type);
            opaque->SetClassFields(ClassFieldsFor(record.type));
            object = std::move(opaque);
        }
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
        if (m_db.NamedObjectsDictionaryId().IsNull() && record.type == L"DICTIONARY")
            (void)m_db.SetRootId(DatabaseRoot::NamedObjects, *added);
        Finish(*added, record);
    }

    // ---- Fields, extended data, references

    void NoteIdentity(ObjectId id, const RawRecord& record)
    {
        if (record.extensionDictionary != 0)
            NoteExtensionDictionary(id, record);
        if (!record.reactors.empty())
            m_reactors.push_back({id, record.reactors});
    }

    // A dictionary read already is attached now; one still to come is made through its owner.
    void NoteExtensionDictionary(ObjectId ownerId, const RawRecord& record)
    {
        auto existing = m_db.IdFromHandle(Handle(record.extensionDictionary));
        if (!existing) {
            m_extensionOwners[record.extensionDictionary] = ownerId;
            return;
        }
        auto owner = m_db.OpenForWrite(ownerId);
        Status s = owner ? owner->SetExtensionDictionary(*existing) : owner.status();
        if (s != Status::Ok)
            Warn(record, L"extension dictionary " + Handle(record.extensionDictionary).ToText() +
                             L" not attached (" + std::wstring(StatusName(s)) + L")");
    }

    // Reads the fields now when every reference resolves, else once all objects exist.
    void Finish(ObjectId id, RawRecord& record)
    {
        NoteIdentity(id, record);
        if (record.hasReferences && !ResolveReferences(record.fields, nullptr)) {
            m_pending.push_back({id, std::move(record)});
            return;
        }
        Apply(id, record);
    }

    // Turns reference handles into ids; false when one names no object yet. With warnOn set,
    // unresolvable ones become null and are reported.
    bool ResolveReferences(CodedList& fields, const RawRecord* warnOn)
    {
        for (CodedValue& cv : fields) {
            const auto* text = std::get_if<std::wstring>(&cv.value);
            if (text == nullptr || KindOfGroupCode(cv.code) != GroupKind::Id)
                continue;
            const auto handle = ParseHandle(*text).value_or(0);
            if (handle == 0) {
                cv.value = ObjectId{};
                continue;
            }
            auto id = m_db.IdFromHandle(Handle(handle));
            if (!id) {
                if (warnOn == nullptr)
                    return false;
                if (handle != m_summaryHandle)
                    t_warnings.push_back({m_groups.Name(), warnOn->line, cv.code,
                                          warnOn->type + L": handle " + *text +
                                              L" names no object"});
                cv.value = ObjectId{};
                continue;
            }
            cv.value = *id;
        }
        return true;
    }

    void Apply(ObjectId id, RawRecord& record)
    {
        auto object = m_db.OpenForWrite(id);
        if (!object) {
            Warn(record, L"cannot open the new object (" + std::wstring(StatusName(object.status())) + L")");
            return;
        }
        DxfRecord fields(std::move(record.fields));
        if (Status s = object->ReadDxfFields(fields); s != Status::Ok)
            Warn(record, L"fields not taken (" + std::wstring(StatusName(s)) + L")");
        if (!record.xdata.empty()) {
            Status s = object->SetXData(record.xdata);
            if (s == Status::NotRegistered) {
                for (const CodedValue& cv : record.xdata) {
                    if (cv.code == 1001)
                        (void)RegisterApp(m_db, TextOf(cv.value).value_or(L""));
                    NoteHandlesGiven();
                }
                s = object->SetXData(record.xdata);
            }
            if (s != Status::Ok)
                Warn(record, L"extended data not taken (" + std::wstring(StatusName(s)) + L")");
        }
    }

    void ResolvePending()
    {
        for (Pending& p : m_pending) {
            ResolveReferences(p.record.fields, &p.record);
            Apply(p.id, p.record);
        }
        m_pending.clear();
        for (const auto& [id, handles] : m_reactors) {
            auto object = m_db.OpenForWrite(id);
            if (!object)
                continue;
            for (std::uint64_t h : handles) {
                if (auto reactor = m_db.IdFromHandle(Handle(h)))
                    (void)object->AddPersistentReactor(*reactor);
            }
        }
    }

    GroupReader m_groups;
    RecordInput m_input;
    Database m_db;
    bool m_blank = false;  // nothing but blanks and line ends: an empty file
    std::wstring m_version = L"AC1009";
    std::uint64_t m_handSeed = 0;
    std::uint64_t m_summaryHandle = 0;
    std::size_t m_lastLine = 0;
    bool m_defaultsChecked = false;
    ObjectId m_sequenceOwner;  // the POLYLINE or INSERT whose vertices or attributes may follow
    std::uint64_t m_highestHandle = 0;  // in the file so far
    std::uint64_t m_highestGiven = 0;   // given by the database itself
    std::unordered_set<std::uint64_t> m_recordHandles;  // kept by records without objects
    std::unordered_map<std::uint64_t, ObjectId> m_extensionOwners;
    std::unordered_map<std::wstring, const ClassInfo*> m_classes;
    std::unordered_map<std::wstring, CodedList> m_classFields;  // CLASS records by type
    std::vector<std::pair<ObjectId, std::vector<std::uint64_t>>> m_reactors;
    std::vector<Pending> m_pending;
};

}  // namespace

Result<Database> ReadText(std::string_view dxf, std::wstring_view name)
{
    return Guarded(Result<Database>(Status::ReadFailed, std::wstring(name) + L": cannot be read"),
                   [&]() -> Result<Database> {
                       return Reader(dxf, std::wstring(name), false).Run();
                   });
}

Result<Database> ReadMappedText(std::string_view mapped, std::wstring_view name)
{
    return Guarded(Result<Database>(Status::ReadFailed, std::wstring(name) + L": cannot be read"),
                   [&]() -> Result<Database> {
                       return Reader(mapped, std::wstring(name), true).Run();
                   });
}

const std::vector<Diagnostic>& LastWarnings()
{
    return t_warnings;
}

}  // namespace host::dxf

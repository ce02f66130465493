// The DXF writer: HEADER, CLASSES, TABLES, BLOCKS, ENTITIES and OBJECTS from a database.
#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/aec_member_styles.h"
#include "host/db/entities/aec_member.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/vertex_records.h"
#include "host/db/entity.h"
#include "host/db/material.h"
#include "host/db/symbol_table.h"
#include "host/dxf/body_spill.h"
#include "host/dxf/cp932_text.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/group_writer.h"
#include "host/dxf/modeler_data.h"
#include "host/dxf/opaque_objects.h"
#include "host/dxf/r12_records.h"
#include "host/dxf/record_output.h"
#include "host/dxf/shared_data_groups.h"
#include "host/dxf/summary_record.h"

#include <algorithm>
#include <set>
#include <string>

namespace host::dxf {

namespace {

// The tables in the order the format lists them.
constexpr DatabaseRoot kTableOrder[] = {
    DatabaseRoot::ViewportTable, DatabaseRoot::LinetypeTable, DatabaseRoot::LayerTable,
    DatabaseRoot::TextStyleTable, DatabaseRoot::ViewTable,    DatabaseRoot::UcsTable,
    DatabaseRoot::RegAppTable,   DatabaseRoot::DimStyleTable, DatabaseRoot::BlockTable,
};

// Variables the writer sets itself.
bool IsWriterVariable(std::wstring_view name)
{
    return EqualCaseless(name, L"ACADVER") || EqualCaseless(name, L"HANDSEED") ||
           EqualCaseless(name, L"DWGCODEPAGE");
}

// Files before AC1021 carry their texts in the code page the header names; ours is Japanese.
bool UsesJapaneseCodePage(std::wstring_view version)
{
    return version == L"AC1018" || version == L"AC1015" || version == L"AC1009";
}

// R12 is written in its reduced form: no classes, objects, block records or subclass markers.
bool IsR12(std::wstring_view version)
{
    return version == L"AC1009";
}

std::wstring RecordTypeOf(const DbObject& obj)
{
    if (const auto* o = Cast<OpaqueObject>(&obj))
        return o->RecordType();
    if (const auto* e = Cast<OpaqueEntity>(&obj))
        return e->DxfTypeName();
    return std::wstring(obj.Class().DxfName());
}

class Writer {
public:
    Writer(const Database& db, const WriteOptions& options, std::wstring fileName = {})
        : m_db(db), m_fileName(std::move(fileName)), m_body(options.significantDigits),
          m_head(options.significantDigits),
          m_classes(options.significantDigits), m_sharedData(options.significantDigits),
          m_version(options.version), m_r12(IsR12(options.version)),
          m_nextHandle(db.HandleSeed().Value())
    {
        // Room for the body at about 200 bytes an object, so a large drawing's text is not moved
        // again and again as it grows (untouched room costs no memory).
        m_body.Buffer().reserve(static_cast<std::size_t>(
            std::min<std::uint64_t>(m_nextHandle, std::uint64_t{1} << 22) * 200));
    }

    void WriteBody()
    {
        WriteBodyRecords();
        WriteBodyEnd(m_body);
    }

    // The body up to the solids' bodies: tables, blocks, entities and objects. After it every
    // handle and class the file needs is known, so the header and the classes can be written.
    void WriteBodyRecords()
    {
        WriteTables();
        WriteBlocks();
        Section("ENTITIES");
        for (ObjectId space : {m_db.ModelSpaceId(), m_db.PaperSpaceId()}) {
            if (!space.IsNull())
                WriteEntitiesOf(space);
        }
        EndSection();
        if (!m_r12)
            WriteObjects();
        if (!m_r12)
            WriteClasses();
    }

    // The rest of the body, to out: the solids' bodies and the end of the file.
    void WriteBodyEnd(GroupWriter& out)
    {
        WriteModelerDataSection(out, m_modelerRecords);
        out.Text(0, std::string_view("EOF"));
    }

    // Written last: $HANDSEED counts the handles the body gave out.
    void WriteHeader()
    {
        GroupWriter& out = m_head;
        out.Text(999, std::string_view("drawing"));
        out.Text(0, std::string_view("SECTION"));
        out.Text(2, std::string_view("HEADER"));
        out.Text(9, std::string_view("$ACADVER"));
        out.Text(1, std::wstring_view(m_version));
        out.Text(9, std::string_view("$DWGCODEPAGE"));
        out.Text(3, std::string_view(UsesJapaneseCodePage(m_version) ? "ANSI_932" : "ANSI_1252"));
        if (m_r12) {
            out.Text(9, std::string_view("$HANDLING"));
            out.Int(70, 1);
        }
        out.Text(9, std::string_view("$HANDSEED"));
        out.Hex(5, m_nextHandle);
        for (const std::wstring& name : m_db.HeaderVarNames()) {
            if (IsWriterVariable(name) || (m_r12 && EqualCaseless(name, L"HANDLING")))
                continue;
            auto value = m_db.HeaderVar(name);
            if (!value || std::holds_alternative<std::monostate>(value->value))
                continue;
            out.Text(9, L"$" + name);
            WriteValue(out, *value);
        }
        out.Text(0, std::string_view("ENDSEC"));
    }

    std::string& Head() { return m_head.Buffer(); }
    std::string& Classes() { return m_classes.Buffer(); }
    std::string& Body() { return m_body.Buffer(); }
    // The body's text goes to drain as it passes limit bytes; Body() keeps the rest.
    void DrainBodyAt(std::size_t limit, GroupDrain* drain) { m_body.DrainAt(limit, drain); }

private:
    std::uint64_t NewHandle() { return m_nextHandle++; }
    // Records the database keeps no object for (BLOCK, ENDBLK, SEQEND, VERTEX, DWGPROPS) keep
    // the handle a file gave them; only those that never had one get a new one.
    std::uint64_t StoredOrNew(Handle stored)
    {
        return stored.IsNull() ? NewHandle() : stored.Value();
    }

    void Section(std::string_view name)
    {
        m_body.Text(0, std::string_view("SECTION"));
        m_body.Text(2, name);
    }
    void EndSection() { m_body.Text(0, std::string_view("ENDSEC")); }

    // Written after the body, which notes the classes its records need. Layouts are the one
    // class our own objects need that the format does not build in; records of types we do not
    // model bring the class they were read with.
    void WriteClasses()
    {
        GroupWriter& out = m_classes;
        out.Text(0, std::string_view("SECTION"));
        out.Text(2, std::string_view("CLASSES"));
        out.Text(0, std::string_view("CLASS"));
        out.Text(1, std::string_view("LAYOUT"));
        out.Text(2, std::string_view("AcDbLayout"));
        out.Text(3, std::string_view("ObjectDBX Classes"));
        out.Int(90, 0);
        out.Int(91, 0);
        out.Int(280, 0);
        out.Int(281, 0);
        for (const CodedList& fields : m_classFields) {
            out.Text(0, std::string_view("CLASS"));
            WriteValues(out, fields);
        }
        out.Text(0, std::string_view("ENDSEC"));
    }

    // The class record a file with our own materials needs (the format does not build it in).
    static const CodedList& MaterialClassFields()
    {
        static const CodedList fields = {
            {1, std::wstring(L"MATERIAL")},          {2, std::wstring(L"AcDbMaterial")},
            {3, std::wstring(L"ObjectDBX Classes")}, {90, std::int32_t{1153}},
            {91, std::int32_t{0}},                   {280, std::int16_t{0}},
            {281, std::int16_t{0}}};
        return fields;
    }

    // Writes the record and notes the class an opaque one was read with.
    void WriteRecord(const DbObject& obj, int handleCode = 5)
    {
        const CodedList* fields = nullptr;
        if (const auto* o = Cast<OpaqueObject>(&obj))
            fields = &o->ClassFields();
        else if (const auto* e = Cast<OpaqueEntity>(&obj))
            fields = &e->ClassFields();
        else if (Cast<Material>(&obj) != nullptr)
            fields = &MaterialClassFields();
        else if (const auto* member = Cast<AecMember>(&obj))
            fields = &member->ClassRecordFields();
        else if (const auto* record = Cast<AecDictRecord>(&obj))
            fields = &record->ClassRecordFields();
        const std::wstring type = RecordTypeOf(obj);
        if (m_r12) {
            WriteR12Form(obj, type, handleCode);
            return;
        }
        if (fields != nullptr && !fields->empty() && m_classTypes.insert(type).second)
            m_classFields.push_back(*fields);
        if (const auto* xrecord = Cast<XRecord>(&obj)) {
            // As XRecord::AppendDxfFields gives them, data shared by records written once.
            if (const auto shared = m_sharedData.Of(xrecord->Data())) {
                const CodedList fields{{100, std::wstring(L"AcDbXrecord")},
                                       {280, std::int16_t{1}}};
                WriteObjectRecord(m_body, obj, type, handleCode, &fields, fields.size(), *shared);
                return;
            }
        }
        if (const auto* solid = Cast<Solid3d>(&obj);
            solid != nullptr && !solid->Model() && !solid->KeptBinaryBody().empty() &&
            KeepsBodiesApart(m_version))
            m_modelerRecords.push_back(
                {solid->GetHandle().Value(), nullptr, &solid->KeptBinaryBody()});
        if (const auto* solid = Cast<Solid3d>(&obj); solid != nullptr && solid->Model()) {
            const ModelledSolidFields solidFields =
                ModelledSolidFieldsOf(*solid, m_version, m_modelerRecords, m_textBodies);
            WriteObjectRecord(m_body, obj, type, handleCode, &solidFields.fields,
                              solidFields.bodyAfter, solidFields.body);
            return;
        }
        WriteObjectRecord(m_body, obj, type, handleCode);
    }

    // A record R12 has no type for is left out, with one log line for the file; a light-weight
    // polyline becomes a POLYLINE with its VERTEX records.
    void WriteR12Form(const DbObject& obj, const std::wstring& type, int handleCode)
    {
        if (type == L"LWPOLYLINE") {
            if (const auto* polyline = Cast<Polyline>(&obj))
                WriteR12LightPolyline(m_body, *polyline, [this] { return NewHandle(); });
            return;
        }
        if (Cast<Entity>(&obj) != nullptr && !R12HasRecord(type)) {
            if (m_leftOutOfR12.insert(type).second)
                LogLine(Format(L"%sR12 has no %s record: left out of the file",
                               m_fileName.empty() ? L"" : (m_fileName + L": ").c_str(), type));
            return;
        }
        WriteR12Record(m_body, obj, type, handleCode);
    }

    void WriteTables()
    {
        Section("TABLES");
        for (DatabaseRoot root : kTableOrder) {
            ObjectId tableId = m_db.RootId(root);
            auto table = m_db.OpenForRead<SymbolTable>(tableId);
            if (!table || (m_r12 && root == DatabaseRoot::BlockTable))
                continue;
            const bool dimStyles = root == DatabaseRoot::DimStyleTable;
            m_body.Text(0, std::string_view("TABLE"));
            m_body.Text(2, table->TableName());
            m_body.Hex(5, table->GetHandle().Value());
            if (m_r12) {
                CodedList fields;
                table->AppendDxfFields(fields);
                WriteR12Values(m_body, fields);
                for (ObjectId id : table->Records()) {
                    if (auto record = m_db.OpenForRead(id))
                        WriteRecord(*record, dimStyles ? 105 : 5);
                }
                m_body.Text(0, std::string_view("ENDTAB"));
                continue;
            }
            if (ObjectId xdict = table->ExtensionDictionary(); !xdict.IsNull()) {
                m_body.Text(102, std::string_view("{ACAD_XDICTIONARY"));
                m_body.Hex(360, xdict.GetHandle().Value());
                m_body.Text(102, std::string_view("}"));
            }
            m_body.Hex(330, 0);
            CodedList fields;
            table->AppendDxfFields(fields);
            WriteValues(m_body, fields);
            if (dimStyles) {
                m_body.Text(100, std::string_view("AcDbDimStyleTable"));
                m_body.Int(71, 0);
            }
            for (ObjectId id : table->Records()) {
                auto record = m_db.OpenForRead(id);
                if (record)
                    WriteRecord(*record, dimStyles ? 105 : 5);
            }
            m_body.Text(0, std::string_view("ENDTAB"));
        }
        EndSection();
    }

    void WriteBlocks()
    {
        Section("BLOCKS");
        auto table = m_db.OpenForRead<SymbolTable>(m_db.BlockTableId());
        if (table) {
            for (ObjectId id : table->Records()) {
                auto block = m_db.OpenForRead<BlockRecord>(id);
                if (block)
                    WriteBlock(*block);
            }
        }
        EndSection();
    }

    void WriteBlock(const BlockRecord& block)
    {
        const bool paper = block.Id() == m_db.PaperSpaceId();
        const bool layoutSpace = block.Id() == m_db.ModelSpaceId() || paper;
        if (m_r12) {
            if (!layoutSpace)
                WriteR12Block(block);
            return;
        }
        m_body.Text(0, std::string_view("BLOCK"));
        m_body.Hex(5, StoredOrNew(block.BeginRecordHandle()));
        m_body.Hex(330, block.GetHandle().Value());
        m_body.Text(100, std::string_view("AcDbEntity"));
        if (paper)
            m_body.Int(67, 1);
        m_body.Text(8, std::string_view("0"));
        m_body.Text(100, std::string_view("AcDbBlockBegin"));
        m_body.Text(2, std::wstring_view(block.Name()));
        int flags = block.IsAnonymous() ? block_flags::kAnonymous : 0;
        if (auto kept = block.BlockFlags())
            flags |= *kept;
        else if (block.IsFromExternalReference())
            flags |= block_flags::kExternalReference;
        if (block.GetXrefStatus() == XrefStatus::Resolved)
            flags |= block_flags::kResolved;
        m_body.Int(70, flags);
        m_body.Point(10, block.Origin().x, block.Origin().y, block.Origin().z);
        m_body.Text(3, std::wstring_view(block.Name()));
        m_body.Text(1, std::wstring_view(block.PathName()));
        if (!block.Comments().empty())
            m_body.Text(4, std::wstring_view(block.Comments()));
        if (!layoutSpace)
            WriteEntitiesOf(block.Id());
        m_body.Text(0, std::string_view("ENDBLK"));
        m_body.Hex(5, StoredOrNew(block.EndRecordHandle()));
        m_body.Hex(330, block.GetHandle().Value());
        m_body.Text(100, std::string_view("AcDbEntity"));
        if (paper)
            m_body.Int(67, 1);
        m_body.Text(8, std::string_view("0"));
        m_body.Text(100, std::string_view("AcDbBlockEnd"));
    }

    // R12 knows no spaces as blocks; a block is its name, flags, origin and entities.
    void WriteR12Block(const BlockRecord& block)
    {
        m_body.Text(0, std::string_view("BLOCK"));
        m_body.Hex(5, StoredOrNew(block.BeginRecordHandle()));
        m_body.Text(8, std::string_view("0"));
        m_body.Text(2, std::wstring_view(block.Name()));
        int flags = block.IsAnonymous() ? block_flags::kAnonymous : 0;
        if (auto kept = block.BlockFlags())
            flags |= *kept;
        m_body.Int(70, flags);
        m_body.Point(10, block.Origin().x, block.Origin().y, block.Origin().z);
        m_body.Text(3, std::wstring_view(block.Name()));
        if (!block.PathName().empty())
            m_body.Text(1, std::wstring_view(block.PathName()));
        WriteEntitiesOf(block.Id());
        m_body.Text(0, std::string_view("ENDBLK"));
        m_body.Hex(5, StoredOrNew(block.EndRecordHandle()));
        m_body.Text(8, std::string_view("0"));
    }

    void WriteEntitiesOf(ObjectId blockId)
    {
        auto block = m_db.OpenForRead<BlockRecord>(blockId);
        if (!block)
            return;
        for (ObjectId id : block->EntityIds()) {
            auto entity = m_db.OpenForRead(id);
            if (!entity)
                continue;
            const auto* reference = Cast<BlockReference>(entity.get());
            if (reference != nullptr && !RefersToLiveBlock(*reference))
                continue;
            WriteRecord(*entity);
            if (reference != nullptr)
                WriteAttributes(*reference);
            else if (const auto* owner = Cast<Entity>(entity.get());
                     owner && OwnsVertexRecords(*owner))
                WriteVertices(*owner);
        }
    }

    // A reference to a block the drawing does not hold would reach readers as a broken file: it is
    // left out of the file (the drawing keeps it), and the log says so.
    bool RefersToLiveBlock(const BlockReference& reference) const
    {
        if (m_db.OpenForRead<BlockRecord>(reference.BlockRecordId()))
            return true;
        LogLine(Format(L"%sINSERT %s refers to block \"%s\", which the drawing does not hold: left "
                       L"out of the file",
                       m_fileName.empty() ? L"" : (m_fileName + L": ").c_str(),
                       reference.GetHandle().ToText(), reference.BlockName()));
        return false;
    }

    // The attributes follow their reference, closed by a SEQEND.
    void WriteAttributes(const BlockReference& reference)
    {
        const ObjectIdList attributes = reference.AttributeIds();
        if (attributes.empty())
            return;
        for (ObjectId id : attributes) {
            if (auto attribute = m_db.OpenForRead(id))
                WriteRecord(*attribute);
        }
        m_body.Text(0, std::string_view("SEQEND"));
        m_body.Hex(5, StoredOrNew(reference.SeqEndHandle()));
        WriteOwnerAndCommonFields(reference);
    }

    // POLYLINE records (2D and 3D polylines, polygon and polyface meshes) own the VERTEX
    // records after them, even when there are none.
    static bool OwnsVertexRecords(const Entity& entity)
    {
        return entity.Class().DxfName() == L"POLYLINE";
    }

    // The vertices (a polyface mesh's vertices, then its faces) follow their polyline, closed by
    // a SEQEND. A record without a handle yet gets a new one.
    void WriteVertices(const Entity& polyline)
    {
        const int count = VertexRecordCount(polyline);
        for (int i = 0; i < count; ++i) {
            const Handle h = VertexRecordHandle(polyline, i);
            m_body.Text(0, std::string_view("VERTEX"));
            m_body.Hex(5, StoredOrNew(h));
            WriteOwnerAndCommonFields(polyline);
            CodedList fields;
            (void)AppendVertexRecordFields(polyline, i, fields);
            if (m_r12)
                WriteR12Values(m_body, fields);
            else
                WriteValues(m_body, fields);
        }
        const Handle seqEnd = SeqEndRecordHandle(polyline);
        m_body.Text(0, std::string_view("SEQEND"));
        m_body.Hex(5, StoredOrNew(seqEnd));
        WriteOwnerAndCommonFields(polyline);
    }

    // The owner and the common fields of a record the entity owns; R12 has the layer only.
    void WriteOwnerAndCommonFields(const Entity& owner)
    {
        if (m_r12) {
            if (owner.OwnerId() == m_db.PaperSpaceId())
                m_body.Int(67, 1);
            m_body.Text(8, std::wstring_view(owner.Layer()));
            return;
        }
        m_body.Hex(330, owner.GetHandle().Value());
        WriteCommonEntityFields(owner);
    }

    void WriteCommonEntityFields(const Entity& owner)
    {
        m_body.Text(100, std::string_view("AcDbEntity"));
        if (owner.OwnerId() == m_db.PaperSpaceId())
            m_body.Int(67, 1);
        m_body.Text(8, std::wstring_view(owner.Layer()));
    }

    // Whether an owner up the object's chain is erased (an erased entity's extension dictionary
    // and what it holds): such objects go with their owner and are not written.
    bool OwnedByErased(const DbObject& obj) const
    {
        ObjectId owner = obj.OwnerId();
        for (int depth = 0; depth < 64 && !owner.IsNull(); ++depth) {
            auto up = m_db.OpenForRead(owner, true);
            if (!up)
                return false;
            if (up->IsErased())
                return true;
            owner = up->OwnerId();
        }
        return false;
    }

    void WriteObjects()
    {
        Section("OBJECTS");
        const ObjectId root = m_db.NamedObjectsDictionaryId();
        std::uint64_t summaryHandle = 0;
        const SummaryInfo summary = m_db.GetSummaryInfo();
        const bool hasSummary = !(summary == SummaryInfo{});
        if (hasSummary)
            summaryHandle = StoredOrNew(summary.recordHandle);
        if (auto dict = m_db.OpenForRead<Dictionary>(root)) {
            WriteObjectRecord(m_body, *dict, L"DICTIONARY");
            if (hasSummary) {
                // The summary record is listed in the named-object dictionary.
                m_body.Text(3, std::string_view(kSummaryKey));
                m_body.Hex(350, summaryHandle);
            }
        }
        for (ObjectId id : m_db.AllObjectIds()) {
            if (id == root)
                continue;
            auto obj = m_db.OpenForRead(id);
            if (!obj || Cast<Entity>(obj.get()) != nullptr ||
                Cast<SymbolRecord>(obj.get()) != nullptr || Cast<SymbolTable>(obj.get()) != nullptr)
                continue;
            if (OwnedByErased(*obj))
                continue;
            WriteRecord(*obj);
        }
        if (hasSummary)
            WriteSummaryRecord(m_body, summary, summaryHandle,
                               root.IsNull() ? 0 : root.GetHandle().Value());
        EndSection();
    }

    const Database& m_db;
    std::wstring m_fileName;  // for messages; empty when writing text
    GroupWriter m_body;
    GroupWriter m_head;
    GroupWriter m_classes;
    std::vector<CodedList> m_classFields;
    std::vector<ModelerRecord> m_modelerRecords;  // bodies for the ACDSDATA section
    TextBodies m_textBodies;                      // text bodies of solids placed alike
    SharedDataGroups m_sharedData;                // XRecord data of many records
    std::set<std::wstring> m_classTypes;
    std::set<std::wstring> m_leftOutOfR12;  // types R12 has no record for, logged once each
    std::wstring m_version;
    bool m_r12;
    std::uint64_t m_nextHandle;
};

bool IsDrawingTemplateOrDwg(const std::filesystem::path& path)
{
    const std::wstring ext = PathToText(path.extension());
    return EqualCaseless(ext, L".dwg") || EqualCaseless(ext, L".dwt");
}

// A save that would drop the bodies of solids of another program is refused before anything is
// written, so the file saved before stays as it was.
std::optional<Error> LostBodiesRefusal(const Database& db, const WriteOptions& options,
                                       const std::wstring& name)
{
    const std::size_t lost = SolidsWithBodyLostIn(db, options.version);
    if (lost == 0)
        return std::nullopt;
    return Error{Status::Unsupported,
                 Format(L"%s%zu solid%s of another program %s only a binary body, which DXF %s "
                        L"cannot hold: not saved (save as AC1027 or later)",
                        name.empty() ? L"" : (name + L": ").c_str(), lost,
                        lost == 1 ? L"" : L"s", lost == 1 ? L"has" : L"have",
                        options.version.c_str())};
}

Status CheckOptions(const WriteOptions& options)
{
    if (options.version != L"AC1032" && options.version != L"AC1027" &&
        !UsesJapaneseCodePage(options.version))
        return Status::Unsupported;
    if (options.significantDigits < 1 || options.significantDigits > 17)
        return Status::InvalidInput;
    return Status::Ok;
}

// The whole file: header, classes, body; in CP932 for the versions that name that code page.
Result<std::string> AssembledText(const Database& db, const WriteOptions& options,
                                  std::wstring fileName)
{
    Writer writer(db, options, std::move(fileName));
    writer.WriteBody();
    writer.WriteHeader();
    // The pieces are joined in the body's storage: a drawing of solids is some hundred MB, so
    // its text moves up within that room for the head (no second copy) and is converted there.
    std::string text = std::move(writer.Body());
    text.insert(0, writer.Head() + writer.Classes());
    if (UsesJapaneseCodePage(options.version))
        return Cp932Text(std::move(text));
    return text;
}

// Keeps each piece of text a writer hands on, in order.
class PieceDrain final : public GroupDrain {
public:
    PieceDrain(std::vector<std::string>& pieces, std::size_t pieceBytes)
        : m_pieces(pieces), m_room(pieceBytes + pieceBytes / 4)
    {
    }
    // The next piece gets its room at once: grown by doubling, each piece would be copied again.
    void Drain(std::string& text) override
    {
        m_pieces.push_back(std::move(text));
        text = std::string();
        text.reserve(m_room);
    }

private:
    std::vector<std::string>& m_pieces;
    std::size_t m_room;
};

// The whole file in pieces: header and classes, then the body as drained; each piece in CP932
// for the versions that name that code page (a line never spans two pieces, so each converts
// alone).
Result<std::vector<std::string>> AssembledPieces(const Database& db, const WriteOptions& options,
                                                 std::size_t pieceBytes)
{
    std::vector<std::string> pieces(1);
    PieceDrain drain(pieces, pieceBytes);
    Writer writer(db, options);
    writer.DrainBodyAt(pieceBytes, &drain);
    writer.WriteBody();
    writer.WriteHeader();
    pieces.push_back(std::move(writer.Body()));
    pieces.front() = writer.Head() + writer.Classes();
    if (!UsesJapaneseCodePage(options.version))
        return pieces;
    for (std::string& piece : pieces) {
        auto converted = Cp932Text(std::move(piece));
        if (!converted)
            return converted.error();
        piece = std::move(*converted);
    }
    return pieces;
}

// The body text a save holds in memory; beyond it the body waits on disk for the header.
constexpr std::size_t kHeldBodyBytes = std::size_t{64} << 20;
// The text of the solids' bodies is handed to the file in pieces of about this size.
constexpr std::size_t kStreamedChunkBytes = std::size_t{4} << 20;

// Hands text straight on to the file being written; the first failure is kept for the end.
class FileDrain final : public GroupDrain {
public:
    explicit FileDrain(AtomicFile& file) : m_file(file) {}
    void Drain(std::string& text) override
    {
        if (Succeeded(m_status)) {
            m_status = m_file.Write(text);
            m_written += text.size();
        }
        text.clear();
    }
    Status Result() const { return m_status; }
    std::size_t Written() const { return m_written; }

private:
    AtomicFile& m_file;
    Status m_status = Status::Ok;
    std::size_t m_written = 0;
};

// The whole file written to file: the parts one after the other, as they are, when the version
// keeps UTF-8 (a large drawing's text is neither held whole nor copied into one piece); otherwise
// the assembled, encoded text. The bytes written.
Result<std::size_t> WriteFileText(AtomicFile& file, const std::filesystem::path& path,
                                  const Database& db, const WriteOptions& options,
                                  std::wstring fileName)
{
    if (UsesJapaneseCodePage(options.version)) {
        auto text = AssembledText(db, options, std::move(fileName));
        if (!text)
            return text.error();
        if (Status s = file.Write(*text); !Succeeded(s))
            return Error{s, file.LastMessage()};
        return text->size();
    }
    BodySpill spill(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
    Writer writer(db, options, fileName);
    writer.DrainBodyAt(kHeldBodyBytes, &spill);
    writer.WriteBodyRecords();
    writer.WriteHeader();
    std::size_t size = 0;
    for (std::string* part : {&writer.Head(), &writer.Classes()}) {
        if (Status s = file.Write(*part); !Succeeded(s))
            return Error{s, file.LastMessage()};
        size += part->size();
    }
    std::wstring message;
    if (Status s = spill.CopyTo(file, fileName, message); !Succeeded(s))
        return Error{s, message};
    size += static_cast<std::size_t>(spill.Size());
    if (Status s = file.Write(writer.Body()); !Succeeded(s))
        return Error{s, file.LastMessage()};
    size += writer.Body().size();
    // The solids' bodies, the bulk of a drawing of many solids, go straight on to the file.
    FileDrain toFile(file);
    GroupWriter end(options.significantDigits);
    end.DrainAt(kStreamedChunkBytes, &toFile);
    writer.WriteBodyEnd(end);
    toFile.Drain(end.Buffer());
    if (!Succeeded(toFile.Result()))
        return Error{toFile.Result(), file.LastMessage()};
    return size + toFile.Written();
}

}  // namespace

Result<std::string> WriteText(const Database& db, const WriteOptions& options)
{
    if (Status s = CheckOptions(options); s != Status::Ok)
        return Error{s, L"DXF version " + options.version + L" cannot be written"};
    return Guarded(Result<std::string>(Status::Error), [&]() -> Result<std::string> {
        if (auto refused = LostBodiesRefusal(db, options, {}))
            return *refused;
        return AssembledText(db, options, {});
    });
}

Result<std::vector<std::string>> WriteTextPieces(const Database& db,
                                                 const WriteOptions& options,
                                                 std::size_t pieceBytes)
{
    if (Status s = CheckOptions(options); s != Status::Ok)
        return Error{s, L"DXF version " + options.version + L" cannot be written"};
    return Guarded(Result<std::vector<std::string>>(Status::Error),
                   [&]() -> Result<std::vector<std::string>> {
        if (auto refused = LostBodiesRefusal(db, options, {}))
            return *refused;
        return AssembledPieces(db, options, pieceBytes);
    });
}

Result<std::size_t> Write(const Database& db, const std::filesystem::path& path,
                          const WriteOptions& options)
{
    const std::wstring name = PathToText(path);
    if (IsDrawingTemplateOrDwg(path))
        return Error{Status::InvalidInput, name + L": DXF is never written under a DWG name"};
    if (Status s = CheckOptions(options); s != Status::Ok)
        return Error{s, name + L": DXF version " + options.version + L" cannot be written"};
    return Guarded(Result<std::size_t>(Status::WriteFailed, name + L": cannot be written"),
                   [&]() -> Result<std::size_t> {
        if (auto refused = LostBodiesRefusal(db, options, name))
            return *refused;
        // The target is checked before the drawing becomes text, so a refused save costs little.
        AtomicFile file;
        if (Status s = file.Begin(path); !Succeeded(s))
            return Error{s, file.LastMessage()};
        auto size = WriteFileText(file, path, db, options, name);
        if (!size)
            return size.error();
        if (Status s = file.Commit(); !Succeeded(s))
            return Error{s, file.LastMessage()};
        return *size;
    });
}

}  // namespace host::dxf

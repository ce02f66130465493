// Reading the BLOCKS section: block records, their framing handles and their entities.
#include "host/dxf/detail/reader_state.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/dxf_record.h"
#include "host/db/symbol_table.h"

namespace host::dxf::detail {

// Older files list no block records for the spaces and no "ByLayer" linetype, which
// entities need; the database adds what is missing before the first entity.
void Reader::EnsureEntityDefaults()
{
    if (m_defaultsChecked)
        return;
    m_defaultsChecked = true;
    bool hasByLayer = false;
    if (auto linetypes = m_db.OpenForRead<SymbolTable>(m_db.LinetypeTableId()))
        hasByLayer = linetypes->Has(L"ByLayer");
    if (!m_db.ModelSpaceId().IsNull() && hasByLayer)
        return;
    const std::uint64_t seed = m_db.HandleSeed().Value();
    Status s = m_db.AddMissingDefaults();
    NoteHandlesGivenSince(seed);
    if (s != Status::Ok)
        m_warnings.push_back({m_groups.Name(), m_lastLine, 0,
                              L"the drawing's defaults cannot be made (" +
                                  std::wstring(StatusName(s)) + L")"});
}

bool Reader::ReadBlocks()
{
    EnsureEntityDefaults();
    return ForEachRecord([&](std::string_view type, RawRecord& record) {
        if (type != "BLOCK") {
            Warn(record, L"expected BLOCK: skipped");
            return true;
        }
        ObjectId block = BlockFor(record);
        if (!ReadEntities(block, "ENDBLK"))
            return false;
        Group endGroup;
        RawRecord end;
        if (!m_input.NextType(endGroup) || !m_input.ReadRecord(endGroup, end))
            return false;
        KeepFramingHandles(block, record.handle, end.handle);
        return true;
    });
}

// The BLOCK and ENDBLK handles stay with the block so that the next save writes them again;
// a handle an object of the file already uses is not kept.
void Reader::KeepFramingHandles(ObjectId block, std::uint64_t begin, std::uint64_t end)
{
    if (block.IsNull())
        return;
    auto kept = [&](std::uint64_t h) { return TakeRecordHandle(h) ? Handle(h) : Handle(); };
    if (auto record = m_db.OpenForWrite<BlockRecord>(block))
        (void)record->SetFramingRecordHandles(kept(begin), kept(end));
}

ObjectId Reader::BlockFor(const RawRecord& record)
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
        // Whether a path names an external reference or where a bound block came from.
        if (auto flags = begin.Int(70))
            (void)block->SetBlockFlags(static_cast<std::int16_t>(*flags));
        if (auto comments = begin.Text(4))
            (void)block->SetComments(*comments);
    }
    return id;
}

}  // namespace host::dxf::detail

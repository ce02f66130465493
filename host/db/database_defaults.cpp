// What every drawing has: the tables, the spaces and their layouts, the default records and the
// named-object dictionary. CreateDefault builds them; file readers fill in what a file lacks.
#include "host/db/database.h"

#include "host/db/block_record.h"
#include "host/db/detail/database_impl.h"
#include "host/db/dictionary.h"
#include "host/db/dim_style_record.h"
#include "host/db/layer_record.h"
#include "host/db/layout.h"
#include "host/db/linetype_record.h"
#include "host/db/regapp_record.h"
#include "host/db/text_style_record.h"
#include "host/db/view_records.h"

namespace host {

namespace {
template <class Table>
Status EnsureTable(Database& db, DatabaseRoot root)
{
    if (!db.RootId(root).IsNull())
        return Status::Ok;
    auto id = db.AddObject(std::make_unique<Table>());
    if (!id)
        return id.status();
    return db.SetRootId(root, *id);
}

template <class Record>
Result<ObjectId> EnsureRecord(Database& db, DatabaseRoot root, std::wstring_view name)
{
    auto table = db.OpenForWrite<SymbolTable>(db.RootId(root));
    if (!table)
        return table.status();
    if (auto existing = table->GetId(name))
        return existing;
    return table->Add(std::make_unique<Record>(name));
}

template <class T>
Result<ObjectId> EnsureEntry(Database& db, ObjectId dictionaryId, std::wstring_view key,
                             std::unique_ptr<T> object)
{
    auto dictionary = db.OpenForWrite<Dictionary>(dictionaryId);
    if (!dictionary)
        return dictionary.status();
    if (auto existing = dictionary->GetAt(key))
        return existing;
    return dictionary->SetAt(key, std::move(object));
}

// A space block with its layout: "*Model_Space" with "Model", "*Paper_Space" with "Layout1".
Status EnsureSpace(Database& db, std::wstring_view blockName, std::wstring_view layoutName,
                   int tabOrder)
{
    auto block = EnsureRecord<BlockRecord>(db, DatabaseRoot::BlockTable, blockName);
    if (!block)
        return block.status();
    auto layout = EnsureEntry(db, db.LayoutDictionaryId(), layoutName,
                              std::make_unique<Layout>(layoutName, tabOrder));
    if (!layout)
        return layout.status();
    auto blockRecord = db.OpenForWrite<BlockRecord>(*block);
    if (!blockRecord)
        return blockRecord.status();
    if (blockRecord->LayoutId().IsNull()) {
        if (Status s = blockRecord->SetLayoutId(*layout); s != Status::Ok)
            return s;
    }
    auto layoutObject = db.OpenForWrite<Layout>(*layout);
    if (!layoutObject)
        return layoutObject.status();
    if (layoutObject->BlockRecordId().IsNull())
        return layoutObject->SetBlockRecordId(*block);
    return Status::Ok;
}

Status Check(Status s) { return s; }
template <class T>
Status Check(const Result<T>& r) { return r.status(); }
}  // namespace

Status Database::AddMissingDefaults()
{
    Status s = Status::Ok;
    auto step = [&s](auto&& result) {
        if (s == Status::Ok)
            s = Check(result);
    };
    step(EnsureTable<BlockTable>(*this, DatabaseRoot::BlockTable));
    step(EnsureTable<LayerTable>(*this, DatabaseRoot::LayerTable));
    step(EnsureTable<LinetypeTable>(*this, DatabaseRoot::LinetypeTable));
    step(EnsureTable<TextStyleTable>(*this, DatabaseRoot::TextStyleTable));
    step(EnsureTable<DimStyleTable>(*this, DatabaseRoot::DimStyleTable));
    step(EnsureTable<RegAppTable>(*this, DatabaseRoot::RegAppTable));
    step(EnsureTable<ViewTable>(*this, DatabaseRoot::ViewTable));
    step(EnsureTable<UcsTable>(*this, DatabaseRoot::UcsTable));
    step(EnsureTable<ViewportTable>(*this, DatabaseRoot::ViewportTable));
    if (s != Status::Ok)
        return s;
    if (NamedObjectsDictionaryId().IsNull()) {
        auto nod = AddObject(std::make_unique<Dictionary>());
        if (!nod)
            return nod.status();
        if (Status rooted = SetRootId(DatabaseRoot::NamedObjects, *nod); rooted != Status::Ok)
            return rooted;
    }
    step(EnsureEntry(*this, NamedObjectsDictionaryId(), L"ACAD_GROUP", std::make_unique<Dictionary>()));
    step(EnsureEntry(*this, NamedObjectsDictionaryId(), L"ACAD_LAYOUT", std::make_unique<Dictionary>()));
    step(EnsureRecord<LinetypeRecord>(*this, DatabaseRoot::LinetypeTable, L"ByBlock"));
    step(EnsureRecord<LinetypeRecord>(*this, DatabaseRoot::LinetypeTable, L"ByLayer"));
    auto continuous = EnsureRecord<LinetypeRecord>(*this, DatabaseRoot::LinetypeTable, L"Continuous");
    step(continuous);
    if (s == Status::Ok && continuous) {
        // A new "Continuous" gets its description; one from a file keeps its own.
        auto linetype = OpenForWrite<LinetypeRecord>(*continuous);
        if (linetype && linetype->Description().empty())
            step(linetype->SetDescription(L"Solid line"));
    }
    step(EnsureRecord<LayerRecord>(*this, DatabaseRoot::LayerTable, L"0"));
    auto textStyle = EnsureRecord<TextStyleRecord>(*this, DatabaseRoot::TextStyleTable, L"Standard");
    step(textStyle);
    auto dimStyle = EnsureRecord<DimStyleRecord>(*this, DatabaseRoot::DimStyleTable, L"Standard");
    step(dimStyle);
    if (s == Status::Ok && textStyle && dimStyle) {
        // The dimension style writes its texts in the standard text style.
        auto style = OpenForWrite<DimStyleRecord>(*dimStyle);
        if (style && IdOf(style->Var(L"DIMTXSTY")->value).value_or(ObjectId{}).IsNull())
            step(style->SetVar(L"DIMTXSTY", *textStyle));
    }
    step(EnsureRecord<RegAppRecord>(*this, DatabaseRoot::RegAppTable, L"ACAD"));
    step(EnsureRecord<ViewportRecord>(*this, DatabaseRoot::ViewportTable, L"*Active"));
    if (s != Status::Ok)
        return s;
    step(EnsureSpace(*this, kModelSpaceName, L"Model", 0));
    step(EnsureSpace(*this, kPaperSpaceName, L"Layout1", 1));
    return s;
}

}  // namespace host

// The part block builder's block creation, the block from a part drawing file, and its small
// block and layer operations.
#include "AddIn/kx3dview/blocks/part_blocks.h"

#include "AddIn/kx3dview/app/strings.h"
#include "AddIn/kx3dview/blocks/locked_3d_document.h"
#include "AddIn/kx3dview/context/document_blocks.h"
#include "AddIn/kx3dview/context/layer_routines.h"
#include "AddIn/kx3dview/context/part_context.h"
#include "AddIn/kx3dview/context/separate_document.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

namespace kx3d {

namespace {

// An empty block definition of that name based at the origin; false when the drawing refuses.
bool AddEmptyPartBlock(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return false;
    auto record = std::make_unique<host::BlockRecord>(name);
    (void)record->SetOrigin(host::Point3d::kOrigin);
    return static_cast<bool>(table->Add(std::move(record)));
}

// Erases the block of that name and its references; nothing when there is none.
void ErasePartBlockNamed(host::Database& db, const std::wstring& name)
{
    auto block = blockRecordByName(db, name, host::OpenMode::Write);
    if (!block)
        return;
    // The references go before the definition, so that none is left pointing at an erased block.
    for (host::ObjectId reference : block->BlockReferenceIds())
        if (auto opened = host::OpenForWrite<host::Entity>(reference))
            (void)opened->Erase();
    (void)block->Erase();
}

// The document the builder's drawing belongs to; the current one when none holds it.
host::Document* PartBuilderDocument(const C3dPartContext& builder)
{
    host::DocumentManager& documents = host::DocumentManager::Get();
    if (builder.database != nullptr)
        if (host::Document* doc = documents.Of(*builder.database))
            return doc;
    // Reached without a database, or with one that no open document holds. The result can be null
    // when no document is current, so the caller has to test it.
    return documents.Current();
}

void SayRefusedPartBlock()
{
    host::Print(LoadText(res::kBlockRefused));
}

// The file the drawing reader reads for a part drawing: ".kxp" from the ".dxf" beside it (the
// reader itself does so for ".dwg").
std::wstring PartDrawingFileToRead(const std::wstring& path)
{
    // The path must have at least four characters, or the subtraction wraps round and substr
    // throws; blockFromPartDrawing checks this first. The extension is compared in lower case:
    // "elbow.KXP" becomes "elbow.dxf", and other paths come back unchanged.
    const std::wstring lower = host::ToLowerAscii(path.substr(path.size() - 4));
    if (lower == L".kxp")
        return path.substr(0, path.size() - 4) + L".dxf";
    return path;
}

}  // namespace

std::wstring numberText(double value)
{
    // Anything closer to zero than 0.01 is written as plain "0", so -0.004 gives neither a minus
    // sign nor a tiny fraction.
    if (std::fabs(value) < 0.01)
        return L"0";
    wchar_t text[64];
    // Fifteen significant digits hide binary rounding, and %g drops trailing zeros: 0.1 + 0.2
    // gives "0.3" and 100.0 gives "100". From 1e15 upwards the text takes the exponent form.
    std::swprintf(text, 64, L"%.*g", 15, value);
    return text;
}

bool createPartBlocks(C3dPartContext& builder)
{
    // An empty name means there is no block to make and counts as success. blockFromPartDrawing
    // clears the name once it has inserted its block, so a call after it adds no empty one.
    if (builder.blockName.empty())
        return true;
    if (builder.database == nullptr || !AddEmptyPartBlock(*builder.database, builder.blockName)) {
        SayRefusedPartBlock();
        return false;
    }
    host::Document* separate = OpenSeparate3dDocument();
    host::Document* plan = PartBuilderDocument(builder);
    // The second block is made only when a separate 3D document exists and is not the plan drawing
    // itself; otherwise the block just added is enough.
    if (separate == nullptr || plan == nullptr || separate == plan)
        return true;
    // Keeps the 3D document current and locked until the function returns; on each way out the
    // destructor unlocks it and makes the former document current again.
    const Locked3dDocument working(*separate);
    host::Database& target = separate->GetDatabase();
    const std::wstring copyName = CopyBlockName(builder.blockName, *plan);
    // A copy already there under this name is replaced, references included. The plan drawing gets
    // no such treatment: a name refused there ends the function above.
    ErasePartBlockNamed(target, copyName);
    if (!AddEmptyPartBlock(target, copyName)) {
        SayRefusedPartBlock();
        return false;
    }
    return true;
}

bool blockFromPartDrawing(C3dPartContext& builder, const std::wstring& path)
{
    // The length test also guards the substr below and the one in PartDrawingFileToRead.
    if (builder.blockName.empty() || builder.database == nullptr || path.size() < 4)
        return false;
    const std::wstring extension = host::ToLowerAscii(path.substr(path.size() - 4));
    if (extension != L".dwg" && extension != L".dxf" && extension != L".kxp")
        return false;
    host::StringList layers;
    // Listed before the insertion, while the drawing does not yet have the layers the file brings.
    // The same list later tells EraseLayersNotListed what to keep.
    if (!ListLayers(builder, layers))
        return false;
    auto read = host::dxf::Read(host::NormalizePath(PartDrawingFileToRead(path)));
    if (!read)
        return false;
    host::dxf::LogReadWarnings(read->warnings);
    PrepareBlockDrawing(read->db, layers);
    host::Database& target = *builder.database;
    auto inserted = target.Insert(builder.blockName, read->db, true);
    if (!inserted)
        return false;
    // From here on the definition id stands for the block, and the empty name tells
    // createPartBlocks that nothing is left to create.
    builder.blockName.clear();
    builder.blockDefinition = *inserted;
    if (auto block = openBlockRecord(*inserted, host::OpenMode::Read)) {
        for (host::ObjectId id : block->EntityIds()) {
            auto entity = host::OpenForWrite<host::Entity>(id);
            if (!entity)
                continue;
            host::Color colour;
            // The colour has to be fixed while the entity is still on its layer from the file.
            // After SetLayer below, ByLayer would mean the colour of the builder's layer. Entities
            // with a colour of their own keep it.
            if (entity->GetColor().IsByLayer() && LayerColour(builder, entity->Layer(), colour))
                (void)entity->SetColor(colour);
            if (!builder.layerName.empty())
                (void)entity->SetLayer(builder.layerName);
        }
    }
    // The builder's layer may be missing from the list taken before the insertion. It is added,
    // without a duplicate, so that the clean-up spares the layer the entities were just moved to.
    if (!builder.layerName.empty() &&
        std::find(layers.begin(), layers.end(), builder.layerName) == layers.end())
        layers.push_back(builder.layerName);
    (void)EraseLayersNotListed(builder, layers);
    return true;
}

void copyLayerToWorkingDrawing(host::ObjectId entityId, host::Document& source,
                               std::wstring& layerName, host::Color& colour)
{
    {
        // The inner scope closes the entity before any layer is opened. If it cannot be opened,
        // both output arguments keep the caller's values.
        auto entity = host::OpenForRead<host::Entity>(entityId);
        if (!entity)
            return;
        layerName = entity->Layer();
        colour = entity->GetColor();
    }
    host::Database* working = host::WorkingDatabase();
    // With no working drawing, or the source itself as the working one, there is nothing to copy,
    // yet the name and colour are already filled in for the caller.
    if (working == nullptr || working == &source.GetDatabase())
        return;
    // A layer of that name already in the working drawing is left as it is, even if its properties
    // differ from the source's.
    if (LayerRecordByName(layerName, host::OpenMode::Read, *working))
        return;
    auto sourceLayer = LayerRecordByName(layerName, host::OpenMode::Read, source.GetDatabase());
    if (!sourceLayer)
        return;
    auto copy = sourceLayer->Clone();
    // The clone is independent of the source layer, so the source is closed before the other
    // drawing's table is opened for writing.
    sourceLayer.Close();
    auto table = host::OpenForWrite<host::LayerTable>(working->LayerTableId());
    if (!table)
        return;
    // The cast is tested before ownership is given up: when it fails, copy still owns the clone
    // and frees it. Only after that is the pointer released and handed to the table.
    auto* record = dynamic_cast<host::SymbolRecord*>(copy.get());
    if (record == nullptr)
        return;
    (void)copy.release();
    (void)table->Add(std::unique_ptr<host::SymbolRecord>(record));
}

// Acts on the working database, which need not be the current document's. Answers -1 without such
// a database or when the layer cannot be opened, else 0; both flags are set on each call, so a
// caller changing one must pass the other's present value too.
int setLayerFrozenLocked(const std::wstring& layerName, bool frozen, bool locked)
{
    host::Database* working = host::WorkingDatabase();
    if (working == nullptr)
        return -1;
    auto layer = LayerRecordByName(layerName, host::OpenMode::Write, *working);
    if (!layer)
        return -1;
    (void)layer->SetFrozen(frozen);
    (void)layer->SetLocked(locked);
    return 0;
}

host::Opened<host::BlockRecord> openBlockRecord(host::ObjectId id, host::OpenMode mode)
{
    // Only Write opens for writing; any other mode is treated as a read.
    return mode == host::OpenMode::Write ? host::OpenForWrite<host::BlockRecord>(id)
                                            : host::OpenForRead<host::BlockRecord>(id);
}

host::Opened<host::BlockRecord> blockRecordByName(host::Database& db, const std::wstring& name,
                                                  host::OpenMode mode)
{
    host::ObjectId id;
    {
        // The scope closes the table before the record is opened, so a caller writing to the
        // record does not hold the table as well; only the id is carried out. An unreadable table
        // and an unknown name both come back as KeyNotFound.
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        if (!table)
            return host::Opened<host::BlockRecord>(host::Status::KeyNotFound);
        auto found = table->GetId(name);
        if (!found)
            return host::Opened<host::BlockRecord>(host::Status::KeyNotFound);
        id = *found;
    }
    return openBlockRecord(id, mode);
}

void makeContentByBlock(const host::BlockReference& reference)
{
    auto block = openBlockRecord(reference.BlockRecordId(), host::OpenMode::Read);
    if (!block)
        return;
    // This changes the definition, not the one reference passed in, so all inserts of the block
    // then show their own colour, line weight and linetype on its content. Read access to the
    // record is enough, as each entity is opened for writing by itself.
    for (host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        (void)entity->SetColor(host::Color::ByBlock());
        (void)entity->SetLineWeight(host::LineWeight::ByBlock);
        (void)entity->SetLinetype(L"ByBlock");
        host::Database* db = entity->GetDatabase();
        // The layer is set only where the entity's drawing really has one named "ByBlock";
        // elsewhere the entity stays on its layer.
        if (db != nullptr && LayerRecordByName(L"ByBlock", host::OpenMode::Read, *db))
            (void)entity->SetLayer(L"ByBlock");
    }
}

void makePartsFromXML(host::Database* db, const std::wstring& /*partXml*/,
                      const std::wstring& /*parameterXml*/)
{
    if (db == nullptr)
        return;
    const C3dPartContext display(db);  // looks KxShowDisp3D up once while it is unknown
}

void MakePartsFromXmlCommand()
{
    host::PromptOptions part;
    part.prompt = LoadText(res::kPartXmlPrompt);
    const auto partXml = host::PromptString(part);
    if (partXml.status != host::Status::Normal)
        return;
    host::PromptOptions parameters;
    parameters.prompt = LoadText(res::kParameterXmlPrompt);
    const auto parameterXml = host::PromptString(parameters);
    if (parameterXml.status != host::Status::Normal)
        return;
    // Without a current document a null database is passed, on which makePartsFromXML returns at
    // once.
    host::Document* doc = host::DocumentManager::Get().Current();
    makePartsFromXML(doc != nullptr ? &doc->GetDatabase() : nullptr, partXml.value,
                     parameterXml.value);
}

}  // namespace kx3d

// Air terminals on the placement drag: their mode, arrows and arrow blocks.
#include "tarvo/equipment/palette/kiki_air_terminal.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

namespace tarvo::equipment {
namespace {

// A static inside the function is set up on first use, so a builder can register while the plug-in
// loads, whatever the order in which the source files are initialised. The reference lets
// SetOutletPartBuilder assign through it.
OutletPartBuilder& Builder()
{
    static OutletPartBuilder builder = nullptr;
    return builder;
}

// True only for a file that exists, can be read and has at least one row.
bool TableHasRows(const std::wstring& path)
{
    if (!host::PathExists(host::NormalizePath(path)))
        return false;
    std::vector<host::StringList*> rows;
    const bool read = KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) == 0;
    const bool any = read && !rows.empty();
    // The reader hands over rows allocated one by one; they are freed here even if the read failed
    // part way.
    for (host::StringList* row : rows)
        delete row;
    return any;
}

// Unlocks layer "0" of the drawing while the arrow block is written, and locks it again.
class LayerZeroUnlocked {
public:
    explicit LayerZeroUnlocked(host::Database& db)
    {
        auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
        if (!table)
            return;
        const auto id = table->GetId(L"0");
        // The layer table is closed before the layer record itself is opened for writing.
        table = {};
        if (!id)
            return;
        // m_layer is filled only when the layer really was locked. Otherwise it stays null and the
        // destructor leaves the layer as it found it.
        if (auto layer = host::OpenForWrite<host::LayerRecord>(*id); layer && layer->IsLocked()) {
            (void)layer->SetLocked(false);
            m_layer = *id;
        }
    }
    ~LayerZeroUnlocked()
    {
        if (m_layer.IsNull())
            return;
        if (auto layer = host::OpenForWrite<host::LayerRecord>(m_layer))
            (void)layer->SetLocked(true);
    }
    LayerZeroUnlocked(const LayerZeroUnlocked&) = delete;
    LayerZeroUnlocked& operator=(const LayerZeroUnlocked&) = delete;

private:
    host::ObjectId m_layer;
};

}  // namespace

void ReadAirTerminalMode(const std::wstring& partFolder, bool optionOn, KikiAirTerminal& state)
{
    // Both flags are cleared first, so a part without tables does not inherit the mode of the part
    // before it.
    state.on = state.sidePlacement = false;
    // The empty-folder test also protects folder.back() below.
    if (!optionOn || partFolder.empty())
        return;
    std::wstring folder = partFolder;
    if (folder.back() != L'\\')
        folder += L'\\';
    state.sidePlacement = TableHasRows(folder + L"制気口側面配置.csv");
    // Side rows alone are enough to make the part an air terminal, and the second table is then
    // not read at all.
    state.on = state.sidePlacement || TableHasRows(folder + L"制気口配置.csv");
}

// Counts the body plus its arrows: 1 + 4 = 5, or 1 + 1 = 2 for a single arrow.
int AirTerminalGroupSize(const KikiAirTerminal& state)
{
    const bool flagsValid = (state.arrowReturn == 0 || state.arrowReturn == 1) &&
                            (state.arrowOnePlace == 0 || state.arrowOnePlace == 1);
    if (!state.on || !state.arrowOn || !flagsValid)
        return 1;
    return state.arrowOnePlace == 1 ? 2 : 5;
}

void TakeArrowSettings(const KikiVariablePart& part, KikiAirTerminal& state)
{
    state.arrowOn = part.arrowOn;
    state.arrowReturn = part.arrowReturn;
    state.arrowOnePlace = part.arrowOnePlace;
    state.arrowBottom = part.arrowBottom;
}

// A later registration replaces the earlier one, and a null builder makes BuildOutletPart refuse
// again.
void SetOutletPartBuilder(OutletPartBuilder builder)
{
    Builder() = builder;
}

// Both outputs are emptied before the builder runs and again if it fails, so the caller sees
// either a body with its arrows or nothing.
int BuildOutletPart(CKikiDlg& palette, std::unique_ptr<host::Entity>& body,
                    std::vector<std::unique_ptr<host::Entity>>& arrows)
{
    body.reset();
    arrows.clear();
    if (Builder() == nullptr)
        return -1;
    const int built = Builder()(palette, body, arrows);
    if (built != 0 || !body) {
        body.reset();
        arrows.clear();
        // A builder that reports success without giving a body is turned into -1, so 0 guarantees
        // a body.
        return built != 0 ? built : -1;
    }
    return 0;
}

int LoadOutletArrowBlock(int flow, host::ObjectId& block)
{
    block = {};
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    const wchar_t* name = flow == 1 ? kReturnArrowBlock : kSupplyArrowBlock;
    {
        // The scope closes the table before the insertion below, which has to write to it.
        auto table = host::OpenForRead<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return -1;
        if (const auto id = table->GetId(name)) {
            block = *id;
            return 0;
        }
    }
    std::wstring system;
    if (!KxComn_GetSystemPath(system))
        return 0;
    const std::wstring drawing =
        system + (flow == 1 ? L"\\制気口吸込み矢印.dwg" : L"\\制気口吹出し矢印.dwg");
    auto read = host::dxf::Read(host::NormalizePath(drawing));
    if (!read)
        return 0;
    // Stays alive until the function returns, so layer "0" is open both for the insertion and for
    // the member changes after it.
    const LayerZeroUnlocked unlocked(*db);
    const auto inserted = db->Insert(name, read->db);
    if (!inserted)
        return 0;
    block = *inserted;
    // Members on layer "0" with ByBlock properties take their look from the reference, so one
    // definition serves arrows of any layer and colour.
    if (auto record = host::OpenForRead<host::BlockRecord>(block))
        for (const host::ObjectId id : record->EntityIds())
            if (auto entity = host::OpenForWrite<host::Entity>(id)) {
                (void)entity->SetLayer(L"0");
                (void)entity->SetLinetype(L"ByBlock");
                (void)entity->SetLineWeight(host::LineWeight::ByBlock);
                (void)entity->SetColorIndex(0);
            }
    return 0;
}

void RestoreArrowBlocks()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    host::ObjectIdList erased;
    {
        auto table = host::OpenForRead<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return;
        // The second argument makes the lookup include erased records. It also returns live ones,
        // which is why the loop below tests IsErased before restoring. The ids are gathered first
        // so that the table is closed by then.
        for (const wchar_t* name : {kSupplyArrowBlock, kReturnArrowBlock})
            if (const auto id = table->GetId(name, true))
                erased.push_back(*id);
    }
    for (const host::ObjectId id : erased)
        if (auto record = host::OpenForWrite<host::BlockRecord>(id, true); record &&
                                                                            record->IsErased())
            (void)record->Erase(false);
}

}  // namespace tarvo::equipment

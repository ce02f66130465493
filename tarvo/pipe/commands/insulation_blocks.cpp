// The insulation block of a pipe piece and its view block built from parameters.
#include "tarvo/pipe/commands/insulation_blocks.h"

#include "tarvo/common/progparts/insulation_part.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/block_routines.h"
#include "tarvo/pipe/engine/part_view_blocks.h"

#include "hostutil/blocks_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Builds insulation view blocks from three numbers and moves their entities from the code layers
// to the program's layers. PipeComn_MakeInsulationBlock reads the numbers from the piece and
// returns a new reference; PipeComn_RebuildInsulationView reads them back from the attribute data
// of a marked entity in an existing block. Both give way to a drawing on disk, hand the numbers to
// MakePartViewBlocks in the same order, and then look the block up by name, because that call
// reports only success. The layers can be adapted only once the block exists.
constexpr int kInsulationShape = 3;
constexpr double kDefaultLength = 100.0;
constexpr double kDefaultThickness = 20.0;
constexpr wchar_t kInsulationMarker[] = L"KX-INSULATION";

std::wstring AsDrawing(const std::wstring& path)
{
    std::wstring drawing = path;
    // The search runs on a lowered copy so that ".DXF" matches too, while the replacement keeps
    // the case of the rest of the path. A path without the extension comes back unchanged.
    const std::size_t at = host::ToLowerAscii(drawing).rfind(L".dxf");
    if (at != std::wstring::npos)
        drawing.replace(at, 4, L".dwg");
    return drawing;
}

std::optional<host::ObjectId> BlockNamed(const std::wstring& name)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId());
    if (!table)
        return std::nullopt;
    auto id = table->GetId(name);
    return id ? std::optional<host::ObjectId>(*id) : std::nullopt;
}

double PartValue(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(CAttributeData().GetValueAttID(part, id));
}

// The ids are copied and the record is closed again on return, so callers can open the entities
// for write. A block that cannot be opened gives an empty list, just like an empty block.
host::ObjectIdList EntitiesOf(host::ObjectId definition)
{
    host::ObjectIdList ids;
    if (auto record = host::OpenForRead<host::BlockRecord>(definition))
        ids = record->EntityIds();
    return ids;
}

}  // namespace

double PipeComn_InsulationLength(double& pieceLength)
{
    const double setting = host::WtoF(tarvo::ReadSetting(L"環境設定", L"INSULATION"));
    // With a setting of 300 a piece of 500 gives 300 and pieceLength becomes 300, while a piece of
    // 200 stays 200.
    if (setting > 0.0) {
        if (setting < pieceLength)
            pieceLength = setting;
        return pieceLength;
    }
    return setting < 0.0 ? pieceLength : kDefaultLength;
}

int PipeComn_AdaptPartBlockLayers(host::ObjectId definition, host::ObjectId piece, bool dropLayer1,
                                  bool layer0)
{
    std::wstring pieceLayer;
    if (auto opened = host::OpenForRead<host::Entity>(piece))
        pieceLayer = opened->Layer();
    else
        return -1;
    // EntitiesOf cannot tell a failed open from an empty block, so the failure is caught here
    // first.
    if (!host::OpenForRead<host::BlockRecord>(definition))
        return -1;
    for (const host::ObjectId id : EntitiesOf(definition)) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        const std::wstring layer = entity->Layer();
        // The layer to drop is tested first, so the last branch only meets the other one of "1"
        // and "2".
        if (layer == (dropLayer1 ? L"1" : L"2")) {
            (void)entity->Erase();
        } else if (layer == L"11") {
            // Entities on "11" that are not points stay where they are.
            if (dynamic_cast<host::PointEntity*>(&*entity) != nullptr)
                (void)entity->SetLayer(KXCONECT_LAYER);
        } else if (layer == L"13") {
            (void)entity->SetLayer(KXHIDE_LAYER);
        } else if (layer == L"1" || layer == L"2") {
            (void)entity->SetColorIndex(0);
            (void)entity->SetLayer(layer0 ? std::wstring(L"0") : pieceLayer);
        }
    }
    return 0;
}

int PipeComn_MakeInsulationBlock(std::unique_ptr<host::BlockReference>& reference,
                                 const std::wstring& path, const std::wstring& prefix,
                                 const host::Point3d& point, int view, host::ObjectId piece,
                                 const host::ObjectIdList* list, double& length)
{
    // This test comes before any building, so with result 1 no block is made and reference is left
    // untouched.
    if (host::PathExists(AsDrawing(path)))
        return 1;
    double blockLength = PipeComn_InsulationLength(length);
    if (list != nullptr && !list->empty())
        blockLength = PartValue(list->front(), L"$PHL");
    double thickness = PartValue(piece, L"S475");
    if (thickness == 0.0)
        thickness = kDefaultThickness;
    const std::optional<std::wstring> name = hostutil::FreeBlockName(prefix, 4);
    if (!name)
        return -1;
    if (!MakePartViewBlocks(kInsulationShape, {PartValue(piece, L"$P40"), blockLength, thickness},
                            view, path, *name))
        return -1;
    const std::optional<host::ObjectId> definition = BlockNamed(*name);
    if (!definition)
        return -1;
    (void)PipeComn_AdaptPartBlockLayers(*definition, piece, true, false);
    reference = std::make_unique<host::BlockReference>(point, *definition);
    return 0;
}

void PipeComn_PurgeInsulationCodeLayers()
{
    (void)KxceComn_FindLayerIds({L"2", L"11", L"13"});
}

bool PipeComn_RebuildInsulationView(host::ObjectId reference, const std::wstring& path, bool,
                                    const std::wstring& blockName, bool doubleLine)
{
    if (!doubleLine)
        return false;
    host::ObjectId definition;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference))
        definition = opened->BlockRecordId();
    else
        return false;
    for (const host::ObjectId id : EntitiesOf(definition)) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), KXCONECT_LAYER))
            continue;
        // The marker comes first in the strings and the three parameters follow it at 1 to 3,
        // which is why at least four strings are needed below.
        const auto data = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
        if (!data || data->size() <= 2 || data->front() != kInsulationMarker)
            continue;
        // The first marked entity decides: from here on the function returns, and later entities
        // are not looked at.
        if (host::PathExists(AsDrawing(path)) || BlockNamed(blockName) || data->size() < 4)
            return false;
        const std::size_t dash = path.rfind(L'-');
        // A path ending in "-05.dxf" gives view 5; without a dash, or with a number below 1, the
        // view is 1.
        const int view = dash == std::wstring::npos ? 1 : std::max(1, host::WtoI(path.substr(dash + 1)));
        if (!MakePartViewBlocks(kInsulationShape,
                                {host::WtoF((*data)[1]), host::WtoF((*data)[2]),
                                 host::WtoF((*data)[3])},
                                view, path, blockName))
            return false;
        // The insulation reference stands in for the piece. With layer0 set its own layer is not
        // used, but it must still open for read.
        if (const auto made = BlockNamed(blockName))
            (void)PipeComn_AdaptPartBlockLayers(*made, reference, true, true);
        PipeComn_PurgeInsulationCodeLayers();
        return true;
    }
    return false;
}

namespace tarvo::pipe {

void InstallInsulationViewBuilder()
{
    SetInsulationViewBuilder(&PipeComn_RebuildInsulationView);
}

}  // namespace tarvo::pipe

// Piece blocks with their markers.
#include "tarvo/duct/piece/piece_block.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/symbols/symbol_block_maker.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>

namespace tarvo::duct {
namespace {

// The colour of the marker points.
constexpr int kMarkerColour = 2;
constexpr int kMarkerLines = 3;

void AppendMarkerPoint(host::BlockRecord& block, const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(host::Point3d());
    (void)point->SetLayer(layer);
    (void)point->SetColorIndex(kMarkerColour);
    (void)block.AppendEntity(std::move(point));
}

}  // namespace

void AppendPieceMarkers(host::BlockRecord& block)
{
    AppendMarkerPoint(block, KXCONECT_LAYER);
    AppendMarkerPoint(block, KXCONECT_LAYER);
    AppendMarkerPoint(block, KXLENGTH_LAYER);
    AppendMarkerPoint(block, KXLENGTH_LAYER);
    for (int i = 0; i < kMarkerLines; ++i)
        (void)block.AppendEntity(std::make_unique<host::Line>(host::Point3d(), host::Point3d()));
}

}  // namespace tarvo::duct

int DuctCore_CreatePieceBlock(std::unique_ptr<host::BlockReference>& out)
{
    namespace symbols = tarvo::duct::symbols;
    return symbols::MakeSymbolBlock(out, symbols::SymbolRequest(L"RTM", host::Point3d(), false, {}),
                                    [](host::BlockRecord& record) {
                                        tarvo::duct::AppendPieceMarkers(record);
                                        return 0.0;
                                    });
}

int DuctCore_AddPieceMarks(host::Entity* entity)
{
    const auto* reference = dynamic_cast<const host::BlockReference*>(entity);
    if (reference == nullptr)
        return 0;
    if (auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId()))
        tarvo::duct::AppendPieceMarkers(*block);
    return 0;
}

int DuctCore_ClearPieceBlock(host::Entity* reference)
{
    const auto* piece = dynamic_cast<const host::BlockReference*>(reference);
    if (piece == nullptr)
        return -1;
    auto block = host::OpenForWrite<host::BlockRecord>(piece->BlockRecordId());
    if (!block)
        return -1;
    for (const host::ObjectId id : block->EntityIds())
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    return 0;
}

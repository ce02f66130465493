// Route pieces shared by the route move tests: a grouped duct run to a fixed elbow, which pieces
// are shown, and texts put into a piece's block at a drawing place and read back in drawing places.
#pragma once

#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {

struct DuctToFixedElbow {
    host::ObjectId piece;
    host::ObjectId elbow;
};

// A 450 wide duct piece from the part's mark at (50, 0) to an elbow at (500, 0) turning up,
// grouped with the part; moving the part alone stretches the piece against the elbow.
inline DuctToFixedElbow GroupDuctToFixedElbow(kxcomn_test::RouteDrawingBuilder& builder,
                                              host::ObjectId part)
{
    const host::ObjectId piece =
        builder.Piece(L"RT-D", {50, 0, 0}, {500, 0, 0}, 2, {{L"S304", L"450"}});
    const host::ObjectId elbow =
        builder.PartAt(L"RBL-E", {500, 0, 0}, {{500, 0, 0}, {500, 100, 0}}, 2);
    builder.Group(L"*", {part, piece, elbow}, false);
    return {piece, elbow};
}

inline bool Visible(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    return entity && entity->IsVisible();
}

// The visible route pieces of the drawing's model space.
inline host::ObjectIdList VisibleRoutePieces(host::Database& db)
{
    host::ObjectIdList pieces;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (host::ObjectId id : space->EntityIds())
        if (Visible(id) && equipment::GetPartClassByName(id) == equipment::kClassRoutePiece)
            pieces.push_back(id);
    return pieces;
}

// A text put into the piece's block on a layer, standing at a place in the drawing.
inline void AddTextInPiece(host::ObjectId piece, const host::Point3d& world,
                           const std::wstring& content, const std::wstring& layer, double height)
{
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    ASSERT_TRUE(reference);
    const host::Point3d inBlock = reference->BlockTransform().Inverse().value() * world;
    auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    auto text = std::make_unique<host::Text>(inBlock, content, height);
    text->SetLayer(layer);
    ASSERT_TRUE(block->AppendEntity(std::move(text)));
}

// The drawing places of the texts with this content in the piece's block.
inline std::vector<host::Point3d> TextPlacesInPiece(host::ObjectId piece,
                                                    const std::wstring& content)
{
    std::vector<host::Point3d> places;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return places;
    const host::Matrix3d toWorld = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    for (host::ObjectId id : block->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id); text && text->TextString() == content)
            places.push_back(toWorld * text->Position());
    return places;
}

}  // namespace tarvo::testing

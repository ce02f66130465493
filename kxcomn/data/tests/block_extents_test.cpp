// Extents of block references built member by member.
#include "kxcomn/data/block_extents.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kxcomn_test {
namespace {

constexpr int kNullExtents = 312;

class BlockExtentsTest : public ::testing::Test {
protected:
    // A block of the given members, named (a part name when it is one).
    host::ObjectId Block(const std::wstring& name,
                         std::vector<std::unique_ptr<host::Entity>> members)
    {
        auto& db = builder.Db();
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(name));
        }
        auto definition = db.OpenForWrite<host::BlockRecord>(block);
        for (auto& member : members)
            EXPECT_TRUE(definition->AppendEntity(std::move(member)));
        return block;
    }

    host::ObjectId Place(host::ObjectId block, host::Point3d at, double rotationDeg = 0,
                         host::ObjectId into = {})
    {
        auto& db = builder.Db();
        auto reference = std::make_unique<host::BlockReference>(at, block);
        reference->SetRotationRad(rotationDeg * std::numbers::pi / 180.0);
        auto space = db.OpenForWrite<host::BlockRecord>(into.IsNull() ? db.ModelSpaceId() : into);
        return *space->AppendEntity(std::move(reference));
    }

    static std::unique_ptr<host::Entity> LineOf(host::Point3d a, host::Point3d b)
    {
        return std::make_unique<host::Line>(a, b);
    }
    static std::unique_ptr<host::Entity> TextAt(host::Point3d at)
    {
        auto text = std::make_unique<host::Text>();
        text->SetPosition(at);
        text->SetHeight(5);
        text->SetTextString(L"PIPE-100");
        return text;
    }

    RouteDrawingBuilder builder;
};

std::vector<std::unique_ptr<host::Entity>> Members(std::unique_ptr<host::Entity> a,
                                                   std::unique_ptr<host::Entity> b = nullptr)
{
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(std::move(a));
    if (b)
        members.push_back(std::move(b));
    return members;
}

TEST_F(BlockExtentsTest, TextsLeftOutByMode)
{
    const host::ObjectId kk =
        Block(L"KK-T", Members(LineOf({0, 0, 0}, {10, 2, 0}), TextAt({50, 50, 0})));
    const host::ObjectId rt =
        Block(L"RT-T", Members(LineOf({0, 0, 0}, {10, 2, 0}), TextAt({50, 50, 0})));
    const host::ObjectId equipment = Place(kk, {100, 0, 0});
    const host::ObjectId piece = Place(rt, {100, 0, 0});
    const struct {
        const char* what;
        host::ObjectId reference;
        int mode;
        int result;
        bool withText;
    } cases[] = {
        {"mode 2 leaves texts out", equipment, 2, kNullExtents, false},
        {"mode 1 keeps texts of equipment", equipment, 1, 0, true},
        {"mode 1 leaves texts of route pieces out", piece, 1, kNullExtents, false},
        {"mode 0 keeps every text", piece, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host::Extents3d extents;
        EXPECT_EQ(
            KxComn_getBlockRefGeomExtents(c.reference, extents, host::Matrix3d::Identity(), c.mode),
            c.result);
        ASSERT_TRUE(extents.IsValid());
        EXPECT_TRUE(extents.Min().IsEqualTo({100, 0, 0}));
        if (c.withText)
            EXPECT_GT(extents.Max().y, 50.0);
        else
            EXPECT_TRUE(extents.Max().IsEqualTo({110, 2, 0}));
    }
}

TEST_F(BlockExtentsTest, CurvedPolylinesCountByTheirPieces)
{
    // A half circle of radius 5 as one bulged segment, the reference turned by 45 degrees: the
    // arc's own extents are 5 + 5 cos 45 on each side, not the turned bulge box's 10.6.
    auto polyline = std::make_unique<host::Polyline>();
    polyline->AddVertexAt(0, {0, 0}, 1.0);
    polyline->AddVertexAt(1, {10, 0});
    const host::ObjectId block = Block(L"KK-ARC", Members(std::move(polyline)));
    const host::ObjectId reference = Place(block, {0, 0, 0}, 45);
    host::Extents3d extents;
    ASSERT_EQ(KxComn_getBlockRefGeomExtents(reference, extents, host::Matrix3d::Identity(), 0), 0);
    const double side = 5.0 + 5.0 * std::cos(std::numbers::pi / 4);
    EXPECT_NEAR(extents.Max().x - extents.Min().x, side, 1e-6);
    EXPECT_NEAR(extents.Max().y - extents.Min().y, side, 1e-6);
}

TEST_F(BlockExtentsTest, NestedReferencesAndTheExtraTransform)
{
    const host::ObjectId inner = Block(L"KK-IN", Members(LineOf({0, 0, 0}, {1, 1, 0})));
    const host::ObjectId outer = Block(L"KK-OUT", {});
    Place(inner, {10, 0, 0}, 0, outer);
    const host::ObjectId reference = Place(outer, {100, 100, 0});
    host::Extents3d extents;
    const host::Matrix3d lift = host::Matrix3d::Translation({0, 0, 5});
    ASSERT_EQ(KxComn_getBlockRefGeomExtents(reference, extents, lift, 0), 0);
    EXPECT_TRUE(extents.Min().IsEqualTo({110, 100, 5}));
    EXPECT_TRUE(extents.Max().IsEqualTo({111, 101, 5}));
}

TEST_F(BlockExtentsTest, WhatIsNoBlockReferenceAddsNothing)
{
    auto& db = builder.Db();
    host::ObjectId line;
    {
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        line = *space->AppendEntity(LineOf({0, 0, 0}, {1, 0, 0}));
    }
    host::Extents3d extents({-1, -1, 0}, {1, 1, 0});
    EXPECT_EQ(KxComn_getBlockRefGeomExtents(line, extents, host::Matrix3d::Identity(), 0),
              kNullExtents);
    EXPECT_TRUE(extents.Min().IsEqualTo({-1, -1, 0}));
    EXPECT_TRUE(extents.Max().IsEqualTo({1, 1, 0}));
    EXPECT_EQ(KxComn_getBlockRefGeomExtents(static_cast<const host::BlockReference*>(nullptr),
                                            extents, host::Matrix3d::Identity(), 0),
              kNullExtents);
}

}  // namespace
}  // namespace kxcomn_test

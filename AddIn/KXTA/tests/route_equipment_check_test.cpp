// The route - equipment check's geometry: a piece's strip against the sides of a box within the
// height band of its level mode, and the box of a part from its reference point or extents.
#include "AddIn/KXTA/app/module_state.h"
#include "AddIn/KXTA/app/strings.h"
#include "AddIn/KXTA/checks/route_equipment_check.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

kxta::EquipmentBox Box(int levelMode)
{
    // 600 x 400 round the origin, 300 high, installed at 2800.
    kxta::EquipmentBox box;
    // The corners don't run round the outline: 1 and 2 are the ends of the left side, 3 and 4
    // those of the right. Their z stays 0, as the height band comes from the three fields below.
    box.corner1 = {-300, 200, 0};
    box.corner2 = {-300, -200, 0};
    box.corner3 = {300, 200, 0};
    box.corner4 = {300, -200, 0};
    box.height = 300;
    box.installationHeight = 2800;
    box.levelMode = levelMode;
    return box;
}

kxta::RoutePieceInfo Piece(host::Point3d start, host::Point3d end, double size)
{
    kxta::RoutePieceInfo piece;
    piece.shapeKind = kxta::shape::kPipe;
    piece.start = start;
    piece.end = end;
    // One size serves both ways: the width spreads the strip in plan, and half the height widens
    // the band at either end.
    piece.width = piece.height = size;
    return piece;
}

TEST(KxtaEquipmentHits, ThePieceMustCrossASideWithinTheBandOfTheLevelMode)
{
    struct Case {
        const char* what;
        int levelMode;
        host::Point3d start, end;
        double size;
        bool hit;
    };
    // Both limits are outside the band: 2840 misses, 2839 hits. The wide duct has its edges at y
    // -1000 and 1000, past sides that reach only 200, so no side is crossed. In the first sloped
    // case the piece is really at 2850 where it meets the side at x 300, above 2840; it hits only
    // because the start elevation of 2500 is used.
    const Case cases[] = {
        // Mode 1 (Z the top), piece 80 high: the band is 2800 - 300 - 40 .. 2800 + 40.
        {"straight through in band", 1, {-1000, 0, 2500}, {1000, 0, 2500}, 80, true},
        {"at the upper limit", 1, {-1000, 0, 2840}, {1000, 0, 2840}, 80, false},
        {"just below it", 1, {-1000, 0, 2839}, {1000, 0, 2839}, 80, true},
        {"at the lower limit", 1, {-1000, 0, 2460}, {1000, 0, 2460}, 80, false},
        {"mode 2 (the middle): 2610 .. 2990", 2, {-1000, 0, 2600}, {1000, 0, 2600}, 80, false},
        {"mode 2 inside", 2, {-1000, 0, 2700}, {1000, 0, 2700}, 80, true},
        {"mode 3 (the bottom): 2760 .. 3140", 3, {-1000, 0, 3100}, {1000, 0, 3100}, 80, true},
        {"mode 3 below", 3, {-1000, 0, 2500}, {1000, 0, 2500}, 80, false},
        {"inside the box only", 1, {-100, 0, 2500}, {100, 0, 2500}, 80, false},
        {"a wide duct covering the box", 1, {-1000, 0, 2500}, {1000, 0, 2500}, 2000, false},
        {"a riser", 1, {0, 0, 0}, {0, 0, 4000}, 80, false},
        // Towards decreasing x the start elevation counts at every crossing.
        {"sloped, start in band", 1, {1000, 0, 2500}, {-1000, 0, 3500}, 80, true},
        {"sloped, start above", 1, {1000, 0, 3500}, {-1000, 0, 2500}, 80, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxta::HitsEquipment(Box(c.levelMode), Piece(c.start, c.end, c.size)), c.hit)
            << c.what;
}

class KxtaEquipmentBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Module state outlives a single test, so it is reset before the new document is made.
        kxta::ResetModuleState();
        auto doc = host::DocumentManager::Get().New();
        ASSERT_TRUE(doc);
        m_doc = *doc;
    }
    // A part inserted at (1000,1000) turned a quarter, its block holding a 600 x 400 outline
    // round (100,0) and, when asked, the reference point there.
    host::ObjectId Part(bool withPoint)
    {
        // Held until the method returns, so it covers every change to the drawing below.
        host::DocumentLock lock(*m_doc);
        host::Database& db = m_doc->GetDatabase();
        {
            // The layer table is closed at the end of this scope, before the block is built. The
            // layer is added only when missing, and it has to exist before the point is put on it.
            auto layers = host::OpenForWrite<host::LayerTable>(db.LayerTableId());
            if (!layers->Has(L"_KX_干渉チェック"))
                (void)layers->Add(std::make_unique<host::LayerRecord>(L"_KX_干渉チェック"));
        }
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        // The outline is a single diagonal line: only its extents matter, and (-200,-200) to
        // (400,200) spans 600 x 400 with its centre at (100,0).
        auto record = std::make_unique<host::BlockRecord>(withPoint ? L"BOXP" : L"BOX");
        (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d{-200, -200, 0},
                                                                host::Point3d{400, 200, 0}));
        if (withPoint) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d{100, 0, 0});
            (void)point->SetLayer(L"_KX_干渉チェック");
            (void)record->AppendEntity(std::move(point));
        }
        auto block = table->Add(std::move(record));
        // Closed by hand, since the block table would otherwise stay open for write while the
        // reference to the new block is made and added.
        table.Close();
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{1000, 1000, 0}, *block);
        (void)reference->SetRotationRad(std::numbers::pi / 2);
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        return *space->AppendEntity(std::move(reference));
    }
    host::Document* m_doc = nullptr;
};

// The stored point (100,0) is simply added to the insertion (1000,1000), giving (1100,1000).
// Turned with the reference it would be (1000,1100), the result of the extents way in the next
// test.
TEST_F(KxtaEquipmentBoxTest, TheReferencePointIsTakenAsStoredInTheBlock)
{
    kxta::RoutePieceInfo part;
    part.id = Part(true);
    part.width = 600;           // SSL0
    part.verticalLength = 400;  // SSW0
    part.height = 300;          // SSH0
    part.centreHeight = 2800;
    part.levelMode = 1;
    kxta::EquipmentBox box;
    ASSERT_TRUE(kxta::MakeEquipmentBox(part, box));
    EXPECT_NEAR(box.centre.x, 1100, 1e-9) << "not turned with the reference";
    EXPECT_NEAR(box.centre.y, 1000, 1e-9);
    // Along is the rotation (up), across a quarter more (towards -x).
    EXPECT_NEAR(box.corner3.x, 900, 1e-9);
    // Half the length, 300, goes along +y and half the width, 200, along -x from the centre
    // (1100,1000): corner 3 is (1100 - 200, 1000 + 300) = (900,1300). Corner 4 takes the other
    // side across, corners 1 and 2 the other end along.
    EXPECT_NEAR(box.corner3.y, 1300, 1e-9);
    EXPECT_NEAR(box.corner4.x, 1300, 1e-9);
    EXPECT_NEAR(box.corner4.y, 1300, 1e-9);
    EXPECT_NEAR(box.corner1.x, 900, 1e-9);
    EXPECT_NEAR(box.corner1.y, 700, 1e-9);
    EXPECT_NEAR(box.corner2.x, 1300, 1e-9);
    EXPECT_NEAR(box.corner2.y, 700, 1e-9);
    EXPECT_DOUBLE_EQ(box.height, 300);
    EXPECT_DOUBLE_EQ(box.installationHeight, 2800);
    EXPECT_EQ(box.levelMode, 1);
}

TEST_F(KxtaEquipmentBoxTest, WithoutTheReferencePointTheExtentsCentreIsTaken)
{
    // Filled with nines so that a coordinate left unwritten shows, z above all, which must become
    // exactly 0.
    host::Point3d offset{9, 9, 9};
    ASSERT_TRUE(kxta::EquipmentCentreOffset(Part(false), offset));
    // The outline (-200,-200)..(400,200) turned a quarter about (1000,1000): centre (1000,1100).
    EXPECT_NEAR(offset.x, 0, 1e-9);
    // The result is relative to the insertion: (1000,1100) - (1000,1000) = (0,100). The rotation
    // is already in it, since the extents are those of the turned reference.
    EXPECT_NEAR(offset.y, 100, 1e-9);
    EXPECT_EQ(offset.z, 0);
    kxta::EquipmentBox box;
    // Its id is never set, so there is no part to take a centre from and no box is made.
    kxta::RoutePieceInfo notAPart;
    EXPECT_FALSE(kxta::MakeEquipmentBox(notAPart, box));
}

}  // namespace

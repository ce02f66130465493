// Slab sleeves: which pieces pass through the floor slab, the record a slab sleeve carries, its
// outline (a hatched rectangle for rectangular ducts and racks, turned a quarter unless the duct
// is placed on its own, a hatched circle otherwise), its link item "-1", and the erasing of
// earlier runs' sleeves only.
#include "AddIn/KXTA/sleeves/slab_sleeves.h"

#include "AddIn/KXTA/tests/sleeve_reading.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

// The signed length runs from the start height, so (2500, -3000) spans 2500 down to -500 and
// (-500, 1000) spans -500 up to 500. Fields not set here keep their defaults.
kxta::RoutePieceInfo Vertical(double h, double v, int shapeKind = kxta::shape::kPipe)
{
    kxta::RoutePieceInfo piece;
    piece.shapeKind = shapeKind;
    piece.levelMode = kxta::level::kVertical;
    piece.centreHeight = h;
    piece.verticalLength = v;
    return piece;
}

// The floor level is 0, and a vertical piece passes when 0 lies between its start and its start
// plus its length. The two ends count differently: a start at 0 passes, an end at 0 does not, so
// 2500 - 2500 = 0 is refused while (0, 3000) is accepted. A length of 0 passes at either tested
// height.
TEST(KxtaSlabPassTest, VerticalPiecesThroughTheFloorLevel)
{
    struct Case {
        kxta::RoutePieceInfo piece;
        bool passes;
    };
    // Takes the heights of the first passing row, so the level mode alone makes it fail.
    kxta::RoutePieceInfo horizontal = Vertical(2500, -3000);
    horizontal.levelMode = kxta::level::kHorizontal;
    const Case cases[] = {
        {Vertical(2500, -3000), true},
        {Vertical(2500, -2000), false},
        {Vertical(2500, 0), true},  // the whole floor
        {Vertical(-1000, 0), true},
        {Vertical(0, 3000), true},  // starts at the floor level
        {Vertical(-500, 1000), true},
        {Vertical(-500, 300), false},
        {Vertical(1500, 3000), false},
        {Vertical(2500, -2500), false},  // ends at the floor level
        {horizontal, false},
        {Vertical(2500, -3000, kxta::shape::kPart), false},  // SLEV 2 parts are left out
        {Vertical(2500, -3000, kxta::shape::kRectDuct), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.piece.centreHeight << " / " << c.piece.verticalLength
                                        << " kind " << c.piece.shapeKind);
        EXPECT_EQ(kxta::PassesThroughSlab(c.piece), c.passes);
    }
}

// Each test starts from a template with four rows, so a complete slab sleeve carries four
// attribute items followed by its link item.
class KxtaSlabSleeveTest : public kxta_test::TaMainPlugInFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the base has to be called explicitly, and
        // first, before its folders and document are used.
        TaMainPlugInFixture::SetUp();
        KxComn_SetScale(100);
        WriteTable(L"スリーブ.csv",
                   L"SLEEVE|寸法|S120|100|6|1|99|1|\r\nSLEEVE|種類|SLV2|1|2|1|99|1|\r\n"
                   L"SLEEVE|躯体厚|SLV3|0|6|1|99|1|\r\nSLEEVE|角度|SLV4|0|6|1|99|1|\r\n");
    }
    host::Database& Db() { return Doc().GetDatabase(); }
    // Puts an entity on a layer and hands its ownership to model space. The layer is set before
    // the move, while the pointer is still valid here. A failed append gives a null id.
    host::ObjectId Append(std::unique_ptr<host::Entity> entity, const wchar_t* layer)
    {
        host::DocumentLock lock(Doc());
        (void)entity->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        return id ? *id : host::ObjectId{};
    }
    // A stand-in for the piece whose part parameters the main plug-in is asked for.
    host::ObjectId PieceWithParameters(const host::StringList& parameters)
    {
        const host::ObjectId id = Append(
            std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}), L"0");
        // An empty list writes nothing at all, so such a piece has no KX_DUCTPARA data, rather
        // than data without the wanted key.
        if (!parameters.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", parameters),
                      hostutil::XDataWrite::Written);
        return id;
    }
    // Walks the whole model space and keeps overwriting the result, so the last matching id in the
    // listed order remains. Entities that are not block references open as null and are skipped.
    // With no sleeve the id is null.
    host::ObjectId LastSleeve()
    {
        host::ObjectId last;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id))
                if (reference->Layer() == L"_KX_Sleeve")
                    last = id;
        return last;
    }
};

// Fills the record directly, without drawing anything: first with no slab thickness in the
// settings, then with one.
TEST_F(KxtaSlabSleeveTest, RecordFromThePieceWithTheSlabThickness)
{
    kxta::RoutePieceInfo piece = Vertical(2500, -3000);
    piece.sleeveSizeX = 150;
    piece.sleeveSizeY = 120;
    piece.usageSymbol = L"P";
    piece.s011 = L"SA";
    piece.s330 = L"名称";
    struct Case {
        double angle, stored;
    };
    // 3.0 is turned back by half a turn to about -0.1416, while 1.0 and 2.3561944901923426 are
    // stored unchanged. The limit above which an angle is turned is therefore not below that last
    // value.
    for (const Case& c : {Case{3.0, 3.0 - 3.14159265358979}, Case{1.0, 1.0},
                          Case{2.3561944901923426, 2.3561944901923426}}) {
        kxta::SleeveRecord sleeve;
        kxta::KxTa_FillSlabSleeveRecord(piece, c.angle, sleeve);
        EXPECT_DOUBLE_EQ(sleeve.angle, c.stored) << c.angle;
        // The level is the piece's centre height, not its lower end at 2500 - 3000 = -500.
        EXPECT_DOUBLE_EQ(sleeve.bottomLevel, 2500);
        EXPECT_DOUBLE_EQ(sleeve.sizeX, 150);
        EXPECT_DOUBLE_EQ(sleeve.sizeY, 120);
        EXPECT_DOUBLE_EQ(sleeve.beamWidth, 200) << "no settings: the default slab";
        EXPECT_EQ(sleeve.sleeveType, 0);
        EXPECT_EQ(sleeve.s011, L"SA");
        EXPECT_EQ(sleeve.s330, L"名称");
    }
    // Written only after the loop, so the loop sees the default of 200. The next call must pick up
    // 250, which means the thickness may not be held over from an earlier call.
    WriteCp932(SettingsFile(), L"[チェック]\r\nスラブ厚=250\r\n");
    kxta::SleeveRecord sleeve;
    kxta::KxTa_FillSlabSleeveRecord(piece, 0.0, sleeve);
    EXPECT_DOUBLE_EQ(sleeve.beamWidth, 250);
}

TEST_F(KxtaSlabSleeveTest, OutlineByShapeAndTheQuarterTurn)
{
    struct Case {
        int shapeKind;
        host::StringList parameters;
        std::size_t lines, circles;
        double rotation;
    };
    const double quarter = 1.570796326794895;
    // Only a rectangular duct can turn, and only the value 1 after the key prevents it; a missing
    // key acts like 0. The row with W1 in front shows that the key is searched for, not expected
    // as the first entry.
    const Case cases[] = {
        {kxta::shape::kPipe, {}, 0, 1, 0.5},
        {kxta::shape::kRoundDuct, {}, 0, 1, 0.5},
        {kxta::shape::kRectDuct, {}, 4, 0, quarter},  // "単独配置:" missing
        {kxta::shape::kRectDuct, {L"単独配置:0"}, 4, 0, quarter},
        {kxta::shape::kRectDuct, {L"W1:400", L"単独配置:1"}, 4, 0, 0.0},
        {kxta::shape::kRack, {}, 4, 0, 0.0},  // racks never turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.shapeKind << " "
                     << (c.parameters.empty() ? "" : host::ToUtf8(c.parameters.back())));
        kxta::RoutePieceInfo piece = Vertical(2500, -3000, c.shapeKind);
        piece.id = PieceWithParameters(c.parameters);
        piece.start = {3000, 4000, 2500};
        piece.planAngle = 0.5;
        piece.sleeveSizeX = 400;
        piece.sleeveSizeY = 200;
        // Stops the test on failure, because LastSleeve would otherwise return the sleeve of the
        // previous row.
        ASSERT_TRUE(kxta::KxTa_MakeSlabSleeve(piece));
        const host::ObjectId id = LastSleeve();
        const kxta_test::BlockContents block = kxta_test::ContentsOf(id);
        EXPECT_DOUBLE_EQ(block.position.x, 3000);
        EXPECT_DOUBLE_EQ(block.position.y, 4000);
        EXPECT_DOUBLE_EQ(block.position.z, 0) << "a slab sleeve lies at elevation 0";
        EXPECT_EQ(block.lines.size(), c.lines);
        ASSERT_EQ(block.hatches.size(), 1u);
        EXPECT_EQ(block.hatches[0].pattern, L"ANSI31");
        EXPECT_DOUBLE_EQ(block.hatches[0].scale, 25);
        // A round sleeve's block reference stays unrotated although the plan angle is 0.5; the
        // row's rotation is compared only for outlines made of lines.
        EXPECT_NEAR(block.rotation, c.lines ? c.rotation : 0.0, 1e-12);
        if (c.lines) {
            // 400 along the plan angle, 200 across, centred on the insertion point.
            double longest = 0;
            for (const auto& [a, b] : block.lines)
                longest = std::max(longest, a.DistanceTo(b));
            EXPECT_NEAR(longest, 400, 1e-9);
            // Relies on the drawing order of the rectangle: the third line has to be one of the
            // short sides.
            EXPECT_NEAR(block.lines[2].first.DistanceTo(block.lines[2].second), 200, 1e-9);
        }
        const host::StringList items = kxta_test::KxAttrOf(id);
        // Four template rows plus the link item, which must come last.
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(items.back(), L"$P01|-1|1|0|99|0|");
        // The stored angle is the plan angle in every row, even where the block itself was given
        // the quarter turn.
        EXPECT_EQ(items[3], L"SLV4|0.500000|6|1|99|1");
    }
}

TEST_F(KxtaSlabSleeveTest, WithoutTemplateTheSleeveKeepsNoLink)
{
    std::filesystem::remove(TaFolder() / host::ToPath(L"スリーブ.csv"));
    // Starts at the floor level and so counts as passing, which leaves the removed template as the
    // reason for the failure.
    kxta::RoutePieceInfo piece = Vertical(0, 3000);
    piece.sleeveSizeX = piece.sleeveSizeY = 100;
    EXPECT_FALSE(kxta::KxTa_MakeSlabSleeve(piece));
    EXPECT_TRUE(kxta_test::KxAttrOf(LastSleeve()).empty());
}

TEST_F(KxtaSlabSleeveTest, OnlyEarlierRunsSleevesAreErased)
{
    struct Case {
        host::StringList link;
        bool erased;
    };
    // The second field of the last $P01 item decides: -1 means erase, while a handle such as 1A
    // means keep. Items without a usable link never lead to erasing.
    const Case cases[] = {
        {{L"S120|100|", L"$P01|-1|1|0|99|0|"}, true},
        {{L"$P01|1A|1|0|99|0|"}, false},                       // a make-sleeve sleeve
        {{L"$P01|1A|1|0|99|0|", L"$P01|-1|1|0|99|0|"}, true},  // the last link wins
        {{L"$P01|-1|1|0|99|0|", L"$P01|1A|1|0|99|0|"}, false},
        {{L"S120|100|"}, false},  // no link item
        {{L"$P01"}, false},       // one field only
    };
    host::ObjectId block;
    {
        // The inner scope closes both tables and releases the lock before Append opens the
        // database again. The layer is added here because the references below are placed on it.
        host::DocumentLock lock(Doc());
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"SLEEVE_SAMPLE"));
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        (void)layers->Add(std::make_unique<host::LayerRecord>(L"_KX_Sleeve"));
    }
    // Runs parallel to cases, so index i names both the row and its block reference.
    std::vector<host::ObjectId> ids;
    for (const Case& c : cases) {
        ids.push_back(
            Append(std::make_unique<host::BlockReference>(host::Point3d{}, block), L"_KX_Sleeve"));
        ASSERT_EQ(hostutil::WriteXDataStrings(ids.back(), L"KX_ATTR", c.link),
                  hostutil::XDataWrite::Written);
    }
    // Carries the same link as an erased sleeve, so only its entity class can save it.
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}),
               L"_KX_Sleeve");
    ASSERT_EQ(hostutil::WriteXDataStrings(line, L"KX_ATTR", {L"$P01|-1|1|0|99|0|"}),
              hostutil::XDataWrite::Written);
    // A single call handles all the samples together, so the kept ones also show that one match
    // does not affect its neighbours.
    kxta::KxTa_EraseSlabSleeves();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // An erased entity can no longer be opened for reading, so a null result stands for
        // erased.
        EXPECT_EQ(!host::OpenForRead<host::Entity>(ids[i]), cases[i].erased);
    }
    EXPECT_TRUE(host::OpenForRead<host::Entity>(line)) << "lines on _KX_Sleeve are ignored";

    // On a locked layer the earlier run's sleeve stays.
    const host::ObjectId kept =
        Append(std::make_unique<host::BlockReference>(host::Point3d{}, block), L"_KX_Sleeve");
    ASSERT_EQ(hostutil::WriteXDataStrings(kept, L"KX_ATTR", {L"$P01|-1|1|0|99|0|"}),
              hostutil::XDataWrite::Written);
    {
        // This scope ends before the second run, so neither the document lock nor the open layer
        // record is still held when the eraser works.
        host::DocumentLock lock(Doc());
        host::ObjectId layer;
        auto layers = host::OpenForRead<host::LayerTable>(Db().LayerTableId());
        for (const host::ObjectId record : layers->Records())
            if (auto r = host::OpenForRead<host::LayerRecord>(record);
                r && r->Name() == L"_KX_Sleeve")
                layer = record;
        layers.Close();
        auto record = host::OpenForWrite<host::LayerRecord>(layer);
        ASSERT_TRUE(record);
        (void)record->SetLocked(true);
    }
    kxta::KxTa_EraseSlabSleeves();
    EXPECT_TRUE(host::OpenForRead<host::Entity>(kept));
}

}  // namespace

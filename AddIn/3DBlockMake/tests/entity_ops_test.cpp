// The tool's entity operations: the point-number labels, the positions of points and circles,
// the scan of model space, erasing references with their definition only when it is unused, the
// locked-layer test and the records of a new equipment block, read back as other readers read
// them.
#include "AddIn/3DBlockMake/entities/entity_ops.h"

#include "AddIn/3DBlockMake/tests/block_fixture.h"
#include "kxcomn/data/attribute_data.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/dxf/dxf_file.h"

namespace block3d::test {
namespace {

void ExpectSamePoint(const host::Point3d& got, const host::Point3d& want)
{
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.z, want.z);
}

class EntityOpsTest : public BlockMakeTest {
protected:
    host::ObjectId AddLayer(const std::wstring& name, bool locked)
    {
        auto table = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        auto record = std::make_unique<host::LayerRecord>(name);
        record->SetLocked(locked);
        auto id = table->Add(std::move(record));
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId{};
    }
    bool IsLocked(host::ObjectId layer)
    {
        auto record = host::OpenForRead<host::LayerRecord>(layer);
        return record && record->IsLocked();
    }
    std::vector<std::wstring> BoxTexts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(EntityOpsTest, ThreePointsGetTheirNumbersOnTheConnectNoLayer)
{
    const std::vector<host::Point3d> points = {{0, 0, 0}, {100, 0, 50}, {0, 200, 0}};
    const host::ObjectIdList labels = DrawPointNumbers(points);
    ASSERT_EQ(labels.size(), 3u);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SCOPED_TRACE(i);
        auto text = host::OpenForRead<host::Text>(labels[i]);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->TextString(), std::to_wstring(i + 1));
        EXPECT_EQ(text->Layer(), kConnectNoLayer);
        EXPECT_DOUBLE_EQ(text->Height(), 200.0);
        EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Left);
        EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Bottom);
        ExpectSamePoint(text->AlignmentPoint(), points[i]);
        EXPECT_EQ(text->ColorIndex(), 256);
        EXPECT_EQ(text->GetLineWeight(), host::LineWeight::ByLayer);
    }
    EXPECT_TRUE(DrawPointNumbers({}).empty());
}

TEST_F(EntityOpsTest, PointsAndCirclesGiveTheirPositionsAndOtherEntitiesNone)
{
    const host::ObjectId point =
        Append(std::make_unique<host::PointEntity>(host::Point3d{1, 2, 3}));
    auto circle = std::make_unique<host::Circle>();
    (void)circle->SetCenter({40, 50, 60});
    const host::ObjectId circleId = Append(std::move(circle));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{9, 9, 0}));
    host::Point3d at{7, 7, 7};
    EXPECT_EQ(PointOrCircleCenter(circleId, at), 0);
    ExpectSamePoint(at, {40, 50, 60});
    EXPECT_EQ(PointOrCircleCenter(line, at), -1);
    ExpectSamePoint(at, {});
    EXPECT_EQ(PointOrCircleCenter(host::ObjectId{}, at), -1);

    host::ObjectIdList scanned;
    EXPECT_EQ(ScanModelSpace(scanned), 3);
    EXPECT_EQ(scanned, (host::ObjectIdList{point, circleId, line}));
    std::vector<host::Point3d> positions;
    PointPositions(scanned, positions);
    ASSERT_EQ(positions.size(), 2u);
    ExpectSamePoint(positions[0], {1, 2, 3});
    ExpectSamePoint(positions[1], {40, 50, 60});
}

TEST_F(EntityOpsTest, ErasingAReferenceKeepsTheDefinitionWhileAnotherReferenceUsesIt)
{
    const host::ObjectId block = AddBlock(L"BOX", {});
    const host::ObjectId first = AddReference(block);
    const host::ObjectId second = AddReference(block, {500, 0, 0});
    EXPECT_EQ(EraseWithGroup(first), 0);
    EXPECT_TRUE(first.IsErased());
    EXPECT_TRUE(BlockExists(Db(), L"BOX"));
    EXPECT_EQ(EraseWithGroup(second), 0);
    EXPECT_FALSE(BlockExists(Db(), L"BOX")) << "the last reference takes the definition along";
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d{0, 0, 0}, host::Point3d{1, 0, 0}));
    EXPECT_EQ(EraseWithGroup(line), 0);
    EXPECT_TRUE(line.IsErased());
    EXPECT_EQ(EraseWithGroup(line), 0) << "an erased entity is left alone";
}

TEST_F(EntityOpsTest, ALockedLayerOrLockedCurrentLayerIsNamedAndNothingIsUnlocked)
{
    const host::ObjectId locked = AddLayer(L"WALL", true);
    const host::ObjectId free = AddLayer(L"FREE", false);
    const host::ObjectId program = AddLayer(L"_KX_CONNECT", true);
    EXPECT_EQ(CheckLayerLock(locked), 1);
    EXPECT_TRUE(IsLocked(program));
    ASSERT_EQ(Db().SetCurrentLayer(locked), host::Status::Ok);
    EXPECT_EQ(CheckLayerLock(free), 1);
    EXPECT_TRUE(IsLocked(program));
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::wstring>{L"画層 WALL がﾛｯｸされています、確認してください。",
                                         L"画層 WALL がﾛｯｸされています、確認してください。"}));
    ASSERT_EQ(Db().SetCurrentLayer(free), host::Status::Ok);
    EXPECT_EQ(CheckLayerLock(free), 0);
    EXPECT_FALSE(IsLocked(program)) << "a free pick unlocks the program's own layers";
    EXPECT_EQ(CheckLayerLock(host::ObjectId{}), -1);
}

TEST_F(EntityOpsTest, ANewEquipmentBlockCarriesTheLinkAndTheMasterRecord)
{
    const fs::path master = Folder() / "M1" / "M1.csv";
    WriteFile(master,
              L"50機械設備|00指定しない|SSNM| |1|1|1|1|1|部品名\r\n"
              L"50機械設備|00指定しない|S401|0|1|1|2|1|1|高さ\r\n");
    const host::ObjectId reference = AddReference(AddBlock(L"EQ1"));
    WriteEquipmentLink(reference);
    WriteMasterAttributes(reference, Text(master));
    CAttributeData attributes;
    host::StringList link;
    ASSERT_EQ(ApiComn_extractAttributesArrayID(reference, L"KX_LINK", &link, false), 0);
    EXPECT_EQ(link, host::StringList{L"0|||0||1|"});
    EXPECT_EQ(attributes.GetValueAttID(reference, L"S401"), L"1") << "height 1 until the build";
    host::StringList record;
    ASSERT_EQ(attributes.GetExtensionElementData(reference, record), 0);
    EXPECT_EQ(record.size(), 3u);

    // A table that yields no record leaves the entity without one.
    const host::ObjectId other = AddReference(AddBlock(L"EQ2"));
    WriteMasterAttributes(other, Text(Folder() / "missing.csv"));
    host::StringList none;
    EXPECT_NE(attributes.GetExtensionElementData(other, none), 0);

    // Saved with its point labels, the drawing reads clean in an independent reader.
    (void)DrawPointNumbers({{0, 0, 0}, {300, 0, 0}});
    const fs::path saved = Folder() / "equipment.dxf";
    ASSERT_TRUE(host::dxf::Write(Db(), saved));
    const fs::path audit = Folder() / "audit.txt";
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {Folder().string()}, audit),
              0)
        << "see " << audit;
}

}  // namespace
}  // namespace block3d::test

// The R12 (AC1009) files of an exchange copy: the reduced form of that release. Read again, they
// give the same blocks, references, attributes and extended data; light-weight polylines come back
// as 2D polylines of the same vertices, and entities R12 has no record for are left out with one
// log line per type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/mtext.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"
#include "host/dxf/tests/small_drawing.h"

namespace host::dxf {
namespace {

// The list is a function-local static, so the sink lambda in WrittenR12 reaches it without a
// capture. It outlives a single test: what one write logged stays until the next call of
// WrittenR12 empties it.
std::vector<std::wstring>& R12WriterLog()
{
    static std::vector<std::wstring> lines;
    return lines;
}

// Writes the drawing as AC1009 with the log sink set for the time of that one write, then gives
// back the file's bytes. The status is checked with EXPECT because gtest's ASSERT macros return
// without a value and do not compile in a function that returns a string.
std::string WrittenR12(const Database& db, const std::filesystem::path& path)
{
    WriteOptions options;
    options.version = L"AC1009";
    // Without this, lines of an earlier test in the same process would count towards this write.
    R12WriterLog().clear();
    SetLogSink([](const std::wstring& line) { R12WriterLog().push_back(line); });
    auto written = Write(db, path, options);
    // The sink is taken off before the status is checked, so a failed write does not leave it set
    // for later tests.
    SetLogSink(nullptr);
    EXPECT_EQ(written.status(), Status::Ok);
    return testing::ReadBytes(path);
}

TEST(DxfR12, HasNoneOfTheLaterReleasesSections)
{
    const std::string text =
        WrittenR12(testing::SmallExchangeDrawing(), testing::OutputDir() / "small.dxf");
    EXPECT_NE(text.find("$ACADVER\n  1\nAC1009\n"), std::string::npos);
    EXPECT_NE(text.find("$HANDLING\n 70\n1\n"), std::string::npos);
    // The line breaks around a code or a name make it match a whole line, so "\n100\n" is not
    // found inside "1000.0". The two space names have no line breaks and may not occur even as
    // part of a line.
    for (const char* absent : {"\nCLASSES\n", "\nOBJECTS\n", "\nBLOCK_RECORD\n", "\n100\n",
                               "\n330\n", "\n102\n", "\nLWPOLYLINE\n", "*Model_Space",
                               "*Paper_Space"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent;
    // The light-weight polyline is converted, not dropped, so it must not cause a "left out" line.
    EXPECT_TRUE(R12WriterLog().empty());
}

TEST(DxfR12, ReadsBackWithTheSameBlocksReferencesAndExtendedData)
{
    const Database db = testing::SmallExchangeDrawing();
    const auto path = testing::OutputDir() / "small.dxf";
    WrittenR12(db, path);
    auto read = Read(path);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const Database& back = read->db;
    auto space = back.OpenForRead<BlockRecord>(back.ModelSpaceId());
    // The count must hold before the entities are indexed below. The attribute is not one of the
    // three: it is reached through its reference.
    ASSERT_EQ(space->EntityIds().size(), 3u);
    auto reference = back.OpenForRead<BlockReference>(space->EntityIds()[0]);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Position().z, 2500.0);
    auto xdata = reference->XData(L"KX_LINK");
    ASSERT_EQ(xdata.size(), 2u);
    EXPECT_EQ(TextOf(xdata[1].value).value_or(L""), L"2|角ダクト|ダクト|");
    const ObjectIdList attributes = reference->AttributeIds();
    ASSERT_EQ(attributes.size(), 1u);
    EXPECT_EQ(back.OpenForRead<Attribute>(attributes[0])->TextString(), L"ダクト");

    auto block = back.OpenForRead<BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->IsAnonymous());
    // The types are collected in the block's own order, so the comparison also fails when the
    // right entities come back in another order.
    std::vector<std::wstring> types;
    int connectPoints = 0;
    for (ObjectId id : block->EntityIds()) {
        auto entity = back.OpenForRead<Entity>(id);
        types.emplace_back(entity->Class().DxfName());
        connectPoints += entity->Layer() == L"_KX_CONNECT" ? 1 : 0;
    }
    EXPECT_EQ(types, (std::vector<std::wstring>{L"LINE", L"CIRCLE", L"ARC", L"POLYLINE", L"POINT",
                                                L"POINT", L"ATTDEF"}));
    EXPECT_EQ(connectPoints, 2);
    // The light-weight polyline is a closed 2D polyline of the same vertices and bulge.
    auto outline = back.OpenForRead<Polyline2d>(block->EntityIds()[3]);
    ASSERT_TRUE(outline);
    EXPECT_TRUE(outline->IsClosed());
    // The bulge belongs to the vertex its segment starts from, so it has to stay on vertex 1. As
    // the tangent of a quarter of the arc's angle, 0.5 is an arc of about 106 degrees.
    ASSERT_EQ(outline->NumVerts(), 3);
    EXPECT_EQ(outline->Vertices()[1].position.x, 1000.0);
    EXPECT_EQ(outline->Vertices()[1].position.y, 100.0);
    EXPECT_EQ(outline->Vertices()[1].bulge, 0.5);
    EXPECT_EQ(outline->Vertices()[2].position.y, -100.0);

    auto text = back.OpenForRead<Text>(space->EntityIds()[1]);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->TextString(), L"給気ダクト 400x200");
}

TEST(DxfR12, LeavesOutWhatR12HasNoRecordForAndSaysSoOnce)
{
    Database db = testing::SmallExchangeDrawing();
    {
        auto space = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
        // Two entities of one type show that the log has a line per type, not per entity: two
        // ellipses and one MTEXT give two lines.
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(space->AppendEntity(std::make_unique<Ellipse>(
                Point3d{0, 0, 0}, Vector3d{0, 0, 1}, Vector3d{100, 0, 0}, 0.5)));
        }
        EXPECT_TRUE(space->AppendEntity(
            std::make_unique<MText>(Point3d{0, 0, 0}, L"注記", 50.0)));
    }
    const auto path = testing::OutputDir() / "later_types.dxf";
    const std::string text = WrittenR12(db, path);
    EXPECT_EQ(text.find("\nELLIPSE\n"), std::string::npos);
    EXPECT_EQ(text.find("\nMTEXT\n"), std::string::npos);
    // This must be an ASSERT, since the checks below index both lines. Their order is that in
    // which the types were appended, ELLIPSE and then MTEXT.
    ASSERT_EQ(R12WriterLog().size(), 2u);
    EXPECT_NE(R12WriterLog()[0].find(L"later_types.dxf: R12 has no ELLIPSE record: left out"),
              std::wstring::npos)
        << ToUtf8(R12WriterLog()[0]);
    EXPECT_NE(R12WriterLog()[1].find(L"MTEXT"), std::wstring::npos);
    auto read = Read(path);
    ASSERT_TRUE(read);
    // The space held six entities when written, three of the small drawing and three added here;
    // the first three are left.
    EXPECT_EQ(read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId())->EntityIds().size(), 3u);
}

}  // namespace
}  // namespace host::dxf

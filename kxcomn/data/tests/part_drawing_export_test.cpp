// The part drawing written from the working drawing: only part kinds kept, the chosen entities
// moved so that the origin lies at (0, 0, 0) while the drawing stays, the view's file name, and
// AC1015 with reals that read back equal.
#include "kxcomn/data/part_drawing_export.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/tests/document_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;
using host::Point3d;

// Entities are added to the working drawing, filtered by kxcomn::PartGeometryOf and written by
// kxcomn::WritePartDrawing, and the file is then read back into a separate database for
// comparison. That round trip shows both the shift to the origin and the precision of the written
// reals. The working drawing is looked at again afterwards, because the export must not move its
// entities. File names and entity kinds are tested without a drawing.
class PartDrawingExportTest : public host::testing::DocumentFixture {
protected:
    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(host::WorkingDatabase()->ModelSpaceId());
        auto id = space->AppendEntity(std::move(entity));
        // A failed append is reported here, and the caller gets a null id.
        EXPECT_TRUE(id);
        return id ? *id : host::ObjectId();
    }
    static fs::path Out(const char* name)
    {
        const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "part_drawing_export";
        // Only this folder is created, not the name passed in, which the missing-folder test
        // relies on.
        fs::create_directories(folder);
        return folder / name;
    }
};

TEST(PartDrawingFileNames, AreTheBaseAndTheViewAndViewsOutsideOneToSixGiveOne)
{
    struct Row {
        int view;
        const wchar_t* name;
    } rows[] = {{1, L"F\\ABC-01.dxf"}, {3, L"F\\ABC-03.dxf"}, {6, L"F\\ABC-06.dxf"},
                {0, L"F\\ABC-01.dxf"}, {7, L"F\\ABC-01.dxf"}, {-2, L"F\\ABC-01.dxf"}};
    for (const Row& row : rows)
        EXPECT_EQ(kxcomn::PartDrawingFileName(L"F\\ABC", row.view), row.name) << row.view;
}

TEST(PartGeometryKinds, AreTheFiguresKindsWithAttributeDefinitionsAsTexts)
{
    // The lower-case "ellipse" is there to show that case does not matter.
    for (const wchar_t* kind :
         {L"LINE", L"ellipse", L"ARC", L"LWPOLYLINE", L"CIRCLE", L"TEXT", L"ATTDEF", L"POINT"})
        EXPECT_TRUE(kxcomn::IsPartGeometryKind(kind)) << host::ToUtf8(kind);
    for (const wchar_t* kind :
         {L"INSERT", L"MTEXT", L"HATCH", L"POLYLINE", L"SPLINE", L"DIMENSION"})
        EXPECT_FALSE(kxcomn::IsPartGeometryKind(kind)) << host::ToUtf8(kind);
}

TEST_F(PartDrawingExportTest, TheChosenEntitiesAreMovedToTheOriginAndTheDrawingStays)
{
    const host::ObjectId line =
        Add(std::make_unique<host::Line>(Point3d(100, 50, 0), Point3d(110, 50, 0)));
    // With the origin at (100, 50) this point must land at (0.5, 2.25). These fractions are exact
    // in binary, so the results can be compared with plain equality.
    const host::ObjectId point = Add(std::make_unique<host::PointEntity>(Point3d(100.5, 52.25, 0)));
    const host::ObjectId hatch = Add(std::make_unique<host::Hatch>());
    // The hatch is dropped for its kind and the null id is passed over. The other two keep their
    // order, which the comparison by index after reading back depends on.
    const host::ObjectIdList kept = kxcomn::PartGeometryOf({line, hatch, point, host::ObjectId()});
    EXPECT_EQ(kept, (host::ObjectIdList{line, point}));

    const fs::path file = Out("ABC-01.dxf");
    const auto written = kxcomn::WritePartDrawing(kept, Point3d(100, 50, 0), file,
                                                  kxcomn::PartDrawingWriteOptions());
    ASSERT_TRUE(written) << host::ToUtf8(written.error().message);
    // Opened as binary so that the line ends are compared exactly as they were written.
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("$ACADVER\n  1\nAC1015\n"), std::string::npos);

    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    // Opened through the database that was read, since the ids belong to it and not to the working
    // drawing.
    auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    const host::ObjectIdList ids = space->EntityIds();
    ASSERT_EQ(ids.size(), 2u);
    auto movedLine = read->db.OpenForRead<host::Line>(ids[0]);
    auto movedPoint = read->db.OpenForRead<host::PointEntity>(ids[1]);
    ASSERT_TRUE(movedLine && movedPoint);
    EXPECT_EQ(movedLine->StartPoint()->x, 0.0);
    EXPECT_EQ(movedLine->EndPoint()->x, 10.0);
    EXPECT_EQ(movedPoint->Position().x, 0.5);
    EXPECT_EQ(movedPoint->Position().y, 2.25);

    // The line still starts at x = 100, so the shift was applied to what was written and not to
    // the drawing.
    auto original = host::OpenForRead<host::Line>(line);
    EXPECT_EQ(original->StartPoint()->x, 100.0);
}

TEST_F(PartDrawingExportTest, ACoordinateOfSixteenDigitsReadsBackEqual)
{
    const host::ObjectId point =
        Add(std::make_unique<host::PointEntity>(Point3d(0.1234567890123456, 2.718281828459045, 0)));
    // The export below uses the zero origin, so no shift can alter the digits and a difference
    // could only come from writing or reading them.
    const fs::path file = Out("digits-01.dxf");
    ASSERT_TRUE(kxcomn::WritePartDrawing({point}, Point3d::kOrigin, file,
                                         kxcomn::PartDrawingWriteOptions()));
    auto read = host::dxf::Read(file);
    ASSERT_TRUE(read);
    auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    ASSERT_EQ(space->EntityIds().size(), 1u);
    auto back = read->db.OpenForRead<host::PointEntity>(space->EntityIds()[0]);
    ASSERT_TRUE(back);
    // Exact equality is intended: a real written with too few digits would read back as a
    // neighbouring value and fail.
    EXPECT_EQ(back->Position().x, 0.1234567890123456);
    EXPECT_EQ(back->Position().y, 2.718281828459045);
}

TEST_F(PartDrawingExportTest, AMissingFolderIsAnErrorNamingTheFile)
{
    const host::ObjectId line =
        Add(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    // The folder "missing" does not exist, so the write has to return an error. Its message must
    // contain the file name, so that the user can tell which drawing failed.
    const auto written = kxcomn::WritePartDrawing(
        {line}, Point3d::kOrigin, Out("missing") / "ABC-01.dxf", kxcomn::PartDrawingWriteOptions());
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find(L"ABC-01.dxf"), std::wstring::npos);
}

}  // namespace

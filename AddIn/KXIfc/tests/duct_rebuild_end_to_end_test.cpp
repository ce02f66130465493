// The duct and the elbow of small.ifc rebuilt end to end by the real main plug-in: the imported
// objects as the import leaves them become program pieces that meet at their connection points;
// the drawing saved as DXF is audited by ezdxf and pictured by hostcad framed on the two pieces.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/tests/rebuild_fixture.h"
#include "AddIn/KXIfc/values/piece_data.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace rebuild_end_to_end {

namespace fs = std::filesystem;
using host::Point3d;
using host::StringList;

// small.ifc's straight duct (pattern 3001): 400 x 300 from (0, 0, 2700) to (2000, 0, 2700).
const StringList kSmallDuct{
    L"setting_basis_point", L"0,0,0",       L"connecting_point_1", L"0,0,2700",
    L"connecting_point_2",  L"2000,0,2700", L"main_vecter",        L"1,0,0",
    L"sub_vecter",          L"0,0,1"};
// small.ifc's elbow (pattern 1001), 400 x 300, turning from the duct's end to +Y. A 400-wide
// elbow cannot end 200 from its corner as the sample's second point says: its second end lies
// where the program's elbow of these sizes ends, 600 along each leg from the corner.
const StringList kSmallElbow{
    L"setting_basis_point", L"2000,0,2700",   L"connecting_point_1", L"2000,0,2700",
    L"connecting_point_2",  L"2600,600,2700", L"main_vecter",        L"1,0,0",
    L"sub_vecter",          L"0,1,0"};

// The piece's connection points in the drawing: the "_KX_CONNECT" points of its block placed by
// its reference, at the height of its axis (its bottom "S401" and half its height "S122").
std::vector<Point3d> ConnectionPoints(host::ObjectId id)
{
    std::vector<Point3d> points;
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return points;
    const host::Matrix3d placed = reference->BlockTransform();
    const double axis = kxifc::AttrNumber(id, L"S401") + kxifc::AttrNumber(id, L"S122") / 2.0;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return points;
    for (const host::ObjectId member : block->EntityIds()) {
        auto point = host::OpenForRead<host::PointEntity>(member);
        if (!point || point->Layer() != L"_KX_CONNECT")
            continue;
        Point3d at = point->Position();
        at.TransformBy(placed);
        at.z = axis;
        points.push_back(at);
    }
    return points;
}

// The smallest distance between a connection point of one piece and one of the other.
double ClosestEnds(const std::vector<Point3d>& first, const std::vector<Point3d>& second)
{
    double closest = 1e300;
    for (const Point3d& a : first)
        for (const Point3d& b : second)
            closest = std::min(closest, a.DistanceTo(b));
    return closest;
}

std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// ezdxf's view of the drawing: "audit <errors>", then per model-space reference whether it
// carries the program's link and parameter records.
constexpr const char* kDescribeRebuiltDucts = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print('audit', len(doc.audit().errors))
for e in doc.modelspace().query('INSERT'):
    print('insert', 'link' if e.has_xdata('KX_LINK') else '-',
          'para' if e.has_xdata('KX_DUCTPARA') else '-')
)";

}  // namespace rebuild_end_to_end

namespace {

using namespace rebuild_end_to_end;
using ifc_rebuild_fixture::IfcDuctRebuild;

TEST_F(IfcDuctRebuild, SmallIfcDuctAndElbowBecomeProgramPiecesThatMeet)
{
    const host::ObjectId duct = kxifc::RebuildDuctObject(
        Object(3, 1, kSmallDuct, {L"wa", L"400", L"ha", L"300", L"spal", L"1"}));
    const host::ObjectId elbow = kxifc::RebuildDuctObject(
        Object(1, 1, kSmallElbow,
               {L"wa", L"400", L"ha", L"300", L"wb", L"400", L"hb", L"300", L"ra", L"90"}));
    ASSERT_FALSE(duct.IsNull());
    ASSERT_FALSE(elbow.IsNull());
    EXPECT_EQ(kxifc::FittingCode(elbow), L"LJD120");

    const std::vector<Point3d> ductEnds = ConnectionPoints(duct);
    const std::vector<Point3d> elbowEnds = ConnectionPoints(elbow);
    ASSERT_EQ(ductEnds.size(), 2u);
    ASSERT_EQ(elbowEnds.size(), 2u);
    EXPECT_LE(ClosestEnds(ductEnds, elbowEnds), 0.5);
    // The duct keeps its ends and height.
    EXPECT_LE(ClosestEnds(ductEnds, {{0, 0, 2700}}), 0.5);
    EXPECT_LE(ClosestEnds(ductEnds, {{2000, 0, 2700}}), 0.5);

    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "ifc_duct_rebuild_end_to_end";
    fs::remove_all(out);
    fs::create_directories(out);
    const fs::path drawing = out / "small_ducts.dxf";
    ASSERT_TRUE(host::dxf::Write(m_doc->GetDatabase(), drawing));

    const fs::path script = out / "describe_ducts.py";
    std::ofstream(script) << kDescribeRebuiltDucts;
    const auto facts = host::test::DescribedFacts(script, drawing, out / "small_ducts.txt");
    EXPECT_TRUE(facts.count("audit 0")) << FileText(out / "small_ducts.txt");
    EXPECT_TRUE(facts.count("insert link para")) << FileText(out / "small_ducts.txt");

    fs::create_directories(m_folder / "hostcad");
    const fs::path picture = out / "small_ducts.png";
    const auto run = host::test::RunHostcad(
        {"--root", (m_folder / "hostcad").string(), "--open", drawing.string(), "--render",
         picture.string(), "--picture-views", (out / "views.txt").string(), "--quiet"});
    EXPECT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(fs::exists(picture)) << run.out;
    EXPECT_GT(fs::file_size(picture), 1000u);
    // Framed on the two pieces: the duct from x 0 and the elbow to y 600 and x 2800 (its
    // outer side), 200 either side of the duct's axis, with a margin only.
    std::ifstream views(out / "views.txt");
    std::string kind;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_TRUE(views >> kind >> minX >> minY >> maxX >> maxY);
    EXPECT_EQ(kind, "drawing");
    EXPECT_LE(minX, 0);
    EXPECT_LE(minY, -200);
    EXPECT_GE(maxX, 2800);
    EXPECT_GE(maxY, 600);
    EXPECT_LT(maxX - minX, 1.2 * 2800) << minX << " " << maxX;
    EXPECT_LT(maxY - minY, 1.5 * 800) << minY << " " << maxY;
}

}  // namespace

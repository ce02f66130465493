// The sheet of every element kind: each builder's body placed side by side in a drawing, saved,
// and read back by the independent readers. The file audits clean in ezdxf, which reads every
// mesh back as the same grid (sizes, closing flags, vertex order) and loads every 3D solid's body
// with the host's volume; hostcad pictures the sheet from the south-west.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/tests/builder_checks.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/matrix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

// One entry of the sheet. kind only labels failures; build is called inside the test's loop, so a
// builder that fails is reported under its own label.
struct SheetElement {
    const char* kind;
    std::function<ElementEntity()> build;
};

// Shared by the builders that take steps. The test counts grids of fixed sizes after reading back,
// so check those numbers when changing these.
const MeshSteps kSheetSteps{32, 20, 5};

// The order of the list fixes each element's place on the sheet and its index among the built
// meshes or solids. A new entry also needs the expected count of its kind, 9 solids or 16 meshes,
// raised in the test.
std::vector<SheetElement> SheetElements()
{
    // The lambdas capture bend and branch by copy because they are called after this function has
    // returned; references to these locals would dangle.
    const BentDuctSizes bend{400, 300, 300, 300, 90, 0, 200};
    BranchDuctSizes branch;
    branch.inWidth = 400;
    branch.inHeight = 300;
    branch.outWidth1 = branch.outWidth2 = 300;
    branch.outHeight1 = branch.outHeight2 = 300;
    branch.radius1 = branch.radius2 = 200;
    return {
        {"Cylinder", [] { return makeCylinder(200, 800); }},
        {"CurveCylinder", [] { return makeCurveCylinder(150, 200, 90); }},
        {"CurveSquarePillar", [] { return makeCurveSquarePillar(300, 200, 200, 90); }},
        {"Pillar",
         [] {
             return makePillar(
                 {{0, 0, 0}, {500, 0, 0}, {600, 300, 0}, {250, 550, 0}, {-100, 300, 0}}, 600, 0);
         }},
        {"Sphere", [] { return makeSphere(300); }},
        {"SquarePillar", [] { return makeSquarePillar(500, 300, 600); }},
        {"HalfSphere", [] { return makeHalfSphere(400, 250, kSheetSteps); }},
        {"Cone", [] { return makeCone(300, 800, 200); }},
        {"SquareCone", [] { return makeSquareCone(600, 300, 700, 100); }},
        {"CurveDuct", [bend] { return makeCurveDuct(bend, kSheetSteps); }},
        {"CurveDuct2", [bend] { return makeCurveDuct2(bend); }},
        {"CurveDuct3", [bend] { return makeCurveDuct3(bend); }},
        {"CurveDuct4",
         [] {
             return makeCurveDuct4({400, 300, 300, 300, 90, 0, 100}, 900, 900, 50, 50);
         }},
        {"CurveDuct5", [bend] { return makeCurveDuct5(bend); }},
        {"CurveDuct6", [bend] { return makeCurveDuct6(bend, 600, 200, 300, 0); }},
        {"CurveDuct7",
         [] {
             return makeCurveDuct7({400, 300, 300, 300, 60, 0, 200}, 200, 300);
         }},
        {"Hopper", [] { return makeHopper(600, 400, 300, 200, 700, 50, 50); }},
        {"TaikoDuct", [] { return makeTaikoDuct(500, 300, 300, 300, 200, 900, 0, kSheetSteps); }},
        {"SDuct", [] { return makeSDuct(400, 300, 400, 300, 300, 1000, 0, kSheetSteps); }},
        {"TDuct", [branch] { return makeTDuct(branch, kSheetSteps); }},
        {"SquareToCircle",
         [] { return makeSquareCircleTransition(400, 600, 400, 700, 0, 0, 0, kSheetSteps); }},
        {"CircleToSquare",
         [] { return makeSquareCircleTransition(400, 600, 400, 700, 0, 0, 1, kSheetSteps); }},
        {"DuctFlange", [] { return makeDuctFlange(500, 400, 60); }},
        {"CircleToCircle", [] { return makeCircleToCircle(500, 300, 600, kSheetSteps); }},
        {"OctagonPillar", [] { return makeOctagonPillar(400, 400, 600); }},
    };
}

// One grid of rows * columns points, stored row by row. The same type holds the mesh as built and
// as read, so the two compare field by field. The closing flags add no points.
struct MeshRead {
    int rows = 0, columns = 0;
    bool closedM = false, closedN = false;
    std::vector<host::Point3d> points;
};

// Parses records of the word mesh, rows, columns, two closing flags and then the points. Any other
// word where a record should start gives an empty list, so the caller's size check fails instead
// of comparing shifted data.
std::vector<MeshRead> ReadMeshes(const fs::path& listing)
{
    std::vector<MeshRead> meshes;
    std::ifstream in(listing);
    std::string word;
    while (in >> word) {
        if (word != "mesh")
            return {};
        MeshRead mesh;
        // Read as integers because extraction into a bool fails the stream on any number but 0 and
        // 1.
        int closedM = 0, closedN = 0;
        in >> mesh.rows >> mesh.columns >> closedM >> closedN;
        mesh.closedM = closedM != 0;
        mesh.closedN = closedN != 0;
        for (int i = 0; i < mesh.rows * mesh.columns; ++i) {
            host::Point3d p;
            in >> p.x >> p.y >> p.z;
            mesh.points.push_back(p);
        }
        meshes.push_back(std::move(mesh));
    }
    return meshes;
}

// Takes a handle and a volume from each line. A line that does not parse is skipped, which shows
// up as a wrong count in the caller. The handle is dropped, so volumes are matched by order alone.
std::vector<double> ReadSolidVolumes(const fs::path& listing)
{
    std::vector<double> volumes;
    std::ifstream in(listing);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string handle;
        double volume = 0;
        if (fields >> handle >> volume)
            volumes.push_back(volume);
    }
    return volumes;
}

class ElementSheetTest : public ::testing::Test {
protected:
    // Each test gets a folder under its own name, emptied first, so that a picture or listing left
    // by an earlier run cannot satisfy a check.
    void SetUp() override
    {
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "element-sheet" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    fs::path m_root;
};

TEST_F(ElementSheetTest, EveryElementKindSideBySideReadsBackInEzdxfAndPictures)
{
    host::Database db = host::Database::CreateDefault();
    std::vector<MeshRead> builtMeshes;
    std::vector<double> builtVolumes;
    {
        // The enclosing block ends the write access to model space before the database is written
        // to the file.
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        ASSERT_TRUE(space);
        int slot = 0;
        for (const SheetElement& element : SheetElements()) {
            SCOPED_TRACE(element.kind);
            ElementEntity built = element.build();
            ASSERT_NE(built, nullptr);
            // Five elements to a row, 1800 apart: slot 7 gives 7 % 5 = 2 and 7 / 5 = 1, so it
            // stands at (3600, 1800). The integer division is intended.
            const host::Vector3d place(1800.0 * (slot % 5), 1800.0 * (slot / 5), 0);
            ++slot;
            // The move comes before the vertices are recorded, so the recorded grid holds sheet
            // coordinates like those in the file.
            ASSERT_EQ(transformElement(*built, host::Matrix3d::Translation(place)), 1);
            if (const host::PolygonMesh* mesh = test::MeshOf(built)) {
                MeshRead grid{
                    mesh->MSize(), mesh->NSize(), mesh->IsClosedM(), mesh->IsClosedN(), {}};
                // Rows outside and columns inside, the order in which ReadMeshes fills its points:
                // vertex (m, n) has index m * NSize + n.
                for (int m = 0; m < mesh->MSize(); ++m)
                    for (int n = 0; n < mesh->NSize(); ++n)
                        grid.points.push_back(test::At(*mesh, m, n));
                builtMeshes.push_back(std::move(grid));
            } else {
                ASSERT_NE(test::SolidOf(built), nullptr);
                builtVolumes.push_back(test::SolidOf(built)->Volume());
            }
            // Ownership passes to model space here, so the grid or volume has to be taken from the
            // entity before this line.
            ASSERT_TRUE(space->AppendEntity(std::move(built)));
        }
    }
    // The two counts add up to the 25 entries of the list. They also catch a builder that starts
    // to return a mesh where it gave a solid, or the reverse.
    ASSERT_EQ(builtVolumes.size(), 9u);
    ASSERT_EQ(builtMeshes.size(), 16u);
    const fs::path drawing = m_root / "element_sheet.dxf";
    ASSERT_TRUE(host::dxf::Write(db, drawing));

    // The meshes as ezdxf reads them: the same grids in the same order.
    ASSERT_EQ(host::test::RunReaderScript(fs::path(KX_TEST_DATA_DIR) / "polygon_meshes.py",
                                          {drawing.string()}, m_root / "meshes.txt"),
              0);
    const std::vector<MeshRead> readMeshes = ReadMeshes(m_root / "meshes.txt");
    // This must stop the test, since the loop indexes both lists with the same i; the check on the
    // number of points does the same for the vertices.
    ASSERT_EQ(readMeshes.size(), builtMeshes.size());
    int halfSpheres = 0, quarterBends = 0;
    for (size_t i = 0; i < readMeshes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "mesh " << i);
        const MeshRead& read = readMeshes[i];
        const MeshRead& built = builtMeshes[i];
        EXPECT_EQ(read.rows, built.rows);
        EXPECT_EQ(read.columns, built.columns);
        EXPECT_EQ(read.closedM, built.closedM);
        EXPECT_EQ(read.closedN, built.closedN);
        ASSERT_EQ(read.points.size(), built.points.size());
        for (size_t p = 0; p < read.points.size(); ++p)
            EXPECT_TRUE(read.points[p].IsEqualTo(built.points[p], host::Tolerance{1e-6, 1e-6}))
                << "vertex " << p;
        // Each comparison adds 1 when the size matches and 0 otherwise. The 17 by 17 grid must
        // occur exactly once, while several elements may share the 4 by 19 one.
        halfSpheres += read.rows == 17 && read.columns == 17;
        quarterBends += read.rows == 4 && read.columns == 19;
    }
    EXPECT_EQ(halfSpheres, 1);
    EXPECT_GE(quarterBends, 1);

    // The solids' bodies as ezdxf's ACIS reader loads them, each with the host's volume (the
    // file's facets, 18 around every circle and 20-degree steps along a bend, hold at least 96%
    // of a round solid).
    ASSERT_EQ(host::test::RunReaderScript(
                  fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "solid_bodies.py",
                  {drawing.string()}, m_root / "solids.txt"),
              0);
    const std::vector<double> readVolumes = ReadSolidVolumes(m_root / "solids.txt");
    ASSERT_EQ(readVolumes.size(), builtVolumes.size());
    // The tolerance is relative: a body of 90,000,000 may differ by 3,600,000 either way.
    for (size_t i = 0; i < readVolumes.size(); ++i)
        EXPECT_NEAR(readVolumes[i], builtVolumes[i], builtVolumes[i] * 0.04) << "solid " << i;

    // The sheet from the south-west, as a user opens it in hostcad.
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before hostcad starts. The quotes keep a path with spaces in one piece.
    std::ofstream(m_root / "sheet.scr", std::ios::binary)
        << "@open \"" << drawing.string() << "\"\n-VIEW _SWISO\n";
    const fs::path picture = m_root / "element_sheet.png";
    // No plug-in is loaded, so the picture has to come from the saved drawing alone.
    const auto run =
        host::test::RunHostcad({"--root", (m_root / "data").string(), "--script",
                                (m_root / "sheet.scr").string(), "--render", picture.string()},
                               m_root / "stderr.txt");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(fs::exists(picture));
    // Framed on the sheet: its ink fills the picture's width or height and nothing is cut off.
    ASSERT_EQ(
        host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "testing" / "png_ink.py",
                                    {picture.string()}, m_root / "ink.txt"),
        0);
    // If the listing cannot be read, left and top stay 0 and the checks below fail.
    int left = 0, top = 0, right = 0, bottom = 0;
    std::ifstream(m_root / "ink.txt") >> left >> top >> right >> bottom;
    // The picture size these limits assume; it has to agree with the size hostcad renders.
    constexpr int kWidth = 800, kHeight = 600;
    // Ink in the first or last column or row would mean that the sheet may run past the edge, so
    // it must stay within 1 to 798 across and 1 to 598 down.
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
    EXPECT_LT(right, kWidth - 1);
    EXPECT_LT(bottom, kHeight - 1);
    // One direction is enough, as the sheet's proportions need not match the picture's: more than
    // 640 pixels across or more than 480 down.
    EXPECT_TRUE(right - left > 0.8 * kWidth || bottom - top > 0.8 * kHeight)
        << left << " " << top << " " << right << " " << bottom;
}

}  // namespace
}  // namespace kx3d

// The handover plan's water pipe drawn with the palettes away from the origin (an elbow, a
// reducer, a tee, a valve, a riser at a branch's end, and a pump beside it), given its 3D
// document by makeMDocument and insert3dPartsAll through the real load in hostcad, the document
// read back by ezdxf's ACIS reader: every part is a solid; each fitting's solids span its sizes
// about its height and end on its connection points, where the pipes beside it end too; the
// valve is its body; the riser stands from the bottom setting to the floor height; the pump is
// its box on its height.
#include "hostutil/xdata_core.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace pipe_route_model {

namespace fs = std::filesystem;

constexpr double kJoint = 1.0;     // ends meet and sizes match within a millimetre
constexpr double kHeight = 2500;   // the pipe's height, its centre line
constexpr double kRun = 60.5;      // SGP 50A
constexpr double kReduced = 48.6;  // SGP 40A

struct Box {
    double low[3] = {0, 0, 0};
    double high[3] = {0, 0, 0};
};

struct Solids {
    int count = 0;
    Box box;
};

// A plan part of the saved plan: its records' facts and its connection points in the drawing.
struct PlanPart {
    std::wstring handle;
    std::wstring linkKind;
    std::wstring kind;  // SBNM
    std::wstring partName;
    std::wstring reference;  // $TCB
    double height = 0.0;
    host::Point3d at;
    std::vector<host::Point3d> points;
};

std::wstring ItemOf(const std::optional<host::StringList>& items, std::wstring_view key)
{
    if (!items)
        return {};
    const std::wstring prefix = std::wstring(key) + L"|";
    for (const std::wstring& item : *items)
        if (item.starts_with(prefix))
            return item.substr(prefix.size(), item.find(L'|', prefix.size()) - prefix.size());
    return {};
}

struct Plan {
    std::vector<PlanPart> parts;
    double floorHeight = 0.0;
};

Plan ReadPlan(const fs::path& drawing)
{
    Plan plan;
    auto read = host::dxf::Read(drawing);
    EXPECT_TRUE(read) << drawing;
    if (!read)
        return plan;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId& id : space->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            continue;
        const auto element = hostutil::XDataStrings(reference->BlockRecordId(), L"KX_ELEMENT");
        const std::wstring partName = element && !element->empty() ? element->front() : L"";
        if (const auto floor = hostutil::XDataStrings(id, L"KX_FLOOR"); floor && floor->size() > 1)
            plan.floorHeight = host::WtoF((*floor)[1]);
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (!link || link->empty())
            continue;
        PlanPart part;
        part.handle = reference->GetHandle().ToText();
        part.linkKind = link->front().substr(0, link->front().find(L'|'));
        const auto attributes = hostutil::XDataStrings(id, L"KX_ATTR");
        part.kind = ItemOf(attributes, L"SBNM");
        part.height = host::WtoF(ItemOf(attributes, L"S401"));
        part.reference = ItemOf(attributes, L"$TCB");
        part.partName = partName;
        part.at = reference->Position();
        std::vector<std::unique_ptr<host::Entity>> pieces;
        if (reference->Explode(pieces) == host::Status::Ok)
            for (const auto& piece : pieces)
                if (auto point = host::Cast<host::PointEntity>(piece.get());
                    point && piece->Layer() == L"_KX_CONNECT")
                    part.points.push_back(point->Position());
        plan.parts.push_back(part);
    }
    return plan;
}

// The reader's lines "part HANDLE SOLIDS MINX MINY MINZ MAXX MAXY MAXZ" by handle.
std::map<std::wstring, Solids> ReadSolids(const fs::path& lines)
{
    std::map<std::wstring, Solids> solids;
    std::ifstream in(lines);
    for (std::string line, word, handle; std::getline(in, line);) {
        std::istringstream fields(line);
        Solids found;
        if (!(fields >> word >> handle >> found.count) || word != "part")
            continue;
        for (double& v : found.box.low)
            fields >> v;
        for (double& v : found.box.high)
            fields >> v;
        solids[host::FromUtf8(handle)] = found;
    }
    return solids;
}

// Whether a body ends at the connection point: the point lies on a side of its box in plan and
// the box spans the pipe's height there.
bool EndsAt(const Box& box, const host::Point3d& point, double height)
{
    const double p[2] = {point.x, point.y};
    bool onSide = false;
    for (int axis = 0; axis < 2; ++axis) {
        if (p[axis] < box.low[axis] - kJoint || p[axis] > box.high[axis] + kJoint)
            return false;
        onSide = onSide || std::abs(p[axis] - box.low[axis]) <= kJoint ||
                 std::abs(p[axis] - box.high[axis]) <= kJoint;
    }
    return onSide && box.low[2] < height && box.high[2] > height;
}

class PipeRouteModelTest : public ::testing::Test {
protected:
    void SetUp() override { Run(""); }
    // The script with a line after the one that sets the pipe palette's height.
    void Run(const std::string& afterHeight)
    {
        // A folder of each test's own: shards run the tests side by side.
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "pipe_route_model" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_root);
        fs::create_directories(m_root / "data" / "Temp");
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", m_root / "data", fs::copy_options::recursive);
        // The main plug-in reads the hand-over file, and deletes it, at every load.
        std::ofstream(m_root / "data" / "Temp" / "Kx_Edition.ekx", std::ios::binary)
            << "QZMEAEEEE2017.ini\r\n";
        const fs::path was = fs::current_path();
        fs::current_path(m_root);
        // The saves go to the test's folder, whatever folder the palettes' file look-ups leave
        // current.
        ::setenv("KX_OUT_DIR", m_root.c_str(), 1);
        std::ifstream in(fs::path(KX_TEST_DATA_DIR) / "pipe_route_3d.scr", std::ios::binary);
        std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string height = "@ui \"配管\" 358 set \"2500\"\n";
        ASSERT_NE(script.find(height), std::string::npos);
        script.insert(script.find(height) + height.size(), afterHeight);
        std::ofstream(m_root / "route.scr", std::ios::binary) << script;
        const auto run = host::test::RunHostcad(
            {"--root", (m_root / "data").string(), "--load", KX_TARVO_MODULE_PATH, "--load",
             KX_3DVIEW_MODULE_PATH, "--script", (m_root / "route.scr").string()},
            m_root / "stderr.txt");
        ::unsetenv("KX_OUT_DIR");
        fs::current_path(was);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        m_plan = ReadPlan(m_root / "plan.dxf");
        ASSERT_EQ(
            host::test::RunReaderScript(fs::path(KX_TEST_DATA_DIR) / "part_solid_extents.py",
                                        {(m_root / "model.dxf").string()}, m_root / "solids.txt"),
            0);
        m_solids = ReadSolids(m_root / "solids.txt");
    }
    const PlanPart* Find(const std::wstring& kind) const
    {
        for (const PlanPart& part : m_plan.parts)
            if (part.kind == kind)
                return &part;
        return nullptr;
    }
    fs::path m_root;
    Plan m_plan;
    std::map<std::wstring, Solids> m_solids;
};

TEST_F(PipeRouteModelTest, EveryFittingIsASolidOfItsSizesThatTheNeighbouringPipesMeet)
{
    // Every part of the pipe and the pump has its solids.
    int parts = 0;
    for (const PlanPart& part : m_plan.parts) {
        SCOPED_TRACE(host::ToUtf8(part.handle + L" " + part.kind));
        ASSERT_TRUE(part.linkKind == L"1" || part.linkKind == L"0");
        EXPECT_GE(m_solids[part.handle].count, 1);
        ++parts;
    }
    // 6 pipe pieces, the elbow, the reducer, the tee, the valve, the riser and the pump.
    EXPECT_EQ(parts, 12);

    struct Fitting {
        const char* what;
        const wchar_t* kind;
        double largest;  // diameter: across the legs
        double below;    // how far the solids reach below and above the pipe's centre line
        double above;
    };
    const Fitting fittings[] = {
        {"the elbow", L"ELL", kRun, kRun / 2, kRun / 2},
        {"the tee", L"TEE", kRun, kRun / 2, kRun / 2},
        {"the reducer, 50 to 40", L"RD", kRun, kRun / 2, kRun / 2},
        {"the gate valve: its body below, stem and hand wheel above", L"V", 1.5 * kRun, 0.75 * kRun,
         1.5 * kRun + kRun / 8},
    };
    for (const Fitting& f : fittings) {
        SCOPED_TRACE(f.what);
        const PlanPart* part = Find(f.kind);
        ASSERT_NE(part, nullptr);
        EXPECT_NEAR(part->height, kHeight, 1e-9);
        const Solids& solids = m_solids[part->handle];
        ASSERT_GE(solids.count, 1);
        const Box& box = solids.box;
        EXPECT_NEAR(box.low[2], kHeight - f.below, kJoint);
        EXPECT_NEAR(box.high[2], kHeight + f.above, kJoint);
        // In plan: within its connection points and half its largest diameter about them.
        ASSERT_GE(part->points.size(), 2u);
        for (int axis = 0; axis < 2; ++axis) {
            double low = 1e300, high = -1e300;
            for (const host::Point3d& p : part->points) {
                low = std::min(low, axis == 0 ? p.x : p.y);
                high = std::max(high, axis == 0 ? p.x : p.y);
            }
            EXPECT_GE(box.low[axis], low - f.largest / 2 - kJoint) << "axis " << axis;
            EXPECT_LE(box.high[axis], high + f.largest / 2 + kJoint) << "axis " << axis;
        }
        // Each connection point is an end of the fitting's solids and of a pipe's beside it.
        for (const host::Point3d& point : part->points) {
            SCOPED_TRACE(testing::Message() << "at " << point.x << ", " << point.y);
            EXPECT_TRUE(EndsAt(box, point, kHeight));
            int pipes = 0;
            for (const PlanPart& other : m_plan.parts)
                if (other.handle != part->handle && other.kind.empty() &&
                    other.partName.starts_with(L"RT") &&
                    EndsAt(m_solids[other.handle].box, point, kHeight))
                    ++pipes;
            EXPECT_EQ(pipes, 1);
        }
    }
    // The reducer narrows: the pipe after it is 40A.
    const PlanPart* reducer = Find(L"RD");
    ASSERT_NE(reducer, nullptr);
    int narrower = 0;
    for (const PlanPart& other : m_plan.parts) {
        const Box& box = m_solids[other.handle].box;
        if (other.partName.starts_with(L"RT") &&
            std::abs(box.high[2] - box.low[2] - kReduced) <= kJoint)
            ++narrower;
    }
    EXPECT_EQ(narrower, 1);
}

TEST_F(PipeRouteModelTest, TheRiserStandsVerticalAndThePumpIsItsBox)
{
    const PlanPart* riser = nullptr;
    const PlanPart* pump = nullptr;
    for (const PlanPart& part : m_plan.parts) {
        if (part.partName.starts_with(L"RBS-"))
            riser = &part;
        if (part.linkKind == L"0")
            pump = &part;
    }
    ASSERT_NE(riser, nullptr);
    ASSERT_NE(pump, nullptr);
    // The riser: from the sample bottom setting 0 to the floor height of the plan's frame, on
    // its insertion point, where the branch ends; its plan points lie 300 apart.
    ASSERT_EQ(riser->points.size(), 2u);
    EXPECT_NEAR(riser->points[0].DistanceTo(riser->points[1]), 300, 1e-6);
    ASSERT_GT(m_plan.floorHeight, kHeight);
    const Box& rise = m_solids[riser->handle].box;
    EXPECT_NEAR(rise.low[2], 0, kJoint);
    EXPECT_NEAR(rise.high[2], m_plan.floorHeight, kJoint);
    EXPECT_NEAR((rise.low[0] + rise.high[0]) / 2, riser->at.x, kJoint);
    EXPECT_NEAR((rise.low[1] + rise.high[1]) / 2, riser->at.y, kJoint);
    EXPECT_NEAR(rise.high[0] - rise.low[0], kRun, kJoint);
    EXPECT_NEAR(riser->at.x, 103000, 1e-6);
    EXPECT_NEAR(riser->at.y, 53500, 1e-6);
    // The pump: its 600 x 400 plan outline, as high as it is deep, standing on FL 600.
    const Box& box = m_solids[pump->handle].box;
    const double expected[2][3] = {{109700, 55300, 600}, {110300, 55700, 1000}};
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(box.low[axis], expected[0][axis], kJoint) << "axis " << axis;
        EXPECT_NEAR(box.high[axis], expected[1][axis], kJoint) << "axis " << axis;
    }
}

}  // namespace pipe_route_model

namespace pipe_route_model {

// The same route drawn at the pipe's bottom (the palette's height reference BOP): the run keeps
// its bottom at 2500 through the elbow and the reducer, its 40A piece too, and the valve on it
// takes the run's centre line.
class BottomReferenceTest : public PipeRouteModelTest {
protected:
    void SetUp() override { Run("@ui \"配管\" 389 select \"BOP\"\n"); }
};

TEST_F(BottomReferenceTest, TheRunsBottomsStayInLineThroughItsFittings)
{
    int bottomed = 0;
    for (const PlanPart& part : m_plan.parts) {
        if (part.reference != L"BOP")
            continue;
        SCOPED_TRACE(host::ToUtf8(part.handle + L" " + part.kind + L" " + part.partName));
        ++bottomed;
        EXPECT_NEAR(m_solids[part.handle].box.low[2], kHeight, kJoint);
    }
    // The run's three pieces to the elbow, the elbow, the piece to the reducer, the reducer and
    // the 40A piece.
    EXPECT_GE(bottomed, 7);
    const PlanPart* valve = Find(L"V");
    ASSERT_NE(valve, nullptr);
    const Box& box = m_solids[valve->handle].box;
    EXPECT_NEAR(box.low[2], kHeight + kRun / 2 - 0.75 * kRun, kJoint);
}

}  // namespace pipe_route_model

// The views of direct branches, bosses and insulation markers: each view's entities as one
// ordered log, the refusals, the six view files beside a part drawing (never over the drawing
// given), their audit, and their code layers mapped when a part block is made from one.
#include "tarvo/equipment/paramparts/pipe_part_views.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/tests/new_drawing_fixture.h"
#include "tarvo/pipe/engine/part_view_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>

namespace tarvo::paramparts::testing {
namespace {

namespace fs = std::filesystem;
using Log = std::vector<std::string>;

// Rounding to three decimals makes the logs comparable as text: 3.14159 becomes 3.142. %g then
// drops trailing zeros and keeps six significant digits, so large values lose decimals.
std::string Num(double value)
{
    char text[32];
    const double rounded = std::round(value * 1000) / 1000;
    // A tiny negative value such as -0.0001 rounds to minus zero, which would print as "-0". The
    // test against 0 turns it into a plain 0.
    std::snprintf(text, sizeof text, "%g", rounded == 0 ? 0.0 : rounded);
    return text;
}

std::string At(const host::Point3d& p)
{
    return "(" + Num(p.x) + "," + Num(p.y) + ")";
}

std::string Degrees(double radians)
{
    return Num(radians * 180 / 3.14159265358979);
}

// One line per entity of the record, in order: kind, layer and geometry; points with their data.
Log Describe(const host::Database& db, host::ObjectId record)
{
    Log log;
    auto block = db.OpenForRead<host::BlockRecord>(record);
    // A record that cannot be opened gives an empty log, the same as a block without entities.
    // Tests that index into the log therefore check its size first.
    if (!block)
        return log;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        const std::string layer = host::ToUtf8(entity->Layer());
        if (auto line = host::OpenForRead<host::Line>(id)) {
            log.push_back("line " + layer + " " + At(line->Start()) + "-" + At(line->End()));
        } else if (auto arc = host::OpenForRead<host::Arc>(id)) {
            log.push_back("arc " + layer + " " + At(arc->Center()) + " r" + Num(arc->Radius()) +
                          " " + Degrees(arc->StartAngleRad()) + "->" + Degrees(arc->EndAngleRad()));
        } else if (auto circle = host::OpenForRead<host::Circle>(id)) {
            log.push_back("circle " + layer + " " + At(circle->Center()) + " r" +
                          Num(circle->Radius()));
        } else if (auto ellipse = host::OpenForRead<host::Ellipse>(id)) {
            // The two lengths are half axes, the minor one found from the ratio. The end
            // parameters stay in radians, unlike an arc's angles, so half an ellipse reads
            // 0->3.142.
            const double major = ellipse->MajorAxis().Length();
            log.push_back("ellipse " + layer + " " + At(ellipse->Center()) + " " + Num(major) +
                          "/" + Num(major * ellipse->RadiusRatio()) + " " +
                          Num(ellipse->StartParamRad()) + "->" + Num(ellipse->EndParamRad()));
        } else if (auto point = host::OpenForRead<host::PointEntity>(id)) {
            std::string data;
            for (const host::CodedValue& value : point->XData(L"KX_ATTR"))
                if (const auto* text = std::get_if<std::wstring>(&value.value);
                    text != nullptr && value.code == 1000)
                    data += " " + host::ToUtf8(*text);
            log.push_back("point " + layer + " " + At(point->Position()) + data);
        } else {
            // An entity of another kind still leaves an entry, so an unexpected one breaks the
            // comparison with the expected log.
            log.push_back("other " + layer);
        }
    }
    return log;
}

// Views are checked as text: Block draws one into the current drawing and ReadView reads one back
// from a file. Both go through Describe, so a drawn view and a written one can be compared entry
// by entry.
class PipePartViewsTest : public tarvo::testing::NewDrawingTest {
protected:
    // The view drawn into a new block "V"; its entities, or "refused".
    Log Block(int kind, const std::vector<double>& values, int view)
    {
        // Tests draw several views into one drawing, and each needs a block name of its own. The
        // counter is static and so keeps rising across tests.
        static int count = 0;
        const std::wstring name = L"VIEW" + std::to_wstring(++count);
        if (!MakePipePartView(kind, values, view, L"", name))
            return {"refused"};
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        auto id = table->GetId(name);
        return id ? Describe(Db(), *id) : Log{"no block"};
    }
    fs::path Folder() const { return Installation() / "Parts" / "paramparts"; }
    std::wstring Drawing(const char* name) const
    {
        // This is the drawing side's name for Folder() and must stay in step with it, since tests
        // write through one and look through the other.
        return L"C:\\kx\\Parts\\paramparts\\" + host::FromUtf8(name);
    }
    static Log ReadView(const fs::path& file)
    {
        auto read = host::dxf::Read(file);
        if (!read)
            return {"unreadable"};
        return Describe(read->db, read->db.ModelSpaceId());
    }
};

TEST_F(PipePartViewsTest, ADirectBranchPlanShowsTheIntersectionCurve)
{
    // Sizes are diameters: the pipe's radius is 50 and the branch's is 30. The intersection curve
    // rises 50 - sqrt(50² - 30²) = 10 above the pipe's edge, hence the half ellipse 30/10 about
    // (0,-50). The full outline is repeated on layer 13 and the connection points are on layer 11.
    EXPECT_EQ(
        Block(kDirectBranchKind, {100, 60, 0}, 1),
        (Log{"line 2 (-30,50)-(30,50)", "ellipse 2 (0,-50) 30/10 0->3.142",
             "line 13 (-30,-50)-(-30,50)", "line 13 (-30,50)-(30,50)", "line 13 (30,50)-(30,-50)",
             "line 13 (30,-50)-(-30,-50)", "point 11 (-30,0) KX-PARTS", "point 11 (0,-50) KX-PARTS",
             "point 11 (30,0) KX-PARTS"}));
    // View 2 mirrors it about the X axis: the half ellipse about (0, 50), the other half.
    const Log mirrored = Block(kDirectBranchKind, {100, 60, 0}, 2);
    ASSERT_GE(mirrored.size(), 2u);
    EXPECT_EQ(mirrored[0], "line 2 (-30,-50)-(30,-50)");
    EXPECT_EQ(mirrored[1], "ellipse 2 (0,50) 30/10 3.142->6.283");
}

TEST_F(PipePartViewsTest, AnEqualBranchCrossesThroughTheOriginAndShowsTheRightHalfCircle)
{
    // With equal radii the same sum gives 50 - sqrt(50² - 50²) = 50, so the curve reaches the
    // origin. It is then drawn as two straight lines meeting there, with no ellipse.
    const Log plan = Block(kDirectBranchKind, {100, 100, 0}, 1);
    ASSERT_GE(plan.size(), 3u);
    EXPECT_EQ(plan[1], "line 2 (50,-50)-(0,0)");
    EXPECT_EQ(plan[2], "line 2 (0,0)-(-50,-50)");
    for (const std::string& line : plan)
        EXPECT_EQ(line.find("ellipse"), std::string::npos) << line;
    const Log side = Block(kDirectBranchKind, {100, 100, 0}, 3);
    ASSERT_FALSE(side.empty());
    // Arcs run counterclockwise, so 270 to 90 passes through 0 and covers the right half.
    EXPECT_EQ(side[0], "arc 2 (0,0) r50 270->90");
}

TEST_F(PipePartViewsTest, TwoValuesGiveTheChamferedPlan)
{
    // The number of values chooses the shape: {100, 60, 0} gives the intersection curve, {100, 60}
    // this outline. Layer 13 keeps the full rectangle while layer 2 cuts the corner from (0,50) to
    // (30,0).
    EXPECT_EQ(Block(kDirectBranchKind, {100, 60}, 1),
              (Log{"line 13 (-30,-50)-(-30,50)", "line 2 (-30,-50)-(-30,50)",
                   "line 13 (-30,50)-(30,50)", "line 2 (-30,50)-(0,50)", "line 13 (30,50)-(30,-50)",
                   "line 2 (0,50)-(30,0)", "line 2 (30,0)-(30,-50)", "line 13 (30,-50)-(-30,-50)",
                   "line 2 (30,-50)-(-30,-50)", "point 11 (-30,0) KX-PARTS",
                   "point 11 (0,-50) KX-PARTS", "point 11 (30,0) KX-PARTS"}));
}

TEST_F(PipePartViewsTest, ABossSideViewShowsTheWholePipeAndTheBossToItsLength)
{
    // The length counts from the pipe's surface, so the boss ends at x = -(50 + 200) = -250. It
    // meets the circle at x = -sqrt(50² - 30²) = -40. The arc on layer 13 leaves out the joint:
    // asin(30/50) is 36.87 degrees, which gives 180 + 36.87 to 180 - 36.87.
    EXPECT_EQ(Block(kBossKind, {100, 60, 200}, 3),
              (Log{"circle 2 (0,0) r50", "line 2 (-40,30)-(-250,30)", "line 2 (-250,30)-(-250,-30)",
                   "line 2 (-250,-30)-(-40,-30)", "arc 13 (0,0) r50 216.87->143.13",
                   "line 13 (-40,30)-(-250,30)", "line 13 (-250,30)-(-250,-30)",
                   "line 13 (-250,-30)-(-40,-30)", "point 11 (0,0) KX-PARTS",
                   "point 11 (-250,0) KX-PARTS", "point 11 (0,0) KX-PARTS"}));
    // View 4 mirrors it about the Y axis; the circle about the origin is the same.
    const Log mirrored = Block(kBossKind, {100, 60, 200}, 4);
    ASSERT_GE(mirrored.size(), 5u);
    EXPECT_EQ(mirrored[1], "line 2 (40,30)-(250,30)");
    // Mirroring about the Y axis turns an angle a into 180 - a and reverses the direction, so
    // start and end change places: 143.13 becomes the start 36.87, and 216.87 the end 323.13.
    EXPECT_EQ(mirrored[4], "arc 13 (0,0) r50 36.87->323.13");
}

TEST_F(PipePartViewsTest, AnInsulationMarkerEndViewIsOneCircleAndOnePointWithItsDimensions)
{
    EXPECT_EQ(
        Block(kInsulationKind, {100, 60, 20}, 4),
        (Log{"circle 2 (0,0) r70", "point 11 (0,0) KX-INSULATION 100.000000 60.000000 20.000000"}));
    // With two values the thickness reads as 0 (never past the array).
    EXPECT_EQ(
        Block(kInsulationKind, {100, 60}, 3),
        (Log{"circle 2 (0,0) r50", "point 11 (0,0) KX-INSULATION 100.000000 60.000000 0.000000"}));
}

TEST_F(PipePartViewsTest, RefusedDimensionsKindsAndViewsDrawNothing)
{
    // Each case breaks one rule. A branch may be as wide as its pipe, as the equal branch shows,
    // but not wider. Views run from 1 to 6, and a boss given a single value has to be refused.
    const struct {
        const char* why;
        int kind;
        std::vector<double> values;
        int view;
    } cases[] = {
        {"a branch wider than its pipe", kDirectBranchKind, {100, 120, 0}, 1},
        {"a boss wider than its pipe", kBossKind, {100, 120, 50}, 1},
        {"kind 4", 4, {100, 60, 0}, 1},
        {"view 7", kDirectBranchKind, {100, 60, 0}, 7},
        {"view 0", kInsulationKind, {100, 60, 20}, 0},
        {"one value", kBossKind, {100}, 1},
        {"a pipe of no size", kInsulationKind, {0, 60, 20}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Block(c.kind, c.values, c.view), Log{"refused"});
    }
}

TEST_F(PipePartViewsTest, BaseNamesDropTheViewNumberOrTheExtension)
{
    // Only a suffix that is a view number is removed. -03 goes, but -07 names no view and stays
    // part of the base name.
    EXPECT_EQ(PartViewBaseName(L"C:\\P\\ABC-03.dxf"), L"C:\\P\\ABC");
    EXPECT_EQ(PartViewBaseName(L"C:\\P\\ABC.dxf"), L"C:\\P\\ABC");
    EXPECT_EQ(PartViewBaseName(L"C:\\P\\ABC-07.dxf"), L"C:\\P\\ABC-07");
    EXPECT_EQ(PartViewBaseName(L"C:\\P-2\\ABC.dxf"), L"C:\\P-2\\ABC") << "a folder's dash";
    EXPECT_EQ(PartViewFileName(L"C:\\P\\ABC", 4), L"C:\\P\\ABC-04.dxf");
}

TEST_F(PipePartViewsTest, AllSixViewsAreWrittenBesideTheDrawingAndAuditClean)
{
    // The folder must exist beforehand; a missing one makes the writing fail and is not created.
    fs::create_directories(Folder());
    EXPECT_TRUE(MakeAllPipePartViews(kBossKind, {100, 60, 200}, Drawing("ABC.dxf")));
    for (int view = 1; view <= 6; ++view)
        EXPECT_TRUE(fs::exists(Folder() / ("ABC-0" + std::to_string(view) + ".dxf"))) << view;
    // The file's model space must hold the same entities in the same order as the block, still on
    // the numbered code layers.
    EXPECT_EQ(ReadView(Folder() / "ABC-03.dxf"), Block(kBossKind, {100, 60, 200}, 3));

    // Since -07 is kept in the base name, these files are ABC-07-01 to ABC-07-06. They stand
    // beside the first six without replacing them, which makes the twelve counted below.
    EXPECT_TRUE(MakeAllPipePartViews(kDirectBranchKind, {100, 60, 0}, Drawing("ABC-07.dxf")));
    for (int view = 1; view <= 6; ++view)
        EXPECT_TRUE(fs::exists(Folder() / ("ABC-07-0" + std::to_string(view) + ".dxf"))) << view;
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), fs::directory_iterator()), 12)
        << "nothing else, no temporary file";
    // The audit reads the whole folder in one run. Its output goes to Root(), outside that folder,
    // and is shown only if the exit code is not 0.
    const std::string command = "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) +
                                "/tools/audit_dxf.py " + Folder().string() + " > " +
                                (Root() / "audit.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << tarvo::testing::ReadBytes(Root() / "audit.txt");
}

TEST_F(PipePartViewsTest, TheDrawingGivenIsNeverReplaced)
{
    const std::string original = "0\nEOF\n";
    tarvo::testing::WriteBytes(Folder() / "ABC-03.dxf", original);
    // The base name of ABC-03.dxf is ABC, so view 3 would land on the given drawing itself. That
    // view is left out and the result is false, yet the other five are still written.
    EXPECT_FALSE(MakeAllPipePartViews(kInsulationKind, {100, 60, 20}, Drawing("ABC-03.dxf")));
    EXPECT_EQ(tarvo::testing::ReadBytes(Folder() / "ABC-03.dxf"), original);
    for (int view : {1, 2, 4, 5, 6})
        EXPECT_TRUE(fs::exists(Folder() / ("ABC-0" + std::to_string(view) + ".dxf"))) << view;
}

TEST_F(PipePartViewsTest, AFailedWriteLeavesNoFileAndTheDrawingAndLockAsBefore)
{
    // Both are noted before the call, because a failed write must hand back the same working
    // database and document lock that it found.
    host::Database* before = host::WorkingDatabase();
    const host::LockMode lock = m_doc->CurrentLock();
    EXPECT_FALSE(MakeAllPipePartViews(kBossKind, {100, 60, 200}, Drawing("none\\ABC.dxf")));
    EXPECT_FALSE(fs::exists(Folder() / "none"));
    EXPECT_EQ(host::WorkingDatabase(), before);
    EXPECT_EQ(m_doc->CurrentLock(), lock);
}

TEST_F(PipePartViewsTest, APartBlockMadeFromAViewFileMapsItsCodeLayers)
{
    fs::create_directories(Folder());
    // T-01.dxf is both the drawing given and the name of view 1. It does not exist yet, so there
    // is nothing to protect, the view is written and the result is true.
    ASSERT_TRUE(MakeAllPipePartViews(kDirectBranchKind, {100, 60, 0}, Drawing("T-01.dxf")));
    host::Entity* made = nullptr;
    ASSERT_EQ(KxComn_makeDxfEntity(&made, Drawing("T-01.dxf").c_str(), L"T", {0, 0, 0}, true, 0),
              0);
    // The new reference comes back through a raw pointer, and the test takes ownership so that it
    // is freed even when a later assertion returns early.
    std::unique_ptr<host::Entity> reference(made);
    auto* insert = dynamic_cast<host::BlockReference*>(made);
    ASSERT_NE(insert, nullptr);
    std::set<std::string> layers;
    for (const std::string& line : Describe(Db(), insert->BlockRecordId()))
        layers.insert(line.substr(0, line.find(' ', line.find(' ') + 1)));
    // In the part block the code layers have become named ones: the outline of layer 13 is on
    // _KX_HIDE and the points of layer 11 are on _KX_CONNECT. The numbered names must be gone.
    EXPECT_TRUE(layers.contains("line _KX_HIDE")) << ::testing::PrintToString(layers);
    EXPECT_TRUE(layers.contains("point _KX_CONNECT")) << ::testing::PrintToString(layers);
    EXPECT_FALSE(layers.contains("line 13"));
    EXPECT_FALSE(layers.contains("point 11"));
}

TEST_F(PipePartViewsTest, ThePipeEngineReachesTheViewsOnceInstalled)
{
    InstallPipePartViews();
    EXPECT_TRUE(MakePartViewBlocks(kBossKind, {100, 60, 200}, 1, L"", L"PIPEVIEW"));
    // The refusal of kind 4 also comes back through the engine's entry, so a caller there can rely
    // on the result.
    EXPECT_FALSE(MakePartViewBlocks(4, {100, 60, 200}, 1, L"", L"PIPEVIEW2"));
    // The installed makers outlast the test, so they are emptied again to keep later tests from
    // drawing through them.
    pipe::SetPartViewBlockMakers({});
}

}  // namespace
}  // namespace tarvo::paramparts::testing

// The plan symbol contact sheet: every drawer on it at 0, 45 and 90 degrees with the connection
// points it reports, a second drawing that changes no id and no count, and the whole drawing,
// parked forms included, saved as DXF (audited with the run's other drawings) and read back
// entity for entity.
#include "block_entity_snapshot.h"
#include "symbol_block_fixture.h"

#include "tarvo/duct/plan/tee_block_arms.h"
#include "tarvo/plansymbolsteps/plan_symbol_sheet.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using plansheet::PlanSymbolCell;

// A point in block coordinates at an angle and distance from the origin, for example 45 degrees
// and 200 give (141.42, 141.42).
Point3d SheetPolar(double angleDeg, double length)
{
    const double rad = angleDeg * std::numbers::pi / 180.0;
    return {length * std::cos(rad), length * std::sin(rad), 0.0};
}

class PlanSymbolSheet : public SymbolBlockTest {
protected:
    // Each call draws into the same test database, so a second call in one test refits the blocks
    // of the first instead of starting afresh.
    std::vector<PlanSymbolCell> Draw()
    {
        return SheetCells(plansheet::DrawPlanSymbolSheet(Db()));
    }

    // The result points into the vector passed in, so the caller has to keep that vector alive and
    // unchanged. A null result means that no such cell is on the sheet.
    static const PlanSymbolCell* Find(const std::vector<PlanSymbolCell>& cells,
                                      const std::wstring& drawer, const std::wstring& variant,
                                      double angleDeg)
    {
        // Comparing the angle with == works because 0, 45 and 90 are whole numbers that a double
        // holds exactly.
        for (const PlanSymbolCell& cell : cells)
            if (cell.drawer == drawer && cell.variant == variant && cell.angleDeg == angleDeg)
                return &cell;
        return nullptr;
    }
};

// Each point of expected among points, to 1e-3, and as many points.
void ExpectSameSheetPoints(const std::vector<Point3d>& points, const std::vector<Point3d>& expected)
{
    ASSERT_EQ(points.size(), expected.size());
    // Each drawn point may answer for one expected point only. A cell that expects the origin
    // twice, such as the stand duct, thus needs two points there; one at the origin and one at
    // (200, 0) would fail. The order of the points doesn't matter.
    std::vector<bool> taken(points.size(), false);
    for (const Point3d& e : expected) {
        bool found = false;
        for (std::size_t i = 0; i < points.size() && !found; ++i)
            if (!taken[i] && ::tarvo::testing::Near(points[i], e, 1e-3))
                taken[i] = found = true;
        EXPECT_TRUE(found) << "(" << e.x << ", " << e.y << ") missing";
    }
}

// The drawers of the plan symbol Parts and the variants the sheet shows them in.
struct SheetRow {
    const wchar_t* drawer;
    // A drawer with a single form has one empty string here, not an empty list, since the test's
    // loop makes one lookup per entry.
    std::vector<const wchar_t*> variants;
};

// The 22 rows hold 38 variants, which at three angles make 114 cells. A drawer or variant added to
// the sheet needs an entry here, or the count in the first test no longer agrees.
const std::vector<SheetRow> kSheetRows = {
    {L"TICK AND ARM", {L""}},
    {L"SIMPLE ELBOW", {L"RADIUS", L"MITRE"}},
    {L"REDUCER", {L"PLAIN", L"INCLINED"}},
    {L"RISER ELBOW REFIT", {L"RECT", L"ROUND"}},
    {L"RISER TEE REFIT", {L"RECT", L"ROUND"}},
    {L"STRAIGHT STRETCH", {L""}},
    {L"ROUTE JOINT", {L""}},
    {L"OFFSET REFIT", {L""}},
    {L"TRANSITION REFIT", {L"KIND 0", L"KIND 2"}},
    {L"STAND DUCT", {L"RECT", L"ROUND"}},
    {L"RISER TEE DOWN", {L"RECT", L"ROUND"}},
    {L"RISER TEE UP", {L"RECT", L"ROUND"}},
    {L"RISER OUTLINE DOWN", {L"RECT", L"ROUND"}},
    {L"RISER UP ELBOW", {L"RECT", L"ROUND"}},
    {L"RISER DOWN ELBOW", {L"RECT", L"ROUND"}},
    {L"45 ELBOW", {L"RECT", L"ROUND"}},
    {L"45 TEE", {L"RECT", L"ROUND"}},
    {L"PLAIN RISER", {L"RECT", L"ROUND"}},
    {L"RISER SECTION", {L"RECT", L"ROUND"}},
    {L"FRAMED RISER", {L"RECT", L"ROUND"}},
    {L"TEE ARMS", {L""}},
    {L"CROSS ARMS", {L""}},
};

TEST_F(PlanSymbolSheet, EveryDrawerAndVariantHasABlockAtEachAngle)
{
    const std::vector<PlanSymbolCell> cells = Draw();
    std::size_t expected = 0;
    for (const SheetRow& row : kSheetRows) {
        for (const wchar_t* variant : row.variants) {
            for (const double angle : {0.0, 45.0, 90.0}) {
                SCOPED_TRACE(host::ToUtf8(std::wstring(row.drawer) + L" " + variant) + " " +
                             std::to_string(angle));
                const PlanSymbolCell* cell = Find(cells, row.drawer, variant, angle);
                // Fatal, because the cell is dereferenced straight after and at every later step
                // of the loop.
                ASSERT_NE(cell, nullptr);
                EXPECT_EQ(cell->status, 0);
                auto block = host::OpenForRead<host::BlockRecord>(cell->block);
                ASSERT_TRUE(block);
                EXPECT_EQ(block->Name(), cell->blockName);
                EXPECT_FALSE(block->EntityIds().empty());
                ++expected;
            }
        }
    }
    // The loop looks up only what the table lists. This comparison finds the opposite case, a cell
    // on the sheet that the table doesn't know.
    EXPECT_EQ(cells.size(), expected);
    std::set<std::wstring> names;
    for (const PlanSymbolCell& cell : cells)
        names.insert(cell.blockName);
    // Names that occur twice fall together in the set, so a smaller set means that two cells were
    // drawn into one block name.
    EXPECT_EQ(names.size(), cells.size());

    // One reference and one label per cell in model space, the label naming drawer, variant
    // and angle.
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    std::map<host::ObjectId, int> references;
    std::set<std::wstring> labels;
    for (const host::ObjectId id : model->EntityIds()) {
        // Opening an id as the wrong type gives an empty handle, which is how the entities are
        // sorted. Anything that is neither a reference nor a text is passed over.
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            ++references[reference->BlockRecordId()];
        else if (auto text = host::OpenForRead<host::Text>(id))
            labels.insert(text->TextString());
    }
    for (const PlanSymbolCell& cell : cells) {
        // The index operator adds a zero for a block without any reference, so a missing reference
        // fails here as 0 instead of 1.
        EXPECT_EQ(references[cell.block], 1) << host::ToUtf8(cell.blockName);
        EXPECT_EQ(labels.count(plansheet::CellLabel(cell)), 1u) << host::ToUtf8(cell.blockName);
    }
    // Two labels spelled out, independently of CellLabel: the angle appears without decimals, and
    // an empty variant leaves no second space.
    EXPECT_EQ(labels.count(L"SIMPLE ELBOW RADIUS 45"), 1u);
    EXPECT_EQ(labels.count(L"ROUTE JOINT 90"), 1u);
}

TEST_F(PlanSymbolSheet, EveryBlockHoldsThePointsItsDrawerGaveBack)
{
    const std::vector<PlanSymbolCell> cells = Draw();
    // Without this an empty sheet would pass, since the loop would have nothing to check.
    ASSERT_FALSE(cells.empty());
    for (const PlanSymbolCell& cell : cells) {
        SCOPED_TRACE(host::ToUtf8(cell.blockName));
        if (cell.drawer == L"RISER DOWN ELBOW") {
            // Its first point is the riser edge R, where the arm starts, while the block's
            // points are the arm end A and the riser centre O.
            const double edge = cell.variant == L"RECT" ? 100.0 : 80.0;
            // The mismatch is itself expected. Both lists are then checked point by point, so this
            // drawer is not simply left out of the comparison.
            EXPECT_FALSE(plansheet::ConnectionPointsMatch(cell));
            ExpectSameSheetPoints(cell.outPoints, {SheetPolar(cell.angleDeg, edge),
                                              SheetPolar(cell.angleDeg, 200.0)});
            ExpectSameSheetPoints(cell.connectionPoints, {SheetPolar(cell.angleDeg, 200.0), Point3d()});
            continue;
        }
        EXPECT_TRUE(plansheet::ConnectionPointsMatch(cell));
    }
}

// The points the Parts give some cells, independently of the drawers' own reports.
struct SheetPointsCase {
    // The expected points are written by hand, because comparing a block with its drawer's report
    // can't show an error that both share.
    const wchar_t* drawer;
    const wchar_t* variant;
    double angleDeg;
    std::vector<Point3d> points;
};

TEST_F(PlanSymbolSheet, TheConnectionPointsLieWhereTheSymbolsPutThem)
{
    // The x and y of a point 200 out at 45 degrees, about 141.42. In the table below an empty pair
    // of braces stands for the origin.
    const double r = 200.0 * std::sqrt(0.5);
    const std::vector<SheetPointsCase> cases = {
        {L"SIMPLE ELBOW", L"RADIUS", 90.0, {{0, 200, 0}, {-200, 0, 0}}},
        {L"REDUCER", L"PLAIN", 0.0, {{-69.282, 0, 0}, {69.282, 0, 0}}},
        {L"RISER UP ELBOW", L"RECT", 45.0, {{r, r, 0}, {}}},
        {L"RISER TEE UP", L"ROUND", 90.0, {{}, {0, 200, 0}, {0, -200, 0}}},
        {L"STAND DUCT", L"RECT", 45.0, {{}, {}}},
        {L"STRAIGHT STRETCH", L"", 45.0, {{}, SheetPolar(45.0, 300.0)}},
        {L"CROSS ARMS", L"", 0.0, {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}, {0, -200, 0}}},
        {L"OFFSET REFIT", L"", 90.0, {{}, {0, 150, 0}}},
    };
    const std::vector<PlanSymbolCell> cells = Draw();
    for (const SheetPointsCase& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.drawer) + L" " + c.variant) + " " +
                     std::to_string(c.angleDeg));
        const PlanSymbolCell* cell = Find(cells, c.drawer, c.variant, c.angleDeg);
        ASSERT_NE(cell, nullptr);
        // The match is to 1e-3 and ignores order, which is why 69.282 can be written with three
        // decimals.
        ExpectSameSheetPoints(cell->connectionPoints, c.points);
    }
}

TEST_F(PlanSymbolSheet, TheRiserSectionsTurnTheirReferenceNotTheirBlock)
{
    const std::vector<PlanSymbolCell> cells = Draw();
    const PlanSymbolCell* flat = Find(cells, L"RISER SECTION", L"RECT", 0.0);
    const PlanSymbolCell* turned = Find(cells, L"RISER SECTION", L"RECT", 90.0);
    ASSERT_NE(flat, nullptr);
    ASSERT_NE(turned, nullptr);
    // The cell keeps its angle in degrees while the reference in the drawing holds radians, so 90
    // here is checked as half of pi below.
    EXPECT_EQ(turned->referenceRotationDeg, 90.0);
    EXPECT_EQ(Find(cells, L"STAND DUCT", L"RECT", 90.0)->referenceRotationDeg, 0.0);
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    // Records that the reference was found at all; otherwise the rotation check inside the loop
    // might never run and the test would still pass.
    bool seen = false;
    for (const host::ObjectId id : model->EntityIds()) {
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (reference && reference->BlockRecordId() == turned->block) {
            EXPECT_NEAR(reference->RotationRad(), std::numbers::pi / 2.0, 1e-12);
            seen = true;
        }
    }
    EXPECT_TRUE(seen);
    // The 600 by 400 section, width along x in the block at every angle.
    m_block = turned->block;
    // Drawn() reads the block in m_block, so that has to be set first.
    const std::vector<DrawnEntity> drawn = Drawn();
    // Half of 600 by 400 is 300 by 200. Had the block been turned as well as its reference, the
    // long side would run along y and this line would be missing.
    EXPECT_TRUE(HasLine(drawn, -300, 200, 300, 200));
    EXPECT_TRUE(HasLine(drawn, -300, -200, -300, 200));
}

TEST_F(PlanSymbolSheet, DrawingItAgainKeepsEveryIdAndCount)
{
    const std::vector<PlanSymbolCell> first = Draw();
    ASSERT_FALSE(first.empty());
    // Taken before the second drawing, as are the model space ids and the definition count; the
    // same database is changed by it, so they can't be read afterwards.
    const auto before = IdsByBlock(first);
    const host::ObjectIdList modelBefore =
        host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds();
    const std::size_t definitions = Definitions();

    const std::vector<PlanSymbolCell> second = Draw();
    // Fatal, because the loop at the end reads both vectors with one index.
    ASSERT_EQ(second.size(), first.size());
    EXPECT_EQ(IdsByBlock(second), before);
    EXPECT_EQ(host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId())->EntityIds(),
              modelBefore);
    EXPECT_EQ(Definitions(), definitions);
    for (std::size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(host::ToUtf8(first[i].blockName));
        EXPECT_EQ(second[i].block, first[i].block);
        ExpectSameSheetPoints(second[i].connectionPoints, first[i].connectionPoints);
    }
}

TEST_F(PlanSymbolSheet, TheDrawingWithParkedFormsComesBackFromDxfEntityForEntity)
{
    ASSERT_FALSE(Draw().empty());
    // A tee refitted over a block of another symbol with more lines and arcs than it needs:
    // the surplus waits parked.
    DrawInto([](host::BlockRecord& block) {
        // Nine lines and three arcs of radius 40, 41 and 42 are put in before the tee is refitted,
        // so that entities are left over.
        for (int i = 0; i < 9; ++i) {
            auto line = std::make_unique<host::Line>(Point3d(i * 10.0, 0, 0), Point3d(i * 10.0, 30, 0));
            ASSERT_TRUE(block.AppendEntity(std::move(line)));
        }
        for (int i = 0; i < 3; ++i) {
            auto arc = std::make_unique<host::Arc>(Point3d(5, 5, 0), host::Vector3d(0, 0, 1),
                                                   40.0 + i, 0.5, 2.5);
            ASSERT_TRUE(block.AppendEntity(std::move(arc)));
        }
        TeeArmsRequest request;
        request.armDeg[1] = 180.0;
        request.armDeg[2] = 90.0;
        Point3d lineEnds[3], armEnds[3];
        // The refit has to run on this block after the lines and arcs are appended; on an empty
        // block there would be no surplus to park.
        ASSERT_EQ(DuctCore_UpdateTeeBlockArms(block, request, lineEnds, armEnds), 0);
    });
    const std::vector<DrawnEntity> drawn = Drawn();
    std::size_t parkedArcs = 0, parkedLines = 0;
    for (const DrawnEntity& e : drawn) {
        // A parked entity is recognised by its layer together with the zero line weight. The layer
        // name is compared without regard to case.
        if (!host::EqualCaseless(e.layer, KXSHELTER_LAYER) || e.lineWeight != host::LineWeight::W000)
            continue;
        // A parked arc sits at the origin with radius 0.001 and runs from 0 to 359 degrees; a
        // parked line has both its ends in one point.
        if (e.kind == DrawnEntity::Kind::Arc && ::tarvo::testing::Near(e.a, 0, 0, 1e-12) &&
            std::abs(e.radius - 0.001) < 1e-12 && std::abs(e.startDeg) < 1e-9 &&
            std::abs(e.endDeg - 359.0) < 1e-9)
            ++parkedArcs;
        if (e.kind == DrawnEntity::Kind::Line && ::tarvo::testing::Near(e.a, e.b, 1e-12))
            ++parkedLines;
    }
    // If nothing were parked, the DXF comparison would still pass but would say nothing about
    // parked forms, so the test stops here.
    ASSERT_GT(parkedArcs, 0u);
    ASSERT_GT(parkedLines, 0u);

    // The sheet drawn again: every block refitted over what it holds.
    const std::vector<PlanSymbolCell> cells = Draw();
    ASSERT_FALSE(cells.empty());
    std::map<std::wstring, std::vector<SheetEntity>> before;
    // The state is recorded only after the last drawing, since it has to describe what is saved.
    // It is keyed by block name, by which the blocks can be found again in a drawing read from the
    // file.
    for (const PlanSymbolCell& cell : cells)
        before[cell.blockName] = SheetEntitiesIn(cell.block);
    // The name is copied into its own string because the opened block is a temporary that ends
    // with this statement.
    const std::wstring parkedName(host::OpenForRead<host::BlockRecord>(m_block)->Name());
    before[parkedName] = SheetEntitiesIn(m_block);
    ExpectSheetComesBackFromDxf(Db(), Root() / "plan_symbol_sheet.dxf", before);
}

}  // namespace
}  // namespace tarvo::testing

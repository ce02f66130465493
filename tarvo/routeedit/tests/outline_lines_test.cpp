// The outline readers of route blocks: the drawn lines and the hidden-outline lines along a
// piece, a polyline as a line list for the point-in-outline test, a definition's axes, a piece's
// four-point outline and its gaps with its outline.
#include "tarvo/routeedit/edit/rebuild/block_axes.h"
#include "tarvo/routeedit/edit/rebuild/outline_lines.h"
#include "tarvo/routeedit/edit/rebuild/part_outline_quad.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/common/rebuild/polyline_line_group.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "ductform/geom/point_in_outline.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace tarvo::testing {
namespace {

// Builds route parts as blocks, adds lines on chosen layers and checks which ids, corner points,
// distances and angles the outline readers give back. Lines are added in block coordinates while
// positions and directions are judged in the drawing, so some parts sit away from the origin or
// are turned to tell the two apart. Output lists and points are often reused or filled with junk
// before a call, which shows that the readers replace old content, also when they find nothing.
void ExpectAt(const host::Point3d& got, const host::Point3d& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

class OutlineLinesTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        // AddLine drops the status of SetLayer, so the layers are made sure of here, before a test
        // relies on a line being on one of them.
        for (const std::wstring& layer :
             {KXHIDEMARK_LAYER, KXRTSIGN_LAYER, KXBASIS_LAYER, KXDIM_LAYER, KXCENTERLINE_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    }
    // Gives a null id when the part cannot be opened as a block reference.
    static host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }
    // Appends a line to the part's block (block coordinates) and gives its id.
    static host::ObjectId AddLine(host::ObjectId part, const host::Point3d& a, const host::Point3d& b,
                                  const std::wstring& layer)
    {
        auto line = std::make_unique<host::Line>(a, b);
        (void)line->SetLayer(layer);
        auto record = host::OpenForWrite<host::BlockRecord>(BlockOf(part));
        if (!record)
            return {};
        // The block takes over the line; a failed append comes back as a null id, not as a test
        // failure.
        return record->AppendEntity(std::move(line)).ValueOr(host::ObjectId());
    }
    // A piece at `at` from (0,0) to (1000,0) in its block, drawn by one line on PIPE.
    host::ObjectId PieceAt(const host::Point3d& at, const wchar_t* link = L"2|0|0|0|01|1")
    {
        // The spec takes drawing coordinates, hence the offset on both ends; AddLine takes block
        // coordinates and needs none.
        HidePartSpec spec;
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(1000, 0, 0)}};
        spec.connects = {at, at + host::Vector3d(1000, 0, 0)};
        spec.lengths = spec.connects;
        spec.link = link;
        return Part(spec);
    }
    static bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
    {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(OutlineLinesTest, TheDrawnLinesOfABlockAreItsOutlineLines)
{
    const host::Point3d at(200, 300, 0);
    const host::ObjectId piece = PieceAt(at);
    host::ObjectIdList ids;
    // A position no part here has, so the check below proves that the call wrote it.
    host::Point3d position(7, 7, 7);
    CollectOutlineLineIds(piece, position, ids);
    ASSERT_EQ(ids.size(), 1u) << "the PIPE line only: points are no outline";
    ExpectAt(position, at);

    const host::ObjectId side = AddLine(piece, {0, 100, 0}, {1000, 100, 0}, L"PIPE");
    host::ObjectIdList never;
    // These lines differ from an accepted one only in their layer, so the layer alone must keep
    // them out.
    for (const std::wstring* layer : {&KXHIDE_LAYER, &KXHIDEMARK_LAYER, &KXRTSIGN_LAYER,
                                      &KXBASIS_LAYER, &KXDIM_LAYER, &KXCENTERLINE_LAYER})
        never.push_back(AddLine(piece, {0, -100, 0}, {1000, -100, 0}, *layer));
    CollectOutlineLineIds(piece, position, ids);
    // The first drawn line and the new side line; the six others add nothing.
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_TRUE(Holds(ids, side));
    for (const host::ObjectId id : never)
        EXPECT_FALSE(Holds(ids, id));

    // A null part empties the list and sets the position back to the origin, so no result of the
    // previous piece remains.
    CollectOutlineLineIds(host::ObjectId(), position, ids);
    EXPECT_TRUE(ids.empty());
    ExpectAt(position, host::Point3d());
}

TEST_F(OutlineLinesTest, HiddenOutlineLinesAlongThePieceAreTakenElseItsDrawnLines)
{
    const host::Point3d at(200, 300, 0);
    const host::ObjectId piece = PieceAt(at);
    host::ObjectIdList ids;
    host::Point3d position;
    CollectParallelHideLineIds(piece, position, ids);
    ASSERT_EQ(ids.size(), 1u) << "no hidden outline: the drawn line";
    ExpectAt(position, at);

    const host::ObjectId along = AddLine(piece, {0, 100, 0}, {1000, 100, 0}, KXHIDE_LAYER);
    // Drawn from the far end to the near one: a line running against the axis counts as parallel
    // too.
    const host::ObjectId back = AddLine(piece, {1000, -100, 0}, {0, -100, 0}, KXHIDE_LAYER);
    // 0.4 degrees off the axis still rounds to it; 1 degree does not; the end lines run across.
    const host::ObjectId nearly =
        AddLine(piece, {0, 50, 0}, {1000, 50 + 1000 * std::tan(0.4 * 3.14159265 / 180), 0},
                KXHIDE_LAYER);
    // Over a length of 1000 this line rises about 17.5, the one before it about 7, so the two lie
    // on either side of the rounding limit.
    const host::ObjectId slanted =
        AddLine(piece, {0, 60, 0}, {1000, 60 + 1000 * std::tan(1.0 * 3.14159265 / 180), 0},
                KXHIDE_LAYER);
    const host::ObjectId across = AddLine(piece, {0, -100, 0}, {0, 100, 0}, KXHIDE_LAYER);
    CollectParallelHideLineIds(piece, position, ids);
    // Along, back and nearly. The drawn PIPE line, returned while there was no hidden outline, is
    // no longer among them.
    EXPECT_EQ(ids.size(), 3u);
    EXPECT_TRUE(Holds(ids, along));
    EXPECT_TRUE(Holds(ids, back));
    EXPECT_TRUE(Holds(ids, nearly));
    EXPECT_FALSE(Holds(ids, slanted));
    EXPECT_FALSE(Holds(ids, across));

    // A turned block's lines are compared as the drawing shows them.
    const host::ObjectId turned = PieceAt({0, 0, 0});
    const host::ObjectId turnedAlong = AddLine(turned, {0, 100, 0}, {1000, 100, 0}, KXHIDE_LAYER);
    (void)AddLine(turned, {0, -100, 0}, {0, 100, 0}, KXHIDE_LAYER);
    // After the quarter turn the line along the piece runs upwards in the drawing, and so does the
    // piece's axis. Turning only one of them in the comparison would pick the crosswise line
    // instead. The write access ends with this statement, before the block is read again.
    if (auto reference = host::OpenForWrite<host::BlockReference>(turned))
        ASSERT_EQ(reference->SetRotationRad(3.14159265358979 / 2), host::Status::Ok);
    CollectParallelHideLineIds(turned, position, ids);
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0], turnedAlong);

    // A part without exactly two connection points gets neither search.
    HidePartSpec tee;
    tee.at = at;
    tee.lines = {{at, at + host::Vector3d(100, 0, 0)}};
    // The third connection point is what rules this part out: its drawn line would otherwise be
    // returned as the fallback.
    tee.connects = {at, at + host::Vector3d(100, 0, 0), at + host::Vector3d(50, 50, 0)};
    const host::ObjectId threeEnds = Part(tee);
    position = host::Point3d(1, 2, 3);
    CollectParallelHideLineIds(threeEnds, position, ids);
    EXPECT_TRUE(ids.empty());
    ExpectAt(position, host::Point3d());
}

TEST_F(OutlineLinesTest, APolylineBecomesOneLinePerPairOfVerticesForTheInsideTest)
{
    host::Polyline band;
    const host::Point2d corners[] = {{0, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}};
    // The last vertex repeats the first, so five vertices give four lines and the fourth closes
    // the outline.
    for (int i = 0; i < 5; ++i)
        (void)band.AddVertexAt(i, corners[i]);
    KXGroup* group = PolylineToLineGroup(band);
    ASSERT_NE(group, nullptr);
    std::vector<std::array<double, 4>> lines;
    for (const KXGroup* node = group; node != nullptr; node = node->next) {
        ASSERT_EQ(node->item->kind, ductform::kKindLine);
        // Slots 0 and 1 hold the start of a line, slots 3 and 4 its end.
        lines.push_back({node->item->value[0], node->item->value[1], node->item->value[3],
                         node->item->value[4]});
    }
    const std::vector<std::array<double, 4>> want{
        {0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}, {0, 50, 0, 0}};
    EXPECT_EQ(lines, want);
    // Inside gives 0 and outside -1: (50, 25) is the middle of the 100 by 50 band, (150, 25) lies
    // 50 beyond its right side.
    EXPECT_EQ(KXInsidePnt(1, 1, group, 50, 25), 0);
    EXPECT_EQ(KXInsidePnt(1, 1, group, 150, 25), -1);
    // The list belongs to the caller, who frees it once the inside tests no longer need it.
    KXFreeGroupAll(&group);

    host::Polyline single;
    (void)single.AddVertexAt(0, host::Point2d(0, 0));
    EXPECT_EQ(PolylineToLineGroup(single), nullptr) << "one vertex makes no line";
}

TEST_F(OutlineLinesTest, ADefinitionsAxesComeFromItsFirstTwoConnectionAndLengthPoints)
{
    struct Case {
        const char* what;
        std::vector<host::Point3d> connects, lengths;
        double connectDistance, connectAngle, lengthDistance, lengthAngle;
    };
    // Angles are in degrees and counted from 0 up to 360: from (0, 0) to (0, -200) gives 270, not
    // -90. In the second case the points (0, 0) and (-300, 0) give 300 at 180, and the third point
    // changes neither.
    const Case cases[] = {
        {"along x", {{0, 0, 0}, {1000, 0, 0}}, {{100, 0, 0}, {900, 0, 0}}, 1000, 0, 800, 0},
        {"backwards and upwards, a third point left out",
         {{0, 0, 0}, {-300, 0, 0}, {5, 5, 0}}, {{0, 0, 0}, {0, 400, 0}}, 300, 180, 400, 90},
        {"one length point: its outputs stay", {{0, 0, 0}, {0, -200, 0}}, {{0, 0, 0}}, 200, 270,
         -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HidePartSpec spec;
        // The drawn line is 1 long, a length no case expects, so the results can only come from
        // the points.
        spec.lines = {{{0, 0, 0}, {1, 0, 0}}};
        spec.connects = c.connects;
        spec.lengths = c.lengths;
        const host::ObjectId part = Part(spec);
        // No real distance or angle here is -1, so an output that was left alone can be
        // recognised, as the case with one length point needs.
        double cd = -1, ca = -1, ld = -1, la = -1;
        EXPECT_EQ(GetBlockDefinitionAxes(BlockOf(part), cd, ca, ld, la), 0);
        EXPECT_NEAR(cd, c.connectDistance, 1e-9);
        EXPECT_NEAR(ca, c.connectAngle, 1e-9);
        EXPECT_NEAR(ld, c.lengthDistance, 1e-9);
        EXPECT_NEAR(la, c.lengthAngle, 1e-9);
    }
    double cd = -1, ca = -1, ld = -1, la = -1;
    EXPECT_EQ(GetBlockDefinitionAxes(host::ObjectId(), cd, ca, ld, la), -1);
    // For a null block the return value reports the failure and the output keeps its value.
    EXPECT_EQ(cd, -1);
}

TEST_F(OutlineLinesTest, APiecesOutlineQuadSpansItsHiddenOutlineOrItsAxis)
{
    // A double-line piece with a hidden outline 200 across, its connection points listed from
    // the far end.
    HidePartSpec spec;
    spec.lines = {{{0, 100, 0}, {1000, 100, 0}}, {{0, -100, 0}, {1000, -100, 0}}};
    spec.connects = {{1000, 0, 0}, {0, 0, 0}};
    spec.lengths = spec.connects;
    spec.link = L"2|0|0|0|01|1|";
    spec.centre = {500, 0, 0};
    // Half the width of the hidden outline: the corners are expected at y 100 and y -100.
    spec.hideHalf = 100;
    const host::ObjectId duct = Part(spec);
    std::vector<host::Point3d> quad{{9, 9, 9}};
    ASSERT_EQ(BuildPartOutlineQuad(duct, quad), 4);
    // The corners start at x 0 although the first connection point is at x 1000, so the order in
    // which the points are listed does not turn the outline round.
    const std::vector<host::Point3d> want{{0, 100, 0}, {1000, 100, 0}, {1000, -100, 0}, {0, -100, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad[i].x, want[i].x, 1e-9) << i;
        EXPECT_NEAR(quad[i].y, want[i].y, 1e-9) << i;
    }

    // Only the link record changes, and the hidden outline stays in the spec. The result still has
    // four corners, but they lie in pairs on the axis ends, an outline without width.
    spec.link = L"1|0|0|0|01|0|";
    const host::ObjectId single = Part(spec);
    ASSERT_EQ(BuildPartOutlineQuad(single, quad), 4);
    ASSERT_EQ(quad.size(), 4u);
    ExpectAt(quad[0], {0, 0, 0});
    ExpectAt(quad[1], {1000, 0, 0});
    ExpectAt(quad[2], {1000, 0, 0});
    ExpectAt(quad[3], {0, 0, 0});

    // Without length points there is no outline: the result is 0 and the corners of the previous
    // part are cleared.
    spec.lengths = {};
    const host::ObjectId noLength = Part(spec);
    EXPECT_EQ(BuildPartOutlineQuad(noLength, quad), 0);
    EXPECT_TRUE(quad.empty());
    // Nothing without a route record: a plain line, no object at all.
    host::ObjectId plain;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        plain = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0)));
    }
    EXPECT_EQ(BuildPartOutlineQuad(plain, quad), 0);
    EXPECT_EQ(BuildPartOutlineQuad(host::ObjectId(), quad), 0);
}

TEST_F(OutlineLinesTest, APiecesOutlinePointsAreItsGapsFollowedByItsOutline)
{
    const host::ObjectId lower = Piece({0, 0, 0}, {1000, 0, 0}, L"2500");
    std::vector<host::Point3d> points{{1, 1, 1}};
    const int uncut = GetRouteOutlinePoints(lower, points);
    EXPECT_EQ(uncut, 4) << "no gap: the corners of its extents";
    // Crosses the lower piece at (500, 0), halfway along it.
    const host::ObjectId upper = Piece({500, -500, 0}, {500, 500, 0}, L"2800");
    // The upper piece comes first and the one to be cut second. This must run before the gaps are
    // read, since it is what makes them.
    ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
    std::vector<host::Point3d> gaps;
    ASSERT_EQ(ReadPartGapPoints(lower, gaps), 0);
    // Fixes the count at four, which the sum of eight below is built on.
    ASSERT_EQ(gaps.size(), 4u);
    // Four gap points and then the four outline corners. A caller has to know the number of gap
    // points to find where the outline begins.
    EXPECT_EQ(GetRouteOutlinePoints(lower, points), 8);
    for (std::size_t i = 0; i < gaps.size(); ++i)
        ExpectAt(points[i], gaps[i]);
    EXPECT_EQ(GetRouteOutlinePoints(host::ObjectId(), points), 0);
}

}  // namespace
}  // namespace tarvo::testing

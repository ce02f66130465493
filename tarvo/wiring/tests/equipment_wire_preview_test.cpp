// The equipment drag's preview of the standard-equipment wiring, driven by scripted cursor moves:
// the rows kept while the direction stays, the pieces of each wire and their records.
#include "tarvo/wiring/equipment_wire_preview.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::wiring {
namespace {

// The ids are distinct and made up from bits, with 7 in the upper half and 100 + i in the lower.
// No drawing is opened here; the tests use these ids as record text.
host::ObjectIdList PartIds(int count)
{
    host::ObjectIdList ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(host::ObjectId::FromBits((7ull << 32) | static_cast<unsigned>(100 + i)));
    return ids;
}

// Returns the first string stored with code 1000 under the given application name, or an empty
// text when there is none. A missing record and an empty one therefore look the same to the
// callers.
std::wstring RecordOf(const host::Entity& piece, const wchar_t* app)
{
    for (const host::CodedValue& value : piece.XData(app))
        if (value.code == 1000)
            return std::get<std::wstring>(value.value);
    return {};
}

// Leaves the connection point at the part's own point, so the expected wire ends can be written
// down directly from the part coordinates.
const NearConnectPoint kAtThePoint = [](host::ObjectId, const host::Point3d& p) { return p; };

// The parts are listed out of order along x, 0, 2000, 1000, so a correct row has to be sorted by
// position. The fourth is just 1 away from the line through the others, which is enough to keep it
// out of a row at 0 degrees.
struct Row {
    std::vector<std::optional<host::Point3d>> points{
        host::Point3d(0, 0, 0), host::Point3d(2000, 0, 0), host::Point3d(1000, 0, 0),
        host::Point3d(1500, 1, 0)};
    host::ObjectIdList ids = PartIds(4);
};

TEST(EquipmentWirePreview, ThreeInARowGetTwoDirectWiresAndThePartOffTheRowNone)
{
    const Row row;
    EquipmentWiringRows rows;
    ASSERT_TRUE(rows.Update(0, row.points, {}));
    ASSERT_EQ(rows.Rows().size(), 1u);
    // The items are indexes into the points, ordered along the row: x 0, 1000, 2000 are parts 0, 2
    // and 1. The wires join neighbours in this order, not in the order of the list.
    EXPECT_EQ(rows.Rows()[0].items, (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(rows.Used()[3], 0);

    // The values for angle and radius, and the cursor 300 above the row, must leave a direct wire
    // straight.
    EquipmentWireSettings settings{kDirectWire, 90, 150, 0, false};
    const auto pieces =
        BuildEquipmentWirePieces(rows.Rows(), row.ids, settings, {500, 300, 0}, kAtThePoint);
    ASSERT_EQ(pieces.size(), 2u);
    // The last two columns are indexes into the row's ids. Part 2 ends the first wire and starts
    // the second, so its id must appear in E_KIKI2 of one and E_KIKI1 of the other.
    const struct {
        double startX, endX;
        int first, second;
    } wires[] = {{0, 1000, 0, 2}, {1000, 2000, 2, 1}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto* line = dynamic_cast<const host::Line*>(pieces[i].get());
        ASSERT_NE(line, nullptr);
        EXPECT_DOUBLE_EQ(line->Start().x, wires[i].startX);
        EXPECT_DOUBLE_EQ(line->End().x, wires[i].endX);
        EXPECT_EQ(RecordOf(*line, L"E_SIZE"), kSizeNoteText);
        // The group record is the number of the wire within the preview, counted from 0. Pieces of
        // one bent wire share it, which is how they can be told from those of the next wire.
        EXPECT_EQ(RecordOf(*line, L"E_GROUP"), std::to_wstring(i));
        EXPECT_EQ(RecordOf(*line, L"E_KIKI1"),
                  std::to_wstring(row.ids[static_cast<std::size_t>(wires[i].first)].Bits()));
        EXPECT_EQ(RecordOf(*line, L"E_KIKI2"),
                  std::to_wstring(row.ids[static_cast<std::size_t>(wires[i].second)].Bits()));
        EXPECT_EQ(RecordOf(*line, L"E_SHIN1"),
                  wires[i].startX == 0 ? L"0.000000|0.000000" : L"1000.000000|0.000000");
    }
}

TEST(EquipmentWirePreview, RowsAreCollectedOnlyWhenTheDirectionChanges)
{
    const Row row;
    EquipmentWiringRows rows;
    const EquipmentWireSettings settings{kTwoBends60, 60, 50, 0, true};
    // The cursor changes with each move but the row direction stays 0. The pieces are built anew
    // for each position, while the rows are collected once for all thousand moves.
    for (int move = 0; move < 1000; ++move) {
        (void)rows.Update(0, row.points, {});
        const auto pieces = BuildEquipmentWirePieces(
            rows.Rows(), row.ids, settings, {500, 100.0 + move, 0}, kAtThePoint);
        ASSERT_FALSE(pieces.empty());
    }
    EXPECT_EQ(rows.Collections(), 1);
    // The return value reports that rows were collected, not that any were found: the new
    // direction gives true although the result is empty.
    EXPECT_TRUE(rows.Update(90, row.points, {}));
    EXPECT_TRUE(rows.Rows().empty()) << "no two parts lie on a vertical line";
    EXPECT_EQ(rows.Collections(), 2);
    // Clearing must also forget the direction kept from the last update. Otherwise the next call
    // with 90 degrees would count as unchanged and leave the rows empty.
    rows.Clear();
    EXPECT_TRUE(rows.Update(90, row.points, {})) << "cleared rows are collected again";
}

// Expected numbers of straight pieces and of arcs for one bend radius.
struct BendCase {
    const char* name;
    double radius;
    int lines;
    int arcs;
};

TEST(EquipmentWirePreview, TwoBendsKeepTheirStraightPiecesWhenTheRadiusDoesNotFit)
{
    const std::vector<std::optional<host::Point3d>> points{host::Point3d(0, 0, 0),
                                                           host::Point3d(1000, 0, 0)};
    EquipmentWiringRows rows;
    (void)rows.Update(0, points, {});
    // The sloping piece rises 200 at 60 degrees and is about 231 long. A radius of 50 takes 50 *
    // tan 30, about 29, from it and fits. A radius of 5000 would take about 2887, so the bends
    // stay sharp and the three lines remain.
    const BendCase cases[] = {
        {"fitting radius", 50, 3, 2}, {"radius too large", 5000, 3, 0}, {"no radius", 0, 3, 0}};
    for (const BendCase& c : cases) {
        SCOPED_TRACE(c.name);
        const EquipmentWireSettings settings{kTwoBends60, 60, c.radius, 0, false};
        const auto pieces =
            BuildEquipmentWirePieces(rows.Rows(), PartIds(2), settings, {500, 200, 0}, kAtThePoint);
        int lines = 0;
        int arcs = 0;
        for (const auto& piece : pieces) {
            lines += dynamic_cast<const host::Line*>(piece.get()) != nullptr ? 1 : 0;
            arcs += dynamic_cast<const host::Arc*>(piece.get()) != nullptr ? 1 : 0;
            EXPECT_EQ(RecordOf(*piece, L"E_GROUP"), L"0");
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(arcs, c.arcs);
        // The wire rises from the first part at 60 degrees to the cursor's height.
        const auto* first = dynamic_cast<const host::Line*>(pieces.front().get());
        ASSERT_NE(first, nullptr);
        EXPECT_NEAR(first->Start().x, 0, 1e-9);
        // An arc shortens the first line, so its end is the corner itself only when there are no
        // arcs. That corner is at x 200 / tan 60 = 115.47.
        if (c.arcs == 0) {
            EXPECT_NEAR(first->End().y, 200, 1e-6);
            EXPECT_NEAR(first->End().x, 200 / std::tan(60 * 3.14159265358979323846 / 180), 1e-6);
        }
        // The pieces are in order along the wire, so the last one is a line that ends at the
        // second part.
        const auto* last = dynamic_cast<const host::Line*>(pieces.back().get());
        ASSERT_NE(last, nullptr);
        EXPECT_NEAR(last->End().x, 1000, 1e-9);
    }
}

TEST(EquipmentWirePreview, ACursorBelowTheRowBendsTheWiresBelowIt)
{
    const std::vector<std::optional<host::Point3d>> points{host::Point3d(0, 0, 0),
                                                           host::Point3d(1000, 0, 0)};
    EquipmentWiringRows rows;
    (void)rows.Update(0, points, {});
    const host::ObjectIdList ids = PartIds(2);
    // The radius is 0, so the wire consists of its three lines and the middle one has index 1.
    const EquipmentWireSettings settings{kTwoBends90, 90, 0, 0, false};
    const auto pieces = BuildEquipmentWirePieces(rows.Rows(), ids, settings, {500, -300, 0},
                                                 kAtThePoint);
    ASSERT_EQ(pieces.size(), 3u);
    const auto* middle = dynamic_cast<const host::Line*>(pieces[1].get());
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(middle->Start().y, -300, 1e-6);
    EXPECT_NEAR(middle->End().y, -300, 1e-6);
    // Taken the other way round: the wire starts at the second part.
    EXPECT_EQ(RecordOf(*pieces[0], L"E_KIKI1"), std::to_wstring(ids[1].Bits()));
}

TEST(EquipmentWirePreview, InFreeModeEachWireBendsToTheCursorsLineAlongTheRowAxis)
{
    // Parts at different heights form one row along x; every wire's middle piece runs on the
    // cursor's horizontal line.
    const std::vector<std::optional<host::Point3d>> points{
        host::Point3d(0, 0, 0), host::Point3d(1000, 200, 0), host::Point3d(2000, -100, 0)};
    EquipmentWiringRows rows;
    (void)rows.Update(0, points, {true, 0});
    // The heights 0, 200 and -100 would not make a row in the normal mode at 0 degrees; with the
    // free mode passed to Update they do.
    ASSERT_EQ(rows.Rows().size(), 1u);
    // The last two values repeat the free mode and the axis given to Update. The pieces are built
    // from rows collected under the same mode.
    EquipmentWireSettings settings{kTwoBends90, 90, 0, 0, false, true, 0};
    const auto pieces =
        BuildEquipmentWirePieces(rows.Rows(), PartIds(3), settings, {700, 600, 0}, kAtThePoint);
    // Three parts give two wires of three lines each, so the middle lines have the indexes 1 and
    // 4.
    ASSERT_EQ(pieces.size(), 6u);
    for (const std::size_t middle : {1u, 4u}) {
        const auto* line = dynamic_cast<const host::Line*>(pieces[middle].get());
        ASSERT_NE(line, nullptr);
        EXPECT_NEAR(line->Start().y, 600, 1e-6);
        EXPECT_NEAR(line->End().y, 600, 1e-6);
        EXPECT_EQ(RecordOf(*line, L"E_SIZE"), kSizeNoteText);
    }
    // Below the row: each wire bends down to the cursor's line.
    const auto below =
        BuildEquipmentWirePieces(rows.Rows(), PartIds(3), settings, {700, -800, 0}, kAtThePoint);
    ASSERT_EQ(below.size(), 6u);
    const auto* middle = dynamic_cast<const host::Line*>(below[1].get());
    ASSERT_NE(middle, nullptr);
    EXPECT_NEAR(middle->Start().y, -800, 1e-6);
    EXPECT_NEAR(middle->End().y, -800, 1e-6);
}

TEST(EquipmentWirePreview, InFreeModeWireEndsBendingOppositeWaysMeetTheirBendsAtTheArcEnds)
{
    // The cursor's line passes between the two parts' heights, so one end of the wire bends up
    // and the other down: the lines at the bend that turns back end and start at its arc's
    // start-angle and end-angle points.
    const struct {
        const char* what;
        host::Point3d first, second;
        std::size_t arcAt, before, after;
    } cases[] = {
        {"first end up, second down", {0, 0, 0}, {1000, 500, 0}, 3, 2, 4},
        {"first end down, second up", {0, 500, 0}, {1000, 0, 0}, 1, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::optional<host::Point3d>> points{c.first, c.second};
        EquipmentWiringRows rows;
        (void)rows.Update(0, points, {true, 0});
        ASSERT_EQ(rows.Rows().size(), 1u);
        // The cursor's line at y 250 is halfway between the heights 0 and 500. A right-angled bend
        // takes its radius of 100 from both lines it joins, so 150 is left of each upright and 800
        // of the middle line, and both arcs fit.
        EquipmentWireSettings settings{kTwoBends90, 90, 100, 0, false, true, 0};
        const auto pieces = BuildEquipmentWirePieces(rows.Rows(), PartIds(2), settings,
                                                     {500, 250, 0}, kAtThePoint);
        ASSERT_EQ(pieces.size(), 5u);
        const auto* arc = dynamic_cast<const host::Arc*>(pieces[c.arcAt].get());
        const auto* before = dynamic_cast<const host::Line*>(pieces[c.before].get());
        const auto* after = dynamic_cast<const host::Line*>(pieces[c.after].get());
        ASSERT_TRUE(arc && before && after);
        const auto start = arc->StartPoint();
        const auto end = arc->EndPoint();
        // The arc's end points are optional values, so they are checked before they are read.
        ASSERT_TRUE(start && end);
        EXPECT_NEAR(before->End().DistanceTo(*start), 0, 1e-6);
        EXPECT_NEAR(after->Start().DistanceTo(*end), 0, 1e-6);
        // The middle line runs on the cursor's line.
        const auto* middle = dynamic_cast<const host::Line*>(pieces[2].get());
        ASSERT_NE(middle, nullptr);
        EXPECT_NEAR(middle->Start().y, 250, 1e-6);
        EXPECT_NEAR(middle->End().y, 250, 1e-6);
    }
}

TEST(EquipmentWirePreview, TheBaseLineRunsRedAlongTheFirstRow)
{
    const Row row;
    EquipmentWiringRows rows;
    // Without rows there is no base line, and the caller gets a null pointer instead of an empty
    // polyline.
    EXPECT_EQ(EquipmentRowBaseLine(rows.Rows()), nullptr);
    (void)rows.Update(0, row.points, {});
    const auto line = EquipmentRowBaseLine(rows.Rows());
    const auto* polyline = dynamic_cast<const host::Polyline*>(line.get());
    ASSERT_NE(polyline, nullptr);
    // The line has just the two outer parts as vertices. The part at x 1000 lies between them and
    // adds none.
    ASSERT_EQ(polyline->NumVerts(), 2);
    EXPECT_DOUBLE_EQ(polyline->PointAt(0).value().x, 0);
    EXPECT_DOUBLE_EQ(polyline->PointAt(1).value().x, 2000);
    EXPECT_EQ(polyline->ColorIndex(), 1);
}

TEST(EquipmentWirePreview, NoRecordsAreWrittenWhileTheDragRuns)
{
    const Row row;
    EquipmentWiringRows rows;
    (void)rows.Update(0, row.points, {});
    for (const wchar_t* shape : {kDirectWire, kTwoBends45, kTwoBends90}) {
        // The flag true in fifth place marks a running drag. The pieces are built as usual but
        // carry no records; with false in the other tests the same call writes them.
        const EquipmentWireSettings settings{shape, 45, 30, 20, true};
        const auto pieces =
            BuildEquipmentWirePieces(rows.Rows(), row.ids, settings, {500, 250, 0}, kAtThePoint);
        ASSERT_FALSE(pieces.empty());
        for (const auto& piece : pieces)
            EXPECT_TRUE(piece->XData().empty());
    }
    const EquipmentWireSettings unknown{L"", 90, 0, 0, false};
    EXPECT_TRUE(BuildEquipmentWirePieces(rows.Rows(), row.ids, unknown, {}, kAtThePoint).empty());
}

}  // namespace
}  // namespace tarvo::wiring

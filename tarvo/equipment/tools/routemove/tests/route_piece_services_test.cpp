// The route-piece routines the moves share: end marks turned onto a new piece, the choice between
// two rebuilt pieces, the length attribute, part classes by name, properties copied between
// pieces, the arc radius of a part and showing or hiding an entity.
#include "tarvo/equipment/tools/routemove/lump_move_item.h"
#include "tarvo/equipment/tools/routemove/route_piece_services.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using equipment::LumpMoveItem;
using equipment::LumpMoveList;

// Checks the route-piece routines by laying small parts with the fixture's builder, calling one
// routine, and reading the outcome back from the drawing's objects and their attribute records.
// The helpers prepare and read parts: one strips the attribute record the builder adds, one makes
// a mark without records on top of that, and two read back whether an entity is still there and
// what length text it carries. The tables of cases reuse one drawing, so parts of earlier cases
// are still in it when a later case runs. A returned status is checked together with its effect
// where a routine could succeed without changing anything.
class RoutePieceServicesTest : public RouteDrawingTest {
protected:
    // Gives the part one connection point, at its own position, no route kind and no attribute
    // record. IsEndMarkBlock refuses a part that misses one of these, as
    // EndMarksAreOnePointPartsWithoutRecords shows.
    host::ObjectId EndMarkAt(const host::Point3d& at)
    {
        return WithoutRecords(builder->PartAt(L"EM-1", at, {at}, std::nullopt));
    }
    // The builder gives every part a KX_ATTR record; some parts carry none.
    static host::ObjectId WithoutRecords(host::ObjectId part)
    {
        // Writing an empty list is the way the record is taken off. The check is not fatal, so the
        // part is returned even when the write fails.
        EXPECT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, {}),
                  hostutil::XDataWrite::Written);
        return part;
    }
    // An erased entity no longer opens, while a hidden one still does, so this tells erased from
    // merely hidden.
    static bool Exists(host::ObjectId id)
    {
        return static_cast<bool>(host::OpenForRead<host::Entity>(id));
    }
    static std::wstring Length(host::ObjectId id)
    {
        host::StringList record;
        (void)hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, record);
        for (const std::wstring& element : record) {
            if (element.starts_with(L"S304|")) {
                // The search starts behind the five characters "S304|". In "S304|100|" it finds
                // the bar at 8 and takes 3 characters, "100". Without a closing bar the count
                // becomes huge and substr takes the rest.
                const std::size_t end = element.find(L'|', 5);
                return element.substr(5, end - 5);
            }
        }
        return L"<none>";
    }
};

TEST_F(RoutePieceServicesTest, EndMarkFollowsTheNewPieceMirroredWhenItPointsLeftOrDown)
{
    struct Case {
        const char* what;
        host::Point3d from, to;
        bool mirrored;
        double rotationDeg;
    };
    // A mirrored mark already points the opposite way, so its rotation is the piece's direction
    // less 180: a piece pointing 180 gives 0 and one pointing 270 gives 90. Directions 0 and 90
    // are used as they are, without mirroring.
    const Case cases[] = {
        {"pointing 180", {500, 0, 0}, {400, 0, 0}, true, 0},
        {"pointing 270", {500, 500, 0}, {500, 400, 0}, true, 90},
        {"pointing 90", {800, 0, 0}, {800, 100, 0}, false, 90},
        {"pointing 0", {900, 0, 0}, {1000, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId oldPiece =
            builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, 3, {{L"S304", L"100"}});
        const host::ObjectId mark = EndMarkAt({0, 0, 0});
        // The group ties this case's mark to this case's old piece; marks of earlier cases lie in
        // groups of their own.
        builder->Group(L"*", {oldPiece, mark}, false);
        const host::ObjectId newPiece = builder->Piece(L"RT-1", c.from, c.to, 3);

        LumpMoveList list;
        list.Append(oldPiece);
        LumpMoveItem& markItem = list.Append(mark);
        // Set beforehand so that the check below can see it cleared: a mark carried over to the
        // new piece must not be erased along with the old one.
        markItem.eraseAtEnd = true;
        equipment::MoveEndMarks(list.First(), oldPiece, newPiece);

        auto reference = host::OpenForRead<host::BlockReference>(mark);
        ASSERT_TRUE(reference);
        // The mark stood at the old piece's start, so it has to land on the new piece's start and
        // not on its end.
        EXPECT_NEAR(reference->Position().DistanceTo(c.from), 0, 1e-9);
        EXPECT_EQ(reference->ScaleFactors().sx < 0, c.mirrored);
        EXPECT_NEAR(reference->RotationRad(), host::DegToRad(c.rotationDeg), 1e-9);
        EXPECT_TRUE(markItem.done);
        EXPECT_FALSE(markItem.eraseAtEnd);
    }
}

TEST_F(RoutePieceServicesTest, EndMarkOfPieceWithoutGroupStaysWhereItIs)
{
    // This piece gets neither a group nor a route kind, and the move list passed below is null, so
    // nothing leads from the piece to the mark although both share the point (0, 0).
    const host::ObjectId oldPiece = builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, std::nullopt);
    const host::ObjectId mark = EndMarkAt({0, 0, 0});
    const host::ObjectId newPiece = builder->Piece(L"RT-1", {500, 0, 0}, {400, 0, 0}, 3);
    equipment::MoveEndMarks(nullptr, oldPiece, newPiece);
    auto reference = host::OpenForRead<host::BlockReference>(mark);
    EXPECT_NEAR(reference->Position().DistanceTo({0, 0, 0}), 0, 1e-9);
    EXPECT_GT(reference->ScaleFactors().sx, 0);
}

TEST_F(RoutePieceServicesTest, SelectRouteKeepsTheCandidateReachingTheFarEndWithinOneUnit)
{
    struct Case {
        const char* what;
        // The far end of the replaced piece is at x = 1000, so the distance tested is the reach
        // less 1000.
        double reach;      // where candidate 1 ends
        bool keepsSecond;  // else candidate 0 is kept
        // Tells whether the candidate that was not kept is erased. It matters for the second
        // candidate alone, because the first is expected to be gone exactly when the second is
        // kept.
        bool erases;
    };
    // The limit of one unit is inclusive: 1001 still counts as reaching the end. At 1001.5 no
    // candidate is recognised, so the first is kept as a fallback and the second stays in the
    // drawing too.
    const Case cases[] = {
        {"1.0 apart coincides", 1001, true, true},
        {"exactly at the end", 1000, true, true},
        {"1.5 apart is unknown", 1001.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId replaced = builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 2);
        // Ends at 500, halfway, so it never reaches the far end by itself.
        const host::ObjectId first = builder->Piece(L"RT-1", {0, 0, 0}, {500, 0, 0}, 2);
        const host::ObjectId second = builder->Piece(L"RT-1", {500, 0, 0}, {c.reach, 0, 0}, 2);
        std::vector<host::Point3d> points{{0, 0, 0}, {1000, 0, 0}};
        host::ObjectIdList candidates{first, second};
        host::ObjectId kept;
        equipment::SelectRoute(replaced, points, candidates, kept);
        EXPECT_EQ(kept, c.keepsSecond ? second : first);
        EXPECT_EQ(Exists(first), !c.keepsSecond);
        EXPECT_EQ(Exists(second), c.keepsSecond || !c.erases);
        // Both lists are emptied by the call, so a caller that needs the candidates afterwards has
        // to copy them first.
        EXPECT_TRUE(points.empty());
        EXPECT_TRUE(candidates.empty());
    }
}

TEST_F(RoutePieceServicesTest, SelectRouteWithOneCandidateTakesIt)
{
    const host::ObjectId replaced = builder->Piece(L"RT-1", {0, 0, 0}, {1000, 0, 0}, 2);
    // Lies 2000 units beyond the far end and is taken all the same: with a single candidate the
    // distance plays no part.
    const host::ObjectId only = builder->Piece(L"RT-1", {3000, 0, 0}, {3500, 0, 0}, 2);
    std::vector<host::Point3d> points{{0, 0, 0}, {1000, 0, 0}};
    host::ObjectIdList candidates{only};
    host::ObjectId kept;
    equipment::SelectRoute(replaced, points, candidates, kept);
    EXPECT_EQ(kept, only);
    EXPECT_TRUE(Exists(only));
}

TEST_F(RoutePieceServicesTest, PieceLengthIsRoundedToTheNearestWholeUnit)
{
    struct Case {
        double length;
        const wchar_t* written;
    };
    // A half goes up, so 999.5 becomes 1000 while 999.4 becomes 999. The pieces start at x = 10
    // and carry the length "1", so neither an end coordinate nor the old value can pass for the
    // result.
    for (const Case& c : {Case{999.5, L"1000"}, Case{999.4, L"999"}, Case{12, L"12"}}) {
        SCOPED_TRACE(c.length);
        const host::ObjectId piece =
            builder->Piece(L"RT-1", {10, 20, 0}, {10 + c.length, 20, 0}, 2, {{L"S304", L"1"}});
        EXPECT_TRUE(equipment::UpdatePieceLength(piece));
        EXPECT_EQ(Length(piece), c.written);
    }
}

TEST_F(RoutePieceServicesTest, PieceLengthNeedsTwoLengthPointsAndAnAttributeRecord)
{
    // Has its length points but no record to write the length into.
    const host::ObjectId withoutRecord =
        builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, std::nullopt);
    EXPECT_FALSE(equipment::UpdatePieceLength(withoutRecord));
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-2";
    spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
    // One length point gives no distance. The connection points are 100 apart, so falling back on
    // them would show as "100" instead of the "7" that has to stay.
    spec.lengthMarks = {{0, 0, 0}};
    spec.linkKind = 2;
    spec.attributes = {{L"S304", L"7"}};
    const host::ObjectId oneMark = builder->Place(spec);
    EXPECT_FALSE(equipment::UpdatePieceLength(oneMark));
    EXPECT_EQ(Length(oneMark), L"7");
}

TEST_F(RoutePieceServicesTest, PartClassFollowsTheNameAndForHyphenSymbolsTheRouteKind)
{
    struct Case {
        const wchar_t* name;
        std::optional<int> kind;
        int expected;
    };
    // "RB-12" gives 3 with kind 2 but 2 with kind 3, so the kind decides for that prefix, whereas
    // "RBL" and "RBT" names have a class of their own. "rt-1" gives -1 because upper and lower
    // case are told apart.
    const Case cases[] = {
        {L"KK-PUMP", 0, 0},  {L"RT-1", 2, 1},   {L"RBL4-000", 1, 2}, {L"RB-12", 2, 3},
        {L"RB-12", 3, 2},    {L"RBT-1", 3, 3},  {L"RB", 3, 3},       {L"XX-1", 2, -1},
        {L"rt-1", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId part = builder->PartAt(c.name, {0, 0, 0}, {{0, 0, 0}}, c.kind);
        EXPECT_EQ(equipment::GetPartClassByName(part), c.expected);
    }
}

TEST_F(RoutePieceServicesTest, PropertiesFromASourceWithoutRecordsAreCopiedWithSuccess)
{
    {
        // The layer has to be in the table before a part is placed on it; the braces end the write
        // access to the table first.
        auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"WIRE-A")));
    }
    kxcomn_test::PartSpec plain;
    plain.name = L"RT-9";
    plain.connectMarks = {{0, 0, 0}, {10, 0, 0}};
    plain.layer = L"WIRE-A";
    const host::ObjectId source = WithoutRecords(builder->Place(plain));
    {
        // Layer and colour are both set away from what the target has, so the copy can be seen in
        // each.
        auto reference = host::OpenForWrite<host::Entity>(source);
        ASSERT_EQ(reference->SetColorIndex(3), host::Status::Ok);
    }
    const host::ObjectId target =
        builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, 3, {{L"S304", L"100"}});

    // Having no records to copy is not an error. The result is Ok and the target's own records
    // survive, unlike in the next test, where the source has a record.
    EXPECT_EQ(equipment::CopyPieceProperties(source, target), host::Status::Ok);
    auto reference = host::OpenForRead<host::Entity>(target);
    EXPECT_EQ(reference->Layer(), L"WIRE-A");
    EXPECT_EQ(reference->ColorIndex(), 3);
    EXPECT_EQ(Length(target), L"100") << "the target keeps its own records";
    EXPECT_NE(equipment::CopyPieceProperties(host::ObjectId{}, target), host::Status::Ok);
}

TEST_F(RoutePieceServicesTest, RecordsOfTheSourceReplaceTheTargets)
{
    const host::ObjectId source =
        builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, 3, {{L"S304", L"55"}});
    const host::ObjectId target =
        builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, 3, {{L"S304", L"100"}});
    EXPECT_EQ(equipment::CopyPieceProperties(source, target), host::Status::Ok);
    EXPECT_EQ(Length(target), L"55");
}

TEST_F(RoutePieceServicesTest, ArcRadiusOfThePartOr150)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-1";
    spec.connectMarks = {{0, 0, 0}, {10, 10, 0}};
    const host::ObjectId bend = builder->Place(spec);
    // Without an arc in the block the radius falls back to 150, which is also the answer for a
    // null id below.
    EXPECT_EQ(equipment::GetPartArcRadius(bend), 150.0) << "no arc yet";
    {
        auto reference = host::OpenForRead<host::BlockReference>(bend);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        // The arcs go into the block record, where the routine looks for them, not onto the
        // reference. The radius 10 one is both the first added and the smaller of the two, and it
        // is the one reported.
        ASSERT_TRUE(block->AppendEntity(
            std::make_unique<host::Arc>(host::Point3d{0, 10, 0}, host::Vector3d(0, 0, 1), 10.0, 0.0, 1.5)));
        ASSERT_TRUE(block->AppendEntity(
            std::make_unique<host::Arc>(host::Point3d{0, 10, 0}, host::Vector3d(0, 0, 1), 20.0, 0.0, 1.5)));
    }
    EXPECT_EQ(equipment::GetPartArcRadius(bend), 10.0);
    EXPECT_EQ(equipment::GetPartArcRadius(host::ObjectId{}), 150.0);
}

TEST_F(RoutePieceServicesTest, EndMarksAreOnePointPartsWithoutRecords)
{
    EXPECT_TRUE(equipment::IsEndMarkBlock(EndMarkAt({5, 5, 0})));
    // Each of the three refused parts breaks one condition alone: a route kind, an attribute, a
    // second connection point.
    EXPECT_FALSE(equipment::IsEndMarkBlock(builder->PartAt(L"EM-1", {0, 0, 0}, {{0, 0, 0}}, 3)));
    EXPECT_FALSE(equipment::IsEndMarkBlock(
        builder->PartAt(L"EM-1", {0, 0, 0}, {{0, 0, 0}}, std::nullopt, {{L"S001", L"x"}})));
    EXPECT_FALSE(equipment::IsEndMarkBlock(
        builder->PartAt(L"EM-1", {0, 0, 0}, {{0, 0, 0}, {5, 0, 0}}, std::nullopt)));
}

TEST_F(RoutePieceServicesTest, ShowEntityHidesAndShowsAgain)
{
    const host::ObjectId piece = builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, 2);
    equipment::ShowEntity(piece, false);
    // The opened entity is a temporary that is released at the end of the statement, before the
    // next call has to change the piece.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(piece)->IsVisible());
    equipment::ShowEntity(piece, true);
    EXPECT_TRUE(host::OpenForRead<host::Entity>(piece)->IsVisible());
    equipment::ShowEntity(host::ObjectId{}, false);  // nothing to do, no failure
}

TEST_F(RoutePieceServicesTest, LengthPointsAreLaidOnTheConnectionLine)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-3";
    spec.at = {100, 100, 0};
    spec.connectMarks = {{0, 0, 0}, {200, 0, 0}};
    // In the drawing these points are (110, 130) and (290, 80), 30 above and 20 below the
    // connection line at y = 100. Only the offset across the line is removed; the places along it
    // stay.
    spec.lengthMarks = {{10, 30, 0}, {190, -20, 0}};
    spec.linkKind = 3;
    const host::ObjectId piece = builder->Place(spec);
    equipment::AlignLengthPoints(piece);
    const auto marks = equipment::PartMarksOnLayer(piece, KXLENGTH_LAYER);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_NEAR(marks[0].DistanceTo({110, 100, 0}), 0, 1e-9);
    EXPECT_NEAR(marks[1].DistanceTo({290, 100, 0}), 0, 1e-9);
}

TEST_F(RoutePieceServicesTest, MoveListFindsItsItemsFromAnyItem)
{
    const host::ObjectId a = builder->Piece(L"RT-1", {0, 0, 0}, {100, 0, 0}, 2);
    const host::ObjectId b = EndMarkAt({5, 5, 0});
    LumpMoveList list;
    // The reference is used after the second Append, so the items of the list must not move when
    // it grows.
    LumpMoveItem& first = list.Append(a);
    LumpMoveItem& second = list.Append(b);
    LumpMoveItem* found = nullptr;
    EXPECT_TRUE(second.FindItem(a, &found));
    EXPECT_EQ(found, &first);
    EXPECT_TRUE(first.FindItem(b, &found));
    EXPECT_EQ(found, &second);
    // The pointer still holds the second item here, so the null below shows that a failed search
    // resets it.
    EXPECT_FALSE(first.FindItem(host::ObjectId{}, &found));
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(second.first, &first);
    EXPECT_NEAR(equipment::MidPoint3d({0, 2, 4}, {10, 4, -4}).DistanceTo({5, 3, 0}), 0, 1e-12);
}

}  // namespace
}  // namespace tarvo::testing

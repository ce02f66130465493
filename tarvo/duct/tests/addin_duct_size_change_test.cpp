// The add-in interface's route size change on duct routes, found by name in the loaded Tarvo.arx
// as an add-in binds it: round and flexible-duct runs take the new diameter, rectangular ducts
// the new width and height (piece by piece with QM_PICKUP), and sizes that are no positive
// number change nothing.
#include "duct_route_builder.h"

#include "tarvo/app/tests/addin_fixture.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/attribute_data.h"

#include "host/base/modules.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::ObjectIdList;
using host::Point3d;

using RouteSizeChangeFn = void(int, const wchar_t*, const wchar_t*, ObjectIdList*,
                               std::vector<Point3d>*, ObjectIdList*, ObjectIdList*, int);

// Calls the exported size change through a function pointer, on routes built in a new drawing.
// Each test runs Load first, since builder and change are null until then, and then builds its
// pieces, fills the lists and makes the call. The outcome is read back from the drawing
// (attributes, end points, whether a piece can still be opened) and from the lists, which are
// passed by address and may come back altered.
class AddInDuctSizeChangeTest : public AddInTest {
protected:
    // Loads the plug-in with the [ｵﾌﾟｼｮﾝ] lines given and finds the export; false, with the
    // failure recorded, when either does not come.
    bool Load(const std::string& options = "")
    {
        // Comes before the plug-in is loaded, so that the options are in place when it starts.
        UseSettingsText("", options);
        host::ModuleHandle tarvo;
        host::Database* db = NewDrawingWithPlugIn(tarvo);
        if (db == nullptr)
            return false;
        // The builder is made on this drawing's database, hence only after the null check.
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(*db);
        // A lookup by name cannot check the signature, so RouteSizeChangeFn has to match the
        // export parameter for parameter; a mismatch would show only as a broken call.
        change = host::FindExportAs<RouteSizeChangeFn*>(tarvo, "KXAddinSizeChange");
        if (change == nullptr)
            ADD_FAILURE() << "no export KXAddinSizeChange";
        return change != nullptr;
    }
    void TearDown() override
    {
        // The builder works on the fixture's drawing, so it goes before the base class tears that
        // down.
        builder.reset();
        AddInTest::TearDown();
    }

    // A straight piece along x at height y with diameter 200 in S120. Pieces that share an end,
    // such as 0 to 1000 and 1000 to 2000, make up one run.
    ObjectId RoundPiece(double from, double to, double y)
    {
        const ObjectId piece =
            builder->Piece(L"RT-R01", {from, y, 0}, {to, y, 0}, 2,
                           {{L"S120", L"200"}, {L"S401", L"2500"}, {L"S304", L"1000"}});
        builder->SetLink(piece, L"2|丸ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|0|");
        return piece;
    }
    static std::wstring Attr(ObjectId id, const wchar_t* item)
    {
        // A new reader for each call, so a value read before the change is not carried over.
        CAttributeData attributes;
        return attributes.GetValueAttID(id, item);
    }
    // A piece that cannot be opened for reading counts as gone, which is how the tests see that it
    // was merged away.
    static bool Exists(ObjectId id) { return static_cast<bool>(host::OpenForRead<host::Entity>(id)); }
    static bool HasEnd(ObjectId piece, const Point3d& end)
    {
        // Looks through all connection points, so the order of the ends does not matter; an end
        // within 0.05 of the expected point counts.
        for (const Point3d& p : tarvo::ConnectPointsOf(piece))
            if (p.DistanceTo(end) < 0.05)
                return true;
        return false;
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    // Points into the loaded plug-in, so it can be called only while that stays loaded.
    RouteSizeChangeFn* change = nullptr;
};

// Three touching pieces of 1000 must come back as one piece of 3000 with the new diameter, for
// both types that take a single size.
TEST_F(AddInDuctSizeChangeTest, RoundAndFlexibleDuctRunsBecomeOnePieceOfTheNewDiameter)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        int type;
    };
    const Case cases[] = {{"a round duct (type 1)", 1}, {"a flexible duct (type 3)", 3}};
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ObjectId a = RoundPiece(0, 1000, y);
        const ObjectId b = RoundPiece(1000, 2000, y);
        const ObjectId c3 = RoundPiece(2000, 3000, y);
        // parts names only the picked piece and members the whole run. That b and c3 vanish shows
        // that the change works on the run and not just on the pick.
        ObjectIdList parts{a};
        std::vector<Point3d> points{{500, y, 0}};
        ObjectIdList members{a, b, c3};
        ObjectIdList further;

        // The second size is null because a diameter needs only one.
        change(c.type, L"150", nullptr, &parts, &points, &members, &further, 0);

        EXPECT_EQ(Attr(a, L"S120"), L"150");
        EXPECT_TRUE(HasEnd(a, {0, y, 0}));
        // Piece a first ended at x 1000, so an end at 3000 shows that it was stretched over the
        // other two.
        EXPECT_TRUE(HasEnd(a, {3000, y, 0}));
        EXPECT_FALSE(Exists(b)) << "the run is one piece now";
        EXPECT_FALSE(Exists(c3));
        EXPECT_EQ(members, ObjectIdList{a}) << "the members are the parts of the new diameter";
        EXPECT_EQ(parts, ObjectIdList{a}) << "the caller's parts are its own";
        // The first case's piece stays in the drawing, so the next run is laid 1000 further up,
        // where the two cannot join.
        y += 1000;
    }
}

TEST_F(AddInDuctSizeChangeTest, ARectangularDuctTakesBothSizesAndTheOtherMembersKeepTheirs)
{
    ASSERT_TRUE(Load());
    // Type 2 names a rectangular duct; any type without a kind of its own changes as one.
    for (const int type : {2, 7}) {
        SCOPED_TRACE(type);
        // Types 2 and 7 give y 2000 and 7000, which keeps the two rounds apart in the one drawing.
        const double y = type * 1000.0;
        // The pieces leave a gap from x 2000 to 3000, and only the first goes into parts.
        const ObjectId first = builder->DuctPiece(L"RT-D01", {0, y, 0}, {2000, y, 0}, 400, 300, 2500);
        const ObjectId second =
            builder->DuctPiece(L"RT-D02", {3000, y, 0}, {5000, y, 0}, 400, 300, 2500);
        ObjectIdList parts{first};
        ObjectIdList members{first, second};
        ObjectIdList further;

        // No points are passed here; the change has to manage with the null pointer.
        change(type, L"600", L"200", &parts, nullptr, &members, &further, 0);

        EXPECT_EQ(Attr(first, L"S121"), L"600");
        EXPECT_EQ(Attr(first, L"S122"), L"200");
        EXPECT_TRUE(HasEnd(first, {0, y, 0}));
        EXPECT_TRUE(HasEnd(first, {2000, y, 0}));
        EXPECT_EQ(Attr(second, L"S121"), L"400");
        EXPECT_EQ(Attr(second, L"S122"), L"300");
        // Two members went in and one comes back: the list is rewritten to what was changed, not
        // merely added to.
        EXPECT_EQ(members, ObjectIdList{first}) << "the members hold the changed piece";
    }
}

// The counterpart of the test before: parts again names only the first duct, yet with the option
// on the second must change too, because it is a member.
TEST_F(AddInDuctSizeChangeTest, WithQuantityPickUpEveryStraightPieceOfTheRouteChangesByItself)
{
    ASSERT_TRUE(Load("QM_PICKUP=ON"));
    const ObjectId first = builder->DuctPiece(L"RT-D01", {0, 0, 0}, {2000, 0, 0}, 400, 300, 2500);
    const ObjectId second = builder->DuctPiece(L"RT-D02", {3000, 0, 0}, {5000, 0, 0}, 400, 300, 2500);
    // Not a straight piece: the per-piece change passes it by.
    const ObjectId riser = builder->Fitting(L"RBS-S01", {6000, 0, 0}, {{6000, 0, 0}}, {}, 400, 300,
                                            2500);
    ObjectIdList parts{first};
    ObjectIdList members{first, second, riser};
    ObjectIdList further;

    change(2, L"600", L"200", &parts, nullptr, &members, &further, 0);

    for (const ObjectId piece : {first, second}) {
        EXPECT_EQ(Attr(piece, L"S121"), L"600");
        EXPECT_EQ(Attr(piece, L"S122"), L"200");
    }
    // The riser is in members as well, so its old width shows that it was skipped, and the check
    // below that it was not erased.
    EXPECT_EQ(Attr(riser, L"S121"), L"400");
    EXPECT_TRUE(Exists(riser));
}

TEST_F(AddInDuctSizeChangeTest, ADuctSizeThatIsNoPositiveNumberChangesNothing)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        int type;
        const wchar_t* size;
        const wchar_t* second;
    };
    // Each row has at least one bad size. The rows with width 600 and a missing or unreadable
    // height matter most: the good width must not be applied by itself, so S121 has to stay 400.
    const Case cases[] = {
        {"a round diameter of letters", 1, L"abc", nullptr},
        {"a round diameter of 0", 1, L"0", nullptr},
        {"a negative flexible-duct diameter", 3, L"-150", nullptr},
        {"a rectangular duct without a height", 2, L"600", nullptr},
        {"a rectangular height of letters", 2, L"600", L"high"},
        {"a rectangular width of 0", 2, L"0", L"200"},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Round and rectangular pieces are built for every row, so a change that reaches the wrong
        // kind is caught too.
        const ObjectId round = RoundPiece(0, 1000, y);
        const ObjectId roundNext = RoundPiece(1000, 2000, y);
        const ObjectId rect = builder->DuctPiece(L"RT-D01", {3000, y, 0}, {5000, y, 0}, 400, 300, 2500);
        const ObjectId first = c.type == 2 ? rect : round;
        ObjectIdList parts{first};
        ObjectIdList members = c.type == 2 ? ObjectIdList{rect} : ObjectIdList{round, roundNext};
        // Copied before the call, since the call can rewrite members through its pointer.
        const ObjectIdList before = members;
        ObjectIdList further;

        change(c.type, c.size, c.second, &parts, nullptr, &members, &further, 0);

        EXPECT_EQ(Attr(round, L"S120"), L"200");
        // The neighbour still being there shows that a refused diameter does not merge the run
        // either.
        EXPECT_TRUE(Exists(roundNext));
        EXPECT_EQ(Attr(rect, L"S121"), L"400");
        EXPECT_EQ(Attr(rect, L"S122"), L"300");
        EXPECT_EQ(members, before);
        y += 1000;
    }
}

}  // namespace
}  // namespace tarvo::testing

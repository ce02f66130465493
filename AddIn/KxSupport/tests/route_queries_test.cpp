// Route queries asked of pieces built in test code through the real Tarvo.arx, the fall-backs
// without it, and the member list written onto a symbol and its members.
#include "AddIn/KxSupport/route/route_queries.h"

#include "AddIn/KxSupport/app/support_mode.h"
#include "AddIn/KxSupport/route/member_list_writer.h"
#include "AddIn/KxSupport/route/route_end_points.h"
#include "AddIn/shared/tests/frame_fixture.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

namespace {

using namespace kxsupport;
using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// The round numbers keep the results easy to trace: half the height 200 is 100, which the height
// queries add to 2500 or 2700.
const Attributes kRectangular = {{L"S016", L"KAKU"},
                                 {L"S121", L"400"},
                                 {L"S122", L"200"},
                                 {L"S401", L"2500"},
                                 {L"SELV", L"2700"}};

class RouteQueries : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetSupportMode(kDuctMode);
        // Built into the document's drawing: the handles resolve in the working drawing.
        m_builder.emplace(*host::WorkingDatabase());
    }
    // The builder works on the fixture's drawing and must go before the base class takes that
    // drawing down.
    void TearDown() override
    {
        m_builder.reset();
        FrameFixture::TearDown();
    }
    host::ObjectId Piece(const std::wstring& name, int kind, const Attributes& attributes)
    {
        return m_builder->Piece(name, {0, 0, 0}, {1000, 0, 0}, kind, attributes);
    }
    // The return code is ignored, so an entity without the record gives an empty list. The checks
    // that nothing was written rely on that.
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        host::StringList items;
        (void)ApiComn_extractAttributesArrayID(id, app, &items, false);
        return items;
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder;
};

// RBSLU and RBT give 3, RBS gives 2, and other names of the right kind give 1. RBSLU also starts
// with RBS, so the longer prefix has to be told apart first. A piece of another kind gives -1 even
// with a matching name.
TEST_F(RouteQueries, SymbolClassFollowsThePartNameOfPiecesOfTheSupportKind)
{
    LoadTarvo();
    const struct {
        const wchar_t* name;
        int kind;
        int symbolClass;
    } cases[] = {{L"RBSLU-001", 2, 3},
                 {L"RBT-002", 2, 3},
                 {L"RBS-010", 2, 2},
                 {L"RT-001", 2, 1},
                 {L"RBS-010", 1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(SymbolClass(Piece(c.name, c.kind, {})), c.symbolClass) << host::ToUtf8(c.name);
}

TEST_F(RouteQueries, SizeAndHeightOfRectangularRoundAndPipePieces)
{
    LoadTarvo();
    double width = -1;
    double height = -1;
    const host::ObjectId rectangular = Piece(L"RT-001", 2, kRectangular);
    EXPECT_EQ(RouteSize(rectangular, width, height), 1);
    EXPECT_EQ(width, 400.0);
    EXPECT_EQ(height, 200.0);
    EXPECT_EQ(RouteHeight(rectangular, false), 2600.0);
    EXPECT_EQ(RouteHeight(rectangular, true), 2800.0);

    // S122 is missing, so the size fails as a whole. The outputs are still written on the way, and
    // a caller must look at the result before using them.
    const host::ObjectId blank = Piece(L"RT-001", 2, {{L"S016", L"KAKU"}, {L"S121", L"400"}});
    EXPECT_EQ(RouteSize(blank, width, height), -1);
    EXPECT_EQ(width, 400.0) << "the width read before the blank height stays";
    EXPECT_EQ(height, 0.0);

    const host::ObjectId tall =
        Piece(L"RT-001", 2,
              {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"300"}, {L"S401", L"2500"}});
    // Half of this duct's height is 150, so 2500 becomes 2650.
    EXPECT_EQ(RouteHeight(tall, false), 2650.0);
    const host::ObjectId round =
        Piece(L"RT-002", 2, {{L"S016", L"MARU"}, {L"S120", L"250"}, {L"S401", L"2500"}});
    EXPECT_EQ(RouteSize(round, width, height), 2);
    EXPECT_EQ(width, 250.0);
    // For a round duct no half height is added, so S401 comes back unchanged.
    EXPECT_EQ(RouteHeight(round, false), 2500.0);

    // The mode decides which kind of piece is accepted, so the duct measured above is refused from
    // here on.
    SetSupportMode(kPipeMode);
    const host::ObjectId pipe = Piece(L"PT-001", 1, {{L"$P40", L"50"}, {L"S120", L"60"}});
    EXPECT_EQ(RouteSize(pipe, width, height), 2);
    // Both texts are present and $P40 wins over S120 for a pipe.
    EXPECT_EQ(width, 50.0);
    EXPECT_EQ(RouteSize(rectangular, width, height), -1) << "a duct is not of the pipe kind";
}

// Nothing loads Tarvo in this test. Each query has its own answer for that, and an attribute that
// cannot be read leaves the caller's text alone.
TEST_F(RouteQueries, WithoutTarvoEveryQueryFallsBack)
{
    const host::ObjectId piece = Piece(L"RT-001", 2, kRectangular);
    std::wstring value = L"kept";
    EXPECT_FALSE(RouteAttribute(piece, L"S121", value));
    EXPECT_EQ(value, L"kept");
    EXPECT_EQ(RouteKind(piece), -1);
    EXPECT_EQ(SymbolClass(piece), -1);
    EXPECT_EQ(DrawingScale(), 0.0);
    EXPECT_EQ(FloorFromLevel(3000.0), -1.0);
    // A null ID is told apart from a failed query: 0 instead of -1.
    EXPECT_EQ(RouteKind(host::ObjectId{}), 0);
}

TEST_F(RouteQueries, MemberListGoesOntoTheSymbolAndEachLiveMember)
{
    LoadTarvo();
    const host::ObjectId route = Piece(L"RT-001", 2, kRectangular);
    const host::ObjectId symbol = Piece(L"SYMBOL", 2, {});
    MemberList members(3);
    std::vector<host::ObjectId> memberIds;
    for (size_t i = 0; i < members.size(); ++i) {
        memberIds.push_back(Piece(L"MEMBER", 2, {}));
        members[i].slots[0] = HandleText(symbol);
        members[i].slots[1] = HandleText(route);
        members[i].slots[kSlotMemberHandle] = HandleText(memberIds[i]);
        members[i].slots[kSlotBackMember] = i == 2 ? L"2" : L"0";
        // The first value is too small to show and must be written as a plain 0, not in exponent
        // form. The others check that a real fraction is kept.
        members[i].routeBottom = i == 0 ? 0.000000000001 : 1234.5;
    }
    // The piece for this member still exists, but its record now names a handle that resolves to
    // nothing. The symbol must list all three members all the same, and the piece gets no mirror
    // record.
    members[1].slots[kSlotMemberHandle] = L"FFFFF";  // a member that is gone
    WriteMemberList(symbol, members);
    const host::StringList steel = Record(symbol, L"KX_STEEL");
    ASSERT_EQ(steel.size(), 3u);
    // 31 bars make 32 fields, and the count must not change when slots are blank.
    for (const std::wstring& element : steel)
        EXPECT_EQ(std::count(element.begin(), element.end(), L'|'), 31);
    EXPECT_EQ(steel[0], SteelElement(members[0]));
    EXPECT_NE(steel[0].find(L"|0|0|"), std::wstring::npos);
    EXPECT_NE(steel[1].find(L"|1234.5|0|"), std::wstring::npos);
    // The mirror record is a copy of the member's kSlotBackMember slot, "0" here and "2" for the
    // third.
    EXPECT_EQ(Record(memberIds[0], L"KX_MIRROR"), host::StringList{L"0"});
    EXPECT_TRUE(Record(memberIds[1], L"KX_MIRROR").empty());
    EXPECT_EQ(Record(memberIds[2], L"KX_MIRROR"), host::StringList{L"2"});

    // With the flag off the call succeeds without writing anything, so 0 does not mean that a
    // level was stored.
    EXPECT_EQ(WriteMemberLevel(members[0], memberIds[0], false, L"3000"), 0);
    EXPECT_TRUE(Record(memberIds[0], L"KX_MEMBER_EL").empty());
    EXPECT_EQ(WriteMemberLevel(members[0], memberIds[0], true, L"3000"), 0);
    EXPECT_EQ(Record(memberIds[0], L"KX_MEMBER_EL"), (host::StringList{L"", L"200", L"3000"}));
    // The route is found through its handle in slot 1. If that is lost the level fails with -1,
    // although the member itself is still in the drawing.
    MemberRecord lost = members[0];
    lost.slots[1] = L"FFFFF";
    EXPECT_EQ(WriteMemberLevel(lost, memberIds[0], true, L""), -1);
}

}  // namespace

namespace {

using namespace kxsupport;

// Exact comparison is fine here, since the sums are of small whole numbers that a double holds
// exactly.
void ExpectAt(const host::Point3d& p, double x, double y, double z)
{
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
    EXPECT_EQ(p.z, z);
}

// Needs neither the fixture nor Tarvo, because the ends are read from the drawing itself through a
// builder of its own.
TEST(RouteEndPoints, ConnectionPointsOfTheBlockMovedByTheInsertion)
{
    kxcomn_test::RouteDrawingBuilder builder;
    host::Point3d a;
    host::Point3d b;
    // Only the first two marks count, and the third is ignored. Each is moved by the insertion: 0
    // + 100 and 500 + 100 in x, with y 50 and z 10.
    const host::ObjectId two = builder.Place({.name = L"RT-001",
                                              .connectMarks = {{0, 0, 0}, {500, 0, 0}, {9, 9, 9}},
                                              .at = {100, 50, 10}});
    ASSERT_TRUE(RouteEndPoints(two, a, b));
    ExpectAt(a, 100, 50, 10);
    ExpectAt(b, 600, 50, 10);
    // A single mark stands for both ends, at 20 + 1 = 21. Callers can therefore get a route of
    // zero length along with a true result.
    const host::ObjectId one =
        builder.Place({.name = L"RT-002", .connectMarks = {{20, 0, 0}}, .at = {1, 2, 3}});
    ASSERT_TRUE(RouteEndPoints(one, a, b));
    ExpectAt(a, 21, 2, 3);
    ExpectAt(b, 21, 2, 3);
    // Length marks are not taken as connection points, so this block has no ends to give.
    const host::ObjectId none = builder.Place({.name = L"RT-003", .lengthMarks = {{5, 0, 0}}});
    EXPECT_FALSE(RouteEndPoints(none, a, b));
    EXPECT_FALSE(RouteEndPoints(host::ObjectId{}, a, b));
}

}  // namespace

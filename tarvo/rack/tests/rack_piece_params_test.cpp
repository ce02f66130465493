// The parameters of cable-rack pieces: the key reader over KX_LINK, SSP1, SSP2 and the block
// rotation, the size-list parser, the size swap of bends off the axes and the twisted elbows.
#include "tarvo/rack/rack_piece_params.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/base/numbers.h"

#include <optional>

namespace tarvo::rack {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Checks how the parameters of a rack piece are read, changed and compared. Piece places a block
// with a link record, attribute lists and a rotation; Param and Number then ask for single values
// by key, as text or as a number. The size list SSP1 holds width and height pairs in connect-mark
// order, and the tests for swapped and twisted bends depend on that order.
class RackPieceParamsTest : public tarvo::testing::TarvoTest {
protected:
    host::ObjectId Piece(const std::wstring& name, const std::wstring& link,
                         const Attributes& attributes, double rotationDeg = 0.0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.linkRecord = link;
        spec.attributes = attributes;
        spec.rotationDeg = rotationDeg;
        return builder.Place(spec);
    }
    // Turns the success flag and output text into one optional, so that a key without a source
    // differs from a key with an empty value.
    static std::optional<std::wstring> Param(host::ObjectId piece, const std::wstring& key)
    {
        std::wstring value;
        if (!GetRackPartParam(piece, key, value))
            return std::nullopt;
        return value;
    }
    static double Number(host::ObjectId piece, const std::wstring& key)
    {
        return host::WtoF(Param(piece, key).value_or(L"nan"));
    }

    kxcomn_test::RouteDrawingBuilder builder;
};

// Counted from 0, field 2 is the view number 01, field 3 the fitting code, field 4 is empty, field
// 6 is 45 and field 7 is 1.
constexpr wchar_t kLink[] = L"4|0|01|LJDF20||1|45|1|";

TEST_F(RackPieceParamsTest, KeysReadTheirFieldsAndLists)
{
    // SSP1 reads as W1 H1 W2 H2, so four numbers leave W3 and H3 without a value. The 30 degrees
    // are stored in the block's rotation alone, where the angle key must find them.
    const host::ObjectId piece =
        Piece(L"RBL-001", kLink, {{L"SSP1", L"200.0 100.0 150.0 100.0"}, {L"SSP2", L"90.0"}}, 30.0);
    EXPECT_EQ(Number(piece, L"W1:"), 200.0);
    EXPECT_EQ(Number(piece, L"H1:"), 100.0);
    EXPECT_EQ(Number(piece, L"W2:"), 150.0);
    EXPECT_EQ(Number(piece, L"H2:"), 100.0);
    EXPECT_EQ(Param(piece, L"W3:"), std::nullopt);
    EXPECT_EQ(Param(piece, L"H3:"), std::nullopt);
    EXPECT_EQ(Number(piece, L"A2:"), 90.0);
    // A2 and S2 read the same number here; they part only when SSP2 is missing, as the next test
    // shows.
    EXPECT_EQ(Number(piece, L"S2:"), 90.0);
    EXPECT_EQ(Param(piece, L"複線PG:"), L"LJDF20");
    EXPECT_EQ(Param(piece, L"VsNo:"), L"01");
    EXPECT_EQ(GetRackViewNumber(piece), 1);
    EXPECT_EQ(Param(piece, L"CRSA:"), L"45");
    EXPECT_EQ(Param(piece, L"CRSU:"), L"1");
    EXPECT_EQ(Param(piece, L"CRSD:"), L"1") << "both keys read field 7";
    EXPECT_NEAR(Number(piece, L"複線角度:"), 30.0, 1e-9);
    EXPECT_EQ(GetRackFittingCode(piece), L"LJDF20");
}

TEST_F(RackPieceParamsTest, MissingSourcesYieldNothingAndTheBendAngleFallsBackTo90)
{
    const host::ObjectId noSecond =
        Piece(L"RBL-002", kLink, {{L"SSP1", L"200.0 100.0 150.0 100.0"}});
    // Only A2 has a default. Code that must know whether an angle was really given has to ask for
    // S2, which stays without a value.
    EXPECT_EQ(Param(noSecond, L"A2:"), L"90");
    EXPECT_EQ(Param(noSecond, L"S2:"), std::nullopt);
    const host::ObjectId emptySecond = Piece(L"RBL-003", kLink, {{L"SSP2", L""}});
    EXPECT_EQ(Param(emptySecond, L"A2:"), L"90") << "an empty list holds no number";

    const host::ObjectId seven = Piece(L"RBL-004", L"4|0|01|LJDF20||1|45|", {});
    EXPECT_EQ(Param(seven, L"CRSA:"), L"45");
    EXPECT_EQ(Param(seven, L"CRSU:"), std::nullopt) << "seven fields end before field 7";
    EXPECT_EQ(Param(seven, L"CRSD:"), std::nullopt);

    for (const host::ObjectId piece : {noSecond, seven}) {
        std::wstring value = L"kept";
        EXPECT_FALSE(GetRackPartParam(piece, L"Z2:", value));
        EXPECT_EQ(value, L"kept") << "an unknown key leaves the text as passed";
    }
    // An empty link record gives no code, and the view number becomes 0 rather than an error.
    const host::ObjectId bare = Piece(L"RBL-005", L"", {});
    EXPECT_EQ(Param(bare, L"複線PG:"), std::nullopt);
    EXPECT_EQ(Param(bare, L"W1:"), std::nullopt);
    EXPECT_EQ(GetRackViewNumber(bare), 0);
}

TEST_F(RackPieceParamsTest, SizeListsWrittenWithOneDecimalReadBack)
{
    struct Case {
        const wchar_t* item;
        int count;
        std::array<double, 6> numbers;
    };
    // The list is the text between the first two bars, split at spaces. Two spaces in a row count
    // as one separator, a seventh number is dropped, and an item without a bar holds no list.
    const Case cases[] = {
        {L"SSP1|200.0 100.0 150.0 100.0|2|1|99|1|", 4, {200, 100, 150, 100}},
        {L"SSP1|90.0 |2|1|99|1|", 1, {90}},
        {L"SSP1|300.0 100.0 300.0 100.0 50.5  25.0|2|1|99|1|", 6, {300, 100, 300, 100, 50.5, 25}},
        {L"SSP1|1.0 2.0 3.0 4.0 5.0 6.0 7.0|", 6, {1, 2, 3, 4, 5, 6}},
        {L"SSP1||2|1|99|1|", 0, {}},
        {L"SSP1", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.item));
        std::array<std::wstring, 6> fields;
        ASSERT_EQ(ParseRackSizeList(c.item, fields), c.count);
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(host::WtoF(fields[static_cast<std::size_t>(i)]),
                      c.numbers[static_cast<std::size_t>(i)]);
        // Slots past the count must stay empty, so a caller can test a field without knowing the
        // count.
        for (int i = c.count; i < 6; ++i)
            EXPECT_TRUE(fields[static_cast<std::size_t>(i)].empty());
    }
}

TEST_F(RackPieceParamsTest, RotationIsBroughtIntoOneTurn)
{
    const host::ObjectId piece = Piece(L"RBL-006", kLink, {}, 300.0);
    double angle = -1.0;
    // 300 + 90 = 390 comes back as 30, and 300 - 320 = -20 below comes back as 340.
    ASSERT_TRUE(GetRackPartRotation(piece, 90.0, angle));
    EXPECT_NEAR(angle, 30.0, 1e-9);
    ASSERT_TRUE(GetRackPartRotation(piece, -320.0, angle));
    EXPECT_NEAR(angle, 340.0, 1e-9);
}

TEST_F(RackPieceParamsTest, BendsOffTheAxesSwapTheirSizes)
{
    struct Case {
        const char* what;
        int kind;
        int view;
        double angle;
        bool swaps;
    };
    // A swap needs three things at once: a suitable kind, view 1 or 2, and an angle off the axes.
    // Each false case breaks one of them.
    const Case cases[] = {
        {"kind 104 in view 1 at 45 degrees swaps", 104, 1, 45.0, true},
        {"view 2 swaps too", 100, 2, 135.0, true},
        {"at 90 degrees it does not", 104, 1, 90.0, false},
        {"nor at 360", 104, 1, 360.0, false},
        {"nor in view 3", 104, 3, 45.0, false},
        {"nor for kind 108", 108, 1, 45.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh piece is placed for each case because a swap is written back to the piece and
        // would carry into the next one.
        const host::ObjectId piece =
            Piece(L"RBL-007", kLink, {{L"SSP1", L"200.0 100.0 150.0 80.0"}, {L"SSP2", L"45.0"}});
        EXPECT_EQ(SwapRackFittingSizes(piece, c.kind, c.view, c.angle), c.swaps ? 1 : 0);
        // Width and height move as pairs: 200 by 100 and 150 by 80 become 150 by 80 and 200 by
        // 100.
        EXPECT_EQ(Number(piece, L"W1:"), c.swaps ? 150.0 : 200.0);
        EXPECT_EQ(Number(piece, L"W2:"), c.swaps ? 200.0 : 150.0);
        EXPECT_EQ(Number(piece, L"H1:"), c.swaps ? 80.0 : 100.0);
        EXPECT_EQ(Number(piece, L"H2:"), c.swaps ? 100.0 : 80.0);
        EXPECT_EQ(Number(piece, L"A2:"), 45.0) << "the second list stays";
    }
}

TEST_F(RackPieceParamsTest, TwistedElbowsCrossTheirSizes)
{
    struct Case {
        const char* what;
        const wchar_t* code;
        const wchar_t* sizes;
        const wchar_t* letter;
        bool twisted;
    };
    // Sizes cross when W1 equals H2 and H1 equals W2, as in 300/200 to 200/300. Four equal sizes
    // cross trivially, so there the view letter decides: B and D count as twisted, A does not. The
    // code must fit as well: LJDF20 is refused although its sizes cross, while ljd12bk passes in
    // lower case.
    const Case cases[] = {
        {"LJD121 300/200 to 200/300", L"LJD121", L"300.0 200.0 200.0 300.0", L"A", true},
        {"all four equal in view B", L"LJD121", L"200.0 200.0 200.0 200.0", L"B", true},
        {"all four equal in view D", L"ljd12bk", L"200.0 200.0 200.0 200.0", L"D", true},
        {"all four equal in view A", L"LJD121", L"200.0 200.0 200.0 200.0", L"A", false},
        {"sizes that do not cross", L"LJD120", L"300.0 200.0 300.0 200.0", L"B", false},
        {"another code", L"LJDF20", L"300.0 200.0 200.0 300.0", L"A", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece =
            Piece(L"RBL-008", std::wstring(L"4|0|01|") + c.code + L"|", {{L"SSP1", c.sizes}});
        EXPECT_EQ(IsTwistedSizeElbow(piece, c.letter), c.twisted);
    }
}

}  // namespace
}  // namespace tarvo::rack

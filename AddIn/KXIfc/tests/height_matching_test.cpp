// Height matching of imported rectangular risers against their neighbours, and the piece
// classes the matching decides by.
#include "AddIn/KXIfc/rebuild/height_matching.h"

#include "AddIn/KXIfc/tests/value_fixture.h"
#include "AddIn/KXIfc/values/piece_data.h"

namespace {

using kxifc_test::Attributes;

// The same helper builds both roles of a match: the piece whose start (S401) and rise (S304) may
// be changed, and the neighbour whose start is the height to meet.
class IfcHeightMatching : public kxifc_test::ValueFixture {
protected:
    host::ObjectId Duct(const std::wstring& name, const std::wstring& start,
                        const std::wstring& rise, const std::wstring& shape = L"KAKU",
                        const host::StringList& ductPara = {})
    {
        Attributes attributes{{L"S016", shape}, {L"S401", start}};
        // An empty rise leaves S304 out of the piece altogether instead of storing an empty text,
        // which the test of a missing attribute depends on.
        if (!rise.empty())
            attributes.push_back({L"S304", rise});
        return Piece(name, 2, attributes, ductPara);
    }
};

TEST_F(IfcHeightMatching, StartOrRiseMeetsTheNeighbour)
{
    struct Case {
        const char* what;
        std::wstring start, rise;
        std::wstring neighbourName, neighbourStart;
        host::StringList neighbourPara;
        std::wstring expectedStart, expectedRise;
    };
    // A numeric rise puts the far end at start plus rise. Moving the start keeps the far end: 2000
    // with 1000 ends at 3000, so a start of 2400 leaves a rise of 600. Changing the rise keeps the
    // start: 3000 with -1000 meets 2800 as 3000 with -200. In view 4 the start moves to 2800
    // although the far end at 3000 is nearer.
    const Case cases[] = {
        {"a rise of + is never changed", L"3000", L"+", L"RT01", L"2800", {}, L"3000", L"+"},
        {"a rise of - moves the start", L"3000", L"-", L"RT01", L"2800", {}, L"2800", L"200"},
        {"both ends below the neighbour: only the rise", L"2000", L"1000", L"RT01", L"3200", {},
         L"2000", L"1200"},
        {"between the ends, class 1: the nearer start moves", L"2000", L"1000", L"RT01", L"2400",
         {}, L"2400", L"600"},
        {"between the ends, a falling piece nearer its start changes its rise", L"3000",
         L"-1000", L"RT01", L"2800", {}, L"3000", L"-200"},
        {"between the ends, class 2 in view 7: unchanged", L"2000", L"1000", L"RBL01", L"2400",
         {L"RBL", L"VsNo:7"}, L"2000", L"1000"},
        {"between the ends, class 2 in view 4: a rising piece moves its start", L"2000", L"1000",
         L"RBL01", L"2800", {L"RBL", L"VsNo:4"}, L"2800", L"200"},
        {"both ends above the neighbour, falling: the rise", L"3000", L"-500", L"RT01", L"2000",
         {}, L"3000", L"-1000"},
        {"the neighbour at the far end: unchanged", L"2000", L"1000", L"RT01", L"3000", {},
         L"2000", L"1000"},
        {"a level piece is unchanged", L"2000", L"0", L"RT01", L"2500", {}, L"2000", L"0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId piece = Duct(L"RTV01", c.start, c.rise);
        // The shape in small letters makes each row check as well that a rectangular neighbour is
        // recognised in that spelling.
        const host::ObjectId neighbour =
            Duct(c.neighbourName, c.neighbourStart, L"", L"kaku", c.neighbourPara);
        // The unchanged rows return 0 too, so the result does not tell whether an attribute was
        // written.
        EXPECT_EQ(kxifc::MatchRectDuctHeights(piece, neighbour), 0);
        EXPECT_EQ(kxifc::AttrText(piece, L"S401"), c.expectedStart);
        EXPECT_EQ(kxifc::AttrText(piece, L"S304"), c.expectedRise);
    }
}

TEST_F(IfcHeightMatching, RoundPiecesAreLeftAlone)
{
    const host::ObjectId round = Duct(L"RTV01", L"3000", L"-", L"MARU");
    const host::ObjectId rect = Duct(L"RT01", L"2800", L"");
    // One round piece refuses the pair in either position, and the "-" that would otherwise move
    // the start stays as it was.
    EXPECT_EQ(kxifc::MatchRectDuctHeights(round, rect), -1);
    EXPECT_EQ(kxifc::MatchRectDuctHeights(rect, round), -1);
    EXPECT_EQ(kxifc::AttrText(round, L"S401"), L"3000");
    EXPECT_EQ(kxifc::AttrText(round, L"S304"), L"-");
}

TEST_F(IfcHeightMatching, AnAttributeThatIsNotThereIsNotAdded)
{
    const host::ObjectId piece = Duct(L"RT01", L"2800", L"");
    // Setting a value only replaces an existing one; -1 reports that there was nothing to replace.
    EXPECT_EQ(kxifc::SetAttributeValue(piece, L"S304", L"100"), -1);
    EXPECT_EQ(kxifc::AttrText(piece, L"S304"), L"");
    EXPECT_EQ(kxifc::SetAttributeValue(piece, L"S401", L"2750"), 0);
    EXPECT_EQ(kxifc::AttrText(piece, L"S401"), L"2750");
}

TEST_F(IfcHeightMatching, PieceClassesByPartName)
{
    struct Case {
        std::wstring name;
        host::StringList ductPara;
        int expected;
    };
    // A letter after RBS selects 51 to 53, while a digit or a dash stays at 5. RBX needs the part
    // text to choose 13 or 14 and falls back to 999. Names are case-sensitive, so rb01 gives -1
    // like an unknown name.
    const Case cases[] = {
        {L"KK100", {}, 0},   {L"RT10", {}, 1},    {L"RBL1", {}, 2},  {L"RBT1", {}, 3},
        {L"RBC1", {}, 4},    {L"RBS1", {}, 5},    {L"RBS-", {}, 5},  {L"RBSL", {}, 51},
        {L"RBST", {}, 52},   {L"RBSX", {}, 53},   {L"RBR1", {}, 6},  {L"RBE1", {}, 7},
        {L"RB41", {}, 8},    {L"RB91", {}, 9},    {L"RBH1", {}, 10}, {L"RBV1", {}, 11},
        {L"RBM1", {}, 12},   {L"RBX1", {L"角閉止板A"}, 13}, {L"RBX1", {L"丸防虫金網"}, 13},
        {L"RBX1", {L"丸経路接続"}, 14}, {L"RBX1", {L"送風機"}, 999}, {L"RBX1", {}, 999},
        {L"rb01", {}, -1},   {L"AB01", {}, -1},
    };
    for (const Case& c : cases) {
        const host::ObjectId id = Piece(c.name, 2, {{L"S016", L"KAKU"}}, c.ductPara);
        EXPECT_EQ(kxifc::ClassifyPiece(id), c.expected) << host::ToUtf8(c.name);
    }
}

}  // namespace

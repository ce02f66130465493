// The parts a section draws with a part: touching candidates narrowed by route group, height,
// slope and the support values of equipment ports.
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/section/section_connected_parts.h"

#include "host/db/dictionary.h"
#include "host/db/group.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::testing {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Places fittings and pieces that share connection points, groups them where a case needs it, and
// checks which candidates CollectConnectedSectionParts keeps for one part. Touching comes first;
// with the filter on, group membership, heights and the rules of equipment ports narrow the list.
// Kept parts are expected in the order of the candidates. Parts have to exist before Group is
// called, and Group has to run before Collect.
class SectionConnectedPartsTest : public HideDrawingTest {
protected:
    // The drawn line of 10 is only there to give the block some geometry. What a fitting touches
    // is set by its connection points, and unlike a piece it gets no length marks.
    host::ObjectId Fitting(const wchar_t* name, const host::Point3d& at,
                           std::vector<host::Point3d> connects, Attributes attributes)
    {
        HidePartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.lines = {{at, at + host::Vector3d(10, 0, 0)}};
        spec.connects = std::move(connects);
        spec.attributes = std::move(attributes);
        return Part(spec);
    }
    // A straight piece between a and b (connection and length marks at both ends).
    host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b, Attributes attributes)
    {
        HidePartSpec spec;
        spec.name = L"RT-P";
        spec.at = a;
        spec.lines = {{a, b}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.attributes = std::move(attributes);
        return Part(spec);
    }
    // Returns void because of the ASSERTs, so callers wrap it in ASSERT_NO_FATAL_FAILURE. A test
    // may call it several times; each group is filled through the id that SetAt returns, not
    // through its name.
    void Group(const host::ObjectIdList& members)
    {
        auto groups = host::OpenForWrite<host::Dictionary>(Db().GroupDictionaryId());
        ASSERT_TRUE(groups);
        auto added = groups->SetAt(L"*", std::make_unique<host::Group>(L"", false));
        ASSERT_TRUE(added);
        auto group = host::OpenForWrite<host::Group>(*added);
        ASSERT_TRUE(group);
        for (host::ObjectId member : members)
            ASSERT_EQ(group->Append(member), host::Status::Ok);
    }
    // A null point looks at all connections of the part, a given point only at that one. The
    // result list starts with the part itself, so leftovers from before the call would show.
    host::ObjectIdList Collect(const host::ObjectIdList& candidates, host::ObjectId part,
                               const host::Point3d* point, bool filter)
    {
        host::ObjectIdList out = {part};  // emptied first
        CollectConnectedSectionParts(candidates, part, out, 0, 0, point, filter);
        return out;
    }
};

TEST_F(SectionConnectedPartsTest, WithoutTheFilterEveryTouchingCandidateIsListed)
{
    const host::ObjectId elbow =
        Fitting(L"RBL-E", {1000, 0, 0}, {{1000, 0, 0}, {1000, 1000, 0}}, {{L"S401", L"2500"}});
    // Both touching pieces are 6500 above the elbow, which shows that height plays no role without
    // the filter.
    const host::ObjectId west = Piece({0, 0, 0}, {1000, 0, 0}, {{L"S401", L"9000"}});
    const host::ObjectId north = Piece({1000, 1000, 0}, {1000, 3000, 0}, {{L"S401", L"9000"}});
    const host::ObjectId away = Piece({5000, 0, 0}, {6000, 0, 0}, {{L"S401", L"2500"}});
    const host::ObjectIdList candidates = {west, north, away};

    EXPECT_EQ(Collect(candidates, elbow, nullptr, false), (host::ObjectIdList{west, north}));
    const host::Point3d at{1000, 1000, 0};
    // The point is the elbow's second connection, which only the north piece reaches.
    EXPECT_EQ(Collect(candidates, elbow, &at, false), (host::ObjectIdList{north}));
    // Ungrouped parts share no route group: the filter drops them all.
    EXPECT_TRUE(Collect(candidates, elbow, nullptr, true).empty());
    EXPECT_TRUE(Collect({away}, elbow, nullptr, true).empty());
}

TEST_F(SectionConnectedPartsTest, GroupedPartsStayWhenTheirHeightsMeet)
{
    const host::ObjectId elbow =
        Fitting(L"RBL-E", {1000, 0, 0}, {{1000, 0, 0}, {1000, 1000, 0}}, {{L"S401", L"2500"}});
    // 1.9 above the elbow's 2500 still meets it; the next piece, exactly 2 away, does not. The
    // limit itself is thus outside.
    const host::ObjectId level = Piece({0, 0, 0}, {1000, 0, 0}, {{L"S401", L"2501.9"}});
    const host::ObjectId apart = Piece({1000, 1000, 0}, {1000, 3000, 0}, {{L"S401", L"2502"}});
    // Touches the elbow at exactly its height but is left out of the group, so the group alone
    // drops it.
    const host::ObjectId outside = Piece({1000, 0, 0}, {1000, -900, 0}, {{L"S401", L"2500"}});
    ASSERT_NO_FATAL_FAILURE(Group({elbow, level, apart}));

    EXPECT_EQ(Collect({level, apart, outside}, elbow, nullptr, true), (host::ObjectIdList{level}));
}

TEST_F(SectionConnectedPartsTest, TwoPiecesOrRisersNeverCountAsSharingAGroup)
{
    const host::ObjectId piece = Piece({0, 0, 0}, {1000, 0, 0}, {{L"S401", L"2500"}});
    const host::ObjectId next = Piece({1000, 0, 0}, {2000, 0, 0}, {{L"S401", L"2500"}});
    const host::ObjectId riser =
        Fitting(L"RBS-R", {0, 0, 0}, {{0, 0, 0}}, {{L"S401", L"2500"}, {L"S304", L"500"}});
    ASSERT_NO_FATAL_FAILURE(Group({piece, next, riser}));

    // Both candidates touch the piece at 2500 and are in its group. They are dropped for their
    // kind: a piece next to a piece, or a riser next to a piece, does not count as sharing the
    // group.
    EXPECT_TRUE(Collect({next, riser}, piece, nullptr, true).empty());
}

TEST_F(SectionConnectedPartsTest, RisersSpanTheirHeightAndOffsetPartsMeetByTheirOwnHeight)
{
    // The riser reaches from 1000 up to 2500: a piece at its top belongs with it.
    const host::ObjectId riser =
        Fitting(L"RBS-R", {0, 0, 0}, {{0, 0, 0}}, {{L"S401", L"1000"}, {L"S304", L"1500"}});
    const host::ObjectId tee =
        Fitting(L"RBT-T", {0, 0, 0}, {{0, 0, 0}, {500, 0, 0}}, {{L"S401", L"2500"}});
    // At 400 this tee lies below the riser's foot at 1000, outside its span of 1000 to 2500, and
    // is dropped although it touches and is grouped.
    const host::ObjectId lowTee =
        Fitting(L"RBT-T", {0, 0, 0}, {{0, 0, 0}, {-500, 0, 0}}, {{L"S401", L"400"}});
    ASSERT_NO_FATAL_FAILURE(Group({riser, tee, lowTee}));
    EXPECT_EQ(Collect({tee, lowTee}, riser, nullptr, true), (host::ObjectIdList{tee}));

    // A fitting lowered by its offset still meets a piece at its plain S401; the same fitting
    // without the offset does not meet one far from its height.
    const host::ObjectId offset = Fitting(L"RBL-E", {5000, 0, 0}, {{5000, 0, 0}},
                                          {{L"S401", L"3000"}, {L"$P04", L"500"}});
    const host::ObjectId atPlain = Piece({5000, 0, 0}, {6000, 0, 0}, {{L"S401", L"3000"}});
    // The offsets of 500 and 200 leave the two fittings 300 apart, so this tee does not meet the
    // first one even though both have S401 3000.
    const host::ObjectId offsetTee = Fitting(L"RBT-T", {5000, 0, 0}, {{5000, 0, 0}},
                                             {{L"S401", L"3000"}, {L"$P04", L"200"}});
    // Has the same values as the tee above, so its RBRDSE name alone is what keeps it.
    const host::ObjectId offsetSectionBend = Fitting(L"RBRDSE-1", {5000, 0, 0}, {{5000, 0, 0}},
                                                     {{L"S401", L"3000"}, {L"$P04", L"200"}});
    ASSERT_NO_FATAL_FAILURE(Group({offset, atPlain, offsetTee, offsetSectionBend}));
    EXPECT_EQ(Collect({atPlain, offsetTee, offsetSectionBend}, offset, nullptr, true),
              (host::ObjectIdList{atPlain, offsetSectionBend}));
}

TEST_F(SectionConnectedPartsTest, SectionDrawnRbrPartsStayAtAnyHeight)
{
    const host::ObjectId elbow =
        Fitting(L"RBL-E", {0, 0, 0}, {{0, 0, 0}}, {{L"S401", L"2500"}});
    struct Case {
        const wchar_t* drawing;
        bool kept;
    };
    // What counts is the text after a separator, either kind: it has to begin with SE, and an
    // extension is not needed. A separator as the very first character does not qualify, nor does
    // an empty name.
    const Case cases[] = {
        {L"配管\\SE-100.dxf", true}, {L"a/SEB-2.dxf", true}, {L"a\\SET-3", true},
        {L"/SE-100.dxf", false},     {L"a/SX-1.dxf", false}, {L"", false},
    };
    for (const Case& c : cases) {
        // The bend is 2400 below the elbow, so the height rule would drop it in each round. Bends
        // of earlier rounds stay in the drawing but are not among the candidates.
        const host::ObjectId bend =
            Fitting(L"RBR-B", {0, 0, 0}, {{0, 0, 0}}, {{L"S401", L"100"}, {L"SDNM", c.drawing}});
        ASSERT_NO_FATAL_FAILURE(Group({elbow, bend}));
        EXPECT_EQ(Collect({bend}, elbow, nullptr, true).size(), c.kept ? 1u : 0u) << c.drawing;
    }
}

TEST_F(SectionConnectedPartsTest, EquipmentPortsSupportPartsAtTheirSupportValue)
{
    // Port 1 carries pieces 300 above the pump's S401 (half the pump's own 600 S401); port 2 has
    // no rule; port 3 falls back to the default record's fixed 100.
    const host::ObjectId pump = Fitting(L"KK-PUMP", {0, 0, 0},
                                        {{0, 0, 0}, {0, 1000, 0}, {0, -1000, 0}},
                                        {{L"S401", L"600"},
                                         {L"SPP1", L"a,b,c,d,e,S401/2"},
                                         {L"SPP2", L"a,b,c,d,e,-"},
                                         {L"SPPX", L"a,b,c,d,e,100"}});
    // Port 1 expects 600 + 600 / 2 = 900. A piece at 901 is 1 away and stays, one at 902 is 2 away
    // and is dropped.
    const host::ObjectId supported = Piece({0, 0, 0}, {-1000, 0, 0}, {{L"S401", L"901"}});
    const host::ObjectId unsupported = Piece({0, 0, 0}, {1000, 0, 0}, {{L"S401", L"902"}});
    // The "-" of port 2 sets no support value, so even a height of 5000 is accepted there.
    const host::ObjectId free = Piece({0, 1000, 0}, {0, 2000, 0}, {{L"S401", L"5000"}});
    // There is no SPP3, so SPPX applies: 600 + 100 = 700, which this piece meets exactly. The one
    // at 650 misses it by 50.
    const host::ObjectId byDefault = Piece({0, -1000, 0}, {0, -2000, 0}, {{L"S401", L"700"}});
    const host::ObjectId offDefault = Piece({0, -1000, 0}, {0, -3000, 0}, {{L"S401", L"650"}});
    ASSERT_NO_FATAL_FAILURE(Group({pump, supported, unsupported, free, byDefault, offDefault}));

    EXPECT_EQ(Collect({supported, unsupported, free, byDefault, offDefault}, pump, nullptr, true),
              (host::ObjectIdList{supported, free, byDefault}));
}

TEST_F(SectionConnectedPartsTest, ASlopedPieceAtAPointKeepsPartsAtOneOfItsEndHeights)
{
    // 1000 long, 2000 at its middle, rising 0.1 per unit: 1950 and 2050 at its ends.
    const host::ObjectId sloped =
        Piece({0, 0, 0}, {1000, 0, 0}, {{L"S401", L"2000"}, {L"S402", L"0.1"}});
    const host::ObjectId low =
        Fitting(L"RBL-E", {1000, 0, 0}, {{1000, 0, 0}}, {{L"S401", L"1951.5"}});
    const host::ObjectId high =
        Fitting(L"RBL-E", {1000, 0, 0}, {{1000, 0, 0}}, {{L"S401", L"2049"}});
    // Equals the piece's own S401 but is 50 away from both end heights, so it is the one dropped.
    const host::ObjectId middle =
        Fitting(L"RBL-E", {1000, 0, 0}, {{1000, 0, 0}}, {{L"S401", L"2000"}});
    // All three fittings touch the same end. That 1951.5 and 2049 both stay shows that either end
    // height is accepted, whichever end is touched.
    const host::Point3d end{1000, 0, 0};
    // No group is needed here: only the heights decide.
    EXPECT_EQ(Collect({low, high, middle}, sloped, &end, true), (host::ObjectIdList{low, high}));
}

TEST_F(SectionConnectedPartsTest, SlopedFoundPiecesStayWhenThePartsHeightMeetsOneOfTheirEnds)
{
    const host::ObjectId elbow =
        Fitting(L"RBL-E", {1000, 0, 0}, {{1000, 0, 0}, {1000, 1000, 0}}, {{L"S401", L"2050"}});
    const host::ObjectId meets =
        Piece({0, 0, 0}, {1000, 0, 0}, {{L"S401", L"2000"}, {L"S402", L"0.1"}});
    // Half the length times the slope is 500 * 0.1 = 50, so this piece ends at 2150 and 2250, both
    // at least 100 from the elbow. The other one ends at 1950 and 2050 and meets it.
    const host::ObjectId misses =
        Piece({1000, 1000, 0}, {1000, 2000, 0}, {{L"S401", L"2200"}, {L"S402", L"0.1"}});
    // Here the part is a level elbow and no point is given, so the group is needed for the heights
    // to be compared at all.
    ASSERT_NO_FATAL_FAILURE(Group({elbow, meets, misses}));
    EXPECT_EQ(Collect({meets, misses}, elbow, nullptr, true), (host::ObjectIdList{meets}));
}

}  // namespace
}  // namespace tarvo::testing

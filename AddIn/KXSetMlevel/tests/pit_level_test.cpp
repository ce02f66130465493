// Writing a ground level into pits: SM05 and SSH0 cut towards zero, items never added, the P
// mark drawn, and nothing written for an entity that is not a pit.
#include "AddIn/KXSetMlevel/levels/pit_level.h"

#include "AddIn/KXSetMlevel/tests/mlevel_fixture.h"
#include "hostutil/xdata.h"

namespace {

using kxmlevel_test::MlevelFixture;

class PitLevel : public MlevelFixture {};

struct WriteCase {
    const char* says;
    kxmlevel_test::Items items;
    double level;
    const wchar_t* groundLevel;  // SM05 after the write; null: the record has none
    const wchar_t* depth;        // SSH0 after the write; null: the record has none
};

TEST_F(PitLevel, WritesTheLevelsIntegerPartIntoTheItemsThePitHas)
{
    // The depth is the old SSH0 plus the uncut level, and the sum is cut: 600 - 12.7 = 587.3 gives
    // 587, while adding the already cut -12 would give 588. The first row gives 1850 either way,
    // so the negative row is the one that pins this order.
    const WriteCase cases[] = {
        {"a level is cut to its integer part",
         {{L"SM01", L"1"}, {L"SM05", L"0"}, {L"SSH0", L"600"}},
         1250.8,
         L"1250",
         L"1850"},
        {"a negative level is cut towards zero",
         {{L"SM01", L"1"}, {L"SM05", L"0"}, {L"SSH0", L"600"}},
         -12.7,
         L"-12",
         L"587"},
        {"a pit without SM05 gets only SSH0",
         {{L"SM01", L"2"}, {L"SSH0", L"600"}},
         1250,
         nullptr,
         L"1850"},
        {"an SSH0 that is not a number counts 0",
         {{L"SM01", L"2"}, {L"SM05", L""}, {L"SSH0", L"-"}},
         1250,
         L"1250",
         L"1250"},
    };
    for (const WriteCase& row : cases) {
        SCOPED_TRACE(row.says);
        const host::ObjectId pit = Pit({1000, 2000, 0}, row.items);
        host::StringList before;
        ASSERT_EQ(ApiComn_extractAttributesArrayID(pit, L"KX_ATTR", &before, false), 0);
        ASSERT_TRUE(kxmlevel::WritePitLevel(pit, row.level));
        host::StringList after;
        ASSERT_EQ(ApiComn_extractAttributesArrayID(pit, L"KX_ATTR", &after, false), 0);
        // A missing item and an empty one both compare as an empty string below, so the item count
        // is what catches an SM05 added without a text.
        EXPECT_EQ(after.size(), before.size()) << "items are never added";
        EXPECT_EQ(Value(pit, L"SM05"), row.groundLevel ? row.groundLevel : L"");
        EXPECT_EQ(Value(pit, L"SSH0"), row.depth ? row.depth : L"");
        // The write also leaves the pit's position in the shared point P.
        const auto& p = kxmlevel::GroundPoints().points[kxmlevel::kPointP];
        EXPECT_EQ(p.x, 1000);
        EXPECT_EQ(p.y, 2000);
        // The cast cuts towards zero as SM05 does: -12.7 is drawn as "P -12". The last text is
        // read because all rows run in one fixture.
        EXPECT_EQ(MarkTexts().back(), L"P " + std::to_wstring(static_cast<int>(row.level)));
    }
}

TEST_F(PitLevel, WritingTheSamePitTwiceAddsTheLevelToItsDepthTwice)
{
    const host::ObjectId pit =
        Pit({0, 0, 0}, {{L"SM01", L"1"}, {L"SM05", L"0"}, {L"SSH0", L"600"}});
    ASSERT_TRUE(kxmlevel::WritePitLevel(pit, 1250));
    ASSERT_TRUE(kxmlevel::WritePitLevel(pit, 1250));
    // 600 + 1250 + 1250 = 3100: each write adds to the SSH0 it finds, while SM05 is replaced.
    // Repeating a write is therefore not without effect.
    EXPECT_EQ(Value(pit, L"SSH0"), L"3100");
    EXPECT_EQ(Value(pit, L"SM05"), L"1250");
}

TEST_F(PitLevel, WritesNothingIntoWhatIsNotAPit)
{
    // One entity for each reason to refuse: no SM01, a last argument of 1 in place of the default,
    // SM01 with neither SM05 nor SSH0, and a level text.
    const host::ObjectId noKind = Pit({0, 0, 0}, {{L"SM05", L"0"}, {L"SSH0", L"600"}});
    const host::ObjectId pipe = Pit({0, 0, 0}, {{L"SM01", L"1"}, {L"SSH0", L"600"}}, 1);
    const host::ObjectId neither = Pit({0, 0, 0}, {{L"SM01", L"1"}, {L"SM02", L"1"}});
    const host::ObjectId text = LevelText({0, 0, 0}, L"1200");
    for (const host::ObjectId id : {noKind, pipe, neither, text})
        EXPECT_FALSE(kxmlevel::WritePitLevel(id, 1250));
    EXPECT_EQ(Value(noKind, L"SSH0"), L"600");
    EXPECT_EQ(Value(pipe, L"SSH0"), L"600");
    EXPECT_TRUE(Marks().empty());
}

}  // namespace

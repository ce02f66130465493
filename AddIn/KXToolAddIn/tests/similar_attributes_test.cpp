// Quick select's "similar" test on KX_ATTR records: equal sets match, length and height are left
// out, one attribute more or a changed value does not match.
#include "AddIn/KXToolAddIn/selection/similar_attributes.h"

#include <gtest/gtest.h>

namespace {

using Record = std::vector<std::wstring>;

const Record kPump = {L"3|PUMP|1|", L"K101|ポンプ|0|0|0|1|", L"S304|1200|1|0|0|1|",
                      L"K102|50A|0|0|0|1|"};

TEST(SimilarAttributesTest, TheRecordGivesIdsAndValuesWithoutLengthAndHeight)
{
    const kxtool::AttributePairs pairs = kxtool::ComparedAttributes(kPump);
    EXPECT_EQ(pairs, (kxtool::AttributePairs{{L"K101", L"ポンプ"}, {L"K102", L"50A"}}));
    EXPECT_TRUE(kxtool::ComparedAttributes({L"0|EMPTY|1|"}).empty()) << "the header is no pair";
}

TEST(SimilarAttributesTest, OnlyTheSameAttributesWithTheSameValuesMatch)
{
    struct Case {
        const char* name;
        Record candidate;
        bool similar;
    } cases[] = {
        {"same record", kPump, true},
        {"other order, other length and height",
         {L"3|PUMP|1|", L"K102|50A|", L"S401|3000|", L"K101|ポンプ|", L"S304|800|"},
         true},
        {"one attribute more", {L"4|PUMP|1|", L"K101|ポンプ|", L"K102|50A|", L"K103|ON|"}, false},
        {"another value", {L"3|PUMP|1|", L"K101|ポンプ|", L"K102|65A|"}, false},
        {"one attribute less", {L"2|PUMP|1|", L"K101|ポンプ|"}, false},
    };
    const kxtool::AttributePairs sample = kxtool::ComparedAttributes(kPump);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kxtool::IsSimilar(sample, kxtool::ComparedAttributes(c.candidate)), c.similar);
    }
}

TEST(SimilarAttributesTest, ASampleWithoutAttributesMatchesNothing)
{
    const kxtool::AttributePairs empty;
    EXPECT_FALSE(kxtool::IsSimilar(empty, empty));
    EXPECT_FALSE(kxtool::IsSimilar(kxtool::ComparedAttributes({L"1|X|1|", L"S304|10|"}), empty));
}

}  // namespace

// The duct fitting parameter readers: positions, defaults and derived values per pattern code,
// the connection-point length an elbow asks for, and lists from other systems that are short
// or hold no numbers.
#include "AddIn/KXIfc/rebuild/fitting_parameters.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

using host::StringList;

// One recorded call of the length probe. The values are stored as a copy, because the reader goes
// on correcting its own: after the first answer its position 4 changes from 300 to 285, while the
// record must still show 300.
struct AskedLength {
    std::wstring code;
    int end;
    kxifc::ConnectLengthValues values;
};

TEST(IfcFittingParameters, PositionsDefaultsAndDerivedValues)
{
    struct Case {
        const char* what;
        int code;
        StringList list;
        // Empty means that no length was measured. That is not the same as 0.0, which the 8001
        // rows treat as a measured length with its own branch.
        std::optional<double> length;
        // Names just the positions a row is about. The others go unchecked, apart from the total
        // in count.
        std::vector<std::pair<int, double>> expected;  // position, value
        std::size_t count;
        std::size_t asks;  // connection-point lengths asked of the main plug-in
    };
    // Sums behind the less obvious rows: for 1009, position 7 is la 100 + wb 400 = 500 and
    // position 8 is lb 50 + wa 300 = 350. For 2002, position 9 is za 50 + (600 - 400) / 2 = 150.
    // For 5002, half of wc 250.06 is 125.03, kept as 125, and position 23 is 600 - 200 = 400.
    // Results are rounded to one decimal, so na 12.34 doubles to 24.68 and reads 24.7, and a
    // length of 812.96 reads 813.
    const Case cases[] = {
        {"elbow la 20 is 25 without asking", 1001,
         {L"01001", L"wa", L"400", L"ha", L"300", L"la", L"20"}, {},
         {{0, 400}, {1, 300}, {4, 25}, {5, 25}, {8, 0}, {9, -99999}, {10, 25}, {11, 25}}, 12, 0},
        {"elbow la 300 loses the asked length and keeps 25", 1001,
         {L"01001", L"wa", L"400", L"la", L"300", L"ri", L"150"}, {}, {{4, 300 - 120 + 25}, {6, 150}},
         12, 1},
        {"elbow without ri takes wa", 1001, {L"01001", L"WA", L"450"}, {}, {{6, 450}}, 12, 0},
        {"LJD126 leg adds the other width", 1009,
         {L"01009", L"la", L"100", L"wb", L"400", L"lb", L"50", L"wa", L"300"}, {},
         {{7, 500}, {8, 350}, {9, 300}, {6, 0}, {4, 25}, {11, 25}}, 12, 0},
        {"branch 2002 lifts za by half the height difference", 2002,
         {L"02002", L"ha", L"600", L"hc", L"400", L"za", L"50", L"hb", L"200"}, 700.0,
         {{9, 150}, {11, 100}, {12, 100}, {13, 900}, {14, 600}, {15, 700}, {18, 25}}, 19, 0},
        {"tee 5002 lx is overwritten by 25", 5002,
         {L"05002", L"lx", L"300", L"wa", L"600", L"sb", L"200", L"wc", L"250.06"}, {},
         {{18, 25}, {22, 200}, {23, 400}, {14, 125}, {6, -99999}}, 24, 0},
        {"offset 8001 of length 0 doubles na and reads sb, zb", 8001,
         {L"08001", L"na", L"120", L"sb", L"30", L"zb", L"40"}, 0.0,
         {{3, 240}, {4, 30}, {5, 40}, {6, 50}, {7, 25}, {8, 25}}, 9, 0},
        {"offset 8001 of a measured length ignores sb, zb", 8001,
         {L"08001", L"na", L"120", L"sb", L"30", L"zb", L"40"}, 350.04,
         {{3, 350}, {4, 0}, {5, 0}}, 9, 0},
        {"round tee 15004 is a 45 degree one", 15004, {L"15004", L"da", L"200"}, {},
         {{0, 200}, {7, 45}, {5, 25}, {6, 25}}, 9, 0},
        {"round tee 15001 is a 90 degree one", 15001, {L"15001"}, {}, {{7, 90}}, 9, 0},
        {"round damper na is doubled and rounded", 16001, {L"16001", L"na", L"12.34"}, {},
         {{1, 24.7}}, 3, 0},
        {"round elbow copies da to 5", 11001, {L"11001", L"da", L"250", L"ra", L"45"}, {},
         {{0, 250}, {5, 250}, {6, 45}}, 7, 0},
        {"damper code only: the defaults alone", 6001, {L"06001"}, {},
         {{0, 0}, {2, 0}, {4, 0}, {5, 25}, {6, 25}, {7, 0}}, 8, 0},
        {"an empty list: the defaults alone", 1003, {}, {},
         {{4, 25}, {5, 25}, {6, 0}, {10, 25}, {11, 25}}, 12, 0},
        {"a key at the list's end has no value", 1001, {L"01001", L"wa", L"400", L"la"}, {},
         {{0, 400}, {4, 25}}, 12, 0},
        {"a size that is no number reads 0", 6001, {L"06001", L"wa", L"abc", L"ha", L"300"}, 500.0,
         {{0, 0}, {2, 0}, {1, 300}, {4, 500}}, 8, 0},
        {"a key given twice keeps its later value", 7005,
         {L"07005", L"na", L"40", L"na", L"60", L"nb", L"-5"}, 812.96, {{6, 60}, {7, 25}, {5, 813}},
         11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AskedLength> asked;
        // Stands in for the main plug-in with a fixed answer of 120, so a leg la of 300 must come
        // out as 300 - 120 + 25 = 205.
        const kxifc::ConnectLengthSource probe = [&](const std::wstring& code, int end,
                                                     const kxifc::ConnectLengthValues& values) {
            asked.push_back({code, end, values});
            return 120.0;
        };
        // Two stale values go in, so the size check fails if the reader appends to the old
        // contents instead of replacing them.
        std::vector<double> values{7, 7};
        kxifc::ReadFittingParameters(c.code, c.list, values, c.length, probe);
        // Stops the test on a wrong size, since the loop below indexes by position without a range
        // check.
        ASSERT_EQ(values.size(), c.count);
        for (const auto& [position, value] : c.expected)
            EXPECT_NEAR(values[static_cast<std::size_t>(position)], value, 1e-9)
                << "position " << position;
        // A leg of 20 must reach 25 with no question asked. The value alone would not show a
        // needless call, so the calls are counted.
        EXPECT_EQ(asked.size(), c.asks);
    }
}

TEST(IfcFittingParameters, ElbowAsksTheLengthOfItsFirstEndWithItsSizes)
{
    std::vector<AskedLength> asked;
    // Answers 40 for both ends, so the two corrected legs differ only by their own lengths.
    const kxifc::ConnectLengthSource probe = [&](const std::wstring& code, int end,
                                                 const kxifc::ConnectLengthValues& values) {
        asked.push_back({code, end, values});
        return 40.0;
    };
    std::vector<double> values;
    kxifc::ReadFittingParameters(
        1001, {L"01001", L"wa", L"400", L"ha", L"300", L"la", L"300", L"lb", L"200", L"ra", L"90"},
        values, std::nullopt, probe);
    // Both legs are long enough to be asked for, so there are two calls. The records are indexed
    // next, hence the hard stop.
    ASSERT_EQ(asked.size(), 2u);
    // The number 1001 reaches the main plug-in as its text code, not as the "01001" at the head of
    // the list.
    EXPECT_EQ(asked[0].code, L"LJD120");
    EXPECT_EQ(asked[0].end, 0);
    EXPECT_EQ(asked[1].end, 1);
    // Index 4 is la and index 5 is lb, both still uncorrected at the first call. Index 6 holds 400
    // because the list has no ri and wa takes its place, and index 7 is ra.
    const kxifc::ConnectLengthValues first{400, 300, 0, 0, 300, 200, 400, 90, 0, 0, 0};
    EXPECT_EQ(asked[0].values, first);
    // The second end is asked with the first already corrected.
    EXPECT_EQ(asked[1].values[4], 300 - 40 + 25);
    // lb gets the same correction as la, 185 here, but only after the second call.
    EXPECT_EQ(values[5], 200 - 40 + 25);
}

TEST(IfcFittingParameters, CodeWithoutReaderLeavesTheListAlone)
{
    // Starts filled, so that clearing or resizing the list for an unknown code would show.
    std::vector<double> values{1, 2, 3};
    kxifc::ReadFittingParameters(9999, {L"09999", L"wa", L"400"}, values);
    EXPECT_EQ(values, (std::vector<double>{1, 2, 3}));
    EXPECT_FALSE(kxifc::HasFittingParameterReader(9999));
    // The counterpart with a known code, so a lookup that denies every code cannot pass.
    EXPECT_TRUE(kxifc::HasFittingParameterReader(15004));
}

}  // namespace

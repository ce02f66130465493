// The parts a run left out: counted by reason, the first three of each named by handle and part
// name, the rest counted.
#include "kxcomn/data/left_out_parts.h"

#include "kxcomn/data/tests/route_test_support.h"

#include "host/base/text.h"
#include "host/db/entities/line.h"

namespace kxcomn_test {
namespace {

// Compares the exact wording built for left-out parts, from the label of one part, through a count
// with its first labels, to the full text sorted by reason. Handles are given out by the drawing,
// so the expected strings are put together with Handle instead of being written out.
class LeftOutPartsTest : public RouteFixture {
protected:
    host::ObjectId Part(const wchar_t* name, double x)
    {
        return builder.PartAt(name, {x, 0, 0}, {}, std::nullopt);
    }
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
};

TEST_F(LeftOutPartsTest, APartIsNamedByItsHandleAndPartName)
{
    const host::ObjectId fan = Part(L"KK-FAN", 0);
    host::ObjectId line;
    {
        // Scoped so that model space is closed again before PartLabel is asked about the line.
        auto space = host::OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        line = space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                host::Point3d(1, 0, 0)))
                   .value();
    }
    EXPECT_EQ(kxcomn::PartLabel(fan), Handle(fan) + L" KK-FAN");
    EXPECT_EQ(kxcomn::PartLabel(line), Handle(line)) << "no part name for what is no part";
    EXPECT_EQ(kxcomn::PartLabel(host::ObjectId()), L"-");
}

TEST_F(LeftOutPartsTest, TheCountNamesTheFirstThreeAndCountsTheRest)
{
    // The count is separate from the labels and may be larger. With count 20 and four labels,
    // three are named and the rest is 20 - 3 = 17, taken from the count and not from the one label
    // left over. Without labels the brackets go too.
    const struct {
        std::vector<std::wstring> labels;
        int count;
        std::wstring said;
    } cases[] = {
        {{L"1A P"}, 1, L"1 個（1A P）"},
        {{L"1A P", L"2B Q", L"3C R"}, 3, L"3 個（1A P、2B Q、3C R）"},
        {{L"1A P", L"2B Q", L"3C R", L"4D S"}, 20, L"20 個（1A P、2B Q、3C R ほか 17 個）"},
        {{}, 2, L"2 個"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kxcomn::CountAndFirstLabels(c.count, c.labels), c.said) << c.count;
}

TEST_F(LeftOutPartsTest, PartsAreToldByReasonInTheOrderTheReasonsCameFirst)
{
    kxcomn::LeftOutParts left;
    EXPECT_TRUE(left.Empty());
    host::ObjectIdList fans;
    for (int i = 0; i < 5; ++i)
        fans.push_back(Part(L"RT-FAN", 100.0 * i));
    const host::ObjectId pump = Part(L"KK-PUMP", 900);
    left.Add(fans[0], L"no code");
    // Added between the fans, so the five "no code" entries are not adjacent and must still be
    // gathered under one reason, which stays first.
    left.Add(pump, L"no system");
    for (std::size_t i = 1; i < fans.size(); ++i)
        left.Add(fans[i], L"no code");

    EXPECT_EQ(left.Count(), 6);
    EXPECT_FALSE(left.Empty());
    // %d takes the total, 5 + 1 = 6. Of the five fans three are named and 5 - 3 = 2 counted; the
    // single pump needs no remainder.
    EXPECT_EQ(left.Describe(L"%d parts left out."),
              L"6 parts left out.\n・no code: 5 個（" + Handle(fans[0]) + L" RT-FAN、" +
                  Handle(fans[1]) + L" RT-FAN、" + Handle(fans[2]) + L" RT-FAN ほか 2 個）\n" +
                  L"・no system: 1 個（" + Handle(pump) + L" KK-PUMP）");
    EXPECT_EQ(kxcomn::CountAndFirstParts(fans),
              L"5 個（" + Handle(fans[0]) + L" RT-FAN、" + Handle(fans[1]) + L" RT-FAN、" +
                  Handle(fans[2]) + L" RT-FAN ほか 2 個）");
}

}  // namespace
}  // namespace kxcomn_test

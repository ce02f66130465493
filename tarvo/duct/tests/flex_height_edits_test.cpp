// Height edits of single flexible-duct parts: attribute pairs written with the record always
// rewritten, and the level shifted with its sum cut toward zero.
#include "tarvo/flexduct/rework/flex_height_edits.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "kxcomn/data/attribute_data.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

class FlexHeightEdits : public KDuctTest {
protected:
    host::ObjectId Piece(const wchar_t* level)
    {
        const host::ObjectId part = builder->Piece(L"RT-0001", {0, 0, 0}, {1000, 0, 0}, 2);
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      part, L"KX_ATTR",
                      {L"2|RT-0001|1.00|", std::wstring(L"S401|") + level + L"|6|1|99|1|",
                       L"S120|150|6|1|99|1|"}),
                  hostutil::XDataWrite::Written);
        return part;
    }
    static std::wstring Value(host::ObjectId part, const wchar_t* id)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(part, id);
    }
};

TEST_F(FlexHeightEdits, TheShiftedLevelIsCutTowardZero)
{
    struct Case {
        const wchar_t* level;
        double difference;
        const wchar_t* shifted;
    };
    for (const Case& c : {Case{L"2500.7", -100, L"2400"}, Case{L"2500", -2500.5, L"0"},
                          Case{L"300", -450.9, L"-150"}}) {
        SCOPED_TRACE(host::ToUtf8(c.level));
        const host::ObjectId part = Piece(c.level);
        KDuctCore_ShiftHeight(part, c.difference);
        EXPECT_EQ(Value(part, L"S401"), c.shifted);
    }
}

TEST_F(FlexHeightEdits, PairsReplaceOnlyTheValuesTheRecordHolds)
{
    const host::ObjectId part = Piece(L"2500");
    const auto before = hostutil::XDataStrings(part, L"KX_ATTR");
    EXPECT_EQ(KDuctCore_SetAttrValues(part, {L"S999", L"1"}), 0) << "rewritten all the same";
    EXPECT_EQ(hostutil::XDataStrings(part, L"KX_ATTR"), before);

    EXPECT_EQ(KDuctCore_SetAttrValues(part, {L"S120", L"200", L"S401"}), 0);
    EXPECT_EQ(Value(part, L"S120"), L"200");
    EXPECT_EQ(Value(part, L"S401"), L"2500") << "the odd last item is ignored";

    EXPECT_EQ(KDuctCore_SetAttrValues(host::ObjectId{}, {L"S120", L"200"}), -1);
}

}  // namespace
}  // namespace tarvo::testing

// Version numbers by route kind and the symbol-scale test.
#include "tarvo/common/routines/route_services.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

namespace {

// Checks two route services against parts placed in a test drawing: the version number read from a
// part for a given route kind, and the test for a symbol scale of one. Both tests walk a table of
// cases, build their parts through Part, which sets the link record and the attributes, and
// compare the returned int.
class RouteServicesTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Part(const std::wstring& record,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes = {})
    {
        // The step comes before the placing, so the first part stands at x 100, the next at 200,
        // and no two share a place.
        kxcomn_test::PartSpec spec{.name = L"RBV-001", .at = {m_next += 100.0, 0, 0}};
        spec.linkRecord = record;
        spec.attributes = std::move(attributes);
        return builder->Place(spec);
    }
    double m_next = 0.0;
};

TEST_F(RouteServicesTest, VersionNumberByRouteKind)
{
    const host::ObjectId valve = Part(L"1|A|B|C|D|4|x|");
    const host::ObjectId box = Part(L"4|A|7|");
    const host::ObjectId shortRecord = Part(L"1|A|B|C|D|");
    const host::ObjectId duct = Part(L"2|A|");
    ASSERT_EQ(hostutil::WriteXDataStrings(duct, L"KX_DUCTPARA", {L"角エルボ", L"VsNo:3"}),
              hostutil::XDataWrite::Written);
    struct Case {
        const char* what;
        host::ObjectId id;
        int kind;
        int number;
    };
    const Case cases[] = {
        {"pipe part: sixth field", valve, 1, 4},
        {"rack part: third field", box, 4, 7},
        {"pipe part with five fields", shortRecord, 1, 0},
        {"duct part: the VsNo item", duct, 2, 3},
        {"duct kind without duct data", valve, 2, 0},
        {"another route kind", valve, 3, 0},
        {"no part", host::ObjectId{}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kind passed in decides where the number is looked for: the valve's record yields 4
        // as kind 1, yet 0 as kind 2 or 3.
        EXPECT_EQ(GetPartVsNo(c.id, c.kind), c.number);
    }
}

TEST_F(RouteServicesTest, SymbolScaleOneNeedsLinkData)
{
    struct Case {
        const char* what;
        const wchar_t* record;
        const wchar_t* scale;
        int result;
    };
    // The result is 0 for a scale of one and -1 otherwise. In "2/50/1" the part after the last
    // slash is 1, so it counts as one.
    const Case cases[] = {
        {"one with link data", L"1|A|", L"1/1", 0},
        {"one without link data", L"", L"1/1", -1},
        {"fifty", L"1|A|", L"1/50", -1},
        {"no slash", L"1|A|", L"1", -1},
        {"last slash counts", L"1|A|", L"2/50/1", 0},
        {"no SSCL", L"1|A|", nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        // A null scale leaves the SSCL attribute off the part altogether.
        if (c.scale != nullptr)
            attributes.emplace_back(L"SSCL", c.scale);
        EXPECT_EQ(IsSymbolScaleOne(Part(c.record, attributes)), c.result);
    }
}

}  // namespace

// Material numbers and the first fitting size of a list, read from the parts' duct records.
#include "tarvo/routeedit/rework/part_record_values.h"

#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks values read from part records and settings: the debug number, size texts, duct material
// and the first fitting size. WithDuctPara writes the KX_DUCTPARA items and returns the same id,
// so it can wrap a placed piece, and Symbol uses it for parts placed by name. The size texts come
// instead from attributes given when the part is placed. Several tests preset their outputs to
// show whether a query wrote them.
class PartRecordValuesTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId WithDuctPara(host::ObjectId part, const host::StringList& items)
    {
        EXPECT_EQ(hostutil::WriteXDataStrings(part, L"KX_DUCTPARA", items),
                  hostutil::XDataWrite::Written);
        return part;
    }
    host::ObjectId Symbol(const wchar_t* name, const host::StringList& items)
    {
        return WithDuctPara(builder->PartAt(name, {0, 0, 0}, {}, 2), items);
    }
};

TEST_F(PartRecordValuesTest, TheDebugSettingOfTheMainSettingsFile)
{
    UseSettingsText("ﾃﾞﾊﾞｯｸ=3");
    EXPECT_EQ(GetDebugSetting(), 3);
    UseSettingsText("区切り記号=|");
    // Settings without the debug key give 0.
    EXPECT_EQ(GetDebugSetting(), 0);
}

TEST_F(PartRecordValuesTest, SizeTextsByRouteKindAndShape)
{
    const host::ObjectId part = builder->PartAt(
        L"RT-001", {0, 0, 0}, {}, 2, {{L"S120", L"200"}, {L"S121", L"400"}, {L"S122", L"300"}});
    struct Case {
        int kind, rectangular;
        const wchar_t* width;
        const wchar_t* height;
        const wchar_t* diameter;
    };
    // Kind 1 reads S120 as the diameter even with the rectangular flag set. Kind 2 follows the
    // flag: S121 and S122 as width and height, or S120. Kind 3 reads nothing, and texts not read
    // keep their placeholders.
    const Case cases[] = {
        {1, 1, L"w", L"h", L"200"}, {2, 1, L"400", L"300", L"d"},
        {2, 0, L"w", L"h", L"200"}, {3, 1, L"w", L"h", L"d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.rectangular));
        std::wstring width = L"w", height = L"h", diameter = L"d";
        GetPartSizeTexts(part, c.kind, c.rectangular, width, height, diameter);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(diameter, c.diameter);
    }
}

TEST_F(PartRecordValuesTest, TheMaterialNumberOfADuctPart)
{
    EXPECT_EQ(GetDuctMaterialNo(Symbol(L"RBL-001", {L"A1:90", L"材質:3"})), 3);
    // A value that is no number, a missing item and a missing record all give 0.
    EXPECT_EQ(GetDuctMaterialNo(Symbol(L"RBL-002", {L"A1:90", L"材質:x"})), 0);
    EXPECT_EQ(GetDuctMaterialNo(Symbol(L"RBL-003", {L"A1:90"})), 0);
    EXPECT_EQ(GetDuctMaterialNo(builder->PartAt(L"RBL-004", {0, 0, 0}, {}, 2)), 0);
}

TEST_F(PartRecordValuesTest, TheFirstFittingWithASizeGivesIt)
{
    const host::ObjectId piece =
        WithDuctPara(builder->Piece(L"RT-001", {0, 0, 0}, {100, 0, 0}, 2), {L"R2:999"});
    const host::ObjectId stand = Symbol(L"RBS-001", {L"R2:888"});
    const host::ObjectId unit = Symbol(L"KK-001", {L"R2:777"});
    const host::ObjectId noRadius = Symbol(L"RBT-001", {L"A1:90"});
    const host::ObjectId zero = Symbol(L"RBL-001", {L"R2:0.000"});
    const host::ObjectId elbow = Symbol(L"RBL-002", {L"R2:150.000000"});
    const host::ObjectId later = Symbol(L"RBL-003", {L"R2:300"});
    struct Case {
        const char* what;
        host::ObjectIdList ids;
        int result;
    };
    // Sizes on RT, RBS and KK parts are skipped, so 999, 888 and 777 must not appear. A zero is
    // stored but the walk goes on: {zero, later} ends at 300, and {zero} alone overwrites the 42
    // with 0.
    const Case cases[] = {
        {"pieces, stands and equipment only", {piece, stand, unit}, 42},
        {"the first fitting with a radius", {piece, noRadius, elbow, later}, 150},
        {"a zero radius does not end the walk", {zero, later}, 300},
        {"a zero radius alone is stored", {zero}, 0},
        {"none", {}, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 42 occurs in none of the records, so getting it back means no size was stored. The
        // return value must equal the stored size in both cases.
        int size = 42;
        EXPECT_EQ(GetFirstFittingSize(c.ids, size), c.result);
        EXPECT_EQ(size, c.result);
    }
}

}  // namespace

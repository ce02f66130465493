// Readers of flexible-duct part records: the reducer's reverse flag from the engine's own list,
// KX_LINK fields, the view letter, the attribute-parameter table and the fitting sizes.
#include "tarvo/flexduct/kduct/kduct_records.h"

#include "kduct_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using duct::flex::KDuctEngine;

using KDuctRecordsTest = KDuctTest;

// Slot 2 of both engines' lists names the same hopper but with different REVE values, so the
// source of the answer shows in the number: 1 comes from KDuctEngine's list, 7 would come from the
// duct engine's.
TEST_F(KDuctRecordsTest, TheReverseFlagComesFromTheEnginesOwnList)
{
    KDuctEngine().paraLists[2] = {L"丸ﾎｯﾊﾟｰ", L"REVE:1"};
    duct::DuctEngine().ductParaLists[2] = {L"丸ﾎｯﾊﾟｰ", L"REVE:7"};  // the duct engine's twin
    const struct {
        const char* what;
        std::wstring name;
        int kind, flag;
    } rows[] = {
        {"a hopper symbol, kind 2", L"RBH01", 2, 1},
        {"a kind 12 symbol, kind 2", L"RBM01", 2, 1},
        {"a hopper symbol, kind 3 (no item)", L"RBH01", 3, 0},
        {"an elbow symbol", L"RBL01", 2, 0},
    };
    // The order of the rows matters, because the check after the loop reads what the last hopper
    // left behind. RBH01 with kind 3 comes just before the elbow, and the elbow, asked with kind
    // 2, must not overwrite the stored 3.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The part's own list holds the name alone, without a REVE item, so a flag of 1 cannot
        // have been read from the part.
        const host::ObjectId id = FittingWithList({L"丸ﾎｯﾊﾟｰ"}, row.name);
        EXPECT_EQ(KDuctCore_GetReducerReverse(id, row.kind), row.flag);
    }
    EXPECT_EQ(KDuctEngine().routeAttrKind, 3) << "the kind of the last hopper asked";
    EXPECT_EQ(duct::DuctEngine().ductParaSlot, 0) << "the duct engine's kind stays";
}

TEST_F(KDuctRecordsTest, LinkFieldsAndTheViewLetter)
{
    const host::ObjectId id = builder->Place({.name = L"FLEXFIT", .at = {0, 0, 0}});
    // The record splits at the bars into 3, 電気 and an empty third field. The second field gives 0
    // with its text; the third exists but is empty and gives -1.
    ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, {L"3|電気||"}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(id, L"KX_PLANE", {L"1A2", L"C"}),
              hostutil::XDataWrite::Written);
    // One string passes through all the reads, so a reader that failed to write its output would
    // leave the previous text to be seen here.
    std::wstring text = L"stale";
    EXPECT_EQ(KDuctCore_GetLinkSecondField(id, text), 0);
    EXPECT_EQ(text, L"電気");
    EXPECT_EQ(KDuctCore_GetLinkThirdField(id, text), -1) << "an empty field";
    EXPECT_EQ(text, L"");
    // The letter is the second string of KX_PLANE, so C is expected and not the 1A2 before it.
    KDuctCore_GetPlaneDirection(id, text);
    EXPECT_EQ(text, L"C");

    const host::ObjectId bare = builder->Place({.name = L"BARE", .at = {0, 0, 0}});
    text = L"stale";
    EXPECT_EQ(KDuctCore_GetLinkSecondField(bare, text), -1);
    KDuctCore_GetPlaneDirection(bare, text);
    EXPECT_EQ(text, L"") << "no KX_PLANE record";
}

TEST_F(KDuctRecordsTest, AttributeParametersIgnoreCase)
{
    // The lookup goes from a shown value to its code: the steel pipe text gives SGP. The id
    // matches in either case, and a miss returns false and leaves the caller's text as it was.
    const struct {
        const wchar_t *id, *value;
        bool found;
        const wchar_t* text;
    } rows[] = {
        {L"SZAI", L"配管用炭素鋼鋼管(白)", true, L"SGP"},
        {L"szai", L"硬質ポリ塩化ビニル管", true, L"VP"},
        {L"SZAI", L"SGP", false, L"none"},  // the code is no shown value
        {L"STYP", L"配管用炭素鋼鋼管(白)", false, L"none"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(host::ToUtf8(row.id) + " " + host::ToUtf8(row.value));
        std::wstring text = L"none";
        EXPECT_EQ(KDuctCore_FindAttrParameter(row.id, row.value, text), row.found);
        EXPECT_EQ(text, row.text);
    }
}

TEST_F(KDuctRecordsTest, FittingSizesLeaveAbsentItemsUnchanged)
{
    // Sizes are handed over as pointers to the caller's variables. D3 is asked for but is not in
    // the list, so its variable keeps the -1 it was given; a caller has to preset what an absent
    // item should mean.
    const host::ObjectId id =
        FittingWithList({L"丸ｴﾙﾎﾞｰ", L"D1:300", L"D2:250", L"Z2:40", L"W4:100"});
    double d1 = -1, d2 = -1, z2 = -1, w4 = -1, d3 = -1;
    DuctFittingSizes sizes;
    sizes.d1 = &d1;
    sizes.d2 = &d2;
    sizes.z2 = &z2;
    sizes.w4 = &w4;
    sizes.d3 = &d3;
    KDuctCore_GetFittingSizes(id, sizes);
    EXPECT_EQ(d1, 300);
    EXPECT_EQ(d2, 250);
    EXPECT_EQ(z2, 40);
    EXPECT_EQ(w4, 100);
    EXPECT_EQ(d3, -1);
}

TEST_F(KDuctRecordsTest, MissingTypeAndMaterialTextsComeFromTheOldMaterialTable)
{
    struct Case {
        const char* what;
        host::StringList attrs;
        const wchar_t* material;  // with the result 0; an empty text gives -1
        const wchar_t* type;
    };
    // Material and type are resolved separately: a stored SZAI or STYP wins, and a missing one is
    // looked up from the shape in S016 and the name in SBNM. In the dash case the material is the
    // stored -X while the type still comes from the table.
    const Case cases[] = {
        {"stored texts", {L"S016|MARU|", L"SBNM|フレキ|", L"SZAI|鋼板|", L"STYP|一般|"}, L"鋼板",
         L"一般"},
        {"looked up", {L"S016|MARU|", L"SBNM|フレキ|"}, L"アルミ", L"フレキシブルダクト"},
        {"a stored dash stays", {L"S016|MARU|", L"SBNM|フレキ|", L"SZAI|-X|"}, L"-X",
         L"フレキシブルダクト"},
        {"no table entry for the rectangular shape", {L"S016|KAKU|", L"SBNM|フレキ|"}, L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId id = FittingWithList({L"丸ｴﾙﾎﾞｰ", L"材質:1"});
        ASSERT_EQ(hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, c.attrs),
                  hostutil::XDataWrite::Written);
        std::wstring material = L"stale", type = L"stale";
        // The dereference looks at the first character of the expected text, so an empty
        // expectation asks for -1 and any other for 0. The preset "stale" makes sure that the
        // failing read also empties the output.
        EXPECT_EQ(KDuctCore_GetPartMaterialText(id, material), *c.material ? 0 : -1);
        EXPECT_EQ(material, c.material);
        EXPECT_EQ(KDuctCore_GetPartTypeText(id, type), *c.type ? 0 : -1);
        EXPECT_EQ(type, c.type);
    }
}

}  // namespace
}  // namespace tarvo::testing

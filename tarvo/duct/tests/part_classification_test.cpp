// Classification of route parts by name and the small record readers beside it.
#include "tarvo/duct/core/part_classification.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;

// Places parts with chosen names and records in a drawing and checks the numbers and texts the
// readers give for them. Part builds a case from a name and an optional parameter list, and the
// classifiers then answer from the name first and from the list's first row for names that need
// it. The remaining tests edit link and attribute records on the fixture's duct run or on freshly
// placed parts. They pin the neutral answers for missing data as firmly as the normal ones.
class PartClassificationTest : public DuctRunTest {
protected:
    // A part of that name with one connection mark, its KX_DUCTPARA list when given.
    host::ObjectId Part(const std::wstring& name, const host::StringList& para = {})
    {
        const host::ObjectId id = duct->PartAt(name, {0, 0, 0}, {{0, 0, 0}}, 2);
        // An empty list means that no parameter record is set here at all, which is different from
        // setting one without rows. The RB-007 case relies on this.
        if (!para.empty())
            duct->SetDuctPara(id, para);
        return id;
    }
};

// The two answers differ only for some names. Among the RBS names the kind stays 5 while the
// detail tells 51, 52 and 53 apart, and a plain RB part with some other parameter text is kind 15
// but detail 999.
TEST_F(PartClassificationTest, BothClassifiersAnswerTheirTable)
{
    struct Case {
        const wchar_t* name;
        host::StringList para;
        int kind;
        int detail;
    };
    // Longer names have to be recognised before their shorter beginnings settle the matter:
    // RBSLU-000 gives 51, not the 53 of RBSX. For the RB- names the start of the first row
    // decides, so "丸防虫金網 300" still counts with text behind it. An unknown name gives -1, an RB
    // part without a list 999.
    const Case cases[] = {
        {L"KK-FAN", {}, 0, 0},
        {L"RT-001", {}, 1, 1},
        {L"RTM-001", {}, 1, 1},  // the RT test runs first
        {L"RBL-001", {}, 2, 2},
        {L"RBT4", {}, 3, 3},
        {L"RBC", {}, 4, 4},
        {L"RBS-0001", {}, 5, 5},
        {L"RBS12", {}, 5, 5},
        {L"RBSLU-000", {}, 5, 51},
        {L"RBSTD-000", {}, 5, 52},
        {L"RBSX", {}, 5, 53},
        {L"RBRD", {}, 6, 6},
        {L"RBE", {}, 7, 7},
        {L"RB45L", {}, 8, 8},
        {L"RB90LU", {}, 9, 9},
        {L"RBHPRR", {}, 10, 10},
        {L"RBVA", {}, 11, 11},
        {L"RBMS", {}, 12, 12},
        {L"rb45L", {}, -1, -1},  // names compare case-sensitively
        {L"XX-001", {}, -1, -1},
        {L"RB-001", {L"角閉止板"}, 13, 13},
        {L"RB-002", {L"丸防虫金網 300"}, 13, 13},
        {L"RB-003", {L"丸経路接続"}, 14, 14},
        {L"RB-004", {L"角経路接続", L"VsNo:1"}, 14, 14},
        {L"RB-005", {L"角エルボ"}, 15, 999},
        {L"RB-006", {L"特殊角閉止板"}, 15, 999},  // not at the start: no end plate
        {L"RB-007", {}, 999, 999},
        {L"RB", {L"角閉止板"}, 13, 13},  // no third character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        const host::ObjectId id = Part(c.name, c.para);
        EXPECT_EQ(DuctCore_GetPartKind(id), c.kind);
        EXPECT_EQ(DuctCore_GetPartKindDetail(id), c.detail);
    }
}

TEST_F(PartClassificationTest, NonReferencesAndMissingIdsAreNoParts)
{
    host::ObjectId line;
    {
        // The write handle lives in this inner block alone, so it is gone before the classifiers
        // look at the line.
        auto space = Db().OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
        ASSERT_TRUE(added);
        line = *added;
    }
    for (host::ObjectId id : {line, host::ObjectId()}) {
        EXPECT_EQ(DuctCore_GetPartKind(id), -1);
        EXPECT_EQ(DuctCore_GetPartKindDetail(id), -1);
    }
}

// The link kind is the last field before the closing bar, so the first record gives 7. Text that
// is no number and a record of one field both give 0, the same answer as a real 0, so a caller
// cannot tell them apart.
TEST_F(PartClassificationTest, RecordReadersGiveTheRunsValuesAndNeutralOnesWithoutRecords)
{
    EXPECT_EQ(DuctCore_GetLinkKind(run.piece1), 0);  // the single-line mark of the link record
    duct->SetLink(run.piece1, L"2|角ダクト|一般|x|x|01|ByLayer|-1|ByLayer|-1|7|");
    EXPECT_EQ(DuctCore_GetLinkKind(run.piece1), 7);
    duct->SetLink(run.piece1, L"2|角ダクト|x|");
    EXPECT_EQ(DuctCore_GetLinkKind(run.piece1), 0);  // "x" is no number
    duct->SetLink(run.piece1, L"5");
    EXPECT_EQ(DuctCore_GetLinkKind(run.piece1), 0);  // a single field
    EXPECT_EQ(DuctCore_GetVsNo(run.elbow), 1);
    EXPECT_EQ(DuctCore_GetDuctHeightText(run.elbow), L"300");

    const host::ObjectId bare = builder->PartAt(L"RB-009", {0, 0, 0}, {}, std::nullopt);
    // Writing an empty list leaves the part without attribute rows. The readers below must then
    // give 0, empty text or a null id instead of failing.
    ASSERT_EQ(hostutil::WriteXDataStrings(bare, kxcomn::kAttributeApp, {}),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(DuctCore_GetLinkKind(bare), 0);
    EXPECT_EQ(DuctCore_GetVsNo(bare), 0);
    EXPECT_EQ(DuctCore_GetS402Value(bare), 0.0);
    EXPECT_EQ(DuctCore_GetDuctHeightText(bare), L"");
    EXPECT_EQ(DuctCore_GetRouteGroup(bare), host::ObjectId());

    const host::ObjectId withS402 =
        builder->PartAt(L"RT-S402", {0, 0, 0}, {}, 2, {{L"S402", L"1250.5"}});
    EXPECT_EQ(DuctCore_GetS402Value(withS402), 1250.5);
    EXPECT_EQ(DuctCore_GetRouteGroup(run.tee), run.group);
}

// In these cases the X codes LJD420X and LJD421X give the type plus 6 (2 gives 8), and their Y
// forms the type plus 12 (3 gives 15). LJD440X has only its own two views. A type outside the
// code's range, or a code without the suffix, gives 0.
TEST(XYVariantView, GivesTheViewOfEachCodeAndType)
{
    struct Case {
        const wchar_t* code;
        int type;
        int view;
    };
    const Case cases[] = {
        {L"LJD440X", 1, 7},  {L"LJD440X", 6, 8},  {L"LJD440X", 2, 0},  {L"LJD420X", 2, 8},
        {L"LJD421X", 5, 11}, {L"ljd421x", 6, 12}, {L"LJD420Y", 1, 13}, {L"ljd420y", 3, 15},
        {L"LJD421Y", 4, 16}, {L"LJD421Y", 5, 0},  {L"LJD420", 1, 0},   {L"LJD420X", 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code) + " " + std::to_string(c.type));
        // Starts at a value no case expects, so a 0 proves that the routine wrote it.
        int view = -5;
        DuctCore_GetXYVariantView(c.code, c.type, view);
        EXPECT_EQ(view, c.view);
    }
}

TEST_F(PartClassificationTest, SetAttrIntRoundsHalfUpAndLeavesAbsentItemsAbsent)
{
    // S304 is the beginning of S3041. Having both on one part shows that the item is found by its
    // whole name, since setting the first must leave the second at 5.
    const host::ObjectId part =
        builder->PartAt(L"RT-A01", {0, 0, 0}, {}, 2, {{L"S304", L"0"}, {L"S3041", L"5"}});
    CAttributeData attributes;
    EXPECT_EQ(DuctCore_SetAttrInt(part, 12.6, L"S304"), 0);
    EXPECT_EQ(attributes.GetValueAttID(part, L"S304"), L"13");
    EXPECT_EQ(attributes.GetValueAttID(part, L"S3041"), L"5");
    // An exact half tells the rounding rules apart: half up gives 13, rounding to even would give
    // 12.
    EXPECT_EQ(DuctCore_SetAttrInt(part, 12.5, L"S3041"), 0);
    EXPECT_EQ(attributes.GetValueAttID(part, L"S3041"), L"13");
    // Setting an absent item reports 0 like a success, so only comparing all attributes before and
    // after shows that nothing was added.
    const host::StringList before = tarvo::AttributesOf(part);
    EXPECT_EQ(DuctCore_SetAttrInt(part, 4.0, L"S999"), 0);
    EXPECT_EQ(tarvo::AttributesOf(part), before);

    const host::ObjectId noRecord = builder->PartAt(L"RT-A02", {0, 0, 0}, {}, 2);
    ASSERT_EQ(hostutil::WriteXDataStrings(noRecord, kxcomn::kAttributeApp, {}),
              hostutil::XDataWrite::Written);
    // Here the part has no attribute rows at all, and that is reported as -1, unlike a single
    // missing item.
    EXPECT_EQ(DuctCore_SetAttrInt(noRecord, 1.0, L"S304"), -1);
}

}  // namespace

// Fitting reads shared with the section code: raw and folded rotation, fitting numbers, the double-line
// angle, the trailing-blank trim and the direction of a part's first two connection points.
#include "tarvo/duct/core/fitting_para_reads.h"

#include "duct_run_fixture.h"


#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using tarvo::testing::DuctRunTest;

// The number belongs to the whole code, not to a prefix: LJD113 gives 4 and LJD113D gives 5, while
// LMDP001, LMDP001S and LMDP001SS give 27, 29 and 28. Two codes may share a number, as LMDP001S
// and LMDP011 do, and lower case ljd140 is still found.
TEST(DuctFittingNo, NumbersTheDoubleLineProgramCodes)
{
    struct Case {
        const wchar_t* code;
        int number;
    };
    const Case cases[] = {
        {L"LJD110", 1},    {L"LJD113", 4},   {L"LJD113D", 5},  {L"LJD11T", 14},
        {L"LJD151", 24},   {L"LMJD12A", 26}, {L"LMDP001", 27}, {L"LMDP001SS", 28},
        {L"LMDP001S", 29}, {L"LMDP011", 29}, {L"LJD121K", 30}, {L"LJD120T", 33},
        {L"LJD410", 40},   {L"LJD470", 47},  {L"LMJD12D", 48}, {L"LMDP011S", 50},
        {L"RTTORTM1", 52}, {L"ljd140", 20},  {L"LJD999", 0},   {L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        // The code item stands behind two others, so it has to be found by its key, not by its
        // position.
        EXPECT_EQ(GetDuctFittingNo({L"角エルボ", L"VsNo:1", std::wstring(L"複線PG:") + c.code}),
                  c.number);
    }
    // A list with no code item gives the same 0 as an unknown or empty code.
    EXPECT_EQ(GetDuctFittingNo({L"角エルボ"}), 0);
}

TEST(ParaDoubleLineAngle, AddsTheOffsetAndFoldsOnce)
{
    const host::StringList list{L"角エルボ", L"複線角度:300"};
    EXPECT_EQ(GetParaDoubleLineAngle(list, 0), 300);
    EXPECT_EQ(GetParaDoubleLineAngle(list, 90), 30);
    // 300 - 400 = -100, and one added turn gives 260.
    EXPECT_EQ(GetParaDoubleLineAngle(list, -400), 260);
    // 300 + 500 = 800 loses a single turn and stays at 440, so callers can't count on a result
    // below 360.
    EXPECT_EQ(GetParaDoubleLineAngle(list, 500), 440);  // one turn at most
    EXPECT_EQ(GetParaDoubleLineAngle({L"角エルボ"}, 45), 45);
}

TEST(TrimRightInPlace, RemovesTrailingWhiteSpaceOnly)
{
    // The ideographic space U+3000 counts as white space here, and the two leading blanks must
    // survive.
    std::wstring text = L"  LJD110 \t\r\n\u3000";
    TrimRightInPlace(text);
    EXPECT_EQ(text, L"  LJD110");
    text = L" \t ";
    TrimRightInPlace(text);
    EXPECT_EQ(text, L"");
    EXPECT_EQ(SectionSlopeState(), 0);
    EXPECT_EQ(SectionOutlineFlag(), 0);
}

class FittingReadsTest : public DuctRunTest {};

TEST_F(FittingReadsTest, RawRotationAndConnectPointDirection)
{
    {
        auto reference = host::OpenForWrite<host::BlockReference>(run.piece2);
        ASSERT_EQ(reference->SetRotationRad(-std::numbers::pi / 2), host::Status::Ok);
    }
    EXPECT_NEAR(GetBlockRotationRaw(run.piece2), -90.0, 1e-9);  // not brought into one turn
    EXPECT_EQ(GetBlockRotationRaw(host::ObjectId()), 0.0);

    double angle = -1;
    EXPECT_EQ(GetPartAngleFromConnectPoints(run.branch, angle), 0);
    EXPECT_NEAR(angle, 180.0, 1e-9);
    EXPECT_EQ(GetPartAngleFromConnectPoints(run.tee, angle), 0);
    EXPECT_NEAR(angle, 90.0, 1e-9);
    // One connection point gives no direction: the call returns -1 and leaves the caller's angle
    // as it was, which the preset -1 shows.
    const host::ObjectId single = builder->PartAt(L"RBL-F01", {0, 0, 0}, {{0, 0, 0}}, 2);
    angle = -1;
    EXPECT_EQ(GetPartAngleFromConnectPoints(single, angle), -1);
    EXPECT_EQ(angle, -1);
}

}  // namespace

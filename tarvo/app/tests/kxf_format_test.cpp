// The KXF format's shared rules: fields, trimming, linetype and alignment codes, angles.
#include "tarvo/common/files/kxf_format.h"

#include "host/base/text.h"
#include "host/db/entities/text.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarvo::testing {
namespace {

TEST(KxfTrim, DropsTrailingZerosAndPointsOfNumbersOnly)
{
    struct Case {
        const wchar_t* line;
        const wchar_t* trimmed;
    };
    const Case cases[] = {
        {L"5 100.00 20.50 0.00 7.25 0.0 90.0", L"5 100 20.5 0 7.25 0 90"},
        {L"1 12.50 3.00 -0.50", L"1 12.5 3 -0.5"},
        {L"W 100", L"W 100"},                 // no point: stays, zeros and all
        {L"2 10.10 200 0", L"2 10.1 200 0"},  // the last token ends at the end of the text
        {L"8 1.00  2.00", L"8 1  2"},         // spaces stay one for one
        {L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        EXPECT_EQ(KxceComn_TrimDecimalZeros(c.line), c.trimmed);
    }
}

TEST(KxfTrim, TheLineFormStopsAtTheLineFeedAndKeepsACarriageReturnInTheLastToken)
{
    struct Case {
        const wchar_t* line;
        const wchar_t* trimmed;
    };
    const Case cases[] = {
        {L"5 100.00 20.50 0.00 7.25 0.0 90.0\n", L"5 100 20.5 0 7.25 0 90\n"},
        {L"6 1.50 2.00 0.00 3.00\r\n", L"6 1.5 2 0 3.00\r\n"},  // "3.00\r" ends in CR
        {L"1 1.50 2.50\nrest 4.00", L"1 1.5 2.5\n"},            // after the line feed: dropped
        {L"1 1.50 2.50", L"1 1.5 "},                            // no line feed: last token lost
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line));
        EXPECT_EQ(KxceComn_TrimDecimalZerosLine(c.line), c.trimmed);
    }
}

TEST(KxfField, TakesTheTextBetweenSingleSpaces)
{
    struct Case {
        int fieldNo;
        const wchar_t* line;
        int result;
        const wchar_t* field;
    };
    const Case cases[] = {
        {1, L"2 10 20 0", 0, L"10"},
        {3, L"2 10 20 0", 0, L"0"},
        {4, L"2 10 20 0", 1, L""},   // missing
        {2, L"2 10  20", 0, L""},    // two spaces: an empty field
        {3, L"2 10  20", 0, L"20"},  // ... which moves the fields behind it
        {7, L"8 1 2 0 1 2 0 two words", 0, L"two"},
        {0, L"2 10 20 0", 1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.line) + " #" + std::to_string(c.fieldNo));
        std::wstring field = L"stale";
        EXPECT_EQ(KxceComn_GetKxfField(c.fieldNo, c.line, &field), c.result);
        EXPECT_EQ(field, c.field);
    }
    EXPECT_NE(KxceComn_GetKxfField(1, L"2 1", nullptr), 0);
}

TEST(KxfCodes, LinetypeNamesAndCodesFollowTheTable)
{
    struct Case {
        const wchar_t* code;
        const wchar_t* name;
    };
    const Case read[] = {
        {L"0", L"Continuous"}, {L"1", L"Dot(01)"},        {L"2", L"Dash(02)"},
        {L"3", L"Dash(01)"},   {L"4", L"Dash-DotX1(02)"}, {L"5", L"Hide-DotX1"},
        {L"6", L"Hide-DotX2"}, {L"7", L"Dash-DotX1(01)"}, {L"8", L"ByBlock"},
        {L"9", L"ByLayer"},    {L"256", L"ByLayer"},      {L"10", L"Continuous"},
        {L"", L"Continuous"},  {L"x", L"Continuous"},
    };
    for (const Case& c : read) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        EXPECT_EQ(KxceComn_LinetypeFromCode(c.code), c.name);
    }
    EXPECT_EQ(kxf::LinetypeCode(L"dash(02)"), 2);  // without regard to case
    EXPECT_EQ(kxf::LinetypeCode(L"BYLAYER"), 256);
    EXPECT_EQ(kxf::LinetypeCode(L"Hidden"), 0);
    EXPECT_EQ(kxf::LinetypeCode(L"ByBlock"), 8);
}

TEST(KxfCodes, AlignmentCodesAreWrittenAndReadByTheTable)
{
    using H = host::TextHorzMode;
    using V = host::TextVertMode;
    struct Case {
        H horz;
        V vert;
        int code;
        H readHorz;
        V readVert;
    };
    const Case cases[] = {
        {H::Left, V::Top, 0, H::Left, V::Top},
        {H::Left, V::Middle, 1, H::Left, V::Middle},
        {H::Left, V::Bottom, 2, H::Left, V::Base},  // left/bottom reads back as baseline
        {H::Left, V::Base, 5, H::Left, V::Base},
        {H::Aligned, V::Base, 5, H::Left, V::Base},
        {H::Fit, V::Base, 5, H::Left, V::Base},
        {H::Center, V::Top, 6, H::Center, V::Top},
        {H::Center, V::Middle, 7, H::Center, V::Middle},
        {H::Center, V::Bottom, 8, H::Center, V::Bottom},
        {H::Middle, V::Base, 10, H::Middle, V::Middle},
        {H::Center, V::Base, 11, H::Center, V::Base},
        {H::Right, V::Top, 12, H::Right, V::Top},
        {H::Right, V::Middle, 13, H::Right, V::Middle},
        {H::Right, V::Bottom, 14, H::Right, V::Bottom},
        {H::Right, V::Base, 17, H::Right, V::Base},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(kxf::AlignmentCode(c.horz, c.vert), c.code);
        const kxf::Alignment read = kxf::AlignmentFromCode(c.code);
        EXPECT_EQ(read.horz, c.readHorz);
        EXPECT_EQ(read.vert, c.readVert);
    }
    for (int unknown : {3, 4, 9, 15, 16, -1, 99}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(kxf::AlignmentFromCode(unknown).horz, H::Left);
        EXPECT_EQ(kxf::AlignmentFromCode(unknown).vert, V::Base);
    }
}

TEST(KxfAngles, SubtractOneTurnFrom360Up)
{
    EXPECT_DOUBLE_EQ(KxceComn_DegreeToRadian360(90), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(KxceComn_DegreeToRadian360(360), 0.0);
    EXPECT_DOUBLE_EQ(KxceComn_DegreeToRadian360(450), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(KxceComn_DegreeToRadian360(-90), -std::numbers::pi / 2);
}

}  // namespace
}  // namespace tarvo::testing

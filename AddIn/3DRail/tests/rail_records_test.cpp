// The KX_STEEL line of a handrail post and rail, byte for byte: the heights and EL, the section
// code of the kind, the size, the two ends as the builder was given them and the roll "0.0".
#include "AddIn/3DRail/records/rail_records.h"

#include "AddIn/3DRail/app/rail_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

namespace rail {
namespace {

// Gives the two roles different kinds and sizes, so a record shows which one it was built from:
// role 0 is the 32A pipe, role 1 the φ13 round bar.
class RailRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetRail();
        RailParams& params = Rail().params;
        params.handrailKindName = kPipeKind;
        params.handrailMember = L"32A";
        params.supportKindName = kRoundBarKind;
        params.supportMember = L"φ13";
    }
    void TearDown() override { ResetRail(); }
    // The text starts empty and is filled through the reference, so a refused join comes back as
    // an empty string.
    static std::wstring Joined(const host::StringList& fields)
    {
        std::wstring text;
        Rail_JoinRecord(text, fields);
        return text;
    }
};

TEST_F(RailRecordsTest, EachLineReadsAsTheOtherProgramsExpectIt)
{
    // The flag decides field 4: without a project it repeats the height 1200, with one it holds
    // the EL 5200.
    const RailRecordPlacement noProject{L"1200", L"5200", false};
    const RailRecordPlacement project{L"1200", L"5200", true};
    struct Case {
        const char* what;
        bool post;
        int role;
        const wchar_t* kind;  // null: the role's kind as set up
        RailRecordPlacement placement;
        host::Point3d start, end;
        const wchar_t* line;
    };
    const Case cases[] = {
        {"a round-bar post without a project",
         true,
         1,
         nullptr,
         noProject,
         {0, 0, 0},
         {0, 0, 0},
         L"||1200|1200||ROD|13|0,0,0|0,0,900|13|||||||||||||||||||0.0|||"},
        {"with a project field 4 is the EL",
         true,
         1,
         nullptr,
         project,
         {0, 0, 0},
         {0, 0, 0},
         L"||1200|5200||ROD|13|0,0,0|0,0,900|13|||||||||||||||||||0.0|||"},
        {"another kind has no section code",
         true,
         1,
         L"",
         noProject,
         {0, 0, 0},
         {0, 0, 0},
         L"||1200|1200|||13|0,0,0|0,0,900|13|||||||||||||||||||0.0|||"},
        {"a pipe rail keeps its ends and takes the diameter",
         false,
         0,
         nullptr,
         noProject,
         {1000, 0, 99},
         {0, 0, 99},
         L"||1200|1200||ROD|32|1000,0,1100|0,0,1100|42.7|||||||||||||||||||0.0|||"},
        {"numbers have up to 15 digits",
         false,
         1,
         nullptr,
         noProject,
         {1234.5, 1.0 / 3, 0},
         {-0.25, 2e-7, 0},
         L"||1200|1200||ROD|13|1234.5,0.333333333333333,1100|-0.25,2e-07,1100|13|||||||||||||||"
         L"||||0.0|||"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the support kind only, so a row that names a kind has to use role 1.
        if (c.kind != nullptr)
            Rail().params.supportKindName = c.kind;
        // The builder must replace old contents; if it appended, the count would be 32 and not 31.
        host::StringList fields = {L"stale"};
        if (c.post)
            Rail_PostRecord(fields, c.role, c.start, 0, 900, c.placement, L"42.7");
        else
            Rail_RailRecord(fields, c.role, c.start, c.end, 1100, c.placement, L"42.7");
        EXPECT_EQ(fields.size(), 31u);
        EXPECT_EQ(host::ToUtf8(Joined(fields)), host::ToUtf8(c.line));
        // Put back for the next row, which may rely on the round bar.
        Rail().params.supportKindName = kRoundBarKind;
    }
}

TEST_F(RailRecordsTest, TooFewFieldsJoinToNothing)
{
    // One field short of the 31 a record has: nothing is written, not even the part that is there.
    EXPECT_EQ(Joined(host::StringList(30, L"x")), L"");
}

}  // namespace
}  // namespace rail

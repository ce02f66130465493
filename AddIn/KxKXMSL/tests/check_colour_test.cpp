// The check colour from its file, and a pit shown in it and put back.
#include "AddIn/KxKXMSL/records/check_colour.h"

#include "AddIn/KxKXMSL/tests/pits_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// One folder for each test, made on demand, so calling it again within a test gives the same path.
fs::path CaseFolder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / info->test_suite_name() / info->name();
    fs::create_directories(folder);
    return folder;
}

TEST(CheckColour, IsTheFirstValueFrom1To255)
{
    struct Case {
        const char* text;
        std::int16_t expected;
        bool fromFile;
    };
    // In the first case 0 and 300 are out of range and passed over, so 3 is taken. In the second
    // the value is the field before the bar. With no usable value the colour falls back to 1 and
    // the result is false.
    const Case cases[] = {
        {"0\n300\n3\n", 3, true},
        {"# 確認色\n\n7|赤\n", 7, true},
        {"# only comments\n", 1, false},
        {"abc\n", 1, false},  // a value of 0
    };
    const fs::path file = CaseFolder() / "colour.csv";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Opening the stream empties the file, so each case sees only its own text.
        std::ofstream(file, std::ios::binary) << c.text;
        // Starts outside the valid range, so an expected 1 must have been written by the call.
        std::int16_t colour = 0;
        EXPECT_EQ(kxmsl::ReadCheckColour(file, colour), c.fromFile);
        EXPECT_EQ(colour, c.expected);
    }
    std::int16_t colour = 0;
    EXPECT_FALSE(kxmsl::ReadCheckColour(CaseFolder() / "missing.csv", colour));
    EXPECT_EQ(colour, 1);
}

// Gives each test a fresh drawing and a reader of the pits' records, with helpers to set colours
// and to read back those of a pit and its definition.
class PitColour : public ::testing::Test {
protected:
    // Colours of the reference and of the entities of its definition.
    std::vector<int> Colours(host::ObjectId pit)
    {
        std::vector<int> colours;
        // The reference's colour comes first, then those of the definition's entities in block
        // order; the comparisons below rely on that order.
        auto reference = host::OpenForRead<host::BlockReference>(pit);
        EXPECT_TRUE(reference);
        colours.push_back(reference->ColorIndex());
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            colours.push_back(host::OpenForRead<host::Entity>(id)->ColorIndex());
        return colours;
    }
    void SetColour(host::ObjectId id, int colour)
    {
        auto entity = host::OpenForWrite<host::Entity>(id);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->SetColorIndex(colour), host::Status::Ok);
    }
    std::wstring Remembered(host::ObjectId pit)
    {
        // $K01 is the item in which a highlighted pit keeps its earlier colour index; it is empty
        // when nothing was remembered.
        return CAttributeData().GetValueAttID(pit, L"$K01");
    }

    kxcomn_test::RouteDrawingBuilder m_drawing;
    const kxmsl::AttributeReader m_read = kxmsl_test::RecordAttributes();
};

TEST_F(PitColour, AHighlightRemembersTheFirstColourOnly)
{
    const host::ObjectId pit = kxmsl_test::AddPit(m_drawing, L"KK-1", {{L"SM01", L"1"}});
    SetColour(pit, 5);
    ASSERT_TRUE(kxmsl::SetMasuColour(pit, 3, true, m_read));
    // Three values: the reference and the two entities of its definition.
    EXPECT_EQ(Colours(pit), (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(Remembered(pit), L"5");
    // The pit already shows 3. Remembering that now would lose the user's 5, and a later restore
    // would bring back the highlight colour.
    ASSERT_TRUE(kxmsl::SetMasuColour(pit, 4, true, m_read));
    EXPECT_EQ(Colours(pit), (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(Remembered(pit), L"5") << "a second highlight keeps the first value";
}

TEST_F(PitColour, RestoreGivesTheReferenceAndItsDefinitionTheRememberedIndex)
{
    // The remembered index is stored with blanks around it, which the restore has to tolerate.
    const host::ObjectId pit =
        kxmsl_test::AddPit(m_drawing, L"KK-1", {{L"SM01", L"1"}, {L"$K01", L" 6 "}});
    auto reference = host::OpenForRead<host::BlockReference>(pit);
    const host::ObjectId firstMember =
        host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds().front();
    // The read open ends here, before SetMasuColour has to change the same reference.
    reference.Close();
    // Gives one member a colour of its own. It ends as 6 like the rest, because a single index is
    // remembered for the whole pit.
    SetColour(firstMember, 2);
    // The 99 must have no effect: with false the colour comes from $K01.
    ASSERT_TRUE(kxmsl::SetMasuColour(pit, 99, false, m_read));
    EXPECT_EQ(Colours(pit), (std::vector<int>{6, 6, 6}));
}

TEST_F(PitColour, APitWithoutARememberedColourKeepsItsColours)
{
    const host::ObjectId pit = kxmsl_test::AddPit(m_drawing, L"KK-1", {{L"SM01", L"1"}});
    SetColour(pit, 5);
    const std::vector<int> before = Colours(pit);
    // No $K01 item exists, so there is nothing to restore; the call reports false and the 3 is not
    // applied.
    EXPECT_FALSE(kxmsl::SetMasuColour(pit, 3, false, m_read));
    EXPECT_EQ(Colours(pit), before);
    EXPECT_FALSE(kxmsl::SetMasuColour(host::ObjectId{}, 3, true, m_read));
}

}  // namespace

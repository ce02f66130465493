// The automatic areas' own arithmetic and files: the eight rows over the room list and its
// scroll bar, the kind index of a table's texts, the making's look-up of a room, the kind file's
// colour row and attribute records, and the area header with its separator.
#include "AddIn/KxAinReport/area/auto_area_rooms.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/auto_area_data.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/editor/tests/document_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kxreport {
namespace {

namespace fs = std::filesystem;

// Fixture for tests that write kind files. Each test gets its own folder, named after the test, so
// two tests can use the same file name without meeting.
class AutoAreaRoomsTest : public host::testing::DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        m_root = fs::path(KX_TEST_OUTPUT_DIR) / "auto_area" /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run go first, because one test relies on none.csv not being
        // there.
        fs::remove_all(m_root);
        fs::create_directories(m_root);
    }
    void TearDown() override
    {
        ResetProcessState();
        DocumentFixture::TearDown();
    }
    // Writes the text as CP932 with CR LF line ends, as the kind files are kept.
    std::wstring WriteKindFile(const char* name, const std::wstring& text)
    {
        // The text must come with bare LF ends: a CR LF passed in would be written as CR CR LF.
        const fs::path path = m_root / name;
        std::wstring crlf;
        for (wchar_t c : text) {
            if (c == L'\n')
                crlf += L'\r';
            crlf += c;
        }
        // A failed write is reported here and the test goes on, since a fatal ASSERT cannot be
        // used in a function that returns a value.
        EXPECT_EQ(host::WriteTextFile(path, crlf, host::TextEncoding::Cp932), host::Status::Ok);
        return host::PathToText(path);
    }
    static void Rooms(int count)
    {
        // The reset makes the count absolute: Rooms(3) after Rooms(12) leaves three rooms, and
        // Rooms(0) leaves an empty list. Names run from 室0.
        ResetAutoAreas();
        for (int i = 0; i < count; ++i)
            AppendAutoAreaRoom(L"室" + std::to_wstring(i));
    }
    fs::path m_root;
};

TEST_F(AutoAreaRoomsTest, TwelveRoomsScrollFromZeroToFourAndAPageDownStopsAtFour)
{
    EXPECT_EQ(AutoAreaScrollMax(12), 4);
    EXPECT_EQ(AutoAreaScrollMax(8), 0) << "eight rooms fit: the bar is disabled";
    EXPECT_EQ(AutoAreaScrollMax(3), 0);
    const int max = AutoAreaScrollMax(12);
    // The thumb value counts in the Thumb rows alone; Other with thumb 1 stays at 3. Each result
    // is held within 0 to 4, so a thumb of 9 gives 4 and a page up from 3 gives 0.
    const struct {
        int from;
        ScrollRequest request;
        int thumb;
        int to;
    } cases[] = {
        {0, ScrollRequest::PageDown, 0, 4}, {4, ScrollRequest::PageDown, 0, 4},
        {4, ScrollRequest::LineDown, 0, 4}, {4, ScrollRequest::LineUp, 0, 3},
        {3, ScrollRequest::PageUp, 0, 0},   {0, ScrollRequest::LineUp, 0, 0},
        {0, ScrollRequest::Thumb, 2, 2},    {2, ScrollRequest::Thumb, 9, 4},
        {3, ScrollRequest::Other, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(ScrolledPosition(c.from, c.request, c.thumb, max), c.to);
    }
}

TEST_F(AutoAreaRoomsTest, EachRowShowsTheRoomAtThePositionAndNothingPastTheEnd)
{
    Rooms(12);
    // At position 4 row 7 shows room 4 + 7 = 11, the last of twelve.
    AutoAreas().scrollPosition = 4;
    EXPECT_EQ(RoomOfRow(AutoAreas(), 0), std::optional<std::size_t>(4));
    EXPECT_EQ(RoomOfRow(AutoAreas(), 7), std::optional<std::size_t>(11));
    EXPECT_EQ(RoomOfRow(AutoAreas(), 8), std::nullopt) << "eight rows only";
    Rooms(3);
    // This also shows that the reset puts the position back to 0: with 4 kept, row 2 would ask for
    // room 6 of three.
    EXPECT_EQ(RoomOfRow(AutoAreas(), 2), std::optional<std::size_t>(2));
    EXPECT_EQ(RoomOfRow(AutoAreas(), 3), std::nullopt);
    // An added room starts without a kind (-1) and ticked (1), with one entry in each list per
    // room.
    EXPECT_EQ(AutoAreas().kinds, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(AutoAreas().ticks, (std::vector<int>{1, 1, 1}));
}

TEST_F(AutoAreaRoomsTest, AKindTextIsFoundByExactTextAmongTheKindNames)
{
    const std::vector<std::wstring> kinds = {L"事務室", L"会議室"};
    // Neither trimming nor partial matching takes place: the trailing blank in the last text is
    // enough to give -1, as an empty text does.
    EXPECT_EQ(KindIndexes(kinds, {L"会議室", L"", L"倉庫", L"事務室 "}),
              (std::vector<int>{1, -1, -1, -1}));
}

TEST_F(AutoAreaRoomsTest, TheMakingTakesTheFirstRoomOfANameTickedAndWithAKind)
{
    Rooms(0);
    for (const wchar_t* name : {L"A", L"B", L"C", L"A"})
        AppendAutoAreaRoom(name);
    AutoAreaRooms& rooms = AutoAreas();
    rooms.kindNames = {L"事務室", L"会議室"};
    // Kinds are indexes into kindNames and run parallel to the rooms, so the first A has 会議室 and
    // the second 事務室. They are set after the appending, which fills in its own defaults.
    rooms.kinds = {1, 0, -1, 0};
    rooms.ticks = {1, 0, 1, 1};
    // Starting from true shows that a successful look-up clears the flag itself.
    bool kindless = true;
    EXPECT_EQ(ChosenKindOfRoom(rooms, L"A", kindless), std::optional<std::wstring>(L"会議室"))
        << "the first A, not the second";
    EXPECT_FALSE(kindless);
    EXPECT_EQ(ChosenKindOfRoom(rooms, L"B", kindless), std::nullopt) << "unticked";
    EXPECT_FALSE(kindless);
    EXPECT_EQ(ChosenKindOfRoom(rooms, L"C", kindless), std::nullopt);
    EXPECT_TRUE(kindless) << "ticked without a kind: the making says so";
    // The call before left the flag true, so an unknown name must clear it too; it is not reported
    // as a room without a kind.
    EXPECT_EQ(ChosenKindOfRoom(rooms, L"D", kindless), std::nullopt);
    EXPECT_FALSE(kindless);
}

TEST_F(AutoAreaRoomsTest, AColourRowColoursTheKindAndEachRowGivesOneRecord)
{
    // The colour word is accepted in small letters and its row gives no record. A record keeps the
    // third to eighth fields, so both 区画 and the final a drop out, and the blank before 会議室 is
    // trimmed.
    const std::wstring path = WriteKindFile("kind.csv",
                                            L"colr|x|y|3|\n"
                                            L"区画|区画|KUKU| 会議室|1|0|1|1|a|\n"
                                            L"区画|区画|KUET|0|1|0|1|1|a|\n");
    const RoomKindFile kind = ReadRoomKindFile(path, L'|');
    EXPECT_EQ(kind.colour, 3);
    EXPECT_EQ(kind.records,
              (std::vector<std::wstring>{L"KUKU|会議室|1|0|1|1|", L"KUET|0|1|0|1|1|"}));
    // The second argument sets the separator of the records; the file itself is still split at the
    // bar.
    EXPECT_EQ(ReadRoomKindFile(path, L',').records.front(), L"KUKU,会議室,1,0,1,1,");
}

TEST_F(AutoAreaRoomsTest, WithoutAColourRowOrWithColourZeroTheKindIsByLayer)
{
    // In later.csv the COLR row comes second, so it sets no colour and counts as a record, which
    // makes two.
    const struct {
        const char* file;
        std::wstring text;
        std::size_t records;
    } cases[] = {
        {"plain.csv", L"区画|区画|KUKU|倉庫|1|0|1|1|a|\n", 1},
        {"zero.csv", L"COLR|x|y|0|\n区画|区画|KUKU|倉庫|1|0|1|1|a|\n", 1},
        {"short.csv", L"COLR|x|3\n", 1},  // fewer than four fields: an attribute row
        {"later.csv", L"区画|区画|KUKU|倉庫|1|0|1|1|a|\nCOLR|x|y|5|\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const RoomKindFile kind = ReadRoomKindFile(WriteKindFile(c.file, c.text), L'|');
        EXPECT_EQ(kind.colour, kByLayerColour);
        EXPECT_EQ(kind.records.size(), c.records);
    }
    // A file that is not there gives the same defaults as one without a colour, and no failure to
    // handle.
    const RoomKindFile missing = ReadRoomKindFile(host::PathToText(m_root / "none.csv"), L'|');
    EXPECT_EQ(missing.colour, kByLayerColour);
    EXPECT_TRUE(missing.records.empty());
}

TEST_F(AutoAreaRoomsTest, TheSampleDatabaseGivesItsKindsAndTheirRoomTable)
{
    const std::wstring custom =
        host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "区画設定" / "Custom");
    // The expected values below come from the sample data in the source tree, so a change to that
    // data needs a change here.
    ASSERT_EQ(AutoAreaDatabases(custom), (std::vector<std::wstring>{L"標準"}));
    const std::vector<std::wstring> kinds = AutoAreaKindNames(custom, L"標準");
    ASSERT_EQ(kinds.size(), 3u);
    const RoomKindFile office =
        ReadRoomKindFile(AutoAreaKindPath(custom, L"標準", L"事務室"), L'|');
    EXPECT_EQ(office.colour, 3);
    ASSERT_EQ(office.records.size(), 5u);
    EXPECT_EQ(office.records.front(), L"S966|事務室|1|0|1|1|");
    EXPECT_EQ(office.records[1], L"KUKU|事務室|1|0|1|1|");
    const auto table = ReadRoomKinds(AutoAreaLinkInfoPath(custom, L"標準"), {L"会議室", L"倉庫"});
    ASSERT_TRUE(table);
    // The index is worked out from the list, so the test does not depend on the order in which the
    // kinds are read.
    EXPECT_EQ(KindIndexes(kinds, *table)[0],
              static_cast<int>(std::find(kinds.begin(), kinds.end(), L"会議室") - kinds.begin()));
    EXPECT_EQ(KindIndexes(kinds, *table)[1], -1);
}

TEST_F(AutoAreaRoomsTest, TheHeaderEndsEachOfItsThreeValuesWithTheSeparator)
{
    EXPECT_EQ(AutoAreaHeader(L'|'), L"4|区画設定|0.00|");
    EXPECT_EQ(AutoAreaHeader(L','), L"4,区画設定,0.00,");
}

}  // namespace
}  // namespace kxreport

// The user-parts data of the sample host root read through the sample main settings: the master
// tree, the size file, the parts library's first pipe attributes and the view picture.
#include "AddIn/KXUserParts/lists/connection_point_lists.h"
#include "AddIn/KXUserParts/pages/master_choice.h"
#include "AddIn/KXUserParts/tests/up_fixture.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"

namespace kxup_test {
namespace {

class SampleDataTest : public UpFixture {
protected:
    // The sample's keys, their "data\" folder taken as the sample host root.
    void SetUp() override
    {
        // The fixture writes its own main settings first. The loop then replaces four of them with
        // the sample's folders, so the order can't be turned round.
        UpFixture::SetUp();
        const fs::path sampleMain = fs::path(KX_SAMPLE_DATA_DIR) / "Windows" / "QZMEAEEEE2017.ini";
        for (const wchar_t* key : {L"ｼｽﾃﾑ", L"標準部品", L"ﾕｰｻﾞ部品Path", L"ﾕｰｻﾞﾏｽﾀCSV"}) {
            const std::wstring value =
                host::ReadProfileString(sampleMain, L"環境設定", key, L"", 512);
            // The check has to stop the set-up, because the next line cuts four characters off
            // whatever the value is.
            ASSERT_EQ(value.rfind(L"data\\", 0), 0u) << host::ToUtf8(key);
            // Cutting "data" leaves the backslash in place, so "data\System" becomes the sample
            // folder followed by "\System".
            SetMain(key, host::PathToText(fs::path(KX_SAMPLE_DATA_DIR)) + value.substr(4));
        }
    }
};

TEST_F(SampleDataTest, TheMasterTreeGivesItsFirstFieldAndTable)
{
    kxup::MasterChoice choice;
    // The five zeros choose the first entry on each level.
    ASSERT_TRUE(choice.Show({0, 0, 0, 0, 0}));
    EXPECT_EQ(choice.Level(1).shown, (host::StringList{L"空調設備", L"電気設備"}));
    EXPECT_EQ(choice.Level(2).shownChoice, L"00指定しない");
    // The path is normalised before the file system is asked, as the settings are written with
    // backslashes.
    EXPECT_TRUE(fs::exists(host::NormalizePath(choice.ResultTable())))
        << host::ToUtf8(choice.ResultTable());
    // Choosing on one level refills the level below it, so level 3 is read after the choice on
    // level 2. Indexes count from 0, so 1 is the second entry.
    ASSERT_TRUE(choice.Select(2, 1));
    EXPECT_EQ(choice.Level(3).shown, (host::StringList{L"00指定しない", L"遠心送風機"}));
    ASSERT_TRUE(choice.Select(3, 1));
    EXPECT_TRUE(fs::exists(host::NormalizePath(choice.ResultTable())))
        << host::ToUtf8(choice.ResultTable());
    std::vector<host::StringList*> rows;
    ASSERT_EQ(KxComn_ReadConfigFile(choice.ResultTable().c_str(), rows, 0, nullptr, L"|", 0), 0);
    // The part table code finds ID and value by their position in a row, so a row of another
    // length would be misread.
    for (const host::StringList* row : rows)
        EXPECT_EQ(row->size(), 10u);
    // The rows are allocated by the reader and belong to the caller, who has to free them with
    // this call.
    KxComn_RemoveAllFree(rows);
}

TEST_F(SampleDataTest, TheListsOfANewPointAndTheSizeFile)
{
    kxup::ConnectionPointLists lists;
    // The widths are filled by this call, so it has to come before they are compared.
    lists.ReadSizeFiles();
    EXPECT_EQ(lists.widths, (host::StringList{L"200", L"250", L"300"}));
    const kxup::PointColumns columns = lists.NewPointDefaults();
    EXPECT_EQ(columns[0], L"配管");
    EXPECT_EQ(columns[1], L"給水");
    EXPECT_EQ(columns[2], L"鋼管");
    EXPECT_EQ(columns[4], L"SGP");
    EXPECT_EQ(columns[7], L"15");
}

TEST_F(SampleDataTest, TheViewPictureAndThePurposeTableAreInstalled)
{
    const fs::path own = fs::path(KX_SAMPLE_DATA_DIR) / "System" / "ﾕｰｻﾞ部品";
    EXPECT_TRUE(fs::exists(own / "視方向DXF" / "UserPats.dxf"));
    std::vector<host::StringList*> rows;
    const std::wstring purposes = host::PathToText(own / "接続口用途ID一覧.csv");
    ASSERT_EQ(KxComn_ReadConfigFile(purposes.c_str(), rows, 0, nullptr, L"|", 0), 0);
    // More than three fields are needed for a row to hold the connection string in its third field
    // and one more after it.
    for (const host::StringList* row : rows)
        EXPECT_GT(row->size(), 3u);
    KxComn_RemoveAllFree(rows);
}

}  // namespace
}  // namespace kxup_test

// The hand-over file: taken at load (a search only for the current drawing and a number above 0,
// the file deleted in every case), and by KXDispPlant, which opens or activates its drawing.
#include "AddIn/KXPlant/app/hand_over_file.h"
#include "AddIn/KXPlant/tests/addin/plant_fixture.h"

#include "host/base/paths.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using kxplant_test::PlantFixture;

// In these drawings no block is linked, so a search that runs ends in this box; its presence or
// absence tells whether a search took place.
constexpr wchar_t kSearchFailed[] = L"設備の検索に失敗しました。";

class HandOverTest : public PlantFixture {
protected:
    // The file lands directly under the case's root, and the returned full path is what the tests
    // put into the hand-over file.
    fs::path SaveCurrentAs(const char* name)
    {
        const fs::path file = Root() / name;
        EXPECT_TRUE(host::DocumentManager::Get().SaveAs(Doc(), file));
        return file;
    }
    void WriteHandOver(const std::string& drawing, const std::string& number)
    {
        // The temporary stream closes at the end of the statement, so both lines are on disk
        // before the plug-in looks for them.
        std::ofstream(host::TempFolder() / "FMZumenInf.tmp") << drawing << "\n" << number << "\n";
    }
    // True for a directory of that name as well, which the unopenable case below relies on.
    static bool HandOverThere() { return fs::exists(host::TempFolder() / "FMZumenInf.tmp"); }
    static bool Shown(std::wstring_view text)
    {
        // Boxes() returns a new vector on each call, so one copy is kept for begin and end to
        // belong to the same range.
        const auto boxes = Boxes();
        return std::find(boxes.begin(), boxes.end(), text) != boxes.end();
    }
    static std::string Upper(std::string text)
    {
        // The lambda takes unsigned char because std::toupper is undefined for negative char
        // values, which non-ASCII bytes in a path can give.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        return text;
    }
};

TEST_F(HandOverTest, AtLoadOnlyTheCurrentDrawingWithANumberAboveZeroIsSearchedAndTheFileGoes)
{
    const std::string current = SaveCurrentAs("plan.dxf").string();
    struct Case {
        const char* name;
        std::string drawing;
        std::string number;
        bool searched;
    } cases[] = {
        {"number 0", current, "0", false},
        {"not a number", current, "x", false},
        {"another drawing", (Root() / "other.dxf").string(), "5", false},
        {"the current drawing in other letter case", Upper(current), "5", true},
        {"the current drawing", current, "7", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be in place before LoadPlant, since it is taken while the plug-in loads.
        WriteHandOver(c.drawing, c.number);
        host::Transcript::Get().Clear();
        LoadPlant();
        // Checked before the queue runs, so the load itself must have deleted the file, even for a
        // drawing or number that leads to no search.
        EXPECT_FALSE(HandOverThere());
        RunQueued();
        EXPECT_EQ(Shown(kSearchFailed), c.searched)
            << "the search runs, finding no linked block, only when asked";
        // Each case needs a load of its own; if unloading fails, the remaining cases would prove
        // nothing, so the test stops.
        ASSERT_EQ(host::UnloadPlugIn(L"KXPlant.arx"), host::Status::Ok);
    }
}

TEST_F(HandOverTest, DispPlantReportsAMissingFileAnUnopenableOneAndAMissingDrawing)
{
    LoadPlant();
    (void)host::RunCommand(L"KXDispPlant");
    EXPECT_TRUE(Shown(L"図面情報ファイルが見つかりません。"));

    // A directory under the file's name passes an existence check but cannot be read as a file,
    // which separates this message from the one for a missing file.
    fs::create_directories(host::TempFolder() / "FMZumenInf.tmp");  // there, but no file
    host::Transcript::Get().Clear();
    (void)host::RunCommand(L"KXDispPlant");
    EXPECT_TRUE(Shown(L"図面情報ファイルがオープン出来ません。"));
    EXPECT_TRUE(HandOverThere()) << "a file that cannot be opened stays";
    // The directory must go first, or the stream in WriteHandOver could not create a file of the
    // same name.
    fs::remove(host::TempFolder() / "FMZumenInf.tmp");

    const std::string missing = (Root() / "gone.dxf").string();
    WriteHandOver(missing, "3");
    host::Transcript::Get().Clear();
    (void)host::RunCommand(L"KXDispPlant");
    EXPECT_TRUE(
        Shown(L"図面ファイルが見つかりません。\n図面名：<" + host::FromUtf8(missing) + L">"));
    EXPECT_FALSE(HandOverThere());
    // Covers only the boxes since the last Clear, those of the missing drawing.
    for (const auto& box : host::Transcript::Get().MessageBoxes())
        EXPECT_EQ(box.icon, host::MessageBoxIcon::Error);
}

TEST_F(HandOverTest, DispPlantOpensAClosedDrawingActivatesAnOpenOneAndAsksForTheSearch)
{
    const fs::path first = SaveCurrentAs("first.dxf");
    // The new drawing becomes the current one, so the next SaveCurrentAs names it and leaves
    // first.dxf open behind it.
    ASSERT_TRUE(host::DocumentManager::Get().New());
    const fs::path second = SaveCurrentAs("second.dxf");
    const fs::path closed = Root() / "closed.dxf";
    // Copying a saved drawing gives a readable file that is not open in the host.
    fs::copy_file(second, closed);
    LoadPlant();

    WriteHandOver(first.string(), "0");
    (void)host::RunCommand(L"KXDispPlant");
    EXPECT_EQ(Doc().GetDatabase().FileName(), host::PathToText(first));
    // Still two documents: first.dxf was brought to the front, not opened a second time.
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 2u);

    WriteHandOver(closed.string(), "4");
    host::Transcript::Get().Clear();
    (void)host::RunCommand(L"KXDispPlant");
    // The search is looked for only after the queue has been worked off, not straight after the
    // command returns.
    RunQueued();
    EXPECT_EQ(host::DocumentManager::Get().All().size(), 3u);
    EXPECT_TRUE(host::EqualCaseless(Doc().GetDatabase().FileName(), host::PathToText(closed)));
    EXPECT_TRUE(Shown(kSearchFailed)) << "the search ran in the opened drawing";
}

TEST(HandOverFile, OnlyTheFirstTwoLinesAreReadAndNothingElse)
{
    const fs::path file = fs::path(KX_TEST_OUTPUT_DIR) / "handover.tmp";
    fs::create_directories(file.parent_path());
    // The number is read from its leading digits, so 12abc gives 12, and the third line must have
    // no effect.
    std::ofstream(file) << "C:\\a b\\plan.dxf\n12abc\n_ERASE ALL\n";
    kxplant::HandOver read;
    ASSERT_EQ(kxplant::ReadHandOver(file, read), kxplant::HandOverRead::Read);
    EXPECT_EQ(read.drawing, L"C:\\a b\\plan.dxf");
    EXPECT_EQ(read.number, 12);
    EXPECT_EQ(kxplant::ReadHandOver(file.parent_path() / "none.tmp", read),
              kxplant::HandOverRead::Missing);
    EXPECT_TRUE(kxplant::AsksSearchIn({L"C:\\A B\\PLAN.DXF", 1}, L"c:\\a b\\plan.dxf"));
    EXPECT_FALSE(kxplant::AsksSearchIn({L"C:\\a b\\plan.dxf", 0}, L"C:\\a b\\plan.dxf"));
    // An empty name matches nothing, so a number above 0 starts no search even when the current
    // drawing's name is empty too.
    EXPECT_FALSE(kxplant::AsksSearchIn({L"", 3}, L""));
}

}  // namespace

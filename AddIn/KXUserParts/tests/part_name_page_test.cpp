// The part-name page: the folder levels closed up and made below the base folder, a failure per
// level and the fall-back to the deepest level's parent, the names derived, names that would leave
// the base folder refused; and the page run with its buttons.
#include "AddIn/KXUserParts/pages/part_name_page.h"

#include "AddIn/KXUserParts/tests/up_fixture.h"

#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

namespace kxup_test {
namespace {

namespace name_ids = kxup::part_name_page;
using Levels = std::array<std::wstring, 3>;

class PartNamePageTest : public UpFixture {
protected:
    void SetUp() override
    {
        UpFixture::SetUp();
        fs::create_directories(Base());
    }
    fs::path Base() const { return Folder() / "部品"; }
    std::wstring BaseText() const { return host::PathToText(Base()); }
    kxup::PartNameFields Fields(const wchar_t* name, Levels levels) const
    {
        kxup::PartNameFields fields;
        fields.partName = name;
        fields.baseFolder = BaseText();
        fields.levels = std::move(levels);
        return fields;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST(PartNameLevels, GapsCloseFromTheTop)
{
    struct Row {
        Levels entered, closed;
    } rows[] = {
        {{L"", L"", L"C"}, {L"C", L"", L""}},     {{L"", L"B", L""}, {L"B", L"", L""}},
        {{L"", L"B", L"C"}, {L"B", L"C", L""}},   {{L"A", L"", L"C"}, {L"A", L"C", L""}},
        {{L"A", L"B", L"C"}, {L"A", L"B", L"C"}}, {{L"", L"", L""}, {L"", L"", L""}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(kxup::CloseLevelGaps(row.entered), row.closed);
}

TEST_F(PartNamePageTest, AnEnteredThirdLevelIsMadeBelowTheBaseFolder)
{
    kxup::PartNameFields fields = Fields(L"VAV", {L"", L"", L"X"});
    EXPECT_EQ(kxup::AcceptPartName(fields), 1);
    EXPECT_TRUE(fs::is_directory(Base() / "X"));
    EXPECT_EQ(fields.resultFolder, BaseText() + L"\\X");
    EXPECT_EQ(fields.tablePath, BaseText() + L"\\X\\VAV.csv");
    EXPECT_EQ(fields.partPath, BaseText() + L"\\X\\VAV");
    EXPECT_EQ(fields.tableFileName, L"VAV.csv");
    EXPECT_EQ(fields.partNameCopy, L"VAV");
    EXPECT_EQ(fields.folderDisplayName, L"X");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PartNamePageTest, AnExistingUpperLevelIsReportedAndTheDeeperOneStillMade)
{
    fs::create_directories(Base() / "A");
    kxup::PartNameFields fields = Fields(L"P", {L"A", L"", L"C"});
    EXPECT_EQ(kxup::AcceptPartName(fields), 1);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"同名のファイルかフォルダーがあります。"});
    EXPECT_TRUE(fs::is_directory(Base() / "A" / "C"));
    EXPECT_EQ(fields.resultFolder, BaseText() + L"\\A\\C");
}

TEST_F(PartNamePageTest, AnExistingDeepestLevelFallsBackToItsParent)
{
    fs::create_directories(Base() / "A");
    kxup::PartNameFields fields = Fields(L"P", {L"A", L"", L""});
    EXPECT_EQ(kxup::AcceptPartName(fields), 11);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"同名のファイルかフォルダーがあります。"});
    EXPECT_EQ(fields.resultFolder, BaseText());
    EXPECT_EQ(fields.tablePath, BaseText() + L"\\P.csv");
    EXPECT_EQ(fields.folderDisplayName, L"部品");
}

TEST_F(PartNamePageTest, NoLevelKeepsTheBaseFolderAndAMissingBaseIsReported)
{
    kxup::PartNameFields fields = Fields(L"P", {L"", L"", L""});
    EXPECT_EQ(kxup::AcceptPartName(fields), 1);
    EXPECT_EQ(fields.resultFolder, BaseText());
    EXPECT_EQ(fields.folderDisplayName, L"部品");
    EXPECT_TRUE(Boxes().empty());

    fields = Fields(L"P", {L"A", L"B", L""});
    fields.baseFolder = host::PathToText(Folder() / "missing");
    EXPECT_EQ(kxup::AcceptPartName(fields), 12);
    EXPECT_EQ(Boxes(),
              (std::vector<std::wstring>{L"パス名が見つかりません。", L"パス名が見つかりません。"}))
        << "every level is tried";
}

TEST_F(PartNamePageTest, AnEmptyPartNamePassesThePageAndTheWizardAsksForOne)
{
    kxup::PartNameFields fields = Fields(L"", {L"", L"", L""});
    const std::optional<int> code = kxup::AcceptPartName(fields);
    ASSERT_EQ(code, 1);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(kxup::PartNamePageStepResult(*code, fields), 1) << "shown again";
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"部品名が入力されていません。"});
    fields.partName = L"P";
    EXPECT_EQ(kxup::PartNamePageStepResult(1, fields), 0);
    EXPECT_EQ(kxup::PartNamePageStepResult(11, fields), 1);
    EXPECT_EQ(kxup::PartNamePageStepResult(3, fields), 2);
    EXPECT_EQ(kxup::PartNamePageStepResult(2, fields), -1);
}

TEST_F(PartNamePageTest, NamesThatWouldLeaveTheBaseFolderAreRefused)
{
    const std::pair<const wchar_t*, Levels> refused[] = {
        {L"P", {L"..", L"", L""}}, {L"P", {L"A", L"..\\..\\x", L""}}, {L"P", {L"", L"", L"a/b"}},
        {L"..", {L"", L"", L""}},  {L"..\\P", {L"", L"", L""}},       {L"a\\P", {L"A", L"", L""}},
    };
    for (const auto& [name, levels] : refused) {
        SCOPED_TRACE(host::ToUtf8(name));
        host::Transcript::Get().Clear();
        kxup::PartNameFields fields = Fields(name, levels);
        EXPECT_EQ(kxup::AcceptPartName(fields), std::nullopt);
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_NE(Boxes()[0].find(L"\"..\""), std::wstring::npos);
        EXPECT_TRUE(fields.resultFolder.empty());
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Base()), fs::directory_iterator()), 0)
        << "nothing was made";
}

TEST_F(PartNamePageTest, ThePageShowsTheBaseFolderAndTheNameHandedIn)
{
    struct Pictured : CUserPartsdlg3 {
        fs::path picture;
        bool OnInit() override
        {
            const bool focus = CUserPartsdlg3::OnInit();
            EXPECT_EQ(host::RenderWindowToPng(Handle(), host::PathToText(picture)),
                      host::Status::Ok);
            shown = {Item(name_ids::kBaseName).Text(), Item(name_ids::kName).Text()};
            return focus;
        }
        std::vector<std::wstring> shown;
    } page;
    page.picture = Folder() / "name-page.png";
    page.SetPartName(L"VAV-1");
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = name_ids::kResource, .controlId = host::kIdCancel});
    EXPECT_EQ(page.DoModal(BaseText()), 2);
    EXPECT_EQ(page.shown, (std::vector<std::wstring>{L"部品", L"VAV-1"}));
}

TEST_F(PartNamePageTest, ThePageRunsWithItsButtons)
{
    struct Case {
        const char* says;
        std::vector<host::InputEvent> inputs;
        int result;
    };
    const auto set = [](int id, const wchar_t* text) {
        return host::UiAction{.windowId = name_ids::kResource,
                              .controlId = id,
                              .verb = host::UiVerb::Set,
                              .value = std::wstring(text)};
    };
    const auto click = [](int id) {
        return host::UiAction{.windowId = name_ids::kResource, .controlId = id};
    };
    const Case cases[] = {
        {"次へ with a level",
         {set(name_ids::kLevel1, L"Y"), set(name_ids::kName, L"P"), click(host::kIdOk)},
         1},
        {"戻る", {click(name_ids::kBack)}, 3},
        {"ｷｬﾝｾﾙ", {click(host::kIdCancel)}, 2},
        {"a refused name keeps the page up until it is cancelled",
         {set(name_ids::kName, L".."), click(host::kIdOk), host::MessageBoxAnswer{host::kIdOk},
          click(host::kIdCancel)},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        for (const host::InputEvent& input : c.inputs)
            host::InputQueue::Get().Push(input);
        CUserPartsdlg3 page;
        page.SetPartName(L"前の名");
        EXPECT_EQ(page.DoModal(BaseText()), c.result);
        EXPECT_TRUE(host::InputQueue::Get().Unconsumed().empty());
        if (c.result == 1) {
            EXPECT_EQ(page.Fields().tablePath, BaseText() + L"\\Y\\P.csv");
            EXPECT_TRUE(fs::is_directory(Base() / "Y"));
        }
    }
}

}  // namespace
}  // namespace kxup_test

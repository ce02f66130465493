/*
 * Checks adding, editing and deleting a pipe use as one change across its folder, its definition
 * files, the order files and the 3D table. The fixture copies the data below m_root and gives the
 * paths to AddUse, EditUse and DeleteUse, whose answer is empty on success and a message on
 * refusal. Refusals are proved by comparing a Snapshot from before the call with one from after
 * it.
 */
#include "AddIn/KxPipeTool/library/use_changes.h"

#include "AddIn/KxPipeTool/library/definition_files.h"
#include "AddIn/KxPipeTool/library/order_files.h"
#include "AddIn/KxPipeTool/tests/library_fixture.h"

#include <filesystem>
#include <map>

namespace kxpipetool::testing {
namespace {
namespace fs = std::filesystem;

class UseChangesTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        const fs::path source(KX_SOURCE_ROOT);
        fs::copy(source / host::ToPath(L"data/System/KX3D"), m_root / "KX3D",
                 fs::copy_options::recursive);
        fs::copy(source / host::ToPath(L"data/System/Custom/配管"), m_root,
                 fs::copy_options::recursive);
        m_paths = {m_route, m_root / "KX", m_root / "KX3D" / "pipe.csv"};
    }
    void TearDown() override
    {
        // The check is shared by all cases, so it is taken back here even when a case stopped
        // halfway.
        SetHeldFileCheckForTest(nullptr);
        LibraryTest::TearDown();
    }
    fs::path Use(std::wstring_view category, std::wstring_view use) const
    {
        return m_route / host::ToPath(category) / host::ToPath(use);
    }
    // Every file below the route folder with its bytes, to see that nothing was written.
    std::map<fs::path, std::string> Snapshot() const
    {
        // The walk starts at m_root, so the 3D table counts as well as the route folder; folders
        // are kept with an empty text.
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(m_root))
            files[entry.path()] = entry.is_regular_file() ? Bytes(entry.path()) : "";
        return files;
    }
    // Collects the 3D lines in m_sent. Since success gives an empty answer, the cases read
    // ASSERT_FALSE as done.
    ChangeFailure Add(const PipeUse& use)
    {
        return AddUse(m_paths, use, [this](std::wstring_view line) { m_sent.emplace_back(line); });
    }
    LibraryPaths m_paths;
    std::vector<std::wstring> m_sent;
};

TEST_F(UseChangesTest, AnAddWritesTheUseFilesTheOrderAndThe3DLine)
{
    ASSERT_FALSE(Add({L"給水", L"雑用水", L"ZW", L"HIDDEN", L"30"}));
    const fs::path folder = Use(L"給水", L"雑用水");
    for (const wchar_t* file : {L"材質定義.mtl", L"雑用水.pro", L"雑用水.csv"})
        EXPECT_TRUE(fs::exists(folder / host::ToPath(file)));
    EXPECT_EQ(ListNames(m_route / host::ToPath(L"給水"), L"給水").back(), L"雑用水");
    EXPECT_EQ(m_sent, (std::vector<std::wstring>{PipeTableLine(L"雑用水")}));

    // The same name in a second category: a new folder, no second 3D line.
    ASSERT_FALSE(Add({L"新区分", L"雑用水", L"ZW", L"HIDDEN", L"30"}));
    // The new category gets an order file of its own with this use as its only name.
    EXPECT_EQ(ReadOrderFile(UseOrderPath(m_route, L"新区分")), (host::StringList{L"雑用水"}));
    EXPECT_EQ(ListNames(m_route, L"配管").back(), L"新区分");
    EXPECT_EQ(m_sent.size(), 1u);
}

TEST_F(UseChangesTest, RefusedOrExistingNamesWriteNothing)
{
    const auto before = Snapshot();
    struct Case {
        PipeUse use;
        std::wstring_view message;
    };
    // A taken name, a path out of the category, a bar in the category and an empty use. The
    // character message serves for both the category and the use.
    for (const Case& c : {Case{{L"給水", L"鋼管"}, L"指定した名前は既に存在します。"},
                          Case{{L"給水", L"..\\x"}, L"名に使えない文字が含まれています。"},
                          Case{{L"a|b", L"x"}, L"名に使えない文字が含まれています。"},
                          Case{{L"給水", L""}, L"設備区分または配管用途が指定されていません。"}}) {
        EXPECT_EQ(Add(c.use), c.message);
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(UseChangesTest, ARenameMovesTheFolderFilesOrderAnd3DLine)
{
    ASSERT_FALSE(Add({L"給水", L"雑用水", L"ZW", L"HIDDEN", L"30"}));
    // The old name is not among the others, here only 鋼管, so its 3D line is renamed and not kept.
    ASSERT_FALSE(EditUse(m_paths, {L"給水", L"caf\u00E9", L"ZW", L"DASHED", L"50"}, L"雑用水",
                         {L"鋼管"}, {}));
    const fs::path folder = Use(L"給水", L"caf\u00E9");
    EXPECT_FALSE(fs::exists(Use(L"給水", L"雑用水")));
    const auto rows = ReadTemplateRows(folder / host::ToPath(L"caf\u00E9.csv"));
    ASSERT_TRUE(rows);
    // The template holds the new name in the fourth column of the sixteenth row, followed by four
    // blanks; at fails the case when there are fewer rows.
    EXPECT_EQ(rows->at(15)[3], L"caf\u00E9    ");
    EXPECT_NE(Bytes(folder / host::ToPath(L"caf\u00E9.pro")).find("DASHED"), std::string::npos);
    // The rename keeps position 4, the place the add gave the old name.
    EXPECT_NE(Bytes(UseOrderPath(m_route, L"給水")).find("caf\\U+00E9|4\r\n"), std::string::npos);
    EXPECT_NE(Bytes(m_paths.pipeTable).find(host::ToPath(PipeTableLine(L"caf\u00E9")).string()),
              std::string::npos);

    // An edit onto a taken name is refused too, with a message other than the one for an add.
    EXPECT_EQ(EditUse(m_paths, {L"給水", L"鋼管"}, L"caf\u00E9", {}, {}),
              L"配管用途は既に登録されています。");
}

// Stands in for the check on files in use: any .csv file counts as held, without being opened.
bool HoldsCsvFiles(const fs::path& file)
{
    return file.extension() == ".csv";
}

TEST_F(UseChangesTest, DeletingTheLastUseRemovesTheCategoryAndAHeldFileRemovesNothing)
{
    ASSERT_FALSE(Add({L"新区分", L"雑用水", L"ZW", L"HIDDEN", L"30"}));
    SetHeldFileCheckForTest(&HoldsCsvFiles);
    const auto before = Snapshot();
    // The use folder holds 雑用水.csv, so the delete stops before it has removed a file, an order
    // entry or the 3D line.
    EXPECT_EQ(DeleteUse(m_paths, L"新区分", L"雑用水", {}), L"フォルダ削除に失敗しました。");
    EXPECT_EQ(Snapshot(), before);

    SetHeldFileCheckForTest(nullptr);
    // The same call now goes through, and since this was the category's only use, the category
    // leaves both the disk and the order.
    EXPECT_FALSE(DeleteUse(m_paths, L"新区分", L"雑用水", {}));
    EXPECT_FALSE(fs::exists(m_route / host::ToPath(L"新区分")));
    EXPECT_EQ(ListNames(m_route, L"配管"), (host::StringList{L"給水", L"給湯", L"排水", L"通気"}));
    EXPECT_EQ(Bytes(m_paths.pipeTable).find("雑用水"), std::string::npos);
}

TEST_F(UseChangesTest, AListedUseWithoutAFolderLeavesTheListsAndItsEmptyCategoryGoes)
{
    ASSERT_EQ(ListNames(m_route / host::ToPath(L"通気"), L"通気"), (host::StringList{L"VP"}));
    // VP is known from the order file alone. A missing folder is no failure for the delete, and 通気
    // goes because no use is left in it.
    ASSERT_FALSE(fs::exists(Use(L"通気", L"VP")));
    EXPECT_FALSE(DeleteUse(m_paths, L"通気", L"VP", {}));
    EXPECT_FALSE(fs::exists(m_route / host::ToPath(L"通気")));
    EXPECT_EQ(ListNames(m_route, L"配管"), (host::StringList{L"給水", L"給湯", L"排水"}));
}

}  // namespace
}  // namespace kxpipetool::testing

// The layer-set dialog's file buttons: another file opened (a wrong signature, a file without
// sets, a cancel) and the data saved (over a longer file, into a read-only one, a cancel).
#include "AddIn/KxXrefCommands/layerdialog/file_operations.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/tests/layer_dialog_fixture.h"

#include <fstream>

namespace {

using kxxref::LayerSetModel;
using kxxref_test::ThreeSets;
namespace ids = kxxref::layer_dialog_ids;

// The file dialogs are answered from the input queue, so a case queues its answer first and
// presses the button after. An open or a save is then judged by the path line, the remembered
// path, the dialog's model and the bytes on disk.
class FileOperations : public kxxref_test::LayerDialogFixture {
protected:
    static void Choose(const fs::path& path)
    {
        host::InputQueue::Get().Push(host::FileDialogAnswer{.paths = {host::PathToText(path)}});
    }
    static void CancelTheFileDialog()
    {
        host::InputQueue::Get().Push(host::FileDialogAnswer{.cancel = true});
    }
    static std::wstring Remembered()
    {
        // Opening and saving share this one setting: a path chosen for either is found here
        // afterwards.
        return kxxref::ReadXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey);
    }
    static std::string Bytes(const fs::path& path)
    {
        // Binary, so that line ends and every other byte are compared as they stand on disk.
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(FileOperations, AFileWithoutTheSignatureIsReportedAndShownInThePathLine)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    const fs::path other = Folder() / "other.csv";
    // A section header and a row follow the wrong first line, so the empty lists checked below
    // come from the missing signature and not from a file with nothing to read.
    std::ofstream(other, std::ios::binary) << "not a layer-set file\r\n#画層セット\r\nX\r\n";
    host::Transcript::Get().Clear();
    Choose(other);
    Press(dialog, ids::kOpenFile);
    EXPECT_NE(Printed().find("グループレイヤ情報ファイル読込失敗"), std::string::npos) << Printed();
    // The failed file still becomes the current one: its path is shown and remembered, and the
    // lists of the file opened before are emptied.
    EXPECT_EQ(dialog.Item(ids::kPath).Text(), host::PathToText(other));
    EXPECT_EQ(Sets(dialog).Count(), 0);
    EXPECT_EQ(Groups(dialog).Count(), 0);
    EXPECT_EQ(Remembered(), host::PathToText(other));
}

TEST_F(FileOperations, AFileWithoutSetsDisablesGroupEditUntilOneWithSets)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    LayerSetModel noSets = ThreeSets();
    // Only the sets go. The three groups stay and are still listed, so the file was read properly
    // and it is the lack of sets that disables the button.
    noSets.sets.clear();
    const fs::path bare = Folder() / "bare.csv";
    ASSERT_EQ(kxxref::WriteLayerSetFile(bare, noSets), host::Status::Ok);
    Choose(bare);
    Press(dialog, ids::kOpenFile);
    EXPECT_EQ(dialog.Model(), noSets);
    EXPECT_EQ(Groups(dialog).Count(), 3);
    EXPECT_FALSE(dialog.Item(ids::kGroupEdit).IsEnabled());
    Choose(DefaultFile());
    Press(dialog, ids::kOpenFile);
    EXPECT_TRUE(dialog.Item(ids::kGroupEdit).IsEnabled());
    EXPECT_EQ(dialog.Model(), ThreeSets());
}

TEST_F(FileOperations, ACancelledFileDialogChangesNothing)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    const std::wstring remembered = Remembered();
    // Were it empty, the comparisons after the cancels would hold even if no path had ever been
    // stored.
    ASSERT_FALSE(remembered.empty());
    ClickSet(dialog, 2);
    // The tick makes the data differ from the file, so a cancelled open that read the file again
    // would be noticed.
    ASSERT_TRUE(Groups(dialog).SetCheck(2, true));  // an edit of the data
    const LayerSetModel edited = dialog.Model();
    // Each answer serves one dialog, so the cancel is queued once for the open and once for the
    // save.
    CancelTheFileDialog();
    Press(dialog, ids::kOpenFile);
    CancelTheFileDialog();
    Press(dialog, ids::kSaveFile);
    EXPECT_EQ(dialog.Model(), edited);
    EXPECT_EQ(Remembered(), remembered);
    EXPECT_EQ(dialog.Item(ids::kPath).Text(), remembered);
}

TEST_F(FileOperations, ASaveOverALongerFileLeavesNoneOfItsLines)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    const fs::path target = Folder() / "saved.csv";
    // 5000 characters are meant to outlast the data saved over them. If the file were not cut to
    // its new length, a tail of x would remain, which the last check looks for.
    std::ofstream(target, std::ios::binary) << std::string(5000, 'x') << "\r\n";
    // No row is clicked first: the dialog opens with set A selected. Deleting it makes the data
    // differ from the default file, so the file read back must hold the dialog's present data.
    Press(dialog, ids::kSetDelete);  // set A
    Choose(target);
    Press(dialog, ids::kSaveFile);
    EXPECT_EQ(dialog.Item(ids::kPath).Text(), host::PathToText(target));
    EXPECT_EQ(Remembered(), host::PathToText(target));
    LayerSetModel read;
    ASSERT_TRUE(kxxref::ReadLayerSetFile(target, read));
    EXPECT_EQ(read, dialog.Model());
    EXPECT_EQ(Bytes(target).find('x'), std::string::npos);
}

TEST_F(FileOperations, AReadOnlyTargetIsRefusedBeforeAnythingIsWritten)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    const fs::path target = Folder() / "locked.csv";
    LayerSetModel old;
    old.sets = {{.name = L"OLD"}};
    ASSERT_EQ(kxxref::WriteLayerSetFile(target, old), host::Status::Ok);
    // Kept to show that the refusal comes before the file is opened for writing, since opening
    // alone could already have emptied it.
    const std::string before = Bytes(target);
    fs::permissions(target,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::wstring pathLine = dialog.Item(ids::kPath).Text();
    Choose(target);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, ids::kSaveFile);
    // Writable again before the ASSERT below, which may leave the test early.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, host::PathToText(target) + L" に保存できません。確認してください");
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
    EXPECT_EQ(Bytes(target), before) << "the old file is whole";
    // The path line still names the file shown before, as the data never reached the refused one;
    // only the remembered folder moves on.
    EXPECT_EQ(dialog.Item(ids::kPath).Text(), pathLine);
    EXPECT_EQ(Remembered(), host::PathToText(target)) << "the next dialog starts there";
}

}  // namespace

// Two hostcad jobs after the real Tarvo.arx. A double click with Alt on a side note, with the main
// plug-in's option ALT_NOTE_MODIFTY on: its double-click editing hands the note to this add-in's
// export, the palette opens in 個別 and the change drags the note at once, without a pick; the
// note takes the palette's text at the clicked point and the repetition then asks for a pick. And
// the main plug-in's own side-note editor KX_ANNO_NOTEMOD on notes added here: the texts it edits
// change, the SN01 list written here stays as it was.
#include "AddIn/KxAinNoteModify/tests/hostcad_job.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using kxnotemodify_test::ReadAll;
using kxnotemodify_test::RunJob;
using kxnotemodify_test::SampleRoot;

TEST(DoubleClickHostcad, TheMainPlugInsNoteEditorKeepsTheListWrittenHere)
{
    const fs::path root = SampleRoot();
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "side_notes.dxf",
                  root / "in.dxf");
    const host::test::HostcadRun run = RunJob(root, "KX_AIN_NOTEMODIFY\n"
                                                    "@ui #222 204 click\n"
                                                    "@ui #222 205 set \"A,B\"\n"
                                                    "@ui #222 200 click\n"
                                                    "@pick 21500,20000\n"
                                                    "21700,20300\n"
                                                    "\n\n"
                                                    "KX_ANNO_NOTEMOD\n"
                                                    "@pick 21500,20000\n"
                                                    "@ui #5000 5001 set \"X\"\n"
                                                    "21000,19000\n"
                                                    "\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string saved = ReadAll(root / "out.dxf");
    EXPECT_NE(saved.find("\n  1\nX\n"), std::string::npos) << "the peer's edit";
    EXPECT_NE(saved.find("SN01|A,B|"), std::string::npos) << "the list as written here";
}

TEST(DoubleClickHostcad, AnAltDoubleClickOnASideNoteChangesItWithoutAPick)
{
    const fs::path root = SampleRoot();
    // The double-click drawing holds a side note in a block at (330,300).
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "tarvo" / "app" / "tests" / "data" / "double_click" /
                      "double_click.dxf",
                  root / "in.dxf");
    const host::test::HostcadRun run = RunJob(root, "KX_MAIN_AWAKU\n"
                                                    "@dblclick 325,298 alt\n"
                                                    "@ui #222 205 set \"D\"\n"
                                                    "330,310\n"
                                                    "@picture #222 palette.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::size_t drag = run.out.find("傍記編集:330,310");
    ASSERT_NE(drag, std::string::npos) << run.out;
    const std::size_t pick = run.out.find("傍記文字を選択");
    EXPECT_NE(pick, std::string::npos) << run.out;
    EXPECT_GT(pick, drag) << "no pick before the drag, one after it\n" << run.out;
    // The note's text string in the saved block: group code 1, value D.
    EXPECT_NE(ReadAll(root / "out.dxf").find("\n  1\nD\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(root / "palette.png"));
}

}  // namespace

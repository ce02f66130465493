// KX_ANNO_ANMODIFY and the editing commands as a user runs them in hostcad with the plug-in: the
// dialog comes up and its picture is taken; then texts in the pipes' blocks of annotate_run.dxf
// are placed, moved, moved along the route, deleted in the drag and in the delete mode, and the
// saved drawing is read back.
#include "tarvo/app/tests/drawing_job.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Runs command scripts in hostcad on a copy of one drawing and judges them by the exit code, the
// printed output and the files left in the out folder. SetUp prepares in.dxf and the folder, Run
// plays a script, and SavedBlockTexts reads after.dxf back into one list of texts per pipe. The
// scripts address the dialog as #8000 and its controls by number, and an empty line stands for
// Enter, which ends a step.
class AnnoModifyScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        // The base comes first, as the settings and the copy need its folder. The
        // multiple-selection option written here holds until a test replaces it, as the two tests
        // with single picks do.
        TarvoTest::SetUp();
        UseSettingsText("", "ANNOEDIT_MULTI_SELECT=ON");
        // copy_file without options fails if the target exists, so Root() must not yet hold an
        // in.dxf.
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Drawings" / "annotate_run.dxf",
                      Root() / "in.dxf");
        fs::create_directories(Root() / "out");
    }
    // May be called many times in one test. The rows below count texts from zero on each run,
    // which relies on in.dxf staying as it was copied.
    host::test::HostcadRun Run(const std::string& script)
    {
        return RunJobOnDrawing(Root(), script);
    }

    struct BlockText {
        std::wstring text;
        double x = 0.0, y = 0.0;  // world position (the pipes are inserted unrotated at scale 1)
        double rotation = 0.0;    // radians
    };
    // The size texts inside each pipe's block, pipes by their y.
    std::vector<std::vector<BlockText>> SavedBlockTexts()
    {
        // The y is kept next to the texts for sorting, so the result does not depend on the order
        // of entities in the file.
        std::vector<std::pair<double, std::vector<BlockText>>> pipes;
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        EXPECT_TRUE(read);
        // EXPECT does not leave the function, so the empty result does: the caller's check for
        // three pipes then fails.
        if (!read)
            return {};
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto ref = host::OpenForRead<host::BlockReference>(id);
            if (!ref || ref->Layer() != L"PIPE")
                continue;
            // A pipe without texts still adds an empty list. Dropping it would shift the indexes
            // by which the tests tell A, B and C apart.
            std::vector<BlockText> texts;
            auto block = host::OpenForRead<host::BlockRecord>(ref->ReferencedBlockId());
            // Member positions are relative to the block, so the insertion point is added: for the
            // pipe inserted at y 1200, a text 50 above its origin reads 1250.
            for (const host::ObjectId member : block->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(member);
                    text && text->Layer() == L"_KX_経路サイズ")
                    texts.push_back({text->TextString(), text->AlignmentPoint().x + ref->Position().x,
                                     text->AlignmentPoint().y + ref->Position().y,
                                     text->RotationRad()});
            pipes.emplace_back(ref->Position().y, std::move(texts));
        }
        std::sort(pipes.begin(), pipes.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::vector<BlockText>> result;
        for (auto& [y, texts] : pipes)
            result.push_back(std::move(texts));
        return result;
    }
};

TEST_F(AnnoModifyScriptTest, TheCommandShowsTheDialog)
{
    const fs::path shown = Root() / "out" / "modify-dialog.png";
    // The picture path is quoted in the script, so a folder with spaces stays one argument.
    const host::test::HostcadRun run =
        Run("KX_ANNO_ANMODIFY\n@picture #8000 \"" + shown.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // A command that only prints this notice could still end with exit code 0, so the output is
    // searched for it.
    EXPECT_EQ(run.out.find("KX_ANNO_ANMODIFY is not available yet"), std::string::npos) << run.out;
    ASSERT_TRUE(fs::exists(shown)) << run.out;
    EXPECT_GT(fs::file_size(shown), 0u);
    EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
}

// The size button, then pipe C (y = 1200) picked on its line: a new 150A beside it; then the
// text itself picked: the move drag takes it where the point is accepted.
constexpr char kPlaceOnC[] = "KX_ANNO_ANMODIFY\n@ui #8000 8002 click\n@pick 5000,1200\n";

TEST_F(AnnoModifyScriptTest, ThePartItselfGetsANewTextAndThePickedTextMoves)
{
    // One script and the state it must leave in pipe C. With texts at 0 the position and rotation
    // are not looked at.
    struct Row {
        const char* name;
        std::string script;
        std::size_t texts;  // in C's block
        double x, y;        // where the one text stands
        double rotation = 0.0;
    };
    // The new text stands at 5000,1250 and is caught by the pick at 5000,1350. A free move ends
    // exactly at 2000,1700; along the route only x follows the point, and y stays at 1250, 50 from
    // the line. The value 90 in the combo comes back as pi / 2. Rows that change to another
    // command or mode first send an empty line to end the placing step.
    const Row rows[] = {
        {"placed beside the route, then Enter ends the step", std::string(kPlaceOnC) + "\n", 1,
         5000, 1250},
        {"the picked text moves to the accepted point",
         std::string(kPlaceOnC) + "5000,1350\n@move 2000,1700\n2000,1700\n\n", 1, 2000, 1700},
        {"along the route it stays beside it on the cursor's side",
         "KX_ANNO_ANMODIFY\n@ui #8000 8001 check 1\n@ui #8000 8002 click\n@pick 5000,1200\n"
         "5000,1350\n@move 2000,1700\n2000,1700\n\n",
         1, 2000, 1250},
        {"KX_ANNO_AUTOMOVE moves any annotation by its layer",
         std::string(kPlaceOnC) + "\nKX_ANNO_AUTOMOVE\n5000,1350\n@move 2000,1700\n2000,1700\n\n",
         1, 2000, 1700},
        {"KX_ANNO_ANMODROT turns the text by the combo and puts it at the point",
         std::string(kPlaceOnC) +
             "\nKX_ANNO_ANMODROT\n5000,1350\n@ui #8000 369 set \"90\"\n@move 3000,1700\n"
             "3000,1700\n\n",
         1, 3000, 1700, 1.5707963267948966},
        {"the Delete key in the drag deletes it",
         std::string(kPlaceOnC) + "5000,1350\n@move 2000,1700\n@key DELETE\n\n", 0, 0, 0},
        {"the delete mode erases the picked text",
         std::string(kPlaceOnC) + "\n@ui #8000 8005 click\n@pick 5000,1350\n\n", 0, 0, 0},
    };
    UseSettingsText("");  // single pick
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const host::test::HostcadRun run = Run(row.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("ERROR"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Unknown command"), std::string::npos) << run.out;
        const auto pipes = SavedBlockTexts();
        // ASSERT and not EXPECT, because the lines below index the list up to 2.
        ASSERT_EQ(pipes.size(), 3u);
        EXPECT_TRUE(pipes[0].empty() && pipes[1].empty()) << "A and B keep no block text";
        // Stops the test on a wrong count, so that reading the first text below cannot go past the
        // end.
        ASSERT_EQ(pipes[2].size(), row.texts) << run.out;
        if (row.texts == 1) {
            EXPECT_EQ(pipes[2][0].text, L"150A");
            EXPECT_NEAR(pipes[2][0].x, row.x, 1e-6);
            EXPECT_NEAR(pipes[2][0].y, row.y, 1e-6);
            EXPECT_NEAR(pipes[2][0].rotation, row.rotation, 1e-9);
        }
    }
}

TEST_F(AnnoModifyScriptTest, WithTheLeaderCheckTheMoveDrawsASizeLeader)
{
    UseSettingsText("");
    // Places the text, ends the step, sets the leader check and presses the size button again. The
    // picked text is then led through 5000,1700 and 5000,2000 to 6000,2000, and the empty lines
    // end the prompts.
    const host::test::HostcadRun run =
        Run(std::string(kPlaceOnC) + "\n@ui #8000 405 check 1\n@ui #8000 8002 click\n"
            "@pick 5000,1350\n5000,1700\n@move 5000,2000\n5000,2000\n@move 6000,2000\n"
            "6000,2000\n\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The prompt for the second leader point shows that the move took the leader path and was not
    // a plain move of the text.
    EXPECT_NE(run.out.find("引出線２点目"), std::string::npos) << run.out;
    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    std::size_t leaders = 0;
    std::vector<std::wstring> texts;
    // Model space is read directly here: the leader and its text are expected there, and a text
    // left inside the pipe's block would not count.
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        // Circles on the leader layer are left out, so a circle alone does not pass for a leader.
        if (entity->Layer() == L"_KX_引出線" && entity->Class().Name() != L"AcDbCircle")
            ++leaders;
        if (auto text = host::OpenForRead<host::Text>(id))
            texts.push_back(text->TextString());
    }
    EXPECT_GT(leaders, 0u) << run.out;
    EXPECT_NE(std::find(texts.begin(), texts.end(), L"150A"), texts.end()) << run.out;
}

}  // namespace
}  // namespace tarvo::testing

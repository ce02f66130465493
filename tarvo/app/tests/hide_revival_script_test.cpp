// Taking hidden lines back as a user does: hostcad with the plug-in over a drawing of two crossing
// pipe pieces, the lower one cut under the upper one with hidden-line marks in its block.
// KX_HIDE_REVIVAL asks before it works on the whole drawing and then gives every block its content
// from before the cut in one undo step; KX_DEL_BREAKMARK deletes the marks of picked pieces.
#include "hide_fixture.h"
#include "tarvo/app/hide/hide_cutting.h"
#include "tarvo/routeedit/hidden/hide_marks.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

struct RevivalState {
    std::size_t lowerStretches = 0;  // lines of the lower piece on PIPE
    int marks = 0;                   // entities on "_KX_HIDEMARK" in all blocks
    int recovered = 0;               // entities on "_KX_RECOVER" in all blocks
};

class HideRevivalScriptTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXHIDEMARK_LAYER));
        lower = Piece({0, 0, 0}, {6000, 0, 0}, L"2500", L"1", L"1|0|0|0|01|0|");
        upper = Piece({3000, -3000, 0}, {3000, 3000, 0}, L"2800", L"1", L"1|0|0|0|01|0|");
        std::vector<host::Point3d> cut;
        ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, &cut, false), 0);
        ASSERT_GE(cut.size(), 2u);
        DrawHideMarks(1, lower, cut, std::nullopt);
        lowerHandle = host::ToUtf8(lower.GetHandle().ToText());
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
        const std::optional<RevivalState> before = Saved(Root() / "in.dxf");
        ASSERT_TRUE(before);
        ASSERT_EQ(before->lowerStretches, 2u) << "cut under the upper piece";
        ASSERT_GT(before->marks, 0) << "marks at the covered stretch";
        marksBefore = before->marks;
        ASSERT_GT(before->recovered, 0);
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "job.scr", script);
        return host::test::RunHostcad(
            {"--root", Root().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "job.scr").string(), "--save-as",
             (Root() / "out" / "after.dxf").string()},
            Root() / "stderr.txt");
    }

    std::optional<RevivalState> Saved(const fs::path& path)
    {
        auto read = host::dxf::Read(path);
        if (!read)
            return std::nullopt;
        host::Database& db = read->db;
        RevivalState state;
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        if (!space)
            return std::nullopt;
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                continue;
            if (host::ToUtf8(id.GetHandle().ToText()) == lowerHandle)
                state.lowerStretches = LayerLineRangesAlongX(id, L"PIPE").size();
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            for (const host::ObjectId member : block->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(member)) {
                    state.marks += entity->Layer() == KXHIDEMARK_LAYER;
                    state.recovered += entity->Layer() == L"_KX_RECOVER";
                }
        }
        return state;
    }

    void ExpectAuditClean()
    {
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {(Root() / "out").string()}, Root() / "audit.txt"),
                  0)
            << ReadBytes(Root() / "audit.txt");
    }

    host::ObjectId lower, upper;
    std::string lowerHandle;
    int marksBefore = 0;
};

TEST_F(HideRevivalScriptTest, TheWholeDrawingIsRevivedAfterYesAndNoChangesNothing)
{
    struct Case {
        const char* script;
        std::size_t stretches;
        bool marksKept;
        bool recovered;
    };
    const Case cases[] = {
        {"KX_HIDE_REVIVAL\n@msgbox yes\n", 1, false, false},
        {"KX_HIDE_REVIVAL\n@msgbox no\n", 2, true, true},
        // One undo step gives the cut and its marks back.
        {"KX_HIDE_REVIVAL\n@msgbox yes\nUNDO\n1\n", 2, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto run = Run(c.script);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::optional<RevivalState> after = Saved(Root() / "out" / "after.dxf");
        ASSERT_TRUE(after);
        EXPECT_EQ(after->lowerStretches, c.stretches);
        EXPECT_EQ(after->marks, c.marksKept ? marksBefore : 0);
        EXPECT_EQ(after->recovered > 0, c.recovered);
        ExpectAuditClean();
    }
}

TEST_F(HideRevivalScriptTest, DeletingBreakMarksEmptiesThePickedPiecesOnly)
{
    // A window around the lower piece's left end only: the upper piece stays out of it.
    const auto run = Run("KX_DEL_BREAKMARK\n@crossing 900,-50 1100,50\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::optional<RevivalState> after = Saved(Root() / "out" / "after.dxf");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->marks, 0);
    EXPECT_EQ(after->lowerStretches, 2u) << "the cut stays";
    EXPECT_GT(after->recovered, 0);
    ExpectAuditClean();
}

}  // namespace
}  // namespace tarvo::testing

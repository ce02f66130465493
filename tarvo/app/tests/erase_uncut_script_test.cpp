// ERASE of the piece a lower piece is cut under, as a user runs it: hostcad with the plug-in over
// a drawing of two crossing pipe pieces, the lower one cut by the hidden-line cut and carrying a
// size note. When ERASE ends, the erase repair refreshes the lower piece: it is whole again and
// keeps its note and its handle; the saved drawing is audited by an independent reader.
#include "hide_script_fixture.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

class EraseUncutScriptTest : public HideScriptTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideScriptTest::SetUp());
        UseSettingsText("ﾒﾆｭｰ=C:\\kx\\Menu\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program\n");
        ASSERT_TRUE(host::FindOrAddLayer(Db(), KXANNOSIZE_LAYER));
        lower = Piece({0, 0, 0}, {6000, 0, 0}, L"2500");
        upper = Piece({3000, -3000, 0}, {3000, 3000, 0}, L"2800");
        ASSERT_EQ(KxceComn_HideUnderObject(upper, lower, nullptr, false), 0);
        {
            auto reference = host::OpenForRead<host::BlockReference>(lower);
            ASSERT_TRUE(reference);
            auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
            ASSERT_TRUE(block);
            auto note = std::make_unique<host::Text>(host::Point3d(1000, 100, 0), L"50A", 100);
            (void)note->SetLayer(KXANNOSIZE_LAYER);
            ASSERT_TRUE(block->AppendEntity(std::move(note)));
        }
        lowerHandle = host::ToUtf8(lower.GetHandle().ToText());
        ASSERT_EQ(LayerLineRangesAlongX(lower, L"PIPE").size(), 2u) << "cut under the upper piece";
        ASSERT_TRUE(host::dxf::Write(Db(), Root() / "in.dxf"));
        fs::create_directories(Root() / "out");
        // The cut is in the drawing the job opens.
        auto written = host::dxf::Read(Root() / "in.dxf");
        ASSERT_TRUE(written);
        std::size_t cutPieces = 0;
        {
            auto space = host::OpenForRead<host::BlockRecord>(written->db.ModelSpaceId());
            ASSERT_TRUE(space);
            for (const host::ObjectId id : space->EntityIds())
                if (host::ToUtf8(id.GetHandle().ToText()) == lowerHandle)
                    cutPieces = LayerLineRangesAlongX(id, L"PIPE").size();
        }
        ASSERT_EQ(cutPieces, 2u);
    }


    host::ObjectId lower, upper;
    std::string lowerHandle;
};

TEST_F(EraseUncutScriptTest, ErasingTheCoverLeavesTheLowerPieceWholeWithItsNote)
{
    // The upper piece picked well away from the lower one.
    const auto run = Run("ERASE\n@crossing 2950,2000 3050,2100\n\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    auto read = host::dxf::Read(Root() / "out" / "after.dxf");
    ASSERT_TRUE(read);
    host::Database& saved = read->db;
    host::ObjectId kept;
    int references = 0;
    {
        auto space = host::OpenForRead<host::BlockRecord>(saved.ModelSpaceId());
        ASSERT_TRUE(space);
        for (const host::ObjectId id : space->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id)) {
                ++references;
                if (host::ToUtf8(id.GetHandle().ToText()) == lowerHandle)
                    kept = id;
            }
    }
    EXPECT_EQ(references, 1) << "the upper piece is gone";
    ASSERT_FALSE(kept.IsNull()) << "the lower piece keeps its handle " << lowerHandle;
    const auto ranges = LayerLineRangesAlongX(kept, L"PIPE");
    ASSERT_EQ(ranges.size(), 1u) << "whole again";
    EXPECT_NEAR(ranges[0].first, 0, 1e-6);
    EXPECT_NEAR(ranges[0].second, 6000, 1e-6);
    std::vector<std::wstring> notes;
    {
        auto reference = host::OpenForRead<host::BlockReference>(kept);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == KXANNOSIZE_LAYER)
                notes.push_back(text->TextString());
    }
    EXPECT_EQ(notes, std::vector<std::wstring>{L"50A"}) << "the note stays, once";

    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing

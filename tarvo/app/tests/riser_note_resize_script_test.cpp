// A riser note's size change as a user runs it in hostcad with the suite: a rectangular duct
// drawn from the duct palette ends at a stand duct going down, KX_ANNO_STAND in its menu mode
// places a note on the stand duct, and the menu's size change gives it a new width and height.
// The saved drawing is read back: the stand duct carries the new sizes and is drawn at them.
#include "tarvo_fixture.h"
#include "suite_job.h"
#include "suite_route_job_fixture.h"

#include "kxcomn/data/attribute_data.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

// The duct palette draws a 400 x 300 supply duct along (0,0), (6000,0), (6000,4000) and ends it
// with a falling stand duct; the note's leader runs up from the stand duct to (7000,5732) and on
// to (9000,5732).
constexpr char kDrawStandDuctAndNote[] =
    "KX_VIEW_DUCT\n@esc\n"
    "@ui \"ﾀﾞｸﾄ\" 401 select \"角ダクト\"\n@ui \"ﾀﾞｸﾄ\" 402 select \"給気\"\n"
    "@ui \"ﾀﾞｸﾄ\" 430 select \"低圧\"\n@ui \"ﾀﾞｸﾄ\" 435 select \"GI\"\n"
    "@ui \"ﾀﾞｸﾄ\" 409 select \"400\"\n@ui \"ﾀﾞｸﾄ\" 410 select \"300\"\n"
    "@ui \"ﾀﾞｸﾄ\" 406 set \"2700\"\n@ui \"ﾀﾞｸﾄ\" 431 select \"下端\"\n@ui \"ﾀﾞｸﾄ\" 412 check 1\n"
    "@ui \"ﾀﾞｸﾄ\" 413 click\n0,0\n@move 3000,0\n@move 6000,0\n6000,0\n@move 6000,2000\n"
    "@move 6000,4000\n6000,4000\n@move 6000,5000\n@click 6000,5000 right\n@menu \"下向\"\n"
    "KX_ANNO_STAND\n@ui #601 500 click\n@window 5500,3500 6500,4500\n\n"
    "@move 7000,5732\n7000,5732\n@move 9000,5732\n9000,5732\n\n@move 9000,5732\n9000,5732\n";

// The size change picks the leader halfway up its first leg.
std::string SizeChange(const std::string& width, const std::string& height)
{
    return "@ui #601 502 click\n6500,4866\n@ui #602 269 set \"" + width +
           "\"\n@ui #602 278 set \"" + height + "\"\n@ui #602 509 click\n";
}

struct SavedRiser {
    std::wstring width, height;
    std::array<double, 2> drawn{};  // the stand duct's drawing across x and y, smaller first
    std::wstring noteText;
};

class RiserNoteResizeScriptTest : public SuiteRouteJobTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SuiteRouteJobTest::SetUp());
        // The route-parts index is where an installation's stand ducts are redrawn from.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\経路部品\\配管部品",
                        "T_ANNOTATION_VIZA=ON\nANNOTATION_STAND_V47X9Q=ON");
    }

    host::test::HostcadRun Run(const std::string& script)
    {
        return RunSuiteJob(Root(), script, {"--save-as", (Root() / "out" / "after.dxf").string()});
    }

    // The riser the note's route piece links to (KX_TANNO_TLINK "n,<handle>"), as saved.
    std::optional<SavedRiser> ReadRiser()
    {
        auto read = host::dxf::Read(Root() / "out" / "after.dxf");
        EXPECT_TRUE(read);
        if (!read)
            return std::nullopt;
        auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        std::wstring riserHandle;
        std::wstring noteText;
        for (const host::ObjectId id : space->EntityIds()) {
            if (const auto link = hostutil::XDataStrings(id, L"KX_TANNO_TLINK");
                link && !link->empty())
                riserHandle = link->front().substr(link->front().find(L',') + 1);
            if (auto text = host::OpenForRead<host::Text>(id))
                noteText = text->TextString();
        }
        EXPECT_FALSE(riserHandle.empty()) << "the note links its piece to the stand duct";
        for (const host::ObjectId id : space->EntityIds()) {
            if (id.GetHandle().ToText() != riserHandle)
                continue;
            auto reference = host::OpenForRead<host::BlockReference>(id);
            if (!reference)
                return std::nullopt;
            SavedRiser riser;
            riser.width = CAttributeData().GetValueAttID(id, L"S121");
            riser.height = CAttributeData().GetValueAttID(id, L"S122");
            riser.noteText = noteText;
            const auto extents = reference->GeomExtents();
            EXPECT_TRUE(extents);
            if (extents) {
                riser.drawn = {extents->Max().x - extents->Min().x,
                               extents->Max().y - extents->Min().y};
                std::sort(riser.drawn.begin(), riser.drawn.end());
            }
            return riser;
        }
        return std::nullopt;
    }
};

TEST_F(RiserNoteResizeScriptTest, TheStandDuctIsDrawnAtTheSizeTheNoteTakes)
{
    const host::test::HostcadRun placed = Run(kDrawStandDuctAndNote);
    ASSERT_EQ(placed.exitCode, 0) << placed.out << placed.err;
    const std::optional<SavedRiser> before = ReadRiser();
    ASSERT_TRUE(before) << placed.out;
    EXPECT_EQ(before->width, L"400");
    EXPECT_EQ(before->height, L"300");

    const host::test::HostcadRun changed =
        Run(std::string(kDrawStandDuctAndNote) + SizeChange("600", "250"));
    ASSERT_EQ(changed.exitCode, 0) << changed.out << changed.err;
    EXPECT_NE(changed.out.find("サイズ属性を変更しました"), std::string::npos) << changed.out;
    const std::optional<SavedRiser> after = ReadRiser();
    ASSERT_TRUE(after) << changed.out;
    EXPECT_EQ(after->width, L"600");
    EXPECT_EQ(after->height, L"250");
    EXPECT_EQ(after->noteText.find(L"600"), 0u) << host::ToUtf8(after->noteText);
    // Drawn at its new size: 200 wider and 50 less deep than before, as the sizes changed.
    EXPECT_NEAR(after->drawn[1] - before->drawn[1], 200.0, 1.0);
    EXPECT_NEAR(after->drawn[0] - before->drawn[0], -50.0, 1.0);
    EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                          {(Root() / "out").string()}, Root() / "audit.txt"),
              0)
        << ReadBytes(Root() / "audit.txt");
}

}  // namespace
}  // namespace tarvo::testing

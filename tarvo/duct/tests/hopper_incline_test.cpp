// The hopper incline on inclined elbows of the route builder: the parts it places after the
// elbow, their records and group, the hopper's slope record and the engine values it leaves.
#include "tarvo/duct/commands/hopper_incline.h"

#include "duct_commands_fixture.h"
#include "duct_route_builder.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_tool_commands.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/palette/slope_disposition_dialog.h"

#include "host/base/format.h"
#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/ui/dialog.h"
#include "host/ui/input_queue.h"
#include "tarvo/common/routines/part_reads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

namespace tarvo::testing {
namespace {

host::StringList RecordOf(host::ObjectId id, const wchar_t* app)
{
    host::StringList list;
    if (ApiComn_extractAttributesArrayID(id, app, &list, false) != 0)
        list.clear();
    return list;
}

std::wstring AttrOf(host::ObjectId id, const std::wstring& attr)
{
    for (const std::wstring& row : RecordOf(id, L"KX_ATTR"))
        if (row.starts_with(attr + L"|")) {
            const std::wstring rest = row.substr(attr.size() + 1);
            return rest.substr(0, rest.find(L'|'));
        }
    return {};
}

class HopperInclineTest : public DuctCommandsTest {
protected:
    void SetUp() override
    {
        DuctCommandsTest::SetUp();
        ductBuilder = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    }
    void TearDown() override
    {
        ductBuilder.reset();
        DuctCommandsTest::TearDown();
    }
    tarvo_test::InclineElbowRun Run(const tarvo_test::InclineElbowOptions& options = {})
    {
        return tarvo_test::BuildInclineElbowRun(*ductBuilder, options);
    }
    // The choice of the dialog: a 400 x 300 (or D 300) duct, L 300, gap 200, 1000 down.
    static duct::HopperInclineChoice Choice(int kind, double gap = 200.0)
    {
        duct::HopperInclineChoice choice;
        choice.w = kind == 1 || kind == 2 ? 300.0 : 400.0;
        choice.h = 300.0;
        choice.gap = gap;
        choice.length = 300.0;
        choice.heightStep = 1000.0;
        choice.hopperKind = kind;
        return choice;
    }
    static const host::ObjectId* Refresh() { return duct::DuctCommands().hopperParts; }
    static host::ObjectIdList Members(host::ObjectId group)
    {
        host::ObjectIdList members;
        if (auto g = host::OpenForRead<host::Group>(group))
            members = g->AllEntityIds();
        return members;
    }

    // A dialog answer queued for the slope-disposition dialog.
    static void QueueDialog(int id, host::UiVerb verb,
                            std::variant<std::monostate, int, std::wstring> value = {})
    {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"ダクト勾配配置",
                                                    .controlId = id,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> ductBuilder;
};

TEST_F(HopperInclineTest, TheCommandPlacesWhatTheDialogSays)
{
    namespace ids = tarvo::routeedit::slope_disposition;
    const tarvo_test::InclineElbowRun run = Run();
    host::InputQueue::Get().Push(host::PickByHandle{{run.elbow.GetHandle().ToText()}});
    QueueDialog(ids::kWidthEdit, host::UiVerb::Set, std::wstring(L"400"));
    QueueDialog(ids::kHeightEdit, host::UiVerb::Set, std::wstring(L"300"));
    QueueDialog(ids::kLengthEdit, host::UiVerb::Set, std::wstring(L"300"));
    QueueDialog(ids::kHeightDiffEdit, host::UiVerb::Set, std::wstring(L"800"));
    QueueDialog(ids::kSectionRadios[2], host::UiVerb::Click);
    QueueDialog(host::kIdOk, host::UiVerb::Click);
    DuctView_HopperIncline();
    // Bottom faces flush on a rectangular hopper: the flush routine places the run and leaves
    // the refresh list empty; no gap, no connecting piece.
    EXPECT_EQ(duct::DuctCommands().hopperSectionAlign, 2);
    EXPECT_GE(Members(run.group).size(), 4u);
    bool footAt3300 = false;
    for (const host::ObjectId member : Members(run.group))
        footAt3300 = footAt3300 || AttrOf(member, L"S401") == L"3300";
    EXPECT_TRUE(footAt3300);
    const std::vector<std::wstring> sent = TakeSentCommands();
    const auto has = [&sent](const std::wstring& name) {
        return std::any_of(sent.begin(), sent.end(), [&name](const std::wstring& text) {
            return text.find(name) != std::wstring::npos;
        });
    };
    EXPECT_TRUE(has(L"KX_DUCT_SLOPE_REFRESH3D"));
    EXPECT_TRUE(has(L"KX_DUCT_RECONST"));
}

TEST_F(HopperInclineTest, TheRunAfterTheElbowIsPlacedInItsGroup)
{
    const tarvo_test::InclineElbowRun run = Run();
    duct::PlaceHopperInclineFromChoice(run.elbow, Choice(0));
    const host::ObjectId* parts = Refresh();
    const host::ObjectId foot = parts[0], hopper = parts[1], connecting = parts[2];
    ASSERT_FALSE(hopper.IsNull());
    ASSERT_FALSE(foot.IsNull());
    EXPECT_FALSE(connecting.IsNull());
    const host::ObjectIdList members = Members(run.group);
    for (const host::ObjectId part : {foot, hopper, connecting}) {
        if (!part.IsNull()) {
            EXPECT_NE(std::find(members.begin(), members.end(), part), members.end());
            EXPECT_FALSE(RecordOf(part, L"KX_ATTR").empty());
        }
    }
    // The hopper's link is the elbow's, its levels and floor come from the elbow.
    const host::StringList hopperLink = RecordOf(hopper, L"KX_LINK");
    ASSERT_EQ(hopperLink.size(), 1u);
    EXPECT_EQ(hopperLink.front(), tarvo_test::SupplyDuctLink(true));
    EXPECT_EQ(AttrOf(hopper, L"SFLN"), L"1FL");
    EXPECT_EQ(AttrOf(hopper, L"SELD"), L"FL+2500");
    // The foot elbow turns back to level 1000 above the elbow (VsNo 5 rises).
    EXPECT_EQ(AttrOf(foot, L"S401"), L"3500");
    EXPECT_EQ(AttrOf(foot, L"SELV"), L"3600");
    // The engine's incline values are cleared.
    EXPECT_EQ(duct::DuctEngine().slopeL2, 0.0);
    EXPECT_EQ(duct::DuctEngine().slopeLS, 0.0);
    EXPECT_EQ(duct::DuctEngine().slopeAS, 0.0);
}

TEST_F(HopperInclineTest, TheHopperCarriesItsSlopeRecord)
{
    const tarvo_test::InclineElbowRun run = Run();
    duct::PlaceHopperInclineFromChoice(run.elbow, Choice(0));
    const host::ObjectId hopper = Refresh()[1];
    ASSERT_FALSE(hopper.IsNull());
    const host::StringList slope = RecordOf(hopper, L"KX_HOPPER_SLOPE");
    ASSERT_EQ(slope.size(), 10u);
    EXPECT_EQ(slope[0], hopper.GetHandle().ToText());
    // The midpoint's level is the hopper's S401.
    EXPECT_DOUBLE_EQ(host::WtoF(slope[6]), host::WtoF(AttrOf(hopper, L"S401")));
    // The near end comes first: the run rises along +x from the elbow at x 2000.
    EXPECT_LT(host::WtoF(slope[1]), host::WtoF(slope[7]));
    EXPECT_GT(host::WtoF(slope[1]), 2000.0);
    // The upper end's level: the elbow's axis 2500 + 400 / 2, risen over the elbow's 200 and the
    // gap of 200 at 45 degrees.
    EXPECT_NEAR(host::WtoF(slope[3]), 2700.0 + 400.0 * std::sqrt(0.5), 1e-6);
}

TEST_F(HopperInclineTest, NoGapMakesNoConnectingPiece)
{
    const tarvo_test::InclineElbowRun run = Run();
    duct::PlaceHopperInclineFromChoice(run.elbow, Choice(0, 0.0));
    EXPECT_TRUE(Refresh()[2].IsNull());
    EXPECT_FALSE(Refresh()[1].IsNull());
}

TEST_F(HopperInclineTest, ASlopePieceThatWouldBeTooShortIsErased)
{
    struct Case {
        const char* name;
        double heightStep;
        bool kept;
    };
    // At 45 degrees the foot lies about the height step beyond the elbow; the hopper and its gap
    // take some 400 of that.
    const Case cases[] = {
        {"a long slope keeps its piece", 1500.0, true},
        {"a step inside the hopper erases it", 50.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tarvo_test::InclineElbowRun run = Run();
        duct::HopperInclineChoice choice = Choice(0);
        choice.heightStep = c.heightStep;
        duct::PlaceHopperInclineFromChoice(run.elbow, choice);
        const host::ObjectId slopePiece = Refresh()[3];
        EXPECT_EQ(!slopePiece.IsNull(), c.kept);
        if (!slopePiece.IsNull()) {
            const host::ObjectIdList members = Members(run.group);
            EXPECT_NE(std::find(members.begin(), members.end(), slopePiece), members.end());
            EXPECT_FALSE(AttrOf(slopePiece, L"S402").empty());
        }
    }
}

TEST_F(HopperInclineTest, FlushAlignmentsArePlacedByTheFlushRoutines)
{
    struct Case {
        const char* name;
        int sectionAlign;
        bool refreshFilled;
    };
    // The fixture elbow's outlet is 400 x 300 and the duct 400 x 300: top flush with W2 over H
    // and H2 under W goes to the top-flush routine, bottom flush always to its own.
    const Case cases[] = {
        {"centred", 0, true},
        {"top faces flush", 1, false},
        {"bottom faces flush", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const tarvo_test::InclineElbowRun run = Run();
        const std::size_t before = Members(run.group).size();
        duct::HopperInclineChoice choice = Choice(0);
        choice.sectionAlign = c.sectionAlign;
        duct::PlaceHopperInclineFromChoice(run.elbow, choice);
        // The flush routines leave the refresh list empty, but place the run all the same.
        EXPECT_EQ(!Refresh()[1].IsNull(), c.refreshFilled);
        EXPECT_GE(Members(run.group).size(), before + 3);
        EXPECT_EQ(duct::DuctEngine().slopeL2, 0.0);
    }
}

TEST_F(HopperInclineTest, TheSizeSlotsAreAsTheyWere)
{
    duct::FittingSizeSet& slots = duct::DuctEngine().fittingSizeSet;
    slots = {11, 12, 13, 14, 15, 16, 17};
    const duct::FittingSizeSet before = slots;
    const tarvo_test::InclineElbowRun run = Run();
    duct::PlaceHopperInclineFromChoice(run.elbow, Choice(0));
    EXPECT_EQ(slots.widthA, before.widthA);
    EXPECT_EQ(slots.heightA, before.heightA);
    EXPECT_EQ(slots.diameterA, before.diameterA);
    EXPECT_EQ(slots.widthB, before.widthB);
    EXPECT_EQ(slots.heightB, before.heightB);
    EXPECT_EQ(slots.diameterB, before.diameterB);
}

TEST_F(HopperInclineTest, AFallingElbowRunsBackAndDown)
{
    const tarvo_test::InclineElbowRun run =
        Run({.round = true, .angleDeg = 45, .direction = 6, .link = {}});
    duct::PlaceHopperInclineFromChoice(run.elbow, Choice(2));
    const host::ObjectId foot = Refresh()[0];
    ASSERT_FALSE(foot.IsNull());
    EXPECT_EQ(AttrOf(foot, L"S401"), L"1500");
    EXPECT_EQ(AttrOf(foot, L"S120"), L"300");
    // The run leaves the elbow at x 2000 towards -x.
    if (auto reference = host::OpenForRead<host::BlockReference>(foot)) {
        EXPECT_LT(reference->Position().x, 2000.0);
    }
}

TEST_F(HopperInclineTest, ARoundHopperTakesItsOwnLength)
{
    // D 200 after the elbow's D2 300 at 45 degrees: L (95 + 140) / cos 45 = 332.34 along the
    // slope, 235 in plan; the dialog's L is not used.
    const tarvo_test::InclineElbowRun run =
        Run({.round = true, .angleDeg = 45, .direction = 5, .link = {}});
    duct::HopperInclineChoice choice = Choice(2);
    choice.w = 200.0;
    duct::PlaceHopperInclineFromChoice(run.elbow, choice);
    const host::ObjectId hopper = Refresh()[1];
    ASSERT_FALSE(hopper.IsNull());
    EXPECT_EQ(AttrOf(hopper, L"L304"), L"235");
    EXPECT_NEAR(host::WtoF(AttrOf(hopper, L"S402")), 1.0, 1e-9);
}

TEST_F(HopperInclineTest, ShapeChangingHoppersRewriteTheLinks)
{
    struct Case {
        const char* name;
        bool roundElbow;
        int kind;
        const wchar_t* product;
        const wchar_t* shapeFlag;
    };
    const Case cases[] = {
        {"rectangular to round", false, 1, L"丸ダクト", L"0"},
        {"round to rectangular", true, 3, L"角ダクト", L"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring elbowLink = c.roundElbow
                                           ? L"2|丸ダクト|給気|SA||0|ByLayer|18|ByLayer|35|1|"
                                           : tarvo_test::SupplyDuctLink(true);
        const tarvo_test::InclineElbowRun run =
            Run({.round = c.roundElbow, .angleDeg = 30, .direction = 5, .link = elbowLink});
        duct::PlaceHopperInclineFromChoice(run.elbow, Choice(c.kind));
        const host::ObjectId foot = Refresh()[0];
        ASSERT_FALSE(foot.IsNull());
        const host::StringList link = RecordOf(foot, L"KX_LINK");
        ASSERT_FALSE(link.empty());
        const std::wstring expected =
            std::wstring(L"2|") + c.product + L"|給気|SA||" +
            (c.kind == 1 ? std::wstring(c.shapeFlag) : std::wstring(L"0")) +
            L"|ByLayer|18|ByLayer|35|1|";
        EXPECT_EQ(link.front(), expected);
        // The new shape's size pair, and the type and material the slope piece carries.
        const double d = Choice(c.kind).w;
        EXPECT_EQ(AttrOf(foot, L"SSP1"), host::Format(L"%0.fx%0.f", d, d));

    }
}

// The parts-library tables a shape-changing hopper's new parts take their attributes from: the
// supply duct's default member (低圧, then GI) and the 45-degree elbow of each shape.
void WriteNewShapeTemplates(const fs::path& installation)
{
    const auto write = [](const fs::path& path, const std::wstring& rows) {
        const auto bytes = host::Encode(rows, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        tarvo::testing::WriteBytes(path, *bytes);
    };
    const fs::path parts = installation / "Parts";
    for (const char* shape : {"丸ダクト", "角ダクト"}) {
        const std::wstring word = host::FromUtf8(shape);
        const fs::path family = parts / "経路" / "ダクト" / fs::u8path(shape) / "給気";
        write(family / "給気.odr", L"高圧|2\n低圧|1\n");
        write(family / "低圧" / "低圧.odr", L"GI|1\n");
        write(family / "低圧" / "GI" / "GI.csv",
              L"GI|" + word + L"|S303|SA|0|0|2|1|\nGI|" + word + L"|STYP|低圧|1|1|3|1|\nGI|" +
                  word + L"|SZAI|GI|1|1|4|1|\n");
        write(parts / "経路部品" / "ダクト継手" / fs::u8path(std::string(shape) + "継手") /
                  "エルボ４５゜.csv",
              L"エルボ４５゜|" + word + L"継手|S016|" +
                  (word == L"丸ダクト" ? L"MARU" : L"KAKU") +
                  L"|1|0|1|1|\nエルボ４５゜|" + word + L"継手|S401|2500|6|1|6|1|\n");
    }
}

TEST_F(HopperInclineTest, ShapeChangingHoppersPlaceTheirBlockAndNewShapeParts)
{
    ASSERT_NO_FATAL_FAILURE(WriteNewShapeTemplates(Installation()));
    struct Case {
        const char* name;
        bool roundElbow;
        int kind;
        const wchar_t* newShape;
        std::vector<const wchar_t*> newSizes;  // the new shape's size items
        std::vector<const wchar_t*> oldSizes;  // the old shape's, which must be gone
    };
    const Case cases[] = {
        {"角丸ホッパー", false, 1, L"MARU", {L"S120"}, {L"S121", L"S122"}},
        {"丸角ホッパー", true, 3, L"KAKU", {L"S121", L"S122"}, {L"S120"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring elbowLink = c.roundElbow
                                           ? L"2|丸ダクト|給気|SA||0|ByLayer|18|ByLayer|35|1|"
                                           : tarvo_test::SupplyDuctLink(true);
        const tarvo_test::InclineElbowRun run =
            Run({.round = c.roundElbow, .angleDeg = 30, .direction = 5, .link = elbowLink});
        duct::PlaceHopperInclineFromChoice(run.elbow, Choice(c.kind));
        const host::ObjectId foot = Refresh()[0], hopper = Refresh()[1];
        const host::ObjectId slope = Refresh()[3];
        ASSERT_FALSE(hopper.IsNull()) << "the shape-changing hopper is placed";
        EXPECT_TRUE(PartNameOf(hopper).starts_with(L"RBV")) << host::ToUtf8(PartNameOf(hopper));
        EXPECT_FALSE(RecordOf(hopper, L"KX_HOPPER_SLOPE").empty());
        const host::ObjectIdList members = Members(run.group);
        EXPECT_NE(std::find(members.begin(), members.end(), hopper), members.end());
        ASSERT_FALSE(foot.IsNull());
        ASSERT_FALSE(slope.IsNull());
        for (const host::ObjectId part : {slope, foot}) {
            EXPECT_EQ(AttrOf(part, L"S016"), c.newShape);
            for (const wchar_t* size : c.newSizes)
                EXPECT_FALSE(AttrOf(part, size).empty()) << host::ToUtf8(size);
            for (const wchar_t* size : c.oldSizes)
                EXPECT_TRUE(AttrOf(part, size).empty()) << host::ToUtf8(size);
            EXPECT_FALSE(AttrOf(part, L"S401").empty());
        }
        // The foot elbow takes the type and material of the slope piece's template.
        EXPECT_EQ(AttrOf(foot, L"STYP"), L"低圧");
        EXPECT_EQ(AttrOf(foot, L"SZAI"), L"GI");
    }
}

TEST_F(HopperInclineTest, AShortElbowLinkIsLeftUnchanged)
{
    // Six fields: no double-line flag to rewrite, and too short for the hopper's own link.
    const std::wstring shortLink = L"2|角ダクト|給気|SA||1|";
    const tarvo_test::InclineElbowRun run =
        Run({.round = false, .angleDeg = 30, .direction = 5, .link = shortLink});
    duct::PlaceHopperInclineFromChoice(run.elbow, Choice(1));
    const host::ObjectId foot = Refresh()[0];
    ASSERT_FALSE(foot.IsNull());
    const host::StringList footLink = RecordOf(foot, L"KX_LINK");
    ASSERT_FALSE(footLink.empty());
    EXPECT_EQ(footLink.front(), L"2|丸ダクト|給気|SA||0|");
    const host::StringList elbowLink = RecordOf(run.elbow, L"KX_LINK");
    ASSERT_FALSE(elbowLink.empty());
    EXPECT_EQ(elbowLink.front(), shortLink);
}

}  // namespace
}  // namespace tarvo::testing

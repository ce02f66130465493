// The single and double-line change commands: the pick, the bore prompt and its thresholds on a
// pipe group, the dispatch of a duct to the duct route switch and of equipment to its symbol,
// the refusal of a locked member before anything changes, and the height filter of the pieces
// a fitting re-fits.
#include "tarvo/duct/commands/line_change_commands.h"

#include "duct_route_builder.h"
#include "hostutil/xdata_core.h"
#include "tarvo/common/resources.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/part_classification.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_queue.h"
#include "host/ui/status_progress.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

using PipeAttributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Runs the line-change commands, and the switches and filters beneath them, on parts placed in a
// drawing, and reads the outcome from part names, KX_LINK flags, block contents and the
// transcript. LineChangeTest builds pipe groups and queues a pick with its answers;
// DuctLineChangeTest adds a duct route. The input queue and the transcript are shared objects:
// input has to be queued before a command starts, and old output has to be cleared before a
// search, or an earlier case could satisfy it.
constexpr const wchar_t* kLockedPipeLayer = L"PIPE-LOCKED";

// The line-state flag of a part: the second-to-last field of its KX_LINK record.
std::wstring LinkLineFlagOf(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return L"<none>";
    // Empty fields are kept, so the closing bar of "1|P|0|" yields a fourth, empty field and the
    // flag 0 is second to last. The texts in angle brackets can't equal a flag, so a missing or
    // short record shows in a failed comparison.
    const std::vector<std::wstring> fields = host::Split(link.front(), L"|", true);
    return fields.size() >= 2 ? fields[fields.size() - 2] : L"<short>";
}

// A pipe group (kind 1) of chained pieces and two symbols standing apart:
//   pump    KK-P01 at (0,0), port (5,0)
//   pipe50  RT-P01 (5,0)-(105,0), S120 50
//   pipe40  RT-P02 (105,0)-(205,0), S120 40
//   pipe65  RT-P03 (205,0)-(305,0), S120 65
//   reducer RBR-P01 at (1000,1000), S120 empty, SSP1 "40x50"
//   bare    RBE-P01 at (2000,1000), no S120 and no SSP1 (bore 0)
struct ChangePipeGroup {
    host::ObjectId pump, pipe50, pipe40, pipe65, reducer, bare, group;
    // The order decides how flag and prefix texts read: "001" means that only pipe65 is
    // double-line. The pump, the reducer and the bare part are left out.
    host::ObjectIdList Pieces() const { return {pipe50, pipe40, pipe65}; }
};

class LineChangeTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        host::Transcript::Get().Clear();
    }

    host::ObjectId PipePiece(const std::wstring& name, host::Point3d a, host::Point3d b,
                             PipeAttributes attributes, const std::wstring& layer = L"",
                             const std::wstring& link = L"1|P|0|")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        // The marks are measured from the insertion point and span only the difference in x: 105
        // to 205 gives marks at 0 and 100. The y and z of b are not read, so a piece has to run
        // along x.
        const double length = b.x - a.x;
        spec.connectMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.lengthMarks = {{0, 0, 0}, {length, 0, 0}};
        spec.at = a;
        spec.linkRecord = link;
        spec.attributes = std::move(attributes);
        spec.layer = layer;
        return builder->Place(spec);
    }
    host::ObjectId PipePart(const std::wstring& name, host::Point3d at,
                            std::vector<host::Point3d> marks, PipeAttributes attributes,
                            const std::wstring& link = L"1|P|0|")
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = std::move(marks);
        spec.at = at;
        spec.linkRecord = link;
        spec.attributes = std::move(attributes);
        return builder->Place(spec);
    }
    // Each group a row of its own (y), so that groups of one drawing never touch. Drawn
    // double-line, the pieces are named "RTM-" and flagged 1.
    ChangePipeGroup BuildPipeGroup(const std::wstring& pipe40Layer = L"", double y = 0,
                                   bool doubleLine = false)
    {
        ChangePipeGroup g;
        // Prefix and flag change together because the tests read both as signs of a double-line
        // piece; the marks and bores are the same either way.
        const std::wstring prefix = doubleLine ? L"RTM-" : L"RT-";
        const std::wstring link = doubleLine ? L"1|P|1|" : L"1|P|0|";
        g.pump = PipePart(L"KK-P01", {0, y, 0}, {{5, y, 0}}, {{L"S401", L"1000"}}, L"0|P|0|");
        g.pipe50 = PipePiece(prefix + L"P01", {5, y, 0}, {105, y, 0}, {{L"S120", L"50"}}, L"",
                             link);
        g.pipe40 = PipePiece(prefix + L"P02", {105, y, 0}, {205, y, 0}, {{L"S120", L"40"}},
                             pipe40Layer, link);
        g.pipe65 = PipePiece(prefix + L"P03", {205, y, 0}, {305, y, 0}, {{L"S120", L"65"}}, L"",
                             link);
        g.reducer =
            PipePart(L"RBR-P01", {1000, 1000 + y, 0}, {{980, 1000 + y, 0}, {1020, 1000 + y, 0}},
                     {{L"S120", L""}, {L"SSP1", L"40x50"}});
        g.bare = PipePart(L"RBE-P01", {2000, 1000 + y, 0}, {{2000, 1000 + y, 0}}, {});
        // All six parts are members, which is why a switch of the whole group shows the progress
        // range 0..6 and not 0..3.
        g.group = builder->Group(L"*", {g.pump, g.pipe50, g.pipe40, g.pipe65, g.reducer, g.bare});
        return g;
    }
    void LockLayer(const std::wstring& name)
    {
        std::optional<host::ObjectId> id;
        {
            // The block closes the layer table before the layer's own record is opened for
            // writing; only the id is carried out. The layer has to exist already, see MakeLayer.
            auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
            ASSERT_TRUE(layers);
            if (const auto found = layers->GetId(name))
                id = *found;
        }
        ASSERT_TRUE(id);
        ASSERT_EQ(host::OpenForWrite<host::LayerRecord>(*id)->SetLocked(true), host::Status::Ok);
    }
    void MakeLayer(const std::wstring& name)
    {
        auto layers = Db().OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers);
        if (!layers->Has(name)) {
            ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(name)));
        }
    }
    // The pick of one part, the end of the selection, then the answers given.
    static void QueuePickAnd(host::ObjectId id, std::vector<host::InputEvent> answers)
    {
        host::InputQueue& queue = host::InputQueue::Get();
        // Answers a command does not read stay in the shared queue, where the next command would
        // take them as its own input. Tests that expect leftovers clear the queue themselves.
        queue.Push(host::PickByHandle{{id.GetHandle().ToText()}});
        queue.Push(host::EnterKey{});
        for (host::InputEvent& answer : answers)
            queue.Push(std::move(answer));
    }
    static bool Printed(const std::wstring& text)
    {
        // Each line is searched on its own, so a text spread over two lines is not found.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(text) != std::wstring::npos)
                return true;
        return false;
    }
    // The range of the progress meter shown with the label, none when it was not shown.
    static std::optional<std::wstring> MeterRange(unsigned labelId)
    {
        // A line such as: progress "label" 0..6 gives "0..6". The search at position 0 is a prefix
        // test, and the line reporting the end of the same meter is passed over; the first match
        // wins.
        const std::wstring start = L"progress \"" + LoadText(labelId) + L"\" ";
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.rfind(start, 0) == 0 && line.find(L"ended") == std::wstring::npos)
                return line.substr(start.size());
        return std::nullopt;
    }
    // The part-name prefix of each piece up to its "-": "RT", "RTM".
    static std::wstring PrefixesOf(const host::ObjectIdList& ids)
    {
        std::wstring prefixes;
        for (const host::ObjectId id : ids) {
            const std::wstring name = duct::PartNameOf(id);
            // A name without "-" is taken whole, since the search then gives npos and substr runs
            // to the end.
            prefixes += (prefixes.empty() ? L"" : L" ") + name.substr(0, name.find(L'-'));
        }
        return prefixes;
    }
    static std::wstring FlagsOf(const host::ObjectIdList& ids)
    {
        std::wstring flags;
        for (const host::ObjectId id : ids)
            flags += LinkLineFlagOf(id);
        return flags;
    }
};

TEST_F(LineChangeTest, TheBoreThresholdKeepsTheMembersItNames)
{
    struct Case {
        const char* name;
        bool toDouble;
        std::wstring reducerSizes;
        int threshold;
        // pump, pipe50, pipe40, pipe65, reducer, bare: 1 kept
        std::vector<int> kept;
    };
    // Toward double-line, members below the threshold go; toward single-line, members above it go,
    // so a bore of exactly 50 stays both ways. The bare part counts as 0: it goes at "double 50"
    // and stays at "single 50". The pump stays in every row, as equipment is not measured by bore.
    // For a reducer, 50x40 stays at "double 50" because its first size reaches 50, while at
    // "single 45" the 50 in 40x50 is enough to remove it.
    const Case cases[] = {
        {"to double 50: 40 and the second size of 40x50 fall short",
         true,
         L"40x50",
         50,
         {1, 1, 0, 1, 0, 0}},
        {"to double 50: 50x40 compares only its first size",
         true,
         L"50x40",
         50,
         {1, 1, 0, 1, 1, 0}},
        {"to single 50: 40x65 goes (65 above), 65 goes", false, L"40x65", 50, {1, 1, 1, 0, 0, 1}},
        {"to single 50: 40x50 stays", false, L"40x50", 50, {1, 1, 1, 0, 1, 1}},
        {"a negative threshold removes nothing from the double-line list",
         true,
         L"40x50",
         -5,
         {1, 1, 1, 1, 1, 1}},
        {"a threshold of 0 keeps every member", true, L"40x50", 0, {1, 1, 1, 1, 1, 1}},
        {"to single 0 keeps every member: there is no threshold",
         false,
         L"40x50",
         0,
         {1, 1, 1, 1, 1, 1}},
        {"to single 45: 50, 65 and 40x50 go", false, L"40x50", 45, {1, 0, 1, 0, 0, 1}},
    };
    // One group serves all rows, because the filter shortens the id list and leaves the parts
    // alone.
    const ChangePipeGroup g = BuildPipeGroup();
    const host::ObjectIdList all = {g.pump, g.pipe50, g.pipe40, g.pipe65, g.reducer, g.bare};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reducer's S120 is empty, so SSP1 decides its bores and rewriting it is all a row
        // needs.
        DuctCore_SetAttrValue(g.reducer, L"SSP1", c.reducerSizes);
        host::ObjectIdList members = all;
        duct::FilterMembersByBore(members, c.threshold, c.toDouble);
        host::ObjectIdList expected;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (c.kept[i] == 1)
                expected.push_back(all[i]);
        // The comparison includes order: the members kept have to stay in the order they had.
        EXPECT_EQ(members, expected);
    }
}

TEST_F(LineChangeTest, MembersAreComparedByS120ElseByTheTwoSizesOfSsp1)
{
    struct Case {
        const char* name;
        PipeAttributes attributes;
        std::vector<int> bores;
    };
    // S120 gives one bore and a split SSP1 gives two. In 40x50x9 the second half is "50x9", which
    // reads as 50, the digits before the next x. An SSP1 of 65 without an x gives 0, not 65.
    const Case cases[] = {
        {"S120 wins over SSP1", {{L"S120", L"32"}, {L"SSP1", L"40x50"}}, {32}},
        {"empty S120: the sizes split at the first x",
         {{L"S120", L""}, {L"SSP1", L"40x50x9"}},
         {40, 50}},
        {"no x in SSP1 counts as 0", {{L"SSP1", L"65"}}, {0}},
        {"nothing at all counts as 0", {}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = PipePart(L"RBR-X", {0, 0, 0}, {}, c.attributes);
        EXPECT_EQ(duct::MemberBores(part), c.bores);
    }
}

TEST_F(LineChangeTest, TheBorePromptLimitsThePipeSwitchToTheMembersKept)
{
    struct Case {
        const char* name;
        std::vector<host::InputEvent> answers;
        std::wstring meterRange;  // empty: no switch at all
        std::wstring flags;       // pipe50, pipe40, pipe65
    };
    // A double-line group switched back to single-line; 50 leaves the 65 piece double-line.
    std::vector<Case> cases;
    // The range counts the members left after the filter, not only the pieces: at 50 the 65 piece
    // drops out of six, and the pump, the 40x50 reducer and the bare part still count, giving
    // 0..5.
    cases.push_back({"50 keeps all but 65", {host::TypedText{L"50"}}, L"0..5", L"001"});
    cases.push_back(
        {"an empty answer switches the whole group", {host::EnterKey{}}, L"0..6", L"000"});
    cases.push_back({"0 switches the whole group", {host::TypedText{L"0"}}, L"0..6", L"000"});
    cases.push_back({"Esc ends the command", {host::EscapeKey{}}, L"", L"111"});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Transcript::Get().Clear();
        // Earlier groups stay in the drawing, so each case moves 10000 up by its index. The index
        // comes from the address of c, which is why c has to be a reference into the vector and
        // not a copy.
        const ChangePipeGroup g =
            BuildPipeGroup(L"", 10000.0 * static_cast<double>(&c - cases.data()), true);
        QueuePickAnd(g.pipe50, std::move(c.answers));
        duct::ChangeToSingleLineCommand();
        EXPECT_TRUE(Printed(LoadText(res::kBoreSinglePrompt)));
        // No meter at all reads as an empty range, which is what the Esc row expects.
        EXPECT_EQ(MeterRange(res::kPipeSingleProgress).value_or(L""), c.meterRange);
        EXPECT_EQ(FlagsOf(g.Pieces()), c.flags);
        // The meter has to be gone after each way out, Esc included.
        EXPECT_FALSE(host::StatusProgress().IsShown());
    }
}

TEST_F(LineChangeTest, APieceTouchingNoFittingIsRenamedByTheWalkItself)
{
    const ChangePipeGroup g = BuildPipeGroup(L"", 0, true);
    // Only pipe50 is handed over, yet all three pieces change: the start piece stands for its
    // group. The null pointer means no list limits the members, and the last argument turns
    // keep-double off.
    ChgeComn_RootSingle({g.pipe50}, 0, nullptr, false);
    EXPECT_EQ(PrefixesOf(g.Pieces()), L"RT RT RT");
    EXPECT_EQ(FlagsOf(g.Pieces()), L"000");
}

// A pipe group switched to double-line: each piece takes the route-mark drawing of its size from
// the material route table, stretched to its length; a size without a drawing stays single-line.
TEST_F(LineChangeTest, APipeGroupSwitchedToDoubleLineIsDrawnFromTheMaterialDrawings)
{
    UseSettingsText("");
    const fs::path materials = SystemDir() / "材質";
    fs::create_directories(materials);
    for (const char* file : {"SGP-RT.csv", "SGP50.dxf"})
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "材質" / file, materials / file,
                      fs::copy_options::overwrite_existing);
    // The 65 drawing is a copy of the 50 one just laid in this folder, so it has to come after the
    // loop. No drawing is laid here for 40, and the checks below look only at pipe50 and pipe65.
    fs::copy_file(materials / "SGP50.dxf", materials / "SGP65.dxf",
                  fs::copy_options::overwrite_existing);
    struct Case {
        const char* name;
        bool command;
    };
    // The same result is expected through the command, with its pick and bore answer, and through
    // a direct call that skips both.
    const Case cases[] = {{"KX_CHGE_MULTI", true}, {"the group switch", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::Transcript::Get().Clear();
        const ChangePipeGroup g =
            BuildPipeGroup(L"", 10000.0 * static_cast<double>(&c - cases), false);
        if (c.command) {
            QueuePickAnd(g.pipe50, {host::TypedText{L"50"}});
            duct::ChangeToDoubleLineCommand();
            EXPECT_TRUE(Printed(LoadText(res::kBoreDoublePrompt)));
            // Input left unread here would otherwise wait for the next command that reads the
            // queue.
            host::InputQueue::Get().Clear();
        } else {
            ChgeComn_RootDouble({g.pipe50}, 0, nullptr);
        }
        EXPECT_FALSE(Printed(L"配管の複線化はできません"));
        for (const host::ObjectId piece : {g.pipe50, g.pipe65}) {
            int hatches = 0;
            auto reference = host::OpenForRead<host::BlockReference>(piece);
            auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
            // Opening an entity of another kind as a hatch gives nothing and adds 0, so the sum
            // counts hatches alone. Both sizes expect one, because both drawings have the same
            // content.
            for (const host::ObjectId id : block->EntityIds())
                hatches += host::OpenForRead<host::Hatch>(id) ? 1 : 0;
            EXPECT_EQ(hatches, 1) << "drawn from the size's drawing";
        }
        EXPECT_EQ(PrefixesOf({g.pipe50, g.pipe65}), L"RTM RTM");
        EXPECT_EQ(FlagsOf({g.pipe50, g.pipe65}), L"11");
    }
}

TEST_F(LineChangeTest, KeepDoubleLeavesDoubleLinePiecesAlone)
{
    const ChangePipeGroup g = BuildPipeGroup(L"", 0, true);
    // pipe40 goes back to single-line on its own; the keep-double pass must leave the others.
    const host::ObjectIdList onlyPipe40 = {g.pipe40};
    // The list holds pipe40 alone, so the walk starting at pipe50 changes neither pipe50 itself
    // nor pipe65.
    ChgeComn_RootSingle({g.pipe50}, 0, &onlyPipe40, false);
    // The mixed state is a precondition: without double-line pieces left over, the second pass
    // would prove nothing. With the last argument false that pass would turn 101 into 000, as a
    // run without a list does.
    ASSERT_EQ(FlagsOf(g.Pieces()), L"101");
    ChgeComn_RootSingle({g.pipe50}, 0, nullptr, true);
    EXPECT_EQ(FlagsOf(g.Pieces()), L"101");
}

TEST_F(LineChangeTest, ALockedMemberRefusesTheWholeRunBeforeAnythingChanges)
{
    // The order matters: the layer has to exist before it can be locked, and pipe40 is placed on
    // it before the lock is set.
    MakeLayer(kLockedPipeLayer);
    const ChangePipeGroup g = BuildPipeGroup(kLockedPipeLayer, 0, true);
    LockLayer(kLockedPipeLayer);
    // The locked piece is the middle one, not the start piece, so the lock check has to cover the
    // other members before the first rename or flag.
    ChgeComn_RootSingle({g.pipe50}, 0, nullptr, false);
    EXPECT_EQ(FlagsOf(g.Pieces()), L"111");
    EXPECT_EQ(PrefixesOf(g.Pieces()), L"RTM RTM RTM");
    // The refusal comes before the progress meter is shown.
    EXPECT_FALSE(MeterRange(res::kPipeSingleProgress).has_value());
}

TEST_F(LineChangeTest, EquipmentInAPipeGroupChangesOnlyItsSymbol)
{
    const ChangePipeGroup g = BuildPipeGroup();
    // Being in a group brings up the bore prompt, so an answer is queued, but picking the pump
    // leads to its own symbol and not to the pipe switch: the pieces keep flag 0 and no meter
    // appears.
    QueuePickAnd(g.pump, {host::EnterKey{}});
    duct::ChangeToDoubleLineCommand();
    EXPECT_TRUE(Printed(LoadText(res::kBoreDoublePrompt)));
    EXPECT_EQ(FlagsOf(g.Pieces()), L"000");
    EXPECT_FALSE(MeterRange(res::kPipeDoubleProgress).has_value());
}

TEST_F(LineChangeTest, EquipmentInNoGroupEndsTheCommandAtOnce)
{
    const host::ObjectId lone = PipePart(L"KK-P99", {0, 5000, 0}, {{5, 5000, 0}}, {}, L"0|P|0|");
    QueuePickAnd(lone, {host::TypedText{L"50"}});
    duct::ChangeToSingleLineCommand();
    EXPECT_FALSE(Printed(LoadText(res::kBoreSinglePrompt)));
    // The answer meant for the bore prompt is never read.
    EXPECT_GT(host::InputQueue::Get().Size(), 0u);
    // The unread 50 must not reach a later test.
    host::InputQueue::Get().Clear();
}

class DuctLineChangeTest : public LineChangeTest {
protected:
    void SetUp() override
    {
        LineChangeTest::SetUp();
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // The builder works on the fixture's drawing, so it is released before the base class
        // takes that down, in the reverse order of SetUp.
        duct.reset();
        LineChangeTest::TearDown();
    }
    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
};

TEST_F(DuctLineChangeTest, ADuctGoesToTheDuctSwitchWithoutTheBorePrompt)
{
    const tarvo_test::SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // The direction prompt of the duct switch finds no answer: the whole group is switched.
    QueuePickAnd(route.p1, {});
    duct::ChangeToDoubleLineCommand();
    EXPECT_FALSE(Printed(LoadText(res::kBoreDoublePrompt)));
    auto group = host::OpenForRead<host::Group>(route.group);
    ASSERT_TRUE(group);
    // The members are read from the group after the switch, not from the ids the route was built
    // with, and the group is closed before the members are opened.
    const host::ObjectIdList members = group->AllEntityIds();
    group.Close();
    int pieces = 0;
    for (const host::ObjectId member : members) {
        const std::wstring name = duct::PartNameOf(member);
        // "RT" also matches "RTM-", so a piece that was not switched is still counted and then
        // fails the stricter check below; fittings and other parts are passed over.
        if (name.rfind(L"RT", 0) != 0)
            continue;
        ++pieces;
        EXPECT_EQ(name.rfind(L"RTM-", 0), 0u) << host::ToUtf8(name);
        EXPECT_EQ(LinkLineFlagOf(member), L"1") << host::ToUtf8(name);
    }
    // Without this count the loop would pass on a group with no route pieces.
    EXPECT_GE(pieces, 7);
}

TEST_F(DuctLineChangeTest, AShapeReplacedDuctIsRefusedWithItsMessage)
{
    const tarvo_test::SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // This record on p1 alone marks the duct as shape-replaced and is enough to refuse all seven
    // pieces.
    ASSERT_EQ(hostutil::WriteXDataStrings(route.p1, L"KX_DUCTPARA_KAKU", {L"W1:400"}),
              hostutil::XDataWrite::Written);
    ChgeComn_RootDouble({route.p1}, 0, nullptr);
    // Blanks or line breaks at the ends of the loaded text are trimmed off, since Printed looks
    // inside single lines.
    EXPECT_TRUE(Printed(host::Trim(LoadText(res::kShapeReplacedNoDouble))));
    EXPECT_EQ(FlagsOf(route.Pieces()), L"0000000");
}

TEST_F(LineChangeTest, PiecesFarFromTheFittingsHeightAtBothEndsAreDropped)
{
    struct Case {
        const char* name;
        std::wstring partName;
        std::wstring partLevel;
        // level 1002, 1003, 1002.9, standpipe 990+12, far equipment, sloped 995..1005
        std::vector<bool> kept;
    };
    // A piece goes when both its ends are 3 or more from the fitting's level: at 1000, 1002.9
    // stays and 1003 goes. One near end is enough, so the standpipe from 990 to 1002 stays. The
    // sloped piece passes through 1000, but its ends, 995 and 1005, are both 5 away and it goes;
    // at 1006 its upper end is 1 away and it stays. Equipment stays at any height.
    const Case cases[] = {
        {"a fitting at 1000", L"RBL-H01", L"1000", {true, false, true, true, true, false}},
        {"a fitting without S401 keeps all", L"RBL-H02", L"", {true, true, true, true, true, true}},
        {"a straight piece keeps all", L"RT-H03", L"1000", {true, true, true, true, true, true}},
        {"a standpipe keeps all", L"RBS-H04", L"1000", {true, true, true, true, true, true}},
        {"a fitting at 1010", L"RBL-H05", L"1010", {false, false, false, false, true, false}},
        {"a fitting at 1006: the sloped piece ends 1 below it",
         L"RBL-H06",
         L"1006",
         {false, false, false, false, true, true}},
    };
    // All pieces start at the origin, so position plays no part and only the levels tell them
    // apart.
    const host::ObjectIdList pieces = {
        PipePiece(L"RT-H1", {0, 0, 0}, {10, 0, 0}, {{L"S401", L"1002"}}),
        PipePiece(L"RT-H2", {0, 0, 0}, {10, 0, 0}, {{L"S401", L"1003"}}),
        PipePiece(L"RT-H3", {0, 0, 0}, {10, 0, 0}, {{L"S401", L"1002.9"}}),
        PipePart(L"RBS-H6", {0, 0, 0}, {}, {{L"S401", L"990"}, {L"S304", L"12"}}),
        PipePart(L"KK-H7", {0, 0, 0}, {}, {{L"S401", L"5000"}}, L"0|P|0|"),
        // Rising 1 a unit from 995 at its first length point to 1005 at its second.
        PipePiece(L"RT-H8", {0, 0, 0}, {10, 0, 0}, {{L"S401", L"1000"}, {L"S402", L"1"}}),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty S401 means that no level is known, not a level of 0, which would drop the
        // pieces near 1000.
        const host::ObjectId part = PipePart(c.partName, {0, 0, 0}, {}, {{L"S401", c.partLevel}});
        host::ObjectIdList filtered = pieces;
        ChgeComn_FilterRootsByHeight(part, filtered);
        host::ObjectIdList expected;
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (c.kept[i])
                expected.push_back(pieces[i]);
        EXPECT_EQ(filtered, expected);
    }
}

}  // namespace
}  // namespace tarvo::testing

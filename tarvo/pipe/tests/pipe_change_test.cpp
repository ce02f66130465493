// The pipe change of drawn routes to the palette's settings: the parts of the picked pipe's
// system take the palette's link record, those of another system in the same route keep theirs,
// and a part on a locked layer stops the change before anything is rewritten.
#include "pipe_palette_fixture.h"
#include "pipe_route_builder.h"

#include "tarvo/pipe/commands/pipe_change.h"

#include "tarvo/common/modified_pieces.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/dialog_controls.h"

#include "kxcomn/data/attribute_data.h"
#include "hostutil/xdata_core.h"

#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

class PipeChangeTest : public PipePaletteTest {
protected:
    void SetUp() override
    {
        PipePaletteTest::SetUp();
        UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品");
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
        OpenPalette();
        host::PumpUntilIdle();
        pipes = std::make_unique<pipe::testing::PipeRouteBuilder>(doc->GetDatabase());
    }
    void TearDown() override
    {
        pipes.reset();
        PipePaletteTest::TearDown();
    }
    static std::wstring Link(host::ObjectId part)
    {
        const auto link = hostutil::XDataStrings(part, kxcomn::kLinkApp);
        return link && !link->empty() ? link->front() : L"(none)";
    }
    // Two pieces joined by an elbow in one route group, the second of the system given.
    struct Parts {
        host::ObjectId first, elbow, second;
    };
    Parts Route(const std::wstring& secondLink)
    {
        const host::ObjectId first = pipes->Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
        const host::ObjectId elbow = pipes->Elbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}},
                                                  {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
        const host::ObjectId second = pipes->Pipe({1000, 50, 0}, {1000, 1000, 0}, L"1000");
        (void)pipes->Group(L"*", {first, elbow, second});
        if (!secondLink.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(second, kxcomn::kLinkApp, {secondLink}),
                      hostutil::XDataWrite::Written);
        return {first, elbow, second};
    }

    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    // The part's KX_ATTR row of the item; empty without one.
    static std::wstring Row(host::ObjectId part, const std::wstring& id)
    {
        for (const std::wstring& row : AttributesOf(part))
            if (row.starts_with(id + L"|"))
                return row;
        return {};
    }
    // A fitting table "<index>\<joint>\<name>.csv" in the library's route table form.
    void WriteFittingTable(const std::string& joint, const std::string& name,
                           const std::string& items)
    {
        WriteBytes(Installation() / "Parts" / "経路部品" / joint / (name + ".csv"), items);
        host::ClearFileCache();
    }

    std::unique_ptr<pipe::testing::PipeRouteBuilder> pipes;
};

TEST_F(PipeChangeTest, ARoutePieceTakesThePalettesRouteTableAsItsTemplate)
{
    const auto [first, elbow, second] = Route(L"");
    host::StringList rows = AttributesOf(first);
    rows.push_back(L"ZZZZ|残り|6|0|99|0|");
    ASSERT_EQ(hostutil::WriteXDataStrings(first, kxcomn::kAttributeApp, rows),
              hostutil::XDataWrite::Written);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_EQ(Attribute(first, L"S330"), L"SGP") << "an item of the route table";
    EXPECT_EQ(Attribute(first, L"ZZZZ"), L"(none)") << "the piece's own items are not kept";
    EXPECT_EQ(Attribute(first, L"S401"), L"1000") << "the old height";
    EXPECT_EQ(Attribute(first, L"S120"), L"50");
    EXPECT_EQ(Row(first, L"S402"), L"S402|0|6|1|99|1|") << "added with its input flag";
}

TEST_F(PipeChangeTest, AFittingTableIsChosenByTheSecondSizeAgainstTheBoundary)
{
    CPipeView& palette = Palette();
    palette.m_strJointBoundary = L"50";
    palette.m_strJointAbove = L"JA";
    palette.m_strJointBelow = L"JB";
    const auto fitting = [&](const wchar_t* ssp1, const wchar_t* table, const wchar_t* scl) {
        return pipes->Elbow({5000, 0, 0}, {{5000, 0, 0}},
                            {{L"SSP1", ssp1}, {L"$P03", table}, {L"SSCL", scl}});
    };
    struct Case {
        const wchar_t* ssp1;
        const wchar_t* table;
        const wchar_t* scl;
        const char* path;
    };
    const Case cases[] = {
        {L"50x50", L"L", L"", "JA\\L.csv"},
        {L"50x40x25", L"T", L"", "JB\\T.csv"},
        {L"65", L"L", L"", "JB\\L.csv"},
        {L"50x50", L"", L"P/4", "JA\\T.csv"},
        {L"50x50", L"", L"P/7", "JA\\X.csv"},
        {L"50x50", L"", L"", "JA\\ .csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::wstring path = PipeComn_FittingTablePath(palette, fitting(c.ssp1, c.table, c.scl));
        EXPECT_TRUE(path.ends_with(L"経路部品\\" + host::FromUtf8(c.path))) << host::ToUtf8(path);
    }
}

TEST_F(PipeChangeTest, AFittingWithATemplateTakesItsTableAndTheDrawingParameters)
{
    CPipeView& palette = Palette();
    palette.m_strJointBoundary = L"50";
    palette.m_strJointAbove = L"JA";
    palette.m_strJointBelow = L"JB";
    palette.m_strDrawingParameters = L"P9";
    WriteFittingTable("JA", "L",
                      "L|継手|SSNM|単線/L|0|0|1|1|\nL|継手|SSP1|0|0|0|2|1|\n"
                      "L|継手|SSCL|X/2|0|0|3|1|\nL|継手|S401|0|0|0|4|1|\n");
    const auto [first, elbow, second] = Route(L"");
    host::StringList rows = AttributesOf(elbow);
    rows.push_back(L"$P03|L|6|0|99|0|");
    ASSERT_EQ(hostutil::WriteXDataStrings(elbow, kxcomn::kAttributeApp, rows),
              hostutil::XDataWrite::Written);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_EQ(Attribute(elbow, L"SSNM"), L"単線/L") << "from the fitting table";
    EXPECT_EQ(Attribute(elbow, L"SSP1"), L"50x50") << "the old sizes";
    EXPECT_EQ(Attribute(elbow, L"S401"), L"1000") << "the old height";
    EXPECT_EQ(Attribute(elbow, L"SSCL"), L"P9/2") << "the drawing parameters before the '/'";
    EXPECT_EQ(Attribute(elbow, L"$P03"), L"L");
    EXPECT_TRUE(Link(elbow).starts_with(L"1|給水|鋼管|")) << Link(elbow);
    const host::StringList fields = host::Split(Link(elbow), L"|");
    ASSERT_GT(fields.size(), 6u);
    EXPECT_EQ(fields[5], L"03") << "the old view number follows the material";
}

TEST_F(PipeChangeTest, OnlyUpperCaseRsizeModifyGivesAProgrammedElbowThePalettesSizes)
{
    for (const char* option : {"RSIZE_MODIFY=on", "RSIZE_MODIFY=ON"}) {
        SCOPED_TRACE(option);
        UseSettingsText(std::string("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品"),
                        option);
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
        CPipeView& palette = Palette();
        palette.m_dSizeValue2 = 76.3;
        duct::controls::SetCheck(palette.Item(pipe_ids::kRDrawingCheck), true);
        const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
        const host::ObjectId elbow =
            pipes->ProgrammedElbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}});
        (void)pipes->Group(L"*", {piece, elbow});
        PipeComn_ChangePipeRoutes(piece);
        host::ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(elbow))
            block = reference->ReferencedBlockId();
        const host::StringList entries =
            hostutil::XDataStrings(block, L"KX_PROG_PARTS").value_or(host::StringList{});
        const bool changed =
            std::find(entries.begin(), entries.end(), L"D1:76.300000") != entries.end();
        EXPECT_EQ(changed, std::string(option).ends_with("ON"));
        EXPECT_EQ(std::find(entries.begin(), entries.end(), L"D2:76.300000") != entries.end(),
                  changed);
    }
}

TEST_F(PipeChangeTest, OnlyThePartsOfThePickedPipesSystemTakeThePalettesRecords)
{
    const std::wstring other = L"1|排水|継手|KX|SGP|CONTINUOUS|25|HIDDEN|50|0|";
    const auto [first, elbow, second] = Route(other);
    const std::wstring before = Link(first);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_TRUE(Link(elbow).starts_with(L"1|給水|鋼管|")) << "the walk reached the elbow";
    EXPECT_NE(Link(first), before);
    EXPECT_TRUE(Link(first).starts_with(L"1|給水|鋼管|")) << Link(first);
    EXPECT_EQ(Link(second), other) << "another system keeps its records";
}

TEST_F(PipeChangeTest, APartOnALockedLayerStopsTheChangeBeforeAnyRewrite)
{
    const auto [first, elbow, second] = Route(L"");
    host::Database& db = doc->GetDatabase();
    const auto layer = host::FindOrAddLayer(db, L"LOCKED-PIPE");
    ASSERT_TRUE(layer);
    if (auto entity = host::OpenForWrite<host::Entity>(second))
        ASSERT_EQ(entity->SetLayer(L"LOCKED-PIPE"), host::Status::Ok);
    if (auto record = host::OpenForWrite<host::LayerRecord>(*layer))
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    const host::StringList firstBefore = AttributesOf(first);
    const std::wstring linkBefore = Link(first);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_EQ(AttributesOf(first), firstBefore);
    EXPECT_EQ(Link(first), linkBefore) << "nothing rewritten, not even the parts before it";
    EXPECT_FALSE(Link(elbow).starts_with(L"1|給水|"));
}

TEST_F(PipeChangeTest, AGasPartWithoutItsRowTakesTheWholeChangeBack)
{
    fs::copy(fs::path(KX_PIPE_TEST_DATA_DIR) / "gas" / "Custom", SystemDir() / "Custom",
             fs::copy_options::recursive);
    UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品\n[CUSTOM]\n"
                    "CUSTOMNAME=ヴァルトン\n");
    KXCE_INIFILE = tarvo::Settings().settingsFile;
    host::ClearFileCache();
    Palette().m_strClassification = L"ガス";
    const auto [first, elbow, second] = Route(L"");
    for (const host::ObjectId part : {first, elbow, second}) {
        host::StringList rows = AttributesOf(part);
        rows.push_back(L"SNAM|ZZ,なし/なし|6|0|99|0|");
        ASSERT_EQ(hostutil::WriteXDataStrings(part, kxcomn::kAttributeApp, rows),
                  hostutil::XDataWrite::Written);
    }
    const host::StringList before = AttributesOf(first);
    const std::wstring linkBefore = Link(first);
    PipeComn_ChangePipeRoutes(first);
    EXPECT_NE(host::Transcript::Get().Text().find(L"が登録されていません。"), std::wstring::npos)
        << "the warning";
    EXPECT_EQ(AttributesOf(first), before) << "taken back";
    EXPECT_EQ(Link(first), linkBefore);
}

TEST_F(PipeChangeTest, AnIdThatIsNoRoutePieceEndsTheCommand)
{
    const host::ObjectId line = pipes->Line({0, 0, 0}, {100, 0, 0});
    PipeComn_ChangePipeRoutes(line);  // ends at once, no pick is asked for
    EXPECT_EQ(Link(line), L"(none)");
}

TEST_F(PipeChangeTest, ADoubleLinePieceOfAConvertedSizeShowsTheDrawingOfTheNewSize)
{
    WriteBytes(SystemDir() / "配管口径.csv", "50|2B\n");
    host::ClearFileCache();
    const host::ObjectId piece = pipes->DrawnRouteMark({0, 0, 0}, {1000, 0, 0}, L"1000");
    ASSERT_FALSE(piece.IsNull());
    host::StringList rows = AttributesOf(piece);
    for (std::wstring& row : rows)
        if (row.starts_with(L"S120|"))
            row = L"S120|2B|1|0|99|1|";
    ASSERT_EQ(hostutil::WriteXDataStrings(piece, kxcomn::kAttributeApp, rows),
              hostutil::XDataWrite::Written);
    const auto block = [&] {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        return reference ? reference->ReferencedBlockId() : host::ObjectId{};
    };
    const host::ObjectId before = block();
    PipeComn_ChangePipeRoutes(piece);
    EXPECT_EQ(Attribute(piece, L"S120"), L"50") << "converted by the bore table";
    EXPECT_NE(block(), before) << "a new route-mark block";
    auto old = host::OpenForRead<host::BlockRecord>(before, true);
    EXPECT_TRUE(!old || old->IsErased()) << "the old block went with its last reference";
}

TEST_F(PipeChangeTest, AnElbowRadiusChangeRewritesOnlyTheRadiusAndRestoresTheCommandName)
{
    const host::ObjectId piece = pipes->Pipe({0, 0, 0}, {950, 0, 0}, L"1000");
    const host::ObjectId elbow = pipes->ProgrammedElbow({1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}});
    (void)pipes->Group(L"*", {piece, elbow});
    SetCurrentCmdName(L"KXTEST_BEND");
    PipeComn_ChangeElbowRadius({elbow}, 50.0);
    EXPECT_EQ(GetCurrentCmdName(), L"KXTEST_BEND");
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(elbow))
        block = reference->ReferencedBlockId();
    const host::StringList entries =
        hostutil::XDataStrings(block, L"KX_PROG_PARTS").value_or(host::StringList{});
    host::StringList expected = pipe::testing::ProgrammedElbowRows();
    std::replace(expected.begin(), expected.end(), std::wstring(L"R2:31.000000"),
                 std::wstring(L"R2:50.000000"));
    EXPECT_EQ(entries, expected) << "the radius alone, no entry added";
}

TEST_F(PipeChangeTest, TwoPicksChangeTheRunBetweenThemAndEnterAfterOneKeepsItsRoute)
{
    struct Case {
        const char* option;
        bool pickSecond;        // the second pick on the route's middle piece, else Enter
        bool wholeRouteWanted;  // the parts beyond the middle piece change too
    };
    const Case cases[] = {
        {"CHPIPE=ON", true, false},
        {"CHPIPE=ON", false, true},
        {"CHPIPE=XON", false, true},  // "ON" later in the value: one pick, Enter not asked
        {"CHPIPE=OFF", false, true},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + (c.pickSecond ? ", two picks" : ", one pick"));
        UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品", c.option);
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        host::ClearFileCache();
        // first - elbow - middle - elbow - last, one route group.
        const host::ObjectId first = pipes->Pipe({0, y, 0}, {950, y, 0}, L"1000");
        const host::ObjectId bend = pipes->Elbow({1000, y, 0}, {{950, y, 0}, {1000, y + 50, 0}},
                                                 {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
        const host::ObjectId middle = pipes->Pipe({1000, y + 50, 0}, {1000, y + 950, 0}, L"1000");
        const host::ObjectId turn =
            pipes->Elbow({1000, y + 1000, 0}, {{1000, y + 950, 0}, {1050, y + 1000, 0}},
                         {{L"S401", L"1000"}, {L"SSP1", L"50x50"}});
        const host::ObjectId last = pipes->Pipe({1050, y + 1000, 0}, {2000, y + 1000, 0}, L"1000");
        (void)pipes->Group(L"*", {first, bend, middle, turn, last});
        y += 5000;
        const std::wstring lastBefore = Link(last);
        host::InputQueue::Get().Push(host::PickByHandle{{first.GetHandle().ToText()}});
        if (c.pickSecond)
            host::InputQueue::Get().Push(host::PickByHandle{{middle.GetHandle().ToText()}});
        else
            host::InputQueue::Get().Push(host::EnterKey{});
        PipeComn_ChangePipeRoutes(host::ObjectId{});
        host::InputQueue::Get().Clear();
        for (const host::ObjectId part : {first, bend, middle})
            EXPECT_TRUE(Link(part).starts_with(L"1|給水|鋼管|")) << Link(part);
        for (const host::ObjectId part : {turn, last})
            EXPECT_EQ(Link(part).starts_with(L"1|給水|鋼管|"), c.wholeRouteWanted) << Link(part);
        EXPECT_EQ(Link(last) == lastBefore, !c.wholeRouteWanted);
    }
}

// Two picks in either order along the run change exactly the parts from one pick to the other.
TEST_F(PipeChangeTest, TwoPicksInEitherOrderChangeExactlyThePartsBetweenThem)
{
    UseSettingsText("区切り記号=|\n経路部品索引=C:\\kx\\Parts\\経路部品", "CHPIPE=ON");
    KXCE_INIFILE = tarvo::Settings().settingsFile;
    host::ClearFileCache();
    enum Slot { kFirst, kBend, kMiddle, kTurn, kLast };
    struct Case {
        const char* what;
        Slot a, b;
        std::vector<Slot> changed;
    };
    const Case cases[] = {
        {"middle then first", kMiddle, kFirst, {kFirst, kBend, kMiddle}},
        {"last then middle", kLast, kMiddle, {kMiddle, kTurn, kLast}},
        {"middle then last", kMiddle, kLast, {kMiddle, kTurn, kLast}},
        {"last then first", kLast, kFirst, {kFirst, kBend, kMiddle, kTurn, kLast}},
    };
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // first - elbow - middle - elbow - last, one route group.
        const host::ObjectIdList parts{
            pipes->Pipe({0, y, 0}, {950, y, 0}, L"1000"),
            pipes->Elbow({1000, y, 0}, {{950, y, 0}, {1000, y + 50, 0}},
                         {{L"S401", L"1000"}, {L"SSP1", L"50x50"}}),
            pipes->Pipe({1000, y + 50, 0}, {1000, y + 950, 0}, L"1000"),
            pipes->Elbow({1000, y + 1000, 0}, {{1000, y + 950, 0}, {1050, y + 1000, 0}},
                         {{L"S401", L"1000"}, {L"SSP1", L"50x50"}}),
            pipes->Pipe({1050, y + 1000, 0}, {2000, y + 1000, 0}, L"1000")};
        (void)pipes->Group(L"*", parts);
        y += 5000;
        host::InputQueue::Get().Push(host::PickByHandle{{parts[c.a].GetHandle().ToText()}});
        host::InputQueue::Get().Push(host::PickByHandle{{parts[c.b].GetHandle().ToText()}});
        PipeComn_ChangePipeRoutes(host::ObjectId{});
        host::InputQueue::Get().Clear();
        for (int slot = kFirst; slot <= kLast; ++slot) {
            const bool wanted = std::find(c.changed.begin(), c.changed.end(), slot) !=
                                c.changed.end();
            EXPECT_EQ(Link(parts[slot]).starts_with(L"1|給水|鋼管|"), wanted)
                << slot << " " << host::ToUtf8(Link(parts[slot]));
        }
    }
}

}  // namespace
}  // namespace tarvo::testing

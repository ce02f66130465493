// The batch change of a drawn duct route: the link record and display factor it writes with,
// the template of each part, and whole runs on the switch route: one pick, two picks, a use of
// its own left alone, the shape change allowed or not and not carried over from a refused try, and
// the refusal of a route with a part on a locked layer before any record changes, and the
// changed stretch reported to the 3D view.
#include "tarvo/duct/commands/duct_batch_change.h"

#include "duct_commands_fixture.h"
#include "duct_route_builder.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/parts/fitting_shape_change.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using tarvo_test::SwitchRoute;

// The cases pin both edges of the bands. They fit scale / 100 from 1, scale / 80 from 30, scale /
// 100 again from 100 and scale / 125 from 200, so 29.5 gives 0.295 while 30 gives 30 / 80 = 0.375.
// The factor therefore drops at 100 (1.2375 to 1.0) and at 200 (1.99 to 1.6). A scale below 1
// takes the last divisor: 0.5 / 125 = 0.004.
TEST(BatchChangeDisplayFactor, FollowsTheDrawingScaleBands)
{
    struct Case {
        double scale, factor;
    };
    const Case cases[] = {{1, 0.01},     {29.5, 0.295}, {30, 0.375}, {99, 1.2375},
                          {100, 1.0},    {199, 1.99},   {200, 1.6},  {0.5, 0.004}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_NEAR(duct::BatchChangeDisplayFactor(c.scale), c.factor, 1e-12);
    }
}

// Counted from 0, field 1 is the division, 2 the use, 3 its code, 5 the shape flag, 6 to 9 the
// linetype and weight pairs and 10 the double-line flag. Field 4 stays empty here.
TEST(BatchChangeLinkRecord, WritesElevenFieldsEachEndedByABar)
{
    duct::BatchChangeValues values;
    values.division = L"角ダクト";
    values.use = L"排気";
    values.useCode = L"EA";
    values.singleLinetype = L"DASHED";
    values.doubleLinetype = L"ByLayer";
    EXPECT_EQ(duct::BatchChangeLinkRecord(values, L"1", L"18", L"35", L"0"),
              L"2|角ダクト|排気|EA||1|DASHED|18|ByLayer|35|0|");
    // With nothing set, the leading 2 is still written and the empty fields keep their bars, so a
    // reader that goes by position still finds field 10.
    EXPECT_EQ(duct::BatchChangeLinkRecord({}, L"", L"", L"", L""), L"2|||||||||||");
}

// What a run may change on a part.
struct PartRecords {
    // The defaulted comparison is by whole lists, so a reordered, added or dropped item counts as
    // a change just as an edited one does.
    host::StringList link, attrs, para;
    bool operator==(const PartRecords&) const = default;
};

PartRecords RecordsOfPart(host::ObjectId id)
{
    PartRecords records;
    (void)hostutil::ReadXDataStrings(id, L"KX_LINK", records.link);
    (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", records.attrs);
    (void)hostutil::ReadXDataStrings(id, L"KX_DUCTPARA", records.para);
    return records;
}

// Picks one field of the link record by its index from 0: in "2|角ダクト|排気|EA||1|..." index 2 is 排気
// and index 5 is 1. The two bracketed texts stand for an empty record and for a record with too
// few fields, so a failed comparison tells these apart from a wrong value.
std::wstring LinkField(host::ObjectId id, std::size_t index)
{
    host::StringList link;
    (void)hostutil::ReadXDataStrings(id, L"KX_LINK", link);
    if (link.empty())
        return L"<none>";
    const host::StringList fields = host::Split(link.front(), L"|");
    return index < fields.size() ? fields[index] : L"<short>";
}

class DuctBatchChangeTest : public DuctCommandsTest {
protected:
    void SetUp() override
    {
        // Leaves SetUp when the base set-up fails, so the builder is not made on a database that
        // may not be there.
        ASSERT_NO_FATAL_FAILURE(DuctCommandsTest::SetUp());
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // The builder was made on the fixture's database, so it goes before the base class tears
        // that down.
        duct.reset();
        // This value outlives the fixture, and a run that changes the shape leaves it at 1.
        // Without the reset the next test would start as if a shape change were under way.
        ShapeBeingLeft() = 0;
        DuctCommandsTest::TearDown();
    }

    // Opens the palette and sets the route values a run gives the parts.
    CDuctView& Palette(const std::wstring& division, const std::wstring& use,
                       const std::wstring& code)
    {
        DuctView_OpenDuctPalette();
        CDuctView* palette = duct::DuctPalette();
        EXPECT_NE(palette, nullptr);
        palette->m_strDivision = division;
        palette->m_strUse = use;
        palette->m_strUseCode = code;
        palette->m_strSingleLinetype = L"ByLayer";
        palette->m_strSingleLineWeight = L"25";
        palette->m_strDoubleLinetype = L"ByLayer";
        palette->m_strDoubleLineWeight = L"50";
        // Drops input that an earlier run left unread, which the next run would otherwise take as
        // its own picks. Because of this, Palette must be called before QueuePicks: the other way
        // round the new picks would be lost.
        host::InputQueue::Get().Clear();
        return *palette;
    }
    // Queues the picks in list order, which is the order the command reads them in, so the first
    // id is the first pick.
    static void QueuePicks(const host::ObjectIdList& ids, bool enter)
    {
        for (const host::ObjectId id : ids)
            host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
        if (enter)
            host::InputQueue::Get().Push(host::EnterKey{});
    }
    // Keyed by handle text, so comparing two snapshots checks that they cover the same parts and
    // that each part's three record lists are equal.
    static std::map<std::wstring, PartRecords> Snapshot(const host::ObjectIdList& ids)
    {
        std::map<std::wstring, PartRecords> records;
        for (const host::ObjectId id : ids)
            records[id.GetHandle().ToText()] = RecordsOfPart(id);
        return records;
    }

    std::unique_ptr<tarvo_test::DuctRouteBuilder> duct;
};

TEST_F(DuctBatchChangeTest, OnePickChangesTheWholeRouteButAPartOfAnotherUse)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // The reducer belongs to another use: it keeps its records.
    duct->SetLink(route.reducer, L"2|角ダクト|還気|RA||1|ByLayer|18|ByLayer|35|0|");
    // Taken after SetLink, so the comparison at the end is with the link of the other use and not
    // with the one the route was built with.
    const PartRecords reducerBefore = RecordsOfPart(route.reducer);
    // The pieces' template: a small attribute table of three items.
    const std::filesystem::path table = Root() / "rt.csv";
    // The values for S401 and STYP, 0 and x, are there to be overruled: the piece must keep its
    // own height of 2500 and take 低圧 from the palette. SZAI has no row at all, yet must come out
    // as the palette's GI.
    WriteBytes(table, "排気|排気|S016|KAKU|1|0|1|1|\n排気|排気|S401|0|6|1|2|1|\n"
                      "排気|排気|STYP|x|1|1|3|1|\n");
    CDuctView& palette = Palette(L"角ダクト", L"排気", L"EA");
    palette.m_strPartsTable = host::FromUtf8(table.string());
    palette.m_strType = L"低圧";
    palette.m_strMaterial = L"GI";
    QueuePicks({route.p2}, false);
    DuctView_ChangeRoute();
    // The piece's new attributes: its part name the use, the palette's type and material, and
    // its height kept.
    host::StringList attrs;
    (void)hostutil::ReadXDataStrings(route.p1, L"KX_ATTR", attrs);
    ASSERT_FALSE(attrs.empty());
    EXPECT_EQ(host::Split(attrs.front(), L"|")[1], L"排気");
    CAttributeData reader;
    EXPECT_EQ(reader.GetValueAttID(route.p1, L"STYP"), L"低圧");
    EXPECT_EQ(reader.GetValueAttID(route.p1, L"SZAI"), L"GI");
    EXPECT_EQ(reader.GetValueAttID(route.p1, L"S401"), L"2500");
    // The reducer is compared with its earlier records below; the fan is passed over and nothing
    // is claimed about it here.
    for (const host::ObjectId id : route.Members()) {
        if (id == route.fan || id == route.reducer)
            continue;
        SCOPED_TRACE(host::ToUtf8(id.GetHandle().ToText()));
        EXPECT_EQ(LinkField(id, 2), L"排気");
        EXPECT_EQ(LinkField(id, 3), L"EA");
        EXPECT_EQ(LinkField(id, 10), L"0");  // the double-line flag is kept
    }
    EXPECT_EQ(LinkField(route.p1, 5), L"1");  // a piece that stays rectangular
    EXPECT_EQ(RecordsOfPart(route.reducer), reducerBefore);
    // The route and the palette are both rectangular, so no shape change may be noted.
    EXPECT_EQ(ShapeBeingLeft(), 0);
}

TEST_F(DuctBatchChangeTest, TwoPicksChangeOnlyTheStretchBetweenThem)
{
    // The runs with two picks have CHDUCT on; those with one pick, which change the whole route,
    // go without it.
    UseOptions("CHDUCT=ON");
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // The tee, which adjoins p2, is in neither list here. The parameterized test below does check
    // it, as it compares every member outside the stretch.
    const auto beyond = Snapshot({route.branch, route.p4, route.reducer, route.p5, route.p6});
    (void)Palette(L"角ダクト", L"排気", L"EA");
    QueuePicks({route.p1, route.p2}, false);
    DuctView_ChangeRoute();
    for (const host::ObjectId id : {route.p1, route.elbow1, route.p2})
        EXPECT_EQ(LinkField(id, 2), L"排気");
    EXPECT_EQ(Snapshot({route.branch, route.p4, route.reducer, route.p5, route.p6}), beyond);
}

// Two picks in either order, also across the tee along the run, change exactly the parts from one
// pick to the other; the branch and the parts beyond the picks keep their records.
struct StretchCase {
    const char* what;
    // Pointers to members rather than ids: the parameters are made when the tests are registered,
    // before a route exists. The test applies them to the route it has built, as route.*a.
    host::ObjectId SwitchRoute::*a;
    host::ObjectId SwitchRoute::*b;
    std::vector<host::ObjectId SwitchRoute::*> changed;
};
class DuctBatchChangeStretchTest : public DuctBatchChangeTest,
                                   public ::testing::WithParamInterface<StretchCase> {};

TEST_P(DuctBatchChangeStretchTest, TwoPicksChangeExactlyThePartsFromOneToTheOther)
{
    const StretchCase& c = GetParam();
    UseOptions("CHDUCT=ON");
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    host::ObjectIdList kept;
    // Whatever is not listed as changed must stay as it was. With the check on the changed parts
    // this fails both for a part too many and for a part too few.
    for (const host::ObjectId id : route.Members())
        if (std::none_of(c.changed.begin(), c.changed.end(),
                         [&](auto slot) { return route.*slot == id; }))
            kept.push_back(id);
    const auto before = Snapshot(kept);
    (void)Palette(L"角ダクト", L"排気", L"EA");
    QueuePicks({route.*c.a, route.*c.b}, false);
    DuctView_ChangeRoute();
    for (const auto slot : c.changed)
        EXPECT_EQ(LinkField(route.*slot, 2), L"排気") << host::ToUtf8((route.*slot).GetHandle().ToText());
    EXPECT_EQ(Snapshot(kept), before);
}

// The name of each case becomes part of the test name, so it must be unique and hold no spaces or
// punctuation. In AcrossTheTee the stretch from p2 to p4 takes in the tee itself, but not the
// branch that leaves it.
INSTANTIATE_TEST_SUITE_P(
    PickOrders, DuctBatchChangeStretchTest,
    ::testing::Values(
        StretchCase{"SecondPickBeforeTheFirst", &SwitchRoute::p2, &SwitchRoute::p1,
                    {&SwitchRoute::p1, &SwitchRoute::elbow1, &SwitchRoute::p2}},
        StretchCase{"AcrossTheTee", &SwitchRoute::p2, &SwitchRoute::p4,
                    {&SwitchRoute::p2, &SwitchRoute::tee, &SwitchRoute::p4}},
        StretchCase{"AcrossTheTeeTheOtherWay", &SwitchRoute::p4, &SwitchRoute::p1,
                    {&SwitchRoute::p1, &SwitchRoute::elbow1, &SwitchRoute::p2, &SwitchRoute::tee,
                     &SwitchRoute::p4}}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.what); });

// The lines the 3D test add-in prints for the refreshes it is handed.
std::vector<std::wstring> RefreshesHeard()
{
    // Reads the whole transcript, oldest line first, so the caller has to clear it before the run
    // it wants to hear.
    std::vector<std::wstring> heard;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        if (line.find(L"TestRefresh3D") != std::wstring::npos)
            heard.push_back(line);
    return heard;
}

TEST_F(DuctBatchChangeTest, TheChangedStretchIsReportedToThe3DViewForOneOrTwoPicks)
{
    struct Case {
        const char* what;
        const char* options;
        bool twoPicks;
    };
    const Case cases[] = {{"one pick", "", false}, {"two picks", "CHDUCT=ON", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseOptions(c.options, "ﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program");
        const std::filesystem::path addins = Installation() / "Program" / "Addin";
        std::filesystem::create_directories(addins);
        // The loop comes here twice. Without overwriting, the copy would throw in the second
        // round, where the file is already in place.
        std::filesystem::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx",
                                   std::filesystem::copy_options::overwrite_existing);
        // Names the copied add-in file and the TestRefresh3D text that RefreshesHeard looks for.
        WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
        // Each round needs a route of its own, since the first round has already changed the parts
        // of the earlier one.
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
        (void)Palette(L"角ダクト", L"排気", L"EA");
        QueuePicks(c.twoPicks ? host::ObjectIdList{route.p1, route.p2}
                              : host::ObjectIdList{route.p2},
                   false);
        // Cleared right before the run, so that lines from building the route, opening the palette
        // or the previous round cannot pass for this run's report.
        host::Transcript::Get().Clear();
        DuctView_ChangeRoute();
        const std::vector<std::wstring> heard = RefreshesHeard();
        ASSERT_FALSE(heard.empty());
        const std::wstring& last = heard.back();
        const auto reported = [&](host::ObjectId id) {
            // The space before and the slash after the handle make the match a whole one: a handle
            // 2A is not found inside 12A.
            return last.find(L" " + id.GetHandle().ToText() + L"/") != std::wstring::npos;
        };
        for (const host::ObjectId id : {route.p1, route.elbow1, route.p2})
            EXPECT_TRUE(reported(id)) << host::ToUtf8(last);
        // p6 lies beyond p2: one pick reports the whole route and so includes it, while the
        // stretch from p1 to p2 must leave it out.
        EXPECT_EQ(reported(route.p6), !c.twoPicks) << host::ToUtf8(last);
    }
}

TEST_F(DuctBatchChangeTest, AnotherShapeIsTakenOnlyWithTheShapeChangeOption)
{
    // The refused round comes first, because the allowed one leaves ShapeBeingLeft at 1 and the
    // check for 0 would then fail.
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "DUCT_KAKU_MARU on" : "DUCT_KAKU_MARU off");
        UseOptions(allowed ? "DUCT_KAKU_MARU=ON" : "");
        // Set directly besides the settings text, and in both rounds, so the flag matches the
        // round whatever it held before.
        tarvo::duct::DuctOptions().roundRectangularChange = allowed;
        duct = std::make_unique<tarvo_test::DuctRouteBuilder>(Db());
        const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
        const auto before = Snapshot(route.Members());
        (void)Palette(L"丸ダクト", L"排気", L"EA");
        QueuePicks({route.p1}, false);
        DuctView_ChangeRoute();
        if (allowed) {
            // The shape left behind is the rectangular one, for which the link record's field 5
            // also has 1; the new shape shows there as 0.
            EXPECT_EQ(ShapeBeingLeft(), 1);
            EXPECT_EQ(LinkField(route.p1, 5), L"0");  // the piece ends up round
            EXPECT_EQ(LinkField(route.elbow1, 2), L"排気");
        } else {
            EXPECT_EQ(ShapeBeingLeft(), 0);
            EXPECT_EQ(Snapshot(route.Members()), before);
        }
    }
}

TEST_F(DuctBatchChangeTest, ARefusedTryLeavesNoShapeChangeForTheNextPick)
{
    UseOptions("CHDUCT=ON\nDUCT_KAKU_MARU=ON");
    tarvo::duct::DuctOptions().roundRectangularChange = true;
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    // A round piece on no route: picked first, it asks for a shape change, but no stretch joins
    // it to p1, so the try is refused.
    const host::ObjectId lone = duct->Piece(L"RT-0099", {0, 9000, 0}, {1500, 9000, 0}, 2,
                                            {{L"S016", L"MARU"}, {L"S401", L"2500"}});
    duct->SetLink(lone, tarvo_test::SupplyDuctLink(false));
    // With a size block the elbow's list would take the round fitting's name on a shape change.
    const host::StringList elbowPara{L"角エルボ", L"VsNo:1", L"複線PG:LJD120", L"複線倍率:1",
                                     L"W1:400", L"H1:300", L"W2:400", L"H2:300"};
    duct->SetDuctPara(route.elbow1, elbowPara);
    (void)Palette(L"角ダクト", L"排気", L"EA");
    // One command takes two tries from these picks: lone with p1 is refused, then p1 with p2 goes
    // through. If the round shape noted in the first try were carried over, the second would turn
    // p1 and the elbow round.
    QueuePicks({lone, route.p1, route.p1, route.p2}, false);
    DuctView_ChangeRoute();
    EXPECT_EQ(LinkField(route.p1, 2), L"排気");  // the second try ran
    EXPECT_EQ(ShapeBeingLeft(), 0);
    EXPECT_EQ(LinkField(route.p1, 5), L"1");  // the piece stays rectangular
    // The elbow keeps its name and sizes, and no list of another shape is kept aside.
    host::StringList para, keptRectangular, keptRound;
    (void)hostutil::ReadXDataStrings(route.elbow1, L"KX_DUCTPARA", para);
    (void)hostutil::ReadXDataStrings(route.elbow1, L"KX_DUCTPARA_KAKU", keptRectangular);
    (void)hostutil::ReadXDataStrings(route.elbow1, L"KX_DUCTPARA_MARU", keptRound);
    // Stops here on an empty list, since front() below needs an item.
    ASSERT_FALSE(para.empty());
    EXPECT_EQ(para.front(), L"角エルボ");
    EXPECT_NE(std::find(para.begin(), para.end(), L"W1:400"), para.end());
    EXPECT_TRUE(keptRectangular.empty());
    EXPECT_TRUE(keptRound.empty());
}

TEST_F(DuctBatchChangeTest, ALockedPartRefusesTheRunBeforeAnyRecordChanges)
{
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct, {.lockedTee = true});
    const auto before = Snapshot(route.Members());
    (void)Palette(L"角ダクト", L"排気", L"EA");
    // p1 comes before the tee in the route: a run that checked part by part would change it.
    QueuePicks({route.p1}, false);
    DuctView_ChangeRoute();
    EXPECT_EQ(Snapshot(route.Members()), before);
    // The check also works apart from the command: it gives the locked part among those passed,
    // and a null id when there is none.
    EXPECT_EQ(duct::FirstLockedPart(route.Members()), route.tee);
    EXPECT_TRUE(duct::FirstLockedPart({route.p1, route.p2}).IsNull());
}

TEST_F(DuctBatchChangeTest, AFortyFiveDegreeTeeTakesTheYTableAndAMissingTableTheOtherFolder)
{
    namespace fs = std::filesystem;
    const fs::path index = Root() / "index";
    const fs::path parts = Root() / "parts";
    fs::create_directories(index);
    fs::create_directories(parts);
    // The index folder has both tee tables but no elbow table, so the elbow can be found only in
    // the parts folder.
    WriteBytes(index / fs::u8path("T字管.csv"), "x\n");
    WriteBytes(index / fs::u8path("Y字管.csv"), "x\n");
    WriteBytes(parts / fs::u8path("エルボ.csv"), "x\n");
    UseSettingsText("経路部品索引=" + index.string() + "\n経路部品=" + parts.string() + "\n");
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    struct Case {
        const char* what;
        host::ObjectId part;
        const wchar_t* name;
        host::StringList para;
        fs::path table;
    };
    // Both tee cases carry the same part name, T字管, so the A2 angle alone decides between the
    // tables: 45 takes Y字管 and 90 takes T字管.
    const Case cases[] = {
        {"a 45-degree tee", route.tee, L"T字管", {L"角T管", L"A2:45"}, index / fs::u8path("Y字管.csv")},
        {"a 90-degree tee", route.tee, L"T字管", {L"角T管", L"A2:90"}, index / fs::u8path("T字管.csv")},
        {"not in the index folder", route.elbow1, L"エルボ", {L"角エルボ", L"VsNo:1"},
         parts / fs::u8path("エルボ.csv")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::StringList attrs;
        (void)hostutil::ReadXDataStrings(c.part, L"KX_ATTR", attrs);
        // Adds the part name to the attributes the part already has. The tee gets it twice, once
        // per case, which does no harm as both entries are alike.
        attrs.push_back(std::wstring(L"SANM|") + c.name + L"|1|1|99|1|");
        ASSERT_EQ(hostutil::WriteXDataStrings(c.part, L"KX_ATTR", attrs),
                  hostutil::XDataWrite::Written);
        duct->SetDuctPara(c.part, c.para);
        std::wstring table = duct::BatchChangeTemplateOf(c.part, L"table");
        // Puts both paths into one separator style, so the comparison is about folder and file
        // name.
        std::replace(table.begin(), table.end(), L'\\', L'/');
        EXPECT_EQ(host::ToUtf8(table), c.table.string());
    }
    // A straight piece gets the table passed in, here the plain word, and no folder is searched
    // for it.
    EXPECT_EQ(duct::BatchChangeTemplateOf(route.p1, L"table"), L"table");
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

std::wstring MaterialItem(host::ObjectId id)
{
    host::StringList para;
    (void)hostutil::ReadXDataStrings(id, L"KX_DUCTPARA", para);
    // Gives the whole item with its prefix, such as 材質:3, so a fitting without the item is told
    // apart from one with the number 0.
    for (const std::wstring& item : para)
        if (item.starts_with(L"材質:"))
            return item;
    return L"<none>";
}

class DuctBatchChangeTypeTest : public DuctBatchChangeTest {};

TEST_F(DuctBatchChangeTypeTest, TheFittingsTakeTheTypeNumberOfThePalettesType)
{
    // The sample library's type files: 給気 低圧 GI gives 3, 給気 高圧 GI gives 0.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {{L"低圧", L"材質:3"},
                                                               {L"高圧", L"材質:0"}};
    // Both types run on the same route, so the second run has to replace the 3 written by the
    // first with 0; a number that was merely kept would fail.
    const SwitchRoute route = tarvo_test::BuildSwitchRoute(*duct);
    for (const auto& [type, expected] : cases) {
        SCOPED_TRACE(host::ToUtf8(type));
        CDuctView& palette = Palette(L"角ダクト", L"給気", L"SA");
        palette.m_strRouteFolder = L"\\経路\\ダクト";
        palette.m_strType = type;
        palette.m_strMaterial = L"GI";
        QueuePicks({route.p2}, false);
        DuctView_ChangeRoute();
        // The pick was on p2, so finding the number on the elbow and the tee also shows that the
        // run reached the fittings on both sides of it.
        for (const host::ObjectId fitting : {route.elbow1, route.tee}) {
            SCOPED_TRACE(host::ToUtf8(fitting.GetHandle().ToText()));
            EXPECT_EQ(MaterialItem(fitting), expected);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing

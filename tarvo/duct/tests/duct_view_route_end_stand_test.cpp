// The route end at a stand duct: the levels and parameter record of the vertical ducts, and the
// end itself as the palette's drag-cancel handler runs it after "下向" was chosen from the drag
// menu: the falling symbol with its records from the palette's values, one vertical duct falling
// from the symbol's height, the group and the records.
#include "tarvo/duct/palette/duct_view_route_end_stand.h"

#include "duct_route_builder.h"
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/windows/context_menus.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/app/tests/duct_palette_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/palette/duct_part_records.h"
#include "tarvo/duct/palette/duct_view_drag_menu.h"
#include "tarvo/duct/palette/duct_view_options.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::StandDuctLevel;
using duct::StandLengths;

// Lays the levels out as start height, length, start height, length, so that one vector comparison
// checks the number of ducts, their order and their values. Two ducts give four strings.
std::vector<std::wstring> Flat(const std::vector<StandDuctLevel>& levels)
{
    std::vector<std::wstring> out;
    for (const StandDuctLevel& level : levels) {
        out.push_back(level.startHeight);
        out.push_back(level.length);
    }
    return out;
}

class StandDuctRulesTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
    }
};

TEST_F(StandDuctRulesTest, TheVerticalDuctsTakeTheirLevelsByKindAndAskedLengths)
{
    struct Case {
        const char* what;
        // 1 falls, 2 rises and 3 to 5 go through. Other values, here 0 and 6, give an empty list
        // instead of an error.
        int kind;
        // Matters for the through kinds: one duct spans both directions when set, otherwise a
        // rising duct is followed by a falling one.
        bool oneThrough;
        StandLengths lengths;
        std::vector<std::wstring> expected;  // S401, S304 per duct
    };
    const StandLengths none;
    // The second member is the lower length and the third the upper: a falling duct uses 3900 and
    // a rising one 1300.
    const StandLengths asked{true, 3900.0, 1300.0};
    // Without asked lengths a duct gets a bare sign as its length, which still tells its
    // direction. A single through duct starts at the top and falls the whole way: with lengths
    // 2000 and 1000 it starts at 2700 + 1000 = 3700 and its length is -(2000 + 1000) = -3000. With
    // nothing asked it gets 4000 and -5200 instead of a bare sign.
    const Case cases[] = {
        {"falling, nothing asked", 1, false, none, {L"2700", L"-"}},
        {"falling, lower length", 1, false, asked, {L"2700", L"-3900"}},
        {"falling, a negative length keeps its sign",
         1,
         false,
         {true, -500.0, 0.0},
         {L"2700", L"-500"}},
        {"rising, nothing asked", 2, false, none, {L"2700", L"+"}},
        {"rising, upper length", 2, false, asked, {L"2700", L"1300"}},
        {"through by a fork: rising then falling",
         3,
         false,
         asked,
         {L"2700", L"1300", L"2700", L"-3900"}},
        {"through by a fork, nothing asked", 4, false, none, {L"2700", L"+", L"2700", L"-"}},
        {"one duct through, nothing asked", 4, true, none, {L"4000", L"-5200"}},
        {"one duct through, lengths", 5, true, {true, 2000.0, 1000.0}, {L"3700", L"-3000"}},
        {"no stand end", 0, false, asked, {}},
        {"unknown kind", 6, false, asked, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Flat(duct::StandDuctLevels(c.kind, c.oneThrough, 2700.0, c.lengths)), c.expected);
    }
}

TEST_F(StandDuctRulesTest, TheStandDuctRecordTurnsTheSymbolsSectionByNinetyDegrees)
{
    duct::StandDuctRecordInput direct;
    direct.rectangular = 1;
    direct.connectShapeIndex = 0;
    // 450 - 360 = 90 becomes the double-line angle, and ARM1 is the rest of the full turn, 360 -
    // 90 = 270. The round record below shows the same pair the other way round, 270 and 90.
    direct.rotationDeg = 450.0;  // normalised to 90
    direct.material = 3;
    // Width and height change places in the record: the symbol's 400 x 300 is written as W1:300
    // and H1:400.
    direct.symbolWidth = 400;
    direct.symbolHeight = 300;
    direct.symbolDiameter = 0;
    EXPECT_EQ(
        duct::MakeStandDuctRecord(direct),
        (host::StringList{L"角立ﾀﾞｸﾄ", L"単独配置:1", L"単線PG:StandDuct", L"単線角度:0.000000",
                          L"単線倍率:1.0", L"直付二又:直付", L"ARM1:270.000000", L"ARML:0.000000",
                          L"複線PG:立ﾀﾞｸﾄ", L"材質:3", L"複線角度:90.000000", L"複線倍率:1.0",
                          L"W1:300", L"H1:400", L"D1:0"}));

    duct::StandDuctRecordInput round;
    round.rectangular = 0;
    // The display factor reaches the single-line scale with this flag set, giving 1.25; the first
    // record leaves the flag alone and expects 1.0.
    round.singleLineScaled = true;
    round.displayFactor = 1.25;
    round.connectShapeIndex = 1;
    round.rotationDeg = 270.0;
    round.symbolDiameter = 250;
    const host::StringList record = duct::MakeStandDuctRecord(round);
    // Has to stop the test on a wrong count, because the checks below index up to item 14.
    ASSERT_EQ(record.size(), 15u);
    EXPECT_EQ(record[0], L"丸立ﾀﾞｸﾄ");
    EXPECT_EQ(record[4], L"単線倍率:1.25");
    EXPECT_EQ(record[5], L"直付二又:二又");
    EXPECT_EQ(record[6], L"ARM1:90.000000");
    EXPECT_EQ(record[10], L"複線角度:270.000000");
    EXPECT_EQ(record[14], L"D1:250");
}

// The radii of the circles drawn in the reference's block, hidden copies left out.
std::vector<double> DrawnCircleRadii(const host::BlockReference& reference)
{
    std::vector<double> radii;
    // A block that cannot be opened gives an empty list, which the caller's comparison then
    // reports as a mismatch.
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return radii;
    for (const host::ObjectId id : block->EntityIds()) {
        auto circle = host::OpenForRead<host::Circle>(id);
        if (circle && circle->Layer() != KXHIDE_LAYER)
            radii.push_back(circle->Radius());
    }
    return radii;
}

// Gives each test a current document whose database is also the working database, for code that
// finds its drawing through these globals instead of through a parameter.
class StandEntityTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        // Adds the layers up front, so the code under test finds them in the new database.
        for (const std::wstring& layer : {KXHIDE_LAYER, KXCONECT_LAYER, STANDPIPE_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(doc->GetDatabase(), layer));
    }
    void TearDown() override
    {
        // The working database is a global pointer; it is reset so that it does not go on pointing
        // at this test's database.
        host::SetWorkingDatabase(nullptr);
        TarvoTest::TearDown();
    }
    // Handed out by the document manager's Adopt and not deleted here.
    host::Document* doc = nullptr;
};

TEST_F(StandEntityTest, ARoundDuctTakesHalfItsDiameterAsAWholeNumberOrTheFixedSymbol)
{
    struct Case {
        const char* what;
        std::string options;
        int doubleLine;
        double diameter;
        std::vector<double> radii;
    };
    // The radius is half the diameter cut to a whole number: 251 / 2 = 125.5 gives 125. The fixed
    // radius 80 needs both SDUCT_SYMBOL and a single line; a double line keeps its real size, 300
    // / 2 = 150.
    const Case cases[] = {
        {"without SDUCT_SYMBOL drawn at size", "", 0, 251.0, {125.0}},
        {"SDUCT_SYMBOL, double line: at size", "SDUCT_SYMBOL=ON", 1, 300.0, {150.0}},
        {"SDUCT_SYMBOL, single line: the fixed symbol", "SDUCT_SYMBOL=ON", 0, 300.0, {80.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order matters: write the options, drop the cached file text, then load. Without the
        // second step the load could still see the previous row's options.
        UseSettingsText("", c.options);
        host::ClearFileCache();
        DuctView_LoadOptions();
        // The entity is handed over to the caller and is not added to the drawing here, so it is
        // released at the end of the row.
        std::unique_ptr<host::BlockReference> made;
        ASSERT_EQ(DuctView_MakeStandEntity(made, 0, L"SA", c.doubleLine, 0.0, 0.0, c.diameter), 0);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetLineWeight(), host::LineWeight::W015);
        EXPECT_EQ(DrawnCircleRadii(*made), c.radii);
    }
}

// The attribute template of the rectangular falling and rising symbols: the 90-degree elbow table
// of the rectangular fitting folder, with an item (S301) that no route piece carries.
fs::path ElbowTemplatePath(const fs::path& installation)
{
    // Shared by the writer and by the test that removes the template, so both mean the same file.
    return installation / "Parts" / "経路部品" / "ダクト継手" / "角ダクト継手" / "エルボ９０゜.csv";
}

void WriteElbowTemplate(const fs::path& path)
{
    // Each entry is the middle of one line; the loop adds the names before it and a running number
    // after it. The first line becomes エルボ９０゜|角ダクト用|S016|KAKU|1|1|1|1|.
    const wchar_t* const items[] = {L"S016|KAKU|1", L"S301|90|0", L"S121|0|6",
                                    L"S122|0|6",    L"S303|x|1",  L"S304|0|6",
                                    L"S401|0|6",    L"S501||1",   L"SSP1||1"};
    std::wstring text;
    int number = 1;
    for (const wchar_t* item : items)
        text += std::wstring(L"エルボ９０゜|角ダクト用|") + item + L"|1|" +
                std::to_wstring(number++) + L"|1|\n";
    const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
    // A failed ASSERT leaves just this helper, which is why the caller wraps it in
    // ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(bytes);
    WriteBytes(path, *bytes);
}

// A route of two rectangular pieces 400 x 300 at 2700 drawn along (0,0), (3000,0), (3000,2000)
// and ended from the drag menu. The palette shows the route's size and height (FL 3000 at the top
// of the duct) with a use of its own, and the library holds the symbols' attribute template.
class RouteEndStandTest : public DuctPaletteTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base setup would return from the base alone; the wrapper stops
        // this setup too, before it works on a half-built palette.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteTest::SetUp());
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        ASSERT_NE(doc, nullptr);
        ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
        host::SetWorkingDatabase(&doc->GetDatabase());
        for (const std::wstring& layer : {KXHIDE_LAYER, KXCONECT_LAYER, STANDPIPE_LAYER})
            ASSERT_TRUE(host::FindOrAddLayer(doc->GetDatabase(), layer));
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        piece1 = builder->DuctPiece(L"RT-001", {0, 0, 0}, {3000, 0, 0}, 400, 300, 2700);
        piece2 = builder->DuctPiece(L"RT-002", {3000, 0, 0}, {3000, 2000, 0}, 400, 300, 2700);
        // The lists need their entries before an index can be chosen in them. Index 0 is the
        // rectangular division, matching m_strDivision below.
        AddRunTimeList(ids::kDivisionList, {L"角ダクト", L"丸ダクト"});
        AddRunTimeList(ids::kConnectShapeList, {L"Shape1", L"Shape3"});
        Choose(ids::kDivisionList, 0);
        Choose(ids::kConnectShapeList, 0);
        Fill(ids::kHeightReferenceList, {L"上端", L"中心", L"下端"});
        Choose(ids::kHeightReferenceList, 0);
        CDuctView& p = Palette();
        p.m_strDivision = L"角ダクト";
        p.m_strUse = L"給気";
        p.m_strUseCode = L"SA";
        p.m_strSizeW = L"400";
        p.m_strSizeH = L"300";
        // Agrees with the pieces: 3000 at the top of the duct less its height of 300 is the 2700
        // at which they were drawn.
        p.m_strFL = L"3000";
        p.m_strType = L"低圧";
        p.m_strDoubleLinetype = L"CONTINUOUS";
        p.m_strDoubleLineWeight = L"50";
        ASSERT_NO_FATAL_FAILURE(WriteElbowTemplate(ElbowTemplatePath(Installation())));
        // The template reader finds the library through the common library's settings name.
        m_savedSettingsFile = KXCE_INIFILE;
        // Replaces a global of the common library. The old value was saved just before, and
        // TearDown puts it back.
        KXCE_INIFILE = tarvo::Settings().settingsFile;
        Palette().m_routePieceIds = {piece1, piece2};
        Palette().m_pDrag = &drag;
    }
    void TearDown() override
    {
        // The hook was given a pointer to the palette, so it is removed before the palette's
        // fixture is torn down.
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        KXCE_INIFILE = m_savedSettingsFile;
        host::ClearFileCache();
        // The builder works on the document's database, so it is released while that is still the
        // working database.
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        DuctPaletteTest::TearDown();
    }

    // The parts of model space whose part name begins with prefix.
    host::ObjectIdList PartsNamed(const std::wstring& prefix)
    {
        // The prefix decides how much is counted: "RBS" takes symbols and ducts alike, "RBS-" with
        // its dash the ducts, and "RBSLD-" the falling symbols. Ids come in model space order.
        host::ObjectIdList found;
        auto space = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            // Entities for which no part name can be read are skipped, so other contents of model
            // space do not disturb the counts.
            wchar_t name[260] = {};
            if (KxComn_GetIDByBlockName(id, name) == 0 && std::wstring(name).starts_with(prefix))
                found.push_back(id);
        }
        return found;
    }
    static host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        // A failed read is ignored on purpose of the callers: the list is then empty, and they
        // compare it or test it for being empty.
        host::StringList items;
        (void)hostutil::ReadXDataStrings(id, app, items);
        return items;
    }
    // The value field of the KX_ATTR item ("S401|2700|...|").
    static std::wstring Attribute(host::ObjectId id, const std::wstring& attributeId)
    {
        for (const std::wstring& item : Record(id, L"KX_ATTR")) {
            // The bar belongs to the comparison, so an id does not match a longer one that begins
            // with it.
            if (!item.starts_with(attributeId + L"|"))
                continue;
            const std::wstring rest = item.substr(attributeId.size() + 1);
            return rest.substr(0, rest.find(L'|'));
        }
        // Tells a missing item apart from one whose value is empty; the test without a template
        // expects this text.
        return L"(none)";
    }
    // Chooses the item as the command menu does while the drawing command's drag runs.
    void ChooseStandDown()
    {
        // The hook has to be in place before the menu is asked for, since it supplies both the
        // builder of the items and the handler of the chosen command.
        SetCmdMenuHook(&DuctView_BuildDragMenu, &DuctView_OnDragMenuCommand, &Palette());
        CCmdsContextMenu commandMenu;
        host::Menu* shown = commandMenu.GetMenu();
        ASSERT_NE(shown, nullptr);
        // Found by its text, so the test does not depend on the command's number.
        const std::optional<int> id = shown->FindCommandByText(L"下向");
        ASSERT_TRUE(id.has_value());
        commandMenu.OnCommand(static_cast<unsigned>(*id));
    }

    host::Document* doc = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    host::ObjectId piece1, piece2;
    // The palette's m_pDrag points at this member, so it must outlive the drag handling.
    CDrag drag;
    std::wstring m_savedSettingsFile;
};

TEST_F(RouteEndStandTest, TheFallingEndPlacesAFallingSymbolAndOneFallingDuct)
{
    const std::size_t standsBefore = PartsNamed(L"RBS").size();
    ASSERT_NO_FATAL_FAILURE(ChooseStandDown());
    // The menu choice leaves its mark as stand kind 1; the drag cancel below then reads it and
    // finishes the route.
    ASSERT_EQ(Palette().m_nStandKind, 1);

    (void)Palette().OnDragCancel(&drag.Data());

    // Kind and piece list are both used up by the end, so another cancel has no route left to
    // finish.
    EXPECT_EQ(Palette().m_nStandKind, 0);
    EXPECT_TRUE(Palette().m_routePieceIds.empty());
    const host::ObjectIdList symbols = PartsNamed(L"RBSLD-");
    ASSERT_EQ(symbols.size(), 1u);
    const host::ObjectIdList ducts = PartsNamed(L"RBS-");
    ASSERT_EQ(ducts.size(), 1u);
    // Two more in all, the symbol and the duct: this also catches a stand part under some other
    // RBS name.
    EXPECT_EQ(PartsNamed(L"RBS").size(), standsBefore + 2);
    const host::ObjectId symbol = symbols.front();
    const host::ObjectId duct = ducts.front();

    // The duct falls from the route's height at the route end.
    EXPECT_EQ(Attribute(duct, L"S401"), L"2700");
    EXPECT_EQ(Attribute(duct, L"S304").substr(0, 1), L"-");
    EXPECT_EQ(Attribute(symbol, L"S401"), L"2700");
    auto reference = host::OpenForRead<host::BlockReference>(duct);
    ASSERT_TRUE(reference);
    // (3000, 2000) is the far end of piece2, where the route stops.
    EXPECT_NEAR(reference->Position().x, 3000.0, 1e-6);
    EXPECT_NEAR(reference->Position().y, 2000.0, 1e-6);
    EXPECT_EQ(DuctCore_GetPartKindDetail(duct), 5);

    // Records: the stand duct's short link of the palette's division and use, and its
    // parameter list.
    EXPECT_EQ(Record(duct, L"KX_LINK"), host::StringList{L"2|角ダクト|給気|SA|0|"});
    // The stand-duct record, with the falling end's single-line opening after its angle.
    const host::StringList para = Record(duct, L"KX_DUCTPARA");
    // One item more than the 15 of the plain stand-duct record. It sits at index 4, so the later
    // ones move up by one and the double-line program is found at 9 instead of 8.
    ASSERT_EQ(para.size(), 16u);
    EXPECT_EQ(para[0], L"角立ﾀﾞｸﾄ");
    EXPECT_EQ(para[3], L"単線角度:0.000000");
    EXPECT_TRUE(para[4].starts_with(L"単線空角度:")) << host::ToUtf8(para[4]);
    EXPECT_EQ(para[9], L"複線PG:立ﾀﾞｸﾄ");
    // The symbol's records come from the palette: the full link of a single-line route part,
    // the attributes from the elbow template with the palette's sizes, use and type.
    EXPECT_EQ(Record(symbol, L"KX_LINK"),
              host::StringList{L"2|角ダクト|給気|SA||1|" + KxComn_GetCurCeltype() + L"|" +
                               KxComn_GetCurLineWeight() + L"|CONTINUOUS|50|0|"});
    // The route pieces carry no S301, so the 90 can come only from the template.
    EXPECT_EQ(Attribute(symbol, L"S301"), L"90");
    EXPECT_EQ(Attribute(symbol, L"S121"), L"400");
    EXPECT_EQ(Attribute(symbol, L"S122"), L"300");
    // The template holds "x" here, so SA shows that the palette's use code replaced it.
    EXPECT_EQ(Attribute(symbol, L"S303"), L"SA");
    EXPECT_EQ(Attribute(symbol, L"S304"), L"0");
    // STYP is not among the template's items, so its presence shows that the type is added from
    // the palette.
    EXPECT_EQ(Attribute(symbol, L"STYP"), L"低圧");
    EXPECT_FALSE(Record(symbol, L"KX_DUCTPARA").empty());

    // One group holds the route, the symbol and the duct.
    const host::ObjectId group = RuleComn_getGroupID(piece1, 2);
    // Checked first, because two parts without a group would both give a null id and compare
    // equal.
    ASSERT_FALSE(group.IsNull());
    EXPECT_EQ(RuleComn_getGroupID(symbol, 2), group);
    EXPECT_EQ(RuleComn_getGroupID(duct, 2), group);
}

TEST_F(RouteEndStandTest, EachStandKindPlacesItsSymbolAndDucts)
{
    struct Case {
        const char* what;
        int kind;
        // Index in the connection shape list: 0 is the direct shape with one through duct, 1 the
        // forked shape with a rising and a falling one.
        int connectShape;
        bool doubleLine;
        const wchar_t* symbolPrefix;
        std::vector<std::wstring> levels;  // S401, S304 of each duct, in placement order
    };
    // In double line the forked shape makes the symbol depend on the kind, RBSTK- for 4 and RBSTH-
    // for 3, while the direct shape gives RBSTH- for 4. In single line the through rows share
    // RBSTR-. The levels do not depend on the line style.
    const Case cases[] = {
        {"rising", 2, 0, false, L"RBSLU-", {L"2700", L"+"}},
        {"through, direct shape: one duct", 3, 0, false, L"RBSTR-", {L"4000", L"-5200"}},
        {"through, forked shape: rising and falling ducts",
         4,
         1,
         false,
         L"RBSTR-",
         {L"2700", L"+", L"2700", L"-"}},
        {"through, direct shape, double-line", 4, 0, true, L"RBSTH-", {L"4000", L"-5200"}},
        {"through, forked shape, double-line rising",
         4,
         1,
         true,
         L"RBSTK-",
         {L"2700", L"+", L"2700", L"-"}},
        {"through, forked shape, double-line falling",
         3,
         1,
         true,
         L"RBSTH-",
         {L"2700", L"+", L"2700", L"-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectIdList ductsBefore = PartsNamed(L"RBS-");
        // The rows share one drawing and some of them a symbol prefix, so results are judged
        // against what was there before.
        const host::ObjectIdList symbolsBefore = PartsNamed(c.symbolPrefix);
        Choose(ids::kConnectShapeList, c.connectShape);
        SetChecked(ids::kSingleDoubleCheck, c.doubleLine);
        // Filled anew in each row, because finishing a route empties the list and piece2 is
        // replaced at the end of the row.
        Palette().m_routePieceIds = {piece1, piece2};
        Palette().m_nStandKind = c.kind;
        DuctView_FinishRouteWithStand(&Palette());
        EXPECT_EQ(Palette().m_nStandKind, 0);
        // The end's own symbol, with its records, in the route's group.
        const host::ObjectIdList symbols = PartsNamed(c.symbolPrefix);
        ASSERT_EQ(symbols.size(), symbolsBefore.size() + 1);
        // Relies on new entities being appended to model space, which makes the last match the one
        // just placed.
        const host::ObjectId symbol = symbols.back();
        EXPECT_FALSE(Record(symbol, L"KX_LINK").empty());
        EXPECT_FALSE(Record(symbol, L"KX_DUCTPARA").empty());
        EXPECT_EQ(RuleComn_getGroupID(symbol, 2), RuleComn_getGroupID(piece1, 2));
        std::vector<std::wstring> levels;
        for (const host::ObjectId duct : PartsNamed(L"RBS-")) {
            if (std::find(ductsBefore.begin(), ductsBefore.end(), duct) != ductsBefore.end())
                continue;
            // Keeps the placement order, so a falling duct placed before the rising one would fail
            // the comparison.
            levels.push_back(Attribute(duct, L"S401"));
            levels.push_back(Attribute(duct, L"S304"));
        }
        EXPECT_EQ(levels, c.levels);
        // Each end is drawn on its own pieces.
        piece2 = builder->DuctPiece(L"RT-002", {3000, 0, 0}, {3000, 2000, 0}, 400, 300, 2700);
    }
}

TEST_F(RouteEndStandTest, TheDuctsStartAtTheHeightTheSymbolsAttributesWereGiven)
{
    struct Case {
        const char* what;
        bool withTemplate;
        const wchar_t* symbolHeight;  // the symbol's S401, "(none)" without attributes
        const wchar_t* ductHeight;
    };
    // The palette's FL 3100 at the top of the 300 high duct puts the symbol's bottom at 2800;
    // without a template the symbol has no attributes and the ducts keep the route's 2700.
    const Case cases[] = {
        {"the template's record", true, L"2800", L"2800"},
        {"no template", false, L"(none)", L"2700"},
    };
    Palette().m_strFL = L"3100";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.withTemplate)
            fs::remove(ElbowTemplatePath(Installation()));
        // Needed after the removal, as the cached template text would otherwise still supply the
        // attributes.
        host::ClearFileCache();
        const host::ObjectIdList symbolsBefore = PartsNamed(L"RBSLD-");
        const host::ObjectIdList ductsBefore = PartsNamed(L"RBS-");
        Palette().m_routePieceIds = {piece1, piece2};
        Palette().m_nStandKind = 1;
        DuctView_FinishRouteWithStand(&Palette());
        // Picks out the ids that the row added and keeps their order. The ASSERTs on the sizes
        // then make front() valid.
        const auto added = [](const host::ObjectIdList& now, const host::ObjectIdList& before) {
            host::ObjectIdList out;
            for (const host::ObjectId id : now)
                if (std::find(before.begin(), before.end(), id) == before.end())
                    out.push_back(id);
            return out;
        };
        const host::ObjectIdList symbols = added(PartsNamed(L"RBSLD-"), symbolsBefore);
        const host::ObjectIdList ducts = added(PartsNamed(L"RBS-"), ductsBefore);
        ASSERT_EQ(symbols.size(), 1u);
        ASSERT_EQ(ducts.size(), 1u);
        EXPECT_EQ(Attribute(symbols.front(), L"S401"), c.symbolHeight);
        EXPECT_EQ(Attribute(ducts.front(), L"S401"), c.ductHeight);
        piece2 = builder->DuctPiece(L"RT-002", {3000, 0, 0}, {3000, 2000, 0}, 400, 300, 2700);
    }
}

TEST_F(RouteEndStandTest, TheStartAtRiserFlagIsPutBackAfterTheEnd)
{
    // Both values are tried, since code that simply left the flag at one fixed value would pass
    // with a single one.
    for (const int before : {0, 1}) {
        SCOPED_TRACE(before);
        DuctCore_SetStartAtRiserFlag(before);
        Palette().m_routePieceIds = {piece1, piece2};
        Palette().m_nStandKind = 2;
        const std::size_t symbols = PartsNamed(L"RBSLU-").size();
        DuctView_FinishRouteWithStand(&Palette());
        // Proves that the end really ran; a call that returned early would leave the flag
        // unchanged as well.
        EXPECT_EQ(PartsNamed(L"RBSLU-").size(), symbols + 1);
        EXPECT_EQ(DuctCore_GetStartAtRiserFlag(), before);
        piece2 = builder->DuctPiece(L"RT-002", {3000, 0, 0}, {3000, 2000, 0}, 400, 300, 2700);
    }
    // The flag is global state and would carry over into later tests.
    DuctCore_SetStartAtRiserFlag(0);
}

TEST_F(RouteEndStandTest, NothingIsPlacedWithoutAStandKindOrAfterAFitting)
{
    struct Case {
        const char* what;
        int kind;
        bool endsAtFitting;
    };
    const Case cases[] = {{"no stand kind", 0, false}, {"route ends at a fitting", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drawn in both rows but added to the route in the second alone. Its RBL- name keeps it
        // out of the RBS count.
        const host::ObjectId elbow =
            builder->Fitting(L"RBL-001", {3000, 2000, 0}, {{3000, 2000, 0}}, {}, 400, 300, 2700);
        Palette().m_routePieceIds = {piece1, piece2};
        if (c.endsAtFitting)
            Palette().m_routePieceIds.push_back(elbow);
        Palette().m_nStandKind = c.kind;
        const std::size_t before = PartsNamed(L"RBS").size();
        DuctView_FinishRouteWithStand(&Palette());
        EXPECT_EQ(PartsNamed(L"RBS").size(), before);
        // The kind is reset even when nothing is placed, so a refused end does not carry over to
        // the next route.
        EXPECT_EQ(Palette().m_nStandKind, 0);
    }
    DuctView_FinishRouteWithStand(nullptr);  // no palette: nothing to do
}

}  // namespace
}  // namespace tarvo::testing

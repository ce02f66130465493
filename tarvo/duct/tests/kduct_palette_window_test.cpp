// The flexible-duct palette: its window-free rules (start lists, level steps, the height
// reference, fields left, the riser-connection choices, the line-type table), and the window as
// its host makes it: the lists of template 11000 and their defaults under the settings variants,
// the buttons' levels and queued commands, the keys that never close it, and the FL the route
// engine hands it through the palette's command relay.
#include "queued_models_3d.h"
#include "duct_palette_window_fixture.h"
#include "kxcomn/data/current_properties.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "host/base/format.h"
#include "host/db/symbol_table.h"
#include "host/db/entity.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_stub_members.h"
#include "tarvo/flexduct/kduct/kduct_engine_values.h"
#include "tarvo/flexduct/flex_palette_fields.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_rules.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/flexduct/palette/kduct_sections.h"
#include "tarvo/flexduct/palette/kduct_batch_change.h"
#include "tarvo/flexduct/core/flex_part_classes.h"
#include "tarvo/flexduct/core/flex_part_readers.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/parts/duct_details_dialog.h"
#include "tarvo/flexduct/palette/kduct_riser_end.h"
#include "tarvo/flexduct/palette/kduct_drag_menu.h"
#include "tarvo/flexduct/palette/kduct_piece_records.h"
#include "hostutil/blocks_core.h"
#include "hostutil/drag/drag.h"
#include "host/ui/menu.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "host/db/layer_record.h"
#include "hostutil/xdata_core.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/input_events.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/tool_tip.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = flexduct::palette_ids;

// The four start lists are plain values that need no window, so they are checked here apart from
// the controls. The window test further down repeats their counts from the controls, so an entry
// added or removed has to be followed in both places.
TEST(KDuctPaletteRules, StartListsHoldTheirItemsInOrder)
{
    // The argument selects the customer variant. Its list is one entry longer, 25 against 24, and
    // begins with "0". That is also the text NormalisedOnLeave puts into the diameter field when
    // the variant's user leaves a negative value there.
    const host::StringList diameters = flexduct::StartDiameters(false);
    ASSERT_EQ(diameters.size(), 24u);
    EXPECT_EQ(diameters.front(), L"10");
    EXPECT_EQ(diameters.back(), L"450");
    const host::StringList ormund = flexduct::StartDiameters(true);
    ASSERT_EQ(ormund.size(), 25u);
    EXPECT_EQ(ormund.front(), L"0");
    const host::StringList levels = flexduct::StartLevels();
    ASSERT_EQ(levels.size(), 62u);
    EXPECT_EQ(levels.front(), L"4250");
    // Index 38 pins where "0" stands: 38 entries come before it and 23 after it, 62 in all. Adding
    // or removing a level ahead of zero moves this index even when both ends of the list stay the
    // same.
    EXPECT_EQ(levels[38], L"0");
    EXPECT_EQ(levels.back(), L"-2000");
    const host::StringList sides = flexduct::StartSideSizes();
    ASSERT_EQ(sides.size(), 100u);
    EXPECT_EQ(sides.front(), L"100");
    // The steps are not the same throughout. The 96 steps from 100 to 2500 average 25 each, while
    // the last three, from index 96 to index 99, cover 150 and so average 50 each.
    EXPECT_EQ(sides[96], L"2500");
    EXPECT_EQ(sides.back(), L"2650");
    EXPECT_EQ(flexduct::StartRadii(), (host::StringList{L"150", L"200", L"300", L"400", L"500"}));
}

TEST(KDuctPaletteRules, LevelStepsAndReferenceShifts)
{
    // The three results fit a step of twice the second argument plus 200, added or taken off by
    // the sign. For "400" that is 2 × 400 + 200 = 1000; for "150.5" it is 501, so 2500 becomes
    // 3001. The doubling has to come before any cut to a whole number, since 150 would give only
    // 500.
    EXPECT_EQ(flexduct::LevelAfterBend(L"0", L"400", 1), L"1000");
    EXPECT_EQ(flexduct::LevelAfterBend(L"0", L"400", -1), L"-1000");
    EXPECT_EQ(flexduct::LevelAfterBend(L"2500", L"150.5", 1), L"3001");
    // The duct keeps its place and only the line it is measured from moves. Bottom to centre adds
    // half of H, 2500 + 150 = 2650, bottom to top adds all of it, and the opposite directions
    // subtract. Equal references, and a starting reference that is not one of the three words,
    // leave the level unchanged.
    struct Case {
        const wchar_t* from;
        const wchar_t* to;
        const wchar_t* expected;
    };
    // FL 2500, H 300.
    const Case cases[] = {{L"下端", L"中心", L"2650"}, {L"下端", L"上端", L"2800"},
                          {L"上端", L"下端", L"2200"}, {L"上端", L"中心", L"2350"},
                          {L"中心", L"下端", L"2350"}, {L"中心", L"上端", L"2650"},
                          {L"中心", L"中心", L"2500"}, {L"?", L"上端", L"2500"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.from) + L" -> " + c.to));
        EXPECT_EQ(flexduct::LevelForReference(c.from, c.to, L"2500", L"300"), c.expected);
    }
}

TEST(KDuctPaletteRules, FieldsLeftTakeTheirNormalValues)
{
    struct Case {
        int id;
        const wchar_t* text;
        bool ormund;
        const wchar_t* expected;
    };
    // Zero or a negative number gives way to the field's own fallback: width 400, depth 300,
    // radius 1. A diameter is cut to a whole number, so 175.8 gives 175 and not 176, while a level
    // keeps its fraction and loses only the trailing zero. A field without a numeric rule, such as
    // the material, comes back as typed.
    const Case cases[] = {{ids::kDiameterList, L"-5", false, L"150"},
                          {ids::kDiameterList, L"-5", true, L"0"},
                          {ids::kDiameterList, L"175.8", false, L"175"},
                          {ids::kFLList, L"2500.50", false, L"2500.5"},
                          {ids::kWidthList, L"0", false, L"400"},
                          {ids::kDepthList, L"-1", false, L"300"},
                          {ids::kDepthList, L"250", false, L"250"},
                          {ids::kRadiusList, L"0", false, L"1"},
                          {ids::kMaterialList, L"x", false, L"x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(flexduct::NormalisedOnLeave(c.id, c.text, c.ormund), c.expected);
    }
}

TEST(KDuctPaletteRules, RiserConnectionCounterAndChoices)
{
    EXPECT_EQ(flexduct::NextRiserConnectMode(1), 2);
    // The counter has 60 states, 0 to 59, so the step after 59 is 0 and not 60.
    EXPECT_EQ(flexduct::NextRiserConnectMode(59), 0);
    // The start value -1 is none of the modes expected below, so the first check shows that the
    // call really wrote its result. Both variables are then reused from call to call, which lets
    // the refused call at the end show that it leaves them alone.
    int mode = -1;
    std::wstring label;
    EXPECT_TRUE(flexduct::RiserConnectChoice(L"角直付", L"上向きエルボー", mode, label));
    EXPECT_EQ(mode, 4);
    // The label runs against the direction of the elbow: the upward elbow gives 下 and the downward
    // one 上, while the tee gives 中. Mode and label belong together and are returned by the same
    // call.
    EXPECT_EQ(label, L"下");
    EXPECT_TRUE(flexduct::RiserConnectChoice(L"角二又", L"チーズ", mode, label));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(label, L"中");
    EXPECT_TRUE(flexduct::RiserConnectChoice(L"丸", L"下向きエルボー", mode, label));
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(label, L"上");
    // Which titles count depends on the folder. The tee was accepted for 角二又 above but is refused
    // for 丸, where the return value false tells the caller that there is no mode to apply.
    EXPECT_FALSE(flexduct::RiserConnectChoice(L"丸", L"チーズ", mode, label));
    EXPECT_EQ(mode, 0);  // unchanged
    // A rectangular route reaches the rectangular folders, by its shape.
    EXPECT_EQ(flexduct::RiserConnectFolder(L"C:\\kx\\System", false, 0),
              L"C:\\kx\\System\\立管接続\\ダクト\\丸\\");
    // The system folder may be given with or without its closing backslash; the result has exactly
    // one between the parts and ends in one itself. For a rectangular route the last argument
    // picks the folder, 0 for 角直付 and 2 for 角二又.
    EXPECT_EQ(flexduct::RiserConnectFolder(L"C:\\kx\\System\\", true, 0),
              L"C:\\kx\\System\\立管接続\\ダクト\\角直付\\");
    EXPECT_EQ(flexduct::RiserConnectFolder(L"C:\\kx\\System", true, 2),
              L"C:\\kx\\System\\立管接続\\ダクト\\角二又\\");
    EXPECT_EQ(flexduct::DisplayTitle({L"A", L"下向きエルボー", L"B"}, L"a"), L"下向きエルボー");
    EXPECT_EQ(flexduct::DisplayTitle({L"A", L"x"}, L"x"), L"x");
}

TEST(KDuctPartList, MeasuresItsItemsInCellsOfFiveToARow)
{
    // A cell is 85 by 60 and a row holds five items. Up to five items give one row, as wide as the
    // items need: 3 × 85 = 255. At 6 and at 11 the width is 510, six cells, while the rows still
    // count five items each, so 11 items need three rows and a height of 180.
    struct Case {
        int items;
        int width;
        int height;
    };
    // Few items add 6 to the width when the list is filled; the measure itself is the cells'.
    const Case cases[] = {{1, 85, 60}, {2, 170, 60}, {3, 255, 60}, {5, 425, 60}, {6, 510, 120},
                          {11, 510, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items);
        // The measure takes one text width per item. With 40 for each of them no text passes two
        // cells, 170, so the heights in the table are made of whole rows of 60 alone.
        const host::SizePx size = MeasurePartList(std::vector<int>(c.items, 40));
        EXPECT_EQ(size.cx, c.width);
        EXPECT_EQ(size.cy, c.height);
    }
    // A text wider than two cells makes its row 24 higher.
    EXPECT_EQ(MeasurePartList({200}).cy, 84);
}

TEST(KDuctSectionLevels, LinesAtEveryMultipleOfTheSpacingInTheRange)
{
    struct Case {
        const char* what;
        double lower, upper, spacing;
        std::vector<std::wstring> texts;
    };
    // The lines are counted from zero outwards, not from the lower limit. With 1700 to 4000 the
    // list still begins at FL±0 and climbs to the upper limit, which is included. With -1800 to
    // 200 it goes down and stops at -1500, because -2000 would pass the limit, and 500 lies above
    // 200. A spacing of 0 leaves only the zero line.
    const Case cases[] = {
        {"2700 and 3000 at 500", 1700, 4000, 500,
         {L"FL±0", L"FL+500", L"FL+1000", L"FL+1500", L"FL+2000", L"FL+2500", L"FL+3000",
          L"FL+3500", L"FL+4000"}},
        {"-800 at 500", -1800, 200, 500, {L"FL±0", L"FL-500", L"FL-1000", L"FL-1500"}},
        {"spacing 0", -1800, 4000, 0, {L"FL±0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::wstring> texts;
        for (const flexduct::KDuctSectionLevel& level :
             flexduct::SectionLevels(c.lower, c.upper, c.spacing))
            texts.push_back(level.text);
        EXPECT_EQ(texts, c.texts);
    }
    // The texts alone do not show the other two members of a level: the mark on the zero line,
    // which comes first, and the signed height, which is negative below zero.
    const auto levels = flexduct::SectionLevels(-1800, 200, 500);
    EXPECT_TRUE(levels.front().zero);
    EXPECT_EQ(levels.back().height, -1500.0);
}

TEST(KDuctPieceRecords, TheLinkTakesItsFlagAndLineStylesFromTheChoice)
{
    // A plain CKDuctView stands in for the open palette. FlexLinkText reads the chosen kind, use
    // and line styles from the record's members, so no window or control is needed to build the
    // link.
    CKDuctView palette;
    palette.m_category = {{L"角ダクト", L"丸ダクト"}, 1};
    palette.m_useRows = {{L"一般", L"フレキ"}};
    // The selected row has the use code in column 0 and フレキ in column 1. The link writes them the
    // other way round: フレキ comes straight after the kind, and the code follows it.
    palette.m_useSelection = 0;
    palette.m_strUseCode = L"一般";
    palette.m_strSingleLinetype = L"HIDDEN";
    palette.m_strSingleLineweight = L"25";
    palette.m_strDoubleLinetype = L"CONTINUOUS";
    palette.m_strDoubleLineweight = L"30";
    // Counted from 0, fields 6 and 7 hold the single-line style, 8 and 9 the double-line style,
    // and 10 tells which of the two is drawn. The style passed in, DOT and 13, goes into the pair
    // that is being drawn; the other pair is filled from the palette. So a single line gives
    // DOT|13|CONTINUOUS|30|0 and a double line HIDDEN|25|DOT|13|1.
    struct Case {
        const char* what;
        int kind;
        bool rectangular, second, doubleLine;
        const wchar_t* continuation;
        int category;
        const wchar_t* expected;
    };
    // Field 5 is 1 in three cases: the chosen kind is the rectangular one, the route is
    // rectangular and continues nothing, or the second flag is set. A rectangular route that
    // continues another takes that route's link text over unchanged, so none of the palette's
    // choices reach it. Kind 1 yields a short text without any line styles.
    const Case cases[] = {
        {"round, single line", 2, false, false, false, L"", 1,
         L"2|丸ダクト|フレキ|一般||0|DOT|13|CONTINUOUS|30|0|"},
        {"round, double line", 2, false, false, true, L"", 1,
         L"2|丸ダクト|フレキ|一般||0|HIDDEN|25|DOT|13|1|"},
        {"the rectangular kind", 2, false, false, false, L"", 0,
         L"2|角ダクト|フレキ|一般||1|DOT|13|CONTINUOUS|30|0|"},
        {"rectangular without a continuation", 2, true, false, false, L"", 1,
         L"2|丸ダクト|フレキ|一般||1|DOT|13|CONTINUOUS|30|0|"},
        {"rectangular continuing a route", 2, true, false, false, L"2|x|y|z||1|||||0|", 1,
         L"2|x|y|z||1|||||0|"},
        {"second flag", 2, false, true, false, L"", 1,
         L"2|丸ダクト|フレキ|一般||1|DOT|13|CONTINUOUS|30|0|"},
        {"short form", 1, false, false, true, L"", 1, L"2|丸ダクト|フレキ|一般|1|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One record serves all the cases, so the selected kind is set anew in each pass: 0 is the
        // rectangular kind and 1 the round one. Without this the rectangular case would carry over
        // into those that follow it.
        palette.m_category.selection = c.category;
        EXPECT_EQ(flexduct::FlexLinkText(palette, c.kind, c.rectangular, c.second, c.doubleLine,
                                         c.continuation, L"DOT", L"13"),
                  c.expected);
    }
}

// The fixture holds one flexible-duct palette at a time. UseFlexSettings comes before OpenFlex,
// because the options shape how the window starts, and the helpers that read or press controls
// work through m_flex, so they need an open palette.
class KDuctPaletteWindowTest : public DuctPaletteWindowTest {
protected:
    // The main settings file with the options given (lines of [ｵﾌﾟｼｮﾝ]), the customer optional.
    void UseFlexSettings(const std::string& options, bool ormund = false)
    {
        // The option lines go straight into the last section of the base text, so a test can pass
        // several of them separated by a line break, or an empty string for the defaults. The
        // customer section is appended after them only for the variant.
        std::string text = "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n標準部品=C:\\kx\\Parts\n\n[ｵﾌﾟｼｮﾝ]\n" +
                           options + "\n";
        if (ormund)
            text += "\n[CUSTOM]\nCUSTOMNAME=オルムンド\n";
        // The file is written once under the test root and then copied into the Windows folder
        // under the settings name. Overwriting is needed because a test may call this several
        // times with different options.
        m_written = Root() / "flex_settings.ini";
        std::ofstream(m_written, std::ios::binary) << text;
        const std::wstring name = L"QZMEAEEEE2017.ini";
        fs::copy_file(m_written, Root() / "Windows" / host::ToUtf8(name),
                      fs::copy_options::overwrite_existing);
        // The name is kept in two places, the settings object and the global KXCE_INIFILE. Both
        // are set before the options are loaded, so that readers of either one reach the same
        // file.
        Settings().settingsFile = name;
        KXCE_INIFILE = name;
        // The file keeps its name while its content changes from call to call, so the cache has to
        // be emptied before the load. Otherwise a later pass of a loop could be answered with the
        // options of the one before it.
        host::ClearFileCache();
        DuctView_LoadOptions();
        // As the load reads them.
        Settings().keitouMode = BeginsWith(ReadOption(L"KEITOU_MODE"), L"ON");
        // The variant flag is set here directly, next to the customer section in the file. It is a
        // process-wide value, which is why TearDown sets it back to false.
        duct::DuctPaletteGlobals().ormundVariant = ormund;
    }
    CKDuctPaletteWindow& OpenFlex()
    {
        // The new palette is constructed before the assignment destroys one that m_flex still
        // holds. Tests that open several in a loop therefore reset m_flex at the end of each pass,
        // so that two palettes do not exist side by side.
        m_flex = std::make_unique<CKDuctPaletteWindow>();
        // EXPECT is used because the ASSERT macros return from the function without a value, which
        // a function returning a reference does not allow. A failed creation is reported and the
        // test runs on.
        EXPECT_TRUE(m_flex->CreateModeless(&m_parent));
        return *m_flex;
    }
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function. The wrapper turns it
        // into a stop here, so the parent window is not created on top of a half-made
        // installation.
        ASSERT_NO_FATAL_FAILURE(DuctPaletteWindowTest::SetUp());
        ASSERT_TRUE(m_parent.Create(
            {.style = host::style::kPopup | host::style::kVisible, .rect = {0, 0, 700, 300}}));
    }
    void TearDown() override
    {
        // The palette goes first, while its parent window and the documents of the base fixture
        // still exist. The two global flags follow, since they would otherwise carry over into the
        // next test, and the base class cleans up last.
        m_flex.reset();
        duct::DuctPaletteGlobals().ormundVariant = false;
        Settings().keitouMode = false;
        DuctPaletteWindowTest::TearDown();
    }
    host::WindowHandle FlexItem(int id) const { return m_flex->Item(id); }
    std::vector<std::wstring> FlexItems(int id) const
    {
        // The texts are read back from the control rather than from the palette's members, so a
        // test on them covers what the window really shows.
        std::vector<std::wstring> items;
        for (int i = 0; i < duct::controls::Count(FlexItem(id)); ++i)
            items.push_back(duct::controls::ItemText(FlexItem(id), i));
        return items;
    }
    std::wstring FlexChosen(int id) const { return duct::controls::SelectedText(FlexItem(id)); }
    // The command is sent, not posted, so the palette's handler has finished when Press returns.
    // Whatever the handler posts for later still needs the message pump, which is why some tests
    // pump after a press.
    void Press(int id)
    {
        (void)host::Send(m_flex->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         FlexItem(id).AsLParam());
    }
    void Notify(int id, int code)
    {
        (void)host::Send(m_flex->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         FlexItem(id).AsLParam());
    }
    void Choose(int id, const std::wstring& text)
    {
        // The lookup is exact, so a text that is not in the list stops the helper with its name.
        // The ASSERT leaves only this helper and not the calling test, whose later checks still
        // run.
        const int index = duct::controls::FindExact(FlexItem(id), text);
        ASSERT_GE(index, 0) << host::ToUtf8(text);
        duct::controls::Select(FlexItem(id), index);
        // The selection is changed first and the notification sent after it, as the palette reads
        // the new choice from the control while it handles the change.
        Notify(id, host::notify::kComboSelChange);
    }

    // Members are destroyed in reverse order of declaration, so m_parent would go before this one.
    // TearDown empties m_flex beforehand, which keeps the palette from outliving its parent
    // window.
    std::unique_ptr<CKDuctPaletteWindow> m_flex;

private:
    host::Window m_parent;
    fs::path m_written;
};

TEST_F(KDuctPaletteWindowTest, StartsWithTheListsAndDefaultsOfItsTemplate)
{
    UseFlexSettings("経路継続=OFF");
    CKDuctPaletteWindow& palette = OpenFlex();
    EXPECT_EQ(palette.Template().id, 11000);
    // The counts agree with those of the start lists checked without a window: 24 diameters, 62
    // levels, 5 radii. Width and depth both show the 100 side sizes.
    EXPECT_EQ(FlexItems(ids::kDiameterList).size(), 24u);
    EXPECT_EQ(FlexItems(ids::kFLList).size(), 62u);
    EXPECT_EQ(FlexItems(ids::kWidthList).size(), 100u);
    EXPECT_EQ(FlexItems(ids::kDepthList).size(), 100u);
    EXPECT_EQ(FlexItems(ids::kRadiusList).size(), 5u);
    EXPECT_EQ(FlexChosen(ids::kRadiusList), L"400");
    EXPECT_EQ(FlexItems(ids::kRiserList), (std::vector<std::wstring>{L"無", L"有"}));
    EXPECT_EQ(FlexItems(ids::kSectionDirection),
              (std::vector<std::wstring>{L"↑", L"←", L"↓", L"→"}));
    EXPECT_EQ(FlexItem(ids::kSectionSpacing).Text(), L"500");
    EXPECT_EQ(FlexItem(ids::kRiserConnect).Text(), L"中");
    // The kinds of the route folder in their order file's order, the first applied.
    EXPECT_EQ(FlexItems(ids::kKindList),
              (std::vector<std::wstring>{L"角ダクト", L"丸ダクト", L"その他"}));
    EXPECT_EQ(FlexChosen(ids::kKindList), L"角ダクト");
    // One change of the kind runs down the whole chain: the names are refilled and the first
    // chosen, then the materials, then that material's part table, which sets D, FL and the
    // reference. The checks below follow that chain to its end.
    Choose(ids::kKindList, L"丸ダクト");
    EXPECT_EQ(FlexChosen(ids::kNameList), L"フレキ");
    EXPECT_EQ(FlexChosen(ids::kMaterialList), L"アルミ");
    // The round aluminium duct's part table: D 150 and FL 2500, the centre as reference.
    EXPECT_EQ(palette.m_strSizeD, L"150");
    EXPECT_EQ(palette.m_strFL, L"2500");
    EXPECT_EQ(FlexChosen(ids::kReferenceList), L"中心");
    EXPECT_EQ(palette.m_strUseCode, L"一般");
    EXPECT_NE(palette.m_previewTag.find(L"アルミ.csv"), std::wstring::npos);
    // Double line, the level buttons off, no shape previews in the test system folder, and the
    // section row's switch hidden; the route command draws from this palette.
    EXPECT_TRUE(duct::controls::IsChecked(FlexItem(ids::kLineToggle)));
    EXPECT_FALSE(FlexItem(ids::kUp90).IsEnabled());
    EXPECT_EQ(duct::controls::Count(FlexItem(ids::kShapeList)), 0);
    EXPECT_FALSE(FlexItem(ids::kShapeList).IsVisible());
    EXPECT_FALSE(FlexItem(ids::kPlanSection).IsVisible());
    // The shape name has its starting value although the shape list is empty and hidden, so code
    // that needs a shape does not depend on an entry being selected.
    EXPECT_EQ(palette.m_shapeName, L"Shape1");
    // Every control of the tip table has its tip, in the pale pink tip window.
    ASSERT_TRUE(palette.m_toolTip);
    EXPECT_EQ(palette.m_toolTip->ToolCount(), 30);
    EXPECT_EQ(palette.m_toolTip->BackColor(), (host::Rgb{255, 240, 245}));
    // The engine finds the palette through this global pointer, which has the type of the record
    // the window derives from; hence the cast before comparing. It is set while the window exists
    // and is null again once the window is gone, as the last check shows.
    EXPECT_EQ(duct::flex::KDuctPalette(), static_cast<CKDuctView*>(&palette));
    // A project change refills the kinds and applies the first again.
    EXPECT_EQ(host::Send(palette.Handle(), ids::kKindRefresh), 0);
    // The kind was 丸ダクト before the message, so the rectangular kind here comes from the refill.
    // The control and the member behind it are both checked, because the two have to change
    // together.
    EXPECT_EQ(FlexChosen(ids::kKindList), L"角ダクト");
    EXPECT_EQ(palette.m_strKind, L"角ダクト");
    EXPECT_EQ(FlexItems(ids::kKindList).size(), 3u);
    m_flex.reset();
    EXPECT_EQ(duct::flex::KDuctPalette(), nullptr);
}

TEST_F(KDuctPaletteWindowTest, SettingsVariantsChangeTheStart)
{
    struct Case {
        const char* options;
        bool ormund;
        bool doubleLine;
        bool reducerOff;
        const wchar_t* firstDiameter;
        bool levelEnabled;
    };
    // A missing option and the opposite value give the same start: double line is the default and
    // only KDUCT_DEF_SINGLE=ON removes it, and the reducer is off only with REDUCER=OFF.
    // KEITOU_MODE=ON locks the level. The customer variant is tested with no option at all and
    // changes just the diameters.
    const Case cases[] = {{"", false, true, false, L"10", true},
                          {"KDUCT_DEF_SINGLE=ON", false, false, false, L"10", true},
                          {"KDUCT_DEF_SINGLE=OFF\nREDUCER=OFF", false, true, true, L"10", true},
                          {"REDUCER=ON", false, true, false, L"10", true},
                          {"KEITOU_MODE=ON", false, true, false, L"10", false},
                          {"", true, true, false, L"0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options) + (c.ormund ? " ormund" : ""));
        UseFlexSettings(c.options, c.ormund);
        CKDuctPaletteWindow& palette = OpenFlex();
        EXPECT_EQ(duct::controls::IsChecked(FlexItem(ids::kLineToggle)), c.doubleLine);
        EXPECT_EQ(duct::DuctPaletteGlobals().reducerOffFlex, c.reducerOff);
        EXPECT_EQ(FlexItems(ids::kDiameterList).front(), c.firstDiameter);
        EXPECT_EQ(FlexItem(ids::kFLList).IsEnabled(), c.levelEnabled);
        // In the system mode the level is not merely locked: it is fixed at 0, where the default
        // part table would otherwise have put its own value.
        if (!c.levelEnabled)
            EXPECT_EQ(palette.m_strFL, L"0");
        if (c.ormund)
            EXPECT_EQ(palette.m_strSizeD, L"0");
        // Closing the palette here lets the next pass rewrite the settings and open a fresh window
        // with no older one alive.
        m_flex.reset();
    }
}

TEST_F(KDuctPaletteWindowTest, ButtonsStepTheLevelAndQueueTheirCommands)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    duct::controls::Select(FlexItem(ids::kFLList), duct::controls::FindExact(FlexItem(ids::kFLList), L"0"));
    Notify(ids::kFLList, host::notify::kComboSelChange);
    ASSERT_EQ(palette.m_strFL, L"0");
    // Press sends the command straight to the palette, so whether the button is enabled plays no
    // part. The step of 1000 is the one LevelAfterBend gives for "0" with "400", and "400" is also
    // the text the radius list starts with.
    Press(ids::kUp90);
    EXPECT_EQ(palette.m_strFL, L"1000");
    EXPECT_EQ(FlexChosen(ids::kFLList), L"1000");
    // FL is put back to 0 between the two buttons so that the downward step is measured from the
    // same start. Without it, pressing down would only undo the upward step and end at 0.
    Choose(ids::kFLList, L"0");
    Press(ids::kDown90);
    EXPECT_EQ(palette.m_strFL, L"-1000");
    EXPECT_EQ(FlexChosen(ids::kFLList), L"-1000");

    (void)TakeSentCommands();
    // The leftover value 2 makes the effect visible: pressing the draw button begins a level route
    // and clears the slope, while the 45 degree button further down sets it to 1.
    palette.m_slopeMode = 2;
    Press(ids::kDraw);
    EXPECT_EQ(palette.m_slopeMode, 0);
    Press(ids::kReplace);
    Press(ids::kHeightPick);
    Press(ids::kSectionRebuild);
    Press(ids::kPlacePart);
    Press(ids::kDirection);
    Press(ids::kRectHeight);
    Press(ids::kPartSize);
    Press(ids::kRiser);
    // The commands are queued in the order of the presses, each with a closing space that is part
    // of the queued text. Taking them also empties the queue, so the next test of a button starts
    // from nothing.
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_MAKE_KATOU ", L"KX_KDUCT_CHANGE ",
                                         L"KX_KDUCT_HEIGHT ", L"KX_KDUCT_RECONST ",
                                         L"KX_DUCT_PARTS ", L"KX_DUCT_DIRCHG ", L"KX_DUCT_HIGHT ",
                                         L"KX_DUCT_VEDIT ", L"KX_KDUCT_STAND "}));
    // The riser keeps the kind and name while it is placed.
    EXPECT_FALSE(FlexItem(ids::kKindList).IsEnabled());
    EXPECT_FALSE(FlexItem(ids::kNameList).IsEnabled());
    Press(ids::kUp45);
    EXPECT_EQ(palette.m_slopeMode, 1);

    // The riser-connection counter goes round after 59.
    palette.m_heightMode = 59;
    Press(ids::kRiserConnect);
    EXPECT_EQ(palette.m_heightMode, 0);
    Press(ids::kRiserConnect);
    EXPECT_EQ(palette.m_heightMode, 1);
    // The first of the two presses brought the mode round to 0 and the second to 1. The variant
    // counter for branches ends at the same 1, so it follows the mode through the wrap.
    EXPECT_EQ(palette.m_branchVariantCounter, 1);
}

TEST_F(KDuctPaletteWindowTest, FieldsAndTheHeightReferenceKeepTheDuctInPlace)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    // A negative D typed into the field becomes 150 when the field is left.
    FlexItem(ids::kDiameterList).SetText(L"-5");
    // Setting the text alone applies nothing; the correction happens when the field reports that
    // it lost the focus. The corrected value then goes both into the member and back into the
    // list.
    Notify(ids::kDiameterList, host::notify::kComboKillFocus);
    EXPECT_EQ(palette.m_strSizeD, L"150");
    EXPECT_EQ(FlexChosen(ids::kDiameterList), L"150");
    // From the bottom to the centre with H 300 raises FL by 150.
    Choose(ids::kKindList, L"角ダクト");
    Choose(ids::kReferenceList, L"下端");
    // The level is chosen after the reference, because a change of reference shifts FL by itself.
    // This order gives a known start, and with H 300 the move to the centre below ends at 2500 +
    // 150 = 2650.
    Choose(ids::kFLList, L"2500");
    FlexItem(ids::kDepthList).SetText(L"300");
    Notify(ids::kDepthList, host::notify::kComboKillFocus);
    // The member holds the reference the level is measured from now, while the list delivers the
    // new one. The shift is worked out between the two, and the member is then brought up to the
    // new reference.
    palette.m_strAlignment = L"下端";
    Choose(ids::kReferenceList, L"中心");
    EXPECT_EQ(palette.m_strFL, L"2650");
    EXPECT_EQ(palette.m_strAlignment, L"中心");
    // R follows into the engine.
    Choose(ids::kRadiusList, L"200");
    // The list holds texts, the engine a whole number, so the choice is converted on its way. The
    // engine's value is what the route is bent with, not the text in the control.
    EXPECT_EQ(duct::flex::KDuctEngine().bendRadius, 200);
}

TEST_F(KDuctPaletteWindowTest, EnterAndEscapeNeverCloseThePalette)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    // 0x0D is Enter and 0x1B is Escape. They are posted to a control inside the palette so that
    // they pass through the message loop, where a dialog would normally turn them into OK and
    // Cancel. Sending them directly to the control would go round that step.
    for (const host::WParam key : {host::WParam{0x0D}, host::WParam{0x1B}}) {
        (void)host::Post(FlexItem(ids::kFLList), host::msg::kKeyDown, key, 0);
        host::PumpUntilIdle();
        EXPECT_TRUE(palette.Handle().Exists());
        EXPECT_TRUE(palette.Handle().IsVisible());
    }
    EXPECT_EQ(host::Send(palette.Handle(), ids::kKeepPalette), 1);
}

TEST_F(KDuctPaletteWindowTest, TheEngineHandsItsLevelToThePaletteWindow)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    // The engine calls with a plain number and knows the palette only as a record. The fraction is
    // cut off, not rounded: 1234.6 becomes 1234 and not 1235.
    KDuctCore_SetLevelCombo(1234.6, palette);
    EXPECT_EQ(palette.m_strFL, L"1234");
    EXPECT_EQ(FlexItem(ids::kFLList).Text(), L"1234");
    // The level reads back as the selected entry as well as the text of the field, so code that
    // asks the list for its choice gets the engine's value too.
    EXPECT_EQ(FlexChosen(ids::kFLList), L"1234");
}

TEST_F(KDuctPaletteWindowTest, TheChosenPartsLayerAndLineStyleBecomeCurrentInEveryDrawing)
{
    // The sample route-layer table, named by the configuration file.
    const fs::path system = Installation() / "System";
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "経路画層.lay",
                  system / "経路画層.lay", fs::copy_options::overwrite_existing);
    // The configuration file names the table by file name, and both have to be in place before the
    // cache is emptied and the palette opened, since the choice of a kind looks up its layer
    // there.
    std::ofstream(system / "KxConfig.ini", std::ios::binary) << "[環境設定]\n経路画層=経路画層.lay\n";
    host::ClearFileCache();
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    host::Document* other = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    ASSERT_NE(other, nullptr);
    Choose(ids::kKindList, L"丸ダクト");
    // The product file's single-line pair is kept; double line draws CONTINUOUS in the duct
    // weight. The route-layer table's row of the round kind folder gives the layer.
    EXPECT_EQ(palette.m_strSingleLineweight, L"25");
    EXPECT_EQ(palette.m_strSingleLinetype, L"CONTINUOUS");
    EXPECT_EQ(palette.m_strDoubleLinetype, L"CONTINUOUS");
    // The second drawing is not the one being worked in, yet its current layer has to change as
    // well. A palette that set it only in the current drawing would pass for doc and fail for the
    // other.
    for (host::Document* drawing : {doc, other}) {
        host::Database& db = drawing->GetDatabase();
        EXPECT_EQ(duct::RecordNameOf(db.CurrentLayer()), L"_KX_vez配管_丸");
    }
    // Single line: the product file's weight becomes current.
    duct::controls::SetCheck(FlexItem(ids::kLineToggle), false);
    // The box is changed first and its command sent afterwards, because the handler reads the new
    // state from the box. With the box cleared it makes the single-line weight 25 current instead
    // of the double-line one.
    Press(ids::kLineToggle);
    EXPECT_EQ(KxComn_GetCurLineWeight(), L"25");
    (void)host::Send(palette.Handle(), ids::kRefreshRouteStyle);
    EXPECT_EQ(KxComn_GetCurLineWeight(), L"25");
}

TEST_F(KDuctPaletteWindowTest, TheRouteCoreRefillsTheWindowsListsThroughItsLoaders)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    // The route core knows only the CKDuctView record and reaches the window's lists through these
    // function pointers, so each loader has to find out for itself whether the record it is given
    // is an open palette.
    const KDuctPaletteListLoaders loaders = CKDuctPaletteWindow::ListLoaders();
    ASSERT_NE(loaders.loadKindList, nullptr);
    ASSERT_EQ(FlexChosen(ids::kKindList), L"角ダクト");
    // Kind and name are given in one call, and both the controls and the record follow. The name
    // is looked up among those of the new kind, so the kind has to be applied first.
    loaders.loadKindList(palette, L"丸ダクト", L"フレキ");
    EXPECT_EQ(FlexChosen(ids::kKindList), L"丸ダクト");
    EXPECT_EQ(FlexChosen(ids::kNameList), L"フレキ");
    EXPECT_EQ(palette.m_category.SelectedText(), L"丸ダクト");
    EXPECT_EQ(palette.UseFolder(), L"フレキ");
    // A material the name does not hold: the first is chosen.
    loaders.loadMaterials(palette, L"布");
    EXPECT_EQ(FlexChosen(ids::kMaterialList), L"アルミ");
    EXPECT_EQ(palette.m_material.SelectedText(), L"アルミ");
    // A kind the list does not hold changes nothing.
    loaders.loadKindList(palette, L"楕円ダクト", L"フレキ");
    // The refused call leaves the previous choice standing, in contrast to an unknown material,
    // which falls back to the first entry. The caller gets no selection it did not ask for.
    EXPECT_EQ(FlexChosen(ids::kKindList), L"丸ダクト");
    // A record without the window is left alone.
    CKDuctView record;
    // This record has no controls behind it. The loader returns without filling even the record's
    // own list, so the core may call it with a plain CKDuctView.
    loaders.loadKindList(record, L"丸ダクト", L"フレキ");
    EXPECT_TRUE(record.m_category.items.empty());
}

TEST_F(KDuctPaletteWindowTest, TheRiserConnectionPopupListsTheFoldersPartsAndSetsTheMode)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    Choose(ids::kKindList, L"丸ダクト");
    // This is the folder RiserConnectFolder gives for a round route under the test installation's
    // System folder, and it is created only for this test.
    const fs::path folder = Installation() / "System" / "立管接続" / "ダクト" / "丸";
    fs::create_directories(folder);
    const fs::path drawing = fs::path(KX_SOURCE_ROOT) / "data" / "System" / "ダクト形状" / "Shape1.dxf";
    // The text file must not be taken for a part, and 無名 has a drawing but is missing from the
    // order file. Together with the listed name that has no drawing they cover both ways in which
    // folder and order file can disagree.
    for (const char* name : {"下向きエルボー.dxf", "片分岐立上り.dxf", "無名.dxf", "覚え書き.txt"})
        fs::copy_file(drawing, folder / name, fs::copy_options::overwrite_existing);
    // The sort-order file shows two of them, the second first; a name without a drawing is passed
    // over.
    std::ofstream(folder / "ソート順定義.csv", std::ios::binary)
        << "片分岐立上り.dxf|ない.dxf|下向きエルボー.dxf|\n";
    host::ClearFileCache();

    // Without a choice the mode is one higher than before (0 after 59).
    palette.m_heightMode = 59;
    // The count goes up with the press itself and the list opens afterwards, so the mode has
    // changed even if nothing is picked from the pop-up. From 59 it goes to 0.
    Press(ids::kRiserConnect);
    host::PumpUntilIdle();
    EXPECT_EQ(palette.m_heightMode, 0);
    ASSERT_EQ(palette.m_partList.Rows(), (host::StringList{L"片分岐立上り", L"下向きエルボー"}));
    // The list shows in a pop-up window under the button, one picture per part.
    const host::WindowHandle listWindow = palette.m_partList.Handle();
    EXPECT_TRUE(listWindow.IsVisible());
    // For display the list is moved out of the palette into a window of its own, so its parent
    // differs as long as the pop-up is open. Closing it moves the list back.
    EXPECT_NE(listWindow.Parent(), palette.Handle());
    EXPECT_EQ(listWindow.Parent().ScreenRect().top,
              FlexItem(ids::kRiserConnect).ScreenRect().bottom);
    EXPECT_EQ(palette.m_partList.Count(), 2);
    EXPECT_EQ(palette.m_partList.ItemText(0), L"片分岐立上り");
    EXPECT_EQ(palette.m_partList.Pictures().size(), 2u);
    // Two cells of 85 make 170, and a short list gets 6 more when it is filled, which gives 176.
    // Both parts fit into one row, so the height is a single 60.
    EXPECT_EQ(palette.m_partList.Size().cx, 176);
    EXPECT_EQ(palette.m_partList.Size().cy, 60);
    EXPECT_EQ(palette.m_partList.PopupKeyDown(13), 2);
    EXPECT_EQ(palette.m_partList.PopupKeyDown(27), 0);
    EXPECT_EQ(palette.m_partList.PopupButtonUp(-1), 0);
    // A press between items chooses nothing.
    EXPECT_EQ(palette.m_partList.PopupButtonDown(-1), 1);
    EXPECT_EQ(palette.m_heightMode, 0);
    // The second item is the downward elbow: mode 0, "上".
    EXPECT_EQ(palette.m_partList.PopupButtonDown(1), 1);
    EXPECT_EQ(palette.m_heightMode, 0);
    // The mode was already 0 before this choice, so the mode alone would prove nothing. The label
    // 上 and the selected index are what show that the second item was applied.
    EXPECT_EQ(FlexItem(ids::kRiserConnect).Text(), L"上");
    EXPECT_EQ(palette.m_partList.SelectedIndex(), 1);
    (void)palette.m_partList.PopupButtonDown(0);
    EXPECT_EQ(palette.m_heightMode, 2);
    EXPECT_EQ(FlexItem(ids::kRiserConnect).Text(), L"中");
    // Escape closes the pop-up: the list goes back to the palette hidden, the roll-up restored.
    host::Post(listWindow, host::msg::kKeyDown, 0x1B, 0);
    host::PumpUntilIdle();
    EXPECT_FALSE(listWindow.IsVisible());
    // The list belongs to the palette and is only lent to the pop-up. It has to be back under the
    // palette when the pop-up goes, or it would be destroyed along with it and the next press
    // would find no list.
    EXPECT_EQ(listWindow.Parent(), palette.Handle());
    EXPECT_EQ(palette.m_savedAutoRollup, -1);

    // A folder without part drawings leaves the list as it was.
    CMyListCtrl list;
    EXPECT_EQ(FillPartImageList(list, palette.Handle(), L"C:\\kx\\Nothing", 0), 0);
    EXPECT_EQ(list.RowCount(), 0);
}

// The drawn parts of a flexible-duct section test: two references at the given heights.
host::ObjectIdList FlexSectionParts(host::Database& db, std::initializer_list<const wchar_t*> levels)
{
    // The helper returns the ids in the order of the levels given. Its checks are EXPECT ones, as
    // a function that returns a value cannot use ASSERT.
    host::ObjectIdList parts;
    double x = 0.0;
    for (const wchar_t* level : levels) {
        host::ObjectId id;
        {
            // The inner block closes the model space, which is open for writing, before extended
            // data is written to the new line. The lines lie 2000 apart and are 1000 long, so the
            // parts do not touch.
            auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
            id = *space->AppendEntity(
                std::make_unique<host::Line>(host::Point3d{x, 0, 0}, host::Point3d{x + 1000, 0, 0}));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {L"2|丸ダクト|フレキ|"}, true),
                  hostutil::XDataWrite::Written);
        // Item S401 carries the height of the part, which is where the section takes its range of
        // levels from; the line itself lies at height 0. The item $P0K with 1 marks the part as
        // flexible duct.
        EXPECT_EQ(hostutil::WriteXDataStrings(
                      id, L"KX_ATTR",
                      {L"2|フレキ|1.00|", std::wstring(L"S401|") + level + L"|6|1|5|1|",
                       L"$P0K|1|1|0|99|0|"},
                      true),
                  hostutil::XDataWrite::Written);
        parts.push_back(id);
        x += 2000.0;
    }
    return parts;
}

TEST_F(KDuctPaletteWindowTest, TheLinkedSectionGetsTheLevelLinesOrHandsThePartsToTheDrawer)
{
    UseFlexSettings("SECTION_ALL_CREATE=NO");
    (void)OpenFlex();
    const host::ObjectIdList parts = FlexSectionParts(doc->GetDatabase(), {L"2700", L"3000"});
    // Without a linked section drawing: the section-side message, nothing drawn.
    host::Transcript::Get().Clear();
    EXPECT_EQ(flexduct::MakeKDuctSectionView(parts, false, false), -1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面側ではこの操作は出来ません。"),
              std::wstring::npos);

    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Adopt(host::Database::CreateDefault());
    // The plan is registered first with no section, then a second call adds the section drawing
    // "A" to it. Adopting a drawing may change which one is current, so the plan is made current
    // again before the section is asked for.
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
    const SecSection record{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &record));
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    // The drawer of the section geometry is handed the parts; the level lines follow.
    std::vector<host::ObjectIdList> handed;
    SectionMakerRegistry().flexDuctDrawer = [&](SectionDrawing& drawing, SectionWork&) {
        handed.push_back(drawing.objects);
    };
    // A direction that is none of the four arrows: the section-side message, nothing drawn.
    duct::controls::Select(FlexItem(ids::kSectionDirection), -1);
    FlexItem(ids::kSectionDirection).SetText(L"");
    host::Transcript::Get().Clear();
    EXPECT_EQ(flexduct::MakeKDuctSectionView(parts, false, false), -1);
    EXPECT_TRUE(handed.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面側ではこの操作は出来ません。"),
              std::wstring::npos);
    duct::controls::Select(FlexItem(ids::kSectionDirection), 0);
    EXPECT_EQ(flexduct::MakeKDuctSectionView(parts, false, false), 0);
    EXPECT_EQ(handed, (std::vector<host::ObjectIdList>{parts}));
    EXPECT_EQ(manager.Current(), doc);
    std::vector<std::wstring> texts;
    int lines = 0;
    {
        // The scope ends the reading of the section's model space before the drawing is used again
        // below. Level texts and level lines lie on layers of their own, which is how the two are
        // told apart here.
        host::Database& db = section->GetDatabase();
        auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (auto text = host::OpenForRead<host::Text>(id)) {
                EXPECT_EQ(text->Layer(), L"_KX_SECTION_MTEXT");
                texts.push_back(text->TextString());
            } else if (entity && entity->Layer() == L"_KX_SECTION_MLINE") {
                ++lines;
            }
        }
    }
    // The parts at 2700 and 3000 give the range 1700 to 4000, 1000 beyond the lowest and the
    // highest. At the spacing of 500 the lines run from 0 to 4000, which makes nine.
    EXPECT_EQ(lines, 9);
    EXPECT_EQ(texts.front(), L"FL±0");
    EXPECT_EQ(texts.back(), L"FL+4000");

    // The shared section routines reach the maker the load registers, which hands the parts on.
    flexduct::RegisterKDuctSectionMaker();
    handed.clear();
    // The shared routine takes its own kind of parts out of the list it is given, so it works on a
    // copy. The empty copy afterwards shows that every part was claimed and handed on.
    host::ObjectIdList shared = parts;
    MakeFlexDuctSections(shared);
    EXPECT_TRUE(shared.empty());
    EXPECT_EQ(handed, (std::vector<host::ObjectIdList>{parts}));
    SectionMakerRegistry().flexDuctDrawer = nullptr;
}

TEST_F(KDuctPaletteWindowTest, TheBatchReplacementGivesTheRouteThePalettesChoice)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    Choose(ids::kKindList, L"丸ダクト");
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    // Each piece gets its own shape and link text, while level, diameter and flexible mark are the
    // same for all. What the replacement changes or keeps can therefore be traced to the shape,
    // the link or the connection.
    const auto piece = [&](const wchar_t* name, double x, const wchar_t* shape,
                           const wchar_t* link) {
        const host::ObjectId id =
            route.Piece(name, {x, 0, 0}, {x + 1000, 0, 0}, 2,
                        {{L"S016", shape}, {L"S401", L"2700"}, {L"S120", L"200"},
                         {L"$P0K", L"1"}});
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {link}, true),
                  hostutil::XDataWrite::Written);
        return id;
    };
    const host::ObjectId first = piece(L"RT-F01", 0, L"MARU", L"2|丸ダクト|旧|旧||0|||ByLayer|-1|1|");
    // first - joint - second - other; apart stands alone with the same kind and code.
    const host::ObjectId joint = route.PartAt(L"RBJ-F01", {1000, 0, 0},
                                              {{1000, 0, 0}, {1500, 0, 0}}, 2, {{L"$P0K", L"1"}});
    EXPECT_EQ(hostutil::WriteXDataStrings(joint, L"KX_LINK", {L"2|丸ダクト|旧|旧|1|"}, true),
              hostutil::XDataWrite::Written);
    const host::ObjectId second = piece(L"RT-F02", 1500, L"MARU", L"2|丸ダクト|旧|旧||0|||ByLayer|-1|0|");
    // This piece is connected to the route but has another use code, 別, so the replacement has to
    // leave it as it is. The piece at 8000 is the opposite case: equal kind and code, but no
    // connection.
    const host::ObjectId other = piece(L"RT-F03", 2500, L"MARU", L"2|丸ダクト|旧|別||0|||ByLayer|-1|0|");
    const host::ObjectId rect = piece(L"RT-F04", 4000, L"KAKU", L"2|角ダクト|旧|旧||0|||ByLayer|-1|0|");
    const host::ObjectId apart = piece(L"RT-F05", 8000, L"MARU", L"2|丸ダクト|旧|旧||0|||ByLayer|-1|0|");
    (void)route.Group(L"*", {first, joint, second, other, rect, apart});
    const auto link = [](host::ObjectId id) {
        host::StringList fields;
        (void)hostutil::ReadXDataStrings(id, L"KX_LINK", fields);
        return fields.empty() ? std::wstring() : fields.front();
    };

    EXPECT_EQ(flexduct::ReplaceFlexRoute(rect, palette), flexduct::FlexChangeResult::NotRound);

    // A locked layer under one of the pieces to change: nothing changes.
    host::ObjectId layer;
    {
        // The layer id is read in a scope of its own, so that the piece is closed again before its
        // layer is locked and the replacement opens it.
        auto entity = host::OpenForRead<host::Entity>(second);
        ASSERT_TRUE(entity);
        layer = entity->LayerId();
    }
    {
        auto record = host::OpenForWrite<host::LayerRecord>(layer);
        ASSERT_TRUE(record);
        ASSERT_EQ(record->SetLocked(true), host::Status::Ok);
    }
    // The lock concerns the second piece only, yet the first one must be unchanged too. All pieces
    // have to be examined before the first is written, otherwise the route would end up half
    // replaced.
    EXPECT_EQ(flexduct::ReplaceFlexRoute(first, palette), flexduct::FlexChangeResult::LayerLocked);
    EXPECT_EQ(link(first), L"2|丸ダクト|旧|旧||0|||ByLayer|-1|1|");
    {
        auto record = host::OpenForWrite<host::LayerRecord>(layer);
        ASSERT_EQ(record->SetLocked(false), host::Status::Ok);
    }

    EXPECT_EQ(flexduct::ReplaceFlexRoute(first, palette), flexduct::FlexChangeResult::Changed);
    // The expected link has the palette's kind, name and use code, the flag 1 in field 5, and both
    // line styles. The last field is left out because it differs from piece to piece.
    const std::wstring head = L"2|丸ダクト|フレキ|一般||1|CONTINUOUS|25|CONTINUOUS|" +
                              palette.m_strDoubleLineweight + L"|";
    // Whether a piece is drawn with a double line stays its own: the first keeps its 1 and the
    // second its 0, although the rest of the link is now the same for both.
    EXPECT_EQ(link(first), head + L"1|");
    EXPECT_EQ(link(second), head + L"0|");
    EXPECT_EQ(link(other), L"2|丸ダクト|旧|別||0|||ByLayer|-1|0|");
    EXPECT_EQ(link(apart), L"2|丸ダクト|旧|旧||0|||ByLayer|-1|0|");  // not connected
    CAttributeData attributes;
    EXPECT_EQ(attributes.GetValueAttID(first, L"S401"), L"2700");  // kept, not the table's 2500
    EXPECT_EQ(attributes.GetValueAttID(first, L"S120"), L"200");
    EXPECT_EQ(attributes.GetValueAttID(first, L"SZAI"), L"アルミ");
    EXPECT_EQ(attributes.GetValueAttID(first, L"$P0K"), L"1");
    EXPECT_EQ(attributes.GetValueAttID(other, L"SZAI"), L"");
    // The single-line scale item: 0 counts as 1, trailing zeros go; a part without one is left.
    ASSERT_EQ(hostutil::WriteXDataStrings(other, L"KX_DUCTPARA", {L"材質:1", L"単線倍率:1"}, true),
              hostutil::XDataWrite::Written);
    // Only the scale item of the record is rewritten; the material item before it stays in its
    // place. The result 0 means the item was found and changed, and -1 below means the part has
    // none.
    EXPECT_EQ(flexduct::SetFlexSingleLineScale(2.5, other), 0);
    host::StringList para;
    (void)hostutil::ReadXDataStrings(other, L"KX_DUCTPARA", para);
    EXPECT_EQ(para, (host::StringList{L"材質:1", L"単線倍率:2.5"}));
    EXPECT_EQ(flexduct::SetFlexSingleLineScale(0.0, other), 0);
    (void)hostutil::ReadXDataStrings(other, L"KX_DUCTPARA", para);
    EXPECT_EQ(para.back(), L"単線倍率:1");
    EXPECT_EQ(flexduct::SetFlexSingleLineScale(2.0, second), -1);
    // Field 10 "1" draws CONTINUOUS.
    auto drawn = host::OpenForRead<host::Entity>(first);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(host::EqualCaseless(drawn->Linetype(), L"CONTINUOUS")) << host::ToUtf8(drawn->Linetype());
}

TEST_F(KDuctPaletteWindowTest, TheDragMenuOffersWhatTheRouteAndTheSettingsAllow)
{
    struct Case {
        const char* options;
        bool drag;
        bool piece;
        // The expected ids are in menu order, and an empty list stands for a menu that is built
        // but has no entries. That differs from the last case, where no drag is running and no
        // menu comes back at all.
        std::vector<int> items;  // top-level ids; 0 the 竪管止 submenu
    };
    const Case cases[] = {
        {"CRANGLE=ON", true, true, {0, 200, 300}},
        {"CRANGLE=OFF", true, false, {200}},
        {"KEITOU_MODE=ON", true, false, {}},
        {"CRANGLE=ON", false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        UseFlexSettings(c.options);
        CKDuctPaletteWindow& palette = OpenFlex();
        CDrag drag;
        palette.m_pDrag = c.drag ? &drag : nullptr;
        palette.m_routePartIds.clear();
        if (c.piece) {
            kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
            palette.m_routePartIds.push_back(
                route.Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2, {{L"$P0K", L"1"}}));
        }
        host::Menu menu;
        // The menu object is supplied by the caller, and the same pointer comes back when there is
        // a drag to offer it for. A null result tells the host to show nothing of the palette's.
        host::Menu* built = flexduct::BuildFlexDragMenu(nullptr, nullptr, &menu, nullptr, &palette);
        if (!c.drag) {
            EXPECT_EQ(built, nullptr);
        } else {
            ASSERT_EQ(built, &menu);
            std::vector<int> items;
            for (int i = 0; i < menu.Count(); ++i)
                items.push_back(menu.SubMenu(i) != nullptr ? 0 : menu.ItemId(i));
            EXPECT_EQ(items, c.items);
        }
        // 上向 ends the drag with the riser request 2.
        if (c.drag) {
            flexduct::OnFlexDragMenuCommand(101, nullptr, &palette);
            EXPECT_EQ(palette.m_riserEnd, 2);
            palette.m_crossAngleOption = 0;
            flexduct::OnFlexDragMenuCommand(300, nullptr, &palette);
            EXPECT_EQ(palette.m_crossAngleOption, 1);
        }
        // The drag is a local of this pass. The pointer is cleared before the palette is
        // destroyed, so closing the window does not touch a drag the test only pretends to run.
        palette.m_pDrag = nullptr;
        m_flex.reset();
    }
}

TEST_F(KDuctPaletteWindowTest, TheRiserAtTheRouteEndIsAnElbowInTheRoutesGroup)
{
    // The joint tables the fittings' records come from.
    fs::create_directories(Installation() / "Parts" / "経路部品");
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品" / "ダクト継手",
             Installation() / "Parts" / "経路部品" / "ダクト継手", fs::copy_options::recursive);
    // The joint tables were copied in after the fixture set up its installation, so the cache is
    // emptied to make them visible to the lookups below.
    host::ClearFileCache();
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    // The riser patterns of the uses (the sample table: 一般 1, SA 2, EA without a number).
    EXPECT_EQ(flexduct::KDuctCore_GetRiserPatternNo(L"一般"), 1);
    // The lookup ignores case, as "sa" finds the row of SA. A use without a number and a use that
    // is not in the table both give 0, so the caller cannot tell these two apart.
    EXPECT_EQ(flexduct::KDuctCore_GetRiserPatternNo(L"sa"), 2);
    EXPECT_EQ(flexduct::KDuctCore_GetRiserPatternNo(L"EA"), 0);
    EXPECT_EQ(flexduct::KDuctCore_GetRiserPatternNo(L"XX"), 0);
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const host::ObjectId piece =
        route.Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2,
                    {{L"S016", L"MARU"}, {L"S401", L"2700"}, {L"S304", L"1000"},
                     {L"$P0K", L"1"}});
    const host::ObjectId elbow =
        route.PartAt(L"RBL-F01", {1000, 0, 0}, {{1000, 0, 0}, {1000, 500, 0}}, 2);
    const host::ObjectId group = route.Group(L"*", {piece, elbow});

    // The last part is a fitting: nothing is built and the request is gone.
    palette.m_routePartIds = {piece, elbow};
    palette.m_riserEnd = 1;
    EXPECT_TRUE(flexduct::BuildFlexRiserEnd(palette).IsNull());
    // The request is dropped even though nothing was built. If it stayed set, the end of the next
    // route would get a riser nobody asked for.
    EXPECT_EQ(palette.m_riserEnd, 0);
    EXPECT_EQ(palette.m_routePartIds.size(), 2u);

    // No request: nothing either.
    palette.m_routePartIds = {piece};
    EXPECT_TRUE(flexduct::BuildFlexRiserEnd(palette).IsNull());

    // Downward and upward risers on a round double-line route: the vertical elbow of each at the
    // piece's end and one vertical piece there, both in the route's group and list; the piece
    // keeps the route's records at its level, running down or up.
    const struct {
        // Request 1 goes down and request 2 goes up. The length item of the vertical piece is only
        // a sign, "-" or "+", as the piece has a direction but no length yet.
        int request;
        const wchar_t* prefix;
        const wchar_t* length;
    } cases[] = {{1, L"RBSLU", L"-"}, {2, L"RBSLD", L"+"}};
    const auto item = [](host::ObjectId id, const wchar_t* name) {
        return CAttributeData().GetValueAttID(id, name);
    };
    const auto para = [](host::ObjectId id, const wchar_t* key) {
        std::wstring value;
        (void)KDuctCore_GetPartParaValue(id, key, value);
        return value;
    };
    duct::controls::SetCheck(FlexItem(ids::kLineToggle), true);
    // The palette draws at the route's level: the fittings start there.
    palette.m_strFL = L"2700";
    // Each riser cuts the route's last piece back to its fitting: the rebuild takes the piece's
    // place and is the next case's last piece.
    host::ObjectId routeEnd = piece;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        host::Point3d from;
        host::Point3d to;
        ASSERT_EQ(RuleComn_rootPoint(routeEnd, from, to, false), 0);
        // The list is cut down to the one straight piece before each pass. After the first pass it
        // ends with a vertical piece, and a last part that is no straight piece would build
        // nothing, as shown above.
        palette.m_routePartIds = {routeEnd};
        palette.m_riserEnd = c.request;
        const host::ObjectId fitting = flexduct::BuildFlexRiserEnd(palette);
        ASSERT_FALSE(fitting.IsNull());
        EXPECT_EQ(palette.m_riserEnd, 0);
        // The order is fixed: the cut-back route piece, the fitting, then the vertical piece. The
        // lines below and the next pass rely on these positions.
        ASSERT_EQ(palette.m_routePartIds.size(), 3u);
        EXPECT_EQ(palette.m_routePartIds[1], fitting);
        const host::ObjectId stand = palette.m_routePartIds[2];
        EXPECT_EQ(RuleComn_getGroupID(fitting, 2), group);
        EXPECT_EQ(RuleComn_getGroupID(stand, 2), group);
        auto reference = host::OpenForRead<host::BlockReference>(fitting);
        ASSERT_TRUE(reference);
        EXPECT_EQ(reference->Position().x, to.x);
        // The detail code 51 stands for the vertical elbow here, and the branch tee further down
        // answers 52. The general part kind tells the pieces apart as well: 5 is the vertical
        // piece and 1 the straight one.
        EXPECT_EQ(KDuctCore_GetPartKindDetail(fitting), 51) << c.prefix;
        // The elbow's records come from the round joints' elbow table at the palette's level.
        EXPECT_EQ(item(fitting, L"S401"), L"2700");
        EXPECT_EQ(item(fitting, L"$P0K"), L"1");
        EXPECT_FALSE(item(fitting, L"S120").empty());
        EXPECT_EQ(KDuctCore_GetPartKind(stand), 5);
        auto standReference = host::OpenForRead<host::BlockReference>(stand);
        ASSERT_TRUE(standReference);
        EXPECT_EQ(standReference->Position().x, to.x);
        // Turned a quarter past the riser's turn: 180 + 90 going down, 0 + 90 going up.
        EXPECT_NEAR(standReference->RotationRad() * 180.0 / 3.14159265358979323846,
                    c.request == 1 ? 270.0 : 90.0, 1e-6);
        EXPECT_EQ(item(stand, L"S401"), L"2700");
        EXPECT_EQ(item(stand, L"S304"), c.length);
        EXPECT_EQ(item(stand, L"$P0K"), L"1");
        host::StringList record;
        ASSERT_TRUE(duct::ReadDuctParaRecord(stand, record));
        ASSERT_FALSE(record.empty());
        EXPECT_EQ(record.front(), L"丸立ﾀﾞｸﾄ");
        EXPECT_EQ(para(stand, L"単線PG:"), L"StandDuct");
        EXPECT_EQ(para(stand, L"D1:"), L"0");
        // The route's end is a live straight piece of the group, at its level.
        routeEnd = palette.m_routePartIds[0];
        // The cut-back piece is a new object, so its id has to be taken from the list again. The
        // id held before the call must not be used any further.
        EXPECT_EQ(KDuctCore_GetPartKind(routeEnd), 1);
        EXPECT_EQ(RuleComn_getGroupID(routeEnd, 2), group);
        EXPECT_EQ(item(routeEnd, L"S401"), L"2700");
        host::Point3d cutFrom;
        host::Point3d cutTo;
        ASSERT_EQ(RuleComn_rootPoint(routeEnd, cutFrom, cutTo, false), 0);
        // Only the end at the fitting moves; the start stays where it was. That keeps the route
        // joined to whatever lies before its last piece.
        EXPECT_EQ(cutFrom.x, from.x);
        EXPECT_LT(cutTo.x, to.x) << "cut back to the fitting";
        // A route of one piece ends at the fitting's connection point nearest its start.
        host::ObjectId fittingId = fitting;
        host::Point3d joint;
        ASSERT_EQ(KxComn_GetNearConnectPoint(fittingId, cutFrom, joint, nullptr), 0);
        EXPECT_LT(cutTo.DistanceTo(joint), 0.5);
    }

    // On a rectangular route the piece's sides are the fitting's, exchanged: the vertical elbow,
    // sized by the route, lays the route's height across, so the riser has the route's section.
    const host::ObjectId square =
        route.Piece(L"RT-F02", {0, 3000, 0}, {1000, 3000, 0}, 2,
                    {{L"S016", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"250"},
                     {L"S401", L"2700"}, {L"$P0K", L"1"}});
    palette.m_routePartIds = {square};
    palette.m_riserEnd = 1;
    ASSERT_FALSE(flexduct::BuildFlexRiserEnd(palette).IsNull());
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);
    const host::ObjectId squareEnd = palette.m_routePartIds[0];
    const host::ObjectId squareStand = palette.m_routePartIds[2];
    const host::ObjectId squareElbow = palette.m_routePartIds[1];
    // The route is 400 by 250. The elbow is turned, with W1 250 and H1 400, and the vertical piece
    // exchanges the two again, so it ends at 400 by 250 like the route.
    EXPECT_EQ(host::WtoI(para(squareElbow, L"W1:").c_str()), 250);
    EXPECT_EQ(host::WtoI(para(squareElbow, L"H1:").c_str()), 400);
    EXPECT_EQ(para(squareStand, L"W1:"), L"400");
    EXPECT_EQ(para(squareStand, L"H1:"), L"250");
    EXPECT_EQ(para(squareStand, L"D1:"), L"0");
    host::StringList squareRecord;
    ASSERT_TRUE(duct::ReadDuctParaRecord(squareStand, squareRecord));
    EXPECT_EQ(squareRecord.front(), L"角立ﾀﾞｸﾄ");

    // A branch riser: the riser tee and two vertical pieces; fitted straight on (shape index 0)
    // a rectangular route's first piece runs from 4000 down 5200, the second down from the
    // route's level. A round route's first piece runs up.
    const struct {
        const char* what;
        host::ObjectId last;
        const wchar_t* firstLevel;
        const wchar_t* firstLength;
    } branches[] = {{"rectangular", squareEnd, L"4000", L"-5200"},
                    {"round", routeEnd, L"2700", L"+"}};
    for (const auto& b : branches) {
        SCOPED_TRACE(b.what);
        // The group is read from the route piece before the branch is built, since that piece is
        // replaced in the process. The new vertical pieces have to end up in the same group.
        const host::ObjectId branchGroup = RuleComn_getGroupID(b.last, 2);
        palette.m_routePartIds = {b.last};
        palette.m_shapeIndex = 0;
        palette.m_riserEnd = 3;
        const host::ObjectId tee = flexduct::BuildFlexRiserEnd(palette);
        ASSERT_FALSE(tee.IsNull());
        EXPECT_EQ(KDuctCore_GetPartKindDetail(tee), 52);
        // A branch yields four parts: the cut-back piece, the tee, and the two vertical pieces,
        // the first at index 2 and the second at index 3.
        ASSERT_EQ(palette.m_routePartIds.size(), 4u);
        const host::ObjectId first = palette.m_routePartIds[2];
        const host::ObjectId second = palette.m_routePartIds[3];
        EXPECT_EQ(item(first, L"S401"), b.firstLevel);
        // For the rectangular route the first piece starts at 4000 and runs down 5200, so it ends
        // at 4000 - 5200 = -1200. For the round one the length is again only a sign.
        EXPECT_EQ(item(first, L"S304"), b.firstLength);
        EXPECT_EQ(item(second, L"S401"), L"2700");
        EXPECT_EQ(item(second, L"S304"), L"-");
        EXPECT_EQ(RuleComn_getGroupID(second, 2), branchGroup);
    }
}

TEST_F(KDuctPaletteWindowTest, ABranchRiserIsTheRiserBranchTeeOnTheSizesItsFormTurns)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const auto item = [](host::ObjectId id, const wchar_t* name) {
        return CAttributeData().GetValueAttID(id, name);
    };
    const auto para = [](host::ObjectId id, const wchar_t* key) {
        std::wstring value;
        (void)KDuctCore_GetPartParaValue(id, key, value);
        return host::WtoI(value.c_str());
    };
    // The route is 400 wide and 250 high (round 200) in both the shown and the current sizes; a
    // tee on turned sizes is 250 wide, and its riser pieces take its sides exchanged.
    const struct {
        const char* what;
        bool rect;
        // The index picks the form of the rectangular tee: 0 fits it straight on and gives blocks
        // named RBSTH, 1 is the forked form RBSTK. The round case gives RBSTR.
        int shapeIndex;
        bool doubleLine;
        host::Point3d to;  // the piece runs from the origin
        const wchar_t* prefix;
        int teeWidth;
        int teeBranchWidth;  // the shown size, turned only with both pairs
        const wchar_t* firstLevel;
        const wchar_t* firstLength;
    } cases[] = {
        {"round", false, 0, true, {1000, 0, 0}, L"RBSTR", 0, 0, L"2700", L"+"},
        {"rectangular fitted straight on, both pairs turned", true, 0, true, {1000, 0, 0},
         L"RBSTH", 250, 250, L"4000", L"-5200"},
        {"rectangular forked, the current pair turned", true, 1, true, {1000, 0, 0}, L"RBSTK",
         250, 400, L"2700", L"+"},
        {"rectangular single line along x: turned", true, 0, false, {1000, 0, 0}, L"RBSTH", 250,
         250, L"4000", L"-5200"},
        {"rectangular single line along y: the tee's own turn only", true, 0, false,
         {0, 1000, 0}, L"RBSTH", 250, 250, L"4000", L"-5200"},
    };
    // Each case is drawn 5000 further up, so its pieces do not meet those of an earlier case and
    // no connection search reaches across.
    double y = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        y += 5000.0;
        const host::ObjectId piece = route.Piece(
            L"RT-F01", {0, y, 0}, {c.to.x, y + c.to.y, 0}, 2,
            {{L"S016", c.rect ? L"KAKU" : L"MARU"}, {L"S120", L"200"}, {L"S121", L"400"},
             {L"S122", L"250"}, {L"S401", L"2700"}, {L"$P0K", L"1"}});
        const host::ObjectId group = route.Group(L"*", {piece});
        auto& engine = duct::flex::KDuctEngine();
        // Both size sets start equal, width 400, height 250 and round 200, so a turned pair can be
        // recognised by its exchanged numbers. They are set in each pass, and the checks after the
        // build demand that the engine has them back unturned.
        engine.shown = engine.current = {400, 250, 200};
        duct::controls::SetCheck(FlexItem(ids::kLineToggle), c.doubleLine);
        palette.m_shapeIndex = c.shapeIndex;
        palette.m_routePartIds = {piece};
        palette.m_riserEnd = 3;
        const host::ObjectId tee = flexduct::BuildFlexRiserEnd(palette);
        ASSERT_FALSE(tee.IsNull());
        EXPECT_EQ(palette.m_riserEnd, 0);
        const auto name = hostutil::BlockNameOf(tee);
        ASSERT_TRUE(name.has_value());
        // The first five characters of the block name identify the form of the tee; what follows
        // differs between blocks and is not compared.
        EXPECT_EQ(name->substr(0, 5), c.prefix) << *name;
        // The engine's sizes are as they were.
        EXPECT_EQ(engine.shown, (duct::flex::FlexSize{400, 250, 200}));
        EXPECT_EQ(engine.current, (duct::flex::FlexSize{400, 250, 200}));
        ASSERT_EQ(palette.m_routePartIds.size(), 4u);
        EXPECT_EQ(palette.m_routePartIds[1], tee);
        EXPECT_EQ(RuleComn_getGroupID(tee, 2), group);
        const host::ObjectId first = palette.m_routePartIds[2];
        const host::ObjectId second = palette.m_routePartIds[3];
        EXPECT_EQ(item(first, L"S401"), c.firstLevel);
        EXPECT_EQ(item(first, L"S304"), c.firstLength);
        EXPECT_EQ(item(second, L"S401"), L"2700");
        EXPECT_EQ(item(second, L"S304"), L"-");
        if (c.rect) {
            // The tee's list has the sizes the branch gave it; the riser pieces have its sides
            // exchanged.
            EXPECT_EQ(para(tee, L"W1:"), c.teeWidth);
            // W1 follows the current sizes and W2 the shown ones. In the forked double-line case
            // only the current pair is turned, so W1 is 250 while W2 stays at 400. In the other
            // rectangular cases both are 250.
            EXPECT_EQ(para(tee, L"W2:"), c.teeBranchWidth);
            EXPECT_EQ(para(first, L"W1:"), para(tee, L"H1:"));
            EXPECT_EQ(para(first, L"H1:"), para(tee, L"W1:"));
            // The vertical pieces take the tee's width as their height, so H1 is 250 here, and
            // their width is the tee's height.
            EXPECT_EQ(para(second, L"H1:"), c.teeWidth);
        }
        // The round riser's first piece has the tee's diameter, the second none.
        if (!c.rect)
            EXPECT_EQ(para(second, L"D1:"), 0);
    }
}

TEST_F(KDuctPaletteWindowTest, TheDrawingStateTheEngineAsksForReachesTheControls)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    // The box is cleared beforehand so that the check after the call shows the state itself
    // turning it on again.
    duct::controls::SetCheck(FlexItem(ids::kLineToggle), false);
    CKDuctView_EnableControls(palette, 2, 0);
    for (const int id : {ids::kSectionDirection, ids::kKindList, ids::kReferenceList, ids::kFLList,
                         ids::kTypeList, ids::kMaterialList})
        EXPECT_FALSE(FlexItem(id).IsEnabled()) << id;
    EXPECT_TRUE(duct::controls::IsChecked(FlexItem(ids::kLineToggle)));
    CKDuctView_EnableControls(palette, 2, 1);
    for (const int id : {ids::kSectionDirection, ids::kKindList, ids::kFLList, ids::kTypeList,
                         ids::kMaterialList, ids::kDiameterList})
        EXPECT_TRUE(FlexItem(id).IsEnabled()) << id;
    // Reference and shape list stay off even after the flag 1 has released the other controls. The
    // shape list has a switch of its own, tested just below.
    EXPECT_FALSE(FlexItem(ids::kReferenceList).IsEnabled());
    EXPECT_FALSE(FlexItem(ids::kShapeList).IsEnabled());
    CKDuctView_EnableLevelButtons(palette, 1);
    EXPECT_TRUE(FlexItem(ids::kUp90).IsEnabled());
    CKDuctView_EnableLevelButtons(palette, 0);
    EXPECT_FALSE(FlexItem(ids::kDown45).IsEnabled());
    CKDuctView_EnableShapeList(palette, 1);
    EXPECT_TRUE(FlexItem(ids::kShapeList).IsEnabled());
    // The system mode switched on from the configuration fixes FL at 0; off gives FL back.
    Settings().keitouMode = true;
    // ApplySystemMode reads the settings flag, so the flag is changed first. Calling it with the
    // flag off gives the controls back but is not expected to restore the earlier level here.
    palette.ApplySystemMode();
    EXPECT_EQ(palette.m_strFL, L"0");
    EXPECT_FALSE(FlexItem(ids::kFLList).IsEnabled());
    EXPECT_FALSE(FlexItem(ids::kHeightPick).IsEnabled());
    Settings().keitouMode = false;
    palette.ApplySystemMode();
    EXPECT_TRUE(FlexItem(ids::kFLList).IsEnabled());
    EXPECT_TRUE(FlexItem(ids::kExpand).IsEnabled());
    // A record without the window only records.
    CKDuctView record;
    CKDuctView_EnableControls(record, 1, 0);
    EXPECT_EQ(record.m_controlMode, 1);
    // The shape list was switched on a few lines above and must still be on. The call with a plain
    // record changed only that record's own members, not the open window.
    EXPECT_TRUE(FlexItem(ids::kShapeList).IsEnabled());
}

TEST_F(KDuctPaletteWindowTest, TheSectionRebuildGivesUpOnASectionDrawingThatStaysBusy)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    // The test's drawing becomes the section "A" of a new plan, and current.
    auto& manager = host::DocumentManager::Get();
    // The roles are reversed against the other section tests: the fixture's drawing is the section
    // and a new drawing is the plan. Making the section current is what puts the palette on the
    // section side.
    host::Document* plan = manager.Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection section{L"A", doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    (void)TakeSentCommands();

    // Refused there: the batch replacement prints why and queues nothing.
    host::Transcript::Get().Clear();
    Press(ids::kReplace);
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面側ではこの操作は出来ません。"),
              std::wstring::npos);

    // A command that never ends keeps the section drawing busy: the press posts itself again
    // three times, then gives up with the message and queues nothing.
    doc->Frames().push_back({L"KX_BUSY", 1});
    host::Transcript::Get().Clear();
    Press(ids::kSectionRebuild);
    std::vector<int> retries{palette.m_rebuildRetries};
    // The messages are pumped one at a time so that each value of the counter is seen; running
    // until idle would show only the last. The limit of 100 ends the loop if the palette should
    // keep posting itself without giving up.
    for (int guard = 0; guard < 100 && host::PumpOne(); ++guard)
        if (palette.m_rebuildRetries != retries.back())
            retries.push_back(palette.m_rebuildRetries);
    // The press has already counted the first attempt when the recording starts, so the list
    // begins at 1. The final 0 is the reset that gives the next press its full number of attempts
    // again.
    EXPECT_EQ(retries, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_NE(host::Transcript::Get().Text().find(L"断面再構築を中止しました。"),
              std::wstring::npos);
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_TRUE(plan->PendingStrings().empty());

    // Once idle, the press rebuilds from the plan.
    doc->Frames().clear();
    Press(ids::kSectionRebuild);
    host::PumpUntilIdle();
    EXPECT_EQ(manager.Current(), plan);
    ASSERT_EQ(plan->PendingStrings().size(), 1u);
    // The command waits in the plan's own queue and not in that of the section where the button
    // was pressed, because the plan was made current before the command was queued.
    EXPECT_EQ(plan->PendingStrings().front().text, L"KX_KDUCT_RECONST ");
}


TEST_F(KDuctPaletteWindowTest, TheRouteDragReportsToThePaletteWindow)
{
    UseFlexSettings("経路継続=ON");
    CKDuctPaletteWindow& palette = OpenFlex();
    EXPECT_EQ(palette.m_dragWindow, static_cast<host::Window*>(&palette));
    // The drag data is passed as an address in the message. Sending waits for the answer, so a
    // local object is enough, and changes the palette makes to it would be visible to the caller.
    const auto send = [&](host::MessageId id, dragdata& data) {
        return host::Send(palette.Handle(), id, 0, reinterpret_cast<host::LParam>(&data));
    };
    dragdata data;
    // Enter before the first point: the route ends without pieces, the next one is queued and
    // the controls are as after a drawing.
    (void)TakeSentCommands();
    palette.m_sideAlignMode = 3;
    data.status = -1;
    // The level list is disabled by hand so that the check below shows the end of the route
    // enabling it again. Likewise the side mode starts at 3, which makes its return to the centre,
    // 2, visible.
    duct::controls::Enable(FlexItem(ids::kFLList), false);
    EXPECT_EQ(send(DRAGMSG_ACCEPT, data), 0);
    EXPECT_TRUE(palette.m_routePartIds.empty());
    EXPECT_EQ(palette.m_sideAlignMode, 2);
    EXPECT_EQ(palette.m_controlMode, 2);
    EXPECT_EQ(palette.m_controlFlag, 1);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_MAKE_KATOU "}));
    EXPECT_TRUE(FlexItem(ids::kFLList).IsEnabled());
    // Escape ends it too, with nothing queued; in the system mode the level goes back to 0.
    palette.m_sideAlignMode = 1;
    Choose(ids::kFLList, L"2500");
    ASSERT_EQ(palette.m_strFL, L"2500");
    // Only the flag is switched, without applying the system mode to the window. FL is therefore
    // still 2500, and it is the cancelled drag that sets it to 0.
    Settings().keitouMode = true;
    EXPECT_EQ(send(DRAGMSG_CANCEL, data), 0);
    host::PumpUntilIdle();
    EXPECT_EQ(palette.m_sideAlignMode, 2);
    EXPECT_EQ(FlexItem(ids::kFLList).Text(), L"0");
    EXPECT_EQ(palette.m_strFL, L"0");
    Settings().keitouMode = false;
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_EQ(send(DRAGMSG_FOCUS, data), 0);

    // Alt with a point switches the side and never takes the point: a round kind stays at the
    // centre, a double-line rectangular one goes round 2, 3, 1.
    data.status = 0;
    host::SetHeldModifiers({.alt = true});
    Choose(ids::kKindList, L"丸ダクト");
    EXPECT_EQ(send(DRAGMSG_ACCEPT, data), -1);
    EXPECT_EQ(palette.m_sideAlignMode, 2);
    Choose(ids::kKindList, L"角ダクト");
    duct::controls::SetCheck(FlexItem(ids::kLineToggle), true);
    std::vector<int> sides;
    // The side starts at the centre, 2. The answer -1 tells the drag that the point was not taken,
    // so a press with Alt changes the side and the route keeps waiting for its next point.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(send(DRAGMSG_ACCEPT, data), -1);
        sides.push_back(palette.m_sideAlignMode);
    }
    EXPECT_EQ(sides, (std::vector<int>{3, 1, 2}));
    // Single line keeps the centre.
    duct::controls::SetCheck(FlexItem(ids::kLineToggle), false);
    EXPECT_EQ(send(DRAGMSG_ACCEPT, data), -1);
    EXPECT_EQ(palette.m_sideAlignMode, 2);
    // The held modifiers belong to the whole process. Left set, they would turn points entered in
    // later tests into side changes.
    host::SetHeldModifiers({});
}

TEST_F(KDuctPaletteWindowTest, TheDragPicksOnlyEquipmentAndFlexibleDuctParts)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const host::ObjectId flexible =
        route.Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2, {{L"$P0K", L"1"}});
    const host::ObjectId duct = route.Piece(L"RT-D01", {0, 500, 0}, {1000, 500, 0}, 2, {});
    const host::ObjectId marked = route.Piece(L"XX-F01", {0, 900, 0}, {1000, 900, 0}, 2,
                                              {{L"$P0K", L"1"}});
    const host::ObjectId equipment =
        route.PartAt(L"KK-E01", {3000, 0, 0}, {{3000, 0, 0}}, 0, {});
    struct Case {
        const char* what;
        host::ObjectId id;
        host::LResult answer;
    };
    // The answer 0 lets the drag pick the part and 1 refuses it. A duct part needs both the
    // fitting name and the mark $P0K, as each of the two middle cases lacks one of them. Equipment
    // is accepted without the mark, and a null id is refused.
    const Case cases[] = {{"a flexible-duct piece", flexible, 0},
                          {"a duct piece without the mark", duct, 1},
                          {"a marked part of another name", marked, 1},
                          {"equipment", equipment, 0},
                          {"nothing", host::ObjectId{}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dragdata data;
        data.locate.id = c.id;
        EXPECT_EQ(host::Send(palette.Handle(), DRAGMSG_LOCATE, 0,
                             reinterpret_cast<host::LParam>(&data)),
                  c.answer);
    }
}

TEST_F(KDuctPaletteWindowTest, ADocumentSwitchCarriesTheRouteOrTheRiserOver)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const host::ObjectId start =
        route.Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2, {{L"$P0K", L"1"}});
    // This piece runs 1000 along x and 700 along y, so it follows neither axis. It serves as the
    // last run that does not lead the drawing over to the section.
    const host::ObjectId slope =
        route.Piece(L"RT-F02", {1000, 0, 0}, {2000, 700, 0}, 2, {{L"$P0K", L"1"}});
    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
    const SecSection record{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &record));
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    (void)TakeSentCommands();

    // The pointer entering the section drawing while a level run along an axis is drawn: the
    // plan/section switch hands the route to the section drawing once it is active.
    CDrag drag;
    palette.m_pDrag = &drag;
    // The recorded end, an object and its point, is what the drawing will continue from. It is set
    // by hand here because no real drag has run.
    palette.m_planEndId = start;
    palette.m_planEndPoint = {1000, 0, 0};
    palette.m_routePartIds = {start};
    host::Message move{section->ViewHandle(), host::msg::kMouseMove, 0, 0};
    dragdata data;
    data.message = &move;
    data.messageDocument = section;
    // The switch is completed by posted messages, so each simulated pointer move is followed by
    // pumping until nothing is left.
    const auto enter = [&] {
        (void)host::Send(palette.Handle(), DRAGMSG_WINMSG, 0, reinterpret_cast<host::LParam>(&data));
        host::PumpUntilIdle();
    };
    // A sloping last run is not shown by the section: nothing happens.
    palette.m_routePartIds = {start, slope};
    enter();
    EXPECT_EQ(palette.m_pPendingDocument, nullptr);
    palette.m_routePartIds = {start};
    enter();
    EXPECT_EQ(palette.m_pPendingDocument, section);
    // The running command has to end before the drawings can be switched, so two cancels are
    // queued and the target is only remembered. The route itself goes on when the target reports
    // that it is active.
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));

    // Its activation continues the route from the recorded start.
    palette.m_pDrag = nullptr;
    (void)host::Send(palette.Handle(), ids::kDocumentActivated, 0, 0);
    // The first value of the message is 0 for a drawing that is left and 1 for the one that
    // becomes active. Only the second kind, with the remembered drawing, may use up the pending
    // switch.
    EXPECT_EQ(palette.m_pPendingDocument, section);
    (void)host::Send(palette.Handle(), ids::kDocumentActivated, 1,
                     reinterpret_cast<host::LParam>(section));
    EXPECT_EQ(palette.m_pPendingDocument, nullptr);
    EXPECT_TRUE(palette.m_planEndId.IsNull());
    // The draw command comes first and the recorded end follows as its first point, written with
    // six decimals: x 1000 and y 0. The record is used up in the process, so a second activation
    // would not repeat it.
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_MAKE_KATOU ", L"1000.000000,0.000000 "}));

    // The riser button in the section drawing places the riser in the plan once it is active.
    ASSERT_EQ(manager.SetCurrent(*section), host::Status::Ok);
    Press(ids::kRiser);
    EXPECT_TRUE(palette.m_standPending);
    EXPECT_EQ(palette.m_pPendingDocument, doc);
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    (void)TakeSentCommands();
    // The press left its own commands in the section drawing's queue. They are cleared so that
    // they cannot be confused with the riser command expected for the plan.
    section->PendingStrings().clear();
    (void)host::Send(palette.Handle(), ids::kDocumentActivated, 1,
                     reinterpret_cast<host::LParam>(doc));
    EXPECT_FALSE(palette.m_standPending);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_KDUCT_STAND "}));
}

TEST_F(KDuctPaletteWindowTest, TheLinkedSectionButtonWaitsForTheDragOrQueuesTheSection)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
    const SecSection record{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &record));
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    (void)TakeSentCommands();
    // While a route is drawn the drag is ended first; the section of the route follows.
    CDrag drag;
    palette.m_pDrag = &drag;
    Press(ids::kLinkedSection);
    // The command is remembered without the closing space; the space is added when it is queued,
    // as the later check shows. Until then only the two cancels go out.
    EXPECT_EQ(palette.m_strPendingCommand, L"KX_KDUCT_CURSEC");
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"CANCELCMD ", L"CANCELCMD "}));
    // The plan/section switch without a start object changes nothing.
    Press(ids::kPlanSection);
    EXPECT_EQ(palette.m_pPendingDocument, nullptr);
    EXPECT_TRUE(TakeSentCommands().empty());
    // Clearing the pointer plays the end of the drag. With no drag left, the next press sends the
    // remembered command and forgets it, and the one after that falls back to the ordinary section
    // command.
    palette.m_pDrag = nullptr;
    Press(ids::kLinkedSection);
    EXPECT_TRUE(palette.m_strPendingCommand.empty());
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_KDUCT_CURSEC "}));
    Press(ids::kLinkedSection);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_KDUCT_CONST "}));
}


TEST_F(KDuctPaletteWindowTest, AKindWithoutSomeOfItsTablesKeepsWhatTheyWouldSet)
{
    // A kind whose only name has no name table, whose first material has no part table and whose
    // second has a part table and a product file of two fields.
    const fs::path name = Installation() / "Parts" / "経路" / "vez配管" / "試験" / "甲";
    fs::create_directories(name / "材A");
    fs::create_directories(name / "材B");
    // Two levels up from the name folder is the route folder, whose order file decides which kinds
    // are listed and in what order. The new kind is added at the fourth place, so the first one
    // applied on opening stays the same.
    std::ofstream(name.parent_path().parent_path() / "vez配管.odr", std::ios::binary)
        << "角ダクト|1\n丸ダクト|2\nその他|3\n試験|4\n";
    std::ofstream(name / "甲.odr", std::ios::binary) << "材A|1\n材B|2\n";
    // The row holds pairs of item and value after its first two columns: level 1200 and diameter
    // 200. Both differ from 2500 and 150, so a table that was read cannot be mistaken for one that
    // was not.
    std::ofstream(name / "材B" / "材B.csv", std::ios::binary)
        << "甲|試験|S401|1200|S120|200|\n";
    // The heading names three columns, but the row fills only the first two. The missing line type
    // has to leave the palette's earlier one alone instead of making it empty.
    std::ofstream(name / "材B" / "材B.pro", std::ios::binary)
        << "製品ファイル\n製品名|線幅|線種|\n甲|18|\n";
    host::ClearFileCache();
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    Choose(ids::kKindList, L"丸ダクト");
    // The round kind is chosen first to give the palette known values. What the incomplete kind
    // does not set has to come through with exactly these.
    ASSERT_EQ(palette.m_strFL, L"2500");
    const std::wstring linetype = palette.m_strSingleLinetype;
    ASSERT_FALSE(linetype.empty());

    Choose(ids::kKindList, L"試験");
    ASSERT_EQ(palette.m_useRows.size(), 1u);
    // Without a name table there is still one row, with a blank placeholder as its code. The use
    // code taken from it is empty, so the blanks do not get into the records of drawn parts.
    EXPECT_EQ(palette.m_useRows[0][0], L"    ");
    EXPECT_EQ(palette.m_strUseCode, L"");
    EXPECT_EQ(FlexItems(ids::kMaterialList), (std::vector<std::wstring>{L"材A", L"材B"}));
    // The first material has no part table: FL and D stay.
    EXPECT_EQ(palette.m_strFL, L"2500");
    EXPECT_EQ(palette.m_strSizeD, L"150");
    // The second's table sets them; its product file gives the weight and keeps the linetype.
    Choose(ids::kMaterialList, L"材B");
    EXPECT_EQ(palette.m_strFL, L"1200");
    EXPECT_EQ(palette.m_strSizeD, L"200");
    EXPECT_EQ(palette.m_strSingleLineweight, L"18");
    EXPECT_EQ(palette.m_strSingleLinetype, linetype);
}


TEST_F(KDuctPaletteWindowTest, TheDetailSettingsScaleTheEnginesSymbols)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    duct::flex::KDuctEngineState& engine = duct::flex::KDuctEngine();
    // The display factor is this base factor times the multiplier of the dialog, 1.5 × 2 = 3. The
    // other value, 7, is only there to show whether it is reset to 0, which makes the preview
    // count as out of date.
    engine.scaleFactor = 1.5;
    engine.lastDisplayFactor = 7.0;
    // The input is queued before the button is pressed, because the press returns only after the
    // dialog has closed. The last queued action has to be one that closes it.
    const auto queue = [](int id, host::UiVerb verb, std::variant<std::monostate, int, std::wstring> value) {
        host::InputQueue::Get().Push(host::UiAction{
            .windowCaption = L"詳細設定", .controlId = id, .verb = verb, .value = std::move(value)});
    };
    // OK with 2: the multiplier, the display factor and the stale-preview value follow.
    palette.m_detailMultiplier = 0.0;
    queue(duct::duct_details::kScaleEdit, host::UiVerb::Set, std::wstring(L"2"));
    queue(host::kIdOk, host::UiVerb::Click, {});
    Press(ids::kDetail);
    EXPECT_DOUBLE_EQ(palette.m_detailMultiplier, 2.0);
    EXPECT_DOUBLE_EQ(engine.displayFactor, 3.0);
    EXPECT_DOUBLE_EQ(engine.lastDisplayFactor, 0.0);
    // Cancel keeps all of them.
    engine.lastDisplayFactor = 7.0;
    queue(duct::duct_details::kScaleEdit, host::UiVerb::Set, std::wstring(L"5"));
    queue(host::kIdCancel, host::UiVerb::Click, {});
    Press(ids::kDetail);
    EXPECT_DOUBLE_EQ(palette.m_detailMultiplier, 2.0);
    EXPECT_DOUBLE_EQ(engine.displayFactor, 3.0);
    EXPECT_DOUBLE_EQ(engine.lastDisplayFactor, 7.0);
    // Input left over in the queue would be played into the next dialog that a test opens, so the
    // queue is emptied.
    host::InputQueue::Get().Clear();
}


TEST_F(KDuctPaletteWindowTest, TheSectionOfTheRouteJustDrawnContinuesTheDrawing)
{
    UseFlexSettings("SECTION_ALL_CREATE=NO");
    CKDuctPaletteWindow& palette = OpenFlex();
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const host::ObjectId first =
        route.Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2,
                    {{L"S016", L"MARU"}, {L"S401", L"2700"}, {L"$P0K", L"1"}});
    const host::ObjectId last =
        route.Piece(L"RT-F02", {1000, 0, 0}, {1000, 1500, 0}, 2,
                    {{L"S016", L"MARU"}, {L"S401", L"2700"}, {L"$P0K", L"1"}});
    (void)route.Group(L"*", {first, last});
    auto& manager = host::DocumentManager::Get();
    host::Document* section = manager.Adopt(host::Database::CreateDefault());
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc));
    const SecSection record{L"A", section, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(doc, &record));
    ASSERT_EQ(manager.SetCurrent(*doc), host::Status::Ok);
    std::vector<host::ObjectIdList> handed;
    SectionMakerRegistry().flexDuctDrawer = [&](SectionDrawing& drawing, SectionWork&) {
        handed.push_back(drawing.objects);
    };
    (void)TakeSentCommands();
    // Without a drawn route nothing happens.
    palette.m_routePartIds.clear();
    // With an empty part list the call has no last piece to start from. It returns before it hands
    // anything to the section and before it queues the drawing command.
    flexduct::KDuctSectionOfLastRoute();
    EXPECT_TRUE(handed.empty());
    EXPECT_TRUE(TakeSentCommands().empty());
    // The route's group goes to the section; the drawing goes on from the last piece's end.
    palette.m_routePartIds = {first, last};
    flexduct::KDuctSectionOfLastRoute();
    ASSERT_EQ(handed.size(), 1u);
    // The parts come from the route's group, whose order is not promised, so they are compared as
    // a set.
    EXPECT_EQ(std::set<host::ObjectId>(handed[0].begin(), handed[0].end()),
              (std::set<host::ObjectId>{first, last}));
    EXPECT_EQ(TakeSentCommands(),
              (std::vector<std::wstring>{L"KX_MAKE_KATOU ", L"1000.000000,1500.000000 "}));
    SectionMakerRegistry().flexDuctDrawer = nullptr;
    // The start object of a drag is kept in a static of CDrag. Continuing the route has set it, so
    // it is cleared before another test begins a drag.
    CDrag::InitObjID(host::ObjectId{}, host::Point3d{}, 0);
}

TEST_F(KDuctPaletteWindowTest, TheRiserEndIsBuiltWithTheFittingFlagAndGivesTheEngineItsStateBack)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const host::ObjectId piece =
        route.Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2,
                    {{L"S016", L"MARU"}, {L"S401", L"2700"}, {L"$P0K", L"1"}});
    (void)route.Group(L"*", {piece});
    auto& engine = duct::flex::KDuctEngine();
    // The value 7 is not one the build would leave behind by itself, so finding it again
    // afterwards shows that the earlier value was put back. The part-type mode is treated
    // differently and keeps what the build gave it.
    KDuctCore_SetFittingFlag(7);
    KDuctCore_SetPartTypeMode(0);
    const host::ObjectId earlierEnd = piece;
    KDuctCore_SetRiserEndAdded(0, earlierEnd);
    // Holding the queue has to start before the build. The models are then collected instead of
    // being made, and their order can be read afterwards.
    HoldQueued3DModels();
    duct::controls::SetCheck(FlexItem(ids::kLineToggle), true);
    palette.m_routePartIds = {piece};
    palette.m_riserEnd = 1;
    const host::ObjectId fitting = flexduct::BuildFlexRiserEnd(palette);
    ASSERT_FALSE(fitting.IsNull());
    ASSERT_EQ(palette.m_routePartIds.size(), 3u);
    const host::ObjectId routeEnd = palette.m_routePartIds[0];
    const host::ObjectId stand = palette.m_routePartIds[2];
    // The fitting flag and the riser-end mark are as they were; the part-type mode stays 1.
    EXPECT_EQ(KDuctCore_GetFittingFlag(), 7);
    EXPECT_EQ(KDuctCore_GetPartTypeMode(), 1);
    EXPECT_EQ(engine.riserEndAdded, 0);
    EXPECT_EQ(engine.riserEndId, earlierEnd);
    // The 3D models of the vertical piece, the route's end and the fitting, in that order.
    EXPECT_EQ(TakeQueued3DModels(), (host::ObjectIdList{stand, routeEnd, fitting}));
    // Both values are globals of the engine. The 7 and the 1 left in them would otherwise affect
    // how parts are made in the tests that follow.
    KDuctCore_SetFittingFlag(0);
    KDuctCore_SetPartTypeMode(0);
}

TEST_F(KDuctPaletteWindowTest, AFittingTheEngineCannotMakeLeavesTheRiserPieceAtLevelZero)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const host::ObjectId piece =
        route.Piece(L"RT-F01", {0, 0, 0}, {1000, 0, 0}, 2,
                    {{L"S016", L"MARU"}, {L"S120", L"200"}, {L"S401", L"2700"},
                     {L"$P0K", L"1"}});
    const host::ObjectId group = route.Group(L"*", {piece});
    // A request no fitting is known for.
    palette.m_routePartIds = {piece};
    palette.m_riserEnd = -1;
    EXPECT_TRUE(flexduct::BuildFlexRiserEnd(palette).IsNull());
    EXPECT_EQ(palette.m_riserEnd, 0);
    // There are two parts instead of three: the route piece and the vertical piece, with no place
    // kept for the missing fitting. Code that reads the list by index has to allow for this
    // shorter form.
    ASSERT_EQ(palette.m_routePartIds.size(), 2u);
    // The piece stays as it was; the vertical piece starts at 0, unturned by the route, and
    // joins its group.
    EXPECT_EQ(palette.m_routePartIds[0], piece);
    for (const host::ObjectId stand : {palette.m_routePartIds[1]}) {
        EXPECT_EQ(KDuctCore_GetPartKind(stand), 5);
        EXPECT_EQ(CAttributeData().GetValueAttID(stand, L"S401"), L"0");
        EXPECT_EQ(RuleComn_getGroupID(stand, 2), group);
        auto reference = host::OpenForRead<host::BlockReference>(stand);
        ASSERT_TRUE(reference);
        // The rotation is only the fixed quarter turn, 0 + 90. A fitting would have added the
        // riser's own turn, such as the 180 of the downward one.
        EXPECT_NEAR(reference->RotationRad() * 180.0 / 3.14159265358979323846, 90.0, 1e-6);
    }
}

TEST_F(KDuctPaletteWindowTest, StubMarksTakeTheStubStyleOfTheSettings)
{
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    {
        auto layers = doc->GetDatabase().OpenForWrite<host::LayerTable>(
            doc->GetDatabase().LayerTableId());
        // The layer has to exist before a line can be placed on it, and adding it twice would
        // fail. It is added in a scope of its own, so the layer table is closed before the parts
        // are made.
        if (!layers->Has(KXSLENDER_LAYER))
            ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(KXSLENDER_LAYER)));
    }
    // The option is a colour and, if present, a weight after the comma. The colour decides: if it
    // is missing, no number or negative, nothing is changed, even with a valid 13 behind it.
    // Colour 0 is a valid index, and a colour alone leaves the weight by layer.
    const struct {
        const char* what;
        int stubFlag;
        const char* option;
        int changed;
        int colour;  // of the stub mark afterwards (it starts at 256, by layer)
        host::LineWeight weight;
    } cases[] = {
        {"stubs off", 0, "HIGE_LAYER=3,13", 0, 256, host::LineWeight::ByLayer},
        {"colour and weight", 1, "HIGE_LAYER=3,13", 1, 3, host::LineWeight::W013},
        {"colour alone", 1, "HIGE_LAYER=5", 1, 5, host::LineWeight::ByLayer},
        {"colour 0", 1, "HIGE_LAYER=0", 1, 0, host::LineWeight::ByLayer},
        {"no number", 1, "HIGE_LAYER=abc,13", 0, 256, host::LineWeight::ByLayer},
        {"a negative number", 1, "HIGE_LAYER=-1,13", 0, 256, host::LineWeight::ByLayer},
        {"no option", 1, "", 0, 256, host::LineWeight::ByLayer},
    };
    double x = 0.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseFlexSettings(c.option);
        duct::flex::KDuctEngine().whiskerFlag = c.stubFlag;
        kxcomn_test::PartSpec spec;
        spec.name = L"RBSLU-F01";
        spec.at = {x += 1000.0, 0, 0};
        // Each part gets one line on the stub layer and one on layer "1". The second serves as the
        // control: it has to keep colour 256 in every case.
        spec.codeLayerLines = {{KXSLENDER_LAYER, {100, 0, 0}}, {L"1", {0, 100, 0}}};
        const host::ObjectId part = route.Place(spec);
        EXPECT_EQ(KDuctCore_MoveStubMembers(part), c.changed);
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        ASSERT_TRUE(block);
        int stubs = 0;
        // The marks are members of the block definition, so the style is read from the block
        // record and not from the reference placed in the drawing.
        for (const host::ObjectId id : block->EntityIds()) {
            auto member = host::OpenForRead<host::Entity>(id);
            ASSERT_TRUE(member);
            if (member->Layer() == KXSLENDER_LAYER) {
                ++stubs;
                EXPECT_EQ(member->ColorIndex(), c.colour);
                EXPECT_EQ(member->GetLineWeight(), c.weight);
            } else if (member->Layer() == L"1") {
                // Other members are never touched.
                EXPECT_EQ(member->ColorIndex(), 256);
            }
        }
        // The checks on colour and weight sit inside a condition. This count shows that the stub
        // line was really met once, so they cannot have been skipped.
        EXPECT_EQ(stubs, 1);
    }
    duct::flex::KDuctEngine().whiskerFlag = 0;
    // Not a block reference: nothing.
    EXPECT_EQ(KDuctCore_MoveStubMembers(host::ObjectId{}), 0);
}

TEST_F(KDuctPaletteWindowTest, TheRouteEndGroupsTheRouteAndFinishesItsPieces)
{
    UseFlexSettings("");
    CKDuctPaletteWindow& palette = OpenFlex();
    kxcomn_test::RouteDrawingBuilder route(doc->GetDatabase());
    const auto item = [](host::ObjectId id, const wchar_t* name) {
        return CAttributeData().GetValueAttID(id, name);
    };
    const auto send = [&](host::MessageId id, dragdata& data) {
        return host::Send(palette.Handle(), id, 0, reinterpret_cast<host::LParam>(&data));
    };
    // Pieces whose records no longer match what was drawn.
    const auto drawnRoute = [&](double y) {
        // The first piece is given a level with six decimals and the length 1, though it is 1000
        // long. Finishing a piece cleans the first to 2700 and takes the second from the drawn
        // points, so either item shows whether it has happened.
        return host::ObjectIdList{
            route.Piece(L"RT-F01", {0, y, 0}, {1000, y, 0}, 2,
                        {{L"S016", L"MARU"}, {L"S401", L"2700.000000"}, {L"S304", L"1"},
                         {L"$P0K", L"1"}}),
            route.Piece(L"RT-F02", {1000, y, 0}, {1000, y + 1500, 0}, 2,
                        {{L"S016", L"MARU"}, {L"S401", L"2700"}, {L"$P0K", L"1"}})};
    };

    // Enter: one route group, and the pieces finished at once.
    const host::ObjectIdList entered = drawnRoute(0.0);
    palette.m_routePartIds = entered;
    palette.m_routeGroupIds.clear();
    dragdata data;
    data.status = -1;
    EXPECT_EQ(send(DRAGMSG_ACCEPT, data), 0);
    const host::ObjectId group = RuleComn_getGroupID(entered[0], 2);
    ASSERT_FALSE(group.IsNull());
    EXPECT_EQ(RuleComn_getGroupID(entered[1], 2), group);
    // The length comes from the end points, 1000 for the first piece and 1500 for the second,
    // which had no length item before. The level is kept and only rewritten without its decimals.
    EXPECT_EQ(item(entered[0], L"S304"), L"1000");
    EXPECT_EQ(item(entered[0], L"S401"), L"2700");
    EXPECT_EQ(item(entered[1], L"S304"), L"1500");
    // Nothing is left for after the drag.
    EXPECT_TRUE(flexduct::FinishFlexRouteAfterDrag(palette).IsNull());

    // A route callback ending the route at an entered point: the same end, the side mode kept.
    const std::vector<KDuctRouteCallback> callbacks =
        duct::flex::KDuctRouteCallbacks();
    duct::flex::ClearKDuctRouteCallbacks();
    duct::flex::AppendKDuctRouteCallback(
        [](dragdata*, host::ObjectIdList&, CKDuctView*, int accepted) { return accepted; });
    const host::ObjectIdList ended = drawnRoute(10000.0);
    palette.m_routePartIds = ended;
    palette.m_routeGroupIds.clear();
    palette.m_sideAlignMode = 3;
    palette.m_controlMode = 0;
    data.status = 0;
    EXPECT_EQ(send(DRAGMSG_ACCEPT, data), 0);
    duct::flex::ClearKDuctRouteCallbacks();
    // The earlier callbacks are put back in their old order, since the list is shared by the whole
    // process and is worked through by later drags.
    for (const KDuctRouteCallback callback : callbacks)
        duct::flex::AppendKDuctRouteCallback(callback);
    EXPECT_FALSE(RuleComn_getGroupID(ended[0], 2).IsNull());
    EXPECT_EQ(RuleComn_getGroupID(ended[1], 2), RuleComn_getGroupID(ended[0], 2));
    EXPECT_EQ(item(ended[0], L"S304"), L"1000");
    EXPECT_EQ(palette.m_controlMode, 2);
    // A route that ends at an entered point keeps the chosen side, whereas ending it with Enter
    // alone sets it back to the centre. The controls are released in both cases.
    EXPECT_EQ(palette.m_sideAlignMode, 3);
    data.status = -1;

    // Escape: grouped at once, finished only after the riser end, the cut-back piece too.
    const host::ObjectIdList escaped = drawnRoute(5000.0);
    palette.m_routePartIds = escaped;
    palette.m_routeGroupIds.clear();
    EXPECT_EQ(send(DRAGMSG_CANCEL, data), 0);
    EXPECT_FALSE(RuleComn_getGroupID(escaped[0], 2).IsNull());
    EXPECT_EQ(RuleComn_getGroupID(escaped[1], 2), RuleComn_getGroupID(escaped[0], 2));
    // The length is still the wrong 1, although the group already exists. Finishing waits here
    // because the riser is going to replace the last piece, and its new length is not known before
    // that.
    EXPECT_EQ(item(escaped[0], L"S304"), L"1");
    palette.m_riserEnd = 1;
    const host::ObjectId fitting = flexduct::FinishFlexRouteAfterDrag(palette);
    ASSERT_FALSE(fitting.IsNull());
    EXPECT_EQ(item(escaped[0], L"S304"), L"1000");
    EXPECT_EQ(item(escaped[0], L"S401"), L"2700");
    // The list now holds the first piece, the cut-back last piece, the fitting and the vertical
    // piece. Index 1 is a new object, so the old id of the last piece no longer stands for the
    // route's end.
    const host::ObjectId cut = palette.m_routePartIds[1];
    EXPECT_NE(cut, escaped[1]);
    host::Point3d from;
    host::Point3d to;
    ASSERT_EQ(RuleComn_rootPoint(cut, from, to, false), 0);
    // The expected length is worked out from the piece as it lies in the drawing and cut to a
    // whole number. Being shorter than 1500, it shows that the finishing ran after the cut and not
    // before it.
    EXPECT_EQ(item(cut, L"S304"),
              host::Format(L"%d", static_cast<int>(from.DistanceTo(to))));
    EXPECT_LT(from.DistanceTo(to), 1500.0);
    // The riser's vertical piece keeps its own length text.
    EXPECT_EQ(item(palette.m_routePartIds.back(), L"S304"), L"-");
}

}  // namespace
}  // namespace tarvo::testing

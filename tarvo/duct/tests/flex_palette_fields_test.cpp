// The flexible-duct palette's level and size fields as the route engine reads and writes them:
// the FL list from a text and from a level, the sizes read at a drag, the current line style
// from a part's link record and the sizes taken from a fitting.
#include "tarvo/flexduct/flex_palette_fields.h"

#include "hostutil/xdata_core.h"
#include "kduct_fixture.h"
#include "kxcomn/data/current_properties.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/flex_route_values.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

// The handler is a free function and cannot see the fixture, so the commands it gets collect in
// this function-local static. The list outlives a test, which is why SetUp empties it.
std::vector<std::pair<int, int>>& PaletteFieldCommands()
{
    static std::vector<std::pair<int, int>> sent;
    return sent;
}

// Pairs are kept as notification first, control second, so {1, 11027} in a check means
// notification 1 from control 11027.
void RecordPaletteFieldCommand(CKDuctView& /*palette*/, int notification, int control)
{
    PaletteFieldCommands().emplace_back(notification, control);
}

// A test starts from three levels with the second, 2800, both selected in the list and shown in
// m_strFL. The two must agree, since the tests tell a repeated level from a new one by comparing
// against them.
class FlexPaletteFields : public KDuctTest {
protected:
    void SetUp() override
    {
        KDuctTest::SetUp();
        // KDuctEngine() hands out one shared state, so values left by an earlier test would show
        // up here without this reset.
        duct::flex::KDuctEngine() = {};
        PaletteFieldCommands().clear();
        KDuctCore_SetPaletteCommandHandler(&RecordPaletteFieldCommand);
        palette.m_flList.items = {L"2500", L"2800", L"FL+3000"};
        palette.m_flList.selection = 1;
        palette.m_strFL = L"2800";
    }
    void TearDown() override
    {
        // The handler goes before the base tears down, so neither that step nor a later test can
        // add to the recorded commands.
        KDuctCore_SetPaletteCommandHandler(nullptr);
        KDuctTest::TearDown();
    }
};

TEST_F(FlexPaletteFields, TheLevelComboTellsThePaletteOnlyOfANewLevel)
{
    // 2800.9 is cut to 2800, which equals the text in m_strFL; the level is still stored in the
    // engine, but no command is sent and the selection stays.
    KDuctCore_SetLevelCombo(2800.9, palette);
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().currentLevel, 2800);
    EXPECT_TRUE(PaletteFieldCommands().empty()) << "the FL already shows 2800";
    EXPECT_EQ(palette.m_flList.selection, 1);

    // 2500.4 becomes 2500, found at index 0. Text and selection move there and the first command
    // is sent.
    KDuctCore_SetLevelCombo(2500.4, palette);
    EXPECT_EQ(palette.m_strFL, L"2500");
    EXPECT_EQ(palette.m_flList.selection, 0);
    EXPECT_EQ(PaletteFieldCommands(), (std::vector<std::pair<int, int>>{{1, 11027}}));

    // -150.6 separates cutting from flooring, which would give -151. No entry matches -150, so it
    // is appended as the fourth and selected. The recorded list was not cleared in between, hence
    // two commands in total.
    KDuctCore_SetLevelCombo(-150.6, palette);
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().currentLevel, -150) << "cut toward zero";
    EXPECT_EQ(palette.m_strFL, L"-150");
    ASSERT_EQ(palette.m_flList.items.size(), 4u) << "a missing level is added";
    EXPECT_EQ(palette.m_flList.SelectedText(), L"-150");
    EXPECT_EQ(PaletteFieldCommands().size(), 2u);
}

// Unlike the level combo, this call takes text, keeps it as given and sends no command, even when
// the selection changes.
TEST_F(FlexPaletteFields, TheHeightComboSelectsTheFirstEntryBeginningWithTheText)
{
    // "fl+3" matches "FL+3000" at index 2, yet m_strFL keeps the typed text and is not completed
    // to the entry's own.
    KDuctCore_SetHeightCombo(L"fl+3", palette);
    EXPECT_EQ(palette.m_flList.selection, 2) << "begins with, ignoring case";
    EXPECT_EQ(palette.m_strFL, L"fl+3");
    // No entry begins with "1200", so it is appended after the three levels and selected at index
    // 3.
    KDuctCore_SetHeightCombo(L"1200", palette);
    EXPECT_EQ(palette.m_flList.items.back(), L"1200");
    EXPECT_EQ(palette.m_flList.selection, 3);
    EXPECT_EQ(palette.m_strFL, L"1200");
    EXPECT_TRUE(PaletteFieldCommands().empty());
}

TEST_F(FlexPaletteFields, TheSizesReadRoundTheLevelHalfAwayFromZero)
{
    struct Case {
        const wchar_t* fl;
        int level;
    };
    // Ties move away from zero: 1249.5 gives 1250 and -1249.5 gives -1250, where adding a half and
    // flooring would give -1249. This differs from the level combo, which cuts the fraction off.
    for (const Case& c : {Case{L"1249.5", 1250}, Case{L"-1249.5", -1250}, Case{L"1249.4", 1249}}) {
        SCOPED_TRACE(host::ToUtf8(c.fl));
        palette.m_strFL = c.fl;
        palette.m_strSizeW = L"400";
        palette.m_strSizeH = L"250";
        palette.m_strSizeD = L"150";
        palette.m_strRadius = L"300";
        // The flag starts at 9, so the 0 checked below must have been written by the call; the
        // sizes start at 0 for the same reason.
        int flag = 9, width = 0, height = 0, diameter = 0, level = 0, typeNo = 0, radius = 0;
        EXPECT_EQ(KDuctCore_GetPaletteSizes(palette, flag, width, height, diameter, level, typeNo,
                                            radius),
                  0);
        EXPECT_EQ(flag, 0);
        EXPECT_EQ(level, c.level);
        // The centre height text has to round as the size reader does, or the palette and the
        // route would differ by one at a tie.
        EXPECT_EQ(KDuctCore_GetCenterHeightText(palette), std::to_wstring(c.level));
        EXPECT_EQ(std::vector<int>({width, height, diameter, radius}),
                  std::vector<int>({400, 250, 150, 300}));
    }
}

TEST_F(FlexPaletteFields, TheLineStyleComesFromTheLinkRecordByTheLineBox)
{
    // Counting from 0 between the bars, fields 6 and 7 hold CONTINUOUS and 30, and fields 8 and 9
    // hold HIDDEN and 25.
    const host::ObjectId part = builder->Place({.name = L"RT-001", .at = {0, 0, 0}});
    ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK",
                                          {L"1|||||A|CONTINUOUS|30|HIDDEN|25|1|"}),
              hostutil::XDataWrite::Written);
    // This record ends at field 8. It does hold a full pair in fields 6 and 7, but is refused all
    // the same, so the length is checked before a pair is chosen.
    const host::ObjectId short_ = builder->Place({.name = L"RT-002", .at = {0, 0, 0}});
    ASSERT_EQ(hostutil::WriteXDataStrings(short_, L"KX_LINK", {L"1|||||A|HIDDEN|50|HIDDEN"}),
              hostutil::XDataWrite::Written);

    // Taken before the refused calls, to show that a result of -1 leaves both current properties
    // as they were.
    const std::wstring linetype = KxComn_GetCurCeltype();
    const std::wstring lineweight = KxComn_GetCurLineWeight();
    EXPECT_EQ(KDuctCore_SetCurrentLineStyle(short_, palette), -1) << "nine fields";
    EXPECT_EQ(KxComn_GetCurCeltype(), linetype);
    EXPECT_EQ(KxComn_GetCurLineWeight(), lineweight);
    EXPECT_EQ(KDuctCore_SetCurrentLineStyle(host::ObjectId{}, palette), -1);

    // With the toggle off, the pair in fields 6 and 7 is used; turning it on below moves to the
    // second pair of the same record.
    palette.m_lineToggle = false;
    EXPECT_EQ(KDuctCore_SetCurrentLineStyle(part, palette), 0);
    EXPECT_TRUE(host::EqualCaseless(KxComn_GetCurCeltype(), L"CONTINUOUS"));
    EXPECT_EQ(KxComn_GetCurLineWeight(), L"30");
    palette.m_lineToggle = true;
    EXPECT_EQ(KDuctCore_SetCurrentLineStyle(part, palette), 0);
    EXPECT_EQ(KxComn_GetCurLineWeight(), L"25") << "fields 8 and 9 with double lines";
}

TEST_F(FlexPaletteFields, AFittingGivesItsPortSizesAndDiameterWhenItHasOne)
{
    auto& engine = duct::flex::KDuctEngine();
    const host::ObjectId plain =
        builder->PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 3);
    ASSERT_EQ(hostutil::WriteXDataStrings(plain, L"KX_DUCTPARA", {L"VsNo:1", L"W1:400", L"H1:250"}),
              hostutil::XDataWrite::Written);
    palette.m_strSizeD = L"175";
    // Text, shown and current all start at 175, so a diameter cleared or overwritten for lack of
    // D1 would be noticed in each of them.
    engine.shown.diameter = engine.current.diameter = 175;
    KDuctCore_TakeFittingSizes(plain, palette, {0, 0, 0});
    EXPECT_EQ(palette.m_strSizeD, L"175") << "no D1: the diameter fields stay";
    EXPECT_EQ(engine.shown.diameter, 175);
    EXPECT_EQ(engine.current.diameter, 175);
    EXPECT_EQ(engine.fittingType, 1);

    const host::ObjectId round =
        builder->PartAt(L"RBL-2", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}}, 3);
    ASSERT_EQ(hostutil::WriteXDataStrings(round, L"KX_DUCTPARA", {L"VsNo:1", L"D1:200", L"D2:150"}),
              hostutil::XDataWrite::Written);
    // The point given is the second connection point, yet D1 still fills the text, shown, current
    // and runA, while D2 goes to runB.
    KDuctCore_TakeFittingSizes(round, palette, {1000, 0, 0});
    EXPECT_EQ(palette.m_strSizeD, L"200");
    EXPECT_EQ(std::vector<int>({engine.shown.diameter, engine.current.diameter,
                                engine.runA.diameter, engine.runB.diameter}),
              std::vector<int>({200, 200, 200, 150}));
}

TEST_F(FlexPaletteFields, TheSizesByShapeProgramTakeTheArmsDiameter)
{
    auto& engine = duct::flex::KDuctEngine();
    struct Case {
        const wchar_t* program;
        int arm;
        int diameter;
        int fourth;
    };
    // Only LJD440 follows the arm here: arms 0, 1 and 2 take D1 300, D2 250 and D3 200. runB then
    // gets D1 when arm 1 took D2, and D2 otherwise. LJD461, LJD100 and a record with no program
    // item keep D1 whatever the arm.
    const Case cases[] = {
        {L"複線PG:LJD440", 0, 300, 250}, {L"複線PG:LJD440", 1, 250, 300},
        {L"複線PG:LJD440", 2, 200, 250}, {L"複線PG:LJD461", 1, 300, 250},
        {L"複線PG:LJD100", 2, 300, 250}, {L"VsNo:1", 1, 300, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << host::ToUtf8(c.program) << " arm " << c.arm);
        engine = {};
        // The three texts start as "x", so a size left over from the previous case cannot pass for
        // one just written.
        palette.m_strSizeW = palette.m_strSizeH = palette.m_strSizeD = L"x";
        const host::ObjectId tee =
            builder->PartAt(L"RBT-1", {0, 0, 0}, {{0, 0, 0}, {1000, 0, 0}, {500, 500, 0}}, 3);
        ASSERT_EQ(hostutil::WriteXDataStrings(tee, L"KX_DUCTPARA",
                                              {L"VsNo:1", c.program, L"W1:400", L"H1:250",
                                               L"D1:300", L"D2:250", L"D3:200"}),
                  hostutil::XDataWrite::Written);
        KDuctCore_TakeFittingSizesByCode(tee, palette, c.arm);
        EXPECT_EQ(palette.m_strSizeW, L"400");
        EXPECT_EQ(palette.m_strSizeH, L"250");
        EXPECT_EQ(palette.m_strSizeD, std::to_wstring(c.diameter));
        EXPECT_EQ(std::vector<int>({engine.shown.diameter, engine.current.diameter,
                                    engine.runA.diameter, engine.runB.diameter}),
                  std::vector<int>({c.diameter, c.diameter, c.diameter, c.fourth}));
    }
    // Without D1 the diameter fields stay.
    const host::ObjectId plain = builder->PartAt(L"RBL-1", {0, 0, 0}, {{0, 0, 0}}, 3);
    // With W1 alone in the record, only the width text changes; the height keeps its "kept" and
    // the diameter its 175, as missing items do not clear fields.
    ASSERT_EQ(hostutil::WriteXDataStrings(plain, L"KX_DUCTPARA", {L"VsNo:1", L"W1:500"}),
              hostutil::XDataWrite::Written);
    engine = {};
    engine.shown.diameter = 175;
    palette.m_strSizeD = L"175";
    palette.m_strSizeH = L"kept";
    KDuctCore_TakeFittingSizesByCode(plain, palette, 0);
    EXPECT_EQ(palette.m_strSizeW, L"500");
    EXPECT_EQ(palette.m_strSizeH, L"kept");
    EXPECT_EQ(palette.m_strSizeD, L"175");
    EXPECT_EQ(engine.shown.diameter, 175);
}

}  // namespace
}  // namespace tarvo::testing

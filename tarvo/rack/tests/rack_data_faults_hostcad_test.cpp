// The cable-rack palette and its routes in hostcad with Tarvo.arx on a copy of the sample
// installation with one file of its product data damaged: the palette's lists, its kind table,
// the route-layer table and the part tables of the rack's pieces and fittings each say what is
// wrong, naming the file (and line and field), once, before the palette or the route goes on
// without what the file left out.
#include "tarvo/app/tests/damaged_sample_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// The palette opened on an empty drawing, the 強電 trunk lines' main-beam rack 300 x 100 at FL
// 2500 chosen as the rack-route job chooses it.
constexpr char kChooseRack[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n"
    "KX_VIEW_CRACK\n@esc\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 609 select \"強電\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 610 select \"幹線設備\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 601 select \"親桁\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 602 select \"水平\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 603 select \"300\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 604 select \"100\"\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 605 set \"2500\"\n";

// Then an L-shaped run with a horizontal bend at its corner, and a branch from the middle of its
// first piece on a tee.
constexpr char kDrawBendAndTee[] =
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 606 click\n0,0\n@move 2500,0\n@move 5000,0\n5000,0\n@move 5000,2000\n"
    "@move 5000,4000\n5000,4000\n\n"
    "@ui \"ｹｰﾌﾞﾙﾗｯｸ\" 606 click\n@click 2500,0 shift\n@move 2500,-1500\n@move 2500,-3000\n"
    "2500,-3000\n\n";

using RackDataFaultsHostcadTest = DamagedSampleJobTest;

TEST_F(RackDataFaultsHostcadTest, APaletteTableThatCannotBeUsedIsSaidWithItsFileAndLine)
{
    constexpr char kWidths[] = "System/材質/ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(幅).siz";
    constexpr char kHeights[] = "System/材質/ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(高さ).siz";
    constexpr char kLevels[] = "System/材質/ｹｰﾌﾞﾙﾗｯｸ取付け高さﾃｰﾌﾞﾙ.siz";
    constexpr char kKinds[] = "System/材質/ｹｰﾌﾞﾙﾗｯｸ/種別・材質.csv";
    constexpr char kLayers[] = "System/経路画層.lay";
    const DamageCase cases[] = {
        // The width chosen is a line the list leaves out: the line is said before the choice
        // is refused.
        {{kWidths, Damage::Edited, L"\r\n300\r\n", L"\r\nabc\r\n"},
         "ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(幅).siz:4: field 1 (width): \"abc\" is no whole number from 1 to "
         "10000; this and later such lines are passed over"},
        {{kWidths, Damage::Edited, L"\r\n300\r\n", L"\r\n1e999\r\n"},
         "ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(幅).siz:4: field 1 (width): \"1e999\" is no whole number"},
        {{kWidths, Damage::Edited, L"\r\n300\r\n", L"\r\n300|x|x\r\n"},
         "ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(幅).siz:4: field 1 (width): \"300|x|x\" is no whole number"},
        // Cut at a line's end after its default: the default is listed alone.
        {{kWidths, Damage::Truncated},
         "ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(幅).siz:1: the default width 400 is not listed after it; it stays "
         "the first item"},
        {{kHeights, Damage::Truncated},
         "ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(高さ).siz:2: the last row has no line end; the file looks cut short"},
        // No height of the file is one: the first is said, and that the built-in list stands in.
        {{kHeights, Damage::Edited, L"0\r\n", L"0|x|x\r\n"},
         "ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(高さ).siz: no height listed; the palette lists its built-in heights"},
        {{kHeights, Damage::Edited, L"50", L"abc"},
         "ｹｰﾌﾞﾙﾗｯｸｻｲｽﾞﾃｰﾌﾞﾙ(高さ).siz:2: field 1 (height): \"abc\" is no whole number"},
        // A level that is no height is no item of the list, which the palette would show whole.
        {{kLevels, Damage::Edited, L"2500", L"1e999"},
         "ｹｰﾌﾞﾙﾗｯｸ取付け高さﾃｰﾌﾞﾙ.siz:1: field 1 (mounting level): \"1e999\" is no number from "
         "-100000 to 100000"},
        {{kKinds, Damage::Missing}, "種別・材質.csv: not found; the palette lists no rack kinds"},
        {{kKinds, Damage::Edited, L"|K1\r\n", L"|K1|x|x\r\n"},
         "種別・材質.csv:2: 5 fields, 3 are expected (kind|material|code); this and later such "
         "rows "
         "are passed over"},
        // The category chosen takes its layer from the route-layer table.
        {{kLayers, Damage::Missing}, "経路画層.lay: not found; routes keep the current layer"},
        {{kLayers, Damage::Emptied}, "経路画層.lay: no layer row; routes keep the current layer"},
        {{kLayers, Damage::Edited, L"_KX_ラック幹線|32|", L"_KX_ラック幹線|abc|"},
         "経路画層.lay:14: field 2 (colour): \"abc\" is no whole number from 0 to 256; the row is "
         "passed over"},
        {{kLayers, Damage::Edited, L"|data\\Parts\\経路\\配線\\強電|",
          L"|..\\..\\data\\Parts\\経路\\配線\\強電|"},
         "経路画層.lay:13: field 7 (kind folder): \"..\\..\\data\\Parts\\経路\\配線\\強電\" leaves "
         "the host root"},
        {{kLayers, Damage::Unreadable},
         "経路画層.lay: cannot open: Too many levels of symbolic links"},
    };
    RunDamageCases(cases, kChooseRack);
}

TEST_F(RackDataFaultsHostcadTest, APartTableARackPieceCannotReadIsSaid)
{
    constexpr char kFittings[] = "Parts/経路部品/ｹｰﾌﾞﾙﾗｯｸ/親桁/";
    const std::string tee = std::string(kFittings) + "両側分岐.csv";
    const std::string bend = std::string(kFittings) + "水平エルボ.csv";
    const DamageCase cases[] = {
        {{tee.c_str(), Damage::Missing},
         "両側分岐.csv: not found; the rack part gets no attribute record"},
        {{tee.c_str(), Damage::Unreadable},
         "両側分岐.csv: cannot open: Too many levels of symbolic links"},
        {{bend.c_str(), Damage::Missing},
         "水平エルボ.csv: not found; the rack part gets no attribute record"},
        {{"Parts/経路/配線/強電/幹線設備/ｹｰﾌﾞﾙﾗｯｸ/強電用ケ－ブルラック（親桁表現）.csv",
          Damage::Missing},
         "強電用ケ－ブルラック（親桁表現）.csv: not found; the rack part gets no attribute record"},
    };
    RunDamageCases(cases, std::string(kChooseRack) + kDrawBendAndTee);
}

}  // namespace
}  // namespace tarvo::testing

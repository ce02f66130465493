// The duct property values, called through their exports as the property-set writer calls them.
#include "value_exports.h"
#include "value_fixture.h"

namespace {

// Two sorts of piece are needed here. A fitting carries a parameter list of "key:value" texts,
// which most of the exports below read, while a straight route piece such as RT-001 answers from
// its attributes.
class IfcDuctValues : public kxifc_test::ValueFixture {
protected:
    // The parameter list comes first because nearly all cases vary it; attributes may be left out.
    // An empty list stands for a piece with no parameter record.
    host::ObjectId Fitting(const host::StringList& ductPara, kxifc_test::Attributes attributes = {})
    {
        return Piece(L"RBL-01", 2, std::move(attributes), ductPara);
    }
};

TEST_F(IfcDuctValues, MembersByFittingCodeAndParameters)
{
    const host::ObjectId bare = Fitting({});
    // The stored S120 and S121 come back unchanged as diameter 250 and width 600, where a
    // fitting's diameter comes from its D1 parameter.
    const host::ObjectId straight = Piece(L"RT-001", 2, {{L"S120", L"250"}, {L"S121", L"600"}});
    // What a piece without a record answers depends on the export: some give "0", others an empty
    // text. The two are not interchangeable, so the table fixes them one by one.
    struct Case {
        const char* what;
        PropertyValueFn member;
        host::ObjectId piece;
        const wchar_t* value;
    };
    // Worked values: the elbow leg is 120 + 50.5 = 170.5; LJD141 gives 800 - 300 = 500; LJD113D
    // gives 500 - 300 / 2 + 200 / 2 = 450; the three-way share is 600 x 200 / (200 + 300 + 500) =
    // 120. Where the branch widths add up to 0 the share is "0" and nothing is divided. A
    // thickness of -1 also reads as "0". Letter case matters for the branch height, where ljd141
    // is not LJD141, yet the flexible duct's ljd421x still gets its own answer.
    const Case cases[] = {
        {"no record: elbow leg", CircularDuctElbow_na, bare, L"0"},
        {"no record: branch height", RectangularDuctOther_ha, bare, L"0"},
        {"no record: S-curve", RectangularDuctSCurve_na, bare, L""},
        {"no record: branch length", RectangularDuctOther_la, bare, L""},
        {"no record: transition", RectangularToCircularDuct_zb, bare, L"0"},
        {"elbow L1 + B", CircularDuctElbow_na, Fitting({L"L1:120", L"B:50.5"}), L"170.5"},
        {"elbow thickness -1", RectangularDuctElbow_tw, Fitting({L"T1:-1"}), L"0"},
        {"elbow thickness 0.8", RectangularDuctElbow_tw, Fitting({L"T1:0.8"}), L"0.8"},
        {"damper box of L2 100", RectangularDuctDamper_box, Fitting({L"L2:100"}), L"25"},
        {"damper box of L2 400", RectangularDuctDamper_box, Fitting({L"L2:400"}), L"125"},
        {"round damper half L2", CircularDuctDamper_nb, Fitting({L"L2:301"}), L"150.5"},
        {"LJD411 Z2 reversed", RectangularToCircularDuct_zb, Fitting({L"複線PG:LJD411", L"Z2:35"}),
         L"-35"},
        {"LJD111 Z2", RectangularToCircularDuct_zb, Fitting({L"複線PG:LJD111", L"Z2:35"}), L"35"},
        {"LJD141 L2 - L4", RectangularDuctOther_na,
         Fitting({L"複線PG:LJD141", L"L2:800", L"L4:300"}), L"500"},
        {"LJD11T SL2", RectangularDuctOther_nb, Fitting({L"複線PG:LJD11T", L"SL2:150"}), L"150"},
        {"LJD141 H4", RectangularDuctOther_ha, Fitting({L"複線PG:LJD141", L"H4:250"}), L"250"},
        {"the code is case-sensitive", RectangularDuctOther_ha,
         Fitting({L"複線PG:ljd141", L"H4:250"}), L"0"},
        {"LJD113D Z3 - H3/2 + H1/2", RectangularDuctSCurve_za,
         Fitting({L"複線PG:LJD113D", L"Z3:500", L"H3:300", L"H1:200"}), L"450"},
        {"材質 2", CircularDuctElbow_td, Fitting({L"材質:2"}), L"25"},
        {"材質 1", CircularDuctElbow_td, Fitting({L"材質:1"}), L"1"},
        {"no 材質", CircularDuctElbow_td, Fitting({L"L1:1"}), L"0"},
        {"VsNo 2 ljd421x", CircularDuctFlexible_vsno, Fitting({L"複線PG:ljd421x", L"VsNo:2"}),
         L"8"},
        {"VsNo 2 LJD421Y", CircularDuctFlexible_vsno, Fitting({L"複線PG:LJD421Y", L"VsNo:2"}),
         L"14"},
        {"VsNo 2 other", CircularDuctFlexible_vsno, Fitting({L"複線PG:LJD420", L"VsNo:2"}), L"2"},
        {"three-way share", RectangularDuctThreeWayJunction_sb,
         Fitting({L"W1:600", L"W2:200", L"W3:300", L"W4:500"}), L"120"},
        {"three-way share of width 0", RectangularDuctThreeWayJunction_sd,
         Fitting({L"W1:600", L"W2:0", L"W3:0", L"W4:0"}), L"0"},
        {"two-way share of width 0", RectangularDuctTwoWayJunction_sb, Fitting({L"W1:600"}), L"0"},
        {"two-way LJD140", RectangularDuctTwoWayJunction_fgsc, Fitting({L"複線PG:LJD140"}), L"0"},
        {"two-way other code", RectangularDuctTwoWayJunction_fgsc, Fitting({L"複線PG:LJD110"}),
         L""},
        {"straight piece: diameter as stored", CircularDuctStraight_da, straight, L"250"},
        {"straight piece: width as stored", RectangularDuctStraight_wa, straight, L"600"},
        {"LJD461 half l2", CircularDuctStraight_nb, Fitting({L"複線PG:LJD461", L"l2:90"}), L"45"},
        {"fitting diameter D1", CircularDuctFlexible_da, Fitting({L"D1:200"}), L"200"},
        {"single placement as stored", RectangularDuctStraight_spal, Fitting({L"単独配置:1"}),
         L"1"},
        {"constant 150", CircularDuctDamper_bx, bare, L"150"},
        {"constant 0", RectangularToCircularDuct_nb, bare, L"0"},
        {"not a block reference", CircularDuctFlexible_insx, host::ObjectId{}, L"0.000000"},
    };
    // Each answer is compared before the next export is called, because the exports return a
    // pointer to a text that a later call may overwrite.
    for (const Case& c : cases)
        EXPECT_STREQ(c.member(c.piece), c.value) << c.what;
}

TEST_F(IfcDuctValues, AttributeMembers)
{
    struct Case {
        const char* what;
        PropertyValueFn member;
        kxifc_test::Attributes attributes;
        const wchar_t* value;
    };
    // The damper mark counts only with its brackets, so a bare VD gives 0. When a name holds two
    // marks, rank decides and not position: (VD) stands first in CD-(VD)(SFD), but the answer is
    // that of (SFD). The use code is also accepted in small letters, as sa shows.
    const Case cases[] = {
        {"(SFD) ranks before (VD)", RectangularDuctDamper_fg, {{L"SBNM", L"CD-(VD)(SFD)"}}, L"7"},
        {"(SFMD)", CircularDuctDamper_fg, {{L"SBNM", L"X(SFMD)"}}, L"10"},
        {"no mark", CircularDuctDamper_fg, {{L"SBNM", L"VD"}}, L"0"},
        {"use SA", DuctCommon_use, {{L"S303", L"sa"}}, L"1"},
        {"use KEA", DuctCommon_use, {{L"S303", L"KEA"}}, L"6"},
        {"use SM", DuctCommon_use, {{L"S303", L"SM"}}, L"7"},
        {"use unknown", DuctCommon_use, {{L"S303", L"XX"}}, L"0"},
        {"silencer flexible", CircularDuctFlexible_fg, {{L"STYP", L"消音フレキ"}}, L"1"},
        {"plain flexible", CircularDuctFlexible_fg, {{L"STYP", L"アルミフレキ"}}, L"0"},
    };
    // The L2 parameter is there only to give every piece a parameter record, so that the answer
    // depends on the attributes alone.
    for (const Case& c : cases)
        EXPECT_STREQ(c.member(Fitting({L"L2:1"}, c.attributes)), c.value) << c.what;

    // The name does hold a bracketed mark, so the empty answer comes from the kind of piece and
    // not from its name.
    const host::ObjectId straight = Piece(L"RT-001", 2, {{L"SBNM", L"(VD)"}});
    EXPECT_STREQ(RectangularDuctDamper_fg(straight), L"") << "a straight route piece";
    // The three coordinates differ, so a value taken from the wrong axis would show in the x asked
    // for below.
    const host::ObjectId placed =
        Piece(L"RBL-01", 2, {}, {L"L1:1"}, {{0, 0, 0}}, host::Point3d(1234.5, -20, 0));
    EXPECT_STREQ(CircularDuctFlexible_insx(placed), L"1234.500000");
}

TEST_F(IfcDuctValues, TheResultTextIsSharedAndMaterialsHideTheDamperKind)
{
    // The two exports must have different answers for this piece, 25 for the box and 2 for the
    // kind; otherwise the overwriting could not be seen.
    const host::ObjectId damper = Fitting({L"L2:100"}, {{L"SBNM", L"(FD)"}});
    const wchar_t* first = RectangularDuctDamper_box(damper);
    const wchar_t* second = RectangularDuctDamper_fg(damper);
    // This compares the addresses, while the next check compares the characters. A caller that
    // needs both values has to copy the first before asking for the second.
    EXPECT_EQ(first, second) << "one text";
    EXPECT_STREQ(first, L"2") << "the first pointer shows the second answer";

    WriteFile(root / "System" / "IFC" / "PipeComnMaterial.csv", L"*|||A|B|C\n");
    EXPECT_STREQ(PipeComn_large_material(damper), L"A");
    EXPECT_STREQ(RectangularDuctDamper_fg(damper), L"") << "materials read for this piece";
    // Reading a material leaves state behind that keeps the damper kind empty. The reset clears
    // it, so it has to run before the kind can be asked for again.
    kxifc::ResetExportPieceState();
    EXPECT_STREQ(RectangularDuctDamper_fg(damper), L"2");
}

}  // namespace

// What the duct rebuild chooses before it asks the main plug-in: fitting codes per pattern,
// variant codes of branch fittings, the chamber's part list and the end offsets written into a
// fitting's parameters.
#include "AddIn/KXIfc/rebuild/duct_fitting_rebuild.h"
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/rebuild/fitting_parameters.h"

#include <gtest/gtest.h>

namespace {

using host::Point3d;
using host::StringList;
using kxifc::DuctRebuild;

TEST(IfcDuctRebuildChoice, FittingCodeOfEachPattern)
{
    // Element 6 or 7 of the property list carries the angle of elbows.
    const StringList at45 = {L"a", L"b", L"c", L"d", L"e", L"45", L"45", L"45"};
    // The angle stands at indexes 5, 6 and 7 alike, so a chooser reading element 6 and one reading
    // element 7 get the same text; the letters before it are filler.
    const StringList at90 = {L"a", L"b", L"c", L"d", L"e", L"90", L"90", L"90"};
    struct Case {
        int pattern;
        // A reference is enough because both lists are locals that outlive the table.
        const StringList& list;
        DuctRebuild rebuild;
        std::wstring code;
    };
    // A pattern is the large number times 1000 plus the small one, so 15004 is large 15, small 4.
    // Pattern 1009 gives "_90" even with the list at 45, so its angle is not taken from there.
    // Straight pieces have a rebuild but an empty code; 9001 and -1 have neither.
    const Case cases[] = {
        {1001, at45, DuctRebuild::Fitting, L"LJD120_45"},
        {1002, at90, DuctRebuild::Fitting, L"LJD120_90"},
        {1007, at45, DuctRebuild::Fitting, L"LMJD12A_45"},
        {1009, at45, DuctRebuild::Fitting, L"LJD126_90"},
        {2001, at90, DuctRebuild::TwoFittings, L"LJD112"},
        {3001, at90, DuctRebuild::StraightPiece, L""},
        {6001, at90, DuctRebuild::Fitting, L"LMDP001"},
        {7003, at90, DuctRebuild::Chamber, L"LJD151"},
        {11001, at45, DuctRebuild::Branch, L"LJD420_45"},
        {11001, at90, DuctRebuild::Branch, L"LJD420_90"},
        {13001, at90, DuctRebuild::RoundStraight, L""},
        {15004, at90, DuctRebuild::Branch, L"LJD440YY"},
        {17001, at90, DuctRebuild::Flexible, L"LJD421"},
        {9001, at90, DuctRebuild::None, L""},
        {-1, at90, DuctRebuild::None, L""},
    };
    for (const Case& c : cases) {
        const kxifc::DuctRebuildChoice choice = kxifc::ChooseDuctRebuild(c.pattern, c.list);
        EXPECT_EQ(choice.rebuild, c.rebuild) << c.pattern;
        EXPECT_EQ(choice.code, c.code) << c.pattern;
    }
}

TEST(IfcDuctRebuildChoice, DamperCodeTakesTheSuffixOfItsKind)
{
    // Puts the fitting's key and value pairs behind the damper set's name. With no pairs that name
    // ends the list, which covers a damper without any "fg".
    const auto damper = [](int large, const StringList& fitting) {
        StringList list{L"Pset_BE-Bridge_DuctCommon", L"large_pattern_number",
                        std::to_wstring(large), L"small_pattern_number", L"1",
                        L"Pset_BE-Bridge_DuctDamper"};
        list.insert(list.end(), fitting.begin(), fitting.end());
        return list;
    };
    struct Case {
        int pattern;
        StringList list;
        bool made;
        std::wstring code;
    };
    // The kind is the value after "fg", found behind other keys too: 3 adds "_FVD", 10 "_SFMD" and
    // 1 "_VD", while 11, 0 or no "fg" leave the plain code. The last case is no damper: its "fg"
    // of 3 adds nothing, and with "fg" and "3" at indexes 6 and 7 there is no 45 to find, so the
    // elbow is "_90".
    const Case cases[] = {
        {6001, damper(6, {L"wa", L"400", L"fg", L"3"}), true, L"LMDP001_FVD"},
        {6001, damper(6, {L"fg", L"10"}), true, L"LMDP001_SFMD"},
        {6001, damper(6, {L"fg", L"11"}), true, L"LMDP001"},
        {6001, damper(6, {L"fg", L"0"}), true, L"LMDP001"},
        {6001, damper(6, {}), true, L"LMDP001"},
        {16001, damper(16, {L"da", L"200", L"fg", L"1"}), true, L"LMDP001SS_VD"},
        {1001, damper(1, {L"fg", L"3"}), true, L"LJD120_90"},
    };
    for (const Case& c : cases) {
        const kxifc::DuctRebuildChoice choice = kxifc::ChooseDuctRebuild(c.pattern, c.list);
        // Starts empty for each case, so a code left from the case before cannot pass.
        std::wstring code;
        EXPECT_EQ(kxifc::FinalFittingCode(c.pattern, 1, choice, c.list, code), c.made);
        EXPECT_EQ(code, c.code) << host::ToUtf8(c.code);
    }
}

TEST(IfcDuctRebuildChoice, BranchVariantsAboveViewSix)
{
    struct Case {
        std::wstring code;
        int view;
        std::wstring variant;
        int variantView;
    };
    // A variant replaces code and view together: "LJD420_90" in view 7 becomes "LJD420X" in view
    // 1, its angle suffix gone. Pairs without a variant come back as given, such as "LJD420_45" in
    // view 14 or "LJD440TT" in view 13.
    const Case cases[] = {
        {L"LJD420", 14, L"LJD420Y", 2},    {L"LJD420_90", 7, L"LJD420X", 1},
        {L"LJD420_90", 12, L"LJD420X", 6}, {L"LJD420_90", 16, L"LJD420Y", 4},
        {L"LJD440TT", 8, L"LJD440X", 6},   {L"LJD440TT", 13, L"LJD440TT", 13},
        {L"LJD420_45", 14, L"LJD420_45", 14}, {L"LJD420", 2, L"LJD420", 2},
        {L"LMDP001SS_VD", 11, L"LMDP001SS_VD", 11},
    };
    for (const Case& c : cases) {
        const kxifc::BranchVariant v = kxifc::BranchFittingVariant(c.code, c.view);
        EXPECT_EQ(v.code, c.variant) << c.view;
        EXPECT_EQ(v.view, c.variantView) << c.view;
    }
}

TEST(IfcDuctRebuildChoice, ChamberTableByItsFourthValue)
{
    // Searched for within the result, so text around the file name is left open.
    EXPECT_NE(kxifc::ChamberPartList({400, 300, 400, 1}).find(L"消音チャンバー（可変）.csv"),
              std::wstring::npos);
    EXPECT_NE(kxifc::ChamberPartList({400, 300, 400, 0}).find(L"分岐チャンバー（可変）.csv"),
              std::wstring::npos);
    // Three values leave nothing to choose by, and the result is an empty text.
    EXPECT_EQ(kxifc::ChamberPartList({400, 300, 400}), L"");
}

TEST(IfcDuctRebuildChoice, EndOffsetsWrittenIntoTheParameters)
{
    struct Case {
        const char* what;
        std::wstring code;
        int view;
        Point3d cp2;
        std::size_t count;
        // Zero-based index of the one value checked, out of count values handed in.
        std::size_t position;
        double expected;
    };
    const Point3d cp1{0, 0, 3000};
    // An expected 7 means the value was left alone. The limit for dropping depends on the code:
    // 0.004 is dropped by LJD170 and LJD111 but kept by LJD11E. Signs differ as well: an end at y
    // -100 gives LJD111 +100, and one 100 lower gives LJD113D +100.
    const Case cases[] = {
        {"elbow whose second end lies 150 above, view 1", L"LJD120_90", 1, {500, 500, 3150}, 12, 8,
         150},
        {"the same in view 2", L"LJD120_90", 2, {500, 500, 3150}, 12, 8, -150},
        {"LJD126 writes its offset to 6", L"LJD126_90", 1, {500, 500, 3100}, 12, 6, 100},
        {"LJD170 drops an offset of 0.004", L"LJD170", 1, {500, 0, 3000.004}, 28, 16, 7},
        {"LJD170 keeps an offset of 0.02", L"LJD170", 1, {500, 0, 3000.02}, 28, 16, 0.02},
        {"LJD11E keeps a side offset of 0.004", L"LJD11E", 1, {500, -0.004, 3000}, 13, 9, 0.004},
        {"LJD111 drops a side offset of 0.004", L"LJD111", 1, {500, -0.004, 3000}, 9, 4, 7},
        {"LJD111 writes a side offset of 100", L"LJD111", 1, {500, -100, 3000}, 9, 4, 100},
        {"LJD113D writes the offset across to 10", L"LJD113D", 1, {500, 0, 2900}, 19, 10, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The filler is 7 rather than 0 so that an offset not written can be told from an offset
        // written as 0.
        std::vector<double> values(c.count, 7.0);
        kxifc::ComputeFittingOffsets(c.code, c.view, 0, {{}, cp1, c.cp2}, {1, 0, 0}, {0, 1, 0},
                                     values);
        // The tolerance absorbs the rounding of differences such as 3000.02 - 3000, yet is far
        // finer than the smallest offset tested, 0.004.
        EXPECT_NEAR(values[c.position], c.expected, 1e-9);
    }
}

}  // namespace

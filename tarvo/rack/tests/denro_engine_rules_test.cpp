// The conduit route engine's drawing-free rules: the scale bands, part kinds by name, the joint
// table and joint drawing paths, the link record and the direction folding of the joint test.
#include "tarvo/rack/conduit/denro_engine_rules.h"

#include <gtest/gtest.h>

namespace tarvo::rack::conduit {
namespace {

// Checks functions that turn numbers and strings into the route engine's values, by comparing
// results alone. The tests share no state and can run in any order; SCOPED_TRACE or the streamed
// value names the failing row of a case table. The path builders answer std::nullopt for a part
// that could lead out of the base folder instead of repairing it, and the kind lookup answers -1
// for a name it does not know, so callers have to test for both.
TEST(DenroScaleBands, DisplayFactorAndAttributeScaleFollowTheDrawingScale)
{
    struct Case {
        double scale;
        double factor;
        double attributeScale;
    };
    // The factor is scale / 100 times the attribute scale: 30 gives 0.3 * 1.25 = 0.375 and 200
    // gives 2 * 0.8 = 1.6. The pairs 29/30 and 199/200 hold the band edges, and 0.5, below 1,
    // takes 0.8 like the large scales.
    const Case cases[] = {{1, 0.01, 1.0},     {29, 0.29, 1.0},   {30, 0.375, 1.25},
                          {50, 0.625, 1.25},  {100, 1.0, 1.0},   {199, 1.99, 1.0},
                          {200, 1.6, 0.8},    {500, 4.0, 0.8},   {0.5, 0.004, 0.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_DOUBLE_EQ(DenroDisplayFactor(c.scale), c.factor);
        EXPECT_DOUBLE_EQ(DenroAttributeScale(c.scale), c.attributeScale);
    }
}

TEST(DenroPartKindOfName, TellsEquipmentPiecesAndFittingsApart)
{
    struct Case {
        const wchar_t* name;
        int kind;
        int entityKind;
    };
    // Names match by their beginning and by case: RBC12 is 4, rbc1 is nothing. RB with an unlisted
    // continuation is 12, while RB alone is -1.
    const Case cases[] = {
        {L"KK001", 0, 0},  {L"RT", 1, 1},     {L"RTM_PF16", 1, 1}, {L"RBL1", 2, 2},
        {L"RBT1", 3, 3},   {L"RBC12", 4, 4},  {L"RBSL", 5, 5},     {L"RBST2", 6, 6},
        {L"RBSX", 7, 7},   {L"RBS", 12, -1},  {L"RBR", 8, 8},      {L"RBE1", 9, 9},
        {L"RB4A", 10, 10}, {L"RB9", 11, 11},  {L"RBX", 12, -1},    {L"RB", -1, -1},
        {L"DUCT", -1, -1}, {L"", -1, -1},     {L"rbc1", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.name));
        EXPECT_EQ(DenroPartKindOfName(c.name), c.kind);
        // With the flag set, the catch-all kind 12 becomes -1; the other kinds stay the same.
        EXPECT_EQ(DenroPartKindOfName(c.name, true), c.entityKind);
    }
}

TEST(DenroJointTablePath, IsTheCrossJointTableOfAFolderBelowTheIndex)
{
    EXPECT_EQ(DenroJointTablePath(L"C:\\kx\\経路部品", L"ジョイント"),
              L"C:\\kx\\経路部品\\ジョイント\\X.csv");
    // A folder with a blank in its name is read as it is.
    EXPECT_EQ(DenroJointTablePath(L"C:\\kx\\経路部品\\", L"電路 ジョイント"),
              L"C:\\kx\\経路部品\\電路 ジョイント\\X.csv");
    EXPECT_EQ(DenroJointTablePath(L"C:\\kx\\経路部品", L"配管部品\\ジョイント"),
              L"C:\\kx\\経路部品\\配管部品\\ジョイント\\X.csv");
    // Every component counts, not just the first: the fourth name starts with a valid folder and
    // climbs out later. C:ジョイント has no backslash after the colon and would be taken from that
    // drive's current folder; the doubled backslash holds an empty component.
    for (const wchar_t* unsafe : {L"", L"..", L"..\\System", L"ジョイント\\..\\..\\x",
                                  L"\\ジョイント", L"C:\\ジョイント", L"C:ジョイント",
                                  L"a\\\\b"}) {
        SCOPED_TRACE(::testing::PrintToString(unsafe));
        EXPECT_EQ(DenroJointTablePath(L"C:\\kx\\経路部品", unsafe), std::nullopt);
    }
    // An empty index would leave a path that depends on the current folder.
    EXPECT_EQ(DenroJointTablePath(L"", L"ジョイント"), std::nullopt);
}

TEST(DenroJointDrawingPath, WritesTheSizeFourTimesOrATwoValueSizeTwice)
{
    // The second argument already ends in the file's stem X, so the sizes follow it without a
    // separator.
    EXPECT_EQ(DenroJointDrawingPath(L"C:\\idx", L"ジョイント\\X", L"16"),
              L"C:\\idx\\ジョイント\\X16x16x16x16-01.dxf");
    EXPECT_EQ(DenroJointDrawingPath(L"C:\\idx", L"電路 ジョイント\\X", L"16x22"),
              L"C:\\idx\\電路 ジョイント\\X16x22x16x22-01.dxf");
    struct Case {
        const wchar_t* sdnm;
        const wchar_t* size;
    };
    // The size is checked as well, because it becomes part of the file name: a separator or colon
    // in it would change where the path leads.
    const Case refused[] = {{L"", L"16"},           {L"ジョイント\\X", L""},
                            {L"..\\X", L"16"},      {L"\\\\server\\X", L"16"},
                            {L"D:\\X", L"16"},      {L"ジョイント\\X", L"..\\16"},
                            {L"ジョイント\\X", L"1:6"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(::testing::PrintToString(c.sdnm) + " " + ::testing::PrintToString(c.size));
        EXPECT_EQ(DenroJointDrawingPath(L"C:\\idx", c.sdnm, c.size), std::nullopt);
    }
}

TEST(DenroLinkRecord, IsTheProductKeyThenTheMaterialAndTheFixedTail)
{
    EXPECT_EQ(DenroLinkRecord(L"1|電灯|PF管|PF管|", L"PF"), L"1|電灯|PF管|PF管|PF|01|1|");
    // An empty material keeps its field, hence three bars in a row, so the tail stays at the same
    // positions.
    EXPECT_EQ(DenroLinkRecord(L"1|動力|CD管||", L""), L"1|動力|CD管|||01|1|");
}

TEST(FoldedDegrees, FoldsEveryDirectionBelowHalfATurn)
{
    struct Case {
        int degrees;
        int folded;
    };
    // Opposite directions fold together: 270 - 180 = 90. In C++ -90 % 180 is -90, so a negative
    // remainder needs another 180 to reach 90.
    const Case cases[] = {{0, 0},   {90, 90},   {179, 179}, {180, 0},  {270, 90},
                          {359, 179}, {360, 0}, {-90, 90},  {-180, 0}, {450, 90}};
    for (const Case& c : cases)
        EXPECT_EQ(FoldedDegrees(c.degrees), c.folded) << c.degrees;
}

TEST(AttributeTableOfTagRest, KeepsBlanksInFoldersUpToTheCsv)
{
    EXPECT_EQ(AttributeTableOfTagRest(L"C:\\部品\\電路 ジョイント\\X.csv"),
              L"C:\\部品\\電路 ジョイント\\X.csv");
    // The cut comes after .csv in either case, not at the blank in "a b"; what follows is dropped.
    // Without .csv, as in the next check, the first blank ends the text.
    EXPECT_EQ(AttributeTableOfTagRest(L"C:\\a b\\PF管.CSV extra"), L"C:\\a b\\PF管.CSV");
    EXPECT_EQ(AttributeTableOfTagRest(L"first second"), L"first");
    EXPECT_EQ(AttributeTableOfTagRest(L""), L"");
}

}  // namespace
}  // namespace tarvo::rack::conduit

// The name-based decisions of the rack engine: piece kinds, the section names of plan symbols,
// the plan symbols of section fittings, level-change classes and the view-direction table.
#include "tarvo/rack/rack_piece_kinds.h"

#include "rack_linked_fixture.h"
#include "tarvo/rack/rack_section_names.h"
#include "tarvo/rack/rack_view_table.h"

#include "host/base/text.h"
#include "host/db/symbol_table.h"

namespace tarvo::rack {
namespace {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// Checks the decisions the rack engine takes from a piece's block name, link record, attributes
// and rotation. Most tests walk a table of cases: Piece places a block with the wanted name and
// records, the engine function is called, and the answer is compared with the expected kind, name
// or level. The view-table tests write a table file and the settings that point to it before they
// query it. The last test works on a linked plan and section, where a piece is judged by the name
// of its counterpart while the section edit flag is set.
class RackPieceKindsTest : public tarvo::testing::TarvoTest {
protected:
    // Places a piece with two connect marks 100 apart. The default link record suits tests in
    // which the record plays no part.
    host::ObjectId Piece(const std::wstring& name, const std::wstring& link = L"4|0|01|LJDF20|",
                         const Attributes& attributes = {}, double rotationDeg = 0.0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        spec.linkRecord = link;
        spec.attributes = attributes;
        spec.rotationDeg = rotationDeg;
        return builder.Place(spec);
    }

    kxcomn_test::RouteDrawingBuilder builder;
};

TEST_F(RackPieceKindsTest, PiecesAreClassifiedByNameAndRecord)
{
    struct Case {
        const char* what;
        const wchar_t* name;
        const wchar_t* link;
        Attributes attributes;
        int kind;
    };
    const Attributes marked{{L"SHDR", L"1"}};
    // Record fields count from 0 and end at each bar. In "4|0|01|LJD|x|4|" field 5 is 4, which
    // gives kind 36, while "4|0|01|LJD|x|" ends at field 4 and gives 35. An RBL piece needs the
    // SHDR mark and a seventh field as well: "4|0|01|LJD||6|" has six fields and stays at kind 3.
    // Longer prefixes must be tested before shorter ones, or RB90LU-1 would be taken for RB90L.
    const Case cases[] = {
        {"RBST9 with field 5 of 4", L"RBST9-3", L"4|0|01|LJD|x|4|", {}, 36},
        {"RBST9 with field 5 of 9", L"RBST9-3", L"4|0|01|LJD|x|9|", {}, 37},
        {"RBST9 with field 5 of 1", L"RBST9-3", L"4|0|01|LJD|x|1|", {}, 34},
        {"RBST9 with five fields", L"RBST9-3", L"4|0|01|LJD|x|", {}, 35},
        {"RBL marked SHDR, field 5 of 6", L"RBL-7", L"4|0|01|LJD||6|0|", marked, 8},
        {"RBL marked SHDR, field 5 of 4", L"RBL-7", L"4|0|01|LJD||4|0|", marked, 9},
        {"RBL without SHDR", L"RBL-7", L"4|0|01|LJD||6|0|", {}, 3},
        {"RBL marked SHDR with six fields", L"RBL-7", L"4|0|01|LJD||6|", marked, 3},
        {"RBT marked SHDR, field 5 of 5", L"RBT-2", L"4|0|01|LJD||5|0|", marked, 11},
        {"RB90LU before RB90L", L"RB90LU-1", L"4|", {}, 17},
        {"RB90L", L"rb90l-1", L"4|", {}, 7},
        {"RBHPRR before RBHP", L"RBHPRR-1", L"4|", {}, 19},
        {"an unknown RB name", L"RBX", L"4|", {}, 100},
        {"equipment", L"KK-001", L"4|", {}, 0},
        {"a piece block", L"RTM-001", L"4|", {}, 2},
        {"a segment", L"RT-001", L"4|", {}, 1},
        {"a bare RB- name", L"RB-001", L"4|", {}, 101},
        {"a riser stand", L"RBS-001", L"4|", {}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GetRackPieceKind(Piece(c.name, c.link, c.attributes)), c.kind);
    }
    // The result equals that of an unknown RB name, so kind 100 does not tell a caller whether the
    // piece exists.
    EXPECT_EQ(GetRackPieceKind(host::ObjectId()), 100) << "a piece that cannot be opened";
}

TEST_F(RackPieceKindsTest, PlanSymbolsTakeTheirSectionNames)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* letter;
        int type;
        double angle;
        const wchar_t* expected;
    };
    // The number after the dash is carried over, so RBL-5 becomes RBSLU-5 and a piece keeps its
    // number in the section. Some names turn both ways, such as RBL4-2 and RB45L-2. A name without
    // a number (RBS) or outside the rack families (KK-1) comes back as it was.
    const Case cases[] = {
        {L"RBL-5", L"C", 2, 135.0, L"RBSLD-5"},  // 135 is no listed angle
        {L"RBL-5", L"C", 2, 90.0, L"RBSLU-5"},
        {L"RBL-5", L"C", 2, 89.6, L"RBSLU-5"},   // rounded half up
        {L"RBL-5", L"A", 1, -90.0, L"RBSLU-5"},  // normalised to 270
        {L"RBL9-5", L"B", 3, 0.0, L"RBSLD-5"},
        {L"RT-12", L"", 4, 33.0, L"RBS-12"},
        {L"RTM-12", L"", 1, 0.0, L"RBS-12"},
        {L"RT-12", L"A", 1, 0.0, L"RT-12"},
        {L"RT-12", L"B", 1, 180.0, L"RBS-12"},
        {L"RBT4-2", L"A", 1, 0.0, L"RBT4-2"},
        {L"RBL4-2", L"A", 1, 0.0, L"RB45L-2"},
        {L"RB45L-2", L"A", 1, 0.0, L"RBL4-2"},
        {L"RB45T-2", L"A", 1, 0.0, L"RBT4-2"},
        {L"RBS", L"A", 1, 0.0, L"RBS"},
        {L"RBS-4", L"A", 1, 0.0, L"RTM-4"},
        {L"RB90LU-3", L"A", 3, 90.0, L"RBSLD-3"},
        {L"RB90LU-3", L"A", 4, 90.0, L"RBSLU-3"},
        {L"RBSLU-3", L"D", 1, 0.0, L"RBL-3"},  // types 1 and 2 give an elbow
        {L"RBT-6", L"B", 1, 0.0, L"RBST9-6"},
        {L"RBSTU-6", L"A", 3, 0.0, L"RBT9-6"},
        {L"RBSTU-6", L"A", 3, 90.0, L"RBSTD-6"},
        {L"RBSTD-6", L"C", 4, 90.0, L"RBSTD-6"},
        {L"RBST9-6", L"B", 1, 0.0, L"RBST9-6"},
        {L"KK-1", L"A", 1, 0.0, L"KK-1"},
    };
    for (const Case& c : cases) {
        // Names repeat between cases, so the trace also shows letter, type and angle.
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.name) + L" " + c.letter + L" " +
                                  std::to_wstring(c.type) + L" " + std::to_wstring(c.angle)));
        // The old text must be replaced even where the name maps to itself, as for KK-1; a call
        // that skipped the output would leave this text behind.
        std::wstring result = L"left over";
        MapRackSymbolToSectionName(c.name, c.letter, c.type, c.angle, result);
        EXPECT_EQ(result, c.expected);
    }
}

TEST_F(RackPieceKindsTest, SectionFittingsChooseAFreePlanSymbol)
{
    // SSP2 holds the bend angle. It separates the two elbows: in view 1 the 45 degree bend gives
    // RB45L, while the 90 degree one gives RBSLU at angle 90.
    const host::ObjectId bend = Piece(L"RBL-1", L"4|0|01|LJD|", {{L"SSP2", L"45.0"}});
    const host::ObjectId square = Piece(L"RBL-2", L"4|0|01|LJD|", {{L"SSP2", L"90.0"}});
    struct Case {
        host::ObjectId piece;
        const wchar_t* name;
        int view;
        double angle;
        const wchar_t* prefix;  // null: the result stays as passed
    };
    // The name argument decides the family, not the block name of the piece: square was placed as
    // RBL-2, yet passing RBT-2 gives RBSTR in view 1 at 90 degrees. The angle then picks the
    // direction, as in RBSLU at 90 and RBSLD at 0 for view 2.
    const Case cases[] = {
        {bend, L"RBL-1", 1, 0.0, L"RB45L"},    {bend, L"RBL-1", 3, 0.0, nullptr},
        {square, L"RBL-2", 1, 90.0, L"RBSLU"}, {square, L"RBL-2", 2, 90.0, L"RBSLU"},
        {square, L"RBL-2", 2, 0.0, L"RBSLD"},  {square, L"RBT-2", 1, 90.0, L"RBSTR"},
        {square, L"RBT-2", 2, 0.0, L"RBSTD"},  {square, L"RBTD-2", 5, 0.0, L"RBSTN"},
        {square, L"RT-2", 1, 0.0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + " view " + std::to_string(c.view));
        // Starting empty lets the null cases show that the function left the text alone.
        std::wstring result;
        ChooseRackFittingSectionName(c.piece, c.name, c.view, c.angle, result);
        if (c.prefix == nullptr) {
            EXPECT_TRUE(result.empty());
            continue;
        }
        EXPECT_TRUE(result.starts_with(c.prefix)) << host::ToUtf8(result);
        // The result must be longer than its prefix and absent from the block table, so that a new
        // block can be made under it without a clash.
        EXPECT_GT(result.size(), std::wstring(c.prefix).size()) << "with a number";
        auto blocks = builder.Db().OpenForRead<host::BlockTable>(builder.Db().BlockTableId());
        ASSERT_TRUE(blocks);
        EXPECT_FALSE(blocks->Has(result)) << "a free name";
    }
}

TEST_F(RackPieceKindsTest, LevelChangeClassesOfTheRouteMarks)
{
    struct Case {
        const wchar_t* name;
        const wchar_t* link;
        int level;
    };
    // Some names settle the class alone, such as RBSLU for 2 and RBSLD for 3. RB45L needs field 2
    // of the record: 03 gives 2, 04 gives 3 and 01 gives 0. For RBSTU the fitting code counts too:
    // with field 2 at 01, LJD141 gives 0 and LJDF20 gives 4.
    const Case cases[] = {
        {L"RBS-1", L"4|0|01|LJD|", 1},
        {L"RBSLU-1", L"4|0|01|LJD|", 2},
        {L"RBSLD-1", L"4|0|01|LJD|", 3},
        {L"RB45L-1", L"4|0|03|LJD|", 2},
        {L"RB45L-1", L"4|0|04|LJD|", 3},
        {L"RB45L-1", L"4|0|01|LJD|", 0},
        {L"RBSTU-1", L"4|0|01|LJD141|", 0},
        {L"RBSTU-1", L"4|0|01|LJDF20|", 4},
        {L"RBSTU-1", L"4|0|05|LJD461|", 3},
        {L"RBST9-1", L"4|0|06|LJDF20|", 2},
        {L"KK-1", L"4|", 5},
        {L"RBHP-1", L"4|", 4},
        {L"RB-1", L"4|", 4},
        {L"RBX", L"4|", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.name) + L" " + c.link));
        EXPECT_EQ(GetRackLevelChangeClass(Piece(c.name, c.link)), c.level);
    }
}

TEST_F(RackPieceKindsTest, TheViewTableSkipsBadRowsAndFallsBackOneSector)
{
    // A row holds view number, angle, resulting view and rotation. The first two rows count. The
    // others are a comment, a row cut short, view number 7 and angle 400, and are skipped without
    // spoiling the rows before them.
    tarvo::testing::WriteBytes(SystemDir() / "rack_views.txt",
                               "1|0|1|0\n1|45|2|0\n#x\n1|\n7|0|1|0\n1|400|1|0\n");
    UseSettingsText("ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ=C:\\kx\\System\\rack_views.txt");
    const int useTable = 1;
    struct Case {
        const char* what;
        int viewNumber;
        double angle;
        bool found;
        int view;
    };
    // Axis angles and the ranges between them are separate sectors: 0 is sector 0, 45 lies in
    // sector 1 and 90 is sector 2. At 90 there is no row, so sector 1 answers with view 2. At 315
    // the sector and the one before it are empty, which still returns true, but with view 0.
    const Case cases[] = {
        {"view 1 at 0", 1, 0.0, true, 1},
        {"view 1 between 0 and 90", 1, 45.0, true, 2},
        {"view 1 at 90 falls back to the sector before", 1, 90.0, true, 2},
        {"view 1 at 315: nothing before either", 1, 315.0, true, 0},
        {"view 2 at 0: nothing in sector 0", 2, 0.0, false, -1},
        {"view 7 is outside the table", 7, 0.0, false, -1},
        {"view 0 is outside the table", 0, 0.0, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The value -1 cannot come from the table, so finding it afterwards shows that a failed
        // lookup left the output alone.
        int view = -1;
        double rotation = -1.0;
        EXPECT_EQ(GetRackPartViewNo(c.viewNumber, c.angle, 0, view, rotation, nullptr, &useTable),
                  c.found);
        EXPECT_EQ(view, c.view);
    }
}

// A table without a row for view 1 at 0 degrees is a table all the same: its rows answer, and
// the duct rule stands in only where no table file could be read.
TEST_F(RackPieceKindsTest, AViewTableWithoutARowForView1At0IsUsed)
{
    tarvo::testing::WriteBytes(SystemDir() / "rack_views.txt",
                               "2|135|3|90\n3|0|5|180\n4|45|2|270\n");
    UseSettingsText("ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ=C:\\kx\\System\\rack_views.txt");
    const int useTable = 1;
    struct Case {
        const char* what;
        int viewNumber;
        double angle;
        bool found;
        int view;
        double rotation;
    };
    // At 180 degrees view 2 has no row, so the row at 135 answers with view 3 and rotation 90. The
    // row for view 4 at 45 exists but is not reached, because the lookup for that view goes to
    // sector 0, which has no sector before it to fall back on.
    const Case cases[] = {
        {"view 2 between 90 and 180", 2, 135.0, true, 3, 90.0},
        {"view 3 at 0", 3, 0.0, true, 5, 180.0},
        {"view 2 at 180: the entry before it", 2, 180.0, true, 3, 90.0},
        {"view 1 at 0: no row", 1, 0.0, false, -1, -1.0},
        {"view 4 at 45 is sector 0 for views past 2: no row there", 4, 45.0, false, -1, -1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int view = -1;
        double rotation = -1.0;
        EXPECT_EQ(GetRackPartViewNo(c.viewNumber, c.angle, 0, view, rotation, nullptr, &useTable),
                  c.found);
        EXPECT_EQ(view, c.view);
        EXPECT_EQ(rotation, c.rotation);
    }
}

TEST_F(RackPieceKindsTest, AnEmptyViewTableGivesFalseForSectorZero)
{
    UseSettingsText("");
    const int useTable = 1;
    int view = -1;
    double rotation = -1.0;
    EXPECT_EQ(LoadRackViewTable(), -1);
    // With no table, sector 0 reports failure, while 45 degrees reports success with view 0 and
    // rotation 0. A true result alone therefore does not promise a usable view.
    EXPECT_FALSE(GetRackPartViewNo(1, 0.0, 0, view, rotation, nullptr, &useTable));
    EXPECT_TRUE(GetRackPartViewNo(1, 45.0, 0, view, rotation, nullptr, &useTable));
    EXPECT_EQ(view, 0);
    EXPECT_EQ(rotation, 0.0);
}

using RackSectionEditTest = testing::RackLinkedTest;

TEST_F(RackSectionEditTest, InASectionDocumentTheCounterpartsNameIsClassified)
{
    host::ObjectId planBend, sectionPiece;
    // The plan is built first because the link made in the section needs the id of the plan piece.
    Build(*planBuilder, [&] {
        kxcomn_test::PartSpec bend;
        bend.name = L"RBL-9";
        bend.connectMarks = {{0, 0, 0}, {100, 0, 0}};
        bend.linkRecord = L"4|0|01|LJD||2|";
        bend.rotationDeg = 90.0;
        planBend = planBuilder->Place(bend);
    });
    Build(*sectionBuilder, [&] {
        sectionPiece = sectionBuilder->Piece(L"RT-5", {0, 0, 0}, {500, 0, 0}, 4);
        // The link records that the section piece shows planBend seen from C; classification later
        // follows it to the name RBL-9.
        Link(sectionPiece, planBend, {L"C"});
    });
    Use(*section);
    // With the flag unset the link is ignored, and RT-5 counts as a plain segment.
    EXPECT_EQ(GetRackPieceKind(sectionPiece), 1) << "its own name while no rework runs";
    SectionEditFlag = 1;
    // RBL-9 seen from C, view type 2, at 90 degrees: RBSLU-9, a rising elbow.
    EXPECT_EQ(GetRackPieceKind(sectionPiece), 8);
    EXPECT_EQ(SectionEditMode, 1) << "one value under both names";

    // Clearing the section registry cuts the way to the counterpart while the edit flag stays set,
    // which leaves the piece's own name to be translated.
    CSecCtrl::Clear();
    // Without the partner the piece's own name is translated: RT-5 from C at 0 stays.
    EXPECT_EQ(GetRackPieceKind(sectionPiece), 1);
}

}  // namespace
}  // namespace tarvo::rack

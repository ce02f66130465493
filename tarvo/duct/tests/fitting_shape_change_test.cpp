// The shape change of duct fittings: the list rewrite by kind, the kept list, the counterpart
// size tables, the single-line scale, the no-hatch test, the elbow length keys, the routines
// that walk a part's own block and the half turn of a double-line angle.
#include "tarvo/duct/parts/fitting_shape_change.h"

#include "duct_run_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/commands/duct_tool_commands.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/palette/duct_view_picks_merge.h"
#include "tarvo/duct/parts/half_turn.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

namespace {

using tarvo::testing::DuctRunTest;
namespace fs = std::filesystem;

// Counts the items behind the first 複線倍率: item, which closes the head of the list. The result is 0
// both when that item is missing and when nothing follows it, so a test that needs to tell these
// apart must look at the list itself.
std::size_t SizeItems(const host::StringList& list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].starts_with(L"複線倍率:"))
            return list.size() - i - 1;
    return 0;
}

// The placeholder goes in before the read, so a key whose read writes nothing shows up as
// <missing>, while a key with an empty value gives an empty string. The tee test relies on that
// difference for its empty A2: item.
std::wstring Item(const host::StringList& list, const wchar_t* key)
{
    std::wstring value = L"<missing>";
    (void)DuctCore_GetParaValue(list, key, value);
    return value;
}

// Four head items up to 複線倍率: and twelve size items behind it. The tests that expect no change
// compare against this same list, so an edit here reaches all of them.
const host::StringList kRectangularElbow = {
    L"角ｴﾙﾎﾞｰ",  L"直付二又:二又",    L"複線PG:LJD120", L"複線倍率:1.0",
    L"W1:400.0", L"H1:300.0",         L"W2:400.0",      L"H2:300.0",
    L"L1:25.0",  L"L2:25.0",          L"R2:200.0",      L"A2:90.000000",
    L"Z2:0.0",   L"-9:-99999.000000", L"F1:25.0",       L"F2:25.0"};

// The result is rounded to three decimals, printed with six, and brought back below 360 after the
// rounding. 12.34567 + 180 gives 192.346000, and 179.9996 + 180 = 359.9996 rounds to 360 and
// becomes 0.000000. An empty angle counts as 0.
TEST(HalfTurnedAngle, StaysWithinOneTurnAfterRounding)
{
    struct Case {
        const wchar_t* angle;
        const wchar_t* turned;
    };
    const Case cases[] = {
        {L"0", L"180.000000"},         {L"90.000000", L"270.000000"},
        {L"180", L"0.000000"},         {L"270.5", L"90.500000"},
        {L"-90", L"90.000000"},        {L"540", L"0.000000"},
        {L"179.9996", L"0.000000"},    // rounds to a full turn
        {L"12.34567", L"192.346000"},  {L"", L"180.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.angle));
        EXPECT_EQ(tarvo::duct::TurnedHalfAround(c.angle), c.turned);
    }
}

// Shape 1 asks for the round form and shape 2 for the rectangular one. The size items are laid out
// anew for the new code: the elbow keeps its A2 of 90 but loses its widths, and the hopper's D1 of
// 300 is not carried into W1. The stand duct keeps its code, so its sizes become 0.0 in place,
// even the empty D1, and X1:7 stays.
TEST(FittingShapeChange, RewritesTheListByKindAndShape)
{
    struct Case {
        const char* what;
        int kind;
        int shape;
        // Stays false in these rows; its effect on tees is covered by the next test.
        bool directTee;
        host::StringList list;
        host::StringList expected;
    };
    const Case cases[] = {
        {"a 90-degree elbow turned round keeps its angle in the seven items of LJD420",
         2,
         1,
         false,
         kRectangularElbow,
         {L"丸ｴﾙﾎﾞｰ", L"直付二又:直付", L"複線PG:LJD420", L"複線倍率:1.0", L"D1:0.0", L"D2:0.0",
          L"L1:0.0", L"L2:0.0", L"B:0.0", L"R2:0.0", L"A2:90.000000"}},
        {"a round hopper at 270 turned rectangular faces 90 with the slopes of LJD110",
         10,
         2,
         false,
         {L"丸ﾎｯﾊﾟｰ", L"直付二又:直付", L"複線角度:270.000000", L"HLE1:0.0", L"HLE2:0.0",
          L"HLE3:0.0", L"複線PG:LJD410", L"複線倍率:1.0", L"D1:300.0", L"D2:200.0"},
         {L"角ﾎｯﾊﾟｰ",         L"直付二又:直付",   L"複線角度:90.000000",
          L"HLE1:138.564065", L"HLE2:138.564065", L"HLE3:0.0",
          L"複線PG:LJD110",   L"複線倍率:1.0",    L"W1:0.0",
          L"H1:0.0",          L"W2:0.0",          L"H2:0.0",
          L"S2:0.0",          L"L2:450.0",        L"SL1:25.0",
          L"SL2:25.0",        L"Z2:0.0",          L"F1:25.0",
          L"F2:25.0",         L"OR:0.0",          L"LS:0.0",
          L"AS:0.0"}},
        {"a stand duct keeps its code and block and zeroes its sizes",
         5,
         1,
         false,
         {L"角立ﾀﾞｸﾄ", L"W1:400.0", L"H1:300.0", L"D1:", L"複線PG:LJD990", L"複線倍率:1.0",
          L"X1:7"},
         {L"丸立ﾀﾞｸﾄ", L"W1:0.0", L"H1:0.0", L"D1:0.0", L"複線PG:LJD990", L"複線倍率:1.0",
          L"X1:7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The conversion rewrites the list it is given, so each case works on a copy.
        host::StringList list = c.list;
        EXPECT_TRUE(tarvo::duct::ConvertParaListShape(list, c.kind, c.shape, c.directTee));
        EXPECT_EQ(list, c.expected);
    }
}

// The flag picks the branch entries when a tee becomes rectangular: false gives 二又 with
// single-line shape 1, true gives 直付 with shape 2. The later turn back to round gives 直付 and 0
// although the flag is false.
TEST(FittingShapeChange, TeesTakeTheirBranchAndAngleDefaults)
{
    // A2: is empty on purpose, since an angle default can show itself only on an empty value.
    const host::StringList roundTee = {
        L"丸ﾁｰｽﾞ",   L"直付二又:直付", L"単線形状:0", L"複線PG:LJD440", L"複線倍率:1.0",
        L"D1:200.0", L"D2:200.0",      L"LL1:0.0",    L"LL2:0.0",       L"LL3:0.0",
        L"L1:25.0",  L"L2:25.0",       L"A2:",        L"D3:150.0"};
    struct Case {
        const char* what;
        bool directTee;
        const wchar_t* branch;
        const wchar_t* shape;
    };
    for (const Case& c :
         {Case{"split branch", false, L"二又", L"1"}, Case{"direct branch", true, L"直付", L"2"}}) {
        SCOPED_TRACE(c.what);
        host::StringList list = roundTee;
        ASSERT_TRUE(tarvo::duct::ConvertParaListShape(list, 3, 2, c.directTee));
        EXPECT_EQ(list[0], L"角ﾁｰｽﾞ");
        EXPECT_EQ(Item(list, L"直付二又:"), c.branch);
        EXPECT_EQ(Item(list, L"単線形状:"), c.shape);
        EXPECT_EQ(Item(list, L"複線PG:"), L"LJD140");
        EXPECT_EQ(SizeItems(list), 21u);
        // LJD140 has no angle default: the empty angle stays empty.
        EXPECT_EQ(Item(list, L"A2:"), L"");
        // Checking the last item as well as the count shows that the new size block runs to the
        // end of the list, with nothing of the old one left behind it.
        EXPECT_EQ(list.back(), L"QW3:0.0");
    }
    // Back to round: LJD440 gives an empty angle 90.0.
    host::StringList list = roundTee;
    // The rectangular step comes first because it carries the empty angle along unchanged; the
    // step back then finds it empty and fills it in.
    ASSERT_TRUE(tarvo::duct::ConvertParaListShape(list, 3, 2, false));
    ASSERT_TRUE(tarvo::duct::ConvertParaListShape(list, 3, 1, false));
    EXPECT_EQ(list[0], L"丸ﾁｰｽﾞ");
    EXPECT_EQ(Item(list, L"直付二又:"), L"直付");
    EXPECT_EQ(Item(list, L"単線形状:"), L"0");
    EXPECT_EQ(SizeItems(list), 9u);
    EXPECT_EQ(Item(list, L"A2:"), L"90.0");
}

// ARM2 and ARM3 trade values on each conversion: 90 and 270 become 270 and 90, and the second
// conversion restores them. The arm angles stand in the head of the list, so they are not part of
// the size counts of 10 and 28.
TEST(FittingShapeChange, ACrossSwapsItsArmsEachWay)
{
    host::StringList list = {L"角ｸﾛｽ",           L"直付二又:二又", L"ARM2:90.000000",
                             L"ARM3:270.000000", L"複線PG:LJD170", L"複線倍率:1.0",
                             L"W1:400.0"};
    ASSERT_TRUE(tarvo::duct::ConvertParaListShape(list, 4, 1, false));
    EXPECT_EQ(list[0], L"丸ｸﾛｽ");
    EXPECT_EQ(Item(list, L"ARM2:"), L"270.000000");
    EXPECT_EQ(Item(list, L"ARM3:"), L"90.000000");
    EXPECT_EQ(Item(list, L"直付二又:"), L"直付");
    EXPECT_EQ(SizeItems(list), 10u);
    ASSERT_TRUE(tarvo::duct::ConvertParaListShape(list, 4, 2, false));
    EXPECT_EQ(list[0], L"角ｸﾛｽ");
    EXPECT_EQ(Item(list, L"ARM2:"), L"90.000000");
    EXPECT_EQ(Item(list, L"ARM3:"), L"270.000000");
    EXPECT_EQ(Item(list, L"直付二又:"), L"二又");
    // Six head items come before the size block, so list[6 + n] below is size item n counted from
    // 0, and the 28 items fill indexes 6 to 33.
    EXPECT_EQ(SizeItems(list), 28u);
    // Both angle entries had no value before: LJD170 gives them 90.0; "-9:" comes twice.
    EXPECT_EQ(list[6 + 10], L"A2:90.0");
    EXPECT_EQ(list[6 + 11], L"A4:90.0");
    // These two are read by position because they share one key, which a lookup by key could not
    // tell apart.
    EXPECT_EQ(list[6 + 8], L"-9:-99999.000000");
    EXPECT_EQ(list[6 + 9], L"-9:-99999.000000");
}

// Kinds 1 and 6 are refused whatever shape is asked for here, and kind 2, which has a table, is
// refused for shape 0. A refusal returns false and must leave the list exactly as it was, so that
// a caller can go on using it.
TEST(FittingShapeChange, KindsOutsideTheTablesAndNoShapeChangeNothing)
{
    for (const auto& [kind, shape] : {std::pair{1, 1}, std::pair{6, 2}, std::pair{2, 0}}) {
        // Packs both values into one trace number: kind 6 with shape 2 shows as 62.
        SCOPED_TRACE(kind * 10 + shape);
        host::StringList list = kRectangularElbow;
        EXPECT_FALSE(tarvo::duct::ConvertParaListShape(list, kind, shape, false));
        EXPECT_EQ(list, kRectangularElbow);
    }
}

class FittingShapeDrawingTest : public DuctRunTest {
protected:
    // The read status is dropped, so a record that yields nothing comes back as an empty list. The
    // tests use that to check that no kept list was written.
    host::StringList Record(host::ObjectId id, const wchar_t* app)
    {
        host::StringList list;
        (void)hostutil::ReadXDataStrings(id, app, list);
        return list;
    }
    // Appends a line on the layer to the part's block definition.
    void AddLine(host::ObjectId part, const std::wstring& layer)
    {
        // The id is carried out of the inner scope so that the reference is closed before its
        // block definition is opened for writing.
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            // A failed ASSERT leaves this helper but not the test that called it, so the test goes
            // on without the line.
            ASSERT_TRUE(reference);
            block = reference->BlockRecordId();
        }
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(definition);
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(1, 0, 0));
        ASSERT_EQ(line->SetLayer(layer), host::Status::Ok);
        // The block definition takes over ownership of the line here; the layer has to be set
        // before, as the pointer is empty afterwards.
        ASSERT_TRUE(definition->AppendEntity(std::move(line)));
    }
    // The entities of the part's block on the layer.
    host::ObjectIdList OnLayer(host::ObjectId part, const std::wstring& layer)
    {
        host::ObjectId block;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            block = reference->BlockRecordId();
        }
        auto definition = host::OpenForRead<host::BlockRecord>(block);
        host::ObjectIdList ids;
        // Collects ids rather than open entities, so callers can open each one again for reading
        // or writing. The layer name must match exactly, and entities that can't be opened are
        // passed over.
        for (const host::ObjectId id : definition->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            if (entity && entity->Layer() == layer)
                ids.push_back(id);
        }
        return ids;
    }
};

// Follows one elbow through both conversions. Before each one the current list is copied to a
// second record named after the shape being left, KAKU for rectangular and MARU for round, and
// then KX_DUCTPARA is rewritten.
TEST_F(FittingShapeDrawingTest, TheConvertedPartKeepsItsOldListBeside)
{
    duct->SetDuctPara(run.elbow, kRectangularElbow);
    // The shape is not an argument: the routine takes it from this shared value, which must be set
    // before each call. With 0 neither record is written.
    ShapeBeingLeft() = 0;
    DuctView_ConvertFittingShape(run.elbow);
    EXPECT_EQ(Record(run.elbow, L"KX_DUCTPARA"), kRectangularElbow);
    EXPECT_TRUE(Record(run.elbow, L"KX_DUCTPARA_KAKU").empty());

    // 1 means leaving the rectangular shape, so the old list goes to the KAKU record and the part
    // becomes round. It is the same number that asks ConvertParaListShape for round.
    ShapeBeingLeft() = 1;
    DuctView_ConvertFittingShape(run.elbow);
    EXPECT_EQ(Record(run.elbow, L"KX_DUCTPARA_KAKU"), kRectangularElbow);
    // Taken now because the next conversion overwrites this record, and the MARU record is then
    // compared with it.
    const host::StringList converted = Record(run.elbow, L"KX_DUCTPARA");
    EXPECT_EQ(Item(converted, L"複線PG:"), L"LJD420");
    EXPECT_EQ(SizeItems(converted), 7u);

    // Leaving round brings back the rectangular code LJD120.
    ShapeBeingLeft() = 2;
    DuctView_ConvertFittingShape(run.elbow);
    EXPECT_EQ(Record(run.elbow, L"KX_DUCTPARA_MARU"), converted);
    EXPECT_EQ(Item(Record(run.elbow, L"KX_DUCTPARA"), L"複線PG:"), L"LJD120");

    // Without a size block only the kept list is written.
    const host::StringList noSizes = {L"角ｴﾙﾎﾞｰ", L"複線PG:LJD120"};
    // This list has no 複線倍率: item, so there is no place where a size block begins and the
    // conversion has nothing to rewrite. The kept record is still written, and it replaces the
    // longer list stored there earlier in the test.
    duct->SetDuctPara(run.elbow, noSizes);
    ShapeBeingLeft() = 1;
    DuctView_ConvertFittingShape(run.elbow);
    EXPECT_EQ(Record(run.elbow, L"KX_DUCTPARA"), noSizes);
    EXPECT_EQ(Record(run.elbow, L"KX_DUCTPARA_KAKU"), noSizes);
}

// The routine swaps the shape folder in the path and, for tees, the table name as well. It is
// handed and returns C:\kx paths, while the tables it tests for are laid down under
// Installation().
TEST_F(FittingShapeDrawingTest, CounterpartTablesComeFromTheOtherShapesFolder)
{
    const fs::path fittings = Installation() / "Parts" / "経路部品" / "ダクト継手";
    // The copy below creates at most the last folder level itself, so the parent folders have to
    // be there first.
    fs::create_directories(fittings);
    fs::copy(fs::path(KX_DUCT_TEST_DATA_DIR) / "counterparts", fittings,
             fs::copy_options::recursive);
    const std::wstring rectangular = L"C:\\kx\\Parts\\経路部品\\ダクト継手\\角ダクト継手\\";
    const std::wstring round = L"C:\\kx\\Parts\\経路部品\\ダクト継手\\丸ダクト継手\\";
    const std::wstring rectangularParts = L"C:\\kx\\Parts\\経路部品\\ダクト部材\\角ダクト継手\\";
    const host::ObjectId tee = run.tee;  // RBT: a tee
    const host::ObjectId elbow = run.elbow;

    struct Case {
        const char* what;
        host::ObjectId part;
        const wchar_t* angle;
        int shape;
        std::wstring current;
        std::wstring expected;
    };
    // Latin T字管 and full-width Ｔ字管 are two different file names. The round folder starts with just
    // the full-width one, so the first row has to fall back to it. Elbows keep their file name and
    // change folder only, and the ダクト部材 row shows that the result points into ダクト継手 even when no
    // table was found.
    const Case cases[] = {
        {"a rectangular 90-degree tee falls back to Ｔ字管 without T字管", tee, L"90.000000", 1,
         rectangular + L"T字管.csv", round + L"Ｔ字管.csv"},
        {"a round 45-degree tee becomes 片側分岐", tee, L"45.000000", 2, round + L"Y字管.csv",
         rectangular + L"片側分岐.csv"},
        {"an elbow of each shape", elbow, L"90.000000", 1, rectangular + L"エルボ９０゜.csv",
         round + L"エルボ９０゜.csv"},
        {"an elbow of each shape", elbow, L"90.000000", 2, round + L"エルボ９０゜.csv",
         rectangular + L"エルボ９０゜.csv"},
        {"a table not found under ダクト部材 is taken from ダクト継手 untested", elbow, L"45", 2,
         L"C:\\kx\\Parts\\経路部品\\ダクト部材\\丸ダクト継手\\エルボ４５゜.csv",
         rectangular + L"エルボ４５゜.csv"},
        {"no shape change keeps the table", elbow, L"90", 0, round + L"x.csv", round + L"x.csv"},
        {"a route piece has no counterpart", run.piece1, L"90", 1, rectangularParts + L"a.csv",
         rectangularParts + L"a.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tee's angle decides which table fits, and it reaches the routine through the A2:
        // item of the part, so each case writes the list anew before the call.
        duct->SetDuctPara(c.part, {L"x", std::wstring(L"A2:") + c.angle});
        ShapeBeingLeft() = c.shape;
        EXPECT_EQ(DuctView_GetCounterpartFittingTable(c.part, c.current), c.expected);
    }
    // With T字管 in the round folder, it is taken.
    fs::copy_file(fittings / "丸ダクト継手" / "Ｔ字管.csv",
                  fittings / "丸ダクト継手" / "T字管.csv");
    // The loop left the tee at 45 degrees, so the right angle has to be written again. With both
    // spellings now in the folder, the Latin one must win over the full-width fallback.
    duct->SetDuctPara(tee, {L"x", L"A2:90.000000"});
    ShapeBeingLeft() = 1;
    EXPECT_EQ(DuctView_GetCounterpartFittingTable(tee, rectangular + L"T字管.csv"),
              round + L"T字管.csv");
}

// Each routine here reads or edits single items of the part's list, so the list is written afresh
// before every check and no result can be left over from an earlier one.
TEST_F(FittingShapeDrawingTest, SmallItemRoutines)
{
    struct ScaleCase {
        double scale;
        const wchar_t* expected;
    };
    // A scale of 0 is stored as 1.0, and whole numbers keep one decimal, so 2 is written as 2.0
    // and not as 2. The 9 set beforehand has to be replaced in each case.
    for (const ScaleCase& c :
         {ScaleCase{0.0, L"1.0"}, ScaleCase{1.25, L"1.25"}, ScaleCase{2.0, L"2.0"}}) {
        SCOPED_TRACE(c.scale);
        duct->SetDuctPara(run.elbow, {L"x", L"単線倍率:9"});
        DuctView_SetSingleLineScale(c.scale, run.elbow);
        EXPECT_EQ(Item(Record(run.elbow, L"KX_DUCTPARA"), L"単線倍率:"), c.expected);
    }

    struct HatchCase {
        const wchar_t* code;
        const wchar_t* singleCode;
        int expected;
    };
    // The code decides first, whatever its case: ljd117 and LMJD12D give 1 without a single-line
    // code. Boucyuu counts together with D001, but not with LJD120.
    for (const HatchCase& c : {HatchCase{L"ljd117", L"", 1}, HatchCase{L"LMJD12D", L"", 1},
                               HatchCase{L"D001", L"Boucyuu", 1}, HatchCase{L"D001", L"x", 0},
                               HatchCase{L"LJD120", L"Boucyuu", 0}}) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        duct->SetDuctPara(run.elbow, {L"x", std::wstring(L"複線PG:") + c.code,
                                      std::wstring(L"単線PG:") + c.singleCode});
        EXPECT_EQ(DuctView_IsNoHatchFitting(run.elbow), c.expected);
    }

    // The key is matched from the start of the item, so L1: and L2: become l1: and l2: while LL1:
    // stays. The code is matched without regard to case, as the lower case ljd120 shows.
    duct->SetDuctPara(run.elbow, {L"x", L"複線PG:ljd120", L"L1:25.0", L"L2:30.0", L"LL1:5"});
    DuctView_LowerElbowLengthKeys(run.elbow);
    EXPECT_EQ(Record(run.elbow, L"KX_DUCTPARA"),
              (host::StringList{L"x", L"複線PG:ljd120", L"l1:25.0", L"l2:30.0", L"LL1:5"}));
    // An elbow with another code keeps its capital L1:, so the list must come back unchanged.
    const host::StringList other = {L"x", L"複線PG:LJD420", L"L1:25.0"};
    duct->SetDuctPara(run.elbow, other);
    DuctView_LowerElbowLengthKeys(run.elbow);
    EXPECT_EQ(Record(run.elbow, L"KX_DUCTPARA"), other);
}

// These routines work on the entities inside the part's block, not on its list. They report
// success or a find with 0 and failure or no find with -1, so the results can't be used as true
// and false.
TEST_F(FittingShapeDrawingTest, BlockEntityRoutines)
{
    // The same -1 covers a block without such an entity and, in the next check, an object that is
    // no block reference.
    EXPECT_EQ(DuctView_HasStandpipeEntity(run.elbow), -1);
    EXPECT_EQ(DuctView_HasStandpipeEntity(run.group), -1);  // no block reference
    AddLine(run.elbow, STANDPIPE_LAYER);
    EXPECT_EQ(DuctView_HasStandpipeEntity(run.elbow), 0);

    AddLine(run.elbow, KXHIDEMARK_LAYER);
    (void)host::OpenForWrite<host::Entity>(OnLayer(run.elbow, KXHIDEMARK_LAYER).at(0))
        ->SetColorIndex(3);
    // The mark was given colour 3 just before, so finding 0 afterwards proves that this call
    // changed it.
    DuctView_SetHideMarkColor(run.elbow, 0);
    // Without this check the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(OnLayer(run.elbow, KXHIDEMARK_LAYER).empty());
    for (const host::ObjectId id : OnLayer(run.elbow, KXHIDEMARK_LAYER)) {
        auto entity = host::OpenForRead<host::Entity>(id);
        EXPECT_EQ(entity->ColorIndex(), 0);
    }

    // The layer name is copied out so that the reference is closed again before AddLine opens the
    // same part.
    std::wstring ownLayer;
    {
        auto reference = host::OpenForRead<host::BlockReference>(run.elbow);
        ownLayer = reference->Layer();
    }
    // One line goes on the part's own layer and one on another layer, so the test can see that the
    // weight reaches the first and spares the second.
    AddLine(run.elbow, ownLayer);
    AddLine(run.elbow, KXCONECT_LAYER);
    EXPECT_EQ(DuctView_SetOwnLayerLineWeight(run.elbow, 50), 0);
    // The opened entity is a temporary that lives until the end of the return statement, so it is
    // closed again before the next one is opened.
    const auto weightOf = [](host::ObjectId id) {
        return host::OpenForRead<host::Entity>(id)->GetLineWeight();
    };
    ASSERT_FALSE(OnLayer(run.elbow, ownLayer).empty());
    for (const host::ObjectId id : OnLayer(run.elbow, ownLayer)) {
        EXPECT_EQ(weightOf(id), host::LineWeight::W050);
    }
    for (const host::ObjectId id : OnLayer(run.elbow, KXCONECT_LAYER)) {
        EXPECT_NE(weightOf(id), host::LineWeight::W050);
    }
    // A null id and an object that is no block reference both give -1.
    EXPECT_EQ(DuctView_SetOwnLayerLineWeight(host::ObjectId(), 50), -1);
    EXPECT_EQ(DuctView_SetOwnLayerLineWeight(run.group, 50), -1);
}

}  // namespace

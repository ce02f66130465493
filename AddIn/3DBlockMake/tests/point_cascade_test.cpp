// The connection point's attribute cascade: order files by their numbers, the duct lists from the
// parts library (type and material the first entries again), the sizes' defaults against the
// block-parts lists, the pipe diameters of the material's size table, the nozzle kinds, and
// nothing at all for electrical equipment.
#include "AddIn/3DBlockMake/lists/point_cascade.h"

#include "AddIn/3DBlockMake/tests/block_fixture.h"

namespace block3d::test {
namespace {

namespace field = point_field;

// RefillFrom changes the values in place, fills m_lists with what the dialog would offer and takes
// its surroundings from m_input. Lists and input are members, so they carry over between the calls
// of one test and start fresh in the next.
class PointCascadeTest : public BlockMakeTest {
protected:
    void SetUp() override
    {
        BlockMakeTest::SetUp();
        WriteSampleLibrary();
        m_input.holdsPoints = true;
    }
    // Takes the values by copy, so a test can refill the same starting point repeatedly. The level
    // names the list where rebuilding starts; the default, the kind, runs the whole cascade.
    PointValues Refill(PointValues values, int level = cascade_level::kKind)
    {
        RefillFrom(level, values, m_lists, m_input);
        return values;
    }
    CascadeInput m_input;
    CascadeLists m_lists;
};

// The fields come as flat pairs of name and number, and the numbers from 1 to the row count are
// looked up in turn. With four rows, A|1, C|3, D|4, E|9 gives A, nothing for 2, then C and D; 9 is
// never asked for.
TEST_F(PointCascadeTest, OrderFilesListTheirNamesByNumberUpToTheRowCount)
{
    const struct {
        const char* what;
        host::StringList fields;
        host::StringList names;
    } cases[] = {
        {"B|2, A|1, C|5: C lies above the row count",
         {L"B", L"2", L"A", L"1", L"C", L"5"},
         {L"A", L"B"}},
        {"a missing number is skipped",
         {L"A", L"1", L"C", L"3", L"D", L"4", L"E", L"9"},
         {L"A", L"C", L"D"}},
        {"the first row of a number wins", {L"A", L"1", L"B", L"1"}, {L"A"}},
        {"no rows", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OrderedNames(c.fields), c.names) << c.what;
}

TEST_F(PointCascadeTest, AnEmptyPointBecomesAPipeWithItsLibraryListsAndNozzle)
{
    const PointValues values = Refill(EmptyPointValues());
    EXPECT_EQ(values[field::kKind], L"配管");
    EXPECT_EQ(values[field::kDivision], L"空調");
    EXPECT_EQ(values[field::kUsage], L"冷却水");
    // A pipe has no types, so the value stays empty and its list is disabled.
    EXPECT_EQ(values[field::kType], L"");
    EXPECT_EQ(values[field::kMaterial], L"SGP");
    EXPECT_EQ(values[field::kDiameter], L"25A");
    EXPECT_EQ(values[field::kPointHeight], L"0");
    EXPECT_EQ(values[field::kRiser], L"有");
    EXPECT_EQ(values[field::kNozzle], L"ノズル");
    EXPECT_FALSE(m_lists.typeEnabled);
    EXPECT_TRUE(m_lists.nozzleEnabled);
    EXPECT_TRUE(m_lists.diameterShown);
    EXPECT_FALSE(m_lists.widthHeightShown);
    // 50A appears twice because the diameters follow the rows of the size table without removing
    // duplicates.
    EXPECT_EQ(m_lists.entries[field::kDiameter],
              (host::StringList{L"25A", L"50A", L"80A", L"50A"}));
}

TEST_F(PointCascadeTest, APipeDiameterOfTheTableStaysAndOneItLacksBecomesTheFirst)
{
    PointValues values = EmptyPointValues();
    values[field::kDiameter] = L"50A";
    EXPECT_EQ(Refill(values)[field::kDiameter], L"50A");
    // 65A is not among 25A, 50A, 80A and 50A, so the value falls back to the first row instead of
    // being kept as typed.
    values[field::kDiameter] = L"65A";
    EXPECT_EQ(Refill(values)[field::kDiameter], L"25A");
}

TEST_F(PointCascadeTest, ADuctShownAgainGetsItsTypeAndMaterialAsTheFirstEntries)
{
    PointValues values = EmptyPointValues();
    values[field::kKind] = L"ダクト";
    // 低圧 is an entry of the type list and is still replaced by 高圧, the first one. Type and
    // material are thus reset by a full refill, while a pipe's diameter survives if it is listed.
    values[field::kType] = L"低圧";
    values[field::kMaterial] = L"SUS";
    values = Refill(values);
    EXPECT_EQ(values[field::kDivision], L"角ダクト");
    EXPECT_EQ(values[field::kUsage], L"給気");
    EXPECT_EQ(m_lists.entries[field::kType], (host::StringList{L"高圧", L"低圧"}));
    EXPECT_EQ(values[field::kType], L"高圧");
    EXPECT_EQ(values[field::kMaterial], L"GI");
    EXPECT_TRUE(m_lists.typeEnabled);
    EXPECT_TRUE(m_lists.widthHeightShown);
    EXPECT_FALSE(m_lists.diameterShown);
    EXPECT_FALSE(m_lists.nozzleEnabled);
    EXPECT_EQ(values[field::kWidth], L"400") << "the built-in list offers the default";
    EXPECT_EQ(values[field::kHeight], L"300");
    // No widths were supplied in m_input, so the built-in list is used.
    EXPECT_EQ(m_lists.entries[field::kWidth].size(), 100u);
    // A round duct shows D with its built-in default.
    values[field::kDivision] = L"丸ダクト";
    // This is the refill after a changed division: it starts one level below, so the new division
    // stands and the usage and what follows are rebuilt for it.
    values = Refill(values, cascade_level::kUsage);
    EXPECT_TRUE(m_lists.diameterShown);
    EXPECT_EQ(values[field::kDiameter], L"150");
}

TEST_F(PointCascadeTest, SizesWithoutAValueTakeTheDefaultOnlyWhenTheListOffersIt)
{
    // Supplied lists take the place of the built-in ones. The default width 400 is not offered, so
    // the first entry 250 is taken; the default height 300 is offered, so it wins over the first
    // entry 200.
    m_input.sizes.widths = {L"250", L"500"};
    m_input.sizes.heights = {L"200", L"300"};
    const struct {
        const wchar_t* width;
        // An empty width and "0" both count as no value. 333 is a value and stays, although the
        // list does not contain it.
        const wchar_t* settled;
    } cases[] = {{L"", L"250"}, {L"0", L"250"}, {L"333", L"333"}};
    for (const auto& c : cases) {
        PointValues values = EmptyPointValues();
        values[field::kKind] = L"ダクト";
        values[field::kDivision] = L"角ダクト";
        values[field::kWidth] = c.width;
        values = Refill(values);
        EXPECT_EQ(values[field::kWidth], c.settled) << host::ToUtf8(c.width);
        EXPECT_EQ(values[field::kHeight], L"300");
    }
}

TEST_F(PointCascadeTest, ANozzleListWithoutNozzleGivesItsFirstKind)
{
    // ノズル is preferred wherever it stands in the list: missing from N, M it gives way to the first
    // entry N, but in M, ノズル it is chosen from second place. A value already set to M is left
    // alone.
    m_input.sizes.nozzles = {L"N", L"M"};
    EXPECT_EQ(Refill(EmptyPointValues())[field::kNozzle], L"N");
    m_input.sizes.nozzles = {L"M", L"ノズル"};
    EXPECT_EQ(Refill(EmptyPointValues())[field::kNozzle], L"ノズル");
    PointValues kept = EmptyPointValues();
    kept[field::kNozzle] = L"M";
    EXPECT_EQ(Refill(kept)[field::kNozzle], L"M");
}

TEST_F(PointCascadeTest, ElectricalEquipmentRebuildsNothingAndAStoredHeightIsShown)
{
    State().electrical = true;
    // The values come back unchanged, and the kind list, the first one in the cascade, is not
    // filled either.
    EXPECT_EQ(Refill(EmptyPointValues()), EmptyPointValues());
    EXPECT_TRUE(m_lists.entries[field::kKind].empty());
    State().electrical = false;
    m_input.storedHeight = L"1200";
    // Starting at the height level is enough to bring in the stored height, which replaces the 0
    // used when there is none.
    EXPECT_EQ(Refill(EmptyPointValues(), cascade_level::kHeight)[field::kPointHeight], L"1200");
}

}  // namespace
}  // namespace block3d::test

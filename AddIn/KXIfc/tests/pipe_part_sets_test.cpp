// A pipe fitting's, valve's or riser's own set: the part table the export writes from the part's
// records, and the part the import reads back from the set to place it again.
#include "AddIn/KXIfc/rebuild/pipe_part_rebuild.h"
#include "AddIn/KXIfc/values/pipe_part_values.h"

#include <gtest/gtest.h>

namespace pipe_part_sets_test {

// A property list is flat: a set name stands alone and is followed by name and value pairs up to
// the next set name. These constants therefore mark where a set begins.
const wchar_t kCommon[] = L"Pset_BE-Bridge_Common";
const wchar_t kPipeCommon[] = L"Pset_BE-Bridge_PipeCommon";
const wchar_t kPipePart[] = L"Pset_BE-Bridge_PipePart";

// The first folder is dropped when it equals the index folder passed as third argument, slashes
// become backslashes, and .csv is added unless the name has it in either case. So 配管部品/Valves with
// GV becomes Valves\GV.csv, while T.CSV keeps its spelling. An empty folder or file gives an empty
// text.
TEST(PipePartSets, TheTableIsWrittenBelowTheIndexFolder)
{
    struct Case {
        const char* what;
        const wchar_t* folder;
        const wchar_t* file;
        const wchar_t* table;
    };
    const Case cases[] = {
        {"an elbow: the index folder dropped", L"配管部品/ねじ込み", L"L.csv", L"ねじ込み\\L.csv"},
        {"a valve: .csv added to its bare name", L"配管部品/Valves", L"GV", L"Valves\\GV.csv"},
        {"another first folder stays", L"継手/ねじ込み", L"T.CSV", L"継手\\ねじ込み\\T.CSV"},
        {"a folder of one name stays", L"Valves", L"GV", L"Valves\\GV.csv"},
        {"no table file: none", L"配管部品/ねじ込み", L"", L""},
        {"no folder: none", L"", L"L.csv", L""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxifc::PipePartTableText(c.folder, c.file, L"配管部品"), c.table) << c.what;
}

// What follows RBS decides. Nothing, a hyphen and number, or a D with or without a size is a
// riser; L, T or X makes it a fitting of the rise. Names shorter than the prefix, down to the
// empty one, must simply give false.
TEST(PipePartSets, ARisersSymbolIsToldFromTheFittingsOfARise)
{
    struct Case {
        const wchar_t* name;
        bool riser;
    };
    const Case cases[] = {
        {L"RBS", true},      {L"RBS-148", true}, {L"RBSD", true},  {L"RBSD50x50", true},
        {L"RBSL", false},    {L"RBST", false},   {L"RBSX", false}, {L"RBSLD-000", false},
        {L"RBRD-39", false}, {L"RT", false},     {L"", false},     {L"RB", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxifc::IsRiserPartName(c.name), c.riser) << c.name;
}

// The record is a single text with fields counted from 0 between the bars. Here field 4 is the
// material SGP, field 5 the view 01 and field 10 the drawing flag 1. A field past the end and an
// absent record both read as empty, so callers cannot tell them from an empty field.
TEST(PipePartSets, TheLinkGivesTheViewAndTheDrawing)
{
    const host::StringList link{L"1|給水|鋼管|KX01|SGP|01|CONTINUOUS|25|CONTINUOUS|30|1|"};
    EXPECT_EQ(kxifc::LinkField(link, 5), L"01");
    EXPECT_EQ(kxifc::LinkField(link, 10), L"1");
    EXPECT_EQ(kxifc::LinkField(link, 40), L"") << "past its fields";
    EXPECT_EQ(kxifc::LinkField({}, 5), L"") << "no link";
}

// A part is read when its own set gives table, view and size and the common set gives a base point
// that parses. Scale, rotation and the drawing flag may be missing and take defaults. A list that
// fails this gives an empty optional instead of a half-filled part.
TEST(PipePartSets, ThePartIsReadBackFromItsSet)
{
    const host::StringList elbow{kCommon,
                                 L"Part",
                                 L"Elbow",
                                 L"setting_basis_point",
                                 L"108000.000000,51000.000000,2500.000000",
                                 kPipeCommon,
                                 L"Material",
                                 L"SGP",
                                 L"Size",
                                 L"50x50",
                                 kPipePart,
                                 L"PartTable",
                                 L"ねじ込み\\L.csv",
                                 L"ViewNumber",
                                 L"01",
                                 L"DoubleLine",
                                 L"0",
                                 L"Rotation",
                                 L"180.000000",
                                 L"PartSize",
                                 L"50x50",
                                 L"ScaleX",
                                 L"-200.000000",
                                 L"ScaleY",
                                 L"200.000000"};
    // The values come from three sets: the base point from the common set, the material from the
    // pipe set and the rest from the part set.
    const auto part = kxifc::ReadExportedPipePart(elbow);
    ASSERT_TRUE(part);
    EXPECT_EQ(part->table, L"ねじ込み\\L.csv");
    EXPECT_EQ(part->view, L"01");
    EXPECT_EQ(part->size, L"50x50");
    EXPECT_FALSE(part->doubleLine);
    EXPECT_TRUE(part->basisPoint.IsEqualTo({108000, 51000, 2500}));
    EXPECT_DOUBLE_EQ(part->rotationDeg, 180.0);
    // The sign of a scale has to survive the reading, so X and Y are given opposite signs here.
    EXPECT_DOUBLE_EQ(part->scaleX, -200.0);
    EXPECT_DOUBLE_EQ(part->scaleY, 200.0);
    EXPECT_EQ(part->material, L"SGP");

    struct Case {
        const char* what;
        host::StringList list;
        bool read;
    };
    // The refused lists each break one requirement. In the last, the PartTable pair stands before
    // the part set's name and so belongs to the common set, which shows that the search stays
    // within the part set.
    const Case cases[] = {
        {"a valve of its double-line drawing, no scale: 1",
         {kCommon, L"setting_basis_point", L"105500,51000,2500", kPipePart, L"PartTable",
          L"Valves\\GV.csv", L"ViewNumber", L"01", L"DoubleLine", L"1", L"PartSize", L"50"},
         true},
        {"a straight pipe: no part set",
         {kCommon, L"setting_basis_point", L"0,0,0", kPipeCommon, L"Size", L"50"},
         false},
        {"no table",
         {kCommon, L"setting_basis_point", L"0,0,0", kPipePart, L"ViewNumber", L"01",
          L"PartSize", L"50"},
         false},
        {"no view",
         {kCommon, L"setting_basis_point", L"0,0,0", kPipePart, L"PartTable", L"Valves\\GV.csv",
          L"PartSize", L"50"},
         false},
        {"no size",
         {kCommon, L"setting_basis_point", L"0,0,0", kPipePart, L"PartTable", L"Valves\\GV.csv",
          L"ViewNumber", L"01"},
         false},
        {"a base point that is no point",
         {kCommon, L"setting_basis_point", L"0", kPipePart, L"PartTable", L"Valves\\GV.csv",
          L"ViewNumber", L"01", L"PartSize", L"50"},
         false},
        {"the table's name in another set only",
         {kCommon, L"setting_basis_point", L"0,0,0", L"PartTable", L"Valves\\GV.csv",
          kPipePart, L"ViewNumber", L"01", L"PartSize", L"50"},
         false},
    };
    for (const Case& c : cases) {
        const auto read = kxifc::ReadExportedPipePart(c.list);
        EXPECT_EQ(read.has_value(), c.read) << c.what;
        // These values fit the one readable case above, which sets DoubleLine to 1 and leaves out
        // scale and rotation. A further readable case would have to do the same or bring its own
        // expectations.
        if (read && c.read) {
            EXPECT_TRUE(read->doubleLine) << c.what;
            EXPECT_DOUBLE_EQ(read->scaleX, 1.0) << c.what;
            EXPECT_DOUBLE_EQ(read->rotationDeg, 0.0) << c.what;
        }
    }
}

// The exported material fills field 4 of the link record, and just when that field exists and is
// empty. In 1|||||01 fields 1 to 4 are empty, so SGP is taken. The text 1||| has no field 4 and is
// refused, though LinkField would read it as empty too; emptiness alone is not enough to decide.
TEST(PipePartSets, APartPlacedFromItsTableAloneTakesTheExportedMaterial)
{
    // the maker's record of a fitting placed from its table: no system, kind, code or material
    struct Case {
        const char* what;
        host::StringList link;
        const wchar_t* material;
        bool takes;
    };
    const Case cases[] = {
        {"the maker's record", {L"1|||||01|CONTINUOUS|30|CONTINUOUS|25|1|"}, L"SGP", true},
        {"a material of its own is kept",
         {L"1|給水|鋼管|KX01|SGP|01|CONTINUOUS|25|CONTINUOUS|30|1|"},
         L"VLP",
         false},
        {"none exported", {L"1|||||01|CONTINUOUS|30|CONTINUOUS|25|1|"}, L"", false},
        {"no link record", {}, L"SGP", false},
        {"a record too short to hold a material", {L"1|||"}, L"SGP", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kxifc::TakesExportedMaterial(c.link, c.material), c.takes) << c.what;
}

// Height replaces the z of the base point and leaves x and y alone, so 4000 becomes 2500 here.
// Without it the riser would be placed at the end of its model.
TEST(PipePartSets, ARiserComesBackAtItsHeightWithItsLength)
{
    // A riser's base point lies on its 3D model's end; its set gives its height and length.
    const host::StringList riser{kCommon,
                                 L"setting_basis_point",
                                 L"103000.000000,53500.000000,4000.000000",
                                 kPipePart,
                                 L"PartTable",
                                 kxifc::kRiserPartTable,
                                 L"ViewNumber",
                                 L"01",
                                 L"PartSize",
                                 L"50",
                                 L"ScaleX",
                                 L"100.000000",
                                 L"Height",
                                 L"2500.000000",
                                 L"Length",
                                 L"0"};
    const auto part = kxifc::ReadExportedPipePart(riser);
    ASSERT_TRUE(part);
    // The literal pins the value of kRiserPartTable, which a comparison with the constant itself
    // would not do.
    EXPECT_EQ(part->table, L"その他部品\\RBS.csv");
    EXPECT_TRUE(part->basisPoint.IsEqualTo({103000, 53500, 2500}));
    // Length is kept as text, so an exported 0 stays distinct from a missing length, which reads
    // as empty.
    EXPECT_EQ(part->length, L"0");
    EXPECT_DOUBLE_EQ(part->scaleX, 100.0);

    struct Case {
        const char* what;
        // A null pointer leaves the Height property out of the list, while an empty text writes it
        // without a value. Both must fall back to the base point's z.
        const wchar_t* height;
        double z;
    };
    // The whole text has to be a number: 2500mm is refused and not read as 2500. A negative height
    // is valid and is used as given.
    const Case cases[] = {
        {"no height: the base point's", nullptr, 4000.0},
        {"an empty height: the base point's", L"", 4000.0},
        {"a height that is no number: the base point's", L"FL+2500", 4000.0},
        {"a number followed by a word: the base point's", L"2500mm", 4000.0},
        {"a height below the floor", L"-300", -300.0},
    };
    for (const Case& c : cases) {
        host::StringList list{kCommon, L"setting_basis_point", L"0,0,4000", kPipePart,
                              L"PartTable", kxifc::kRiserPartTable, L"ViewNumber", L"01",
                              L"PartSize", L"50"};
        if (c.height != nullptr) {
            // The part set is the last one opened in the list, so a pair added at the end belongs
            // to it.
            list.push_back(L"Height");
            list.push_back(c.height);
        }
        const auto read = kxifc::ReadExportedPipePart(list);
        ASSERT_TRUE(read) << c.what;
        EXPECT_DOUBLE_EQ(read->basisPoint.z, c.z) << c.what;
        EXPECT_TRUE(read->length.empty()) << c.what;
    }
}

}  // namespace pipe_part_sets_test

// The suite's own exported property sets read with the rebuild's names: one table of property
// lists as the import keeps them, each with the list the rebuild then reads.
#include "AddIn/KXIfc/import/exported_part_sets.h"

#include "AddIn/KXIfc/import/material_codes.h"
#include "AddIn/KXIfc/values/property_list_readers.h"

#include <gtest/gtest.h>

namespace {

// The sample import table's rows: key, item, condition, the three codes, part table, material.
kxifc::PipeMaterialRows SampleMaterials()
{
    // The codes stand in the fourth to sixth fields and the material text in the eighth. SGP thus
    // gives A, 10, 01 and CU gives A, 20, 02. The third row ends after five fields, so a search by
    // material has to check the length before it reads the eighth.
    kxifc::PipeMaterialRows table;
    table.rows = {{L"-", L"S040", L"*", L"A", L"10", L"01", L"給水\\鋼管", L"SGP", L"-"},
                  {L"-", L"S040", L"*", L"A", L"20", L"02", L"給水\\鋼管", L"CU", L"-"},
                  {L"-", L"S040", L"*", L"B", L"10"}};  // too short to name a material
    return table;
}

// Set names open a new set inside a flat property list; the name and value pairs after one belong
// to it until the next set name. The added names go to the end of the set they belong to, so the
// position of these names in a list matters.
const wchar_t kCommon[] = L"Pset_BE-Bridge_Common";
const wchar_t kDuctCommon[] = L"Pset_BE-Bridge_DuctCommon";
const wchar_t kPipeCommon[] = L"Pset_BE-Bridge_PipeCommon";
// The rebuild's parameter set for rectangular ducts. When a list does not have it, it is appended
// at the very end, holding the parameters worked out from the exported names.
const wchar_t kRectangle[] = L"Pset_BE-Bridge_DuctRectangleFitting";
// The counterpart for round ducts, with diameters da and db in place of widths and heights.
const wchar_t kCircle[] = L"Pset_BE-Bridge_DuctCircleFitting";

// One property list before and after the names are added. Where nothing may be added, both lists
// are the same.
struct Case {
    const char* name;
    host::StringList list;
    // The complete list in order, not just the additions, so a name put into the wrong set or an
    // exported pair lost on the way also fails.
    host::StringList expected;
};

// Additions happen in three places: data_class, copied from SetKind, closes the Common set;
// pattern numbers or material codes close the duct or pipe set; parameters go into a set at the
// end. Large and small pattern number combine as large times 1000 plus small, so 3 and 1 mean 3001
// and 13 and 1 mean 13001. A part without a pattern, such as the damper, gets its data class and
// nothing else.
TEST(ExportedPartSets, TheExportsNamesGiveTheRebuildsNames)
{
    // The second end of an elbow falls back to the first: Width 400 alone gives wa 400 and wb 400,
    // while EndWidth 500 gives wb 500. In a tee wb is the branch, so BranchWidth 250 becomes wb
    // and EndWidth 400 becomes wc. Parameters a part's own set already has are not repeated: with
    // wa, ha and ri present, wb, hb and ra are added. A pipe size loses its letter, 50A to 50.
    // Lists that bring their own data_class and numbers stay unchanged.
    const Case cases[] = {
        {"a rectangular straight duct: pattern 3001, its width and height as wa and ha",
         {kCommon, L"Category", L"Duct", L"Part", L"Straight", L"SetKind", L"D", kDuctCommon,
          L"Width", L"400", L"Height", L"250", L"Shape", L"Rectangular"},
         {kCommon,
          L"Category",
          L"Duct",
          L"Part",
          L"Straight",
          L"SetKind",
          L"D",
          L"data_class",
          L"D",
          kDuctCommon,
          L"Width",
          L"400",
          L"Height",
          L"250",
          L"Shape",
          L"Rectangular",
          L"large_pattern_number",
          L"3",
          L"small_pattern_number",
          L"1",
          L"use",
          L"1",
          kRectangle,
          L"wa",
          L"400",
          L"ha",
          L"250",
          L"spal",
          L"1"}},
        {"a rectangular elbow: pattern 1001, both ends' sizes, its radius and a right angle",
         {kCommon, L"Category", L"Duct", L"Part", L"elbow", L"SetKind", L"D", kDuctCommon, L"Width",
          L"400", L"Height", L"250", L"Pset_BE-Bridge_RectangularDuctElbow", L"ViewNumber", L"3",
          L"Radius", L"200"},
         {kCommon,
          L"Category",
          L"Duct",
          L"Part",
          L"elbow",
          L"SetKind",
          L"D",
          L"data_class",
          L"D",
          kDuctCommon,
          L"Width",
          L"400",
          L"Height",
          L"250",
          L"large_pattern_number",
          L"1",
          L"small_pattern_number",
          L"1",
          L"use",
          L"1",
          L"Pset_BE-Bridge_RectangularDuctElbow",
          L"ViewNumber",
          L"3",
          L"Radius",
          L"200",
          kRectangle,
          L"wa",
          L"400",
          L"ha",
          L"250",
          L"wb",
          L"400",
          L"hb",
          L"250",
          L"ri",
          L"200",
          L"ra",
          L"90"}},
        {"a round straight duct: pattern 13001, its width as both diameters",
         {kCommon, L"Category", L"Duct", L"Part", L"Straight", L"SetKind", L"D", kDuctCommon,
          L"Width", L"200", L"Shape", L"Circular"},
         {kCommon,
          L"Category",
          L"Duct",
          L"Part",
          L"Straight",
          L"SetKind",
          L"D",
          L"data_class",
          L"D",
          kDuctCommon,
          L"Width",
          L"200",
          L"Shape",
          L"Circular",
          L"large_pattern_number",
          L"13",
          L"small_pattern_number",
          L"1",
          L"use",
          L"1",
          kCircle,
          L"da",
          L"200",
          L"db",
          L"200",
          L"spal",
          L"1"}},
        {"a part the export names no Part of: its kind by its own set's BE-Bridge name, the "
         "parameters that set gives under the rebuild's names kept as they are",
         {kCommon, L"SetKind", L"D", kDuctCommon, L"Width", L"400", L"Height", L"250",
          L"Pset_BE-Bridge_RectangularDuctElbow", L"wa", L"400", L"ha", L"250", L"ri", L"150"},
         {kCommon,
          L"SetKind",
          L"D",
          L"data_class",
          L"D",
          kDuctCommon,
          L"Width",
          L"400",
          L"Height",
          L"250",
          L"large_pattern_number",
          L"1",
          L"small_pattern_number",
          L"1",
          L"use",
          L"1",
          L"Pset_BE-Bridge_RectangularDuctElbow",
          L"wa",
          L"400",
          L"ha",
          L"250",
          L"ri",
          L"150",
          kRectangle,
          L"wb",
          L"400",
          L"hb",
          L"250",
          L"ra",
          L"90"}},
        {"a pipe: its material's codes from the table, its size as a number",
         {kCommon, L"Category", L"Pipe", L"Part", L"Straight", L"SetKind", L"P", kPipeCommon,
          L"Material", L"SGP", L"Size", L"50A"},
         {kCommon,
          L"Category",
          L"Pipe",
          L"Part",
          L"Straight",
          L"SetKind",
          L"P",
          L"data_class",
          L"P",
          kPipeCommon,
          L"Material",
          L"SGP",
          L"Size",
          L"50A",
          L"large_material_code",
          L"A",
          L"middle_material_code",
          L"10",
          L"small_material_code",
          L"01",
          L"nominal_outer_size_1",
          L"50"}},
        {"a pipe of a material the table does not name: no codes, so no rebuild",
         {kCommon, L"SetKind", L"P", kPipeCommon, L"Material", L"SUS", L"Size", L"25A"},
         {kCommon, L"SetKind", L"P", L"data_class", L"P", kPipeCommon, L"Material", L"SUS", L"Size",
          L"25A", L"nominal_outer_size_1", L"25"}},
        {"a pipe fitting: no codes, so it is not rebuilt as a straight pipe",
         {kCommon, L"Category", L"Pipe", L"Part", L"Elbow", L"SetKind", L"P", kPipeCommon,
          L"Material", L"SGP", L"Size", L"50A"},
         {kCommon, L"Category", L"Pipe", L"Part", L"Elbow", L"SetKind", L"P", L"data_class", L"P",
          kPipeCommon, L"Material", L"SGP", L"Size", L"50A"}},
        {"a duct part of a kind the rebuild has no pattern for: only its data class",
         {kCommon, L"Category", L"Duct", L"Part", L"Damper", L"SetKind", L"D", kDuctCommon,
          L"Width", L"400"},
         {kCommon, L"Category", L"Duct", L"Part", L"Damper", L"SetKind", L"D", L"data_class", L"D",
          kDuctCommon, L"Width", L"400"}},
        {"equipment: its data class only",
         {kCommon, L"Category", L"Equipment", L"SetKind", L"K", L"Pset_BE-Bridge_EquipmentData",
          L"Tag", L"P-1"},
         {kCommon, L"Category", L"Equipment", L"SetKind", L"K", L"data_class", L"K",
          L"Pset_BE-Bridge_EquipmentData", L"Tag", L"P-1"}},
        {"a BE-Bridge duct keeps its own numbers and parameters",
         {kCommon, L"data_class", L"D", kDuctCommon, L"large_pattern_number", L"1",
          L"small_pattern_number", L"1", L"use", L"1", kRectangle, L"wa", L"400"},
         {kCommon, L"data_class", L"D", kDuctCommon, L"large_pattern_number", L"1",
          L"small_pattern_number", L"1", L"use", L"1", kRectangle, L"wa", L"400"}},
        {"a BE-Bridge pipe keeps its codes and sizes",
         {kCommon, L"data_class", L"P", kPipeCommon, L"large_material_code", L"A",
          L"middle_material_code", L"20", L"small_material_code", L"02", L"nominal_outer_size_1",
          L"9.52"},
         {kCommon, L"data_class", L"P", kPipeCommon, L"large_material_code", L"A",
          L"middle_material_code", L"20", L"small_material_code", L"02", L"nominal_outer_size_1",
          L"9.52"}},
        {"a rectangular elbow changing size: its other end's own width and height as wb and hb",
         {kCommon, L"Category", L"Duct", L"Part", L"Elbow", L"SetKind", L"D", kDuctCommon, L"Width",
          L"400", L"Height", L"300", L"Pset_BE-Bridge_RectangularDuctElbow", L"EndWidth", L"500",
          L"EndHeight", L"250", L"Radius", L"200"},
         {kCommon,
          L"Category",
          L"Duct",
          L"Part",
          L"Elbow",
          L"SetKind",
          L"D",
          L"data_class",
          L"D",
          kDuctCommon,
          L"Width",
          L"400",
          L"Height",
          L"300",
          L"large_pattern_number",
          L"1",
          L"small_pattern_number",
          L"1",
          L"use",
          L"1",
          L"Pset_BE-Bridge_RectangularDuctElbow",
          L"EndWidth",
          L"500",
          L"EndHeight",
          L"250",
          L"Radius",
          L"200",
          kRectangle,
          L"wa",
          L"400",
          L"ha",
          L"300",
          L"wb",
          L"500",
          L"hb",
          L"250",
          L"ri",
          L"200",
          L"ra",
          L"90"}},
        {"a rectangular tee: pattern 5001, its branch's and third end's sizes, the length to the "
         "third end, the branch's angle as rb and its radius as rib",
         {kCommon,
          L"Category",
          L"Duct",
          L"Part",
          L"Tee",
          L"SetKind",
          L"D",
          kDuctCommon,
          L"Width",
          L"400",
          L"Height",
          L"300",
          L"Pset_BE-Bridge_RectangularDuctTee",
          L"BranchWidth",
          L"250",
          L"BranchHeight",
          L"200",
          L"EndWidth",
          L"400",
          L"EndHeight",
          L"300",
          L"Length",
          L"900",
          L"Radius",
          L"175"},
         {kCommon,
          L"Category",
          L"Duct",
          L"Part",
          L"Tee",
          L"SetKind",
          L"D",
          L"data_class",
          L"D",
          kDuctCommon,
          L"Width",
          L"400",
          L"Height",
          L"300",
          L"large_pattern_number",
          L"5",
          L"small_pattern_number",
          L"1",
          L"use",
          L"1",
          L"Pset_BE-Bridge_RectangularDuctTee",
          L"BranchWidth",
          L"250",
          L"BranchHeight",
          L"200",
          L"EndWidth",
          L"400",
          L"EndHeight",
          L"300",
          L"Length",
          L"900",
          L"Radius",
          L"175",
          kRectangle,
          L"wa",
          L"400",
          L"ha",
          L"300",
          L"wb",
          L"250",
          L"hb",
          L"200",
          L"wc",
          L"400",
          L"hc",
          L"300",
          L"lx",
          L"900",
          L"rb",
          L"90",
          L"rib",
          L"175"}},
        {"a list without a Common set is left alone",
         {kDuctCommon, L"Width", L"400", L"Shape", L"Rectangular"},
         {kDuctCommon, L"Width", L"400", L"Shape", L"Rectangular"}},
    };
    // One table serves all cases. It names SGP but not SUS, which separates the pipe that gets
    // codes from the one that gets a size and no codes.
    const kxifc::PipeMaterialRows materials = SampleMaterials();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The function edits the list in place and the cases are const, so it works on a copy.
        host::StringList list = c.list;
        kxifc::AddRebuildNamesOfExportedSets(list, materials);
        EXPECT_EQ(list, c.expected);
    }
}

// Ties the added names to their consumers: the pattern code and the parameters are read back with
// the same readers the rebuild uses, so a name spelled differently on one side shows up here.
TEST(ExportedPartSets, TheRebuildsReadersFindTheAddedNames)
{
    // No Shape is given; the duct then counts as rectangular and gets pattern 3001 instead of
    // 13001.
    host::StringList list = {kCommon, L"Category", L"Duct",  L"Part", L"Straight", L"SetKind",
                             L"D",    kDuctCommon, L"Width", L"400",  L"Height",   L"250"};
    kxifc::AddRebuildNamesOfExportedSets(list, SampleMaterials());
    // Starts at a value the list does not contain, so the 1 checked below must come from the
    // reader.
    int use = -1;
    EXPECT_EQ(kxifc::ReadPatternCode(list, use), 3001);
    EXPECT_EQ(use, 1);
    host::StringList parameters;
    // The result opens with the pattern code padded to five digits, 3001 becoming 03001, followed
    // by the pairs of the rectangle set. Width and Height from the duct set do not appear under
    // their exported names.
    kxifc::ExtractFittingParameterList(3001, use, list, parameters);
    EXPECT_EQ(parameters,
              (host::StringList{L"03001", L"wa", L"400", L"ha", L"250", L"spal", L"1"}));
}

// Checks the two look-ups behind the added names directly, without a property list around them.
TEST(ExportedPartSets, DuctKindsAndMaterialTextsByTable)
{
    struct Kind {
        const wchar_t* part;
        const wchar_t* shape;
        // Empty when the rebuild has no pattern for this part and shape; the duct then gets no
        // pattern numbers.
        std::optional<int> pattern;
    };
    // Part and shape compare without case, and an empty shape means rectangular. A circular
    // straight or elbow has the rectangular number plus 10000, for example 1001 and 11001. This
    // does not extend to the tee, which has a pattern for the rectangular shape but none for the
    // circular one, and an unknown shape such as Oval is refused instead of being taken as
    // rectangular.
    const Kind kinds[] = {{L"Straight", L"Rectangular", 3001},
                          {L"Straight", L"", 3001},
                          {L"STRAIGHT", L"circular", 13001},
                          {L"Elbow", L"Rectangular", 1001},
                          {L"Elbow", L"Circular", 11001},
                          {L"Tee", L"Rectangular", 5001},
                          {L"Tee", L"Circular", {}},
                          {L"Straight", L"Oval", {}},
                          {L"", L"", {}}};
    for (const Kind& k : kinds) {
        // Names the failing pair as part/shape, since the rows have no description of their own.
        SCOPED_TRACE(host::ToUtf8(std::wstring(k.part) + L"/" + k.shape));
        EXPECT_EQ(kxifc::ExportedDuctPattern(k.part, k.shape), k.pattern);
    }
    const kxifc::PipeMaterialRows materials = SampleMaterials();
    // Lower case cu finds the CU row, the second one, and returns its three codes in order.
    EXPECT_EQ(kxifc::MaterialCodesOfText(materials, L"cu"), (host::StringList{L"A", L"20", L"02"}));
    // A material the table lacks gives no value at all, not a list of empty codes.
    EXPECT_FALSE(kxifc::MaterialCodesOfText(materials, L"VP"));
    // An empty text must not match either, neither a row's empty field nor the row that is too
    // short to have a material.
    EXPECT_FALSE(kxifc::MaterialCodesOfText(materials, L""));
}

// The answer decides who makes the part: true leaves it to the rebuild, false to the host's own
// import. A part wrongly answered true would be claimed by a rebuild that cannot make it.
TEST(ExportedPartSets, APartOfTheExportTheRebuildCannotMakeStaysForTheHostImport)
{
    struct Rebuildable {
        const char* name;
        host::StringList list;
        // Expected answer once the rebuild names have been added to the list.
        bool rebuilt;
    };
    // A duct needs a pattern and a size that is not 0; Width 400 without a Height is enough. A
    // straight pipe needs material codes and, if its ends are given, two different points in plan:
    // the riser runs from height 4000 to 0 at one x and y and is refused, while the level pipe
    // covers 1700 from x 101000 to 102700. A fitting or valve needs a part table that is not
    // empty. The last case has data_class but no SetKind, so it is not the suite's own export and
    // passes even without codes.
    const Rebuildable cases[] = {
        {"a straight duct",
         {kCommon, L"Part", L"Straight", L"SetKind", L"D", kDuctCommon, L"Width", L"400"},
         true},
        {"a straight duct the export gave no size",
         {kCommon, L"Part", L"Straight", L"SetKind", L"D", kDuctCommon},
         false},
        {"a duct whose size the export wrote as 0",
         {kCommon, L"Part", L"Straight", L"SetKind", L"D", kDuctCommon, L"Width", L"0", L"Height",
          L"0"},
         false},
        {"a round duct the export gave no diameter",
         {kCommon, L"Part", L"Straight", L"SetKind", L"D", kDuctCommon, L"Shape", L"Circular"},
         false},
        {"a duct damper", {kCommon, L"Part", L"Damper", L"SetKind", L"D", kDuctCommon}, false},
        {"a pipe of a named material",
         {kCommon, L"SetKind", L"P", kPipeCommon, L"Material", L"SGP"},
         true},
        {"a riser: a pipe whose ends are one point in plan",
         {kCommon, L"SetKind", L"P", L"connecting_point_1", L"103000.000000,53500.000000,4000,0",
          L"connecting_point_2", L"103000.000000,53500.000000,0,0", kPipeCommon, L"Material",
          L"SGP"},
         false},
        {"a level pipe with its ends",
         {kCommon, L"SetKind", L"P", L"connecting_point_1", L"101000,51000,2500,0",
          L"connecting_point_2", L"102700,51000,2500,0", kPipeCommon, L"Material", L"SGP"},
         true},
        {"a pipe of another material",
         {kCommon, L"SetKind", L"P", kPipeCommon, L"Material", L"SUS"},
         false},
        {"a pipe elbow", {kCommon, L"Part", L"Elbow", L"SetKind", L"P", kPipeCommon}, false},
        {"a pipe elbow with its part table",
         {kCommon, L"Part", L"Elbow", L"SetKind", L"P", kPipeCommon, L"Pset_BE-Bridge_PipePart",
          L"PartTable", L"ねじ込み\\L.csv"},
         true},
        {"a valve whose part table is empty",
         {kCommon, L"Part", L"Valve", L"SetKind", L"P", kPipeCommon, L"Pset_BE-Bridge_PipePart",
          L"PartTable", L""},
         false},
        {"equipment", {kCommon, L"SetKind", L"K"}, true},
        {"a BE-Bridge pipe without codes: the rebuild decides",
         {kCommon, L"data_class", L"P", kPipeCommon},
         true},
    };
    for (const Rebuildable& c : cases) {
        SCOPED_TRACE(c.name);
        host::StringList list = c.list;
        // Comes before the question below, as in the import: whether a pipe's material is known
        // shows in the codes this call adds. The SGP and SUS pipes differ in nothing else.
        kxifc::AddRebuildNamesOfExportedSets(list, SampleMaterials());
        EXPECT_EQ(kxifc::ExportedPartRebuildable(list), c.rebuilt);
    }
}

}  // namespace

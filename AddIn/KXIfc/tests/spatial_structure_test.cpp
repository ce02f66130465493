// The spatial structure the export rewrite adds: site, storey and containment after the host's
// records, numbered on from the file's last record, and the host's aggregation deleted.
#include "AddIn/KXIfc/export/spatial_structure.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/tests/test_files.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// The element indexes count from the first record and not from the first line of the file, so the
// test adds the position of the first record before passing them on.
struct SpatialCase {
    const char* what;
    std::vector<std::wstring> records;  // the DATA section
    std::vector<std::size_t> elements;  // indexes among the records
    int result;
};

// The model of a file whose data section holds the records; element indexes are counted from
// the first record.
struct LoadedIfc {
    kxifc::CIfcText model;
    std::size_t firstRecord = 0;
};

// ASSERT macros return from the function they stand in and need it to be void, hence the out
// parameter. Such a failure ends only this helper; the calling test runs on.
void Load(LoadedIfc& loaded, const std::vector<std::wstring>& records)
{
    std::wstring text = L"ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n";
    for (const auto& r : records)
        text += r + L"\n";
    text += L"ENDSEC;\nEND-ISO-10303-21;\n";
    const auto file = host::test::FreshFolder() / "host.ifc";
    ASSERT_EQ(host::WriteTextFile(file, text, host::TextEncoding::Cp932), host::Status::Ok);
    // The return value must exceed the number of records because the lines of the header are
    // loaded and counted too.
    ASSERT_GT(loaded.model.LoadIfcText(host::PathToText(file)), records.size());
    // The records are taken to be the last lines the model holds, so their start is found by
    // counting back from the end. This keeps the tests independent of the number of header lines.
    loaded.firstRecord = loaded.model.LineCount() - records.size();
}

// Order and numbers both matter. The highest number, #99, makes new records start at #100. #8 and
// #11 are the only two placements, and the three proxies are at indexes 3, 5 and 7. The tests
// address some records by index, so inserting one here shifts them.
const std::vector<std::wstring> kHostRecords = {
    L"#5= IFCOWNERHISTORY($,$,$,.ADDED.,$,$,$,0);",
    L"#6= IFCPROJECT('p',#5,'t',$,$,$,$,$,$);",
    L"#10= IFCBUILDING('b',#5,'B',$,$,#8,$,$,.ELEMENT.,$,$,$);",
    L"#7= IFCBUILDINGELEMENTPROXY('a',#5,'x',$,$,#20,#30,$,$);",
    L"#8= IFCLOCALPLACEMENT($,$);",
    L"#9= IFCBUILDINGELEMENTPROXY('b',#5,'x',$,$,#20,#30,$,$);",
    L"#11= IFCLOCALPLACEMENT(#8,$);",
    L"#12= IFCBUILDINGELEMENTPROXY('c',#5,'x',$,$,#20,#30,$,$);",
    L"#13= IFCRELAGGREGATES('r',#5,$,$,#6,(#10));",
    L"#99= IFCCARTESIANPOINT((0.,0.,0.));",
};

// Records behind a removed one move up. Without IFCPROJECT, which is at index 1, the first proxy
// goes from index 3 to 2, and the "no project" case below therefore names element 2.
std::vector<std::wstring> Without(std::wstring_view text)
{
    std::vector<std::wstring> kept;
    for (const auto& r : kHostRecords)
        if (r.find(text) == std::wstring::npos)
            kept.push_back(r);
    return kept;
}

TEST(SpatialStructureTest, PreconditionsLeaveTheFileAsItIs)
{
    std::vector<std::wstring> onePlacement = kHostRecords;
    // Only the type of #11 changes. The record count and the numbers stay the same, so #8 is left
    // as the sole placement and that alone causes the refusal.
    onePlacement[6] = L"#11= IFCCARTESIANPOINT((1.,0.,0.));";
    const std::vector<SpatialCase> cases = {
        {"no project", Without(L"IFCPROJECT"), {2}, -1},
        {"one placement", onePlacement, {3}, -1},
        {"no element", kHostRecords, {}, -1},
    };
    for (const SpatialCase& c : cases) {
        LoadedIfc loaded;
        Load(loaded, c.records);
        std::vector<std::size_t> elements;
        for (std::size_t e : c.elements)
            elements.push_back(loaded.firstRecord + e);
        // Taken before the call, because a refused call must not use up entity numbers either.
        const std::int32_t next = loaded.model.NextEntityNumber();
        EXPECT_EQ(kxifc::AddSpatialStructure(loaded.model, elements), c.result) << c.what;
        EXPECT_TRUE(loaded.model.NewLines().empty()) << c.what;
        EXPECT_EQ(loaded.model.NextEntityNumber(), next) << c.what;
        // A leading "*" marks a line as deleted, so this checks that a refused call has not
        // already removed the host's aggregation.
        for (std::size_t i = 0; i < loaded.model.LineCount(); ++i)
            EXPECT_FALSE(loaded.model.LineAt(i).starts_with(L"*")) << c.what << " line " << i;
    }
}

TEST(SpatialStructureTest, SixRecordsNumberedOnAndTheHostAggregationDeleted)
{
    struct Case {
        const char* what;
        std::vector<std::wstring> records;
        bool aggregationDeleted;
    };
    const std::vector<Case> cases = {
        {"with the host's aggregation", kHostRecords, true},
        {"without any aggregation", Without(L"IFCRELAGGREGATES"), false},
    };
    for (const Case& c : cases) {
        LoadedIfc loaded;
        Load(loaded, c.records);
        ASSERT_EQ(loaded.model.NextEntityNumber(), 100) << c.what;
        std::vector<std::size_t> elements;
        // The opening bracket is part of the search text, so it matches the complete type name and
        // not a longer one that begins the same way.
        loaded.model.CollectLines(L"IFCBUILDINGELEMENTPROXY(", elements);
        ASSERT_EQ(kxifc::AddSpatialStructure(loaded.model, elements), 0) << c.what;
        EXPECT_EQ(loaded.model.NextEntityNumber(), 106) << c.what;
        const auto& added = loaded.model.NewLines();
        ASSERT_EQ(added.size(), 6u) << c.what;
        // GlobalIds are new each run: compare with them cut out.
        std::vector<std::wstring> shapes;
        for (const auto& line : added) {
            EXPECT_EQ(kxifc::QuotedText(line).size(), 22u) << host::ToUtf8(line);
            // The pattern takes exactly 22 characters of the GlobalId alphabet between quotes, so
            // 'Default Site', which is shorter and contains a blank, stays in the text and is
            // compared.
            shapes.push_back(std::regex_replace(line, std::wregex(LR"('[0-9A-Za-z_$]{22}')"),
                                                L"'G'"));
        }
        // The chain runs from project #6 to site #100, building #10 and storey #104, which
        // contains the three proxies. The site takes the placement #8 that the building uses, the
        // storey takes #11. Record #103 names #104 before it is written, which STEP allows. #102
        // and #101 lead from the project through the site to the building, in place of the host's
        // direct link #13.
        EXPECT_EQ(shapes, (std::vector<std::wstring>{
                              L"#100= IFCSITE('G',#5,'Default Site',$,$,#8,$,$,.ELEMENT.,$,$,$,$,$);",
                              L"#101= IFCRELAGGREGATES('G',#5,$,$,#100,(#10));",
                              L"#102= IFCRELAGGREGATES('G',#5,$,$,#6,(#100));",
                              L"#103= IFCRELAGGREGATES('G',#5,$,$,#10,(#104));",
                              L"#104= IFCBUILDINGSTOREY('G',#5,$,$,$,#11,$,$,.ELEMENT.,0.);",
                              L"#105= IFCRELCONTAINEDINSPATIALSTRUCTURE('G',#5,$,$,(#7,#9,#12),#104);",
                          }))
            << c.what;
        std::size_t deleted = 0;
        for (std::size_t i = 0; i < loaded.model.LineCount(); ++i)
            if (loaded.model.LineAt(i).starts_with(L"*")) {
                ++deleted;
                // The star is put in front and the record's text stays behind it, so the deleted
                // record can still be identified.
                EXPECT_NE(loaded.model.LineAt(i).find(L"#13= IFCRELAGGREGATES"), std::wstring::npos);
            }
        EXPECT_EQ(deleted, c.aggregationDeleted ? 1u : 0u) << c.what;
        // Deleting marks a line in place and new records are held apart in NewLines, so the number
        // of loaded lines does not change.
        EXPECT_EQ(loaded.model.LineCount() - loaded.firstRecord, c.records.size()) << "nothing lost";
    }
}

TEST(SpatialStructureTest, ElementsTheRewriteAddedAreContainedAfterTheHostsOwn)
{
    struct Case {
        const char* what;
        bool withHostElements;
        std::wstring contained;
    };
    // The second case passes no host elements at all. The added ones alone are enough for success,
    // where an empty list without them gives -1, and the owner history is still #5.
    const std::vector<Case> cases = {
        {"after the host's elements", true, L"(#7,#9,#12,#200,#201)"},
        {"alone, the owner history from its record", false, L"(#200,#201)"},
    };
    for (const Case& c : cases) {
        LoadedIfc loaded;
        Load(loaded, kHostRecords);
        std::vector<std::size_t> elements;
        if (c.withHostElements)
            loaded.model.CollectLines(L"IFCBUILDINGELEMENTPROXY(", elements);
        ASSERT_EQ(kxifc::AddSpatialStructure(loaded.model, elements, {L"#200", L"#201"}), 0)
            << c.what;
        // The containment is the last record added. Its storey is still #104: the references #200
        // and #201 are only texts passed in and do not move the numbering, which goes on from #99.
        const std::wstring containment = loaded.model.NewLines().back();
        EXPECT_NE(containment.find(L",#5,$,$," + c.contained + L",#104);"), std::wstring::npos)
            << c.what << ": " << host::ToUtf8(containment);
    }
}

}  // namespace

// The sizes of each kind of part through a CEQ export and its import: the CEQ entry names the
// part's own sizes (a pipe's S120 end by end, a duct's widths, heights and diameters under their
// CEQ keys), and the drawing the import makes of the pair gives every part the sizes it had.
#include "AddIn/KXCeq/drive/conversion_drivers.h"
#include "AddIn/KXCeq/export/export_run.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"
#include "AddIn/KXCeq/tests/export_drawing_support.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kxceq_test {
namespace {

// The fitting's link has one field more than the run's, the "01" after SGP. The two duct links
// differ only in their shape word.
constexpr const wchar_t* kPipeRun = L"1|給水|鋼管|KX01|SGP|Continuous|25|CONTINUOUS|30|0|";
constexpr const wchar_t* kPipeFitting = L"1|給水|鋼管|KX01|SGP|01|CONTINUOUS|25|CONTINUOUS|30|0|";
constexpr const wchar_t* kRectDuct = L"2|角ダクト|給気|SA||1|CONTINUOUS|35|Continuous|30|1|";
constexpr const wchar_t* kRoundDuct = L"2|丸ダクト|給気|SA||1|CONTINUOUS|35|Continuous|30|1|";

// The items that carry a part's sizes: compared as texts (KX_ATTR) or as numbers (KX_DUCTPARA).
const wchar_t* const kSizeItems[] = {L"S120", L"S121", L"S122"};
// A part is checked only for the keys its own case gives, so a key may stand here that most cases
// lack.
const wchar_t* const kSizeParameters[] = {L"W1", L"H1", L"W2", L"H2", L"W3",
                                          L"H3", L"W4", L"D1", L"D2", L"R2"};

// One part to draw together with what its CEQ entry must say. The lines of entrySizes are compared
// in order, so they follow the entry's order, not that of the part's parameters.
struct SizeCase {
    const char* kind;
    ExportPart part;
    std::vector<std::wstring> entrySizes;  // the entry's size or parameter lines, "0" left out
};

// The order matters twice: entries are matched to cases by index, and the second test picks cases
// 0 and 6 by number, so a row put in before them shifts that test to other parts. The positions
// have to stay more than half a unit apart, because imported parts are found again by position.
std::vector<SizeCase> Cases()
{
    using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;
    const Attributes pipe = {{L"S040", L"SGP"}, {L"S401", L"2500"}};
    // S120 and SSP1 are passed separately so that a case can make them disagree, as the run after
    // the reducer does.
    auto pipePart = [&](const wchar_t* link, const wchar_t* s120, const wchar_t* ssp1,
                        std::vector<host::Point3d> marks, host::Point3d at) {
        ExportPart part{.link = link, .connectMarks = std::move(marks), .at = at};
        part.attributes = pipe;
        part.attributes.push_back({L"S120", s120});
        part.attributes.push_back({L"SSP1", ssp1});
        return part;
    };
    // The sizes go in as attributes and the parameters as their own list, since a plain duct has
    // its width and height only in S121 and S122, while a fitting repeats them as W1 and H1.
    auto ductPart = [](const wchar_t* link, Attributes sizes, host::StringList parameters,
                       std::vector<host::Point3d> marks, host::Point3d at) {
        ExportPart part{.link = link, .ductParameters = std::move(parameters),
                        .connectMarks = std::move(marks), .at = at};
        part.attributes = {{L"S401", L"2700"}};
        part.attributes.insert(part.attributes.end(), sizes.begin(), sizes.end());
        return part;
    };
    // A pipe's entry has one size line for each connect mark: "50x40" with two marks gives "50,"
    // and "40,", and the valve's single "50" is given twice. For ducts the number of the end
    // becomes a letter, W1 to WA, H2 to HB, D2 to DB; without such parameters S121, S122 or S120
    // fill the first end. The R2 of the unnamed elbow is not among its expected entry lines, yet
    // the first test still wants it back in KX_DUCTPARA.
    return {
        {"pipe reducer 50x40",
         pipePart(kPipeFitting, L"50x40", L"50x40", {{0, 0, 0}, {300, 0, 0}}, {1000, 0, 0}),
         {L"50,", L"40,"}},
        // The run after the reducer: its own S120 says 40, its SSP1 still the 50 before.
        {"straight pipe 40 after a reducer",
         pipePart(kPipeRun, L"40", L"50", {{0, 0, 0}, {2000, 0, 0}}, {1300, 0, 0}),
         {L"40,", L"40,"}},
        {"pipe elbow 50x50",
         pipePart(kPipeFitting, L"50x50", L"50x50", {{0, 0, 0}, {100, 100, 0}}, {0, 3000, 0}),
         {L"50,", L"50,"}},
        {"pipe tee 50x50x50",
         pipePart(kPipeFitting, L"50x50x50", L"50x50x50",
                  {{-100, 0, 0}, {100, 0, 0}, {0, 100, 0}}, {0, 6000, 0}),
         {L"50,", L"50,", L"50,"}},
        {"pipe valve 50",
         pipePart(kPipeFitting, L"50", L"50", {{-100, 0, 0}, {100, 0, 0}}, {0, 9000, 0}),
         {L"50,", L"50,"}},
        {"rectangular duct 400x300",
         ductPart(kRectDuct, {{L"S121", L"400"}, {L"S122", L"300"}, {L"S304", L"4000"}},
                  {L"材質:3"}, {{0, 0, 0}, {4000, 0, 0}}, {10000, 0, 0}),
         {L"WA=400", L"HA=300"}},
        {"rectangular duct elbow 400x300 to 500x250",
         ductPart(kRectDuct, {{L"S121", L"400"}, {L"S122", L"300"}},
                  {L"角ｴﾙﾎﾞｰ", L"VsNo:1", L"W1:400.000000", L"H1:300.000000", L"W2:500",
                   L"H2:250", L"R2:200.000000"},
                  {{-400, 0, 0}, {0, -400, 0}}, {10000, 3000, 0}),
         {L"WA=400", L"HA=300", L"WB=500", L"HB=250"}},
        // An elbow the shape table knows: its pairs first (R2 as RA), the rest under their keys.
        {"named duct elbow",
         ductPart(kRectDuct,
                  {{L"SNAM", L"角ダクトエルボ"}, {L"S121", L"400"}, {L"S122", L"200"}},
                  {L"VsNo:1", L"W1:400", L"H1:200", L"W2:300", L"H2:200", L"R2:150"},
                  {{-400, 0, 0}, {0, -400, 0}}, {10000, 6000, 0}),
         {L"WA=400", L"HA=200", L"RA=150", L"WB=300", L"HB=200"}},
        {"rectangular duct tee",
         ductPart(kRectDuct, {{L"S121", L"400"}, {L"S122", L"300"}},
                  {L"角ﾁｰｽﾞ", L"VsNo:2", L"W1:400", L"H1:300", L"W2:400", L"H2:300", L"W3:300",
                   L"H3:250"},
                  {{-500, 0, 0}, {500, 0, 0}, {0, -400, 0}}, {10000, 9000, 0}),
         {L"WA=400", L"HA=300", L"WB=400", L"HB=300", L"WC=300", L"HC=250"}},
        {"rectangular duct reducer 500x250 to 400x300",
         ductPart(kRectDuct, {{L"S121", L"500"}, {L"S122", L"250"}},
                  {L"VsNo:1", L"W1:500", L"H1:250", L"W2:400", L"H2:300"},
                  {{0, 0, 0}, {300, 0, 0}}, {10000, 12000, 0}),
         {L"WA=500", L"HA=250", L"WB=400", L"HB=300"}},
        {"round duct 200",
         ductPart(kRoundDuct, {{L"S120", L"200"}, {L"S304", L"3000"}}, {L"材質:3"},
                  {{0, 0, 0}, {3000, 0, 0}}, {20000, 0, 0}),
         {L"DA=200"}},
        {"round duct reducer 250 to 200",
         ductPart(kRoundDuct, {{L"S120", L"250"}}, {L"VsNo:1", L"D1:250", L"D2:200"},
                  {{0, 0, 0}, {300, 0, 0}}, {20000, 3000, 0}),
         {L"DA=250", L"DB=200"}},
    };
}

// "ID|value|..." items and "key:value" parameters of a record, by their ID or key.
std::map<std::wstring, std::wstring> Items(const host::StringList& strings, wchar_t separator)
{
    // The first of equal keys is kept, as emplace does not overwrite.
    std::map<std::wstring, std::wstring> items;
    for (const std::wstring& text : strings) {
        const std::size_t at = text.find(separator);
        // Texts without the separator are dropped, such as the shape name "角ｴﾙﾎﾞｰ" at the head of
        // a parameter list.
        if (at == std::wstring::npos)
            continue;
        // The value ends at the next bar whichever separator is used: "S120|50x40|x" gives 50x40.
        // With no bar, npos as the length takes the rest, so "W1:400" gives 400.
        const std::size_t end = text.find(L'|', at + 1);
        items.emplace(text.substr(0, at),
                      text.substr(at + 1, end == std::wstring::npos ? end : end - at - 1));
    }
    return items;
}

struct ImportedPart {
    host::Point3d at;
    std::map<std::wstring, std::wstring> attributes, parameters;
};

// A drawing that cannot be read is a recorded failure and gives an empty list; the callers then
// stop at their own assertions on the count or the part.
std::vector<ImportedPart> ImportedParts(const fs::path& drawing)
{
    auto read = host::dxf::Read(drawing);
    EXPECT_TRUE(read) << drawing;
    if (!read)
        return {};
    std::vector<ImportedPart> parts;
    auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (host::ObjectId id : space->EntityIds()) {
        auto reference = read->db.OpenForRead<host::BlockReference>(id);
        // Only block references with KX_LINK data count as parts; other entities of the model
        // space are passed over, so the count can be compared with the parts placed.
        if (!reference || !hostutil::HasXData(*reference, L"KX_LINK"))
            continue;
        // A missing record becomes an empty map, as a pipe may have no duct parameters. If a size
        // was expected there, the caller's check for the key reports it.
        parts.push_back({reference->Position(),
                         Items(hostutil::XDataStrings(*reference, L"KX_ATTR").value_or(host::StringList{}), L'|'),
                         Items(hostutil::XDataStrings(*reference, L"KX_DUCTPARA").value_or(host::StringList{}),
                               L':')});
    }
    return parts;
}

// The size or parameter lines of each entry of a CEQ file, "0" and empty lines left out: a pipe
// entry's lines 10 to 25, a duct entry's lines 7 to 24.
std::vector<std::vector<std::wstring>> EntrySizes(const fs::path& ceq)
{
    auto text = host::ReadTextFile(ceq);
    EXPECT_TRUE(text) << ceq;
    if (!text)
        return {};
    const host::StringList lines = host::Split(text->text, L"\r\n");
    std::vector<std::vector<std::wstring>> entries;
    for (std::size_t at = 1; at + 37 < lines.size() + 1; at += 38) {
        // The entry's first line decides which range holds its sizes.
        const bool pipe = lines[at].starts_with(L"P");
        std::vector<std::wstring> sizes;
        for (std::size_t n = pipe ? 10 : 7; n <= (pipe ? 25u : 24u); ++n) {
            const std::wstring& line = lines[at + n - 1];
            if (line != L"0" && !line.empty())
                sizes.push_back(line);
        }
        entries.push_back(std::move(sizes));
    }
    return entries;
}

// Compares in plan only, leaving z out, and gives the first part closer than half a unit, or null.
// The pointer goes into the caller's vector and is good only as long as that vector is left
// unchanged.
const ImportedPart* PartAt(const std::vector<ImportedPart>& parts, const host::Point3d& at)
{
    for (const ImportedPart& part : parts) {
        if (std::hypot(part.at.x - at.x, part.at.y - at.y) < 0.5)
            return &part;
    }
    return nullptr;
}

// Starts a test with one new document and an empty input queue, and clears both again before the
// base fixture is torn down, so that no open drawing or queued input reaches the next test.
class SizeRoundTrip : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        host::DocumentManager::Get().CloseAll();
        // A fatal failure here keeps the test body from running without a document.
        ASSERT_TRUE(host::DocumentManager::Get().New());
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        host::DocumentManager::Get().CloseAll();
        CeqFixture::TearDown();
    }
};

// Places the parts in one drawing, exports it, checks the entries of the CEQ file, imports the
// pair and compares the parts of the resulting drawing with those placed.
TEST_F(SizeRoundTrip, EachPartKeepsItsOwnSizesThroughTheExportAndTheImport)
{
    const std::vector<SizeCase> cases = Cases();
    kxcomn_test::RouteDrawingBuilder builder;
    for (const SizeCase& c : cases)
        PlaceExportPart(builder, c.part);
    const fs::path pair = root / "sizes.dxf";
    // The export is given the DXF's name; the CEQ file is read afterwards from the same folder
    // under the same stem.
    ASSERT_EQ(kxceq::CeqExport_Run(state, builder.Db(), host::PathToText(pair), 2), 0);

    // Entries in drawing order, which is the table's.
    const auto entries = EntrySizes(root / "sizes.ceq");
    // The loop below indexes entries by case, so a differing count has to stop the test here.
    ASSERT_EQ(entries.size(), cases.size());
    state.BatchDirection = 2;  // the drawing is written where the batch says, not opened
    // The path given ends in .dwg, while the drawing is read back from the .dxf of the same stem.
    state.BatchDwgPath = host::PathToText(root / "back.dwg");
    ASSERT_EQ(kxceq::ImportPair(state, host::PathToText(root / "sizes.ceq")), 0);
    const std::vector<ImportedPart> imported = ImportedParts(root / "back.dxf");
    // An equal count also rules out parts that the import would add or double.
    ASSERT_EQ(imported.size(), cases.size());

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const SizeCase& c = cases[i];
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(entries[i], c.entrySizes) << "the CEQ entry names the part's own sizes";
        // Imported parts are sought by position, so the order in which the import creates them
        // does not matter.
        const ImportedPart* back = PartAt(imported, c.part.at);
        ASSERT_NE(back, nullptr) << "the part comes back where it was";
        const std::map<std::wstring, std::wstring> attributes(c.part.attributes.begin(),
                                                              c.part.attributes.end());
        for (const wchar_t* id : kSizeItems) {
            const auto own = attributes.find(id);
            // A size the case does not give is not checked: a rectangular duct has no S120 to
            // compare.
            if (own == attributes.end())
                continue;
            // Stops before at(), which would throw on a missing key and hide which item was lost.
            ASSERT_TRUE(back->attributes.contains(id)) << host::ToUtf8(id);
            EXPECT_EQ(back->attributes.at(id), own->second) << host::ToUtf8(id);
        }
        // A pipe has no duct parameters, so this map is empty and the loop below checks nothing
        // for it.
        const auto parameters = Items(c.part.ductParameters, L':');
        for (const wchar_t* key : kSizeParameters) {
            const auto own = parameters.find(key);
            if (own == parameters.end())
                continue;
            ASSERT_TRUE(back->parameters.contains(key)) << host::ToUtf8(key);
            // Compared as numbers because the same size may be spelled in two ways: "400.000000"
            // and "400" are equal here.
            EXPECT_DOUBLE_EQ(std::stod(back->parameters.at(key)), std::stod(own->second))
                << host::ToUtf8(key);
        }
    }
}

// The sizes an import gives are the CEQ file's, also where the DXF's parts carry records of
// their own: a pair whose CEQ was changed after the export brings the changed sizes.
TEST_F(SizeRoundTrip, TheImportTakesTheSizesOfTheCeqFile)
{
    const std::vector<SizeCase> cases = Cases();
    kxcomn_test::RouteDrawingBuilder builder;
    // Only these two parts are drawn, so the replacements below cannot touch sizes that other
    // cases share, such as WA=400.
    const SizeCase& reducer = cases[0];
    const SizeCase& elbow = cases[6];
    PlaceExportPart(builder, reducer.part);
    PlaceExportPart(builder, elbow.part);
    ASSERT_EQ(kxceq::CeqExport_Run(state, builder.Db(), host::PathToText(root / "edit.dxf"), 2), 0);
    auto text = host::ReadTextFile(root / "edit.ceq");
    ASSERT_TRUE(text);
    std::wstring ceq = text->text;
    // The line ends on both sides make each pattern match a whole line, so "40," is not found
    // inside a longer number. The DXF keeps the old sizes; an import that took them from there
    // would bring back 50x40 and 400.
    for (const auto& [from, to] : {std::pair{L"\r\n40,\r\n", L"\r\n32,\r\n"},
                                   std::pair{L"\r\nWA=400\r\n", L"\r\nWA=450\r\n"},
                                   std::pair{L"\r\nHB=250\r\n", L"\r\nHB=200\r\n"}}) {
        // If the export wrote these lines differently, nothing would be replaced; the test stops
        // here instead of comparing an unchanged file.
        ASSERT_NE(ceq.find(from), std::wstring::npos) << host::ToUtf8(from);
        host::ReplaceAll(ceq, from, to);
    }
    ASSERT_EQ(host::WriteTextFile(root / "edit.ceq", ceq, host::TextEncoding::Cp932),
              host::Status::Ok);
    state.BatchDirection = 2;
    state.BatchDwgPath = host::PathToText(root / "edited.dwg");
    ASSERT_EQ(kxceq::ImportPair(state, host::PathToText(root / "edit.ceq")), 0);
    const std::vector<ImportedPart> imported = ImportedParts(root / "edited.dxf");

    const ImportedPart* pipe = PartAt(imported, reducer.part.at);
    ASSERT_NE(pipe, nullptr);
    // S120 is put together again from the entry's lines, "50," and the changed "32,".
    EXPECT_EQ(pipe->attributes.at(L"S120"), L"50x32");
    const ImportedPart* duct = PartAt(imported, elbow.part.at);
    ASSERT_NE(duct, nullptr);
    // The one changed line WA=450 has to reach both places that hold the width, the attribute S121
    // and the parameter W1.
    EXPECT_EQ(duct->attributes.at(L"S121"), L"450");
    EXPECT_EQ(duct->attributes.at(L"S122"), L"300");
    EXPECT_DOUBLE_EQ(std::stod(duct->parameters.at(L"W1")), 450.0);
    EXPECT_DOUBLE_EQ(std::stod(duct->parameters.at(L"H2")), 200.0);
    // W2, like S122 above, was not edited and shows that a change stays with its own size.
    EXPECT_DOUBLE_EQ(std::stod(duct->parameters.at(L"W2")), 500.0);
}

}  // namespace
}  // namespace kxceq_test

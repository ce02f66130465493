// The copy step over the job's drawings: the progress lines, what lands in the destination and
// where (a rotated, scaled reference and one nested in it), one origin mark for the whole run,
// references never copied, the gate of the frame's reference, and the source left unchanged.
#include "AddIn/KXExtract/run/extraction_run.h"

#include "AddIn/KXExtract/tests/extraction_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <cmath>
#include <map>

namespace kxextract {
namespace {

using kxextract_test::JobSettings;
using kxextract_test::kPi;
using kxextract_test::ReadHost;
using kxextract_test::SamplePath;
using kxextract_test::ShownFromA;

// Runs ExtractInto from the sample drawing into a fresh default database, then checks both the
// printed lines and what landed in model space. CopiedInto condenses the destination into a
// Copied, which the tests compare with expected counts and placements. The fixture's Input
// supplies the complete job, and each test changes the part it is about. The gate for references
// and the search for the frame's path are tested directly, without a copy run.
struct Copied {
    std::map<std::wstring, int> byLayer;
    std::map<std::wstring, host::Point3d> equipmentAt;  // by the name in KX_ATTR's header
    std::map<std::wstring, double> equipmentRotationRad;
    std::map<std::wstring, double> equipmentScale;
    int references = 0;  // to external-reference blocks
};

// Counts each entity under its layer, and notes the placement of block references that carry
// KX_ATTR. Two with one name would overwrite each other, so the map sizes count distinct names.
Copied CopiedInto(const host::Database& db)
{
    Copied copied;
    auto space = db.OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    for (host::ObjectId id : space->EntityIds()) {
        auto entity = db.OpenForRead<host::Entity>(id);
        ++copied.byLayer[entity->Layer()];
        const auto* reference = host::Cast<host::BlockReference>(entity.get());
        if (reference == nullptr)
            continue;
        if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
            if (block->IsFromExternalReference())
                ++copied.references;
        host::StringList attr;
        // Values of other types are passed over, so the first string gathered is the header.
        if (const auto values = hostutil::XDataValues(*entity, L"KX_ATTR"))
            for (const host::CodedValue& value : *values)
                if (const auto* text = std::get_if<std::wstring>(&value.value))
                    attr.push_back(*text);
        // Also guards front() below, which must not be called on an empty list.
        if (attr.empty())
            continue;
        // Field 1 of the header is the name: "2|EQ|1.0|" gives "EQ". at() throws on a header
        // without it instead of reading past the end.
        const std::wstring name = host::Split(attr.front(), L"|").at(1);
        copied.equipmentAt[name] = reference->Position();
        copied.equipmentRotationRad[name] = reference->RotationRad();
        copied.equipmentScale[name] = reference->ScaleFactors().sx;
    }
    return copied;
}

class ExtractionRun : public ::testing::Test {
protected:
    // The transcript is one shared object; lines left by an earlier test would otherwise enter the
    // text checks.
    void SetUp() override { host::Transcript::Get().Clear(); }

    ExtractionInput Input(const host::Database& own) const
    {
        ExtractionInput input;
        // Keeps a pointer, so the drawing must outlive the input; do not pass a temporary.
        input.own = &own;
        input.sources = BuildSourceList(own);
        input.settings = JobSettings();
        return input;
    }
};

TEST_F(ExtractionRun, CopiesTheChosenEntitiesOfEverySourceWhereTheOwnDrawingShowsThem)
{
    const host::Database own = ReadHost();
    // Taken before the run and compared at the end, to show that copying leaves the source as it
    // was.
    const std::uint64_t before = own.ChangeCount();
    host::Database target = host::Database::CreateDefault();
    // 4 from the own drawing, 3 from a, 1 from c and none from b.
    EXPECT_EQ(ExtractInto(target, Input(own)), 8);

    const std::wstring text = host::Transcript::Get().Text();
    // c comes before b because it is nested in a, and a reference is followed by its own
    // references. The unreadable b gets an error line and does not undo the rest.
    const wchar_t* lines[] = {
        L"[自図面]を処理しています...4個の要素が抽出されました。",
        L"[extract_xref_a.dxf]を処理しています...3個の要素が抽出されました。",
        L"[extract_xref_c.dxf]を処理しています...1個の要素が抽出されました。",
        L"[extract_xref_b.dxf]を処理しています...読込みエラーが発生しました。",
    };
    std::size_t at = 0;
    for (const wchar_t* line : lines) {
        SCOPED_TRACE(host::ToUtf8(line));
        // Starting at the previous hit makes the order of the lines part of the check.
        const std::size_t found = text.find(line, at);
        ASSERT_NE(found, std::wstring::npos) << host::ToUtf8(text);
        at = found;
    }
    // The progress line comes first, ended by its carriage return; the closing line last.
    const std::vector<std::wstring>& printed = host::Transcript::Get().Lines();
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.front(), L"[自図面]を処理しています...");
    EXPECT_EQ(printed.back(), L"ﾃﾞｰﾀの抽出が終了しました。");

    const Copied copied = CopiedInto(target);
    EXPECT_EQ(copied.references, 0);  // the reference inserts themselves are never copied
    EXPECT_EQ(copied.byLayer.at(L"_KX_XREFORG"), 1);  // the own drawing's mark, not a's
    EXPECT_EQ(copied.byLayer.at(L"A-LINE"), 1);
    EXPECT_EQ(copied.byLayer.count(L"PLAIN-A"), 0u);
    EXPECT_EQ(copied.byLayer.count(L"WAKU"), 0u);
    EXPECT_EQ(copied.byLayer.at(L"配管"), 2);  // P-1 and P-A1; not 排水, not the $P02 "2" pipe
    // For EQ-C1, the point 500,500 turned by 90 degrees is -500,500, and moved by 5000,0 it is
    // 4500,500 in a. ShownFromA then gives about 37294.23,15366.03. EQ-A1 at 1000,1000 in a comes
    // to about 30732.05,12732.05.
    const std::pair<const wchar_t*, host::Point3d> placed[] = {
        {L"EQ-1", {5000, 20000, 0}},
        {L"EQ-2", {9000, 20000, 0}},
        {L"EQ-A1", ShownFromA(1000, 1000)},
        {L"EQ-C1", ShownFromA(4500, 500)},  // 500,500 in c, c at 5000,0 rotated 90 in a
    };
    EXPECT_EQ(copied.equipmentAt.size(), 6u);  // four pieces of equipment and the two pipes
    for (const auto& [name, at] : placed) {
        SCOPED_TRACE(host::ToUtf8(name));
        // Stops before at(), which would throw for a missing name.
        ASSERT_EQ(copied.equipmentAt.count(name), 1u);
        EXPECT_NEAR(copied.equipmentAt.at(name).x, at.x, 1e-6);
        EXPECT_NEAR(copied.equipmentAt.at(name).y, at.y, 1e-6);
    }
    EXPECT_NEAR(copied.equipmentRotationRad.at(L"EQ-A1"), kPi / 6, 1e-9);
    EXPECT_NEAR(copied.equipmentScale.at(L"EQ-A1"), 2.0, 1e-9);
    // Nested rotations add up: 30 degrees for a plus 90 for c make 120. The even scale of 2 does
    // not change the angle.
    EXPECT_NEAR(copied.equipmentRotationRad.at(L"EQ-C1"), kPi / 6 + kPi / 2, 1e-9);
    EXPECT_EQ(own.ChangeCount(), before);
}

TEST_F(ExtractionRun, TakesOneOriginMarkOnlyThroughTheOriginBox)
{
    const host::Database own = ReadHost();
    ExtractionInput input = Input(own);
    input.settings = {};
    input.settings.originMark = true;
    host::Database target = host::Database::CreateDefault();
    // Both the own drawing and a hold a mark. The own drawing is processed first, so its mark is
    // the one taken and a reports no elements.
    EXPECT_EQ(ExtractInto(target, input), 1);
    const Copied copied = CopiedInto(target);
    EXPECT_EQ(copied.byLayer.at(L"_KX_XREFORG"), 1);
    EXPECT_EQ(copied.byLayer.size(), 1u);
    EXPECT_NE(host::Transcript::Get().Text().find(
                  L"[extract_xref_a.dxf]を処理しています...抽出された要素はありません。"),
              std::wstring::npos);
}

TEST_F(ExtractionRun, CopiesNothingWithRoutesAndLayersButNoKindOrRowChecked)
{
    const host::Database own = ReadHost();
    ExtractionInput input = Input(own);
    input.settings = {};
    // The palette lets this combination through to its confirmation, so a run can really start
    // with it and has to end with nothing copied.
    input.settings.routes = true;
    input.settings.layers = true;
    input.settings.layerRows = JobSettings().layerRows;
    for (LayerRow& row : input.settings.layerRows)
        row.checked = false;
    host::Database target = host::Database::CreateDefault();
    EXPECT_EQ(ExtractInto(target, input), 0);
    EXPECT_TRUE(CopiedInto(target).byLayer.empty());
    EXPECT_NE(host::Transcript::Get().Text().find(
                  L"[自図面]を処理しています...抽出された要素はありません。"),
              std::wstring::npos);
}

TEST_F(ExtractionRun, ReportsAMissingOwnDrawingAndGoesOn)
{
    const host::Database own = ReadHost();
    ExtractionInput input = Input(own);
    // The source list was built before this, so it still begins with the own drawing, which now
    // reports its error.
    input.own = nullptr;
    host::Database target = host::Database::CreateDefault();
    // a gives its 3 entities and now its origin mark too, since the own drawing supplied none, and
    // c gives 1: 4 + 1 = 5.
    EXPECT_EQ(ExtractInto(target, input), 5);
    EXPECT_NE(host::Transcript::Get().Text().find(
                  L"[自図面]を処理しています...エラーが発生しました。(-1)"),
              std::wstring::npos);
}

TEST(ExtractionGate, ReadsTheFramesReferenceOnlyForACheckedRowOfIt)
{
    // The recorded arch.dwg differs from the ARCH.DWG passed below in letter case alone, while
    // path has another extension. The rows for the frame hold only if that counts as a match.
    ExtractSource frame{L"/p/arch.dxf", L"arch.dwg", {}};
    ExtractSource other{L"/p/equip.dxf", L"equip.dxf", {}};
    struct Case {
        const char* sentence;
        bool layers, kinds, rowChecked;
        const ExtractSource* source;
        bool processed;
    };
    // The frame's reference needs その他 and a ticked row, and a kind does not help it. Another
    // reference is left out in one case: その他 on, no kind and no ticked row.
    const Case cases[] = {
        {"the frame's reference with その他 off: never", false, true, true, &frame, false},
        {"the frame's reference with その他 and a checked row", true, true, true, &frame, true},
        {"the frame's reference with その他 and no checked row", true, true, false, &frame, false},
        {"another with その他 off: always", false, false, false, &other, true},
        {"another with その他 alone and no checked row", true, false, false, &other, false},
        {"another with その他 alone and a checked row", true, false, true, &other, true},
        {"another with その他 and a kind: always", true, true, false, &other, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence);
        ExtractSettings settings;
        settings.layers = c.layers;
        // Equipment stands in for the kinds in general.
        settings.equipment = c.kinds;
        // The row carries the source's own path as key, so its tick counts for that source.
        settings.layerRows = {{L"x", L"L", c.source->path, c.rowChecked}};
        EXPECT_EQ(IsReferenceProcessed(settings, *c.source, L"ARCH.DWG"), c.processed);
    }
}

TEST(ExtractionFrame, ReadsTheFramesReferencePath)
{
    const host::Database own = ReadHost();
    EXPECT_EQ(Extract_FindFramePath(own), L"");  // the job's frame records no reference
}

}  // namespace
}  // namespace kxextract

// The contact sheet of the round and elbow codes: their blocks in three variants, hidden edges
// dashed, hiding outlines on their layer, numbered connection points.
#include "ductform/sheet/round_sheet.h"

#include "ductform/gen/frame.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/sheet/sheet_blocks.h"

#include "host/db/database.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace ductform::sheet {
namespace {

using Record = std::array<double, gen::kMaxRecordLength>;

// The records each code is drawn from: the sizes its tests use (a code with several records gets
// a row per record and variant).
const std::multimap<std::string_view, Record> kRecords{
    {"LJD410", {400, 300, 95, 0, 20, 30, 10, 405}},
    {"LJD420", {300, 300, 200, 150, 50, 450, 60}},
    {"LJD421", {300, 300, 60, 450, 0.01}},
    {"LJD420x", {300, 300, 0, 0, 0, 300, 90, 0, 0, 0, 0, 90}},
    {"LJD420y", {300, 300, 100, 0, 0, 300, 90}},
    {"LJD421x", {300, 300, 90, 450, 0.01}},
    {"LJD421y", {300, 300, 90, 450, 0.01}},
    {"LJD120", {400, 300, 300, 250, 100, 120, 300, 90, 50, 560, 30, 30}},
    {"LJD120T", {400, 300, 300, 250, 100, 120, 230, 90, 50, 560, 30, 30}},
    {"LJD450", {200, 300, 100, 150, 20, 30, 40, 300}},
    {"LJD440", {300, 200, 30, 20, 40, 150, 100, 90, 300}},
    {"LJD440", {300, 200, 30, 20, 40, 150, 100, 45, 300}},
    {"LJD450y", {200, 300, 100, 150, 20, 30, 40, 300, 0, 90, 90}},
    {"LJD440x", {300, 200, 30, 20, 40, 150, 100, 90, 300}},
    {"LJD470", {300, 200, 100, 120, 50, 0, 0, 30, 300, 200}},
    {"LMJD12A", {400, 300, 300, 250, 400, 90, 0, 30, 30, 150, 120, 40, 1}},
    {"LJD12B", {400, 300, 250}},
    {"LJD12BK", {400, 300, 250}},
    {"LMJD12D", {300, 250, 0.5}},
    {"LJD121", {400, 300, 250, 200, 100, 120, 300, 90, 40, 450, 30, 30}},
    {"LJD121", {400, 300, 250, 200, 100, 120, 300, 60, 40, 450, 30, 30}},
    {"LJD121K", {400, 300, 250, 200, 100, 120, 300, 90, 40, 450, 30, 30}},
    {"LJD121K", {400, 300, 250, 200, 100, 120, 300, 60, 40, 450, 30, 30}},
    {"LJD127", {400, 300, 250, 200, 100, 120, 300, 90, 40, 525, 30, 30, 3}},
    {"LJD127", {400, 300, 250, 200, 100, 120, 600, 60, 40, 900, 30, 30, 2}},
    {"LJD127K", {400, 300, 250, 200, 100, 120, 300, 90, 40, 525, 30, 30, 3}},
    {"LJD127K", {400, 300, 250, 200, 100, 120, 600, 60, 40, 900, 30, 30, 2}},
    {"LJD126", {400, 300, 300, 250, 100, 100, 40, 700, 800, 200, 30, 30}},
    // The rectangular tees at 90 and at 45 degrees (the split given, so that it scales).
    {"LJD140", {600, 400, 300, 300, 400, 400, 384, 0, 1200, 20, -10, 90, 200, 25, 25, 25, 25, 25,
                25, 0, 0}},
    {"LJD140", {400, 300, 200, 300, 300, 300, 150, 0, 1400, 30, -20, 45, 300, 50, 40, 30, 20, 25,
                30, 0, 0}},
    {"LJD14A", {600, 400, 300, 300, 400, 400, 384, 0, 1200, 20, -10, 90, 200, 25, 25, 25, 25, 25,
                25}},
    {"LJD14A", {400, 400, 300, 300, 400, 400, 150, 0, 1200, 30, -20, 45, 400, 25, 25, 25, 25, 25,
                25}},
    {"LJD141", {800, 500, 300, 250, 40, 0, 0, 400, 0, 20, 30, 300, 100}},
    // The two-sided tee, an ordinary record (its clip-case records are drawn on their own rows).
    {"LJD151", {600, 400, 300, 300, 400, 350, 200, 250, 20, -10, 100, 80, 90, 25, 30, 35, 50}},
    // The Y-branch with both branches square (branch 2 leading) and slanted with branch 3's bend
    // starting nearer the inlet (the branches exchanged while the plan is built).
    {"LJD150", {600, 400, 300, 300, 400, 400, 0, 0, 0, 20, -10, 90, 90, 300, 300, 100, 100, 100,
                100, 25, 25, 25, 0, 0}},
    {"LJD150", {500, 300, 250, 200, 300, 300, 0, 0, 0, 30, -20, 45, 60, 900, 700, 80, 80, 90, 70,
                25, 30, 25, 0, 0}},
    // The cross with square branches, and slanted ones that branch 4's setback exchanges (the
    // shares given, so that they scale).
    {"LJD170", {600, 400, 300, 300, 400, 400, 250, 300, 166, 138, 90, 90, 0, 0, 300, 300, 0, 0, 0,
                1500, 50, 50, 50, 50, 25, 25, 25, 25}},
    {"LJD170", {800, 400, 250, 250, 400, 350, 300, 300, 260, 320, 45, 60, -20, -250, 350, 400, 10,
                20, -30, 1900, 60, 30, 50, 40, 25, 30, 25, 20}},
};

// Codes handed a record of their own per pair of types (1/2, 3/4, 5/6): each pair's record. The
// branch collar: W1 400, D2 200, L2 30 (its plan's hiding tab shows), H1 300, Z2 40.
const std::map<std::string_view, std::array<Record, 3>> kPairRecords{
    {"LJD461",
     {Record{400, 200, 30}, Record{400, 300, 200, 40, 400, 300, 30}, Record{300, 200, 40, 300}}},
    // The transition: D1 300, W2 400, H2 250, S2 20, Z2 -30, L2 500.
    {"LJD411",
     {Record{300, 400, 250, 20, 500}, Record{300, 400, 250, 20, -30}, Record{300, 400, 250, -30, 500}}},
};

// The two-sided tee: a record per clip case of its side views, the table's rows in order. Only
// the side views (types 5 and 6) tell the cases apart: each gets one row of them, plain.
const Record kClipCaseRecords[] = {
    {400, 200, 200, 100, 300, 100, 50, 50, -300, 100, 100, 80, 90, 25, 0, 0, 500},
    {400, 400, 200, 100, 300, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 300, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 300, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 200, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 500},
    {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 500},
    {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 300, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 300, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 300, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 300, 100, 200, 50, -100, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 300, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 300, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 300, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 300, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 200, 50, -300, -150, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 400, -300, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, 0, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, 0, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -50},
    {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 200, 200, 100, 200, 100, 50, 50, -100, 50, 100, 80, 90, 25, 25, 25, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -50},
    {400, 200, 300, 100, 200, 100, 50, 50, -100, 50, 100, 80, 90, 25, 25, 25, -50},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 300, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 150},
    {400, 400, 300, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 300, 100, 200, 100, 200, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 150},
    {400, 400, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 200, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 300, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 300, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 300, 100, 200, 100, 200, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 150},
    {400, 400, 300, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 500},
    {400, 400, 300, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 300, 100, 200, 100, 200, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 200, -300, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 200, 200, 100, 200, 100, 50, 200, -300, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 200, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 200, 200, 100, 200, 100, 50, 50, -300, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 200, -150, -300, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 50, 0, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, 0, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -300, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 200, -150, -100, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -150, -100, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 200, -100, -150, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -100, -150, 100, 80, 90, 25, 0, 0, 0},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 200, -300, -300, 100, 80, 90, 25, 0, 0, 50},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, -150},
    {400, 400, 200, 100, 200, 100, 50, 50, -300, -300, 100, 80, 90, 25, 0, 0, 0},
};

// The record at the larger project unit: lengths ten times, angles as they are, a factor per
// length a tenth.
Record TenTimes(const gen::FrameRow& row, Record record)
{
    for (int i = 0; i < row.recordLength; ++i) {
        const std::string_view key = row.keys[static_cast<std::size_t>(i)];
        if (key == "A2" || key == "A3" || key == "A4" || key == "A" || key == "MS" || key == "MI" ||
            key == "N")
            continue;
        // The corner-body elbows' SC multiplies a spacing that grows with the unit already.
        if (key == "SC" && row.code.starts_with("LMJD12"))
            continue;
        record[static_cast<std::size_t>(i)] *= key == "SC" ? 0.1 : 10.0;
    }
    return record;
}

}  // namespace

host::Result<int> WriteRoundFittingSheet(host::Database& db, const std::filesystem::path& linFile,
                                         std::span<const std::string_view> codes,
                                         ClipCaseRows clipCases)
{
    if (const host::Status ready = PrepareSheetDrawing(db, linFile); ready != host::Status::Ok)
        return ready;
    gen::ScopedLibraryState keep;
    std::vector<SheetCell> cells;
    int row = 0;
    static constexpr const wchar_t* kVariants[] = {L"S", L"C", L"F"};
    // One view of one record as a labelled cell of the row; false when the block could not be
    // added (the error in failed). A view the generator refuses is left out.
    host::Error failed{};
    const auto draw = [&](const gen::FrameRow& frameRow, const std::wstring& code, int variant,
                          std::uint32_t type, const Record& plain) {
        const Record record = variant == 2 ? TenTimes(frameRow, plain) : plain;
        KXGroup* list = nullptr;
        if (frameRow.generator(type, record.data(), &list) != 0)
            return true;
        const std::wstring name =
            L"KXRND_" + code + L"_" + kVariants[variant] + L"_" + std::to_wstring(type);
        auto cell = AddSheetBlock(db, name, list);
        KXFreeGroupAll(&list);
        if (!cell) {
            failed = cell.error();
            return false;
        }
        if (!*cell)
            return true;
        (*cell)->label = code + L" " + kVariants[variant] + L" / " + std::to_wstring(type);
        (*cell)->row = row;
        (*cell)->column = static_cast<int>(type);
        (*cell)->scale = variant == 2 ? 0.1 : 1.0;
        cells.push_back(**cell);
        return true;
    };
    for (const gen::FrameRow& frameRow : gen::FrameTable()) {
        if (!codes.empty() && std::find(codes.begin(), codes.end(), frameRow.code) == codes.end())
            continue;
        // Each sample holds the record of every pair of types: one record thrice, or a code's own
        // record per pair.
        std::vector<std::array<Record, 3>> samples;
        if (const auto pairs = kPairRecords.find(frameRow.code); pairs != kPairRecords.end())
            samples.push_back(pairs->second);
        const auto [first, last] = kRecords.equal_range(frameRow.code);
        for (auto sample = first; sample != last; ++sample)
            samples.push_back({sample->second, sample->second, sample->second});
        int index = 0;
        for (auto sample = samples.begin(); sample != samples.end(); ++sample, ++index) {
            for (int variant = 0; variant < 3; ++variant, ++row) {
                ResetLibraryState();
                SetRVMFlag(variant == 1 ? 1 : 0);
                KXSetProject(variant == 2 ? 2 : 1);
                const std::wstring code = std::wstring(frameRow.code.begin(), frameRow.code.end()) +
                                          (index > 0 ? L"-" + std::to_wstring(index + 1) : L"");
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    if (!draw(frameRow, code, variant, type, (*sample)[(type - 1) / 2]))
                        return failed;
                }
            }
        }
        if (frameRow.code != "LJD151" || clipCases == ClipCaseRows::Left)
            continue;
        // The clip cases show in the side views only: a row of them per case, plain. Their
        // names go on from the ordinary records' numbers.
        for (const Record& record : kClipCaseRecords) {
            ResetLibraryState();
            SetRVMFlag(0);
            KXSetProject(1);
            const std::wstring code = L"LJD151-" + std::to_wstring(index + 1);
            for (std::uint32_t type = 5; type <= 6; ++type) {
                if (!draw(frameRow, code, 0, type, record))
                    return failed;
            }
            ++row;
            ++index;
        }
    }

    if (const host::Status placed = PlaceSheetCells(db, cells); placed != host::Status::Ok)
        return placed;
    return static_cast<int>(cells.size());
}

}  // namespace ductform::sheet

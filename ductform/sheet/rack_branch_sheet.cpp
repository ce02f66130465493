// The contact sheet of the cable-rack branches and cross: six views of each code at two unit
// factors, and the rung representations' plans over the widths at which their rung sets change.
#include "ductform/sheet/rack_branch_sheet.h"

#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"
#include "ductform/sheet/sheet_blocks.h"

#include "host/db/database.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ductform::sheet {
namespace {

using BranchRecord = std::array<double, gen::kMaxRecordLength>;

// The size every block is shown at, in drawing units.
constexpr double kBranchShownSize = 1000.0;

// The branch widths where the two-sided branch gains a run rung (a = 150, 300, 301), the
// one-sided branch's clear-width range ends (340, 341, 640, 641) and a wide one, and the cross's
// y arm widths on both sides of its three-rung range.
constexpr double kTwoSidedWidths[] = {300, 600, 602};
constexpr double kOneSidedWidths[] = {340, 341, 640, 641, 1000};
constexpr double kCrossWidths[] = {300, 400, 601, 1000};
constexpr RungSetRow kRungSetRows[] = {
    {"LJDF5A", kTwoSidedWidths},
    {"LJDF6A", kOneSidedWidths},
    {"LJDF7C", kCrossWidths},
};

bool IsTwoSidedBranch(std::string_view code)
{
    return code == "LJDF50" || code == "LJDF5A";
}

bool IsRackCross(std::string_view code)
{
    return code == "LJDF7B" || code == "LJDF7C";
}

// Draws the list (freed here) as a block of the name into cells at the row and column, scaled to
// the shown size; the error when the block could not be added.
std::optional<host::Error> AddBranchCell(host::Database& db, std::vector<SheetCell>& cells,
                                         const std::wstring& name, const std::wstring& label,
                                         KXGroup* list, int row, std::uint32_t column)
{
    auto cell = AddSheetBlock(db, name, list);
    KXFreeGroupAll(&list);
    if (!cell)
        return cell.error();
    if (!*cell)
        return std::nullopt;
    (*cell)->label = label;
    (*cell)->row = row;
    (*cell)->column = column;
    const host::Extents2d& e = (*cell)->extents;
    (*cell)->scale =
        kBranchShownSize / std::max({1.0, e.Max().x - e.Min().x, e.Max().y - e.Min().y});
    cells.push_back(**cell);
    return std::nullopt;
}

}  // namespace

BranchRecord RackBranchRecord(std::string_view code)
{
    if (IsTwoSidedBranch(code))
        return {300, 100, 300, 100, 300, 100};
    if (IsRackCross(code))
        return {600, 100, 400, 100, 600, 100, 400, 100};
    return {600, 100, 400, 100, 600, 100};
}

std::span<const RungSetRow> RungSetRows() noexcept
{
    return kRungSetRows;
}

BranchRecord RungSetRecord(std::string_view code, double width)
{
    BranchRecord record = RackBranchRecord(code);
    if (IsTwoSidedBranch(code)) {
        record[0] = record[2] = record[4] = width;
    } else if (IsRackCross(code)) {
        record[2] = record[6] = width;
    } else {
        record[2] = width;
    }
    return record;
}

host::Result<int> WriteRackBranchSheet(host::Database& db, const std::filesystem::path& linFile)
{
    if (const host::Status ready = PrepareSheetDrawing(db, linFile); ready != host::Status::Ok)
        return ready;
    gen::ScopedLibraryState keep;
    std::vector<SheetCell> cells;
    int row = 0;
    // Draws one call at the unit; the error when its block could not be added.
    auto draw = [&](std::string_view code, BranchRecord record, std::uint32_t type, int unit,
                    const std::wstring& suffix, const std::wstring& label, std::uint32_t column) {
        const gen::FrameRow* frameRow = gen::FindFrameRow(code);
        if (frameRow == nullptr)
            return std::optional<host::Error>{};
        ResetLibraryState();
        KXSetProject(unit == 10 ? 2 : 1);
        for (int i = 0; i < frameRow->recordLength; ++i)
            record[static_cast<std::size_t>(i)] *= unit;
        KXGroup* list = nullptr;
        if (frameRow->generator(type, record.data(), &list) != 0)
            return std::optional<host::Error>{};
        const std::wstring name(code.begin(), code.end());
        return AddBranchCell(
            db, cells, L"KXRACKBR_" + name + L"_U" + std::to_wstring(unit) + L"_" + suffix,
            name + L" u" + std::to_wstring(unit) + L" " + label, list, row, column);
    };
    for (std::string_view code : kRackBranchCodes) {
        for (const int unit : {1, 10}) {
            for (std::uint32_t type = 1; type <= 6; ++type) {
                const std::wstring t = std::to_wstring(type);
                if (auto failed =
                        draw(code, RackBranchRecord(code), type, unit, t, L"/ " + t, type))
                    return *failed;
            }
            ++row;
        }
    }
    for (const RungSetRow& rungSet : kRungSetRows) {
        for (const int unit : {1, 10}) {
            std::uint32_t column = 1;
            for (const double width : rungSet.widths) {
                const std::wstring w = std::to_wstring(static_cast<int>(width));
                if (auto failed = draw(rungSet.code, RungSetRecord(rungSet.code, width), 1, unit,
                                       L"W" + w, L"width " + w, column++))
                    return *failed;
            }
            ++row;
        }
    }
    if (const host::Status placed = PlaceSheetCells(db, cells); placed != host::Status::Ok)
        return placed;
    return static_cast<int>(cells.size());
}

}  // namespace ductform::sheet

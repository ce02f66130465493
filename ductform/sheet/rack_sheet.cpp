// The contact sheet of the cable-rack codes: each code's six views at both unit factors and three
// bend angles.
#include "ductform/sheet/rack_sheet.h"

#include "ductform/gen/generators.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include "host/db/database.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ductform::sheet {
namespace {

using Record = std::array<double, gen::kMaxRecordLength>;

constexpr double kSheetAngles[] = {90.0, 45.0, 10.0};
// The size every block is shown at, in drawing units.
constexpr double kShownSize = 1000.0;

bool IsAngleKey(std::string_view key)
{
    return key == "A" || key == "A2";
}

// The record by the row's keys.
Record RecordByKeys(const gen::FrameRow& row, double angleDeg)
{
    Record record{};
    for (int i = 0; i < row.recordLength; ++i) {
        const std::string_view key = row.keys[static_cast<std::size_t>(i)];
        double& value = record[static_cast<std::size_t>(i)];
        if (key.starts_with("W"))
            value = 300.0;
        else if (key.starts_with("H"))
            value = 100.0;
        else if (key == "L")
            value = 1000.0;
        else if (IsAngleKey(key))
            value = angleDeg;
    }
    return record;
}

}  // namespace

bool IsRackCode(std::string_view code) noexcept
{
    return code.starts_with("LRDF") || code.starts_with("LJDF");
}

Record RackSheetRecord(const gen::FrameRow& row, std::uint32_t type, double angleDeg)
{
    // The straight piece's slot 1 is the section's height in its views 3 and 4, and its angle
    // slot a slope, which the sheet leaves level.
    if (row.code == "LRDF0" || row.code == "LRDF1")
        return type == 3 || type == 4 ? Record{400, 100} : Record{400, 1800, 0};
    // The reducer offset towards one side, so that its steps differ.
    if (row.code == "LJDF10")
        return {400, 100, 300, 100, 50};
    return RecordByKeys(row, angleDeg);
}

host::Result<int> WriteRackFittingSheet(host::Database& db, const std::filesystem::path& linFile)
{
    if (const host::Status ready = PrepareSheetDrawing(db, linFile); ready != host::Status::Ok)
        return ready;
    gen::ScopedLibraryState keep;
    std::vector<SheetCell> cells;
    int row = 0;
    for (const GeneratorRow& generator : GeneratorTable()) {
        const gen::FrameRow* frameRow = gen::FindFrameRow(generator.code);
        if (frameRow == nullptr || !IsRackCode(generator.code))
            continue;
        const std::wstring code(generator.code.begin(), generator.code.end());
        for (const int unit : {1, 10}) {
            for (std::uint32_t angleIndex = 0; angleIndex < 3; ++angleIndex) {
                const double angle = kSheetAngles[angleIndex];
                const std::wstring angleText = std::to_wstring(static_cast<int>(angle));
                const std::wstring variant = L"U" + std::to_wstring(unit) + L"_" + angleText;
                for (std::uint32_t type = 1; type <= 6; ++type) {
                    ResetLibraryState();
                    KXSetProject(unit == 10 ? 2 : 1);
                    Record record = RackSheetRecord(*frameRow, type, angle);
                    for (int i = 0; i < frameRow->recordLength; ++i) {
                        if (!IsAngleKey(frameRow->keys[static_cast<std::size_t>(i)]))
                            record[static_cast<std::size_t>(i)] *= unit;
                    }
                    KXGroup* list = nullptr;
                    if (frameRow->generator(type, record.data(), &list) != 0)
                        continue;
                    const std::wstring name =
                        L"KXRACK_" + code + L"_" + variant + L"_" + std::to_wstring(type);
                    auto cell = AddSheetBlock(db, name, list);
                    KXFreeGroupAll(&list);
                    if (!cell)
                        return cell.error();
                    if (!*cell)
                        continue;
                    (*cell)->label = code + L" u" + std::to_wstring(unit) + L" at " + angleText +
                                     L" / " + std::to_wstring(type);
                    (*cell)->row = row;
                    (*cell)->column = angleIndex * 6 + type;
                    // Each block fills a cell of the same size: the short fittings would be
                    // specks beside a straight piece otherwise.
                    const host::Extents2d& e = (*cell)->extents;
                    (*cell)->scale =
                        kShownSize / std::max({1.0, e.Max().x - e.Min().x, e.Max().y - e.Min().y});
                    cells.push_back(**cell);
                }
            }
            ++row;
        }
    }
    if (const host::Status placed = PlaceSheetCells(db, cells); placed != host::Status::Ok)
        return placed;
    return static_cast<int>(cells.size());
}

}  // namespace ductform::sheet

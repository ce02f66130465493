// The refrigerant pipe list table: grid, headers and one row per entry.
#include "AddIn/KxKXCAL/buildmulti/pipe_list_table.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "AddIn/KxKXCAL/ui/label_counter.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <memory>

namespace kxcal {
namespace {

constexpr double kRowUnits = 6.0;  // every row is 6 drawing units high at scale 1

// Appends the grid lines and texts of the table to its block record.
class ListBlock {
public:
    ListBlock(host::BlockRecord& record, host::ObjectId style, std::wstring textLayer,
              std::wstring frameLayer)
        : m_record(record),
          m_style(style),
          m_textLayer(std::move(textLayer)),
          m_frameLayer(std::move(frameLayer))
    {
    }
    void Line(double x0, double y0, double x1, double y1)
    {
        auto line =
            std::make_unique<host::Line>(host::Point3d{x0, y0, 0}, host::Point3d{x1, y1, 0});
        (void)line->SetLineWeight(host::LineWeight::ByLayer);
        (void)line->SetLayer(m_frameLayer);
        (void)m_record.AppendEntity(std::move(line));
    }
    // horizontal: left on the base line (title), centred or right at the bottom (cells).
    void Text(const std::wstring& text, const host::Point3d& at, double height,
              host::TextHorzMode horizontal)
    {
        auto entity = std::make_unique<host::Text>(at, text, height, 0.0);
        entity->SetDatabaseDefaults();
        (void)entity->SetTextStyleId(m_style);
        if (horizontal != host::TextHorzMode::Left) {
            (void)entity->SetHorizontalMode(horizontal);
            (void)entity->SetVerticalMode(host::TextVertMode::Bottom);
            (void)entity->SetAlignmentPoint(at);
        }
        (void)entity->SetLayer(m_textLayer);
        (void)m_record.AppendEntity(std::move(entity));
    }
    void Symbol(host::ObjectId block, const host::Point3d& at)
    {
        auto reference = std::make_unique<host::BlockReference>(at, block);
        (void)reference->SetLayer(m_textLayer);
        (void)m_record.AppendEntity(std::move(reference));
    }

private:
    host::BlockRecord& m_record;
    host::ObjectId m_style;
    std::wstring m_textLayer, m_frameLayer;
};

}  // namespace

PipeListGrid PipeListGridFor(int rows, double scale)
{
    const double top = (kRowUnits * rows + 12.0) * scale;
    return {top, top - kRowUnits * scale, top - kRowUnits * scale * (rows + 1)};
}

bool BuildRefrigerantListTable(cKXCAL_ComFunc& calc, const CalRefrigerantSettings& settings,
                               host::ObjectId& block)
{
    block = {};
    const std::vector<CalPipeListEntry>& rows = calc.PipeList();
    if (rows.empty()) {
        host::Print(LoadText(res::kNoListRows));
        return false;
    }
    // One three-pipe entry makes the whole table four columns wide.
    const bool fourColumns = std::any_of(
        rows.begin(), rows.end(), [](const CalPipeListEntry& r) { return r.threePipe == 1; });
    const std::wstring frameLayer = LoadText(res::kTableFrameLayer);
    const std::wstring textLayer = LoadText(res::kTableTextLayer);
    host::ObjectId layerId;
    if (!CalComn_GetOrCreateLayer(frameLayer, layerId) ||
        !CalComn_GetOrCreateLayer(textLayer, layerId))
        return false;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;

    const double s = CalMain_GetScale();
    const int n = static_cast<int>(rows.size());
    const double h1 = rows.front().textSize;
    std::vector<double> widths{15 * s, 20 * s, 20 * s};
    if (fourColumns)
        widths.push_back(20 * s);
    double totalWidth = 0.0;
    for (const double w : widths)
        totalWidth += w;
    const PipeListGrid grid = PipeListGridFor(n, s);

    // The symbol blocks are made before the table's record, each under its own lock.
    std::vector<host::ObjectId> symbols;
    for (const CalPipeListEntry& row : rows) {
        std::wstring label = settings.startSymbol;
        CalComn_AdvanceLabel(label, row.number);
        host::ObjectId symbol;
        (void)calc.CreateSymbolBlock(row.symbolFile, label, row.textSize, symbol);
        symbols.push_back(symbol);
    }

    const kxcomn::CurrentDocumentWriteLock lock;
    auto record = std::make_unique<host::BlockRecord>(L"*U");
    (void)record->SetOrigin({0.0, grid.top + 0.5 * h1 * s, 0.0});
    ListBlock table(*record, db->CurrentTextStyle(), textLayer, frameLayer);

    table.Text(LoadText(res::kPipeListTitle), {0.5 * h1 * s, grid.top + 0.5 * h1 * s, 0}, h1 * s,
               host::TextHorzMode::Left);
    // The frame, the line under every row, a line right of every column but the last.
    table.Line(0, grid.top, totalWidth, grid.top);
    table.Line(0, grid.top, 0, grid.bottom);
    table.Line(0, grid.bottom, totalWidth, grid.bottom);
    table.Line(totalWidth, grid.top, totalWidth, grid.bottom);
    for (int r = 0; r < n; ++r) {
        const double y = grid.headerBottom - kRowUnits * s * r;
        table.Line(0, y, totalWidth, y);
    }
    double x = 0.0;
    for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
        x += widths[c];
        table.Line(x, grid.top, x, grid.bottom);
    }

    std::vector<std::wstring> headers{LoadText(res::kSymbolHeader), LoadText(res::kLiquidHeader)};
    if (fourColumns) {
        headers.push_back(LoadText(res::kDischargeHeader));
        headers.push_back(LoadText(res::kSuctionHeader));
    } else {
        headers.push_back(LoadText(res::kGasHeader));
    }
    x = 0.0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        table.Text(headers[c], {x + widths[c] / 2, grid.headerBottom + 0.25 * h1 * s, 0}, h1 * s,
                   host::TextHorzMode::Center);
        x += widths[c];
    }

    for (int r = 0; r < n; ++r) {
        const CalPipeListEntry& row = rows[static_cast<std::size_t>(r)];
        const double hr = row.textSize;
        const double yb = grid.headerBottom - kRowUnits * s * (r + 1);
        if (!symbols[static_cast<std::size_t>(r)].IsNull())
            table.Symbol(symbols[static_cast<std::size_t>(r)], {widths[0] / 2, yb + 3 * s, 0});
        const int sizeColumns = row.threePipe == 1 ? 3 : 2;
        double right = widths[0];
        for (int c = 0; c < sizeColumns; ++c) {
            right += widths[static_cast<std::size_t>(c) + 1];
            table.Text(row.sizes[static_cast<std::size_t>(c)],
                       {right - 0.5 * hr * s, yb + 0.25 * hr * s, 0}, hr * s,
                       host::TextHorzMode::Right);
        }
    }

    auto blocks = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return false;
    auto added = blocks->Add(std::move(record));
    if (!added)
        return false;
    block = *added;
    return true;
}

}  // namespace kxcal

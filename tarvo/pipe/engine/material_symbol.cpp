// The material's joint symbol on a pipe route.
#include "tarvo/pipe/engine/material_symbol.h"

#include "tarvo/pipe/engine/fittings/prog_elbows.h"
#include "tarvo/pipe/engine/symbol_scale.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "kxcomn/data/tables.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/angles.h"
#include "host/geom/scale3d.h"

#include <filesystem>
#include <system_error>

namespace {

std::wstring SymbolIndexFolder()
{
    return tarvo::ReadSetting(L"環境設定", L"経路部品索引");
}

bool SymbolTableExists(const std::wstring& path)
{
    // The error_code overload makes a missing or unreachable path answer false instead of
    // throwing; a folder of that name is also false.
    std::error_code ec;
    return std::filesystem::is_regular_file(host::PathArg(path).Resolve(), ec);
}

// The value of the table's row of id (rows "ID|value|..."); empty when none.
std::wstring SymbolTableValue(const std::wstring& table, const wchar_t* id)
{
    // The id must match exactly, and the first matching row wins, even when its value is blank. An
    // unreadable table and a missing row both come back as empty text, which the caller takes as
    // "no symbol".
    const auto rows = kxcomn::ReadTable(host::PathArg(table), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return {};
    for (const host::StringList& row : *rows)
        if (row.size() > 1 && row[0] == id)
            return host::TrimRight(row[1]);
    return {};
}

}  // namespace

namespace tarvo::pipe {

std::wstring MaterialSymbolTable(host::ObjectId route, const std::wstring& size, bool& doubleLine)
{
    const std::wstring material = PartAttribute(route, L"S040");
    const std::wstring series = PartAttribute(route, L"S330");
    const std::wstring index = SymbolIndexFolder();
    const std::wstring fittingIndex =
        tarvo::JoinPath(tarvo::JoinPath(tarvo::SystemFolder(), L"材質"), material + L"-RB.csv");
    std::wstring table;
    if (const auto rows = kxcomn::ReadTable(host::PathArg(fittingIndex), 0,
                                            kxcomn::ColumnSelection(), L'|')) {
        for (const host::StringList& row : *rows) {
            // Column 3 is read below, so rows with fewer than four columns are passed over.
            if (row.size() < 4 || !host::EqualCaseless(row[0], series))
                continue;
            // The sizes are compared as whole numbers. With a threshold of 50 in column 3, size 40
            // takes the folder in column 2, while size 50 already takes column 1.
            const std::wstring& folder =
                host::WtoI(size) < host::WtoI(row[3]) ? row[2] : row[1];
            // The search goes on after a match, so a later row of the same series replaces this
            // path; leaving the loop here would change which row decides.
            table = index + L"\\" + folder + L"\\M.csv";
        }
    }
    // An empty path covers both an unreadable fitting index and a series without a row. The
    // fallback table is not checked itself: if it is missing, the later name lookup finds nothing
    // and no symbol is made.
    if (table.empty() || !SymbolTableExists(table)) {
        table = index + L"\\その他部品\\M.csv";
        doubleLine = false;
    }
    return table;
}

}  // namespace tarvo::pipe

void PipeComn_InsertMaterialSymbol(std::wstring& tablePath,
                                   std::unique_ptr<host::BlockReference>& symbol,
                                   const host::Point3d& point, CPipeView* /*palette*/,
                                   const std::wstring& size, host::ObjectId route)
{
    // Cleared first so that a symbol left from an earlier call cannot survive one of the early
    // returns.
    symbol.reset();
    bool doubleLine = CPipeRoot().IsRootSD(route) == 1;
    tablePath = tarvo::pipe::MaterialSymbolTable(route, size, doubleLine);
    // This must follow the table choice, which may have cleared doubleLine: the fallback table is
    // then asked for its single-line name and the file name gets no size part.
    const std::wstring stem = SymbolTableValue(tablePath, doubleLine ? L"SDNM" : L"SSNM");
    if (stem.empty())
        return;
    // With stem "J" and size "50", a double-line route asks for "J50x50-01.dxf" and a single-line
    // one for "J-01.dxf".
    const std::wstring sizeSpec = doubleLine ? size + L"x" + size : std::wstring();
    const std::wstring drawing = SymbolIndexFolder() + L"\\" + stem + sizeSpec + L"-01.dxf";
    if (PipeComn_InsertPartProgElbow(symbol, drawing, L"RB", point, true, doubleLine, nullptr) !=
            0 ||
        !symbol) {
        symbol.reset();
        return;
    }
    host::Point3d first, second;
    // When the route's end points cannot be read the symbol is still made, at angle 0.
    const double angle = RuleComn_rootPoint(route, first, second, false) == 0
                             ? host::AngleOf(first, second)
                             : 0.0;
    const double scale = PipeSymbolScale().displayFactor;
    (void)symbol->SetScaleFactors({scale, scale, scale});
    (void)symbol->SetRotationRad(angle);
    // If the route cannot be opened, the symbol keeps the colour it was inserted with.
    if (auto part = host::OpenForRead<host::Entity>(route))
        (void)symbol->SetColorIndex(part->ColorIndex());
}

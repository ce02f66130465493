// Single-line pipe symbol tables by connection shape.
#include "tarvo/pipe/engine/single_pipe_symbols.h"

#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/common/single_line_shape_order.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"

namespace {

// Looks up a fitting's symbol name in one of several folders whose tables share the same names.
// The shape index is settled first, from the caller's value, the palette and the table name; the
// index then picks the folder, and the part file's bare name picks the table in it. The order list
// is asked for on each lookup, and this code keeps no state between calls.
std::wstring ShapeFolder(const std::wstring& singleLine, int shapeIndex)
{
    const std::vector<std::wstring> order = tarvo::pipe::SingleLineShapeOrder(singleLine);
    // An entry of the order list gets its closing backslash here, while the defaults carry theirs.
    // An index past the list falls to the defaults: with two entries, index 2 gives "汚水\" and
    // index 5 gives "冷媒\".
    if (shapeIndex >= 0 && static_cast<std::size_t>(shapeIndex) < order.size())
        return singleLine + order[static_cast<std::size_t>(shapeIndex)] + L"\\";
    static const wchar_t* const kDefaults[] = {L"一般\\", L"排水\\", L"汚水\\"};
    return singleLine + (shapeIndex >= 0 && shapeIndex < 3 ? kDefaults[shapeIndex] : L"冷媒\\");
}

// Index -1 is the palette's choice; a gas tee or Y (material "ガス") always takes the first use.
int UseIndexFor(const CPipeView* palette, const std::wstring& name, int shapeIndex)
{
    const tarvo::pipe::PipePaletteReads* reads = tarvo::pipe::PaletteReads();
    if (palette == nullptr || reads == nullptr)
        return shapeIndex < 0 ? 0 : shapeIndex;
    std::wstring table = name;
    if (const std::size_t dot = table.rfind(L'.'); dot != std::wstring::npos)
        table.resize(dot);
    // Tested before the index is looked at, so it overrides an explicit index too: index 2 with
    // table "t" gives 0. The name must match whole, so "T1" keeps its index.
    if (reads->MaterialName(*palette) == L"ガス" &&
        (host::EqualCaseless(table, L"T") || host::EqualCaseless(table, L"Y") ||
         host::EqualCaseless(table, L"ST")))
        return 0;
    if (shapeIndex < 0)
        shapeIndex = reads->ShapeIndex(*palette);
    return shapeIndex < 0 ? 0 : shapeIndex;
}

}  // namespace

int PipeComn_FindSinglePipeSymbol(const CPipeView* palette, const std::wstring& partFile,
                                  std::wstring& symbol, int shapeIndex)
{
    std::wstring system = tarvo::SystemFolder();
    if (system.empty())
        return -1;
    if (system.back() != L'\\')
        system += L'\\';
    const std::wstring singleLine = system + L"単線配管\\";
    const std::size_t slash = partFile.rfind(L'\\');
    const std::wstring name = slash == std::wstring::npos ? partFile : partFile.substr(slash + 1);
    const std::wstring table = ShapeFolder(singleLine, UseIndexFor(palette, name, shapeIndex)) + name;
    auto rows = kxcomn::ReadTable(host::PathArg(table), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return -1;
    // Cleared after the table was read: a failed lookup leaves the caller's text as it was, while
    // a table without a usable SSNM row gives 0 and an empty symbol.
    symbol.clear();
    for (const host::StringList& row : *rows)
        if (row.size() > 1 && row[0] == L"SSNM") {
            symbol = row[1];
            break;
        }
    return 0;
}

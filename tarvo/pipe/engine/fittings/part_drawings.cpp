// Drawing folders of fittings from their part tables.
#include "tarvo/pipe/engine/fittings/part_drawings.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_attribute_files.h"
#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/pipe/engine/fittings/fitting_tables.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"
#include "tarvo/pipe/engine/pipe_palette_reads.h"
#include "tarvo/pipe/engine/single_pipe_symbols.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace tarvo::pipe {
namespace {

// Finds the drawing folder of a fitting from its part table. PipeComn_FindPartDrawing lets a spec
// replace the table, works out the route's use index, reads the double-line or single-line name
// and, for single-line only, lets a symbol or the reducer option override it. The spec lookup is
// one function pointer shared by all calls; it is null until SetSpecTableLookup sets it, and while
// it is null the given table stands.
SpecTableLookup& SpecLookup()
{
    static SpecTableLookup lookup = nullptr;
    return lookup;
}

// The spec's table for the table's kind, when a spec is active and has one.
std::wstring SpecTable(CPipeView* palette, const std::wstring& table)
{
    if (SpecLookup() == nullptr)
        return {};
    const std::wstring base = SpecLookup()(palette, TableName(table));
    // The extension is added only to a non-empty answer; ".csv" alone would pass for a spec table
    // in the caller.
    return base.empty() ? std::wstring() : base + L".csv";
}

bool PlantMode(CPipeView* palette)
{
    const PipePaletteReads* reads = PaletteReads();
    // Without a palette or registered reads, the drag state's plant mode decides.
    if (palette != nullptr && reads != nullptr)
        return reads->PlantMode(*palette);
    return PipeDrag().m_plantMode != 0;
}

std::wstring RepeatedSize(const std::wstring& size, int count)
{
    // Size "50" and count 2 give "50x50"; a count of 0 gives an empty text.
    std::wstring text;
    for (int i = 0; i < count; ++i)
        text += (i == 0 ? L"" : L"x") + size;
    return text;
}

}  // namespace

void SetSpecTableLookup(SpecTableLookup lookup)
{
    SpecLookup() = lookup;
}

int RouteUseIndex(CPipeView* palette, host::ObjectId routePart)
{
    if (routePart.IsNull())
        return -1;
    const auto link = hostutil::XDataStrings(routePart, kxcomn::kLinkApp);
    if (!link || link->empty())
        return -1;
    const host::StringList fields = host::Split((*link)[0], L"|");
    if (fields.size() < 3)
        return -1;
    const PipePaletteReads* reads = PaletteReads();
    const std::wstring kind =
        palette != nullptr && reads != nullptr ? reads->KindName(*palette) : std::wstring();
    // With kind K and link text "x|A|B" the file read below is B.pro in <standard parts>\経路\K\A\B.
    const std::wstring folder = JoinPath(
        JoinPath(JoinPath(JoinPath(StandardPartsFolder(), L"経路"), kind), fields[1]), fields[2]);
    host::StringList values;
    const std::wstring product = JoinPath(folder, fields[2] + L".pro");
    if (KxComn_ReadConfigFile(product.c_str(), values, 2, nullptr, L"|", 0) != 0 ||
        values.size() < 4)
        return -1;
    // The index is the fourth value of the product file, which is why fewer than four values end
    // in -1 above.
    return host::WtoI(values[3]);
}

}  // namespace tarvo::pipe

int PipeComn_FindPartDrawing(CPipeView* palette, const std::wstring& table, bool doubleLine,
                             const std::wstring* size, int sizeCount, std::wstring& folder,
                             std::wstring* sizeText, host::ObjectId routePart,
                             std::wstring* doubleName)
{
    using namespace tarvo::pipe;
    // Cleared first, so each failure return below leaves the folder empty.
    folder.clear();
    if (RoutePartsFolder().empty())
        return -1;
    std::wstring tablePath = table;
    const std::wstring spec = SpecTable(palette, table);
    const bool specUsed = !spec.empty();
    if (specUsed)
        tablePath = spec;
    const int useIndex = RouteUseIndex(palette, routePart);
    if (tablePath.empty())
        return -1;
    // Plant mode takes the double-line name even when the caller asked for single-line.
    const bool twoLines = doubleLine || PlantMode(palette);
    // The table's own faults (not found, empty, a name leading out of the fittings folder) the
    // library's reader says.
    const auto named = kxcomn::PartDrawingNameOf(tablePath, twoLines ? L"SDNM" : L"SSNM");
    if (!named)
        return -1;
    std::wstring name = *named;
    if (twoLines) {
        if (doubleName != nullptr)
            *doubleName = name;
    } else {
        // With a palette the symbol is looked up unless a spec replaced the table; without one,
        // the route part's use index has to be known. When no symbol is found, the table's name
        // stands.
        const bool byPalette = palette != nullptr && !specUsed;
        const bool byRoute = palette == nullptr && !routePart.IsNull() && useIndex >= 0;
        if (byPalette || byRoute) {
            std::wstring symbol;
            if (PipeComn_FindSingleLineDrawing(palette, tablePath, symbol,
                                               useIndex >= 0 ? useIndex : -1) == 0)
                name = symbol;
        }
        const std::wstring file = TableName(tablePath);
        // Coming after the symbol lookup, "OFF" overrides a found symbol too, but only for tables
        // named S or SE.
        if (tarvo::ReadOption(L"REDUCER") == L"OFF" &&
            (host::EqualCaseless(file, L"S") || host::EqualCaseless(file, L"SE")))
            name = L"REDUCER/REDUCER";
    }
    if (name.empty())
        return -1;
    folder = FittingsFolder() + L"\\" + name;
    if (size != nullptr && sizeCount > 0) {
        // Double-line drawings have the sizes in their name: "T" with size "50" and count 2 ends
        // in "T50x50". A single-line name stays "T", though sizeText is filled in both cases.
        const std::wstring sizes = RepeatedSize(*size, sizeCount);
        if (twoLines)
            folder += sizes;
        if (sizeText != nullptr)
            *sizeText = sizes;
    }
    // The use index is -1 also when a folder was found but the route part is null or has no index,
    // so a filled folder is the sign of success, not the result.
    return useIndex;
}

int PipeComn_FindPartDrawingEx(CPipeView* palette, const std::wstring& table, bool doubleLine,
                               const std::wstring& size, int sizeCount, std::wstring& folder)
{
    // The null route part makes the use index -1 here, so callers have to look at folder.
    return PipeComn_FindPartDrawing(palette, table, doubleLine, &size, sizeCount, folder, nullptr,
                                    host::ObjectId(), nullptr);
}

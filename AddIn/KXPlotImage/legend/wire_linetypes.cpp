/*
 * Connects the legend state with two files: the linetype definitions are read into its four lists,
 * and its legend elements are written out as a comma-separated conversion list.
 */
#include "AddIn/KXPlotImage/legend/wire_linetypes.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"

#include "kxcomn/data/wire_linetypes.h"

#include "host/base/encoding.h"
#include "host/base/text.h"

#include <utility>

namespace kxplot {

// The lists are replaced whatever the result, so names from an earlier run do not survive a failed
// read.
int LoadWireLinetypes(const std::wstring& systemFolder)
{
    kxcomn::WireLinetypes table;
    const int result = kxcomn::ReadWireLinetypeFile(systemFolder, table);
    WireLegendState& state = LegendState();
    state.linetypeNames = std::move(table.names);
    state.linetypeDescriptions = std::move(table.descriptions);
    state.linetypePatterns = std::move(table.patterns);
    state.linetypeHeaders = std::move(table.titles);
    return result;
}

// Needs the pick-up folder, with its trailing backslash, and the legend elements in the state;
// without elements only the five comment lines are written.
void WriteLegendConversionFile()
{
    const WireLegendState& state = LegendState();
    const std::wstring dashes = L"# " + std::wstring(74, L'-');
    std::wstring text = dashes + L"\n";
    text += L"# ﾌｧｲﾙ名:凡例文字列変換結果.csv\n";
    text += L"# 生成場所:KXｼｽﾃﾑﾌｫﾙﾀﾞ\\Custom\\Pickup 下\n";
    text += L"# ﾌｫｰﾏｯﾄ:線種名,条数識別名,変換後の配線仕様,元の凡例文字列\n";
    text += dashes + L"\n";
    for (const LegendElement& element : state.legendElements) {
        // Works on a copy, so the element keeps its own text. The prefix is matched ignoring case:
        // both "U-3" and "u-3" become "3(打込み配管)".
        std::wstring kind = element.kindText;
        if (host::StartsWithCaseless(kind, L"U-"))
            kind = kind.substr(2) + L"(打込み配管)";
        text += element.wireName + L"," + kind + L"," + element.legendName + L"," +
                element.rawLegendText + L"\n";
    }
    // The pick-up system reads the file in the Japanese code page.
    (void)host::WriteTextFile(state.pickupFolder + L"凡例文字列変換結果.csv", text,
                              host::TextEncoding::Cp932);
}

}  // namespace kxplot

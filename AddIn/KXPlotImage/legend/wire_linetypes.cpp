#include "AddIn/KXPlotImage/legend/wire_linetypes.h"

#include "AddIn/KXPlotImage/legend/legend_state.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace kxplot {

namespace {

void EmptyLinetypeLists(WireLegendState& state)
{
    state.linetypeNames.clear();
    state.linetypeDescriptions.clear();
    state.linetypePatterns.clear();
    state.linetypeHeaders.clear();
}

bool IsPatternLine(const std::wstring& line)
{
    return !line.empty() && (line.front() == L'A' || line.front() == L'B') &&
           !host::Trim(line).empty();
}

}  // namespace

int LoadWireLinetypes(const std::wstring& systemFolder)
{
    WireLegendState& state = LegendState();
    EmptyLinetypeLists(state);
    const std::wstring file = systemFolder + L"\\WireTool.lin";
    if (!host::IsRegularFile(file))
        return -1;
    auto decoded = host::ReadTextFile(file);
    if (!decoded)
        return 0;
    host::StringList lines = host::Split(decoded->text, L"\n");
    for (std::wstring& line : lines) {
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty())
            continue;
        const std::wstring definition = host::Trim(lines[i]);
        if (definition.empty() || definition.front() != L'*')
            continue;
        const std::wstring header = definition.substr(1);
        const std::size_t comma = header.find(L',');
        const bool hasComma = comma != std::wstring::npos && comma > 0;
        const std::wstring name = hasComma ? header.substr(0, comma) : header;
        const std::wstring description = hasComma ? header.substr(comma + 1) : L"(0,0,0)";
        // The pattern must be the very next line.
        if (i + 1 >= lines.size() || !IsPatternLine(lines[i + 1]))
            return -2;
        ++i;
        const std::wstring pattern =
            host::CompareCaseless(name, L"CONTINUOUS") == 0 ? L"A,1" : host::Trim(lines[i]);
        state.linetypeNames.push_back(name);
        state.linetypeDescriptions.push_back(description);
        state.linetypePatterns.push_back(pattern);
        state.linetypeHeaders.push_back(header);
    }
    return state.linetypeNames.empty() ? -2 : 0;
}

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

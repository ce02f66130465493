/*
 * Builds the text of one searched cable and puts a run's texts at the head of the log file.
 * Formatting needs the graph, so it happens during the run, while the file is read and rewritten
 * in one go from the finished texts.
 */
#include "AddIn/KXSetCableInfo/routes/route_log.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/ui/clock.h"

#include <ctime>

namespace cableinfo {

namespace {

// The part name decides before the kind, so equipment named "RT..." is listed as WIRE. Each word
// is five characters wide to keep the columns in line.
std::wstring TypeWord(const RouteElement& element)
{
    if (element.partName.starts_with(L"RBS"))
        return L"TATE ";
    if (element.partName.starts_with(L"RBT"))
        return L"TEE  ";
    if (element.partName.starts_with(L"RT"))
        return L"WIRE ";
    if (element.kind == 0)
        return L"KIKI ";
    return element.kind == 3 ? L"BUHIN" : L"ETC  ";
}

std::wstring Stamp()
{
    const std::time_t now = host::WallClockTime();
    std::tm local{};
    (void)localtime_r(&now, &local);
    // The stamp takes 21 characters and its terminator; being plain ASCII, it can be widened
    // character by character.
    char text[32] = {};
    (void)std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S  ", &local);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

std::wstring FormatRouteLogEntry(const CableRouteGraph& graph, const RouteLogEntry& entry,
                                 const std::wstring& drawingPath)
{
    std::wstring out = L"***** " + Stamp() + drawingPath + L"\n";
    // The same time is given in minutes and seconds: 90000 ms gives 1.5 and 90.0.
    out += L"From機器：" + entry.fromMark + L"To機器：" + entry.toMark +
           host::Format(L"%5.1f分  %8.1f秒", entry.searchMs / 60000.0, entry.searchMs / 1000.0) +
           host::Format(L"累積:%5.1f分", entry.cumulativeMs / 60000.0) +
           host::Format(L"関数呼び出し回数：%d回", entry.calls) + L"\n";
    // Each line shows the element's own length and the sum so far, such as 1500 / 1500, then 2000
    // / 3500. An empty path leaves just the two heading lines.
    double total = 0.0;
    for (std::size_t i = 0; i < entry.path.size(); ++i) {
        const RouteElement& element = graph.Element(entry.path[i]);
        const double length = graph.ElementLengthMm(entry.path, i);
        total += length;
        out += host::Format(L"No.%02d ", static_cast<int>(i)) + TypeWord(element) +
               host::Format(L"%6.0lf / %6.0lf ", length, total);
        for (std::size_t p = 0; p < element.points.size() && p < 3; ++p)
            out += host::Format(L"【%02d】(%5.0lf, %5.0lf) ", static_cast<int>(p),
                                element.points[p].x, element.points[p].y);
        out += L"\n";
    }
    return out;
}

bool WriteCableLog(const std::wstring& rootFolder, const std::vector<std::wstring>& entries)
{
    if (entries.empty())
        return true;
    // The name is joined directly, so rootFolder must end with a separator.
    const std::wstring path = rootFolder + L"log.csv";
    std::wstring text;
    // The entries come in search order, so walking backwards puts the latest on top.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        text += *it + L"\n";
    if (auto old = host::ReadTextFile(path)) {
        std::wstring lines = old->text;
        if (!lines.empty() && lines.back() != L'\n')
            lines += L'\n';
        text += lines;
    }
    return host::WriteTextFile(path, text, host::TextEncoding::Cp932) == host::Status::Ok;
}

}  // namespace cableinfo

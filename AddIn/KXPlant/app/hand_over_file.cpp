#include "AddIn/KXPlant/app/hand_over_file.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"

namespace kxplant {

std::filesystem::path HandOverPath()
{
    return host::TempFolder() / "FMZumenInf.tmp";
}

HandOverRead ReadHandOver(const std::filesystem::path& file, HandOver& handOver)
{
    handOver = {};
    if (!host::PathExists(file))
        return HandOverRead::Missing;
    if (!host::IsRegularFile(file))
        return HandOverRead::Unopenable;
    const auto text = host::ReadTextFile(file);
    if (!text)
        return HandOverRead::Unopenable;
    const host::StringList lines = host::Split(text->text, L"\n");
    const auto line = [&lines](std::size_t index) {
        std::wstring value = index < lines.size() ? lines[index] : std::wstring();
        if (!value.empty() && value.back() == L'\r')
            value.pop_back();
        return value;
    };
    handOver.drawing = line(0);
    handOver.number = host::WtoI(line(1));
    return HandOverRead::Read;
}

bool AsksSearchIn(const HandOver& handOver, std::wstring_view currentDrawing)
{
    return handOver.number > 0 && !currentDrawing.empty() &&
           host::EqualCaseless(handOver.drawing, currentDrawing);
}

}  // namespace kxplant

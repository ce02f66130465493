#include "AddIn/KXPlant/app/hand_over_file.h"

#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/base/text_file.h"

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
    host::TextFile text;
    if (text.Open(file, L"r", host::TextFile::kAnsi) != host::Status::Ok)
        return HandOverRead::Unopenable;
    handOver.drawing = text.ReadLine().value_or(L"");
    handOver.number = host::WtoI(text.ReadLine().value_or(L""));
    (void)text.Close();
    return HandOverRead::Read;
}

bool AsksSearchIn(const HandOver& handOver, std::wstring_view currentDrawing)
{
    return handOver.number > 0 && !currentDrawing.empty() &&
           host::EqualCaseless(handOver.drawing, currentDrawing);
}

}  // namespace kxplant

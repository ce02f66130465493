// libFuzzer target: any bytes given to the part-drawing reader, as a DXF file (ASCII or binary) or
// as a figure file, end in records or a load error, never a crash; expanding every insert of the
// result through the insert stack ends too (blocks that insert themselves, deep nesting).
#include "kxcomn/data/dxf/dxf_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

class FuzzReader : public kxcomn::DxfFileReader {
public:
    FuzzReader(std::string_view bytes, bool figure, int switches)
    {
        m_layer13 = switches & 1;
        m_layer15 = (switches >> 1) & 1;
        LoadBytes(bytes, figure, L"fuzz");
    }

    // Walks the records as the block makers do, placing every point through the insert stack.
    double Expand(const CTable<CEnt>& records, std::size_t& budget)
    {
        double sum = 0;
        for (const auto& record : records) {
            if (budget == 0)
                return sum;
            --budget;
            double x = record->x, y = record->y;
            InsertTransform().Apply(x, y);
            sum += std::isfinite(x + y) ? 1 : 0;
            if (record->type == DXF_INSERT) {
                const auto& insert = static_cast<const CInsert&>(*record);
                const CBlock* block = FindBlock(insert.blockName);
                if (block != nullptr && PushInsert(insert)) {
                    sum += Expand(*block, budget);
                    PopInsert();
                }
            } else if (record->type == DXF_DIMENSION) {
                const CBlock* block = FindBlock(static_cast<const CDim&>(*record).blockName);
                CInsert inPlace;
                if (block != nullptr) {
                    inPlace.blockName = block->name;
                    inPlace.x = block->baseX;
                    inPlace.y = block->baseY;
                }
                if (block != nullptr && PushInsert(inPlace)) {
                    sum += Expand(*block, budget);
                    PopInsert();
                }
            }
        }
        return sum;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the form and the layer switches; the rest is the file.
    const int mode = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    FuzzReader reader(bytes, (mode & 4) != 0, mode & 3);
    std::size_t budget = 200000;
    reader.ResetInsertBudget();
    volatile double sink = reader.Expand(reader.Entities(), budget);
    (void)sink;
    std::wstring field;
    for (const auto& line : reader.FigureLines())
        kxcomn::DxfFileReader::GetRecordMember(7, line, field);
    return 0;
}

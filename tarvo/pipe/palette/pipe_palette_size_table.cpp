// The pipe palette's size table path and the row the route part picker stored.
#include "tarvo/pipe/palette/pipe_palette_size_table.h"

namespace tarvo::pipe {
namespace {

struct PaletteSizeTable {
    std::wstring path;
    int row = -1;
};

PaletteSizeTable& Table()
{
    static PaletteSizeTable table;
    return table;
}

}  // namespace

const std::wstring& PaletteSizeTablePath()
{
    return Table().path;
}

int PaletteSizeTableRow()
{
    return Table().row;
}

void SetPaletteSizeTableRow(int row)
{
    Table().row = row;
}

void RecordPaletteSizeTable(const std::wstring& path)
{
    Table() = PaletteSizeTable{path, -1};
}

}  // namespace tarvo::pipe

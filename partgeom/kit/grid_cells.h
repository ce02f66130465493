// Rows and columns of equal cells, the last of a direction possibly narrower: the figure behind
// the panel grids and unit grids of parametric parts. A grid visits its cells row by row, so a
// large grid costs one loop and no list.
#pragma once

namespace partgeom::kit {

// One direction of a grid: count cells of the pitch, the last one lastSize wide, cell 0 centred
// on 0. Cell k < count - 1 is centred on k x pitch; the last on (k - 0.5) x pitch + lastSize / 2,
// so that it starts where its neighbour ends.
struct GridAxis {
    int count = 0;
    double pitch = 0.0;
    double lastSize = 0.0;

    double Centre(int k) const
    {
        return k < count - 1 ? k * pitch : (k - 0.5) * pitch + lastSize / 2;
    }
    double Size(int k) const { return k < count - 1 ? pitch : lastSize; }
    // The outer edges of the first and the last cell (0 for an empty axis).
    double Low() const { return count > 0 ? Centre(0) - Size(0) / 2 : 0.0; }
    double High() const { return count > 0 ? Centre(count - 1) + Size(count - 1) / 2 : 0.0; }
};

// The axis of an equal-pitch row of count cells (the last as wide as the others).
inline GridAxis EvenAxis(int count, double pitch)
{
    return {count, pitch, pitch};
}

// Calls cell(row, column) for every cell, rows outer, columns inner.
template <class Cell>
void ForEachGridCell(int rows, int columns, Cell&& cell)
{
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            cell(row, column);
}

}  // namespace partgeom::kit

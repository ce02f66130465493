// Tables: a grid of rows and columns with a text in each cell, placed by its top-left corner;
// blocks of cells may be merged into one.
#pragma once

#include "host/db/entities/mtext.h"
#include "host/db/entity.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>
#include <vector>

namespace host {

// A block of cells, its corners included.
struct CellRange {
    int topRow = 0;
    int leftColumn = 0;
    int bottomRow = 0;
    int rightColumn = 0;
    bool Holds(int row, int column) const
    {
        return row >= topRow && row <= bottomRow && column >= leftColumn && column <= rightColumn;
    }
    bool operator==(const CellRange&) const = default;
};

class HOST_API Table final : public Entity {
public:
    Table() = default;
    Table(const Point3d& position, int rows, int columns, double rowHeight, double columnWidth);
    ~Table() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The top-left corner; rows run down, columns along the direction.
    const Point3d& Position() const { return m_position; }
    Status SetPosition(const Point3d& p);
    const Vector3d& Direction() const { return m_direction; }
    // A zero vector is InvalidInput.
    Status SetDirection(const Vector3d& direction);

    int NumRows() const { return static_cast<int>(m_rowHeights.size()); }
    int NumColumns() const { return static_cast<int>(m_columnWidths.size()); }
    // Keeps the cells and merged ranges that remain whole; new cells are empty with the last
    // row's height and column's width. At least one row and column (InvalidInput otherwise).
    Status SetSize(int rows, int columns);
    // Out-of-range indexes give 0 / InvalidInput; sizes must be greater than 0.
    double RowHeight(int row) const;
    Status SetRowHeight(int row, double height);
    double ColumnWidth(int column) const;
    Status SetColumnWidth(int column, double width);
    double Width() const;
    double Height() const;
    // Cell texts, formatting codes kept; an empty string for an index out of range.
    std::wstring TextString(int row, int column) const;
    Status SetTextString(int row, int column, std::wstring_view text);
    // The turn of a cell's text from the table's direction, radians; 0 out of range. A merged
    // range shows the turn of its top-left cell.
    double CellTextRotation(int row, int column) const;
    Status SetCellTextRotation(int row, int column, double angleRad);
    // Where a cell's text sits in its cell or merged range; MiddleCenter unless set, and out of
    // range. A merged range shows the alignment of its top-left cell.
    MTextAttachment CellAlignment(int row, int column) const;
    // InvalidInput for a cell outside the grid or a value that is no attachment.
    Status SetCellAlignment(int row, int column, MTextAttachment alignment);
    // The gap between a left- or right-aligned text and its cell's side; 0 unless set, and it
    // must be finite and not negative.
    double HorizontalCellMargin() const { return m_horizontalMargin; }
    Status SetHorizontalCellMargin(double margin);
    double TextHeight() const { return m_textHeight; }
    Status SetTextHeight(double height);
    // The table style it names (342); null for none.
    ObjectId TableStyleId() const { return m_styleId; }
    Status SetTableStyle(ObjectId style);

    // Merges the range into one cell that shows the text of its top-left cell. InvalidInput for
    // a range outside the grid, of one cell, reversed or overlapping a merged range.
    Status MergeCells(const CellRange& range);
    const std::vector<CellRange>& MergedRanges() const { return m_merged; }
    // The merged range holding the cell, else the cell alone.
    CellRange CellRangeOf(int row, int column) const;

    Result<Extents3d> GeomExtents() const override;
    // NotApplicable unless uniform.
    Status TransformBy(const Matrix3d& m) override;
    // The anonymous "*T" block that shows the table as its exploded parts, relative to its
    // position, to readers without tables of their own (group 2); null until RecomputeBlock.
    ObjectId BlockId() const { return m_blockId; }
    // Draws the parts into a new "*T" block of the drawing, the previous one erased. Needs write
    // and a drawing (InvalidInput without one).
    Status RecomputeBlock();

    // The grid as lines, none inside a merged range, and each non-empty cell as a MText at its
    // alignment's point of its cell or merged range, left and right ones inside the margin.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // "AcDbBlockReference" (2 block name, 10 position), then "AcDbTable": 342 style, 11 direction, 91 rows,
    // 92 columns, 40 horizontal cell margin,
    // 141 row heights, 142 column widths, and per cell 171 ... 170 alignment, 145 text turn, 1 text,
    // row by row: a merged
    // range's top-left cell spans its columns (175) and rows (176), its other cells are marked
    // merged (173).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    template <class T>
    friend struct DxfFields;
    Table(const Table&) = default;
    bool IsCell(int row, int column) const;
    bool CanMerge(const CellRange& range) const;
    std::size_t CellIndex(int row, int column) const;

    Point3d m_position;
    Vector3d m_direction = Vector3d::kXAxis;
    Vector3d m_normal = Vector3d::kZAxis;
    std::vector<double> m_rowHeights{10.0};
    std::vector<double> m_columnWidths{30.0};
    std::vector<std::wstring> m_cells{std::wstring()};  // row by row
    std::vector<double> m_rotations{0.0};                // alongside m_cells
    std::vector<MTextAttachment> m_alignments{MTextAttachment::MiddleCenter};  // alongside m_cells
    double m_horizontalMargin = 0.0;
    std::vector<CellRange> m_merged;
    double m_textHeight = 2.5;
    ObjectId m_styleId;
    ObjectId m_blockId;
};

}  // namespace host

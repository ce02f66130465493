// Table: grid, cell texts, explosion and the ACAD_TABLE groups the host writes.
#include "host/db/entities/table.h"

#include "host/db/detail/anonymous_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/record_names.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace host {

Table::Table(const Point3d& position, int rows, int columns, double rowHeight, double columnWidth)
    : m_position(position),
      m_rowHeights(static_cast<std::size_t>(std::max(rows, 1)), rowHeight > 0.0 ? rowHeight : 10.0),
      m_columnWidths(static_cast<std::size_t>(std::max(columns, 1)),
                     columnWidth > 0.0 ? columnWidth : 30.0),
      m_cells(m_rowHeights.size() * m_columnWidths.size()),
      m_rotations(m_cells.size(), 0.0),
      m_alignments(m_cells.size(), MTextAttachment::MiddleCenter)
{
}

Table::~Table() = default;

const ClassInfo& Table::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbTable", L"ACAD_TABLE", &Entity::Type(), &CreateInstance<Table>});
    return info;
}

std::unique_ptr<DbObject> Table::Clone() const
{
    return std::unique_ptr<DbObject>(new Table(*this));
}

Status Table::SetPosition(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_position = p;
    return Status::Ok;
}

Status Table::SetDirection(const Vector3d& direction)
{
    if (direction.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_direction = direction.Normal();
    return Status::Ok;
}

bool Table::IsCell(int row, int column) const
{
    return row >= 0 && row < NumRows() && column >= 0 && column < NumColumns();
}

std::size_t Table::CellIndex(int row, int column) const
{
    return static_cast<std::size_t>(row) * m_columnWidths.size() + static_cast<std::size_t>(column);
}

Status Table::SetSize(int rows, int columns)
{
    if (rows < 1 || columns < 1)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    std::vector<std::wstring> cells(static_cast<std::size_t>(rows) *
                                    static_cast<std::size_t>(columns));
    std::vector<double> rotations(cells.size(), 0.0);
    std::vector<MTextAttachment> alignments(cells.size(), MTextAttachment::MiddleCenter);
    for (int r = 0; r < std::min(rows, NumRows()); ++r) {
        for (int c = 0; c < std::min(columns, NumColumns()); ++c) {
            cells[static_cast<std::size_t>(r * columns + c)] = m_cells[CellIndex(r, c)];
            rotations[static_cast<std::size_t>(r * columns + c)] = m_rotations[CellIndex(r, c)];
            alignments[static_cast<std::size_t>(r * columns + c)] = m_alignments[CellIndex(r, c)];
        }
    }
    m_rowHeights.resize(static_cast<std::size_t>(rows), m_rowHeights.back());
    m_columnWidths.resize(static_cast<std::size_t>(columns), m_columnWidths.back());
    m_cells = std::move(cells);
    m_rotations = std::move(rotations);
    m_alignments = std::move(alignments);
    std::erase_if(m_merged, [&](const CellRange& range) {
        return range.bottomRow >= rows || range.rightColumn >= columns;
    });
    return Status::Ok;
}

bool Table::CanMerge(const CellRange& range) const
{
    if (!IsCell(range.topRow, range.leftColumn) || !IsCell(range.bottomRow, range.rightColumn) ||
        range.bottomRow < range.topRow || range.rightColumn < range.leftColumn ||
        (range.bottomRow == range.topRow && range.rightColumn == range.leftColumn))
        return false;
    return std::none_of(m_merged.begin(), m_merged.end(), [&](const CellRange& other) {
        return range.topRow <= other.bottomRow && other.topRow <= range.bottomRow &&
               range.leftColumn <= other.rightColumn && other.leftColumn <= range.rightColumn;
    });
}

Status Table::MergeCells(const CellRange& range)
{
    if (!CanMerge(range))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_merged.push_back(range);
    return Status::Ok;
}

CellRange Table::CellRangeOf(int row, int column) const
{
    for (const CellRange& range : m_merged) {
        if (range.Holds(row, column))
            return range;
    }
    return {row, column, row, column};
}

double Table::RowHeight(int row) const
{
    return row >= 0 && row < NumRows() ? m_rowHeights[static_cast<std::size_t>(row)] : 0.0;
}

Status Table::SetRowHeight(int row, double height)
{
    if (row < 0 || row >= NumRows() || !(height > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_rowHeights[static_cast<std::size_t>(row)] = height;
    return Status::Ok;
}

double Table::ColumnWidth(int column) const
{
    return column >= 0 && column < NumColumns() ? m_columnWidths[static_cast<std::size_t>(column)]
                                                : 0.0;
}

Status Table::SetColumnWidth(int column, double width)
{
    if (column < 0 || column >= NumColumns() || !(width > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_columnWidths[static_cast<std::size_t>(column)] = width;
    return Status::Ok;
}

double Table::Width() const
{
    return std::accumulate(m_columnWidths.begin(), m_columnWidths.end(), 0.0);
}

double Table::Height() const
{
    return std::accumulate(m_rowHeights.begin(), m_rowHeights.end(), 0.0);
}

std::wstring Table::TextString(int row, int column) const
{
    return IsCell(row, column) ? m_cells[CellIndex(row, column)] : std::wstring();
}

Status Table::SetTextString(int row, int column, std::wstring_view text)
{
    if (!IsCell(row, column))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_cells[CellIndex(row, column)] = text;
    return Status::Ok;
}

double Table::CellTextRotation(int row, int column) const
{
    return IsCell(row, column) ? m_rotations[CellIndex(row, column)] : 0.0;
}

Status Table::SetCellTextRotation(int row, int column, double angleRad)
{
    if (!IsCell(row, column) || !std::isfinite(angleRad))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_rotations[CellIndex(row, column)] = angleRad;
    return Status::Ok;
}

namespace {

bool IsAttachment(MTextAttachment a)
{
    const int value = static_cast<int>(a);
    return value >= static_cast<int>(MTextAttachment::TopLeft) &&
           value <= static_cast<int>(MTextAttachment::BottomRight);
}

}  // namespace

MTextAttachment Table::CellAlignment(int row, int column) const
{
    return IsCell(row, column) ? m_alignments[CellIndex(row, column)]
                               : MTextAttachment::MiddleCenter;
}

Status Table::SetCellAlignment(int row, int column, MTextAttachment alignment)
{
    if (!IsCell(row, column) || !IsAttachment(alignment))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_alignments[CellIndex(row, column)] = alignment;
    return Status::Ok;
}

Status Table::SetHorizontalCellMargin(double margin)
{
    if (!std::isfinite(margin) || margin < 0.0)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_horizontalMargin = margin;
    return Status::Ok;
}

Status Table::SetTextHeight(double height)
{
    if (!(height > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_textHeight = height;
    return Status::Ok;
}

Status Table::SetTableStyle(ObjectId style)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_styleId = style;
    return Status::Ok;
}

Result<Extents3d> Table::GeomExtents() const
{
    const Vector3d down = m_normal.CrossProduct(m_direction) * -1.0;
    Extents3d box;
    for (const Point3d& p :
         {m_position, m_position + m_direction * Width(), m_position + down * Height(),
          m_position + m_direction * Width() + down * Height()})
        box.AddPoint(p);
    return box;
}

Status Table::TransformBy(const Matrix3d& m)
{
    if (!m.IsUniScaledOrtho())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const double scale = m.ScaleFactor();
    m_position = m * m_position;
    m_direction = (m * m_direction).Normal();
    const Vector3d normal = m * m_normal;
    m_normal = normal.Normal();
    for (double& h : m_rowHeights)
        h *= scale;
    for (double& w : m_columnWidths)
        w *= scale;
    m_textHeight *= scale;
    m_horizontalMargin *= scale;
    // The block shows the table where it was: drawn again.
    if (!m_blockId.IsNull() && IsDatabaseResident())
        return RecomputeBlock();
    return Status::Ok;
}

Status Table::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    const Vector3d down = m_normal.CrossProduct(m_direction) * -1.0;
    std::vector<double> tops{0.0}, lefts{0.0};
    for (double h : m_rowHeights)
        tops.push_back(tops.back() + h);
    for (double w : m_columnWidths)
        lefts.push_back(lefts.back() + w);
    const auto at = [&](double x, double y) { return m_position + m_direction * x + down * y; };
    std::vector<std::unique_ptr<Entity>> pieces;
    // A border between two cells is drawn unless both lie in one merged range; the segments
    // drawn next to each other make one line.
    const auto sameCell = [&](int r1, int c1, int r2, int c2) {
        return CellRangeOf(r1, c1).Holds(r2, c2);
    };
    for (int r = 0; r <= NumRows(); ++r) {
        int from = -1;
        for (int c = 0; c <= NumColumns(); ++c) {
            const bool drawn =
                c < NumColumns() && (r == 0 || r == NumRows() || !sameCell(r - 1, c, r, c));
            if (drawn && from < 0)
                from = c;
            if (!drawn && from >= 0) {
                pieces.push_back(std::make_unique<Line>(at(lefts[from], tops[r]),
                                                        at(lefts[c], tops[r])));
                from = -1;
            }
        }
    }
    for (int c = 0; c <= NumColumns(); ++c) {
        int from = -1;
        for (int r = 0; r <= NumRows(); ++r) {
            const bool drawn =
                r < NumRows() && (c == 0 || c == NumColumns() || !sameCell(r, c - 1, r, c));
            if (drawn && from < 0)
                from = r;
            if (!drawn && from >= 0) {
                pieces.push_back(std::make_unique<Line>(at(lefts[c], tops[from]),
                                                        at(lefts[c], tops[r])));
                from = -1;
            }
        }
    }
    for (int r = 0; r < NumRows(); ++r) {
        for (int c = 0; c < NumColumns(); ++c) {
            const CellRange range = CellRangeOf(r, c);
            const std::wstring& text = m_cells[CellIndex(r, c)];
            if (text.empty() || range.topRow != r || range.leftColumn != c)
                continue;
            // Attachments run left to right, then top to bottom, three of each.
            const MTextAttachment alignment = m_alignments[CellIndex(r, c)];
            const int across = (static_cast<int>(alignment) - 1) % 3;
            const int down = (static_cast<int>(alignment) - 1) / 3;
            const double left = lefts[range.leftColumn], right = lefts[range.rightColumn + 1];
            const double top = tops[range.topRow], bottom = tops[range.bottomRow + 1];
            const double x = across == 0   ? left + m_horizontalMargin
                             : across == 2 ? right - m_horizontalMargin
                                           : (left + right) / 2.0;
            const double y = down == 0 ? top : down == 2 ? bottom : (top + bottom) / 2.0;
            auto cell = std::make_unique<MText>(at(x, y), text, m_textHeight);
            (void)cell->SetNormal(m_normal);
            const double turn = m_rotations[CellIndex(r, c)];
            (void)cell->SetDirection(m_direction * std::cos(turn) +
                                     m_normal.CrossProduct(m_direction) * std::sin(turn));
            (void)cell->SetAttachment(alignment);
            pieces.push_back(std::move(cell));
        }
    }
    for (auto& piece : pieces) {
        (void)piece->SetLayer(Layer());
        (void)piece->SetColor(GetColor());
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

Status Table::RecomputeBlock()
{
    Database* db = GetDatabase();
    if (db == nullptr)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Readers insert the block at the table's position, as a block reference's.
    std::vector<std::unique_ptr<Entity>> parts;
    if (Status s = Explode(parts); s != Status::Ok)
        return s;
    const Matrix3d toPosition =
        Matrix3d::Translation({-m_position.x, -m_position.y, -m_position.z});
    for (auto& part : parts)
        (void)part->TransformBy(toPosition);
    const Result<ObjectId> blockId = detail::NewAnonymousBlock(*db, L"*T", parts);
    if (!blockId)
        return blockId.status();
    detail::EraseAnonymousBlock(*db, std::exchange(m_blockId, *blockId));
    return Status::Ok;
}

template <>
struct DxfFields<Table> {
    // The grid: row and column counts (with the unused 93-96), row heights, column widths,
    // then each cell as text, row by row. Counts that do not match the lists fail the read.
    static void AppendGrid(const Table& t, CodedList& out)
    {
        out.push_back({91, static_cast<std::int32_t>(t.NumRows())});
        out.push_back({92, static_cast<std::int32_t>(t.NumColumns())});
        out.push_back({93, std::int32_t{0}});
        out.push_back({94, std::int32_t{0}});
        out.push_back({95, std::int32_t{0}});
        out.push_back({96, std::int32_t{0}});
        out.push_back({40, t.m_horizontalMargin});
        for (double h : t.m_rowHeights)
            out.push_back({141, h});
        for (double w : t.m_columnWidths)
            out.push_back({142, w});
        for (int r = 0; r < t.NumRows(); ++r) {
            for (int c = 0; c < t.NumColumns(); ++c) {
                const std::wstring& text = t.m_cells[t.CellIndex(r, c)];
                const CellRange range = t.CellRangeOf(r, c);
                const bool topLeft = range.topRow == r && range.leftColumn == c;
                out.push_back({171, std::int16_t{1}});  // a text cell
                out.push_back({172, std::int16_t{0}});
                out.push_back({173, std::int16_t(topLeft ? 0 : 1)});
                out.push_back({174, std::int16_t{0}});
                out.push_back({175, std::int16_t(topLeft ? range.rightColumn - c + 1 : 1)});
                out.push_back({176, std::int16_t(topLeft ? range.bottomRow - r + 1 : 1)});
                out.push_back({91, std::int32_t{0}});
                out.push_back({178, std::int16_t{0}});
                out.push_back({170, std::int16_t(t.m_alignments[t.CellIndex(r, c)])});
                out.push_back({145, t.m_rotations[t.CellIndex(r, c)]});
                out.push_back({140, t.m_textHeight});
                out.push_back({1, text});
            }
        }
    }

    static Status ReadGrid(Table& t, const DxfSection& section)
    {
        const int rows = section.Int(91).value_or(t.NumRows());
        const int columns = section.Int(92).value_or(t.NumColumns());
        if (rows < 1 || columns < 1)
            return Status::InvalidInput;
        std::vector<double> heights, widths;
        std::vector<std::wstring> cells;
        std::vector<double> rotations;
        std::vector<MTextAttachment> alignments;
        double margin = 0.0;
        std::vector<std::pair<int, int>> spans;  // columns and rows of each cell
        bool inCell = false;
        for (const CodedValue& g : section) {
            if (g.code == 141 && !inCell)
                heights.push_back(RealOf(g.value).value_or(0.0));
            else if (g.code == 142 && !inCell)
                widths.push_back(RealOf(g.value).value_or(0.0));
            else if (g.code == 171) {
                inCell = true;
                cells.emplace_back();
                rotations.push_back(0.0);
                alignments.push_back(MTextAttachment::MiddleCenter);
                spans.emplace_back(1, 1);
            } else if (g.code == 175 && inCell)
                spans.back().first = IntOf(g.value).value_or(1);
            else if (g.code == 176 && inCell)
                spans.back().second = IntOf(g.value).value_or(1);
            else if (g.code == 40 && !inCell) {
                const double value = RealOf(g.value).value_or(0.0);
                margin = std::isfinite(value) && value > 0.0 ? value : 0.0;
            } else if (g.code == 170 && inCell) {
                const auto alignment = static_cast<MTextAttachment>(IntOf(g.value).value_or(0));
                alignments.back() = IsAttachment(alignment) ? alignment : MTextAttachment::MiddleCenter;
            } else if (g.code == 140 && inCell)
                t.m_textHeight = RealOf(g.value).value_or(t.m_textHeight);
            else if (g.code == 145 && inCell) {
                const double turn = RealOf(g.value).value_or(0.0);
                rotations.back() = std::isfinite(turn) ? turn : 0.0;
            } else if (g.code == 1 && inCell)
                cells.back() = TextOf(g.value).value_or(L"");
        }
        if (heights.size() != static_cast<std::size_t>(rows) ||
            widths.size() != static_cast<std::size_t>(columns))
            return Status::InvalidInput;
        cells.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
        t.m_rowHeights = std::move(heights);
        t.m_columnWidths = std::move(widths);
        t.m_cells = std::move(cells);
        rotations.resize(t.m_cells.size(), 0.0);
        t.m_rotations = std::move(rotations);
        alignments.resize(t.m_cells.size(), MTextAttachment::MiddleCenter);
        t.m_alignments = std::move(alignments);
        t.m_horizontalMargin = margin;
        // Spans that do not fit the grid or cross another are left unmerged.
        t.m_merged.clear();
        for (std::size_t i = 0; i < spans.size() && i < t.m_cells.size(); ++i) {
            const int r = static_cast<int>(i) / columns, c = static_cast<int>(i) % columns;
            const CellRange range{r, c, r + spans[i].second - 1, c + spans[i].first - 1};
            if (t.CanMerge(range))
                t.m_merged.push_back(range);
        }
        return Status::Ok;
    }

    // The insertion point sits in the block reference's section, as for INSERT.
    static constexpr auto kReferenceTable = dxf_fields::Table<Table>(
        L"AcDbBlockReference",
        // Blocks are read before entities; a name not found leaves the table without a block.
        dxf_fields::Text(
            2, [](const Table& t) { return records::NameOf(t.m_blockId); },
            [](Table& t, const std::wstring& name) {
                t.m_blockId = records::IdOf(t.GetDatabase(), DatabaseRoot::BlockTable, name);
                return true;
            }),
        dxf_fields::Point(10, &Table::m_position));

    static constexpr auto kTable = dxf_fields::Table<Table>(
        L"AcDbTable", dxf_fields::Fixed16(280, 0), dxf_fields::Id(342, &Table::m_styleId),
        // A zero direction is ignored; others are kept as unit vectors.
        dxf_fields::Vector(
            11, [](const Table& t) { return t.m_direction; },
            [](Table& t, const Vector3d& d) {
                if (!d.IsZeroLength())
                    t.m_direction = d.Normal();
                return true;
            }),
        dxf_fields::Fixed32(90, 22), dxf_fields::Groups(&AppendGrid, &ReadGrid));
};

void Table::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<Table>::kReferenceTable.Append(*this, out);
    DxfFields<Table>::kTable.Append(*this, out);
}

Status Table::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    if (Status s = DxfFields<Table>::kReferenceTable.Read(*this, record); s != Status::Ok)
        return s;
    const DxfSection section = record.Section(DxfFields<Table>::kTable.Marker());
    if (!section.IsPresent())
        return Status::Ok;
    return DxfFields<Table>::kTable.ReadSection(*this, section);
}

}  // namespace host

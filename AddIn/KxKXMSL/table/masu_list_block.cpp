/*
 * Turns a list of pits into a table drawn inside a new anonymous block. BuildMasuListBlock reads
 * and sorts the rows, makes sure both layers exist, computes the column widths, adds the block
 * record and then has TableDrawer draw frame, header and rows into it. Scale, benchmark level and
 * attribute reader arrive in TableInputs, which TableInputsFromMainPlugIn fills. DimensionText
 * serves both measuring and drawing, so a change to its format also moves the column edges.
 * Heights are counted down from the top of the title band, and x starts at 0 on the left border.
 */
#include "AddIn/KxKXMSL/table/masu_list_block.h"

#include "AddIn/shared/layers.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <memory>
#include <optional>

namespace kxmsl {

namespace {

constexpr wchar_t kMark[] = L"○";

// Column titles with their blanks: their byte widths are the columns' narrowest widths.
constexpr const wchar_t* kTitles[kTableColumns] = {
    L" 記号 ",     L"汚水", L"排水", L"雨水", L"  寸  法  ", L"  管  底  ",
    L"地盤レベル", L"格子", L"防臭", L"耐重", L"化粧",       L"  備  考  ",
};
// The dimension column starts from 14 units instead of the 10 bytes of its title.
constexpr int kDimensionColumn = 4;
constexpr double kDimensionWidthUnits = 14;

enum class Align { Left, Centre, Right };

// Draws one table into its block record: the sizes in drawing units and the column edges.
class TableDrawer {
public:
    TableDrawer(host::BlockRecord& block, const TableSizes& sizes, double scale,
                const ColumnWidths& widths, int rowCount, host::ObjectId textStyle)
        : m_block(block),
          m_textHeight(scale * sizes.textHeight),
          m_row(scale * sizes.lineSpacing),
          m_unit(scale * sizes.textWidth),
          m_widthFactor(sizes.textHeight != 0 ? sizes.textWidth / sizes.textHeight : 1.0),
          m_widths(widths),
          m_rowCount(rowCount),
          m_textStyle(textStyle)
    {
        // Each left edge is the sum of the widths before it, and the extra last element is the
        // right border. Widths of 6 and 4 units put X1 at 6 and X2 at 10.
        m_left[0] = 0;
        for (int i = 0; i < kTableColumns; ++i)
            m_left[i + 1] = m_left[i] + widths[i];
        m_top = TopOf(sizes, scale, rowCount);
    }

    // B.y: the title band's top, n·R + 2R + 0.5·H above the bottom border.
    static double TopOf(const TableSizes& sizes, double scale, int rowCount)
    {
        // Static, because the block's origin needs this height before the record is open and a
        // drawer can exist. With R = 4, H = 2 and three rows it gives 12 + 8 + 1 = 21.
        const double row = scale * sizes.lineSpacing;
        return rowCount * row + 2 * row + 0.5 * scale * sizes.textHeight;
    }

    void DrawListFrame(const std::wstring& layer);
    void DrawListHeader(const std::wstring& layer, const std::wstring& benchmarkLevel);
    void DrawListRow(const std::wstring& layer, int k, const MasuRow& row, int frameKind);

private:
    double BorderTop() const { return m_top - m_row; }         // y1
    double HeaderMiddle() const { return m_top - 2 * m_row; }  // M
    // The 3 stands for the title band and the two halves of the header above the rows. Together
    // with TopOf this comes to 0.5·H - R for any row count, -3 in the example there.
    double Bottom() const { return m_top - (m_rowCount + 3) * m_row; }
    double Centre(int column) const { return m_left[column] + m_widths[column] / 2; }

    void Line(const std::wstring& layer, double x1, double y1, double x2, double y2);
    void Text(const std::wstring& layer, const std::wstring& text, double x, double y, Align align);
    void DrawCircleMark(const std::wstring& layer, double x, double y);
    void DrawDiamondMark(const std::wstring& layer, double x, double y);
    void Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer);

    // Borrowed: the caller must keep the record open for write until the last Draw call.
    host::BlockRecord& m_block;
    double m_textHeight;   // H
    double m_row;          // R
    double m_unit;         // u
    double m_widthFactor;  // w / h
    ColumnWidths m_widths;
    double m_left[kTableColumns + 1];  // X0 .. X12
    int m_rowCount;
    double m_top = 0;
    host::ObjectId m_textStyle;
};

// The common end of each drawing helper: colour and line weight follow the layer, so the table's
// look is changed through its two layers. The entity's ownership passes to the block record.
void TableDrawer::Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
{
    (void)entity->SetLayer(layer);
    (void)entity->SetColor(host::Color::ByLayer());
    (void)entity->SetLineWeight(host::LineWeight::ByLayer);
    (void)m_block.AppendEntity(std::move(entity));
}

void TableDrawer::Line(const std::wstring& layer, double x1, double y1, double x2, double y2)
{
    Append(std::make_unique<host::Line>(host::Point3d{x1, y1, 0}, host::Point3d{x2, y2, 0}), layer);
}

// The circle mark keeps a width factor of 1 so that it is not squeezed into an oval; a factor of 0
// is replaced by 1 as well.
void TableDrawer::Text(const std::wstring& layer, const std::wstring& text, double x, double y,
                       Align align)
{
    // One point serves as position and alignment point, because text in Bottom mode is placed by
    // its alignment point, even when it is left-aligned.
    const host::Point3d at{x, y, 0};
    auto entity = std::make_unique<host::Text>(at, text, m_textHeight);
    if (!m_textStyle.IsNull())
        (void)entity->SetTextStyleId(m_textStyle);
    (void)entity->SetWidthFactor(text == kMark || m_widthFactor == 0 ? 1.0 : m_widthFactor);
    (void)entity->SetHorizontalMode(align == Align::Left    ? host::TextHorzMode::Left
                                    : align == Align::Right ? host::TextHorzMode::Right
                                                            : host::TextHorzMode::Center);
    (void)entity->SetVerticalMode(host::TextVertMode::Bottom);
    (void)entity->SetAlignmentPoint(at);
    Append(std::move(entity), layer);
}

void TableDrawer::DrawCircleMark(const std::wstring& layer, double x, double y)
{
    Append(std::make_unique<host::Circle>(host::Point3d{x, y, 0}, host::Vector3d{0, 0, 1},
                                          0.9 * m_textHeight),
           layer);
}

void TableDrawer::DrawDiamondMark(const std::wstring& layer, double x, double y)
{
    const double r = 0.9 * m_textHeight;
    auto diamond = std::make_unique<host::Polyline>();
    // The fifth corner repeats the first, which closes the outline without a closed flag.
    const host::Point2d corners[] = {{x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}, {x + r, y}};
    for (int i = 0; i < 5; ++i)
        (void)diamond->AddVertexAt(i, corners[i]);
    Append(std::move(diamond), layer);
}

void TableDrawer::DrawListFrame(const std::wstring& layer)
{
    const double y1 = BorderTop(), yb = Bottom(), right = m_left[kTableColumns];
    Line(layer, 0, y1, 0, yb);
    Line(layer, 0, yb, right, yb);
    Line(layer, right, yb, right, y1);
    Line(layer, 0, y1, right, y1);
    // These are the line under the header (k = 2) and those between rows. k = 1 is the header's
    // middle, drawn further down for the grouped columns alone, and the last row's lower line is
    // the border drawn above. One row gives one line here.
    for (int k = 2; k <= m_rowCount + 1; ++k)
        Line(layer, 0, y1 - k * m_row, right, y1 - k * m_row);
    const double middle = HeaderMiddle();
    Line(layer, m_left[1], middle, m_left[4], middle);
    Line(layer, m_left[7], middle, m_left[11], middle);
    // These edges run the full height. The next loop's edges start at the header's middle, so that
    // the group titles above them have an undivided cell.
    for (int i : {1, 4, 5, 6, 7, 11})
        Line(layer, m_left[i], y1, m_left[i], yb);
    for (int i : {2, 3, 8, 9, 10})
        Line(layer, m_left[i], middle, m_left[i], yb);
}

void TableDrawer::DrawListHeader(const std::wstring& layer, const std::wstring& benchmarkLevel)
{
    const double band = BorderTop() + 0.25 * m_textHeight;
    Text(layer, L"桝リスト", 0.5 * m_unit, band, Align::Left);
    Text(layer, BenchmarkText(benchmarkLevel), m_left[10] + 0.5 * m_unit, band, Align::Left);
    const double middle = HeaderMiddle();
    // Texts stand on these heights. An upper title fills 0.375·H to 1.375·H above the middle, a
    // lower one 0.625·H to 1.625·H below it, and an across title straddles the middle in columns
    // with an undivided header.
    const double lower = middle - 1.625 * m_textHeight, upper = middle + 0.375 * m_textHeight,
                 across = middle - 0.625 * m_textHeight;
    for (int i = 0; i < kTableColumns; ++i) {
        // Columns 1 to 3 and 7 to 10 have a group title over them, so their own titles go into the
        // lower half.
        const bool inGroup = (i >= 1 && i <= 3) || (i >= 7 && i <= 10);
        const double y = inGroup ? lower : (i == kDimensionColumn ? upper : across);
        Text(layer, kTitles[i], Centre(i), y, Align::Centre);
    }
    Text(layer, L"  種  類  ", Centre(2), upper, Align::Centre);
    Text(layer, L"内法・直径 x 深度", Centre(4), lower, Align::Centre);
    // Four columns have no middle column, so the title is centred on the edge between columns 8
    // and 9.
    Text(layer, L"  蓋仕様  ", m_left[9], upper, Align::Centre);
}

void TableDrawer::DrawListRow(const std::wstring& layer, int k, const MasuRow& row, int frameKind)
{
    // k counts from 0. Row 0 ends four spacings below the top: title band, two header halves and
    // the row itself. The last row, k = rowCount - 1, ends exactly at Bottom().
    const double rowBottom = m_top - (k + 4) * m_row;
    const double y = rowBottom + 0.25 * m_textHeight;
    const auto mark = [](bool on) { return on ? std::wstring(kMark) : std::wstring(); };
    // The order must match kTitles and the column numbers used below. The rain water column takes
    // every kind other than "2" and "3", an empty one included, so each row has exactly one kind
    // mark. An empty cover value also gets its mark.
    const std::wstring cells[kTableColumns] = {
        row.number,
        mark(row.kind == L"2"),
        mark(row.kind == L"3"),
        mark(row.kind != L"2" && row.kind != L"3"),
        DimensionText(row),
        LevelText(row.pipeBottom),
        LevelText(row.groundLevel),
        mark(row.grating == L"1"),
        mark(row.odourTrap == L"1"),
        row.loadClass,
        mark(row.cover != L"2"),
        row.remarks,
    };
    Text(layer, cells[0], Centre(0), y, Align::Centre);
    // The frame's centre lies H above the row's lower line and its radius is 0.9·H, so it reaches
    // from 0.1·H to 1.9·H. It stays inside the row when the line spacing is at least 1.9 text
    // heights.
    if (frameKind == 1)
        DrawCircleMark(layer, Centre(0), rowBottom + m_textHeight);
    else if (frameKind == 2)
        DrawDiamondMark(layer, Centre(0), rowBottom + m_textHeight);
    for (int i = 1; i < kTableColumns; ++i) {
        // Half a unit keeps left- and right-aligned texts off the column lines.
        if (i == 4 || i == 9 || i == 11)
            Text(layer, cells[i], m_left[i] + 0.5 * m_unit, y, Align::Left);
        else if (i == 5 || i == 6)
            Text(layer, cells[i], m_left[i + 1] - 0.5 * m_unit, y, Align::Right);
        else
            Text(layer, cells[i], Centre(i), y, Align::Centre);
    }
}

// Raises a width and never lowers it, so the starting width stays the minimum.
void Widen(double& width, const std::wstring& text, double unit)
{
    const double needed = AnsiTextLength(text) * unit;
    if (needed > width)
        width = needed;
}

}  // namespace

TableInputs TableInputsFromMainPlugIn()
{
    TableInputs inputs;
    std::wstring scale;
    (void)kxaddin::MainConfigData(L"環境設定", L"縮尺", scale);
    inputs.scale = host::WtoF(scale);
    // The export is looked up by name and may be absent; the level then keeps its initial value. A
    // result other than 0 means failure, and any text left by the call is dropped.
    if (const auto get =
            kxaddin::MainExportAs<kxaddin::exports::GetBmlevelFn>(L"KXAddinGetBmlevel"))
        if (get(inputs.benchmarkLevel) != 0)
            inputs.benchmarkLevel.clear();
    inputs.read = MainPlugInAttributes();
    return inputs;
}

int AnsiTextLength(const std::wstring& text)
{
    // In code page 932 a kanji takes two bytes and an ASCII letter one, which matches full-width
    // and half-width characters: "管底" counts 4, and so does "GL+5".
    return static_cast<int>(host::Cp932ByteWidth(text));
}

std::wstring DimensionText(const MasuRow& row)
{
    // A width of 300 and a depth of 450 give "φ300x450D"; with 400 as depth in plan it is
    // "300x400x450D". %g drops trailing zeros and keeps six significant digits.
    if (row.depthInPlan == 0)
        return host::Format(L"%g%sx%gD", row.width, L"φ", row.depth);
    return host::Format(L"%gx%gx%gD", row.width, row.depthInPlan, row.depth);
}

std::wstring LevelText(double level)
{
    // The sign is taken from the formatted text, since %g already writes the minus: -0.5 gives
    // "GL-0.5", 0 gives "GL±0" and 1.2 gives "GL+1.2".
    const std::wstring text = host::Format(L"%g", level);
    if (!text.empty() && text.front() == L'-')
        return host::Format(L"GL%g", level);
    return host::Format(level == 0 ? L"GL±%g" : L"GL+%g", level);
}

std::wstring BenchmarkText(const std::wstring& level)
{
    // A level that brings its own sign keeps it: "1.5" becomes "BM:+1.5基準" and "-0.3" becomes
    // "BM:-0.3基準".
    const bool signed_ = !level.empty() && (level.front() == L'-' || level.front() == L'+');
    return L"BM:" + std::wstring(signed_ ? L"" : L"+") + level + L"基準";
}

bool ComputeColumnWidths(const std::vector<MasuRow>& rows, double textWidth, double scale,
                         ColumnWidths& widths)
{
    if (rows.empty())
        return false;
    const double unit = scale * textWidth;
    for (int i = 0; i < kTableColumns; ++i)
        widths[i] =
            i == kDimensionColumn ? kDimensionWidthUnits * unit : AnsiTextLength(kTitles[i]) * unit;
    // Columns 4, 5, 6, 9 and 11 can grow with their contents; the others keep the width of their
    // titles. "1000x1000x1200D" has 15 bytes and widens the dimension column from 14 to 15 units.
    for (const MasuRow& row : rows) {
        Widen(widths[4], DimensionText(row), unit);
        Widen(widths[5], host::Format(L" %g", row.pipeBottom), unit);
        Widen(widths[6], host::Format(L" %g", row.groundLevel), unit);
        Widen(widths[9], row.loadClass, unit);
        Widen(widths[11], row.remarks, unit);
    }
    return true;
}

bool BuildMasuListBlock(const TableSizes& sizes, const std::vector<host::ObjectId>& pits,
                        const TableInputs& inputs, host::ObjectId& block)
{
    // A copy, because ReadMasuRows reorders the IDs it is given and the caller's list must stay as
    // it is.
    std::vector<host::ObjectId> ids = pits;
    std::vector<MasuRow> rows;
    ReadMasuRows(ids, rows, inputs.read);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || kxaddin::FindOrCreateLayer(KXTABLE_TEXTLAYER).IsNull())
        return false;
    ColumnWidths widths{};
    // An empty pit list ends here, before the frame's layer and the block are made.
    if (!ComputeColumnWidths(rows, sizes.textWidth, inputs.scale, widths))
        return false;
    if (kxaddin::FindOrCreateLayer(KXTABLE_LAYER).IsNull())
        return false;
    // Held to the end of the function, so that it covers both adding the record and drawing into
    // it.
    std::optional<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock.emplace(*doc);
    // "*U" is the name for an anonymous block. Its origin is the upper left corner of the title
    // band, so an inserted table hangs down from its insertion point.
    auto record = std::make_unique<host::BlockRecord>(L"*U");
    const int count = static_cast<int>(rows.size());
    (void)record->SetOrigin({0, TableDrawer::TopOf(sizes, inputs.scale, count), 0});
    host::ObjectId added;
    {
        // The scope gives up the block table before the new record is opened. The record's
        // ownership moves to the table, and from here on the block is known by its ID.
        auto table = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!table)
            return false;
        auto result = table->Add(std::move(record));
        if (!result)
            return false;
        added = *result;
    }
    auto opened = db->OpenForWrite<host::BlockRecord>(added);
    if (!opened)
        return false;
    TableDrawer drawer(*opened, sizes, inputs.scale, widths, count, db->CurrentTextStyle());
    drawer.DrawListFrame(KXTABLE_LAYER);
    drawer.DrawListHeader(KXTABLE_TEXTLAYER, inputs.benchmarkLevel);
    for (int k = 0; k < count; ++k) {
        const MasuRow& row = rows[static_cast<std::size_t>(k)];
        // SM10 is not a field of MasuRow, so it is read here through the row's own pit, which
        // stays right after sorting. 1 draws a circle round the number, 2 a diamond, other values
        // nothing.
        const int frameKind = inputs.read ? host::WtoI(inputs.read(row.pit, L"SM10")) : 0;
        drawer.DrawListRow(KXTABLE_TEXTLAYER, k, row, frameKind);
    }
    // Set at the very end, so on a false result the caller's ID is unchanged.
    block = added;
    return true;
}

}  // namespace kxmsl

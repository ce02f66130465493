// The two ventilation tables from one layout routine and a table of columns per kind.
#include "AddIn/KxKXCAL/ventilation/ventilation_table.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/toolbox/drawing_queries.h"
#include "AddIn/KxKXCAL/toolbox/layers_styles.h"
#include "AddIn/KxKXCAL/ventilation/division_attr.h"
#include "kxcomn/ui/attribute_items.h"

#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace {

namespace res = kxcal::res;

// For a cell this sets both the point within the column that BuildTable computes and the text mode
// that TableBlock::Text applies there; the two must agree.
enum class Align { Left, Centre, Right };

// A column: its two header texts, its cell as shown and as measured, its alignment and, where it
// does not come from the headers, its minimum width in width units.
struct Column {
    std::wstring header1, header2;
    // Drawing uses shown and the width calculation uses measured, so a new number format in one
    // does not reach the other.
    std::function<std::wstring(const KankiRoomRecord&)> shown, measured;
    Align align = Align::Left;
    // Zero means that the headers set the minimum. A positive count replaces their measure
    // altogether, so such a header does not widen its column.
    int fixedMinimumUnits = 0;
};

// Six significant digits without trailing zeros: 12.50 becomes "12.5" and 30.0 becomes "30".
std::wstring G(double value)
{
    return host::Format(L"%g", value);
}

std::wstring TwoDecimals(double value)
{
    return host::Format(L"%.2f", value);
}

// The order here is the order on the drawing, left to right, and the count must match
// KankiColumnWidths. Floor area and calculated volume are drawn with two decimals but measured in
// the short form: 12.5 is drawn as "12.50" and counted as the four bytes of "12.5".
std::vector<Column> NValueColumns()
{
    const auto name = [](const KankiRoomRecord& r) { return r.roomName; };
    return {
        {kxcal::LoadText(res::kRoomNameHeader), L"", name, name, Align::Left, 0},
        {kxcal::LoadText(res::kFloorAreaHeader), L"Af(m2)",
         [](const KankiRoomRecord& r) { return TwoDecimals(r.floorArea); },
         [](const KankiRoomRecord& r) { return G(r.floorArea); }, Align::Right, 0},
        {kxcal::LoadText(res::kNValueHeader), L"",
         [](const KankiRoomRecord& r) { return G(r.nValue); },
         [](const KankiRoomRecord& r) { return G(r.nValue); }, Align::Centre, 5},
        {kxcal::LoadText(res::kCalcVolumeHeader), L"m3/h",
         [](const KankiRoomRecord& r) { return TwoDecimals(r.calcVolume); },
         [](const KankiRoomRecord& r) { return G(r.calcVolume); }, Align::Right, 0},
        {kxcal::LoadText(res::kFixedVolumeHeader), L"m3/h",
         [](const KankiRoomRecord& r) { return G(r.fixedVolume); },
         [](const KankiRoomRecord& r) { return G(r.fixedVolume); }, Align::Right, 0},
    };
}

// The columns depend on the divisions because the fuel header carries a unit, taken from the first
// division for the whole table. An empty list is allowed here and gives an empty unit;
// ColumnWidths turns it away afterwards.
std::vector<Column> GasColumns(const std::vector<KankiRoomRecord>& divisions)
{
    const auto name = [](const KankiRoomRecord& r) { return r.roomName; };
    const auto q = [](const KankiRoomRecord& r) { return G(r.qValue); };
    // K stays a letter in the cell, as its value stands beside the title. With nValue 30, qValue 2
    // and calcVolume 55.8 the cell reads "30Kx2=55.8"; the product is taken from the record, not
    // worked out here.
    const auto volume = [](const KankiRoomRecord& r) {
        return host::Format(L"%gKx%g=%g", r.nValue, r.qValue, r.calcVolume);
    };
    const auto fixed = [](const KankiRoomRecord& r) { return G(r.fixedVolume); };
    const auto comment = [](const KankiRoomRecord& r) { return r.comment; };
    const std::wstring qUnit = divisions.empty() ? std::wstring() : divisions.front().qUnit;
    return {
        {kxcal::LoadText(res::kRoomNameHeader), L"", name, name, Align::Left, 0},
        {kxcal::LoadText(res::kFuelHeader), host::Format(L"%s(%s)", L"Q", qUnit), q, q,
         Align::Right, 8},
        {kxcal::LoadText(res::kLegalVolumeHeader), L"V=NxKxQ(m3/h)", volume, volume, Align::Centre,
         0},
        {kxcal::LoadText(res::kFixedVolumeHeader), L"m3/h", fixed, fixed, Align::Right, 0},
        {kxcal::LoadText(res::kHoodHeader), L"", comment, comment, Align::Left, 0},
    };
}

// In CP932 a full-width character takes two bytes and a half-width one takes one, so the byte
// count serves as a width in half-width characters.
double Bytes(const std::wstring& text)
{
    return static_cast<double>(host::Cp932ByteWidth(text));
}

bool ColumnWidths(const std::vector<Column>& columns, const std::vector<KankiRoomRecord>& divisions,
                  double textWidth, double scale, KankiColumnWidths& widths)
{
    // The widths are cleared before the check, so a caller that gets false holds zeros and not the
    // values of an earlier table.
    widths.fill(0.0);
    if (divisions.empty())
        return false;
    // One half-width character in drawing units: scale 50 and text width 1.6 give 80.
    const double unit = scale * textWidth;
    // The loop runs over the widths and indexes the columns alongside, so a column list shorter
    // than five entries would be read past its end.
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const Column& column = columns[c];
        // The starting width is the minimum, and the cells can only raise it. With a unit of 80, a
        // fixed minimum of 5 gives 400; a cell "0.5" needs 240 and leaves it, while a cell of
        // seven bytes raises it to 560.
        double width = column.fixedMinimumUnits > 0
                           ? unit * column.fixedMinimumUnits
                           : unit * std::max(Bytes(column.header1), Bytes(column.header2));
        for (const KankiRoomRecord& division : divisions)
            width = std::max(width, unit * Bytes(column.measured(division)));
        widths[c] = width;
    }
    return true;
}

// The texts and lines of one table appended to its block record.
class TableBlock {
public:
    // The record is held by reference and must outlive this object. BuildTable therefore makes its
    // last Text and Line calls before it hands the record to the block table.
    TableBlock(host::BlockRecord& record, host::ObjectId style, std::wstring_view textLayer,
               std::wstring_view frameLayer, double height, double widthFactor, bool defaults)
        : m_record(record),
          m_style(style),
          m_textLayer(textLayer),
          m_frameLayer(frameLayer),
          m_height(height),
          m_widthFactor(widthFactor),
          m_defaults(defaults)
    {
    }
    void Text(const std::wstring& text, const host::Point3d& at, Align align, bool cell)
    {
        auto entity = std::make_unique<host::Text>(at, text, m_height, 0.0);
        (void)entity->SetTextStyleId(m_style);
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        (void)entity->SetColor(host::Color{});
        // A cell is placed by its bottom edge and the chosen horizontal mode, which need the
        // alignment point as well as the position. The titles skip this and stay at their
        // insertion point, left on the base line.
        if (cell) {
            (void)entity->SetVerticalMode(host::TextVertMode::Bottom);
            (void)entity->SetHorizontalMode(align == Align::Left     ? host::TextHorzMode::Left
                                            : align == Align::Centre ? host::TextHorzMode::Center
                                                                     : host::TextHorzMode::Right);
            (void)entity->SetAlignmentPoint(at);
        }
        // The defaults come before the layer and the width factor, so that the table's own values
        // are the last ones set.
        if (m_defaults)
            entity->SetDatabaseDefaults();
        (void)entity->SetLayer(m_textLayer);
        // Zero stands for "no factor given" and leaves the one the text already has.
        if (m_widthFactor != 0.0)
            (void)entity->SetWidthFactor(m_widthFactor);
        (void)m_record.AppendEntity(std::move(entity));
    }
    void Line(double x0, double y0, double x1, double y1)
    {
        auto line =
            std::make_unique<host::Line>(host::Point3d{x0, y0, 0}, host::Point3d{x1, y1, 0});
        (void)line->SetLineWeight(host::LineWeight::ByLayer);
        (void)line->SetColor(host::Color{});
        (void)line->SetLayer(m_frameLayer);
        (void)m_record.AppendEntity(std::move(line));
    }

private:
    // A reference, not an owner: entities go into the record, and BuildTable keeps the record
    // itself until it is added.
    host::BlockRecord& m_record;
    host::ObjectId m_style;
    std::wstring m_textLayer, m_frameLayer;
    double m_height, m_widthFactor;
    bool m_defaults;
};

// Gathers the divisions, settles style, layers and column widths, then draws from the title
// downwards into a new block record. The record joins the drawing at the very end, so an earlier
// return adds no block.
bool BuildTable(int kind, double textHeight, double textWidth, double lineSpacing,
                std::wstring_view frameLayer, std::wstring_view textLayer,
                std::wstring_view textStyle, host::ObjectId& block, cKXCAL_ComFunc& calc)
{
    // Cleared first, so each return of false leaves the caller with a null id.
    block = {};
    std::vector<KankiRoomRecord> divisions;
    (void)Kanki_CollectDivisions(Kanki_DivisionLayerName(kind), divisions, calc);
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // An empty style name keeps the drawing's current text style; a name that is given but not
    // found ends the build.
    host::ObjectId style = db->CurrentTextStyle();
    if (!textStyle.empty() && !CalComn_FindTextStyle(textStyle, style))
        return false;
    // The id is just a receiver for both calls. The entities take their layers by name, so both
    // layers must exist before the first text or line is made.
    host::ObjectId layerId;
    if (!CalComn_GetOrCreateLayer(frameLayer, layerId) ||
        !CalComn_GetOrCreateLayer(textLayer, layerId))
        return false;
    const double scale = kxcal::CalMain_GetScale();
    const std::vector<Column> columns = kind == 1 ? NValueColumns() : GasColumns(divisions);
    KankiColumnWidths widths;
    // Past this check there is at least one division, which the gas title relies on when it takes
    // the front one.
    if (!ColumnWidths(columns, divisions, textWidth, scale, widths))
        return false;

    // T, R and H of the layout: text size, row height and the height of title, headers and rows.
    const double textSize = scale * textHeight, rowHeight = scale * lineSpacing;
    // Half a character, kept between a cell's text and the column line on its left or right.
    const double inset = 0.5 * scale * textWidth;
    const double n = static_cast<double>(divisions.size());
    // The grid's lower edge lies at y = 0 and everything is measured up from it. With scale 50,
    // text height 2.0, line spacing 4.0 and three divisions, the text size is 100, the row height
    // 200 and the title's base line at 600 + 400 + 50 = 1050.
    const double tableHeight = n * rowHeight + 2 * rowHeight + 0.5 * textSize;
    // The scale cancels out, so 1.6 over 2.0 gives 0.8 at each scale. A text width of zero gives
    // zero, which TableBlock takes as no factor.
    const double widthFactor = textWidth != 0.0 ? textWidth / textHeight : 0.0;

    const kxcomn::CurrentDocumentWriteLock lock;
    // "*U" asks for an anonymous block, whose number the drawing assigns. The origin lies above
    // the title, so the table hangs below its insertion point: one text size above the base line
    // for kind 1 (1150 in the example above), two for the gas table (1250).
    auto record = std::make_unique<host::BlockRecord>(L"*U");
    (void)record->SetOrigin({0.0, tableHeight + (kind == 1 ? textSize : 2 * textSize), 0.0});
    TableBlock table(*record, style, textLayer, frameLayer, textSize, widthFactor, kind == 1);

    // Title, left on its base line; the gas table names its fuel after it.
    const std::wstring title =
        kxcal::LoadText(kind == 1 ? res::kNValueTableTitle : res::kGasTableTitle);
    table.Text(title, {inset, tableHeight, 0}, Align::Left, false);
    // Gas name, K and its unit come from the first division and stand for the whole table. They
    // start two character widths after the measured title, so the title has to be measured with
    // the same style, size and factor it is drawn with.
    if (kind == 2) {
        const KankiRoomRecord& first = divisions.front();
        double titleWidth = 0.0;
        (void)CalComn_GetTextWidth(style, title, textSize, widthFactor, titleWidth);
        table.Text(host::Format(L"%s(K=%g%s)", first.gasName, first.kValue, first.kUnit),
                   {inset + titleWidth + 2 * scale * textWidth, tableHeight, 0}, Align::Left,
                   false);
    }

    // Grid: the frame, the line under the two header rows, row and column separators.
    const double x0 = 0.0, y0 = tableHeight - 0.5 * textSize;
    // The right edge is the sum of the column widths, so the frame and the last column end at the
    // same x.
    double x1 = x0;
    for (const double w : widths)
        x1 += w;
    // Two header rows and n division rows below the top edge; in the example 1000 - 1000 = 0.
    const double y1 = y0 - (n * rowHeight + 2 * rowHeight);
    table.Line(x0, y0, x0, y1);
    table.Line(x0, y1, x1, y1);
    table.Line(x1, y1, x1, y0);
    table.Line(x1, y0, x0, y0);
    table.Line(x0, y0 - 2 * rowHeight, x1, y0 - 2 * rowHeight);
    // Starts at 1 and stops before n, because the header line and the frame already close the
    // first and last rows. Three divisions get two separators, at 400 and 200 in the example.
    for (int k = 1; k < static_cast<int>(n); ++k)
        table.Line(x0, y0 - 2 * rowHeight - k * rowHeight, x1, y0 - 2 * rowHeight - k * rowHeight);
    double x = x0;
    // The last column is left out, as its right side is the frame. The separators run the full
    // height, through the header rows too.
    for (std::size_t c = 0; c + 1 < widths.size(); ++c) {
        x += widths[c];
        table.Line(x, y0, x, y1);
    }

    // Header rows centred in their columns, then a row per division.
    double y = y0;
    // y is lowered before the texts are placed, so it is the bottom line of the current row, and a
    // quarter of the text size lifts the text off it. In the example the headers sit at 825 and
    // 625.
    for (int row = 0; row < 2; ++row) {
        y -= rowHeight;
        double start = x0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            table.Text(row == 0 ? columns[c].header1 : columns[c].header2,
                       {start + widths[c] / 2, y + 0.25 * textSize, 0}, Align::Centre, true);
            start += widths[c];
        }
    }
    // y goes on from the second header row, so this loop has to follow the header loop directly.
    // The three divisions of the example end on 400, 200 and 0, where the grid has its lines.
    for (const KankiRoomRecord& division : divisions) {
        y -= rowHeight;
        double start = x0;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const Align align = columns[c].align;
            // For a column starting at 0 with width 480 and an inset of 40, the points are 40, 240
            // and 440 for left, centre and right.
            const double at = align == Align::Left     ? start + inset
                              : align == Align::Centre ? start + widths[c] / 2
                                                       : start + widths[c] - inset;
            table.Text(columns[c].shown(division), {at, y + 0.25 * textSize, 0}, align, true);
            start += widths[c];
        }
    }

    // The block table is opened for writing once the record is complete, which keeps that open
    // short.
    auto blocks = host::OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return false;
    // Ownership of the record passes to the table here.
    auto added = blocks->Add(std::move(record));
    if (!added)
        return false;
    block = *added;
    return true;
}

// A layer name of the add-in's texts, kept in module_state: replaced only by a non-empty text.
std::wstring TableLayer(std::wstring& kept, unsigned id)
{
    // A text that cannot be loaded leaves the kept name in use.
    std::wstring loaded = kxcal::LoadText(id);
    if (!loaded.empty())
        kept = std::move(loaded);
    return kept;
}

}  // namespace

bool Kanki_NValueColumnWidths(const std::vector<KankiRoomRecord>& divisions, double textWidth,
                              double scale, KankiColumnWidths& widths)
{
    // The columns are built anew on each call, so the header texts are loaded each time and the
    // widths follow the texts now in force.
    return ColumnWidths(NValueColumns(), divisions, textWidth, scale, widths);
}

bool Kanki_GasColumnWidths(const std::vector<KankiRoomRecord>& divisions, double textWidth,
                           double scale, KankiColumnWidths& widths)
{
    return ColumnWidths(GasColumns(divisions), divisions, textWidth, scale, widths);
}

bool Kanki_BuildNValueTable(double textHeight, double textWidth, double lineSpacing,
                            std::wstring_view frameLayer, std::wstring_view textLayer,
                            std::wstring_view textStyle, host::ObjectId& block,
                            cKXCAL_ComFunc& calc)
{
    return BuildTable(1, textHeight, textWidth, lineSpacing, frameLayer, textLayer, textStyle,
                      block, calc);
}

bool Kanki_BuildGasTable(double textHeight, double textWidth, double lineSpacing,
                         std::wstring_view frameLayer, std::wstring_view textLayer,
                         std::wstring_view textStyle, host::ObjectId& block, cKXCAL_ComFunc& calc)
{
    return BuildTable(2, textHeight, textWidth, lineSpacing, frameLayer, textLayer, textStyle,
                      block, calc);
}

bool Kanki_BuildTable(int kind, double textHeight, double textWidth, double lineSpacing,
                      host::ObjectId& block, cKXCAL_ComFunc& calc)
{
    // Taken by reference, so layer names loaded here stay in the module state for later calls.
    kxcal::CalModuleState& state = kxcal::ModuleState();
    const std::wstring textLayer = TableLayer(state.tableTextLayer, res::kTableTextLayer);
    const std::wstring frameLayer = TableLayer(state.tableFrameLayer, res::kTableFrameLayer);
    // A kind other than 1 goes to the gas table. The empty style name in both calls selects the
    // drawing's current text style.
    if (kind == 1)
        return Kanki_BuildNValueTable(textHeight, textWidth, lineSpacing, frameLayer, textLayer,
                                      L"", block, calc);
    return Kanki_BuildGasTable(textHeight, textWidth, lineSpacing, frameLayer, textLayer, L"",
                               block, calc);
}

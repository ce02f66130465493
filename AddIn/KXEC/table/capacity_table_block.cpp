/*
 * Builds the capacity table as one anonymous block: the figures of the rows are moved in first,
 * then the frame, column lines, headings and the rows' texts and lines are appended. Inside the
 * block the lower-left corner is the origin and y runs upward. CurrentStyleTextWidth measures with
 * the current text style, which the table's texts also get, so a layout made with it fits them as
 * long as the style and the rows stay the same in between.
 */
#include "AddIn/KXEC/table/capacity_table_block.h"

#include "AddIn/KXEC/figures/figure_blocks.h"
#include "AddIn/KXEC/records/document_lock.h"
#include "AddIn/shared/layers.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/geom/extents.h"

#include <memory>
#include <string>

namespace kxec {

namespace {

// Appends entities to a block record that must be open for write. It keeps references to the
// record and the layout, so both have to outlive it.
class TableWriter {
public:
    TableWriter(host::BlockRecord& block, const CapacityLayout& layout, host::ObjectId style)
        : m_block(block), m_layout(layout), m_style(style)
    {
    }

    void Frame()
    {
        auto frame = std::make_unique<host::Polyline>();
        const host::Point2d corners[] = {
            {0, 0}, {m_layout.width, 0}, {m_layout.width, m_layout.height}, {0, m_layout.height}};
        // Three sides come from the four corners in order; closing the polyline adds the left one.
        for (int i = 0; i < 4; ++i)
            (void)frame->AddVertexAt(i, corners[i]);
        (void)frame->SetClosed(true);
        Append(std::move(frame), KXTABLE_LAYER);
    }

    void Line(double x1, double y1, double x2, double y2)
    {
        Append(std::make_unique<host::Line>(host::Point3d{x1, y1, 0}, host::Point3d{x2, y2, 0}),
               KXTABLE_LAYER);
    }

    // x is the text's centre or left end, depending on mode, and y its vertical middle, so callers
    // pass the middle of a row and not a baseline.
    void Text(const std::wstring& text, double x, double y, host::TextHorzMode mode)
    {
        const host::Point3d at{x, y, 0};
        auto entity = std::make_unique<host::Text>(at, text, m_layout.textHeight);
        if (!m_style.IsNull())
            (void)entity->SetTextStyleId(m_style);
        // The factor is 0 when the settings have a zero text height; the text then keeps the
        // factor it was created with.
        if (m_layout.widthFactor > 0)
            (void)entity->SetWidthFactor(m_layout.widthFactor);
        (void)entity->SetHorizontalMode(mode);
        (void)entity->SetVerticalMode(host::TextVertMode::Middle);
        (void)entity->SetAlignmentPoint(at);
        Append(std::move(entity), KXTABLE_TEXTLAYER);
    }

private:
    void Append(std::unique_ptr<host::Entity> entity, const std::wstring& layer)
    {
        (void)entity->SetLayer(layer);
        (void)entity->SetColor(host::Color::ByLayer());
        (void)entity->SetLineWeight(host::LineWeight::ByLayer);
        (void)m_block.AppendEntity(std::move(entity));
    }

    host::BlockRecord& m_block;
    const CapacityLayout& m_layout;
    host::ObjectId m_style;
};

}  // namespace

double CurrentStyleTextWidth(std::wstring_view text, double height, double factor)
{
    // The probe is only measured and never added to the drawing, so nothing has to be erased
    // afterwards.
    host::Text probe(host::Point3d{}, std::wstring(text), height);
    if (host::Database* db = host::WorkingDatabase(); db != nullptr && !db->CurrentTextStyle().IsNull())
        (void)probe.SetTextStyleId(db->CurrentTextStyle());
    if (factor > 0)
        (void)probe.SetWidthFactor(factor);
    auto extents = probe.GeomExtents();
    // A text without valid extents counts as 0 wide.
    return extents && extents->IsValid() ? extents->Max().x - extents->Min().x : 0.0;
}

host::ObjectId DrawCapacityTable(const std::vector<CapacityRow>& rows,
                                 const std::vector<host::ObjectIdList>& rowFigures,
                                 const CapacityLayout& layout)
{
    (void)kxaddin::FindOrCreateLayer(KXTABLE_LAYER);
    (void)kxaddin::FindOrCreateLayer(KXTABLE_TEXTLAYER);
    host::Database* db = host::WorkingDatabase();
    // The base point is the table's upper-left corner, so the table hangs down from the point
    // where the block is placed.
    const host::ObjectId block =
        db != nullptr ? NewAnonymousBlock({0, layout.height, 0}) : host::ObjectId();
    // The figures were drawn before this call, so without a block to take them they would stay
    // behind loose in the drawing.
    if (block.IsNull()) {
        for (const host::ObjectIdList& figure : rowFigures)
            EraseEntities(figure);
        return {};
    }
    const double c0 = layout.c0;
    const double c1 = layout.c1;
    const double w = layout.width;
    const double h = layout.height;
    // MoveToBlock takes the block by id, so the figures go in before the record is held open for
    // write below. The displacement carries the origin to the middle of the row's number cell:
    // with c0 600, height 1600 and row height 400, row 0 goes to (300, 1000). A row without a
    // figure list, or a list without a row, is passed over.
    for (std::size_t i = 0; i < rows.size() && i < rowFigures.size(); ++i)
        (void)MoveToBlock(block, rowFigures[i], KXTABLE_LAYER,
                          host::Vector3d{c0 / 2, layout.RowMiddle(static_cast<int>(i)), 0});
    const CurrentDocumentLock lock;
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    // The block is returned even so; it then holds the moved figures but no lines or texts.
    if (!record)
        return block;
    // db cannot be null here, because a null database left block null and ended the call above.
    TableWriter table(*record, layout, db->CurrentTextStyle());
    table.Frame();
    for (const double x : {c0, c0 + c1, w})
        table.Line(x, h, x, 0);
    // The header takes the top row: with height 1600 and row height 400 its middle is at 1400.
    const double header = h - layout.rowHeight / 2;
    table.Text(L"回路番号", c0 / 2, header, host::TextHorzMode::Center);
    table.Text(L"容　量", c0 + c1 / 2, header, host::TextHorzMode::Center);
    table.Text(L"名　称", c0 + c1 + layout.c2 / 2, header, host::TextHorzMode::Center);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        const double y = layout.RowMiddle(row);
        table.Text(rows[i].number, c0 / 2, y, host::TextHorzMode::Center);
        table.Text(CapacityText(rows[i]), c0 + c1 / 2, y, host::TextHorzMode::Center);
        table.Text(rows[i].name, c0 + c1 + c1 / 10, y, host::TextHorzMode::Left);
        // This is the row's upper edge, so row 0 draws the line under the header; the lower edge
        // of the last row is the frame.
        table.Line(0, layout.RowLine(row), w, layout.RowLine(row));
    }
    return block;
}

}  // namespace kxec

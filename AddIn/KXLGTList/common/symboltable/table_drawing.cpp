/*
 * Builds the table as one block definition and puts a single reference to it into model space.
 * DrawTable obtains a block name, adds an empty definition, lets a TableWriter fill it with lines
 * and texts placed by TableLayout, and appends the reference last. A picture that cannot be made,
 * or a reference that cannot be added, erases the definition again. The table layer's state is
 * read before drawing and put back afterwards if it was frozen or locked.
 */
#include "AddIn/KXLGTList/common/symboltable/table_drawing.h"

#include "AddIn/KXLGTList/common/symboltable/symbol_picture.h"
#include "hostutil/blocks.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace symboltable {

namespace {

struct LayerState {
    bool frozen = false, locked = false;
};

// Empty when the layer is missing or cannot be opened, which the callers take as nothing to
// restore or freeze.
std::optional<LayerState> GetLayerState(host::Database& db, const std::wstring& name)
{
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return std::nullopt;
    const host::Result<host::ObjectId> id = table->GetId(name);
    if (!id)
        return std::nullopt;
    auto layer = host::OpenForRead<host::LayerRecord>(*id);
    if (!layer)
        return std::nullopt;
    return LayerState{layer->IsFrozen(), layer->IsLocked()};
}

// Writes both flags, so the caller has to give the wanted value of each; a missing layer is not
// created.
void SetLayerState(host::Database& db, const std::wstring& name, LayerState state)
{
    auto table = host::OpenForRead<host::SymbolTable>(db.LayerTableId());
    if (!table)
        return;
    const host::Result<host::ObjectId> id = table->GetId(name);
    if (!id)
        return;
    if (auto layer = host::OpenForWrite<host::LayerRecord>(*id)) {
        (void)layer->SetFrozen(state.frozen);
        (void)layer->SetLocked(state.locked);
    }
}

void Styled(host::Entity& entity, const std::wstring& layer)
{
    (void)entity.SetLayer(layer);
    (void)entity.SetColorIndex(256);
    (void)entity.SetLinetype(L"CONTINUOUS");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

// Appends finished entities to the open block. It keeps references only, so the block record,
// layout and settings must outlive it, and the record must stay open for writing meanwhile.
class TableWriter {
public:
    TableWriter(host::Database& db, host::BlockRecord& block, const TableLayout& layout,
                const TableSettings& settings)
        : m_db(db), m_block(block), m_layout(layout), m_settings(settings)
    {
    }

    void Line(const TableLine& line)
    {
        auto made = std::make_unique<host::Line>(line.from, line.to);
        Styled(*made, KXTABLE_LAYER);
        (void)m_block.AppendEntity(std::move(made));
    }

    // column -1 is the title: never squeezed.
    void Text(const std::wstring& text, const host::Point3d& at, CellAlign align, int column)
    {
        if (text.empty())
            return;
        // The text is turned to full width before anything else, because the box measured below
        // has to be that of the text as drawn.
        auto made = std::make_unique<host::Text>(at, CellTextOf(text), m_layout.TextHeight());
        (void)made->SetWidthFactor(m_settings.aspect);
        (void)made->SetTextStyleId(m_db.CurrentTextStyle());
        const host::TextHorzMode horizontal =
            align == CellAlign::MiddleLeft     ? host::TextHorzMode::Left
            : align == CellAlign::MiddleCentre ? host::TextHorzMode::Center
                                               : host::TextHorzMode::Right;
        (void)made->SetHorizontalMode(horizontal);
        (void)made->SetVerticalMode(host::TextVertMode::Middle);
        (void)made->SetAlignmentPoint(at);
        if (column >= 0)
            if (const host::Result<host::Extents3d> box = made->GeomExtents()) {
                // The width is measured with the aspect already applied, then the factor is
                // replaced by the one the layout gives for this column and length. A box from x =
                // 10 to x = 34 gives a length of 24. Without extents the aspect stays.
                const double length = box->Max().x - box->Min().x;
                (void)made->SetWidthFactor(m_layout.SqueezedFactor(column, length));
            }
        Styled(*made, KXTABLE_TEXTLAYER);
        (void)m_block.AppendEntity(std::move(made));
    }

private:
    host::Database& m_db;
    host::BlockRecord& m_block;
    const TableLayout& m_layout;
    const TableSettings& m_settings;
};

std::wstring RowCell(const SymbolRow& row, int d)
{
    switch (d) {
        case 0:
            return row.category;
        case 1:
            return row.fixtureName;
        case 2:
            return host::Format(L"%d", row.count);
        default:
            return row.remark;
    }
}

// Opens the block for writing, so the caller must have let go of its own open record first.
void EraseBlock(host::ObjectId block)
{
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->Erase();
}

}  // namespace

std::wstring CellTextOf(const std::wstring& text)
{
    return host::ToFullWidth(text);
}

DrawOutcome DrawTable(const TableRequest& request, const SymbolRowTable& rows,
                      host::ObjectId* placed)
{
    const TableKind& kind = *request.kind;
    host::Document* doc = host::DocumentManager::Get().Current();
    host::Database* db = host::WorkingDatabase();
    if (doc == nullptr || db == nullptr)
        return DrawOutcome::NoDrawing;
    // The placement runs from the dialog's button as well as inside a command.
    const host::DocumentLock lock(*doc);
    // name goes in as the prefix and comes back as the block name to use; a nonzero result ends
    // the drawing before anything is made.
    wchar_t name[256] = L"KXHYO";
    if (ApiComn_SpaceBlockName(name, 7) != 0)
        return DrawOutcome::NoDrawing;
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return DrawOutcome::NoDrawing;
        auto record = std::make_unique<host::BlockRecord>(name);
        (void)record->SetOrigin(host::Point3d{});
        const host::Result<host::ObjectId> added = table->Add(std::move(record));
        if (!added)
            return DrawOutcome::NoDrawing;
        block = *added;
    }
    const std::optional<LayerState> frame = GetLayerState(*db, KXTABLE_LAYER);
    (void)KxComn_createLayer(kSymbolLayer, nullptr);
    const TableLayout layout(kind, request.settings, request.scale, rows.Count());
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return DrawOutcome::NoDrawing;
        TableWriter writer(*db, *record, layout, request.settings);
        for (const TableLine& line : layout.Lines())
            writer.Line(line);
        const double c = layout.CharacterWidth();
        // The title starts half a character in: with a character width of 3 that is x = 1.5.
        writer.Text(request.title, {0.5 * c, layout.RowCentre(0), 0}, CellAlign::MiddleLeft, -1);
        const std::vector<std::wstring> headers = HeaderTexts(kind);
        // HeaderTexts has to give a text for every layout column, as k indexes it directly.
        for (int k = 0; k < layout.Columns(); ++k)
            writer.Text(headers[static_cast<std::size_t>(k)],
                        layout.CellPoint(true, k, layout.RowCentre(1)), CellAlign::MiddleCentre, k);
        for (int i = 0; i < rows.Count(); ++i) {
            // Table rows 0 and 1 are the title and the header, so rows[0] is drawn in table row 2.
            const double y = layout.RowCentre(i + 2);
            if (kind.symbolColumn) {
                auto picture = MakeSymbolPicture(rows[i], layout, request.settings, i + 2,
                                                 request.partsFolder);
                if (!picture) {
                    // Nothing half-made stays behind: the caller shows its dialog again.
                    record = {};
                    // The record is released just before this because EraseBlock opens the same
                    // block for writing.
                    EraseBlock(block);
                    return DrawOutcome::PictureFailed;
                }
                (void)record->AppendEntity(std::move(picture));
            }
            for (int d = 0; d < 4; ++d) {
                // d numbers the row's text and k the layout column it goes to; point, alignment
                // and squeezing all go by k.
                const int k = layout.TextColumn(d);
                writer.Text(RowCell(rows[i], d), layout.CellPoint(false, k, y),
                            layout.CellAlignment(false, k), k);
            }
        }
    }
    // The coordinates used so far belong to the block itself; the insertion point alone places the
    // table in the drawing.
    auto reference = std::make_unique<host::BlockReference>(request.insertion, block);
    // An empty referenceLayer means the table's own layer.
    const std::wstring referenceLayer =
        kind.referenceLayer[0] != L'\0' ? kind.referenceLayer : KXTABLE_LAYER;
    (void)reference->SetLayer(referenceLayer);
    (void)reference->SetLinetype(L"CONTINUOUS");
    (void)reference->SetLineWeight(host::LineWeight::ByLayer);
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space) {
            // The definition would otherwise stay behind without a reference to it.
            EraseBlock(block);
            return DrawOutcome::NoDrawing;
        }
        const host::Result<host::ObjectId> added = space->AppendEntity(std::move(reference));
        if (!added) {
            EraseBlock(block);
            return DrawOutcome::NoDrawing;
        }
        id = *added;
    }
    // frame is empty when the layer did not exist beforehand; a layer that was neither frozen nor
    // locked needs nothing put back.
    if (frame && (frame->frozen || frame->locked))
        SetLayerState(*db, KXTABLE_LAYER, *frame);
    // Layers that are missing or locked are skipped. Leaving out the locked ones matters because
    // the state written here has locked = false and would unlock them.
    if (kind.freezesScaleLayers)
        for (const wchar_t* layer : {L"6", L"11", L"12", L"13"})
            if (const auto state = GetLayerState(*db, layer); state && !state->locked)
                SetLayerState(*db, layer, {true, false});
    if (placed != nullptr)
        *placed = id;
    return DrawOutcome::Drawn;
}

}  // namespace symboltable

// The P&ID palette's symbol work: the equipment values a symbol takes, the point symbol placed
// at a drag's point, the records of a line symbol, and the undo of the run's last symbol.
#include "AddIn/KXPid/definitions/pid_definition.h"
#include "AddIn/KXPid/palette/pid_dialog.h"
#include "AddIn/KXPid/symbols/pid_layers.h"
#include "AddIn/KXPid/symbols/symbol_blocks.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <algorithm>
#include <numbers>

namespace kxpid {

namespace {

namespace ids = dialog_ids;

// Asks for the length first and then for the text, so an item of any length fits the buffer.
std::wstring ComboItemText(host::WindowHandle combo, int index)
{
    // With nothing selected the combo box reports -1, which becomes empty text here.
    if (index < 0)
        return {};
    const auto length =
        host::Send(combo, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index));
    if (length <= 0)
        return {};
    // One character more than the length leaves room for the terminating null; the resize below
    // cuts it off again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(std::wcslen(text.c_str()));
    return text;
}

std::wstring LayerName(host::ObjectId layer)
{
    auto record = host::OpenForRead<host::LayerRecord>(layer);
    // Gives the name as the drawing stores it, which may differ in case from kSymbolLayer because
    // PidGetLayerId ignores case. A layer that cannot be read falls back to the constant.
    return record ? record->Name() : std::wstring(kSymbolLayer);
}

}  // namespace

// Changes the dialog as well as reading it: m_dAngle takes the typed angle, and m_lists may gain
// an entry. Text that is not a number leaves m_dAngle at its last value.
SymbolValues CPidDialog::TakeSymbolValues()
{
    // The angle field as typed, not turned into [0, 360): 450 stays 450.
    if (const auto angle = host::ParseRealStrict(host::Trim(Item(ids::kAngle).Text(), L" ")))
        m_dAngle = *angle;
    SymbolValues values;
    const host::WindowHandle numbers = Item(ids::kEquipNo);
    values.equipNo = numbers.Text();
    // The start index -1 makes the search begin at the first item, and only a match of the whole
    // string counts.
    const auto found = static_cast<int>(
        host::Send(numbers, host::msg::kComboFindStringExact, static_cast<host::WParam>(-1),
                   host::LParamFromPointer(values.equipNo.c_str())));
    if (found >= 0) {
        const auto& rows = PidState::Get().equipmentRows;
        const auto i = static_cast<std::size_t>(found);
        // rowOfItem leads from a list item to its equipment row. Numbers added by the branch below
        // get no entry in it: with five entries, a typed number found again at item 5 fails the
        // first test and its class code stays empty. The second test covers a row index beyond the
        // present rows.
        if (i < m_lists.rowOfItem.size() && m_lists.rowOfItem[i] < rows.size())
            values.classCode = rows[m_lists.rowOfItem[i]].classCode;
    } else {
        // Typed, not listed: it becomes the list's last item (without a row) and is selected.
        m_lists.numbers.entries.push_back(values.equipNo);
        // The same index selects the item in the combo box, so the entries and the combo's items
        // must keep the same order and count.
        m_lists.numbers.selection = static_cast<int>(m_lists.numbers.entries.size()) - 1;
        (void)host::Send(numbers, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(values.equipNo.c_str()));
        (void)host::Send(numbers, host::msg::kComboSetCurSel,
                         static_cast<host::WParam>(m_lists.numbers.selection));
    }
    m_lists.numberText = values.equipNo;
    const host::WindowHandle kinds = Item(ids::kKind);
    values.kind =
        ComboItemText(kinds, static_cast<int>(host::Send(kinds, host::msg::kComboGetCurSel)));
    // Only the text is rounded: 12.34 is recorded as "12.3", while m_dAngle keeps 12.34 for the
    // rotation.
    values.angle = host::Format(L"%.1lf", m_dAngle);
    return values;
}

int CPidDialog::PlacePointSymbol(dragdata* drag, const host::Point3d& point)
{
    // Must come before the reference is made, because it also brings m_dAngle up to date with the
    // angle field.
    const SymbolValues values = TakeSymbolValues();
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return -1;
    const host::DocumentLock lock(*doc);
    host::ObjectId block;
    (void)PidImportSymbolBlock(block);
    // The import's result is not needed: the id is null both when the block table cannot be opened
    // and when the symbol drawing cannot be read.
    if (block.IsNull())
        return 1;
    const host::ObjectId layer = PidGetLayerId(kSymbolLayer);
    // Stays in force until the return, so it covers adding the reference and writing its records.
    // Being declared after the document lock, it relocks the layer while the document is still
    // locked.
    const LayerUnlocked unlocked(layer);
    std::unique_ptr<host::BlockReference> reference;
    // The block reference takes radians, so 90 degrees is passed as about 1.5708.
    if (PidCreateBlockRef(reference, kSymbolBlockName, point, m_dAngle * std::numbers::pi / 180.0,
                          1.0, 1.0, 1.0) != 0)
        return -1;
    (void)reference->SetLayer(LayerName(layer));
    (void)reference->SetLinetype(L"ByLayer");
    (void)reference->SetLineWeight(host::LineWeight::ByLayer);
    (void)reference->SetColorIndex(256);
    host::ObjectId id;
    // Ownership is given up before the call; only the two refusals below take the pointer back,
    // since after any other result it must not be freed here.
    host::BlockReference* handed = reference.release();
    const int added = ApiComn_AddEntity(handed, &id);
    if (added != 0 && id.IsNull()) {
        // 1 and 2: model space refused it before taking it, so it is still ours to free.
        if (added == 1 || added == 2)
            reference.reset(handed);
        return -1;
    }
    if (drag != nullptr && drag->drag != nullptr)
        drag->drag->EnableUndo(1);
    m_placedIds.push_back(id);
    (void)WriteSymbolRecords(id, values, false);
    return 0;
}

int CPidDialog::AttachLineSymbolRecords(host::ObjectId reference)
{
    const SymbolValues values = TakeSymbolValues();
    // Restores the layer's states when the function returns, after the records are written.
    const LayerOpenedForChange opened(kSymbolLayer);
    (void)WriteSymbolRecords(reference, values, true);
    return 0;
}

void CPidDialog::UndoLastSymbol()
{
    if (m_placedIds.empty())
        return;
    const host::ObjectId last = m_placedIds.back();
    // An id that can no longer be opened counts as erased and is just dropped from the list. The
    // read handle closes with the lambda, before PidEraseEntity opens the entity for write.
    const bool erased = [&] {
        auto entity = host::OpenForRead<host::Entity>(last, true);
        return !entity || entity->IsErased();
    }();
    if (!erased)
        (void)PidEraseEntity(last);
    m_placedIds.erase(std::find(m_placedIds.begin(), m_placedIds.end(), last));
}

}  // namespace kxpid

#include "AddIn/WireBundle/common/color_marks.h"

#include "AddIn/WireBundle/common/document_lock.h"
#include "AddIn/WireBundle/common/part_class.h"
#include "AddIn/WireBundle/common/wire_items.h"
#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/status_progress.h"

#include <optional>

namespace wirebundle {

namespace {

// The pieces of both passes: the pick-first selection of entities carrying both records, else
// every such entity of the drawing.
host::ObjectIdList PassSelection()
{
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    for (const wchar_t* mode : {L"I", L"A"}) {
        auto set = host::SelectionSet::Select(mode, &filter);
        if (set) {
            host::ObjectIdList ids = set->Ids();
            if (!ids.empty() || std::wstring_view(mode) == L"A")
                return ids;
        }
    }
    return {};
}

// The piece's items when the passes take it: a wiring piece that is no "RBT" symbol.
std::optional<host::StringList> TakenItems(BuildKind build, host::ObjectId id)
{
    host::StringList items = AttributeItemsOf(id);
    if (!IsWiringPiece(build, RouteKindOf(id), items))
        return std::nullopt;
    if (PartNameOfPiece(id).starts_with(L"RBT"))
        return std::nullopt;
    return items;
}

bool WriteItems(host::ObjectId piece, const host::StringList& items)
{
    return ApiComn_appendAttributesArray(piece, kxcomn::kAttributeApp, &items, true) == 0;
}

bool SetPieceColor(host::ObjectId piece, int colorIndex, int* former)
{
    auto reference = host::OpenForWrite<host::BlockReference>(piece);
    if (!reference)
        return false;
    if (former != nullptr)
        *former = reference->ColorIndex();
    (void)reference->SetColorIndex(colorIndex);
    const host::ObjectIdList attributes = reference->AttributeIds();
    reference.Close();
    for (host::ObjectId attribute : attributes)
        if (auto member = host::OpenForWrite<host::Entity>(attribute))
            (void)member->SetColorIndex(colorIndex);
    return true;
}

// The closing steps of both passes, also after Esc.
void EndPass()
{
    (void)host::StatusProgress().Restore();
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

}  // namespace

bool MarkPieceColor(host::ObjectId piece, int colorIndex)
{
    int former = 0;
    if (!SetPieceColor(piece, colorIndex, &former))
        return false;
    host::StringList items = AttributeItemsOf(piece);
    if (items.empty())
        return true;
    const std::optional<std::wstring> saved = ItemValue(items, kSavedColorId);
    if (!saved)
        items.push_back(host::Format(L"%s|%d|2|1|55|0|", std::wstring(kSavedColorId), former));
    else if (saved->empty())
        (void)SetItemValue(items, kSavedColorId, std::to_wstring(former));
    else
        return true;  // the colour from before the first marking stays
    (void)WriteItems(piece, items);
    return true;
}

void RestorePieceColor(host::ObjectId piece)
{
    host::StringList items = AttributeItemsOf(piece);
    const std::optional<std::wstring> saved = ItemValue(items, kSavedColorId);
    if (!saved || saved->empty())
        return;
    (void)SetItemValue(items, kSavedColorId, L"");
    (void)WriteItems(piece, items);
    (void)SetPieceColor(piece, host::WtoI(*saved), nullptr);
}

void RecoverMarkedColors(BuildKind build)
{
    const host::ObjectIdList ids = PassSelection();
    if (ids.empty())
        return;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(BuildTraitsOf(build).recoverLabel, 0, static_cast<int>(ids.size()));
    const ScopedDocumentLock lock(build == BuildKind::Customer);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i + 1));
        if (host::UserBreak())
            break;
        std::optional<host::StringList> items = TakenItems(build, ids[i]);
        if (!items)
            continue;
        const std::optional<std::wstring> saved = ItemValue(*items, kSavedColorId);
        if (!saved || saved->empty())
            continue;
        (void)SetItemValue(*items, kSavedColorId, L"");
        (void)WriteItems(ids[i], *items);
        const int colorIndex = host::WtoI(*saved);
        auto reference = host::OpenForRead<host::BlockReference>(ids[i]);
        if (reference && reference->ColorIndex() != colorIndex) {
            reference.Close();
            (void)SetPieceColor(ids[i], colorIndex, nullptr);
        }
    }
    EndPass();
}

void CheckTrunkNumbers(BuildKind build, int colorIndex, bool lockMessages)
{
    const host::ObjectIdList ids = PassSelection();
    if (ids.empty()) {
        host::PrintF(L"\n確認する要素はありません.\n");
        return;
    }
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(L"配線確認中...", 0, static_cast<int>(ids.size()));
    const ScopedDocumentLock lock(lockMessages);
    (void)KxComn_createLayer(kCheckLayer, nullptr);
    bool found = false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i + 1));
        if (host::UserBreak())
            break;
        const std::optional<host::StringList> items = TakenItems(build, ids[i]);
        if (!items)
            continue;
        const std::optional<std::wstring> trunk = ItemValue(*items, kTrunkId);
        if (!trunk || !(trunk->empty() || host::EqualCaseless(*trunk, L"-")))
            continue;
        if (MarkPieceColor(ids[i], colorIndex))
            found = true;
    }
    EndPass();
    host::PrintF(found ? L"\n幹線番号が設定されていない要素が見つかりました.\n"
                       : L"\n幹線番号が設定されていない要素はありません.\n");
}

}  // namespace wirebundle

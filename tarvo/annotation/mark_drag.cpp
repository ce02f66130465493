// The number dialog's drags: the symbol and text previews, their update at each cursor move, the
// placing of a mark (symbol, texts and their group) and the count-up, and the loading and cloning
// of a picked mark for the copy drag.
#include "tarvo/annotation/mark_dialog.h"

#include "tarvo/annotation/entity_casts.h"
#include "tarvo/annotation/mark_numbers.h"
#include "tarvo/annotation/text_entities.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_groups.h"

#include "hostutil/blocks.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities_core.h"

#include "host/db/block_record.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/matrix.h"
#include "host/ui/button.h"
#include "host/ui/message.h"

#include <array>

namespace {

namespace mark_drag_ids = mark_dialog;
namespace annotation = tarvo::annotation;

constexpr wchar_t kMarkLayer[] = L"_KX_BANGO";
constexpr wchar_t kSymbolPrefix[] = L"MKB";
constexpr wchar_t kTextPrefix[] = L"MKT";

void MarkByLayer(host::Entity& entity)
{
    (void)entity.SetColorIndex(256);
    (void)entity.SetLinetype(L"ByLayer");
    (void)entity.SetLineWeight(host::LineWeight::ByLayer);
}

// Puts the reference on the mark layer and its block's entities too, by layer with byLayer set.
void SetMarkLayer(host::Entity& entity, bool byLayer)
{
    (void)entity.SetLayer(kMarkLayer);
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return;
    for (const host::ObjectId id : block->EntityIds())
        if (auto member = host::OpenForWrite<host::Entity>(id)) {
            (void)member->SetLayer(kMarkLayer);
            if (byLayer)
                MarkByLayer(*member);
        }
}

void EnsureMarkLayer()
{
    if (host::Database* db = host::WorkingDatabase())
        (void)host::FindOrAddLayer(*db, kMarkLayer);
}

std::optional<std::wstring> FreeMarkBlockName(const wchar_t* prefix)
{
    std::array<wchar_t, 260> name{};
    std::wcsncpy(name.data(), prefix, name.size() - 1);
    if (ApiComn_SpaceBlockName(name.data(), 4) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

// A new block under name holding the entities (each appended by layer on the mark layer when
// markProperties is set); its id.
std::optional<host::ObjectId> AddMarkBlock(const std::wstring& name,
                                           std::vector<std::unique_ptr<host::Entity>> entities,
                                           bool markProperties)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
    if (!blocks)
        return std::nullopt;
    auto added = blocks->Add(std::make_unique<host::BlockRecord>(name));
    if (!added)
        return std::nullopt;
    auto block = host::OpenForWrite<host::BlockRecord>(*added);
    if (!block)
        return std::nullopt;
    for (auto& entity : entities) {
        if (markProperties) {
            MarkByLayer(*entity);
            (void)entity->SetLayer(kMarkLayer);
        }
        (void)block->AppendEntity(std::move(entity));
    }
    return *added;
}

// A copy of the source reference's block under a new "MKB" name, referenced at the origin.
std::unique_ptr<host::Entity> CloneMarkSymbol(host::ObjectId source)
{
    const std::optional<std::wstring> name = FreeMarkBlockName(kSymbolPrefix);
    auto reference = host::OpenForRead<host::BlockReference>(source);
    if (!name || !reference)
        return nullptr;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!block)
        return nullptr;
    std::vector<std::unique_ptr<host::Entity>> copies;
    for (const host::ObjectId id : block->EntityIds())
        if (auto member = host::OpenForRead<host::Entity>(id)) {
            std::unique_ptr<host::DbObject> copy = member->Clone();
            if (CastToEntity(copy.get()) != nullptr)
                copies.emplace_back(static_cast<host::Entity*>(copy.release()));
        }
    block.Close();
    reference.Close();
    const std::optional<host::ObjectId> added = AddMarkBlock(*name, std::move(copies), true);
    if (!added)
        return nullptr;
    auto clone = std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), *added);
    (void)clone->SetLayer(kMarkLayer);
    return clone;
}

// The strings of the texts of a block, in order.
std::vector<std::wstring> MarkTextsOfBlock(host::ObjectId reference)
{
    std::vector<std::wstring> texts;
    auto block = host::OpenForRead<host::BlockReference>(reference);
    if (!block)
        return texts;
    auto record = host::OpenForRead<host::BlockRecord>(block->ReferencedBlockId());
    if (!record)
        return texts;
    for (const host::ObjectId id : record->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id))
            texts.push_back(text->TextString());
    return texts;
}

host::BlockReference* MarkReferenceAt(const dragdata& drag, std::size_t index)
{
    return index < drag.entities.size() ? host::Cast<host::BlockReference>(drag.entities[index])
                                        : nullptr;
}

}  // namespace

std::unique_ptr<host::BlockReference> AnnotationMark::MakeTextBlock(int textCount) const
{
    const std::optional<std::wstring> name = FreeMarkBlockName(kTextPrefix);
    if (!name || textCount < 1 || textCount > 3)
        return nullptr;
    const MarkPlacementState& state = MarkState();
    std::vector<std::unique_ptr<host::Entity>> texts;
    for (int i = 0; i < textCount; ++i) {
        std::unique_ptr<host::Entity> text;
        CreateTextEntity(text, host::Point3d(0, 0, 0), L"", 0.0, 5,
                         state.drawingScale * state.height, state.widthFactor, true);
        if (!text)
            return nullptr;
        texts.push_back(std::move(text));
    }
    const std::optional<host::ObjectId> added = AddMarkBlock(*name, std::move(texts), true);
    return added ? std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), *added) : nullptr;
}

void AnnotationMark::SetMarkTexts(host::BlockReference& textBlock) const
{
    const MarkPlacementState& state = MarkState();
    auto record = host::OpenForRead<host::BlockRecord>(textBlock.ReferencedBlockId());
    if (!record)
        return;
    const std::array<std::wstring, 3> strings = {m_prefix + state.currentNumber, m_note1, m_note2};
    const std::vector<host::Point3d> places =
        annotation::MarkTextPlaces(state.textCount, state.top, state.bottom);
    std::size_t index = 0;
    for (const host::ObjectId id : record->EntityIds()) {
        auto text = host::OpenForWrite<host::Text>(id);
        if (!text || index >= places.size())
            continue;
        (void)text->SetHeight(state.drawingScale * state.height);
        (void)text->SetTextString(strings[index]);
        (void)text->SetWidthFactor(state.widthFactor);
        (void)text->SetPosition(places[index]);
        (void)text->SetAlignmentPoint(places[index]);
        ++index;
    }
}

bool AnnotationMark::SymbolPreview(CDrag& drag, std::unique_ptr<host::Entity> symbol)
{
    auto* reference = host::Cast<host::BlockReference>(symbol.get());
    if (reference == nullptr)
        return false;
    MarkPlacementState& state = MarkState();
    const double s = state.drawingScale;
    (void)reference->SetRotationRad(0.0);
    (void)reference->SetScaleFactors(host::Scale3d(s * m_scaleX, s * m_scaleY, s));
    if (const auto extents = reference->GeomExtents()) {
        state.top = extents->Max().y - reference->Position().y;
        state.bottom = extents->Min().y - reference->Position().y;
    }
    (void)reference->SetRotationRad(hostutil::DialogDegreesToRadians(m_angle));
    SetMarkLayer(*reference, true);
    (void)drag.Append(symbol.release(), nullptr, 1);
    return true;
}

void AnnotationMark::AppendTextPreview(CDrag& drag, int textCount)
{
    std::unique_ptr<host::BlockReference> texts = MakeTextBlock(textCount);
    if (!texts)
        return;
    (void)texts->SetRotationRad(hostutil::DialogDegreesToRadians(m_angle));
    SetMarkLayer(*texts, false);
    m_rebuild = true;
    (void)drag.Append(texts.release(), nullptr, 1);
}

void AnnotationMark::WriteDrag()
{
    EnsureMarkLayer();
    if (KxceComn_CheckLayerLock(nullptr, false) != 0)
        return;
    MarkPlacementState& state = MarkState();
    host::Entity* made = nullptr;
    if (KxComn_makeDxfEntity(&made, state.currentTemplate.c_str(), kSymbolPrefix,
                             host::Point3d(0, 0, 0), false, 0) != 0 ||
        made == nullptr)
        return;
    CDrag drag(0);
    drag.Data().drag = &drag;
    ExchangeValues(true);
    if (!SymbolPreview(drag, std::unique_ptr<host::Entity>(made)))
        return;
    AppendTextPreview(drag, state.textCount);
    EnableDragControls(false, false);
    m_rebuild = true;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kMarkDragPrompt);
    (void)drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    drag.RemoveAll(1);
    EnableDragControls(true, false);
}

void AnnotationMark::CopyDrag(CDrag& drag)
{
    EnsureMarkLayer();
    EnableDragControls(false, true);
    m_dragRunning = m_rebuild = m_copyMode = true;
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kMarkDragPrompt);
    (void)drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    drag.RemoveAll(1);
    m_copyMode = m_dragRunning = false;
    EnableDragControls(true, true);
}

bool AnnotationMark::LoadMark(CDrag& drag, host::ObjectId groupId)
{
    auto group = host::OpenForRead<host::Group>(groupId);
    if (!group)
        return false;
    const host::ObjectIdList members = group->AllEntityIds();
    group.Close();
    std::unique_ptr<host::Entity> symbol;
    int texts = 0;
    auto takeText = [&](const std::wstring& text) {
        // The first text is the prefix and the number: the dialog's prefix is not taken twice.
        if (texts == 0)
            MarkState().currentNumber = text.starts_with(m_prefix) ? text.substr(m_prefix.size()) : text;
        else if (texts == 1)
            m_note1 = text;
        else if (texts == 2)
            m_note2 = text;
        ++texts;
    };
    for (const host::ObjectId id : members) {
        if (!host::OpenForRead<host::BlockReference>(id)) {
            if (auto text = host::OpenForRead<host::Text>(id))
                takeText(text->TextString());
            continue;
        }
        const std::wstring name = tarvo::PartNameOf(id);
        if (name.starts_with(kSymbolPrefix)) {
            symbol = CloneMarkSymbol(id);
            MarkState().sourceSymbol = id;
            if (!symbol)
                return false;
        } else if (name.starts_with(kTextPrefix)) {
            for (const std::wstring& text : MarkTextsOfBlock(id))
                takeText(text);
        } else {
            return false;
        }
    }
    if (!symbol)
        return false;
    MarkState().textCount = std::clamp(texts, 1, 3);
    ExchangeValues(false);
    (void)TransferData(false);
    // The copy follows the template the dialog shows, so that the preview keeps the picked symbol.
    int textCount = 1;
    (void)SelectedTemplate(MarkState().currentTemplate, textCount);
    ExchangeValues(true);
    if (!SymbolPreview(drag, std::move(symbol)))
        return false;
    AppendTextPreview(drag, MarkState().textCount);
    return true;
}

void AnnotationMark::UpdatePreview(dragdata& drag)
{
    for (host::Entity* entity : drag.entities)
        if (auto* reference = host::Cast<host::BlockReference>(entity))
            (void)reference->SetPosition(drag.point);
    (void)TransferData(true);
    MarkPlacementState& state = MarkState();
    std::wstring path;
    int textCount = 1;
    if (SelectedTemplate(path, textCount) && path != state.currentTemplate && drag.drag != nullptr) {
        CDrag& owner = *drag.drag;
        owner.RemoveAll(1);
        host::Entity* made = nullptr;
        if (KxComn_makeDxfEntity(&made, path.c_str(), kSymbolPrefix, host::Point3d(0, 0, 0), false,
                                 0) == 0 &&
            made != nullptr) {
            SetMarkLayer(*made, true);
            (void)owner.Append(made, nullptr, 1);
        }
        state.currentTemplate = path;
        state.textCount = textCount;
        if (std::unique_ptr<host::BlockReference> texts = MakeTextBlock(textCount)) {
            SetMarkLayer(*texts, false);
            (void)owner.Append(texts.release(), nullptr, 1);
        }
        m_rebuild = true;
    }
    host::BlockReference* symbol = MarkReferenceAt(drag, 0);
    host::BlockReference* texts = MarkReferenceAt(drag, 1);
    if (!m_rebuild || symbol == nullptr || texts == nullptr)
        return;
    ExchangeValues(true);
    const double s = state.drawingScale;
    const double angle = hostutil::DialogDegreesToRadians(m_angle);
    (void)symbol->SetPosition(host::Point3d(0, 0, 0));
    (void)symbol->SetRotationRad(0.0);
    (void)symbol->SetScaleFactors(host::Scale3d(s * m_scaleX, s * m_scaleY, s));
    if (const auto extents = symbol->GeomExtents()) {
        state.top = extents->Max().y;
        state.bottom = extents->Min().y;
    }
    (void)symbol->SetPosition(drag.point);
    (void)symbol->SetRotationRad(angle);
    state.height = m_height;
    state.widthFactor = m_widthFactor;
    SetMarkTexts(*texts);
    (void)texts->SetRotationRad(angle);
    m_rebuild = false;
}

void AnnotationMark::CountUp()
{
    MarkPlacementState& state = MarkState();
    const bool byNumber =
        host::Send(Item(mark_drag_ids::kCountByNumber), host::msg::kButtonGetCheck) == host::kChecked;
    const bool byText =
        host::Send(Item(mark_drag_ids::kCountByText), host::msg::kButtonGetCheck) == host::kChecked;
    if (m_countUp && (byText || !byNumber))
        state.currentNumber = annotation::CountUpThroughTable(m_countUpTable, state.currentNumber);
    else
        state.currentNumber = annotation::CountUpDigits(state.currentNumber);
}

int AnnotationMark::PlaceMark(dragdata& drag)
{
    // The preview shows the point taken, also when the cursor did not move before it.
    UpdatePreview(drag);
    host::BlockReference* symbol = MarkReferenceAt(drag, 0);
    host::BlockReference* texts = MarkReferenceAt(drag, 1);
    if (symbol == nullptr || texts == nullptr || drag.drag == nullptr)
        return 0;
    MarkByLayer(*symbol);
    host::ObjectIdList members;
    host::ObjectId symbolId;
    if (KxComn_addEntity(symbol, &symbolId) == 0)
        members.push_back(symbolId);
    // The texts go into model space one by one, turned and moved as the text preview shows them.
    const host::Matrix3d place = host::Matrix3d::Translation(texts->Position() - host::Point3d(0, 0, 0)) *
                                 host::Matrix3d::Rotation(texts->RotationRad(), {0, 0, 1});
    if (auto record = host::OpenForRead<host::BlockRecord>(texts->ReferencedBlockId())) {
        for (const host::ObjectId id : record->EntityIds()) {
            auto member = host::OpenForRead<host::Entity>(id);
            if (!member)
                continue;
            std::unique_ptr<host::DbObject> copy = member->Clone();
            host::Entity* text = CastToEntity(copy.get());
            if (text == nullptr)
                continue;
            (void)text->TransformBy(place);
            MarkByLayer(*text);
            host::ObjectId textId;
            if (KxComn_addEntity(text, &textId) == 0) {
                (void)copy.release();
                members.push_back(textId);
            }
        }
    }
    std::wstring groupName;
    (void)RootComn_GetNewGroupName(groupName);
    host::ObjectId group;
    (void)RootComn_CreateNewGroup(groupName, members, group, true);
    CountUp();
    ExchangeValues(false);
    (void)TransferData(false);
    SaveSettings();
    drag.drag->locateClear();
    drag.drag->RemoveAll(1);
    return PrepareNextPreview(*drag.drag) ? 1 : 0;
}

bool AnnotationMark::PrepareNextPreview(CDrag& drag)
{
    MarkPlacementState& state = MarkState();
    std::unique_ptr<host::Entity> next;
    if (m_copyMode) {
        next = CloneMarkSymbol(state.sourceSymbol);
    } else {
        host::Entity* made = nullptr;
        if (KxComn_makeDxfEntity(&made, state.currentTemplate.c_str(), kSymbolPrefix,
                                 host::Point3d(0, 0, 0), false, 0) == 0)
            next.reset(made);
    }
    if (!next || !SymbolPreview(drag, std::move(next)))
        return false;
    AppendTextPreview(drag, state.textCount);
    return true;
}

host::LResult AnnotationMark::OnDragMessage(host::Message& m)
{
    if (m.id == DRAGMSG_FOCUS) {
        (void)TransferData(true);
        ExchangeValues(true);
        return 0;
    }
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    switch (m.id) {
        case DRAGMSG_MOVE:
            if (drag != nullptr)
                UpdatePreview(*drag);
            return 1;
        case DRAGMSG_ACCEPT: return drag != nullptr ? PlaceMark(*drag) : 0;
        case DRAGMSG_CANCEL: return 0;
        default: return 1;
    }
}

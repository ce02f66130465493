// The count dialog, its template, the drag it owns and the placing of a count mark.
#include "tarvo/annotation/count_mark_dialog.h"

#include "tarvo/annotation/count_marks.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/blocks.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <array>
#include <memory>

namespace {

using namespace host::style;
namespace annotation = tarvo::annotation;

constexpr wchar_t kCountBlockPrefix[] = L"JOSU";
constexpr int kCountCounterWidth = 4;

struct RememberedCountPosition {
    bool kept = false;
    host::PointPx topLeft{};
};

RememberedCountPosition& CountDialogPosition()
{
    static RememberedCountPosition position;
    return position;
}

host::BlockReference* CountPreviewOf(const dragdata& drag)
{
    if (drag.entities.empty())
        return nullptr;
    return host::Cast<host::BlockReference>(drag.entities.front());
}

void EraseCountPreviewContents(host::BlockRecord& block)
{
    for (const host::ObjectId id : block.EntityIds())
        if (auto member = host::OpenForWrite<host::Entity>(id))
            (void)member->Erase();
}

// A new block named from "JOSU" holding the mark around its origin, referenced at the snap
// point in model space. Nothing is added when no name is free or a step fails.
void PlaceCountMark(const annotation::CountSnap& snap, const std::wstring& countText, bool earth,
               const annotation::CountMarkSizes& sizes)
{
    std::array<wchar_t, 260> name{};
    std::copy(std::begin(kCountBlockPrefix), std::end(kCountBlockPrefix), name.begin());
    if (ApiComn_SpaceBlockName(name.data(), kCountCounterWidth) != 0)
        return;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    {
        auto blocks = db->OpenForWrite<host::BlockTable>(db->BlockTableId());
        if (!blocks)
            return;
        auto added = blocks->Add(std::make_unique<host::BlockRecord>(name.data()));
        if (!added)
            return;
        auto block = host::OpenForWrite<host::BlockRecord>(*added);
        if (!block)
            return;
        for (auto& entity : annotation::MakeCountMark(countText, earth, host::Point3d(0, 0, 0),
                                                      snap.angleRad, snap.colorIndex, sizes))
            (void)block->AppendEntity(std::move(entity));
    }
    host::BlockReference* reference = nullptr;
    if (ApiComn_CreateInsert(&reference, name.data(), snap.point, 0.0, 1.0, 1.0, 1.0) != 0 ||
        reference == nullptr)
        return;
    std::unique_ptr<host::BlockReference> owned(reference);
    if (KxComn_addEntity(owned.get(), nullptr) == 0)
        (void)owned.release();
}

}  // namespace

host::ObjectIdList& CountRoute()
{
    static host::ObjectIdList route;
    return route;
}

bool& CountDragRunning()
{
    static bool running = false;
    return running;
}

void AnnotationJosu::ForgetPosition()
{
    CountDialogPosition() = {};
}

AnnotationJosu::AnnotationJosu(host::Window* parent) : host::Dialog(AnnotationJosuTemplate(), parent)
{
}

AnnotationJosu::~AnnotationJosu()
{
    // Destroyed here, while the window's messages still reach this class: its position is kept.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

bool AnnotationJosu::OnInit()
{
    const bool result = host::Dialog::OnInit();
    const host::WindowHandle counts = Item(count_dialog::kCount);
    for (int n = 0; n <= 15; ++n) {
        const std::wstring entry = std::to_wstring(n);
        (void)host::Send(counts, host::msg::kComboAddString, 0, host::LParamFromPointer(entry.c_str()));
    }
    (void)host::Send(counts, host::msg::kComboSetCurSel, 2);
    (void)TransferData(true);
    return result;
}

void AnnotationJosu::OnDismiss()
{
    if (CountDragRunning())
        return;
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)Handle().Destroy();
}

void AnnotationJosu::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(count_dialog::kCount, m_countText);
    exchange.Check(count_dialog::kEarth, m_earth);
}

int AnnotationJosu::StartDrag()
{
    (void)TransferData(true);
    std::unique_ptr<host::BlockReference> preview;
    if (AnnoPlace_NewPreviewBlock(preview, host::Point3d(0, 0, 0)) != 0)
        return 1;
    const host::ObjectId block = preview->ReferencedBlockId();
    CDrag drag(0);
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kCountDragPrompt);
    (void)drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    // The preview's block is of no use once the drag is over: saved drawings hold none.
    const host::BlockReference finished(host::Point3d(0, 0, 0), block);
    AnnoPlace_ErasePreviewBlock(finished);
    return 1;
}

void AnnotationJosu::DrawCountMark(host::BlockReference& preview, const host::Point3d& point,
                                   bool final)
{
    if (CountRoute().empty())
        return;
    auto block = host::OpenForWrite<host::BlockRecord>(preview.ReferencedBlockId());
    if (!block)
        return;
    EraseCountPreviewContents(*block);
    if (final)
        block.Close();
    const std::optional<annotation::CountSnap> snap = annotation::FindCountSnap(CountRoute(), point);
    if (!snap || annotation::CountOfText(m_countText) < 0)
        return;
    // Sizes come from the last KX_ANNO_JOSU; a pass entered on its own takes the drawing's.
    std::optional<annotation::CountMarkSizes>& sizes = annotation::CountMarkSizesInUse();
    if (!sizes)
        sizes = annotation::CountMarkSizesOfDrawing();
    if (final) {
        PlaceCountMark(*snap, m_countText, m_earth != 0, *sizes);
        return;
    }
    for (auto& entity : annotation::MakeCountMark(m_countText, m_earth != 0, snap->point,
                                                  snap->angleRad, snap->colorIndex, *sizes))
        (void)block->AppendEntity(std::move(entity));
}

host::LResult AnnotationJosu::OnDragMessage(host::Message& m)
{
    if (m.id == DRAGMSG_FOCUS) {
        (void)TransferData(true);
        return 0;
    }
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    host::BlockReference* preview = drag != nullptr ? CountPreviewOf(*drag) : nullptr;
    switch (m.id) {
        case DRAGMSG_MOVE:
            if (preview != nullptr)
                DrawCountMark(*preview, drag->point, false);
            return 1;
        case DRAGMSG_ACCEPT:
            if (preview != nullptr)
                DrawCountMark(*preview, drag->point, true);
            return 0;
        case DRAGMSG_CANCEL: return 0;
        default: return 1;
    }
}

host::LResult AnnotationJosu::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_LOCATE:
        case DRAGMSG_FOCUS: return OnDragMessage(m);
        case host::msg::kDestroy: {
            const host::RectPx placed = Handle().PlacedRect();
            const host::LResult result = host::Dialog::OnMessage(m);
            CountDialogPosition() = {true, {placed.left, placed.top}};
            return result;
        }
        case host::msg::kShowWindow: {
            const host::LResult result = host::Dialog::OnMessage(m);
            const RememberedCountPosition& kept = CountDialogPosition();
            if (m.wParam != 0 && kept.kept)
                (void)Handle().PlaceEx({}, {kept.topLeft.x, kept.topLeft.y, 0, 0},
                                       host::place::kNoSize | host::place::kNoZOrder);
            return result;
        }
        default: return host::Dialog::OnMessage(m);
    }
}

// The note dialogs: their columns, the drag they own and the messages it sends them.
#include "tarvo/annotation/size_dialogs.h"

#include "tarvo/annotation/leader_layout.h"
#include "tarvo/annotation/size_config_dialog.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/common/resources.h"

#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using tarvo::anno_size::SizeDialogIds;

// The suffix lists, in the order they are added (the sorted lists show them sorted).
std::vector<std::wstring> SuffixChoices(int itemKind)
{
    const std::wstring diameter = tarvo::LoadText(tarvo::res::kDiameterSuffix);
    switch (itemKind) {
        case kAnnoPipeItem: return {L"A", L"B", L"mm", diameter};
        case kAnnoRectDuctItem: return {L"mm"};
        case kAnnoRoundDuctItem: return {diameter};
        case kAnnoElevationItem: return {L"FL"};
        default: return {};
    }
}

host::BlockReference* PreviewOf(const dragdata& drag)
{
    if (drag.entities.empty())
        return nullptr;
    return host::Cast<host::BlockReference>(drag.entities.front());
}

}  // namespace

AnnoSizeDialog::AnnoSizeDialog(host::DialogTemplate dialogTemplate, const SizeDialogIds& ids,
                               int itemKind, AnnoDialogPosition& position, host::Window* parent)
    : host::Dialog(std::move(dialogTemplate), parent),
      m_ids(ids),
      m_itemKind(itemKind),
      m_position(position)
{
}

AnnoSizeDialog::~AnnoSizeDialog()
{
    // Destroyed here, while the window's messages still reach this class: its position is kept.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

bool AnnoSizeDialog::OnInit()
{
    (void)TransferData(true);
    for (const int id : m_ids.suffixes) {
        if (id == 0)
            continue;
        for (const std::wstring& choice : SuffixChoices(m_itemKind))
            (void)host::Send(Item(id), host::msg::kComboAddString, 0,
                             host::LParamFromPointer(choice.c_str()));
        (void)host::Send(Item(id), host::msg::kComboSetCurSel, static_cast<host::WParam>(-1));
    }
    return host::Dialog::OnInit();
}

void AnnoSizeDialog::ExchangeData(host::DataExchange& exchange)
{
    for (std::size_t i = 0; i < kAnnoColumnCount; ++i) {
        exchange.Text(m_ids.values[i], m_columns.values[i]);
        if (m_ids.heights[i] != 0)
            exchange.Text(m_ids.heights[i], m_columns.heights[i]);
        if (m_ids.suffixes[i] != 0)
            exchange.Text(m_ids.suffixes[i], m_columns.suffixes[i]);
    }
    exchange.Radio(m_ids.vertical, m_columns.direction);
    exchange.Check(m_ids.leader, m_columns.leaderOn);
}

void AnnoSizeDialog::ResetColumns()
{
    (void)TransferData(true);
    const std::wstring suffix = m_itemKind == kAnnoElevationItem ? L"FL" : L"";
    for (std::size_t i = 0; i < kAnnoColumnCount; ++i) {
        m_columns.values[i].clear();
        m_columns.heights[i].clear();
        m_columns.suffixes[i] = suffix;
    }
    m_columns.direction = 0;
    m_columns.leaderOn = 0;
    (void)TransferData(false);
}

void AnnoSizeDialog::SetColumn(int column, const AnnoSizeItem& item)
{
    if (column < 0 || column >= static_cast<int>(kAnnoColumnCount))
        return;
    const auto i = static_cast<std::size_t>(column);
    (void)TransferData(true);
    switch (m_itemKind) {
        case kAnnoPipeItem: m_columns.values[i] = host::Format(L"%d", item.pipeDiameter); break;
        case kAnnoRectDuctItem:
            m_columns.values[i] = host::Format(L"%d", item.width);
            m_columns.heights[i] = host::Format(L"%d", item.height);
            break;
        case kAnnoRoundDuctItem: m_columns.values[i] = host::Format(L"%d", item.roundDiameter); break;
        case kAnnoWiringItem: m_columns.values[i] = item.wiringText; break;
        case kAnnoElevationItem: m_columns.values[i] = host::Format(L"%d", item.level); break;
        default: break;
    }
    for (const int id : {m_ids.values[i], m_ids.heights[i], m_ids.suffixes[i]})
        if (id != 0)
            (void)Item(id).Enable(true);
    (void)TransferData(false);
}

int AnnoSizeDialog::StartDrag()
{
    std::unique_ptr<host::BlockReference> preview;
    if (AnnoPlace_NewPreviewBlock(preview, host::Point3d(0, 0, 0)) != 0)
        return 1;
    const host::BlockReference& previewShape = *preview;
    const host::ObjectId block = previewShape.ReferencedBlockId();
    CDrag drag;
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release());
    drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
    const std::wstring prompt = tarvo::LoadText(m_itemKind == kAnnoElevationItem
                                                    ? tarvo::res::kTipMountingHeight
                                                    : tarvo::res::kRouteSizePrompt);
    (void)drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    // The preview's block is of no use once the drag is over: saved drawings hold none.
    const host::BlockReference finished(host::Point3d(0, 0, 0), block);
    AnnoPlace_ErasePreviewBlock(finished);
    return 1;
}

void AnnoSizeDialog::EnableDirection(bool on)
{
    (void)Item(m_ids.vertical).Enable(on);
    (void)Item(m_ids.horizontal).Enable(on);
}

void AnnoSizeDialog::OpenSettings()
{
    AnnotationSizeConfig settings(&host::MainFrame());
    (void)settings.RunModal();
    double textSize = 0.0;
    double gap = 0.0;
    double angle = 0.0;
    int shape = 0;
    double scale = 0.0;
    GetAnnotationSizeConfig(textSize, gap, angle, shape, scale);
    AnnoPlace_SetSettings(textSize, gap, angle, shape, scale);
}

void AnnoSizeDialog::OnCommand(int id)
{
    if (id == m_ids.details) {
        OpenSettings();
    } else if (id == m_ids.leader) {
        (void)TransferData(true);
        EnableDirection(m_columns.leaderOn != 0);
    } else if (id == m_ids.vertical || id == m_ids.horizontal) {
        (void)TransferData(true);
        AnnoPlace_SetDirection(m_columns.direction, m_columns.leaderOn);
    }
}

host::LResult AnnoSizeDialog::OnDragMessage(host::Message& m)
{
    if (m.id == DRAGMSG_FOCUS) {
        (void)TransferData(true);
        AnnoPlace_TakeDialogValues(m_itemKind, m_columns);
        return 0;
    }
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    host::BlockReference* preview = drag != nullptr ? PreviewOf(*drag) : nullptr;
    switch (m.id) {
        case DRAGMSG_MOVE:
            if (preview == nullptr)
                return 1;
            if (host::Send(Item(m_ids.leader), host::msg::kButtonGetCheck) != 0)
                AnnoPlace_DrawWithLeader(*preview, drag->point, false);
            else
                AnnoPlace_DrawOnRoutes(*preview, drag->point, false);
            return 1;
        case DRAGMSG_CANCEL: return 0;
        case DRAGMSG_ACCEPT: {
            if (m.wParam != 0 || preview == nullptr)
                return 0;
            (void)TransferData(true);
            AnnoPlace_SetDirection(m_columns.direction, m_columns.leaderOn);
            if (m_columns.leaderOn == 0) {
                AnnoPlace_DrawOnRoutes(*preview, drag->point, true);
                return 0;
            }
            if (AnnoPlace_State().leader.size() < 3) {
                AnnoPlace_AddLeaderVertex(drag->point);
                return 1;
            }
            AnnoPlace_DrawWithLeader(*preview, drag->point, true);
            return 0;
        }
        default: return 1;  // a pick during the drag
    }
}

host::LResult AnnoSizeDialog::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_LOCATE:
        case DRAGMSG_FOCUS: return OnDragMessage(m);
        case host::msg::kCommand:
            if (host::HighWord(m.wParam) == host::notify::kButtonClicked)
                OnCommand(static_cast<int>(host::LowWord(m.wParam)));
            return host::Dialog::OnMessage(m);
        case host::msg::kDestroy: {
            const host::RectPx placed = Handle().PlacedRect();
            const host::LResult result = host::Dialog::OnMessage(m);
            m_position = {true, {placed.left, placed.top}};
            return result;
        }
        case host::msg::kShowWindow: {
            const host::LResult result = host::Dialog::OnMessage(m);
            if (m.wParam != 0 && m_position.kept)
                (void)Handle().PlaceEx({}, {m_position.topLeft.x, m_position.topLeft.y, 0, 0},
                                       host::place::kNoSize | host::place::kNoZOrder);
            return result;
        }
        default: return host::Dialog::OnMessage(m);
    }
}

#define KX_ANNO_SIZE_DIALOG(Class, Template, Ids, Kind)                         \
    Class::Class(host::Window* parent)                                         \
        : AnnoSizeDialog(tarvo::anno_size::Template(), tarvo::anno_size::Ids(), \
                         Kind, Position(), parent)                             \
    {                                                                          \
    }                                                                          \
    AnnoDialogPosition& Class::Position()                                      \
    {                                                                          \
        static AnnoDialogPosition position;                                    \
        return position;                                                       \
    }

KX_ANNO_SIZE_DIALOG(AnnotationSize1, AnnotationSize1Template, PipeSizeIds, kAnnoPipeItem)
KX_ANNO_SIZE_DIALOG(AnnotationSize2, AnnotationSize2Template, RectDuctSizeIds, kAnnoRectDuctItem)
KX_ANNO_SIZE_DIALOG(AnnotationSize3, AnnotationSize3Template, RoundDuctSizeIds,
                    kAnnoRoundDuctItem)
KX_ANNO_SIZE_DIALOG(AnnotationSize4, AnnotationSize4Template, WiringSizeIds, kAnnoWiringItem)
KX_ANNO_SIZE_DIALOG(AnnotationElev, AnnotationElevTemplate, ElevationIds, kAnnoElevationItem)

#undef KX_ANNO_SIZE_DIALOG

void AnnoPlace_ForgetDialogPositions()
{
    AnnotationSize1::Position() = {};
    AnnotationSize2::Position() = {};
    AnnotationSize3::Position() = {};
    AnnotationSize4::Position() = {};
    AnnotationElev::Position() = {};
}

// The route-sign dialog: its columns, the drag it owns and the messages that drag sends it.
#include "tarvo/annotation/route_sign_dialog.h"

#include "tarvo/annotation/part_records.h"
#include "tarvo/annotation/route_sign_command.h"
#include "tarvo/annotation/route_sign_items.h"
#include "tarvo/annotation/route_signs.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/geom/extents.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Runs the route-sign dialog during a placement: it moves values between controls and m_values,
// starts the drag and answers the messages the drag sends back. Moves redraw the preview, an
// accept draws the signs for good and stores the symbol scales, and a cancel shows the routes
// again. RouteSignItems is shared with the command that filled it, and in auto-modify mode a move
// can add the parallel route under the cursor. TransferData(true) has to come before m_values is
// read, and TransferData(false) after it is changed. The window position is kept in a static and
// the text size in the configuration file.
constexpr wchar_t kSignSection[] = L"経路記号";  // 143
constexpr wchar_t kTextSizeKey[] = L"文字サイズ";  // 137
constexpr wchar_t kScaleKeyword[] = L"RS";
// The distance table of the located route's sign elements holds this many.
constexpr std::size_t kMostSignElements = 200;

// While kept is false no window has been destroyed yet, or the position was forgotten, and the
// place chosen in OnInit stands.
struct RememberedPosition {
    bool kept = false;
    host::PointPx topLeft{};
};

RememberedPosition& SignDialogPosition()
{
    static RememberedPosition position;
    return position;
}

// A text that begins with "%" names a symbol; only such rows have a scale.
bool BeginsWithPercent(const std::wstring& text)
{
    return !text.empty() && text.front() == L'%';
}

bool HoldsLineBreak(std::wstring_view text)
{
    return text.find_first_of(L"\r\n") != std::wstring_view::npos;
}

// Writes one KxConfig.ini entry of the sign section; a key or value holding a line break would
// start a line of its own in the file and is refused.
void WriteSignSetting(const std::wstring& file, const std::wstring& key, const std::wstring& value)
{
    if (file.empty() || HoldsLineBreak(key) || HoldsLineBreak(value))
        return;
    (void)host::WriteProfileString(host::PathArg(file), kSignSection, key, value);
}

// The part-name kind of the scale reference: "KK" 0, "RT" 1, "RB" by its third character (L 2,
// T 3, C 4, S then L 5 or T 6, 4 7, 9 8, other 99); -1 for other names or none.
int GetPartNameKind(host::ObjectId part)
{
    std::array<wchar_t, 1024> buffer{};
    if (KxComn_GetIDByBlockName(part, buffer.data()) != 0)
        return -1;
    const std::wstring name(buffer.data());
    if (name.starts_with(L"KK"))
        return 0;
    if (name.starts_with(L"RT"))
        return 1;
    if (!name.starts_with(L"RB") || name.size() < 3)
        return -1;
    switch (name[2]) {
        case L'L': return 2;
        case L'T': return 3;
        case L'C': return 4;
        case L'S':
            if (name.size() > 3 && name[3] == L'L')
                return 5;
            if (name.size() > 3 && name[3] == L'T')
                return 6;
            return 99;
        case L'4': return 7;
        case L'9': return 8;
        default: return 99;
    }
}

host::BlockReference* SignPreviewOf(const dragdata& drag)
{
    // SignPlace_StartDrag appends the preview as the drag's only entity, so it is looked for at
    // the front.
    if (drag.entities.empty())
        return nullptr;
    return host::Cast<host::BlockReference>(drag.entities.front());
}

double SignDialogDrawingScale()
{
    double scale = 0.0;
    // A failed or non-positive scale becomes 1, which keeps the search margin in FindSignElementAt
    // above zero.
    return KxComn_GetScale(&scale) == 0 && scale > 0.0 ? scale : 1.0;
}

// The ids of the route's sign elements (entities on the route-sign layer, any case), the first 200.
host::ObjectIdList CollectSignElements(host::ObjectId route)
{
    host::ObjectIdList elements;
    auto reference = host::OpenForRead<host::BlockReference>(route);
    if (!reference)
        return elements;
    auto definition = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    if (!definition)
        return elements;
    for (const host::ObjectId id : definition->EntityIds()) {
        // Entities that cannot be opened are passed over and do not count towards the limit.
        auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && host::CompareCaseless(entity->Layer(), KXRTSIGN_LAYER) == 0)
            elements.push_back(id);
        if (elements.size() == kMostSignElements)
            break;
    }
    return elements;
}

// The element of a located route's sign under point (block coordinates): see the dialog's
// locate rules. Null when the route has none.
host::ObjectId FindSignElementAt(const host::ObjectIdList& elements, const std::wstring& text,
                                 const host::Point3d& point)
{
    if (elements.empty())
        return {};
    // With one element, or the two of a "%2" or "%4" sign, there is nothing to choose: the first
    // is taken however far away the point is.
    if (elements.size() == 1 || (elements.size() == 2 && (text == L"%2" || text == L"%4")))
        return elements.front();
    // The margin grows with the drawing scale: 3 units at scale 1, 150 at scale 50.
    const double margin = 3.0 * SignDialogDrawingScale();
    host::ObjectId inside, nearest;
    double insideDistance = 99999999.9, nearestDistance = 99999999.9;
    // One pass keeps two candidates: the closest centre among boxes that hold the point, and the
    // closest centre of all. At scale 1, a box from (0, 0) to (10, 4) holds the point (11, 2),
    // because its right side reaches 13 with the margin; the distance to its centre (5, 2) is 6.
    for (const host::ObjectId id : elements) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const auto extents = entity->GeomExtents();
        if (!extents)
            continue;
        const host::Point3d low = extents->Min(), high = extents->Max();
        const double cx = (low.x + high.x) / 2.0, cy = (low.y + high.y) / 2.0;
        const double distance = std::hypot(point.x - cx, point.y - cy);
        const bool contains = point.x >= low.x - margin && point.x <= high.x + margin &&
                              point.y >= low.y - margin && point.y <= high.y + margin;
        if (contains && distance < insideDistance) {
            insideDistance = distance;
            inside = id;
        }
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = id;
        }
    }
    // A box around the point wins even when another centre is nearer. On a long text whose centre
    // is 40 away, the text is chosen over a small element 10 away that does not hold the point.
    // The result is null when no element had readable extents.
    return inside.IsNull() ? nearest : inside;
}

// The located route's direction folded as the dialog's locate rule folds it, within 0.01 of angle.
bool IsParallelToAngle(host::ObjectId route, double angle)
{
    double folded = 0.0;
    // A route whose direction cannot be read counts as not parallel.
    if (!FoldedRouteAngle(route, folded))
        return false;
    return std::fabs(folded - angle) <= 0.01;
}

}  // namespace

// Returned by reference so that PlaceSigns can set and clear it. It does not own the dialog.
AnnotationSign*& ActiveSignDialog()
{
    static AnnotationSign* dialog = nullptr;
    return dialog;
}

void AnnotationSign::ForgetPosition()
{
    SignDialogPosition() = {};
}

AnnotationSign::AnnotationSign(host::Window* parent)
    : host::Dialog(AnnotationSignTemplate(), parent)
{
}

AnnotationSign::~AnnotationSign()
{
    // Only its own registration is removed; another dialog's stays.
    if (ActiveSignDialog() == this)
        ActiveSignDialog() = nullptr;
    // Destroyed here, while the window's messages still reach this class: its position is kept.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

bool AnnotationSign::OnInit()
{
    const bool result = host::Dialog::OnInit();
    const std::wstring file = tarvo::ConfigFile();
    if (!file.empty()) {
        const double size = host::WtoF(tarvo::ReadKey(file, kSignSection, kTextSizeKey).value_or(L""));
        // A missing or non-positive entry leaves the default text size in place.
        if (size > 0.0) {
            m_values.textSize = size;
            (void)TransferData(false);
        }
    }
    // First placed at the top left of the drawing view. A remembered position replaces this later,
    // when the window is shown.
    if (host::View* view = host::MainFrame().ActiveView()) {
        const host::RectPx area = view->Handle().ScreenRect();
        (void)Handle().PlaceEx({}, {area.left, area.top, 0, 0},
                               host::place::kNoSize | host::place::kNoZOrder);
    }
    return result;
}

// Serves both directions of TransferData. Control ids run in step with the rows: row 3 uses text
// 3704, reverse box 3715 and scale 445.
void AnnotationSign::ExchangeData(host::DataExchange& exchange)
{
    for (int i = 0; i < 10; ++i) {
        const auto row = static_cast<std::size_t>(i);
        exchange.Text(sign_dialog::kFirstText + i, m_values.texts[row]);
        exchange.Check(sign_dialog::kFirstReverse + i, m_values.reversed[row]);
        exchange.Text(sign_dialog::kFirstScale + i, m_values.scales[row]);
    }
    exchange.Real(sign_dialog::kTextSize, m_values.textSize);
    exchange.Check(sign_dialog::kAxisAlign, m_values.axisAlign);
    exchange.Radio(sign_dialog::kAxisX, m_values.axis);
}

// Clears the texts alone; reverse boxes and scales keep their values.
void AnnotationSign::ResetSignRows()
{
    for (std::wstring& text : m_values.texts)
        text.clear();
    (void)TransferData(false);
}

void AnnotationSign::SetSignRow(int row, const RouteSignItem& item)
{
    if (row < 0 || row >= 10)
        return;
    // The controls are read first, so writing them back below does not undo what was typed in the
    // other rows.
    const auto i = static_cast<std::size_t>(row);
    (void)TransferData(true);
    m_values.texts[i] = item.text;
    (void)Item(sign_dialog::kFirstText + row).Enable(true);
    (void)Item(sign_dialog::kFirstReverse + row).Enable(true);
    // The scale box is opened for symbols only; for plain texts it is left as it was.
    if (BeginsWithPercent(item.text)) {
        (void)Item(sign_dialog::kFirstScale + row).Enable(true);
        m_values.scales[i] = host::Format(L"%g", item.symbolScale);
    }
    (void)TransferData(false);
}

// Gives 1 whether or not a preview could be made, so the result does not tell if a drag took
// place.
int AnnotationSign::SignPlace_StartDrag()
{
    std::unique_ptr<host::BlockReference> preview;
    if (AnnoPlace_NewPreviewBlock(preview, host::Point3d(0, 0, 0)) != 0)
        return 1;
    // Noted before the preview is released to the drag, since the block must still be found for
    // erasing afterwards.
    const host::ObjectId block = preview->ReferencedBlockId();
    CDrag drag(0);
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    drag.DistEnabled(0, 15, 1, 10, 10, 1, nullptr, 1);
    const std::wstring option = tarvo::LoadText(tarvo::res::kSignScaleOption);
    drag.AddOption(kScaleKeyword, option.c_str());
    // Locating is switched on for auto-modify alone, the mode in which moves add further routes.
    if (SignPlace_IsAutoModify())
        drag.SetLocate(1, 1, nullptr, nullptr);
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kSignDragPrompt);
    (void)drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    // The preview's block is of no use once the drag is over: saved drawings hold none.
    const host::BlockReference finished(host::Point3d(0, 0, 0), block);
    // The temporary reference exists only to name the block to erase.
    AnnoPlace_ErasePreviewBlock(finished);
    return 1;
}

// Runs when the drag reports a focus change, and brings scale boxes and items into line with the
// texts as typed. Changing a row from "A" to "%5" opens its scale box with the item's scale;
// changing it back empties and closes the box.
void AnnotationSign::TakeSignScales()
{
    (void)TransferData(true);
    const auto& items = RouteSignItems();
    bool reset = false;
    // Rows without an item have no stored scale, so they are left out.
    const std::size_t shown = std::min(items.size(), kRouteSignRows);
    for (std::size_t i = 0; i < shown; ++i) {
        RouteSignItem& item = *items[i];
        const int row = static_cast<int>(i);
        host::WindowHandle box = Item(sign_dialog::kFirstScale + row);
        const bool symbol = BeginsWithPercent(m_values.texts[i]);
        if (symbol && !box.IsEnabled()) {
            m_values.scales[i] = host::Format(L"%g", item.symbolScale);
            (void)box.Enable(true);
            reset = true;
        } else if (!symbol && box.IsEnabled()) {
            m_values.scales[i].clear();
            (void)box.Enable(false);
            reset = true;
        }
        if (!symbol)
            continue;
        // A positive entry goes into the item. For anything else, such as "0", the item's last
        // good scale is put back into the box.
        const double scale = host::WtoF(m_values.scales[i]);
        if (scale > 0.0) {
            item.symbolScale = scale;
        } else {
            m_values.scales[i] = host::Format(L"%g", item.symbolScale);
            reset = true;
        }
    }
    // The controls are written only when a value was corrected here.
    if (reset)
        (void)TransferData(false);
}

void AnnotationSign::StoreSignScales()
{
    const std::wstring file = tarvo::ConfigFile();
    if (file.empty())
        return;
    (void)TransferData(true);
    // The symbol is part of the key, so "%5" with scale 1.5 is stored as "SCALE%5" with the value
    // "1.5". When two rows hold the same symbol, the lower row's scale remains.
    for (std::size_t i = 0; i < 10; ++i)
        if (BeginsWithPercent(m_values.texts[i]))
            WriteSignSetting(file, L"SCALE" + m_values.texts[i], m_values.scales[i]);
}

// Only prints the picked part's scale; no row is changed. An unsuitable part leads to another
// pick, and any other ending of the prompt leaves the loop.
void AnnotationSign::ReferToScale()
{
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kSignScalePick);
    host::PromptOptions options;
    options.prompt = prompt;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status != host::Status::Normal) {
            host::Print(L"\n");
            return;
        }
        if (GetPartNameKind(answer.value.entity) < 2) {
            host::Print(tarvo::LoadText(tarvo::res::kSignNotRoutePart));
            continue;
        }
        // The x factor alone is reported.
        if (auto reference = host::OpenForRead<host::BlockReference>(answer.value.entity))
            host::Print(host::Format(tarvo::LoadText(tarvo::res::kSignScaleIs),
                                     reference->ScaleFactors().sx));
        return;
    }
}

// True turns the candidate down: a locked layer, a block without a readable name, or a name that
// does not begin with "RT" in either case. AddLocatedRoute applies the narrower tests before a
// route joins the list.
bool AnnotationSign::RefuseLocated(const dragdata& drag) const
{
    const host::ObjectId candidate = drag.locate.id;
    if (KxceComn_CheckEntityLayerLock(candidate, false) == 1)
        return true;
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetIDByBlockName(candidate, name.data()) != 0)
        return true;
    return host::ToUpperWide(std::wstring(name.data())).rfind(L"RT", 0) != 0;
}

void AnnotationSign::AddLocatedRoute(const dragdata& drag)
{
    auto& items = RouteSignItems();
    // The first item supplies the angle to compare with, so an empty list ends here, as does a
    // full one.
    if (drag.locate.ids.empty() || items.empty() || items.size() >= kRouteSignRows)
        return;
    const host::ObjectId route = drag.locate.ids.front();
    // Moves keep arriving while the cursor stays on one route, so a listed route must not be added
    // again.
    for (const auto& item : items)
        if (item->route == route)
            return;
    // The -1 matches neither accepted kind. The tests run from left to right, so the angle is
    // worked out only for routes of a fitting name and kind.
    int kind = -1;
    if (GetRouteBlockNameKind(route) != 1 || RootComn_GetBlockRootKind(route, kind) != 0 ||
        (kind != 1 && kind != 2) || !IsParallelToAngle(route, items.front()->angle))
        return;
    auto reference = host::OpenForRead<host::BlockReference>(route);
    if (!reference)
        return;
    const host::Point3d origin = reference->Position();
    // Closed early, as CollectSignElements opens the same route again below.
    reference.Close();
    std::wstring text;
    (void)GetLinkField3(route, text);
    // Moves the drag point into block coordinates by taking off the insertion point: (112, 53, 0)
    // with the block at (100, 50, 0) becomes (12, 3, 0).
    const host::Point3d local{drag.point.x - origin.x, drag.point.y - origin.y,
                              drag.point.z - origin.z};
    const host::ObjectId element = FindSignElementAt(CollectSignElements(route), text, local);
    if (element.IsNull())
        return;
    auto item = std::make_unique<RouteSignItem>();
    // Takes the first item's angle rather than its own, which may differ by up to 0.01, so that
    // the new item slides in the same direction.
    item->angle = items.front()->angle;
    item->route = route;
    item->picked = element;
    GetSignElementPosition(route, element, item->position);
    item->text = text;
    if (item->LocateLines() < 0)
        return;
    (void)LoadSignScale(*item);
    // Added only after every test has passed; an item refused earlier is freed on return.
    items.push_back(std::move(item));
    for (std::size_t i = 0; i < items.size() && i < kRouteSignRows; ++i)
        SetSignRow(static_cast<int>(i), *items[i]);
}

host::LResult AnnotationSign::OnDragMessage(host::Message& m)
{
    // Handled before the parameter is read, because this message needs no drag data.
    if (m.id == DRAGMSG_FOCUS) {
        TakeSignScales();
        return 0;
    }
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    // Without drag data an accept or cancel may still end the drag with 0, while a locate is
    // refused with 1.
    if (drag == nullptr)
        return m.id == DRAGMSG_ACCEPT || m.id == DRAGMSG_CANCEL ? 0 : 1;
    host::BlockReference* preview = SignPreviewOf(*drag);
    switch (m.id) {
        case DRAGMSG_MOVE:
            // Routes are added before drawing, so a newly located one already shows in this move's
            // preview.
            if (SignPlace_IsAutoModify())
                AddLocatedRoute(*drag);
            if (preview != nullptr)
                DrawSigns(*preview, drag->point, false);
            return 1;
        case DRAGMSG_ACCEPT:
            if (preview == nullptr)
                return 0;
            (void)TransferData(true);
            // The texts as typed are checked before anything is drawn for good or stored; one "|"
            // in any row stops the whole accept.
            if (std::any_of(m_values.texts.begin(), m_values.texts.end(),
                            [](const std::wstring& t) { return t.find(L'|') != std::wstring::npos; })) {
                // "|" separates the fields of the piece's KX_LINK record.
                host::Print(tarvo::LoadText(tarvo::res::kSignBarRefused));
                return 1;
            }
            DrawSigns(*preview, drag->point, true);
            // Scales are stored only on this path; a cancelled drag leaves the stored ones as they
            // were.
            StoreSignScales();
            return 0;
        case DRAGMSG_LOCATE: return RefuseLocated(*drag) ? 1 : 0;
        case DRAGMSG_CANCEL:
            for (const auto& item : RouteSignItems())
                (void)host::Redraw(item->route, static_cast<int>(host::RedrawMode::Show));
            return 0;
        case DRAGMSG_OPTION:
            if (host::CompareCaseless(drag->optionKeyword, kScaleKeyword) == 0)
                ReferToScale();
            return 1;
        default: return 1;
    }
}

// Passes the drag's messages on to OnDragMessage and handles the two window messages that keep and
// restore the position. The rest go to the base class.
host::LResult AnnotationSign::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_LOCATE:
        case DRAGMSG_FOCUS:
        case DRAGMSG_OPTION: return OnDragMessage(m);
        case host::msg::kDestroy: {
            // Read before the base class handles the message, while the window still has its
            // place.
            const host::RectPx placed = Handle().PlacedRect();
            const host::LResult result = host::Dialog::OnMessage(m);
            SignDialogPosition() = {true, {placed.left, placed.top}};
            // The size comes from the last transfer, as the controls are not read again here. It
            // is saved after a cancelled drag too.
            WriteSignSetting(tarvo::ConfigFile(), kTextSizeKey,
                             host::Format(L"%g", m_values.textSize));
            return result;
        }
        case host::msg::kShowWindow: {
            const host::LResult result = host::Dialog::OnMessage(m);
            // A wParam of 0 means the window is being hidden, so it is moved only when shown.
            if (m.wParam != 0 && SignDialogPosition().kept)
                (void)Handle().PlaceEx({}, {SignDialogPosition().topLeft.x, SignDialogPosition().topLeft.y, 0, 0},
                                       host::place::kNoSize | host::place::kNoZOrder);
            return result;
        }
        default: return host::Dialog::OnMessage(m);
    }
}

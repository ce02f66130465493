// The riser-note dialogs: the style choice, the two tables with the drag they own, and the
// detail settings.
#include "tarvo/annotation/riser_note_dialogs.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/riser_note_drawing.h"
#include "tarvo/annotation/riser_note_pictures.h"
#include "tarvo/annotation/riser_note_placement.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "hostutil/drag/drag.h"
#include "hostutil/entities_core.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cmath>
#include <numbers>

namespace {

namespace ids = tarvo::riser_dialog;

// Implements the riser-note dialogs and the drag that the table dialogs run. A table dialog is
// filled column by column, then StartDrag makes a leader and a note preview and runs a drag whose
// messages come back to the dialog: accepted points first extend the leader, then place the note.
// Values that must outlast a dialog, such as the detail settings and the accepted points, live in
// one static set per table class, while edited texts and settings go to the shared riser-note
// functions. The detail dialog starts from the shared state and hands its values back only through
// its getters.
constexpr int kDialogOk = 1;
// Keeps the angle step below a full turn.
constexpr double kLargestStep = 359.99;
constexpr double kLongestArrowLine = 1000.0;

// The top-left corner the last closed table dialog of either class had.
host::PointPx& RecordedTablePosition()
{
    static host::PointPx position{};
    return position;
}

std::vector<std::wstring> RiserExtraChoices()
{
    return {L"A", L"B", L"mm", tarvo::LoadText(tarvo::res::kDiameterSuffix)};
}

void AddChoices(host::WindowHandle combo, const std::vector<std::wstring>& choices)
{
    for (const std::wstring& choice : choices)
        (void)host::Send(combo, host::msg::kComboAddString, 0,
                         host::LParamFromPointer(choice.c_str()));
}

// The index follows the order in which StartDrag appends the previews: 0 is the leader, 1 the
// note. Gives null for a missing entity or one that is no block reference.
host::BlockReference* PreviewAt(const dragdata& drag, std::size_t index)
{
    if (drag.entities.size() <= index)
        return nullptr;
    return host::Cast<host::BlockReference>(drag.entities[index]);
}

}  // namespace

// List position and style code differ: the first entry stands for code 2 and the second for code
// 1. Anything else, including -1 for no selection, gives 3.
int RiserStyleCodeOfIndex(int index)
{
    switch (index) {
        case 0: return 2;
        case 1: return 1;
        default: return 3;
    }
}

// The inverse for codes 1 to 3. An unknown code such as 7 gives index 2 and would therefore come
// back as 3.
int RiserStyleIndexOfCode(int code)
{
    switch (code) {
        case 2: return 0;
        case 1: return 1;
        default: return 2;
    }
}

// ---- CAnnotation1Dlg

CAnnotation1Dlg::CAnnotation1Dlg(host::Window* parent)
    : host::Dialog(ids::StyleTemplate(), parent), m_threePointLeader(LastThreePointLeader())
{
}

CAnnotation1Dlg::~CAnnotation1Dlg()
{
    // Covers a dialog whose window never received the destroy message; a second call finds nothing
    // left to destroy.
    DestroyPictures();
}

bool CAnnotation1Dlg::OnInit()
{
    for (int k = 0; k < 3; ++k) {
        const host::WindowHandle button = Item(ids::style::kFirstPicture + k);
        // Each picture is made to the size of its button, so this has to wait until the controls
        // exist.
        const host::RectPx face = button.ClientRect();
        m_pictures[k] = RiserNote_MakeStyleButtonPicture(k + 1, {face.Width(), face.Height()});
        // A picture that cannot be made leaves its button blank, but the button can still be
        // pressed.
        if (m_pictures[k] != host::kNoIcon)
            (void)host::Send(button, host::msg::kButtonSetImage, host::kImageBitmap,
                             static_cast<host::LParam>(m_pictures[k]));
    }
    return host::Dialog::OnInit();
}

void CAnnotation1Dlg::DestroyPictures()
{
    // The handle is cleared before it is destroyed, so no bitmap is destroyed twice although both
    // the destroy message and the destructor come here.
    for (host::IconHandle& picture : m_pictures)
        if (const host::IconHandle old = std::exchange(picture, host::kNoIcon);
            old != host::kNoIcon)
            (void)host::DestroyIcon(old);
}

// Kept between dialogs as the starting state of the next one's check, until
// RiserNote_ResetDialogValues clears it.
int& CAnnotation1Dlg::LastThreePointLeader()
{
    static int last = 0;
    return last;
}

void CAnnotation1Dlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Check(ids::style::kThreePointLeader, m_threePointLeader);
}

void CAnnotation1Dlg::Choose(int button)
{
    (void)TransferData(true);
    // Remembered only when a picture is pressed; closing the dialog keeps the earlier choice.
    LastThreePointLeader() = m_threePointLeader;
    // The button's own number stands when the setting is empty or names a picture without an
    // underscore.
    m_style = button;
    // A picture named "..._<n>.dxf" gives its style number n.
    const std::wstring picture = tarvo::ReadSetting(
        tarvo::LoadText(tarvo::res::kEnvironmentSection), L"立管注記図形" + std::to_wstring(button));
    const std::size_t underscore = picture.rfind(L'_');
    // For a name ending in "_3.dxf" the two characters taken are "3.", which read as 3, whichever
    // button was pressed. Two characters leave room for a two-digit number.
    if (underscore != std::wstring::npos)
        m_style = host::WtoI(picture.substr(underscore + 1, 2));
    End(kDialogOk);
}

host::LResult CAnnotation1Dlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kDestroy)
        DestroyPictures();
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        const int id = static_cast<int>(host::LowWord(m.wParam));
        // Ids 3003 to 3005 become buttons 1 to 3. Other clicks, such as the leader check, go on to
        // the base class.
        if (id >= ids::style::kFirstPicture && id < ids::style::kFirstPicture + 3) {
            Choose(id - ids::style::kFirstPicture + 1);
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

// ---- the table dialogs

RiserTableDialog::RiserTableDialog(host::DialogTemplate dialogTemplate,
                                   const ids::TableIds& tableIds, RiserTableClassValues& values,
                                   host::Window* parent)
    : host::Dialog(std::move(dialogTemplate), parent), m_ids(tableIds), m_values(values)
{
}

RiserTableDialog::~RiserTableDialog()
{
    // Closes a window that is still open, as when the dialog is dropped without a drag.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

bool RiserTableDialog::OnInit()
{
    for (const int id : m_ids.extras) {
        // The choices are added first, then the selection is cleared so that no extra text is
        // preset.
        AddChoices(Item(id), RiserExtraChoices());
        (void)host::Send(Item(id), host::msg::kComboSetCurSel, static_cast<host::WParam>(-1));
    }
    return host::Dialog::OnInit();
}

void RiserTableDialog::ExchangeData(host::DataExchange& exchange)
{
    for (std::size_t i = 0; i < kRiserColumns; ++i) {
        exchange.Text(m_ids.sizes[i], m_sizes[i]);
        // The round table has no height controls and its height ids are 0, so the exchange skips
        // them.
        if (m_ids.heights[i] != 0)
            exchange.Text(m_ids.heights[i], m_heights[i]);
        exchange.Check(m_ids.reversed[i], m_reversed[i]);
        exchange.Text(m_ids.extras[i], m_extras[i]);
    }
}

void RiserTableDialog::EnableColumn(std::size_t column)
{
    for (const int id : {m_ids.sizes[column], m_ids.heights[column], m_ids.reversed[column],
                         m_ids.extras[column]})
        if (id != 0)
            (void)Item(id).Enable(true);
}

// Runs the whole placement and returns once the drag is over and the window is gone. The result is
// 1 whether or not a note was placed.
int RiserTableDialog::StartDrag(const host::Point3d& start)
{
    // Stage 0 draws the leader and stage 1 places the note. m_nextStage holds a change that the
    // next move carries out.
    m_stage = 0;
    m_nextStage = 0;
    // The class values are shared by all dialogs of the class, so points left from the previous
    // note must be cleared here.
    m_values.pointCount = 0;
    m_values.lastVertex = start;
    std::unique_ptr<host::BlockReference> leader;
    std::unique_ptr<host::BlockReference> note;
    if (RiserNote_CreateLeaderPreview(leader, start, start) != 0 ||
        RiserNote_CreateNotePreview(note, start) != 0) {
        // When only the note preview failed, the leader's block already exists and has to be
        // erased.
        if (leader != nullptr)
            RiserNote_ErasePreviewBlock(leader->ReferencedBlockId());
        (void)Handle().Destroy();
        return 1;
    }
    // The block ids are read now because release() hands both references over on the lines below.
    const host::ObjectId leaderBlock = leader->ReferencedBlockId();
    const host::ObjectId noteBlock = note->ReferencedBlockId();
    {
        // The inner scope ends the CDrag object before the preview blocks are erased.
        CDrag drag;
        // Lets the message handler reach the drag object in order to switch the note preview on
        // and off.
        drag.Data().drag = &drag;
        (void)drag.Append(leader.release(), nullptr, 1);
        (void)drag.Append(note.release(), nullptr, 0);
        drag.DistEnabled(0, 0.0, 0, 0.0, 0.0, 0, nullptr, 0);
        const std::wstring prompt = tarvo::LoadText(tarvo::res::kRiserNoteSection);
        (void)drag.Dynamic(this, prompt.c_str(), true, this, 0.0, 1.0, 1.0, 1.0);
    }
    // The previews were never in the drawing: their blocks go with the drag.
    RiserNote_ErasePreviewBlock(leaderBlock);
    RiserNote_ErasePreviewBlock(noteBlock);
    // The user may have closed the window during the drag.
    if (Handle().Exists())
        (void)Handle().Destroy();
    return 1;
}

// Turns the cursor around the last vertex to a multiple of the angle step, keeping its distance. A
// cursor 3 right of and 4 above the vertex is 5 away; if its direction snaps to 90 degrees, the
// result lies 5 straight above.
host::Point3d RiserTableDialog::Snapped(const host::Point3d& point) const
{
    const host::Point3d& vertex = m_values.lastVertex;
    const double distance = std::hypot(point.x - vertex.x, point.y - vertex.y);
    double direction = std::atan2(point.y - vertex.y, point.x - vertex.x);
    // atan2 gives negative angles below the vertex. Adding a full turn makes -90 degrees 270, so
    // the snap works on angles from 0 up.
    if (direction < 0)
        direction += 2 * std::numbers::pi;
    const double degrees =
        SnapToStep(hostutil::RadiansToDialogDegrees(direction), m_values.detail.angleStep);
    const double snapped = hostutil::DialogDegreesToRadians(degrees);
    return {vertex.x + distance * std::cos(snapped), vertex.y + distance * std::sin(snapped), 0.0};
}

void RiserTableDialog::OpenDetails()
{
    CAnnotation3Dlg details(&host::MainFrame(), 0);
    // Cancelling leaves both the class values and the shared settings as they were.
    if (details.RunModal() != kDialogOk)
        return;
    // The values go two ways: into the class values, where Snapped reads the angle step, and into
    // the shared settings through the calls below.
    RiserDetailValues& d = m_values.detail;
    details.GetLayoutValues(d.textSize, d.textGap, d.angleStep, d.notationLength, d.routePitch,
                            d.arrowLineOn, d.arrowLineLength);
    details.GetRouteSignValues(d.routeSignOn, d.routeSignTextHeight);
    (void)RiserNote_SetLayoutSettings(d.textSize, d.textGap, d.angleStep, d.notationLength,
                                      d.routePitch, d.arrowLineOn, d.arrowLineLength);
    (void)RiserNote_SetRouteSignSettings(d.routeSignOn, d.routeSignTextHeight);
}

host::LResult RiserTableDialog::OnDragMessage(host::Message& m)
{
    // Reads the table's current texts and checks and passes them on, so edits made during the drag
    // reach the note.
    if (m.id == DRAGMSG_FOCUS) {
        (void)TransferData(true);
        HandValuesOver();
        return 0;
    }
    if (m.id == DRAGMSG_CANCEL)
        return 0;
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    host::BlockReference* leader = drag != nullptr ? PreviewAt(*drag, 0) : nullptr;
    host::BlockReference* note = drag != nullptr ? PreviewAt(*drag, 1) : nullptr;
    // Without both previews nothing can be drawn: an accept answers 0, which ends the drag, and
    // other messages answer 1.
    if (leader == nullptr || note == nullptr)
        return m.id == DRAGMSG_ACCEPT ? 0 : 1;
    const host::Point3d point = Snapped(drag->point);
    RiserNoteState& state = RiserNote_State();
    if (m.id == DRAGMSG_MOVE) {
        // The state receives the raw cursor position, while the previews use the snapped one.
        state.cursorPoint = drag->point;
        // True only on the first move after the leader's last point. The segment added by that
        // accept still follows the cursor and has no accepted end, so it is removed once.
        if (m_nextStage == 1 && m_stage == 0)
            (void)RiserNote_EraseLastLeaderSegment(*leader);
        m_stage = m_nextStage;
        // Entity 1 is the note, which is shown only once the leader is complete.
        if (drag->drag != nullptr)
            drag->drag->SetEntEnable(1, m_stage == 1 ? 1 : 0);
        // The leader is fixed now, so its points are collected and the note is rebuilt at the
        // cursor; before that, only the leader's open end moves.
        if (m_stage == 1) {
            (void)RiserNote_CollectLeaderPoints(*leader);
            (void)RiserNote_BuildNote(note, point, false);
        } else {
            (void)RiserNote_MoveLeaderEnd(*leader, point);
        }
        return 1;
    }
    if (m.id != DRAGMSG_ACCEPT)
        return 1;
    // The final build passes true where the previews pass false, and the 0 returned ends the drag.
    if (m_stage == 1) {
        (void)RiserNote_BuildNote(note, point, true);
        return 0;
    }
    const int accepted = ++m_values.pointCount;
    // A plain leader needs one accepted point, since 0 < 1 holds at once. A three-point leader
    // compares 2 with 1, 2 and 3 and changes over at the third. The start point is not counted.
    if ((state.threePointLeader != 0 ? 2 : 0) < accepted)
        m_nextStage = 1;
    // Set after the point was snapped, so the next segment's direction is measured from here. The
    // segment added below is the one that follows the cursor next.
    m_values.lastVertex = point;
    (void)RiserNote_AddLeaderSegment(*leader, point);
    return 1;
}

host::LResult RiserTableDialog::OnMessage(host::Message& m)
{
    switch (m.id) {
        // Answering 1 keeps the focus in the dialog, so the table can be edited while the drag
        // runs.
        case host::msg::kKeepFocus: return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_FOCUS: return OnDragMessage(m);
        case DRAGMSG_LOCATE: return 1;
        case host::msg::kCommand:
            if (host::HighWord(m.wParam) == host::notify::kButtonClicked &&
                static_cast<int>(host::LowWord(m.wParam)) == m_ids.details) {
                OpenDetails();
                return 0;
            }
            return host::Dialog::OnMessage(m);
        case host::msg::kDestroy: {
            // The position has to be read before the base class handles the message, while the
            // window still has its place.
            const host::RectPx placed = Handle().PlacedRect();
            const host::LResult result = host::Dialog::OnMessage(m);
            // The position is shared by both table classes, but the flag is kept per class. A
            // class that has not closed a dialog yet opens at its default place even if the other
            // class has recorded one.
            RecordedTablePosition() = {placed.left, placed.top};
            m_values.positionRecorded = true;
            return result;
        }
        case host::msg::kShowWindow: {
            const host::LResult result = host::Dialog::OnMessage(m);
            // Applies only when the window is being shown, not hidden. The flags leave size and
            // stacking order alone, so the zero width and height are not used.
            if (m.wParam != 0 && m_values.positionRecorded) {
                const host::PointPx at = RecordedTablePosition();
                (void)Handle().PlaceEx({}, {at.x, at.y, 0, 0},
                                       host::place::kNoSize | host::place::kNoZOrder);
            }
            return result;
        }
        default: return host::Dialog::OnMessage(m);
    }
}

CAnnotation2Dlg::CAnnotation2Dlg(host::Window* parent)
    : RiserTableDialog(ids::RoundTableTemplate(), ids::RoundTableIds(), ClassValues(), parent)
{
}

// Lives as long as the program, so detail settings and the position flag carry over from one round
// table to the next. The rectangular table keeps a separate set.
RiserTableClassValues& CAnnotation2Dlg::ClassValues()
{
    static RiserTableClassValues values;
    return values;
}

void CAnnotation2Dlg::ResetColumns()
{
    (void)TransferData(true);
    // Heights are left out because the round table has none.
    for (std::size_t i = 0; i < kRiserColumns; ++i) {
        m_sizes[i].clear();
        m_extras[i].clear();
        m_reversed[i] = 0;
    }
    (void)TransferData(false);
}

void CAnnotation2Dlg::SetColumn(int column, const std::wstring& size)
{
    // Columns outside 0 to 9 are ignored, which keeps the array accesses below in range.
    if (column < 0 || column >= static_cast<int>(kRiserColumns))
        return;
    (void)TransferData(true);
    // The controls are read just before this and written back after it, so changing one cell does
    // not overwrite what the other cells show.
    m_sizes[static_cast<std::size_t>(column)] = size;
    EnableColumn(static_cast<std::size_t>(column));
    (void)TransferData(false);
}

void CAnnotation2Dlg::HandValuesOver()
{
    std::array<unsigned, kRiserColumns> reversed{};
    // The checks are reduced to 0 or 1 before they are handed over.
    for (std::size_t i = 0; i < kRiserColumns; ++i)
        reversed[i] = m_reversed[i] != 0 ? 1u : 0u;
    RiserNote_SetPipeTexts(m_sizes, reversed, m_extras);
}

CAnnotation4Dlg::CAnnotation4Dlg(host::Window* parent)
    : RiserTableDialog(ids::RectTableTemplate(), ids::RectTableIds(), ClassValues(), parent)
{
}

RiserTableClassValues& CAnnotation4Dlg::ClassValues()
{
    static RiserTableClassValues values;
    return values;
}

void CAnnotation4Dlg::SetColumn(int column, const std::wstring& width, const std::wstring& height)
{
    // The same bounds as in the round table: a column past the tenth is dropped.
    if (column < 0 || column >= static_cast<int>(kRiserColumns))
        return;
    (void)TransferData(true);
    m_sizes[static_cast<std::size_t>(column)] = width;
    m_heights[static_cast<std::size_t>(column)] = height;
    // Enables the width, height, reversal and extra text cells of this column together.
    EnableColumn(static_cast<std::size_t>(column));
    (void)TransferData(false);
}

void CAnnotation4Dlg::HandValuesOver()
{
    std::array<unsigned, kRiserColumns> reversed{};
    for (std::size_t i = 0; i < kRiserColumns; ++i)
        reversed[i] = m_reversed[i] != 0 ? 1u : 0u;
    RiserNote_SetDuctTexts(m_sizes, m_heights, reversed, m_extras);
}

// ---- CAnnotation3Dlg

CAnnotation3Dlg::CAnnotation3Dlg(host::Window* parent, int showStyleControls)
    : host::Dialog(ids::DetailTemplate(), parent),
      m_showStyleControls(showStyleControls),
      m_sizeByScale(RiserNote_State().sizeByScale)
{
    const RiserNoteState& state = RiserNote_State();
    const RiserNoteSettings& s = state.settings;
    // The list is positional: the arrow line flag comes before the route pitch, unlike the
    // parameter order of GetLayoutValues. Reordering the fields of m_values means reordering this
    // list.
    m_values = {s.textSize,        s.textGap,   s.correctionAngle,
                s.notationLength,  s.arrowLineOn, s.routePitch,
                s.arrowLineLength, s.routeSignOn, s.routeSignTextHeight};
    m_styleIndex = RiserStyleIndexOfCode(state.style);
    m_drawSize = s.drawSize;
    // Of the extra texts only the first is offered for editing; an empty list gives an empty text.
    m_extraText = state.extraTexts.empty() ? std::wstring() : state.extraTexts.front();
}

CAnnotation3Dlg::~CAnnotation3Dlg()
{
    DestroyStylePicture();
}

void CAnnotation3Dlg::ShowStylePicture()
{
    const auto index = static_cast<int>(host::Send(Item(ids::detail::kStyle),
                                                   host::msg::kComboGetCurSel));
    // No style is selected, so the current picture stays.
    if (index < 0)
        return;
    const host::IconHandle picture = RiserNote_LoadStylePicture(index);
    if (picture == host::kNoIcon)
        return;
    (void)host::Send(Item(ids::detail::kPicture), host::msg::kLabelSetImage, host::kImageBitmap,
                     static_cast<host::LParam>(picture));
    // The old bitmap is destroyed only after the label has taken the new one, so the label does
    // not refer to a destroyed bitmap. If loading fails, the old picture stays in place.
    DestroyStylePicture();
    m_stylePicture = picture;
}

void CAnnotation3Dlg::DestroyStylePicture()
{
    if (const host::IconHandle old = std::exchange(m_stylePicture, host::kNoIcon);
        old != host::kNoIcon)
        (void)host::DestroyIcon(old);
}

void CAnnotation3Dlg::GetLayoutValues(double& textSize, double& textGap, double& angleStep,
                                      double& notationLength, double& routePitch,
                                      int& arrowLineOn, double& arrowLineLength, int* styleCode,
                                      int* drawSize, std::wstring* extraText) const
{
    // When sizes come from the scale, textSize and textGap are not written, so the caller's own
    // values remain in them.
    if (!m_sizeByScale) {
        textSize = m_values.textSize;
        textGap = m_values.textGap;
    }
    angleStep = m_values.angleStep;
    notationLength = m_values.notationLength;
    routePitch = m_values.routePitch;
    arrowLineOn = m_values.arrowLineOn;
    arrowLineLength = m_values.arrowLineLength;
    // The last three results are optional. The table dialog leaves them out because it does not
    // show the style controls.
    if (styleCode != nullptr)
        *styleCode = RiserStyleCodeOfIndex(m_styleIndex);
    if (drawSize != nullptr)
        *drawSize = m_drawSize;
    if (extraText != nullptr)
        *extraText = m_extraText;
}

void CAnnotation3Dlg::GetRouteSignValues(int& routeSignOn, double& routeSignTextHeight) const
{
    routeSignOn = m_values.routeSignOn;
    routeSignTextHeight = m_values.routeSignTextHeight;
}

void CAnnotation3Dlg::ExchangeData(host::DataExchange& exchange)
{
    namespace d = ids::detail;
    exchange.Real(d::kTextSize, m_values.textSize);
    exchange.Real(d::kTextGap, m_values.textGap);
    // The step is held between 0 and 359.99 degrees.
    exchange.RealRange(d::kAngleStep, m_values.angleStep, 0.0, kLargestStep);
    exchange.Real(d::kNotationLength, m_values.notationLength);
    exchange.Real(d::kRoutePitch, m_values.routePitch);
    exchange.Check(d::kArrowLine, m_values.arrowLineOn);
    exchange.RealRange(d::kArrowLineLength, m_values.arrowLineLength, 0.0, kLongestArrowLine);
    exchange.Check(d::kRouteSign, m_values.routeSignOn);
    exchange.Real(d::kSignTextHeight, m_values.routeSignTextHeight);
    // Exchanges the list position; conversion to the style code happens in GetLayoutValues.
    exchange.ComboIndex(d::kStyle, m_styleIndex);
    exchange.Check(d::kDrawSize, m_drawSize);
    exchange.Text(d::kExtra, m_extraText);
}

void CAnnotation3Dlg::EnableSignHeight()
{
    // Asks the button itself, because a click has not yet been carried into m_values.
    const bool on = host::Send(Item(ids::detail::kRouteSign), host::msg::kButtonGetCheck) != 0;
    (void)Item(ids::detail::kSignTextLabel).Enable(on);
    (void)Item(ids::detail::kSignTextHeight).Enable(on);
}

// Used outside the VIZA form: hides the picture, narrows the frame by 312 pixels and shifts the
// setting rows left by the same amount, so that they fill the freed space.
void CAnnotation3Dlg::CompactLayout()
{
    namespace d = ids::detail;
    (void)Item(d::kPicture).Show(host::ShowCommand::Hide);
    const host::RectPx frame = Handle().PlacedRect();
    (void)Handle().Place({frame.left, frame.top, frame.right - d::kCompactShiftPx,
                          frame.bottom - d::kCompactShrinkPx});
    // Moves a control left by the fixed shift and up by the given amount: one from 330 to 450
    // across ends up from 18 to 138.
    const auto move = [&](int id, int up) {
        const host::RectPx at = Item(id).PlacedRect();
        (void)Item(id).Place({at.left - d::kCompactShiftPx, at.top - up,
                              at.right - d::kCompactShiftPx, at.bottom - up});
    };
    // Relies on the six row labels having consecutive ids, 382 to 387.
    for (int id = d::kFirstRowLabel; id <= d::kFirstRowLabel + 5; ++id)
        move(id, 0);
    for (const int id : {d::kSignTextLabel, d::kArrowLine, d::kRouteSign, d::kTextSize,
                         d::kTextGap, d::kAngleStep, d::kNotationLength, d::kArrowLineLength,
                         d::kRoutePitch, d::kSignTextHeight})
        move(id, 0);
    // OK and cancel rise by the 70 pixels the frame loses in height, which keeps their distance
    // from its lower edge.
    move(1, d::kCompactShrinkPx);
    move(2, d::kCompactShrinkPx);
}

bool CAnnotation3Dlg::OnInit()
{
    namespace d = ids::detail;
    const std::wstring diameter = tarvo::LoadText(tarvo::res::kDiameterSuffix);
    // The lists are filled before the base class runs, so the stored style index and extra text
    // have entries to match.
    AddChoices(Item(d::kStyle), {L"スタイル1", L"スタイル2", L"スタイル3"});
    AddChoices(Item(d::kExtra), {L"", L"A", L"B", L"mm", diameter});
    const bool result = host::Dialog::OnInit();
    if (!RiserNote_State().vizaMode)
        CompactLayout();
    // Follows the base initialisation because it reads the check's state from the control.
    EnableSignHeight();
    const bool styles = m_showStyleControls != 0;
    for (const int id : {d::kStyleLabel, d::kStyle, d::kDrawSize, d::kExtraLabel, d::kExtra})
        (void)Item(id).Show(styles ? host::ShowCommand::Normal : host::ShowCommand::Hide);
    (void)Item(d::kTextSize).Enable(!m_sizeByScale);
    (void)Item(d::kTextGap).Enable(!m_sizeByScale);
    // Comes last because it depends on the style list having its selection.
    ShowStylePicture();
    return result;
}

host::LResult CAnnotation3Dlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kDestroy)
        DestroyStylePicture();
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == host::notify::kComboSelChange &&
        static_cast<int>(host::LowWord(m.wParam)) == ids::detail::kStyle) {
        // The base class handles the change first, then the picture is loaded for the new
        // selection.
        const host::LResult result = host::Dialog::OnMessage(m);
        ShowStylePicture();
        return result;
    }
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        static_cast<int>(host::LowWord(m.wParam)) == ids::detail::kRouteSign) {
        // The check has to be up to date before the sign height fields are enabled or disabled
        // from it.
        const host::LResult result = host::Dialog::OnMessage(m);
        EnableSignHeight();
        return result;
    }
    return host::Dialog::OnMessage(m);
}

void RiserNote_ResetDialogValues()
{
    CAnnotation1Dlg::LastThreePointLeader() = 0;
    // Assigning an empty value also clears the position flag, so the next table opens at its
    // default place.
    CAnnotation2Dlg::ClassValues() = {};
    CAnnotation4Dlg::ClassValues() = {};
    RecordedTablePosition() = {};
}

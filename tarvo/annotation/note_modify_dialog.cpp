// The side-note dialog, its drag and the command loop that picks the parts.
#include "tarvo/annotation/note_modify_dialog.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/common/resources.h"

#include "kxcomn/data/part_blocks.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/redraw.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

#include <memory>
#include <optional>

namespace {

namespace note_ids = note_dialog;
namespace annotation = tarvo::annotation;
using namespace host::style;

// The base positions in list order, by their string note_ids.
constexpr unsigned kNoteBaseTexts[] = {262, 263, 260, 264, 265, 266, 267, 268, 269};

void FocusDrawingForNotes()
{
    if (host::View* view = host::MainFrame().ActiveView())
        (void)view->Handle().TakeFocus();
}

host::BlockReference* NotePreviewOf(const dragdata& drag)
{
    // PlaceNote appends the preview alone, so it is the first entity; an empty drag gives null.
    return drag.entities.empty() ? nullptr : host::Cast<host::BlockReference>(drag.entities.front());
}

void RefillPreview(host::BlockReference& preview, const annotation::SideNote& note,
                   const annotation::SideNoteEdit& edit)
{
    // The text is exchanged inside the referenced block, so the reference being dragged stays the
    // same object. When the block cannot be opened the preview keeps its former text.
    auto block = host::OpenForWrite<host::BlockRecord>(preview.ReferencedBlockId());
    if (!block)
        return;
    // The old members go before the new text comes, or each refill would add another text on top
    // of the last.
    for (const host::ObjectId id : block->EntityIds())
        if (auto member = host::OpenForWrite<host::Entity>(id))
            (void)member->Erase();
    if (auto text = annotation::MakeSideNotePreview(note, edit, NoteState().drawingScale))
        (void)block->AppendEntity(std::move(text));
}

}  // namespace

NoteModifyState& NoteState()
{
    // One state shared by the command and each dialog object, which is how settings, position and
    // the current note outlast a closed window.
    static NoteModifyState state;
    return state;
}

NoteModify::NoteModify(host::Window* parent) : host::Dialog(NoteModifyTemplate(), parent)
{
    // Takes up what the previous dialog left through ReadControls; text and base are not among
    // these values.
    const NoteModifyState& state = NoteState();
    m_sizeOn = state.sizeOn;
    m_angle = state.angle;
    m_size = state.size;
    m_mode = state.mode;
}

NoteModify::~NoteModify()
{
    // Destroyed here, while the window's messages still reach this class.
    if (Handle().Exists())
        (void)Handle().Destroy();
}

void NoteModify::ExchangeData(host::DataExchange& exchange)
{
    // Base and size switch come before the angle, so they are read even when the angle turns out
    // to be out of range.
    exchange.Text(note_ids::kBase, m_base);
    exchange.Check(note_ids::kSizeOn, m_sizeOn);
    exchange.Real(note_ids::kAngle, m_angle);
    // Both ends are allowed: 360 passes, 360.5 is reported.
    if (exchange.Saving() && (m_angle < -360.0 || m_angle > 360.0)) {
        // The standard message, the angle taken as typed, the later fields left as they were.
        double checked = m_angle;
        // The check works on a copy, so m_angle cannot be altered by it.
        exchange.RealRange(note_ids::kAngle, checked, -360.0, 360.0);
        return;
    }
    exchange.Real(note_ids::kSize, m_size);
    exchange.Radio(note_ids::kIndividual, m_mode);
    exchange.Text(note_ids::kText, m_text);
}

bool NoteModify::OnInit()
{
    const host::WindowHandle bases = Item(note_ids::kBase);
    for (const unsigned id : kNoteBaseTexts) {
        const std::wstring text = tarvo::LoadText(id);
        (void)host::Send(bases, host::msg::kComboAddString, 0, host::LParamFromPointer(text.c_str()));
    }
    // The base is set as text here and as list index 2 after the base class has run. Index 2 is
    // the entry from string 260, so a new order in kNoteBaseTexts needs a new index as well.
    m_base = tarvo::LoadText(tarvo::res::kNoteBaseLeftBottom);
    const bool result = host::Dialog::OnInit();
    (void)host::Send(bases, host::msg::kComboSetCurSel, 2);
    (void)Item(note_ids::kSize).Enable(m_sizeOn != 0);
    ApplyMode();
    m_changed = true;
    return result;
}

// Brings the members up to date with the controls, then copies to NoteState the four values a
// later dialog starts from. Callers run it before they use a member that the user may just have
// changed.
void NoteModify::ReadControls()
{
    (void)TransferData(true);
    NoteModifyState& state = NoteState();
    state.sizeOn = m_sizeOn;
    state.angle = m_angle;
    state.size = m_size;
    state.mode = m_mode;
}

annotation::SideNoteEdit NoteModify::Edit() const
{
    // Built from the members, not the controls, so it shows the state of the last ReadControls.
    return {m_text, m_angle, m_base, m_sizeOn != 0, m_size};
}

void NoteModify::ApplyMode()
{
    // Mode 1 is all at once, any other value individual. The size controls are left alone here
    // because RunAllAtOnce uses the size too.
    const bool individual = m_mode != 1;
    for (const int id : {note_ids::kText, note_ids::kAngle, note_ids::kBase})
        (void)Item(id).Enable(individual);
    (void)Item(note_ids::kRunAll).Enable(!individual);
}

// The command switches both mode buttons off around PlaceNote, so the mode cannot be changed by a
// click during the drag.
void NoteModify::EnableModeChoice(bool on)
{
    (void)Item(note_ids::kIndividual).Enable(on);
    (void)Item(note_ids::kAllAtOnce).Enable(on);
}

void NoteModify::ShowNote(const annotation::SideNote& note)
{
    const double scale = NoteState().drawingScale;
    m_text = note.string;
    // Turns the drawn height back into a size on paper: height 250 at drawing scale 100 and block
    // scale 1 gives 2.50. The way through text rounds to two decimals, so m_size equals the figure
    // shown in the box.
    m_size = host::WtoF(host::Format(L"%.2lf", note.height / scale * note.blockScale));
    NoteState().size = m_size;
    (void)TransferData(false);
    (void)Item(note_ids::kSize).SetText(host::Format(L"%.2lf", m_size));
}

// Drags a temporary block reference; its messages come back through OnMessage to OnDragMessage,
// where accepting places the real note. The result is 1 in each case, also when no preview could
// be made or the drag was cancelled.
int NoteModify::PlaceNote()
{
    ReadControls();
    std::unique_ptr<host::BlockReference> preview;
    if (AnnoPlace_NewPreviewBlock(preview, host::Point3d(0, 0, 0)) != 0)
        return 1;
    RefillPreview(*preview, NoteState().note, Edit());
    // The preview now matches the fields, so moves leave its text alone until a control changes.
    m_changed = false;
    // Taken before release() empties the pointer, because the block is still needed for the
    // clean-up after the drag.
    const host::ObjectId block = preview->ReferencedBlockId();
    CDrag drag(0);
    drag.Data().drag = &drag;
    (void)drag.Append(preview.release(), nullptr, 1);
    const std::wstring prompt = tarvo::LoadText(tarvo::res::kNoteDragPrompt);
    (void)drag.Dynamic(this, prompt.c_str(), true, nullptr, 0.0, 1.0, 1.0, 1.0);
    // A new reference to the same block serves the clean-up, so the released preview is not
    // touched again.
    const host::BlockReference finished(host::Point3d(0, 0, 0), block);
    AnnoPlace_ErasePreviewBlock(finished);
    return 1;
}

void NoteModify::RunAllAtOnce()
{
    // Holds the lock to the end of the function, so it covers the change to the notes; with no
    // current document the run goes on without one.
    std::optional<host::DocumentLock> lock;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        lock.emplace(*doc);
    FocusDrawingForNotes();
    // Asked for anew, since NoteState's drawing scale is only as recent as the last command pass.
    double scale = 0.0;
    if (KxComn_GetScale(&scale) != 0 || scale <= 0.0)
        scale = 1.0;
    (void)annotation::MakeSideNotesHorizontal(m_sizeOn != 0, m_size, scale);
}

void NoteModify::OnDismiss()
{
    // PlaceNote is still running on this object while busy is set, so the window has to stay.
    if (NoteState().busy)
        return;
    (void)ApiComn_sendCommand(L"CANCELCMD", true, true, false);
    (void)Handle().Destroy();
}

host::LResult NoteModify::OnDragMessage(host::Message& m)
{
    // Answered before lParam is looked at, as this message needs no drag data.
    if (m.id == DRAGMSG_FOCUS) {
        ReadControls();
        return 0;
    }
    dragdata* drag = host::PointerFromParam<dragdata>(m.lParam);
    host::BlockReference* preview = drag != nullptr ? NotePreviewOf(*drag) : nullptr;
    switch (m.id) {
        case DRAGMSG_MOVE:
            if (preview != nullptr) {
                (void)preview->SetPosition(drag->point);
                // A plain move only shifts the reference; the block is refilled only after a
                // control has changed.
                if (m_changed) {
                    ReadControls();
                    RefillPreview(*preview, NoteState().note, Edit());
                    m_changed = false;
                }
            }
            return 1;
        case DRAGMSG_ACCEPT:
            // The note is made from the stored note and the fields at the drag's last point, not
            // from the preview, which is only for show.
            if (drag != nullptr)
                (void)annotation::PlaceSideNote(NoteState().note, Edit(), drag->point,
                                                NoteState().drawingScale);
            return 0;
        case DRAGMSG_CANCEL: return 0;
        default: return 1;
    }
}

host::LResult NoteModify::OnMessage(host::Message& m)
{
    switch (m.id) {
        case host::msg::kKeepFocus: return 1;
        case DRAGMSG_MOVE:
        case DRAGMSG_CANCEL:
        case DRAGMSG_ACCEPT:
        case DRAGMSG_LOCATE:
        case DRAGMSG_FOCUS: return OnDragMessage(m);
        case host::msg::kCommand: {
            const int id = static_cast<int>(host::LowWord(m.wParam));
            const int code = static_cast<int>(host::HighWord(m.wParam));
            // Typed values count once their box loses the focus, so half-typed text is not taken
            // up. The combo box reports this with a code of its own.
            const bool lostFocus =
                ((id == note_ids::kText || id == note_ids::kSize || id == note_ids::kAngle) &&
                 code == host::notify::kEditKillFocus) ||
                (id == note_ids::kBase && code == host::notify::kComboKillFocus);
            if (lostFocus) {
                ReadControls();
                // Nothing is redrawn here; the next DRAGMSG_MOVE sees the flag and refills the
                // preview.
                m_changed = true;
                return 0;
            }
            if (code == host::notify::kButtonClicked && id == note_ids::kSizeOn) {
                // Must come first, as the size box is switched by the m_sizeOn just read.
                ReadControls();
                (void)Item(note_ids::kSize).Enable(m_sizeOn != 0);
                m_changed = true;
                return 0;
            }
            if (code == host::notify::kButtonClicked && (id == note_ids::kIndividual || id == note_ids::kAllAtOnce)) {
                ReadControls();
                // Depends on the m_mode read just before.
                ApplyMode();
                return 0;
            }
            if (code == host::notify::kButtonClicked && id == note_ids::kRunAll) {
                ReadControls();
                RunAllAtOnce();
                return 0;
            }
            return host::Dialog::OnMessage(m);
        }
        case host::msg::kDestroy: {
            // The controls still exist at this point, so this is where the last entries are saved
            // for the next dialog.
            ReadControls();
            const host::RectPx placed = Handle().PlacedRect();
            NoteState().positionKept = true;
            NoteState().position = {placed.left, placed.top};
            return host::Dialog::OnMessage(m);
        }
        case host::msg::kShowWindow: {
            const host::LResult result = host::Dialog::OnMessage(m);
            const NoteModifyState& state = NoteState();
            // Only a window being shown is moved, and only once an earlier one has left its
            // position. The zero width and height are ignored because of kNoSize.
            if (m.wParam != 0 && state.positionKept)
                (void)Handle().PlaceEx({}, {state.position.x, state.position.y, 0, 0},
                                       host::place::kNoSize | host::place::kNoZOrder);
            return result;
        }
        default: return host::Dialog::OnMessage(m);
    }
}

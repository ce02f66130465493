// The kinds of user input a script or test can queue for the host. Points are in drawing
// units (the prompt that takes them decides the coordinate system); texts are as typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/geom/point_vector.h"

namespace host {

// Where an event came from, for messages like "build.scr:12: a point was expected".
struct SourceLine {
    std::wstring file{};
    int line = 0;
};

// A word, number, point text or quoted string, as typed at a prompt.
struct TypedText {
    std::wstring text{};
};
struct EnterKey {};
struct EscapeKey {};

// A pick by entity handle (hex text). A nested pick lists the handles from the outermost block
// reference to the entity.
struct PickByHandle {
    std::vector<std::wstring> handles{};
};

// A pick at a point; aperture in drawing units, none: the default pick box.
struct PickAtPoint {
    Point3d point{};
    std::optional<double> aperture{};
};

enum class AreaKind { Window, Crossing, Fence };
struct AreaSelection {
    AreaKind kind = AreaKind::Window;
    std::vector<Point3d> points{};  // two corners; a fence's vertices in order
    // A window or crossing dragged this long from its first corner to the other: the clock moves
    // on meanwhile and due timers fire while the selection is being dragged. 0: at once.
    std::uint32_t dragMs = 0;
};

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool tab = false;  // held as a modifier by route picks that switch on Tab
    // The left and right arrow keys, held with a click by drags that bend on them.
    bool leftArrow = false;
    bool rightArrow = false;
    friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// A cursor move (jigs, input-point monitors): history bits 0x80 object snap, 0x400 and 0x4000
// computed, 0x80000 typed.
// drawing names the open drawing (its title or file name) whose view the cursor moved into; empty:
// the current drawing's view.
struct CursorMove {
    Point3d point{};
    KeyModifiers modifiers{};
    std::optional<Point3d> osnapped{};
    unsigned history = 0;
    std::wstring drawing{};
};

enum class MouseButton { Left, Right, Middle };
struct MouseAction {
    Point3d point{};
    MouseButton button = MouseButton::Left;
    bool doubleClick = false;
    KeyModifiers modifiers{};
    // How long the button is held: the press is dispatched, the clock moves on by this, then the
    // release comes (0: both at once).
    std::uint32_t holdMs = 0;
};

// A key: a named key by its platform virtual-key code (Esc 0x1B, Tab 0x09, Enter 0x0D, ...), or
// text typed as characters. window names where it goes (caption), empty: the focused window.
struct KeyPress {
    int virtualKey = 0;
    std::wstring text{};
    std::wstring window{};
};

// A key pressed down (down) or let go, by its virtual-key code: it stays held for the inputs
// after it, until its key-up. The input queue applies it to the held keys (key_state.h) when the
// inputs before it have been taken, so no prompt ever takes it.
struct KeyTransition {
    int virtualKey = 0;
    bool down = true;
};

enum class UiVerb { Set, Click, Check, Select, DoubleClick, Close, DropDown, RightClick };

// An action on a control of a window the user sees: the window by caption or by id, the control
// by id or by its text. value: Set the text; Check 0, 1 or 2; Select and DoubleClick an index or
// an item text;
// Close kIdOk or kIdCancel; Click, DropDown (a split button's drop-down part) and RightClick (the
// context-menu request of a click with the right button in the control's middle) none. row: for
// Check on a list with check boxes, the row (index or text) whose box is ticked; none for the
// control's own check or the focused row's.
struct UiAction {
    std::wstring windowCaption{};
    int windowId = 0;
    int controlId = 0;
    std::wstring controlText{};
    UiVerb verb = UiVerb::Click;
    std::variant<std::monostate, int, std::wstring> value{};
    std::variant<std::monostate, int, std::wstring> row{};
};

// The answer to the next menu: an item by command id or by text, or cancel.
struct MenuAnswer {
    int commandId = 0;
    std::wstring itemText{};
    bool cancel = false;
};

// The answer to the next message box: one of kIdOk ... kIdNo.
struct MessageBoxAnswer {
    int answerId = 0;
};

// The answer to the next file or folder dialog: the chosen paths, or cancel.
struct FileDialogAnswer {
    std::vector<std::wstring> paths{};
    bool cancel = false;
    int filter = 1;  // the file type chosen: the filter's pair, counted from 1
};

// The answer to the next colour dialog: a colour index, or cancel (none).
struct ColorAnswer {
    std::optional<int> colorIndex{};
};

// The answer to the next font dialog: the chosen face, height (pixels, negative: character
// height as the platform has it), weight and slant; cancel when set.
struct FontAnswer {
    std::wstring faceName{};
    int height = 0;
    int weight = 400;
    bool italic = false;
    bool cancel = false;
};

// An item chosen on the context menu of the command that runs (its UI menu): by text, or by
// command id when the text is empty. A prompt of that command carries it out and waits on.
struct CommandMenuChoice {
    unsigned commandId = 0;
    std::wstring itemText{};
};

enum class DocumentVerb { Open, New, Save, Close, Activate };
// path: the drawing to open, the template, the save-as name (empty: its own name), the document
// to activate by name; index: the document to activate by number; discard: close without saving;
// copy: save a copy of the drawing as it stands, under path, keeping its name, its modified flag
// and its undo history and telling no reactor (a test's snapshot in the middle of a job).
struct DocumentAction {
    DocumentVerb verb = DocumentVerb::Open;
    std::wstring path{};
    int index = 0;
    bool discard = false;
    bool copy = false;
};

// Lets the host clock move on (a script's wait).
struct ClockAdvance {
    std::uint64_t ms = 0;
};

using InputEvent =
    std::variant<TypedText, EnterKey, EscapeKey, PickByHandle, PickAtPoint, AreaSelection,
                 CursorMove, MouseAction, KeyPress, UiAction, MenuAnswer, MessageBoxAnswer,
                 FileDialogAnswer, ColorAnswer, FontAnswer, DocumentAction, ClockAdvance,
                 CommandMenuChoice, KeyTransition>;

}  // namespace host

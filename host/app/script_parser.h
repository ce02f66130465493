// Script files (.scr) for hostcad: every line turned into the input events it stands for, the
// whole file before anything runs, so a bad line stops the script before it changes anything.
//
// Line forms (';' starts a comment outside quotes; a blank line is Enter):
//   LINE  10,20  @5,0  @10<45  12.5  "two words"   typed input, one event per token; tokens are
//                                                   separated by spaces or tabs
//   @pick  @window  @crossing  @fence  @move  @click  @dblclick  @esc  @key  @ui  @menu
//   @context  @msgbox  @file  @color  @open  @new  @save  @close  @activate  @picture  @load
//   @wait  @hold  @release  @foreign-window  @view  @layout   a directive: one per line, at its
//                                                   start
// '@' and a letter start a directive; '@' and anything else is typed point input.
// "@new" starts a default drawing; "@new "Template/kx.dxf"" starts one from a template under the
// host root, named by a relative path that stays inside it (no "..", no absolute path or drive).
// "@layout "Layout1"" switches the tab as a click on it does: LAYOUT_CONTROL with the name.
// "@save" saves the drawing under its own name, "@save "b.dxf"" under that name (as Save As);
// "@save copy "b.dxf"" writes a copy and leaves the drawing as it was (name, modified flag, undo).
#pragma once

#include "host/base/result.h"
#include "host/editor/drawing_render.h"
#include "host/ui/input_events.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// How typed input was written. The prompt that takes it reads the text itself (absolute,
// relative and polar points included); this is what the script meant, for echoes and checks.
enum class TypedKind { Word, Number, Point, String };

// "@context": bring up the right-click menu of the entity with the handle (the default menu
// when handle is empty) and choose an item by command id or by text. The input queue has no
// event for it: the script runner performs it itself.
struct ContextMenuRequest {
    std::wstring handle{};
    int commandId = 0;
    std::wstring itemText{};
};

// "@picture": a PNG of the shown dialog or palette named by caption (found as @ui finds it),
// with the palette set or tool frame it shows in and the pop-up windows shown over it (an opened
// drop-down list), and the pop-up menu being tracked when the script's input before the picture
// opened one (its answer then follows the picture), or the modal dialog waiting for input when
// the input before the picture opened one (the input after the picture then answers it). The
// caption drawing, when no shown window has it, pictures the current drawing as --render does.
// The bare words view and window picture a region of the current drawing instead: the current
// view ("@picture view plan.png"), or the world box of two corners ("@picture window 0,0 5000,3000
// plan.png"), each with a margin around it; pages and a layer picture each page frame of a sheet
// (the closed polylines of the layer, see editor/page_frames.h) as FILE-1.png, FILE-2.png and on
// ("@picture pages _KX_PAGE sheet.png size 1200x1000"); copy and a picture the job wrote before
// writes the same pixels under another name ("@picture copy plan-S1.png plot.png": a plotted
// sheet as the job's own picture), noted as its source is (picture_views.h); beside and two or
// more earlier pictures, then the file, writes them side by side, left to right ("@picture beside
// dialog.png plan.png job.png": a dialog as it was shown beside the drawing after its OK), stacked
// top to bottom ("@picture stacked bar.png plan.png job.png": a bar above it); shown pictures the
// current drawing's view as its window shows it, while the views' pixels follow their zoom (@view
// zoom): the drawing in the view's pixels at the window's size, under what plug-ins drew straight
// on the view since its last repaint, whose background lets the drawing through ("@picture shown
// tip.png": a hover tip on the pipe under it). A picture of the
// drawing is drawn as on white paper: colours too light to read on white (yellow, cyan, light green, light true colours)
// darker, keeping their hue, to a contrast of 3:1 at least; "style screen" after the file name
// draws the drawing's own screen colours on a dark background instead ("@picture view plan.png
// style screen"), "style paper" the default. A relative file name is taken in the folder
// KX_OUT_DIR names (the working folder when it is not set). Done by the script runner.
enum class DrawingRegion { None, View, Window, Pages, Shown };

struct WindowPictureRequest {
    std::wstring caption{};
    int windowId = 0;  // #id: the dialog's template id instead of a caption
    std::wstring file{};
    int width = 0, height = 0;  // "size WxH" of a drawing's picture; 0: the default size
    DrawingRegion region = DrawingRegion::None;
    Point3d corner1{}, corner2{};  // the window of DrawingRegion::Window
    std::wstring pageLayer{};      // the layer of the page frames of DrawingRegion::Pages
    double marginPercent = 5.0;    // "margin 10": around a region, a share of each side
    // "style paper|screen" of a drawing's picture; none: paper. A window's picture refuses it.
    std::optional<PictureStyle> style{};
    // "fit" after a dialog's file name: the script fails when a control of the dialog does not
    // show its text whole or sits outside its window (control_text_fit.h).
    bool checkFit = false;
    std::wstring copyOf{};  // "copy FROM FILE": the earlier picture FILE repeats
    std::vector<std::wstring> besideOf{};  // "beside A B FILE": the earlier pictures FILE joins
    bool stacked = false;                  // "stacked A B FILE": top to bottom, not left to right
};

// "@view zoom": from here on the views' pixels follow their zoom as a screen's do, so that what
// plug-ins draw straight on a view lands where "@picture shown" pictures the drawing under it;
// "@view fixed" goes back to one drawing unit a pixel, the default (editor/drawing_view.h).
// What was drawn straight on the view goes with the change. Done by the script runner.
struct ViewPixelsRequest {
    bool followZoom = false;
};

// "@load Tarvo.arx": load a plug-in module found by its bare file name in the module folders
// (KX_MODULE_PATH), as a loader list's bare names are; one already loaded is not loaded again.
// Done by the script runner, between the inputs around it.
struct ModuleLoadRequest {
    std::wstring file{};
};

// "@foreign-window "Class" answer=N": a top-level window of that class, standing for a program
// outside the host that the job's plug-ins send messages to. It answers N to every copy-data
// message and writes each payload to the transcript as "@foreign-window "Class": data D, 536
// bytes: 02 00 00 00 ..." (two hex digits a byte). It stays until the job ends. Done by the
// script runner.
struct ForeignWindowRequest {
    std::wstring className{};
    std::int64_t answer = 0;
};
// "@fails": the next step that fails is the one the script expects to fail (a command that
// leaves parts out of its list, say): its problem goes to the transcript and the script goes on.
// A script whose steps after it do not fail before the next @fails or the script's end fails
// itself. Kept by the script runner.
struct ExpectedFailure {};

// What one script token or directive asks for: an input event for the queue, or something the
// runner does itself.
using ScriptAction =
    std::variant<InputEvent, ContextMenuRequest, WindowPictureRequest, ModuleLoadRequest,
                 ForeignWindowRequest, ViewPixelsRequest, ExpectedFailure>;

struct ScriptEvent {
    ScriptAction action{};
    SourceLine where{};
    // The token or directive line as written, comment and outer blanks removed; empty for the
    // Enter of a blank line.
    std::wstring written{};
    // Set for TypedText: how the token was written.
    std::optional<TypedKind> typed{};
};

// Reads the script (UTF-8, or CP932 where it is not UTF-8) and parses it whole. Errors name the
// file and line and what was expected ("a.scr:7: @move: expected a point like 10,20, got "x"");
// an unreadable file gives "cannot read the script: <file>: <reason>".
Result<std::vector<ScriptEvent>> ParseScript(const std::filesystem::path& script);

// The same for text already read; fileName names it in events and errors.
Result<std::vector<ScriptEvent>> ParseScriptText(std::wstring_view text, std::wstring fileName);

// A file a script writes: a relative name is taken in the folder KX_OUT_DIR names (the working
// folder when it is not set); an absolute one as it is.
std::filesystem::path ScriptOutputPath(const std::wstring& file);

// Pushes events from index `from` on to InputQueue::Get(), in order, each with its source line,
// up to the first one the queue cannot hold (a ContextMenuRequest, WindowPictureRequest,
// ModuleLoadRequest or ExpectedFailure). Returns that event's index, or events.size() when every event from `from`
// on was pushed. An @save to a relative name saves where ScriptOutputPath puts it; an @new
// template is taken under the host root. A runner pushes, lets the
// command loop take what is queued, performs the request, then calls again from the index after
// it, so requests happen exactly between the inputs around them.
std::size_t PushScript(const std::vector<ScriptEvent>& events, std::size_t from = 0);

}  // namespace host

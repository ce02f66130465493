/*
 * Makes one element per run from an outline the user picks or drags, using the parameters that
 * CurrentElement supplies. CreateElementCommand asks for a start point and branches on the answer:
 * the keyword leads to TakePickedOutline, a point to TakeDraggedOutline. Both hand an outline to
 * MakeElement, and the command then sends itself again so that the user can go on drawing.
 */
#include "AddIn/3DStorey/element/create_command.h"

#include "AddIn/3DStorey/dialog/storey_command.h"
#include "AddIn/3DStorey/element/make_element.h"
#include "AddIn/3DStorey/element/outline_drag.h"
#include "AddIn/3DStorey/storey/element_params.h"
#include "hostutil/commands.h"

#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

namespace storey {

namespace {

constexpr wchar_t kStartPrompt[] = L"\n作図開始位置を指定(Sで要素選択):";
constexpr wchar_t kOutlinePrompt[] = L"\n閉ﾎﾟﾘﾗｲﾝまたは円を選択:";
constexpr wchar_t kOpenPolyline[] = L"\nｴﾗｰ:閉じたﾎﾟﾘﾗｲﾝではありません。";
constexpr wchar_t kNotAnOutline[] = L"\nｴﾗｰ:閉じたﾎﾟﾘﾗｲﾝまたは円を選択して下さい。";

void SendAgain()
{
    (void)ApiComn_sendCommand(kCreateCommand, true, false, false);
}

// Outline mode: asks until a closed polyline or circle is taken. False when the chain ends.
bool TakePickedOutline()
{
    const ElementParams& params = CurrentElement();
    for (;;) {
        const auto pick = host::PickNested({.prompt = kOutlinePrompt});
        if (pick.status != host::Status::Normal) {
            host::Print(L"\n");
            return false;
        }
        // A normal status can still come without an entity; the prompt is then simply repeated.
        if (pick.value.entity.IsNull())
            continue;
        auto entity = host::OpenForRead<host::Entity>(pick.value.entity);
        // An entity that cannot be opened makes no element, but true keeps the chain going.
        if (!entity) {
            host::Print(L"\n");
            return true;
        }
        OutlineRefusal why = OutlineRefusal::None;
        auto outline = WorldOutline(*entity, pick.value.xform, params.baseLevel, &why);
        // Closed before MakeElement adds to the drawing. The outline has a curve of its own and
        // does not need the picked entity any longer.
        entity.Close();
        if (!outline) {
            host::Print(why == OutlineRefusal::OpenPolyline ? kOpenPolyline : kNotAnOutline);
            continue;
        }
        (void)MakeElement(*outline, params);
        host::Print(L"\n");
        return true;
    }
}

// Drag mode: the rectangle from the start point to the cursor at the reference angle; the storey
// dialog's settings are held while it runs.
void TakeDraggedOutline(const host::Point3d& start)
{
    // The controls are freed again straight after the drag, before the element is made, whether or
    // not the drag gave corners.
    SetStoreyControlsEnabled(false);
    const auto corners = DragOutline(start);
    SetStoreyControlsEnabled(true);
    if (corners)
        (void)MakeElement(PolygonOutline({corners->begin(), corners->end()}), CurrentElement());
}

}  // namespace

void CreateElementCommand()
{
    const auto start = host::PromptPoint({.prompt = kStartPrompt, .keywords = L"S"});
    if (start.status == host::Status::Cancel) {
        host::Print(L"\n");
        return;
    }
    if (start.status == host::Status::Keyword) {
        if (TakePickedOutline())
            SendAgain();
        return;
    }
    if (start.status == host::Status::Normal)
        TakeDraggedOutline(start.value);
    // Reached for every status except a cancel or the keyword, so a drag that ends without corners
    // also leads to a new start prompt.
    SendAgain();
}

}  // namespace storey

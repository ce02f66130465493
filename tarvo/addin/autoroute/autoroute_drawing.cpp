// Drawing automatic routing's paths through the pipe palette.
#include "tarvo/addin/autoroute/autoroute_drawing.h"

#include "tarvo/addin/autoroute/autoroute_dialog.h"
#include "tarvo/addin/autoroute/autoroute_state.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/commands/pipe_make_route.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "kxcomn/data/tables.h"

#include "hostutil/drag/drag.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace tarvo::addin::autoroute {
namespace {

namespace paletteIds = tarvo::pipe::pipe_view;
namespace ctl = tarvo::duct::controls;

// This part brings its own backslashes on both sides, which is why the format string in
// SetShapeFromProduct puts none around it.
constexpr wchar_t kRouteFolder[] = L"\\経路\\";
constexpr wchar_t kPipeFolder[] = L"配管";

// Accepted points of the branch being drawn through the drag.
int& DragAcceptedCount()
{
    // The count is shared by DragPath, which zeroes it, and the drag's callback, which has no
    // argument of its own for it. It outlives a branch, so it must be reset before each one.
    static int count = 0;
    return count;
}

void CountDragAccept(dragdata*)
{
    // Counted up before the call, so the first accepted point reports 1, the same numbering
    // FeedPath uses.
    AutoRouteMoveNotify(++DragAcceptedCount());
}

// The item is made current before the announcement, so whatever the palette does in answer already
// finds the new selection.
void SelectAndAnnounce(CPipeView& palette, int listId, int index)
{
    const host::WindowHandle list = palette.Item(listId);
    ctl::Select(list, index);
    ctl::AnnounceSelection(palette.Handle(), listId, list);
}

// The vertical-pipe list at the wanted index (1 with a vertical pipe, 0 without).
void SetVerticalIndex(CPipeView& palette, int wanted)
{
    // Nothing is announced when the index is already right, so the palette does not react to a
    // change that did not happen.
    if (ctl::Selection(palette.Item(paletteIds::kRiserList)) != wanted)
        SelectAndAnnounce(palette, paletteIds::kRiserList, wanted);
}

// The shape list's index from the first data row of the route's product file, when it reads.
void SetShapeFromProduct(CPipeView& palette, const std::vector<std::wstring>& link)
{
    // Fields 1 and 2 name the folders below, so at least three fields are needed; with fewer the
    // shape list stays as it is.
    if (link.size() < 3)
        return;
    const std::wstring parts = tarvo::ReadSetting(tarvo::LoadText(tarvo::res::kEnvironmentSection),
                                                  tarvo::LoadText(tarvo::res::kStandardPartsKey));
    if (parts.empty())
        return;
    // With parts folder D:\parts, field 1 "A" and field 2 "B" the folder is D:\parts\経路\配管\A\B,
    // and the file read from it is B.pro.
    const std::wstring folder =
        host::Format(L"%s%s%s\\%s\\%s", parts.c_str(), kRouteFolder, kPipeFolder, link[1].c_str(),
                     link[2].c_str());
    std::wstring product = link[2];
    // The path is cut before the extension, so a dot in a folder name does no harm: "x.1\Y.dat"
    // becomes "Y.dat" and then "Y".
    if (const auto slash = product.find_last_of(L"\\/"); slash != std::wstring::npos)
        product.erase(0, slash + 1);
    if (const auto dot = product.rfind(L'.'); dot != std::wstring::npos)
        product.erase(dot);
    const std::wstring file = host::Format(L"%s\\%s.pro", folder.c_str(), product.c_str());
    std::vector<host::StringList*> rows;
    // The shape index is the fourth field of the first row, hence more than three fields. The
    // checks run left to right, so front is not reached on an empty list.
    if (KxComn_ReadConfigFile(file.c_str(), rows, 2, nullptr, L"|", 0) == 0 && !rows.empty() &&
        rows.front()->size() > 3)
        ctl::Select(palette.Item(paletteIds::kShapeList), host::WtoI((*rows.front())[3]));
    // The rows are raw pointers the vector does not free itself, so they are released here whether
    // or not the read succeeded.
    KxComn_RemoveAllFree(rows);
}

// Direct mode: each point given to the palette's drag handlers as the drag would give it.
bool FeedPath(const AutoPath& path)
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    CDrag drag;
    // When the drawing cannot begin nothing has been fed, and PipeView_EndFedDrawing is not
    // called.
    if (palette == nullptr || !PipeView_BeginFedDrawing(drag))
        return false;
    dragdata& data = drag.Data();
    bool open = true;
    for (std::size_t i = 0; i < path.size() && open; ++i) {
        const PathPoint& pair = path[i];
        data.point = data.samplePoint = pair.point;
        if (!pair.object.IsNull()) {
            // A point with an object gets one update before the object joins the locate data and a
            // second one after it. For a path of object, bare point, object the calls are: point;
            // update, point; update, update, point. The first point gets no update, as no earlier
            // point exists to drag from.
            if (i > 0)
                (void)palette->OnDragUpdate(&data);
            // The two lists grow together and this loop never clears them, while id holds the
            // latest object alone.
            data.locate.ids.push_back(pair.object);
            data.locate.points.push_back(pair.point);
            data.locate.id = pair.object;
        }
        if (i > 0)
            (void)palette->OnDragUpdate(&data);
        // A zero answer ends the loop, and PipeView_EndFedDrawing is told through the same flag.
        open = palette->OnDragPoint(&data) != 0;
        AutoRouteMoveNotify(static_cast<int>(i) + 1);
    }
    PipeView_EndFedDrawing(drag, open);
    return true;
}

// Drag mode: the points queued for the pipe drawing, which takes them as the user's picks.
bool DragPath(const AutoPath& path)
{
    for (const PathPoint& pair : path) {
        // A point with an object goes into both queues, a bare point into the first alone.
        CDrag::AddAuto(pair.point, pair.object);
        if (!pair.object.IsNull())
            CDrag::AddAutoPick(pair.point, pair.object);
    }
    // AutoRouteMoveNotify acts on counts 1 and 2. Without this reset a second branch would carry
    // on from the first one's count and never reach them.
    DragAcceptedCount() = 0;
    CDrag::notifyFunc(nullptr, &CountDragAccept, nullptr, nullptr);
    PipeView_MakePipe();
    // Entries left over would be played into the next drawing, and a callback left in place would
    // go on counting the points of later drags.
    CDrag::ClearAuto();
    CDrag::ClearAutoPicks();
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
    // True means the queued path was played, not that pipes came of it.
    return true;
}

}  // namespace

bool AutoRouteDirectMode()
{
    return tarvo::ReadOption(L"AUTO_ROUTE_DIRECT").find(L"ON") != std::wstring::npos;
}

void SetPipePaletteFromRoute(CPipeView& palette, host::ObjectId routePiece,
                             const std::vector<std::wstring>& linkFields, bool directionFlag,
                             int vertical)
{
    (void)routePiece;
    // The selection itself does not change, it is only announced. This stands ahead of the shape,
    // toggle and riser settings so that they have the last word.
    ctl::AnnounceSelection(palette.Handle(), paletteIds::kClassificationList,
                           palette.Item(paletteIds::kClassificationList));
    SetShapeFromProduct(palette, linkFields);
    // Field 9 is the tenth, so a shorter link leaves the toggle alone.
    if (linkFields.size() > 9)
        ctl::SetCheck(palette.Item(paletteIds::kSingleDoubleCheck), host::WtoI(linkFields[9]) != 0);
    ctl::SetCheck(palette.Item(paletteIds::kJointDirectionCheck), directionFlag);
    // The dialog's choice and the list index run opposite ways: choice 0 wants index 1, any other
    // choice wants index 0.
    const int wanted = vertical == 0 ? 1 : 0;
    const int current = ctl::Selection(palette.Item(paletteIds::kRiserList));
    // For choice 0 the list moves only from index 0; for the other choice it moves from any index
    // but 0.
    if ((vertical == 0 && current == 0) || (vertical != 0 && current != 0))
        SelectAndAnnounce(palette, paletteIds::kRiserList, wanted);
}

bool DrawAutoPath(const AutoPath& path, bool direct)
{
    // Fewer than two points make no segment, so an empty or single-point path draws nothing in
    // either mode.
    if (path.size() < 2 || tarvo::pipe::LivePipePalette() == nullptr)
        return false;
    return direct ? FeedPath(path) : DragPath(path);
}

void AutoRouteMoveNotify(int accepted)
{
    CPipeView* palette = tarvo::pipe::LivePipePalette();
    const AutoRouteContext& state = AutoRouteState();
    if (palette == nullptr)
        return;
    // An index of -1 turns into a huge unsigned value here, so the size checks below fail and no
    // list is read out of range.
    const std::size_t index = static_cast<std::size_t>(state.currentIndex);
    const CAutoRoute* dialog = AutoRouteDialog();
    // A branch from a free end takes its settings after the second point, a tee after the first;
    // ServeFreeEnds and ServeTees set firstPhase for this.
    const bool settingsPoint = state.firstPhase ? accepted == 2 : accepted == 1;
    if (settingsPoint && index < state.runDiameters.size()) {
        const host::WindowHandle sizes = palette->Item(paletteIds::kSizeList);
        const std::wstring diameter = host::Format(L"%d", state.runDiameters[index]);
        // Matched by text, so 100 looks for the item "100". A diameter not in the list, or already
        // selected, changes nothing.
        if (const int item = ctl::FindExact(sizes, diameter);
            item >= 0 && item != ctl::Selection(sizes))
            SelectAndAnnounce(*palette, paletteIds::kSizeList, item);
        if (dialog != nullptr && dialog->Priority() == 1 && index < state.runHeights.size()) {
            const host::WindowHandle heights = palette->Item(paletteIds::kHeightList);
            const std::wstring height = host::Format(L"%d", state.runHeights[index]);
            // A listed height is selected; one outside the list, say 2350, is written into the
            // text instead and announced in the same way.
            if (const int item = ctl::FindExact(heights, height); item >= 0) {
                if (ctl::Selection(heights) != item)
                    SelectAndAnnounce(*palette, paletteIds::kHeightList, item);
            } else if (heights.Text() != height) {
                (void)heights.SetText(height);
                ctl::AnnounceSelection(palette->Handle(), paletteIds::kHeightList, heights);
            }
        }
    }
    // Repeated for each branch while the vertical choice is 0: priority 0 wants index 1, any other
    // priority index 0. With the other choice the index from SetPipePaletteFromRoute stands.
    if (accepted == 1 && dialog != nullptr && dialog->Vertical() == 0)
        SetVerticalIndex(*palette, dialog->Priority() == 0 ? 1 : 0);
}

}  // namespace tarvo::addin::autoroute

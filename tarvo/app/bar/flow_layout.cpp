/*
 * Turns a page type and its options into a map from control id to rectangle, without touching a
 * window. LayoutControls hands one FlowPlacer to the routine of the requested type, which places
 * its controls in reading order. Each placement advances the cursor the next one starts from, so
 * the order of the calls is the order on the bar, and a changed width moves the later controls up
 * to the next fixed position. The placer writes straight into the map that LayoutControls returns,
 * and placing an id again replaces its rectangle.
 */
#include "tarvo/app/bar/flow_layout.h"

namespace tarvo::bar {

namespace {

constexpr int kGapPx = 3;

// The running cursor of one layout: the next left edge, the offset of the current row and the
// rectangles given so far.
class FlowPlacer {
public:
    FlowPlacer(int wrapWidthPx, ControlPlaces& places) : m_wrap(wrapWidthPx), m_places(places) {}

    struct Extra {
        // A shift moves only this control, so the space behind it shrinks unless cursorPx moves
        // the cursor by as much. A 30-pixel label with 2 in both keeps the usual 4 free pixels
        // before its neighbour.
        int shiftPx = 0;     // the control stands this far right of its place
        int cursorPx = 0;    // the cursor moves this much further (besides the gap)
        // Replaces the usual gap and may be negative. With -2, a 40-pixel control at 100 leaves
        // the cursor at 100 + 41 - 2 = 139, one pixel inside its right edge.
        int gapPx = kGapPx;  // added to the cursor after the control
    };

    // Places a control of the given size at the cursor; returns its rectangle.
    host::RectPx Place(int id, int widthPx, int heightPx, int topPx, Extra extra)
    {
        int left = m_cursor;
        // The test counts the width and one spare pixel, but neither gap nor shift. With a wrap
        // width of 200 and the cursor at 150, an 80-pixel control needs 231 and wraps: it stands
        // at 5, the cursor goes to 86 and, after the usual gap, to 89.
        if (m_cursor + widthPx + 1 <= m_wrap) {
            m_cursor += widthPx + 1;
        } else {
            left = kRowStartPx;
            m_cursor = widthPx + kRowStartPx + 1;
            // A 20-pixel control at top 1 ends at 21, just where its counterpart in the next row
            // begins.
            m_rowOffset += kRowHeightPx;
        }
        m_cursor += extra.gapPx + extra.cursorPx;
        left += extra.shiftPx;
        const int top = topPx + m_rowOffset;
        const host::RectPx rect{left, top, left + widthPx, top + heightPx};
        m_places[id] = rect;
        return rect;
    }
    host::RectPx Place(int id, int widthPx, int heightPx, int topPx)
    {
        return Place(id, widthPx, heightPx, topPx, Extra{});
    }
    // A control that only takes a rectangle: cursor and row stay where they were.
    void PlaceWithoutRoom(int id, int widthPx, int heightPx, int topPx)
    {
        // Place may wrap, so the row has to be restored along with the cursor; otherwise the next
        // control would start one row too low.
        const int cursor = m_cursor;
        const int row = m_rowOffset;
        Place(id, widthPx, heightPx, topPx);
        m_cursor = cursor;
        m_rowOffset = row;
    }
    // Gives a second id a finished rectangle, for controls that take turns in one place; cursor
    // and row are not involved.
    void Same(int id, const host::RectPx& rect) { m_places[id] = rect; }
    // Sets only the horizontal position: the control lands in the current row, and the wrap test
    // still applies to it.
    void MoveTo(int xPx) { m_cursor = xPx; }
    void Back(int px) { m_cursor -= px; }

private:
    int m_wrap;
    ControlPlaces& m_places;
    int m_cursor = kRowStartPx;
    int m_rowOffset = 0;
};

using Extra = FlowPlacer::Extra;

// Every page opens with its label and the sunken separator; most pages stand both a little right.
void PlaceLead(FlowPlacer& p, bool shifted)
{
    p.Place(12201, 24, 12, 6, {.shiftPx = shifted ? 3 : 0});
    p.Place(12101, 1, 21, 1, {.shiftPx = shifted ? 2 : 0});
}

// The route pages follow the lead with their first button.
void PlaceRouteLead(FlowPlacer& p, bool shifted)
{
    PlaceLead(p, shifted);
    p.Place(12013, 24, 18, 2);
}

// Slots 36 to 39 of most pages: the section group and the options button at fixed places.
void PlaceSectionGroup(FlowPlacer& p, bool optionsButton)
{
    // The absolute positions keep the group in the same place on every page that does not wrap,
    // however far the flow before it ran. Controls in front of it have to end before 820 to stay
    // clear of 12016.
    p.MoveTo(820);
    p.Place(12016, 36, 18, 2);
    p.MoveTo(860);
    p.Place(13000, 35, 13, 1);
    p.MoveTo(900);
    p.Place(12018, 36, 18, 2);
    if (optionsButton) {
        p.MoveTo(940);
        p.Place(12140, 28, 18, 2);
    }
}

void LayoutEquipment(FlowPlacer& p, int action, int mode)
{
    PlaceLead(p, true);
    if (mode == 0)
        p.Place(12149, 70, 13, 1);
    p.Place(12037, 30, 12, 6);
    p.Place(12144, 40, 20, 1);
    p.Place(12046, 58, 18, 2);
    p.Place(12164, 40, 20, 1);
    if (mode == 2) {
        p.Place(12207, 30, 12, 6);
        p.Place(12170, 40, 20, 1);
        p.Place(12208, 30, 12, 6);
        p.Place(12171, 40, 20, 1);
    } else {
        p.Place(12014, 28, 18, 2);
        p.Place(12146, 40, 20, 1);
        p.Place(12004, 16, 12, 6);
        p.Place(12147, 40, 20, 1);
    }
    p.Place(12058, 30, 12, 6);
    p.Place(12169, 40, 20, 1);
    p.Place(12040, 36, 18, 2);
    // The three groups that follow depend on the action. Actions 0, 4 and 5 get none, 1 gets the
    // first and third, 2 and 3 the first and second, and 6 or more the full set, as does -1, the
    // value without a palette.
    const bool width = mode == 0 && action != 0 && action != 4 && action != 5;
    if (width) {
        p.Place(12051, 30, 12, 6);
        // The spin button overlaps the count edit by one pixel.
        p.Place(12148, 40, 20, 1, {.gapPx = -2});
        p.Place(12154, 20, 20, 1);
        p.Place(12150, 40, 20, 1);
    }
    if (width && action != 1) {
        p.Place(12052, 30, 12, 6);
        p.Place(12151, 40, 20, 1, {.gapPx = -2});
        p.Place(12155, 20, 20, 1);
        p.Place(12152, 40, 20, 1);
    }
    if (mode == 0 && (action == 1 || action >= 6 || action < 0)) {
        p.Place(12053, 30, 12, 6);
        p.Place(12153, 40, 20, 1);
    }
    p.Place(12059, 18, 18, 2);
    if (mode == 0) {
        p.MoveTo(901);
        p.Place(12056, 18, 18, 2);
        p.MoveTo(919);
        p.Place(12057, 18, 18, 2);
    }
    if (mode == 1) {
        p.MoveTo(889);
        p.Place(12206, 48, 18, 2);
    }
    // No options button here, because its place at 940 goes to 12003.
    PlaceSectionGroup(p, false);
    p.MoveTo(940);
    p.Place(12003, 16, 12, 6);
    p.MoveTo(959);
    p.Place(12110, 45, 13, 1);
}

void LayoutPipe(FlowPlacer& p, bool conduitPipe)
{
    PlaceRouteLead(p, true);
    p.Place(12106, 80, 13, 1);
    p.Place(12107, 90, 13, 1);
    p.Place(12007, 30, 12, 6, {.shiftPx = 2, .cursorPx = 2});
    const host::RectPx material = p.Place(12108, 60, 13, 1);
    // Same corner and width as 12108, but 20 pixels high instead of 13.
    p.Same(12142, {material.left, material.top, material.left + 60, material.top + 20});
    p.Place(12002, 16, 12, 6);
    p.Same(12123, p.Place(12103, 50, 13, 1, {.gapPx = 6}));
    p.Place(12014, 28, 18, 2);
    p.Place(12102, 55, 13, 1);
    p.Place(12004, 16, 12, 6);
    p.Place(12111, 60, 13, 1);
    p.Place(12008, 30, 12, 6);
    p.Place(12117, 50, 13, 1);
    if (!conduitPipe)
        p.Place(12128, 18, 18, 2);
    p.Place(12126, 18, 18, 2);
    p.Place(12122, 50, 13, 1);
    if (!conduitPipe) {
        p.Place(12023, 36, 18, 2);
        p.Place(12012, 37, 12, 6);
        p.Place(12161, 75, 13, 1);
    }
    PlaceSectionGroup(p, true);
}

void LayoutDuct(FlowPlacer& p, bool round, bool busDuct, bool systemName)
{
    PlaceRouteLead(p, false);
    p.Place(12107, busDuct ? 80 : 45, 13, 1);
    // On the bus-duct page 12106 takes no room, so 12162 starts at the same left edge. Without
    // wrapping, 12107 covers 66 to 146 and both follow at 150; on the other duct pages 12106
    // stands at 115 and 12162 at 154.
    if (busDuct)
        p.PlaceWithoutRoom(12106, 35, 13, 1);
    else
        p.Place(12106, 35, 13, 1);
    p.Place(12162, 80, 13, 1);
    p.Place(12163, 80, 13, 1);
    if (round) {
        p.Place(12047, 16, 12, 6, {.shiftPx = 2, .cursorPx = 2});
        p.Place(12145, 50, 13, 1);
    } else {
        p.Place(12048, 10, 12, 6, {.shiftPx = 2, .cursorPx = 2});
        p.Place(12104, 50, 13, 1);
        p.Place(12049, 10, 12, 6);
        p.Place(12105, 50, 13, 1);
    }
    p.Place(12014, 24, 18, 2);
    p.Place(12102, 55, 13, 1);
    p.Place(12004, 16, 12, 6);
    p.Place(12111, 60, 13, 1);
    // The system label and combo share their place with the reference label and combo.
    p.Same(systemName ? 12008 : 12209, p.Place(systemName ? 12209 : 12008, 30, 12, 6));
    p.Same(systemName ? 12134 : 12172, p.Place(systemName ? 12172 : 12134, 50, 13, 1));
    p.Place(12022, 48, 18, 2);
    PlaceSectionGroup(p, true);
}

void LayoutWiring(FlowPlacer& p)
{
    PlaceRouteLead(p, true);
    p.Place(12119, 55, 13, 1);
    p.Place(12106, 50, 13, 1);
    p.Place(12107, 55, 13, 1);
    p.Place(12025, 30, 12, 6, {.shiftPx = 2, .cursorPx = 2});
    p.Place(12024, 90, 20, 2);
    p.Place(12135, 18, 18, 2);
    p.Place(12120, 50, 13, 1);
    p.Place(12138, 40, 20, 1);
    p.Place(12014, 28, 18, 2);
    p.Place(12102, 55, 13, 1);
    p.Place(12026, 18, 18, 2);
    p.Place(12027, 18, 18, 2);
    p.Place(12137, 18, 18, 2);
    p.Place(12165, 80, 13, 1);
    p.Place(12166, 40, 20, 1);
    // Without wrapping this ends at 813, so the row has no room for another control before the
    // section group at 820.
    p.Place(12167, 40, 20, 1);
    PlaceSectionGroup(p, true);
}

void LayoutCableRack(FlowPlacer& p)
{
    PlaceRouteLead(p, false);
    p.Place(12119, 55, 13, 1);
    p.Place(12106, 50, 13, 1);
    p.Place(12107, 55, 13, 1);
    p.Place(12031, 30, 12, 6, {.shiftPx = 2, .cursorPx = 2});
    p.Place(12121, 60, 13, 1);
    p.Place(12032, 30, 12, 6);
    p.Place(12108, 60, 13, 1);
    p.Place(12033, 10, 12, 6);
    p.Place(12104, 50, 13, 1);
    p.Place(12034, 10, 12, 6);
    p.Place(12105, 50, 13, 1);
    p.Place(12014, 24, 18, 2);
    p.Place(12102, 55, 13, 1);
    p.Place(12115, 95, 13, 1);
    // Ends at 816 in an unwrapped row and leaves the cursor at exactly 820, where the section
    // group starts; any widening before it uses up that space.
    p.Place(12022, 58, 18, 2);
    PlaceSectionGroup(p, true);
}

void LayoutBoxRoute(FlowPlacer& p)
{
    PlaceRouteLead(p, true);
    p.Place(12106, 80, 13, 1);
    p.Place(12107, 90, 13, 1);
    p.Place(12007, 30, 12, 6, {.shiftPx = 2, .cursorPx = 2});
    p.Place(12143, 60, 13, 1);
    p.Place(12002, 16, 12, 6);
    p.Place(12156, 50, 13, 1);
    p.Place(12045, 42, 12, 6);
    p.Place(12157, 65, 13, 1);
    p.Place(12054, 16, 12, 6);
    p.Place(12158, 55, 13, 1);
    p.Place(12008, 30, 12, 6);
    p.Place(12159, 45, 13, 1);
    p.Place(12050, 30, 12, 6);
    p.Place(12160, 55, 13, 1);
    PlaceSectionGroup(p, true);
}

void LayoutConduit(FlowPlacer& p)
{
    PlaceRouteLead(p, true);
    p.Place(12106, 100, 13, 1);
    p.Place(12107, 100, 13, 1);
    p.Place(12108, 95, 13, 1);
    p.Place(12055, 10, 12, 6, {.shiftPx = 2, .cursorPx = 2});
    p.Place(12168, 65, 13, 1);
    p.Place(12014, 28, 18, 2);
    p.Place(12102, 55, 13, 1);
    PlaceSectionGroup(p, false);
}

}  // namespace

ControlPlaces LayoutControls(const LayoutRequest& request)
{
    ControlPlaces places;
    FlowPlacer placer(request.wrapWidthPx, places);
    // The range test relies on the route types being numbered without a break from kPipe to
    // kConduit. The equipment page gets no rectangle for this button.
    if (request.type >= layout_type::kPipe && request.type <= layout_type::kConduit)
        places[13003] = {0, 2, 32, 20};  // the route-kind button, 32 x 18 at the far left
    switch (request.type) {
        case layout_type::kEquipment:
            LayoutEquipment(placer, request.flag, request.equipmentMode);
            break;
        case layout_type::kPipe:
            LayoutPipe(placer, request.flag != 0);
            break;
        case layout_type::kDuct:
            // The bus-duct page always takes the two-size branch, even when the flag asks for a
            // round duct.
            LayoutDuct(placer, request.flag != 0 && !request.busDuct, request.busDuct,
                       request.systemName);
            break;
        case layout_type::kWiring:
            LayoutWiring(placer);
            break;
        case layout_type::kCableRack:
            LayoutCableRack(placer);
            break;
        case layout_type::kBoxRoute:
            LayoutBoxRoute(placer);
            break;
        case layout_type::kConduit:
            LayoutConduit(placer);
            break;
        // An unknown type yields an empty map, not an error.
        default:
            break;
    }
    return places;
}

}  // namespace tarvo::bar

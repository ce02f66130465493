/*
 * Turns the pick-up state's items into comma-separated text and writes it as list files.
 * DrawingListRow builds one row from one item, WriteDrawingList joins the rows system by system,
 * and the text then passes through ListFileBytes on its way to disk. The exceptions are image
 * mode, where rows are only kept for later, and drawings with wiring, where the finished text is
 * parked in the pick-up state for the wiring pass. The item records stay in model coordinates
 * throughout, since the check list and the check polylines read them after the rows have been
 * made.
 */
#include "AddIn/KXPlotImage/pickup/list_files.h"

#include "AddIn/KXPlotImage/pickup/layout_lists.h"
#include "AddIn/KXPlotImage/pickup/sheet_frame.h"

#include "AddIn/KXPlotImage/util/pickup_utilities.h"
#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include "hostutil/entities_core.h"

#include "host/base/atomic_file.h"
#include "host/base/encoding.h"
#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/entities/polyline.h"
#include "host/editor/command_line.h"

#include <memory>

namespace kxplot {

namespace list_files_local {

constexpr wchar_t kCheckDrawingLayer[] = L"_KX_PLOTDEBUG";

std::wstring ListHeader()
{
    return L"図面名,図番,縮尺,倍数,コメント\r\n";
}

std::wstring ListDrawingLine(const PickupState& state)
{
    return host::Format(L"%s,%s,1/%s,%s,%s\r\n", PickupBaseName(state.outputPath),
                        state.drawingNumber,
                        host::Format(L"%d", ScaleDenominator(state.drawingScale)), state.multiple,
                        state.comment);
}

// The row format strings end in "\n"; the files end their lines with CR LF.
std::wstring WithCrLf(std::wstring row)
{
    if (!row.empty() && row.back() == L'\n')
        row.insert(row.size() - 1, L"\r");
    return row;
}

int WriteListFile(const std::wstring& path, const std::wstring& text)
{
    // The list appears under its own name only at Commit; a failed Begin or Write returns before
    // that, so a half-written list never takes the place of an earlier one.
    host::AtomicFile file;
    if (file.Begin(host::NormalizePath(path)) != host::Status::Ok)
        return -1;
    if (file.Write(ListFileBytes(text)) != host::Status::Ok)
        return -1;
    return file.Commit() == host::Status::Ok ? 0 : -1;
}

// Only ASCII and the half-width katakana range U+FF61 to U+FF9F properly take one byte in CP932;
// the rest of what it holds takes two. A width of one for any other character therefore means that
// a substitute was counted, not the character itself.
bool IsUnmappable(wchar_t c)
{
    if (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F) || c == L'?')
        return false;
    return host::Cp932ByteWidth(std::wstring_view(&c, 1)) == 1;
}

// The plan points of one written system's check polyline.
std::vector<host::Point2d> SystemPoints(const std::vector<int>& system)
{
    // The system is a list of indices into the state's items, in walk order. The stored direction
    // of a piece need not follow the walk, so each piece is turned to continue from the point
    // reached before it.
    const PickupState& state = Pickup();
    std::vector<host::Point2d> points;
    for (std::size_t n = 0; n < system.size(); ++n) {
        const PickupItem& item = state.items[static_cast<std::size_t>(system[n])];
        const host::Point3d start(item.startX, item.startY, 0.0);
        const host::Point3d end(item.endX, item.endY, 0.0);
        // Risers and point items have no length in plan and give their start point only; a piece
        // adds the end that lies ahead.
        const bool piece = item.riserMark == 0 && !item.IsPointItem();
        if (!piece) {
            points.emplace_back(start.x, start.y);
            continue;
        }
        // The first piece has no previous point to go by. If it is stored as (10,0) to (0,0) and
        // the next item starts at (10,0), its start touches, so the points come out as (0,0),
        // (10,0). When the start touches nothing, the stored direction is kept.
        if (n == 0) {
            // The end that touches another item of the system comes last.
            bool startTouches = false;
            for (std::size_t m = 1; m < system.size(); ++m) {
                const PickupItem& other = state.items[static_cast<std::size_t>(system[m])];
                for (const host::Point3d& p : {host::Point3d(other.startX, other.startY, 0.0),
                                               host::Point3d(other.endX, other.endY, 0.0)})
                    startTouches = startTouches || SamePlanPoint(start, p);
            }
            const host::Point3d& first = startTouches ? end : start;
            const host::Point3d& last = startTouches ? start : end;
            points.emplace_back(first.x, first.y);
            points.emplace_back(last.x, last.y);
            continue;
        }
        // The list cannot be empty here, because each earlier pass of the loop has added at least
        // one point.
        const host::Point3d previous(points.back().x, points.back().y, 0.0);
        // The start is the next point only when the end alone meets the previous point. With both
        // or neither touching, the path goes to the end.
        const bool useEnd = SamePlanPoint(start, previous) || !SamePlanPoint(end, previous);
        const host::Point3d& next = useEnd ? end : start;
        points.emplace_back(next.x, next.y);
    }
    return points;
}

void DrawCheckPolylines()
{
    const PickupState& state = Pickup();
    for (std::size_t number = 0; number < state.outputOrder.size(); ++number) {
        const std::vector<host::Point2d> points = SystemPoints(state.outputOrder[number]);
        // Each written system gets its own polyline, and its colour index is the system number
        // plus 2, so system 0 is drawn in colour 2.
        auto polyline = std::make_unique<host::Polyline>();
        (void)polyline->SetColorIndex(static_cast<int>(number) + 2);
        for (std::size_t i = 0; i < points.size(); ++i)
            (void)polyline->AddVertexAt(static_cast<int>(i),
                                        {points[i].x + state.settings.debugOffsetX,
                                         points[i].y + state.settings.debugOffsetY});
        std::unique_ptr<host::Entity> entity = std::move(polyline);
        host::ObjectId id;
        const hostutil::EntityAdding added = hostutil::AddToModelSpace(entity, id);
        // NotRedrawn counts as success here: the entity is still moved to the check layer. After
        // any other result there is no entity to move, and the next system is drawn.
        if (added != hostutil::EntityAdding::Added && added != hostutil::EntityAdding::NotRedrawn)
            continue;
        (void)PutOnLayer(id, kCheckDrawingLayer, 0);
    }
}

}  // namespace list_files_local
using namespace list_files_local;

std::wstring PickupBasePath(const std::wstring& outputPath)
{
    const std::size_t dot = outputPath.find_last_of(L'.');
    const std::size_t separator = outputPath.find_last_of(L"\\/");
    // A dot before the last separator belongs to a folder name: "C:\a.b\plan" comes back whole,
    // while "C:\a\plan.dwg" gives "C:\a\plan".
    if (dot == std::wstring::npos || (separator != std::wstring::npos && dot < separator))
        return outputPath;
    return outputPath.substr(0, dot);
}

std::wstring PickupBaseName(const std::wstring& outputPath)
{
    const std::size_t separator = outputPath.find_last_of(L"\\/");
    const std::size_t from = separator == std::wstring::npos ? 0 : separator + 1;
    const std::size_t dot = outputPath.find_last_of(L'.');
    // Unlike PickupBasePath, a file name without a dot gives an empty text here, not the name
    // itself. The second test keeps a dot in a folder name from being taken for the extension.
    if (dot == std::wstring::npos || dot < from)
        return {};
    return outputPath.substr(from, dot - from);
}

int ScaleDenominator(double drawingScale)
{
    // The cast cuts off the fraction, so the small addition saves a scale that lies just under a
    // whole number: 49.995 gives 50, whereas 49.98 still gives 49.
    return static_cast<int>(drawingScale + 0.01);
}

std::wstring DrawingListRow(const PickupItem& source, int system, const PickupSettings& settings,
                            double drawingScale, const host::Point3d& frameOrigin)
{
    const bool riser = source.riserMark != 0;
    // A riser with mark 1 needs riser flag 1 or 2 and a set output mark; one with mark 2 needs
    // flag 2 and no output mark. With flag 0 no riser gets a row. The empty text adds nothing to
    // the list, so callers need no test.
    if (source.riserMark == 1 &&
        !((settings.riserFlag == 1 || settings.riserFlag == 2) && source.outputMark != 0))
        return {};
    if (source.riserMark == 2 && settings.riserFlag != 2)
        return {};
    // The conversion to sheet coordinates works on a copy. Changing the source would shift the
    // check polylines and the check list, which read the same records later in model coordinates.
    PickupItem item = source;
    const bool debug = settings.debugDrawing == 1;
    if (!debug)
        for (auto [x, y] : {std::pair{&item.startX, &item.startY}, std::pair{&item.endX, &item.endY}}) {
            const host::Point3d sheet =
                ListSheetPoint({*x, *y, 0.0}, settings, drawingScale, frameOrigin);
            *x = sheet.x;
            *y = sheet.y;
        }
    const bool pointForm = riser || item.IsPointItem();
    // The list tells only whether the item is a riser: marks 1 and 2 both come out as 1.
    const int riserColumn = riser ? 1 : item.riserMark;
    // Both forms fill four columns; a point leaves the last two empty, so the columns after it
    // stay in place.
    const std::wstring ends =
        pointForm ? host::Format(L"%.3lf,%.3lf,,", item.startX, item.startY)
                  : host::Format(L"%.3lf,%.3lf,%.3lf,%.3lf", item.startX, item.startY, item.endX,
                                 item.endY);
    // Both heads fill nine columns. The normal one starts with the constant 000 and leaves the
    // fifth and ninth empty, where the debug one puts the kind name and the SC03 name. The middle
    // part brings its own leading comma, so neither head may end its ninth column with one.
    const std::wstring head =
        debug ? host::Format(L"[%d] %d,%s,%s,%s,%s,%s,%s,%s,%s", system, item.classCode,
                             item.className, item.scaleText, item.constructionClass, item.kindName,
                             item.size1, item.size2, item.size3, item.sc03Name)
              : host::Format(L"000,%s,%s,%s,,%s,%s,%s,", item.className, item.scaleText,
                             item.constructionClass, item.size1, item.size2, item.size3);
    const std::wstring middle =
        host::Format(L",%.3lf,%d,%d,%d,%s,%s,%d,%s,", item.lengthM, item.quantity, riserColumn,
                     item.spareInt, item.spareText1, debug ? item.sc03NameAgain : std::wstring(),
                     item.routeCode, item.spareText2);
    const std::wstring tail = host::Format(
        L",%s,%s,%s,%s,%.3lf,%.3lf,%s,%s,%s\r\n", item.spareTexts3To6[0], item.spareTexts3To6[1],
        item.spareTexts3To6[2], item.spareTexts3To6[3], item.lowerLevel, item.upperLevel,
        item.typeCode, item.spareText7, item.spareText8);
    return head + middle + ends + tail;
}

int WriteDrawingList(const std::wstring& path)
{
    PickupState& state = Pickup();
    if (state.imageMode) {
        // The rows go to the per-layout lists, written once the wiring has been picked up.
        KeepImageItemRows();
        if (state.settings.debugDrawing == 1)
            DrawCheckPolylines();
        return 0;
    }
    std::wstring text = ListHeader() + ListDrawingLine(state);
    for (std::size_t system = 0; system < state.outputOrder.size(); ++system)
        for (int item : state.outputOrder[system])
            text += DrawingListRow(state.items[static_cast<std::size_t>(item)],
                                   static_cast<int>(system), state.settings, state.drawingScale,
                                   state.frameOrigin);
    // With wiring in the drawing no file is written here. The text moves into the state, and
    // routeRowsWritten tells the wiring pass that pipe rows precede its own; `text` must not be
    // used after the move.
    if (state.wiringPresent) {
        state.routeRowsWritten = true;
        state.openListText = std::move(text);
    } else if (WriteListFile(path, text) != 0) {
        // A failed write returns before the check polylines are drawn.
        return -1;
    }
    if (state.settings.debugDrawing == 1)
        DrawCheckPolylines();
    return 0;
}

std::wstring DrawingListHead()
{
    return ListHeader() + ListDrawingLine(Pickup());
}

int WriteListText(const std::wstring& path, const std::wstring& text)
{
    return WriteListFile(path, text);
}

int WriteCheckList(const std::wstring& path)
{
    const PickupState& state = Pickup();
    std::wstring text = ListHeader() + ListDrawingLine(state);
    // Unlike the drawing list, this takes every item: no riser rule drops a row, the riser mark is
    // written as stored, and the length has one decimal instead of three.
    for (const PickupItem& item : state.items) {
        const bool pointForm = item.riserMark != 0 || item.IsPointItem();
        const std::wstring ends =
            pointForm ? host::Format(L"%.3lf,%.3lf,,", item.startX, item.startY)
                      : host::Format(L"%.3lf,%.3lf,%.3lf,%.3lf", item.startX, item.startY,
                                     item.endX, item.endY);
        text += host::Format(L"%d,%s,%s,%s,%s,%s,%s,%s,%s,%.1lf,%d,%d,%d,%s,%s,%d,%s,",
                             item.classCode, item.className, item.scaleText,
                             item.constructionClass, item.kindName, item.size1, item.size2,
                             item.size3, item.sc03Name, item.lengthM, item.quantity,
                             item.riserMark, item.spareInt, item.spareText1, item.sc03NameAgain,
                             item.routeCode, item.spareText2) +
                ends +
                host::Format(L",%s,%s,%s,%s,%.3lf,%.3lf,%s,%s,%s\r\n", item.spareTexts3To6[0],
                             item.spareTexts3To6[1], item.spareTexts3To6[2],
                             item.spareTexts3To6[3], item.lowerLevel, item.upperLevel,
                             item.typeCode, item.spareText7, item.spareText8);
    }
    return WriteListFile(path, text);
}

std::optional<std::wstring> PerLayoutListPath(const std::wstring& basePath,
                                              const std::wstring& layoutName)
{
    // A colon is refused as well, since Windows reads it as part of a drive or stream name. An
    // accepted layout "A1" with base "C:\a\plan" gives "C:\a\plan-A1.csv".
    if (layoutName.find_first_of(L"\\/:") != std::wstring::npos ||
        layoutName.find(L"..") != std::wstring::npos) {
        host::Print(host::Format(
            L"\nレイアウト名 ( %s ) はファイル名に使えないため、一覧を書きません。\n", layoutName));
        return std::nullopt;
    }
    return host::Format(L"%s-%s.csv", basePath, layoutName);
}

std::string ListFileBytes(const std::wstring& text)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    for (wchar_t c : text) {
        // Escaping has to come before encoding, because afterwards the original character can no
        // longer be told. The code has at least four upper-case hexadecimal digits: U+00E9, when
        // CP932 lacks it, is written as "\U+00E9".
        if (IsUnmappable(c))
            escaped += host::Format(L"\\U+%04X", static_cast<unsigned>(c));
        else
            escaped.push_back(c);
    }
    auto bytes = host::Encode(escaped, host::TextEncoding::Cp932);
    return bytes ? std::move(*bytes) : std::string();
}

}  // namespace kxplot

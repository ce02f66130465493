// The interactive break-mark commands.
#include "tarvo/routeedit/hidden/break_mark_commands.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/routeedit/hidden/break_mark_placement.h"
#include "tarvo/routeedit/hidden/break_mark_symbols.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"

#include "host/base/status.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// Prompts the user for break marks and places them, in a single-line mode and a double-line mode.
// Each mode loops until the user cancels, a step fails or M is typed, and its result tells
// BreakMarkCommand whether to start the other mode. The chosen symbol is a local of the running
// mode, so it carries over from one mark to the next but is lost on a switch. Picked points become
// a route piece through BreakMark_PickEntity; the geometry and the insertion are left to the
// placement functions.
constexpr wchar_t kNoSingleLineRoute[] = L"\n単線経路端点が指定されていません。\n";
constexpr wchar_t kNoDoubleLineRoute[] = L"\n複線経路端点が指定されていません。\n";

// kind starts as Cancelled, so an empty braced return means a cancel. point is meaningful only
// with Point, and keyword only with Keyword.
struct BreakPointAnswer {
    enum Kind { Point, Keyword, Cancelled } kind = Cancelled;
    host::Point3d point;
    std::wstring keyword;
};

// A point or one of the keywords (given as "S H P"; shown and returned alike).
BreakPointAnswer AskBreakPoint(const wchar_t* prompt, const std::wstring& keywords)
{
    host::PromptOptions options;
    options.prompt = prompt;
    // "S H P" becomes "S H P _S H P": the same names on both sides of the underscore, so the
    // returned keyword can be compared and used as a symbol name directly.
    options.keywords = keywords + L" _" + keywords;
    // Any status other than a point, a keyword or a cancel asks again.
    for (;;) {
        const host::Answer<host::Point3d> answer = host::PromptPoint(options);
        if (answer.status == host::Status::Normal)
            return {BreakPointAnswer::Point, answer.value, {}};
        if (answer.status == host::Status::Keyword)
            return {BreakPointAnswer::Keyword, {}, answer.keyword};
        if (answer.status == host::Status::Cancel)
            return {};
    }
}

bool BreakQmToolSwitch()
{
    return tarvo::Contains(tarvo::ReadOption(L"QMTOOL"), L"ON");
}

// The pick's return code can be dropped because BreakMark_PickEntity clears the id first and
// leaves it null on failure; callers test IsNull.
host::ObjectId BreakRouteAt(const host::Point3d& point)
{
    host::ObjectId id;
    (void)BreakMark_PickEntity(point, id);
    return id;
}

}  // namespace

BreakMarkModeEnd BreakMark_PlaceSingle(bool switchAllowed)
{
    const std::wstring folder = BreakMarkSymbolFolder();
    if (folder.empty())
        return BreakMarkModeEnd::Ended;
    std::wstring symbol = SingleLineBreakSymbol(tarvo::GetHideMarkType());
    double scale = 1.0;
    (void)KxComn_GetScale(&scale);
    const wchar_t* prompt =
        switchAllowed ? L"\n経路端点を指定 または [記号(S)/記号(H)/記号(P)/複線ﾓｰﾄﾞ切替(M)]:"
                      : L"\n経路端点を指定 または [記号(S)/記号(H)/記号(P)]:";
    const std::wstring keywords = switchAllowed ? L"S H P M" : L"S H P";
    for (;;) {
        tarvo::PostActivateToDocument();
        const BreakPointAnswer answer = AskBreakPoint(prompt, keywords);
        if (answer.kind == BreakPointAnswer::Cancelled)
            return BreakMarkModeEnd::Ended;
        if (answer.kind == BreakPointAnswer::Keyword) {
            if (answer.keyword == L"M")
                return BreakMarkModeEnd::Switch;
            // The keyword text is itself the symbol name. It applies from the next point on and
            // stays until another one is typed.
            symbol = answer.keyword;
            continue;
        }
        host::ObjectId route = BreakRouteAt(answer.point);
        if (route.IsNull()) {
            host::Print(kNoSingleLineRoute);
            continue;
        }
        if (!IsSingleLineRoutePiece(route))
            continue;
        std::vector<host::Point3d> ends;
        (void)KxComn_GetConnectPoint(route, ends, KXCONECT_LAYER.c_str(), nullptr);
        // Two connection points are needed to give the mark a direction; with fewer the mode ends
        // instead of asking again.
        if (ends.size() < 2)
            return BreakMarkModeEnd::Ended;
        // Radians from the first connection point to the second: (0,0) and (10,10) give about
        // 0.785. atan2 also handles a vertical piece, where a plain quotient would divide by zero.
        const double rotation = std::atan2(ends[1].y - ends[0].y, ends[1].x - ends[0].x);
        // Z is not among this mode's keywords, so it can only come from SingleLineBreakSymbol.
        const double stretch = symbol == L"Z" ? scale : 0.0;
        if (PlaceBreakSymbol(folder, symbol, stretch, answer.point, rotation, scale, route) !=
            BreakSymbolPlacing::Placed)
            return BreakMarkModeEnd::Ended;
    }
}

BreakMarkModeEnd BreakMark_PlaceDouble(bool switchAllowed)
{
    const std::wstring folder = BreakMarkSymbolFolder();
    if (folder.empty())
        return BreakMarkModeEnd::Ended;
    std::wstring symbol = L"D";
    const wchar_t* firstPrompt = switchAllowed
                                     ? L"\n１点目を指定 または [記号(D)/記号(Z)/単線ﾓｰﾄﾞ切替(M)]:"
                                     : L"\n１点目を指定 または [記号(D)/記号(Z)]:";
    const wchar_t* secondPrompt = switchAllowed
                                      ? L"\n２点目を指定 または [記号(D)/記号(Z)/単線ﾓｰﾄﾞ切替(M)]:"
                                      : L"\n２点目を指定 または [記号(D)/記号(Z)]:";
    const std::wstring keywords = switchAllowed ? L"D Z M" : L"D Z";
    for (;;) {
        tarvo::PostActivateToDocument();
        const BreakPointAnswer first = AskBreakPoint(firstPrompt, keywords);
        if (first.kind == BreakPointAnswer::Cancelled)
            return BreakMarkModeEnd::Ended;
        if (first.kind == BreakPointAnswer::Keyword) {
            if (first.keyword == L"M")
                return BreakMarkModeEnd::Switch;
            symbol = first.keyword;
            continue;
        }
        const host::ObjectId atFirst = BreakRouteAt(first.point);
        // Done before the second point is asked, so that a keyword typed at that prompt overrides
        // the symbol found here.
        if (!atFirst.IsNull())
            symbol = DoubleLineBreakSymbol(atFirst, false, symbol);
        BreakPointAnswer second;
        // A symbol keyword at this prompt keeps the first point and asks only for the second one
        // again.
        for (;;) {
            second = AskBreakPoint(secondPrompt, keywords);
            if (second.kind != BreakPointAnswer::Keyword)
                break;
            if (second.keyword == L"M")
                return BreakMarkModeEnd::Switch;
            symbol = second.keyword;
        }
        if (second.kind == BreakPointAnswer::Cancelled)
            return BreakMarkModeEnd::Ended;
        // Points this close give no usable direction or width, so the pair is dropped and a new
        // first point asked: (0,0) and (0.6,0.6) are about 0.85 apart and are refused.
        if (std::hypot(second.point.x - first.point.x, second.point.y - first.point.y) < 1.0)
            continue;
        // The second point is looked at only when nothing lay at the first; an entity found there
        // is kept even if it then lacks KX_ATTR data.
        const host::ObjectId route = atFirst.IsNull() ? BreakRouteAt(second.point) : atFirst;
        if (route.IsNull() || !hostutil::HasXData(route, L"KX_ATTR")) {
            host::Print(kNoDoubleLineRoute);
            return BreakMarkModeEnd::Ended;
        }
        // No reference point is given, so the plan finds one itself when it needs an oriented
        // variant.
        const DoubleBreakMark mark =
            PlanDoubleBreakMark(folder, symbol, first.point, second.point, route, std::nullopt);
        if (!PlaceDoubleBreakMark(folder, mark, route))
            return BreakMarkModeEnd::Ended;
        if (BreakQmToolSwitch())
            continue;
        host::PromptOptions third;
        third.prompt = L"\n３点目を指定:";
        const host::Answer<host::Point3d> answer = host::PromptPoint(third);
        // Any answer but a point, a cancel included, only skips the second mark. The first one
        // stays and the loop goes on to the next pair.
        if (answer.status != host::Status::Normal)
            continue;
        // The half turn makes the second mark face the first. Without a meeting point no second
        // mark is drawn and the mode continues.
        if (const auto at = SecondBreakMarkPoint(mark, first.point, second.point, answer.value))
            if (!PlaceDoubleBreakMark(folder, mark, route, 180.0, at))
                return BreakMarkModeEnd::Ended;
    }
}

void BreakMarkCommand()
{
    // Double-line mode comes first. Each Switch flips the flag, and Ended from either mode leaves
    // the loop.
    bool doubleLine = true;
    while ((doubleLine ? BreakMark_PlaceDouble(true) : BreakMark_PlaceSingle(true)) ==
           BreakMarkModeEnd::Switch)
        doubleLine = !doubleLine;
}

void BreakMarkDoubleCommand()
{
    (void)BreakMark_PlaceDouble(false);
}

void BreakMarkSingleCommand()
{
    (void)BreakMark_PlaceSingle(false);
}

// Writing the pipe calculator's size onto the drawing: the start piece, the runs towards its two
// ends, and the size texts of pipes and fittings.
#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/checktext/size_check_text.h"
#include "AddIn/KxKXCAL/commands/pipe_calculator.h"
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/prompts.h"

#include <algorithm>
#include <vector>

namespace kxcal {
namespace {

constexpr wchar_t kPickStartPiece[] = L"\nサイズ設定を行う開始図形を指示:";
constexpr wchar_t kNoPieceEnds[] = L"\n図形始終点の取得に失敗しました";

// The start piece: the pre-picked one of a direct run (the switch is used up), else a pick.
bool StartPiece(host::ObjectId& piece)
{
    CalModuleState& state = ModuleState();
    // The switch and the pre-picked piece are cleared before the null check, so a direct run is
    // used up even when it holds no piece. The dialog loop calls this again for the next size, and
    // that call then prompts for a pick.
    if (state.directRun) {
        piece = state.prePicked;
        state.directRun = false;
        state.prePicked = {};
        state.directRepeatGuard = false;
        return !piece.IsNull();
    }
    const host::Answer<host::Pick> answer = host::PickEntity({.prompt = kPickStartPiece});
    if (answer.status != host::Status::Normal)
        return false;
    piece = answer.value.entity;
    return true;
}

// A piece that takes the size as its S120: one with a pipe kind. The main plug-in's fittings
// (part names "RB...") carry their route's pipe kind too; they take the size into SSP1 instead.
bool IsStraightPipe(const cKXCAL_ComFunc& calc, host::ObjectId piece)
{
    return calc.HasPipeKind(piece) && !PartName(piece).starts_with(L"RB");
}

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// With size 65, "50x40x50" becomes "65x40x65" when the run passes straight through, and "50x65x50"
// when the run enters by the branch. A value of one or two parts, such as "50x40", gives "65x65"
// either way.
std::wstring TeeSizeText(const std::wstring& value, const std::wstring& size, bool straight)
{
    if (host::Trim(value).empty())
        return {};
    const std::vector<std::wstring> parts = host::Split(value, L"x");
    std::vector<std::wstring> result;
    if (straight) {
        result.push_back(size);
        // Copies only the parts strictly between the first and the last. Comparing i + 1 with the
        // count avoids the unsigned wrap that size() - 1 would give on an empty list.
        for (std::size_t i = 1; i + 1 < parts.size(); ++i)
            result.push_back(parts[i]);
        result.push_back(size);
    } else if (parts.size() >= 3) {
        result = {parts[0], size, parts[0]};
    } else {
        result = {size, size};
    }
    return host::Join(result, L"x");
}

bool RunPassesStraightThrough(host::ObjectId fitting, const host::ObjectIdList& run)
{
    host::ObjectIdList linked;
    if (CalMain_GetLinkRoot(0, fitting, linked) == 0)
        return false;
    // Each linked piece is counted once. A piece listed twice among the links would otherwise look
    // like two run pieces and pass for a straight run.
    host::ObjectIdList inRun;
    for (const host::ObjectId id : linked)
        if (Contains(run, id) && !Contains(inRun, id))
            inRun.push_back(id);
    if (inRun.size() >= 2)
        return true;
    host::Point3d start, end;
    if (inRun.size() != 1 || !CalComn_GetPieceEndsWorld(inRun.front(), start, end))
        return false;
    // With one run piece at the fitting, the route may still go straight on into a piece outside
    // the run. Links of route kind 0 and pieces without readable ends cannot show that and are
    // passed over.
    for (const host::ObjectId other : linked) {
        host::Point3d otherStart, otherEnd;
        if (other == inRun.front() || CalMain_GetRootKind(other) == 0 ||
            !CalComn_GetPieceEndsWorld(other, otherStart, otherEnd))
            continue;
        if (CalGeom_ParallelRelation(start, end, otherStart, otherEnd) != 0)
            return true;
    }
    return false;
}

// Pieces are written independently: a failed write is ignored and the loop goes on to the next
// piece.
void WritePipeSizeToRun(cKXCAL_ComFunc& calc, const host::ObjectIdList& run, double size)
{
    std::wstring suffix;
    double height = 0.0, widthFactor = 0.0;
    (void)calc.GetSizeTextParams(suffix, height, widthFactor);
    // %g drops trailing zeros: 50.0 is written as "50" and 32.5 as "32.5". The suffix goes only
    // into the check text, so the stored S120 and SSP1 values stay bare numbers.
    const std::wstring sizeText = host::Format(L"%g", size);
    const std::wstring checkText = sizeText + suffix;
    for (const host::ObjectId piece : run) {
        if (CalMain_GetRootKind(piece) == 0)
            continue;
        if (IsStraightPipe(calc, piece)) {
            // The check text follows only a stored S120, so it never shows a size the piece did
            // not take.
            if (calc.SetXDataValue(piece, L"S120", sizeText, kAttributeApp))
                (void)CalComn_WriteSizeCheckText(piece, checkText, height, widthFactor, L"");
            continue;
        }
        // Fittings of this class get the same size at both ends, for example "50x50", whatever
        // their SSP1 held before.
        if (calc.GetRouteKindClass(piece) == 1) {
            (void)calc.SetXDataValue(piece, L"SSP1", sizeText + L"x" + sizeText, kAttributeApp);
            continue;
        }
        std::wstring value;
        if (CalMain_GetAttData(piece, L"SSP1", value) == 0)
            continue;
        // Straightness is judged against the current run only, not against the run towards the
        // other end.
        const std::wstring text =
            TeeSizeText(value, sizeText, RunPassesStraightThrough(piece, run));
        if (!text.empty())
            (void)calc.SetXDataValue(piece, L"SSP1", text, kAttributeApp);
    }
}

bool ApplyPipeSize(cKXCAL_ComFunc& calc, double size)
{
    host::ObjectId piece;
    if (!StartPiece(piece))
        return false;
    if (!calc.IsSingleLineRoute(piece)) {
        host::Print(LoadText(res::kSingleLineOnly));
        (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
        return false;
    }
    host::Point3d start, end;
    if (!CalComn_GetPieceEndsWorld(piece, start, end)) {
        host::Print(kNoPieceEnds);
        return false;
    }
    // One search per end, each with fresh lists. A search that returns 0 skips that side only, and
    // the function still returns true, so the caller redraws.
    for (const host::Point3d& towards : {start, end}) {
        host::ObjectIdList run, further;
        if (CalMain_RootSearch(1, 1, 1, piece, {}, towards, 0, &run, &further) == 0)
            WritePipeSizeToRun(calc, run, size);
    }
    return true;
}

}  // namespace kxcal

// The catch-basin section command: the dialog, the picks and the run.
#include "tarvo/routeedit/section/box_section_command.h"

#include "tarvo/common/records/frame_records.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/routeedit/section/basin_route_walk.h"
#include "tarvo/routeedit/section/basin_section_layout.h"
#include "tarvo/routeedit/section/box_section_state.h"
#include "tarvo/routeedit/section/section_m_dialog.h"

#include "hostutil/commands_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/coded_value.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/selection.h"
#include "host/editor/command_line.h"
#include "host/editor/sysvars.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace basin = tarvo::section::basin;

constexpr wchar_t kBoxToolCommand[] = L"KX_BOX_TOOL";
constexpr wchar_t kPickStartBasinPrompt[] = L"\r\n描きだし基準桝を選択してください。:";
constexpr wchar_t kSelectBasinRangePrompt[] = L"\r\n桝断面生成範囲を選択してください。:";
// ERRNO after a pick answered with Enter.
constexpr int kBasinPickEnterErrno = 52;

void SendBoxTool()
{
    (void)hostutil::SendCommandLine(kBoxToolCommand, true, true, false);
}

void SetBasinHighlight(host::ObjectId part, bool on)
{
    // Accepting a null id lets PickStartBasin switch off the remembered part before there is one.
    if (!part.IsNull())
        (void)host::Redraw(part, static_cast<int>(on ? host::RedrawMode::Highlight
                                                     : host::RedrawMode::Unhighlight));
}

// The state from the dialog's texts and the level record's values.
void TakeBoxSectionValues(const CSectionMDlg& dialog, const std::wstring& groundDifference,
                          const std::wstring& seaLevelDifference)
{
    basin::BoxSectionState& state = basin::BoxSections();
    // Directions 1 and 3 grow along -x, all others along +x.
    state.directionSign =
        dialog.SectionDirection == 1 || dialog.SectionDirection == 3 ? -1 : 1;
    state.direction = state.directionSign;
    state.horizontalScale = host::WtoF(dialog.m_horizontalText);
    state.verticalScale = host::WtoF(dialog.m_verticalText);
    state.textHeight = host::WtoF(dialog.m_textHeightText) * 100;
    state.charPitch = host::WtoF(dialog.m_charPitchText) * 100;
    // Height and pitch carry the same factor of 100, so it cancels out: a pitch of 4 and a height
    // of 5 give 0.8. A zero height falls back to 0.8 instead of dividing by it.
    state.widthFactor = state.textHeight != 0.0 ? state.charPitch / state.textHeight : 0.8;
    state.linePitch = host::WtoF(dialog.m_linePitchText) * 100;
    state.benchmark = host::WtoF(dialog.m_benchmarkText);
    // Needs the vertical scale set above. The sign turns round: a difference of 0.3 at scale 100
    // gives -30.
    state.groundOffset = -host::WtoF(groundDifference) * state.verticalScale;
    // Kept in both forms: the layout prints levels with the unscaled value and places points with
    // the scaled one.
    state.seaOffsetUnscaled = host::WtoF(seaLevelDifference);
    state.seaOffset = state.seaOffsetUnscaled * state.verticalScale;
}

// Asks for SM01 just as SelectBasinRange does for its basins, so equipment without it can't start
// a section.
bool IsStartBasin(host::ObjectId part)
{
    const std::wstring name = tarvo::PartNameOf(part);
    return host::StartsWithCaseless(name, L"KK") && !GetBasinSM01(part).empty();
}

}  // namespace

void PickStartBasin(host::ObjectId& part, host::Point3d& picked, const std::wstring& prompt)
{
    // Cleared first, so that leaving by Esc returns a null part; picked is then left as the caller
    // passed it.
    part = {};
    host::ObjectId remembered;
    host::Point3d rememberedPoint;
    host::PromptOptions options;
    options.prompt = prompt;
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (answer.status == host::Status::Normal) {
            if (answer.value.entity.IsNull())
                continue;
            // The old part goes off before the new one goes on. In the other order, picking the
            // same part twice would leave it without its highlight.
            SetBasinHighlight(remembered, false);
            remembered = answer.value.entity;
            rememberedPoint = answer.value.point;
            SetBasinHighlight(remembered, true);
            continue;  // the user may pick again
        }
        // Enter and a missed pick both arrive as an error, and only ERRNO tells them apart. Enter
        // before any pick returns a null part, which the command takes as the end.
        if (answer.status == host::Status::Error &&
            host::GetVarInt(L"ERRNO") != kBasinPickEnterErrno)
            continue;  // a pick that hit nothing
        SetBasinHighlight(remembered, false);
        if (answer.status == host::Status::Error) {  // Enter
            part = remembered;
            picked = rememberedPoint;
        }
        return;
    }
}

void SelectBasinRange(host::ObjectIdList& parts, const std::wstring& prompt)
{
    parts.clear();
    host::Print(prompt);
    const host::CodedList filter{{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    const host::Result<host::SelectionSet> set = host::SelectionSet::Select(L"", &filter);
    if (!set)
        return;  // cancelled
    for (const host::ObjectId id : set->Ids()) {
        // The filter names two applications, so each entity is still checked for a KX_LINK record
        // of its own.
        const auto link = hostutil::XDataStrings(id, L"KX_LINK");
        if (!link || link->empty())
            continue;
        host::StringList fields;
        if (KxComn_GetSplitString((*link)[0].c_str(), fields, nullptr, L"|") != 0 ||
            fields.empty())
            continue;
        // The first field of the record's first string decides: 0 is kept only with an SM01 text,
        // 1 is kept as it is, and anything else is left out. A string beginning with 1| is
        // therefore a pipe piece.
        if (host::EqualCaseless(fields[0], L"0")) {
            if (!GetBasinSM01(id).empty())
                parts.push_back(id);
        } else if (host::EqualCaseless(fields[0], L"1")) {
            parts.push_back(id);
        }
    }
}

// The order is fixed: the selection comes in no useful order until the walk has sorted it, the
// layout fills BoxSections() from that, and the drag draws from BoxSections() and empties its item
// lists.
int BuildBasinSection(host::ObjectId startBasin, const host::ObjectIdList& parts)
{
    host::ObjectIdList ordered;
    WalkBasinRoute(startBasin, parts, ordered);
    LayoutBasinSection(ordered);
    return PlaceBasinSection();
}

void BoxSectionCommand()
{
    std::wstring groundDifference, groundHeight, seaLevelDifference;
    (void)KxceComn_GetLevel(&groundDifference, &groundHeight, &seaLevelDifference);
    int answer = 0;
    basin::BoxSectionState& state = basin::BoxSections();
    {
        // The block ends the dialog's life before the first pick; by then its values have been
        // copied into the state.
        CSectionMDlg dialog;
        answer = RunSectionMDlg(dialog, groundHeight);
        if (answer != host::kIdOk) {
            SendBoxTool();
            return;
        }
        // Must come before the values are taken, which it would otherwise erase. It also empties
        // the item lists the layout adds to. A cancelled dialog returns earlier and leaves the
        // state alone.
        state = basin::BoxSectionState{};  // every run starts afresh
        TakeBoxSectionValues(dialog, groundDifference, seaLevelDifference);
    }
    host::ObjectId start;
    host::Point3d picked;
    PickStartBasin(start, picked, kPickStartBasinPrompt);
    if (start.IsNull() || !IsStartBasin(start))
        return;
    host::ObjectIdList parts;
    SelectBasinRange(parts, kSelectBasinRangePrompt);
    if (parts.empty())
        return;
    // Any other result, such as a cancelled drag, ends the command without reopening the tool, as
    // do the two early returns above.
    if (BuildBasinSection(start, parts) == 0)
        SendBoxTool();
}

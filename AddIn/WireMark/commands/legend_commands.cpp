/*
 * Draws a pattern's legend and reads the names back from a placed one, with the hand-over block as
 * the exchange point with the pattern palette. Each command reports its outcome to the palette by
 * a window message.
 */
#include "AddIn/WireMark/commands/legend_commands.h"

#include "AddIn/WireMark/app/strings.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/commands/wire_count_handover.h"
#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/placement/draw_josu.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"

#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace wiremark {

namespace {

void TellPalette(unsigned message, int wParam)
{
    // The palette may have been closed meanwhile; then the message is dropped.
    const host::WindowHandle palette = Handover().patternPalette;
    if (palette.Exists())
        (void)host::Send(palette, message, static_cast<host::WParam>(wParam), 0);
}

void SendDoneCommand()
{
    TellPalette(host::msg::kCommand, kLegendDoneCommand);
}

}  // namespace

void DrawNoteCommand()
{
    EndPlacement();
    const WireCountHandover& handover = Handover();
    if (handover.pattern == nullptr)
        return;
    auto legend = std::make_unique<CDrawJosu>(kLegendMode, nullptr);
    if (!legend->Create())
        return;
    // The pattern and the linetype names are passed as pointers, so both must outlive the drag.
    legend->pattern = handover.pattern;
    legend->linetypeNames = &WireLinetypeTable().names;
    legend->noteProject = handover.legendProject;
    legend->notePattern = handover.pattern->name;
    legend->globalScale = KxComn_GetGlobalScale();
    (void)legend->Place();
    // The drag object is destroyed before the palette hears that the legend is done.
    legend.reset();
    SendDoneCommand();
}

void GetNoteCommand()
{
    for (;;) {
        const host::Answer<host::Pick> pick =
            host::PickEntity({.prompt = LoadText(res::kPickLegendPrompt)});
        if (pick.status == host::Status::Cancel) {
            SendDoneCommand();
            return;
        }
        // A pick that hit nothing and an entity without the legend record both end as nullopt, so
        // both are refused and asked again.
        const std::optional<host::StringList> names =
            pick.status == host::Status::Normal
                ? hostutil::XDataStrings(pick.value.entity, L"KX_WIREMARK")
                : std::nullopt;
        if (!names) {
            host::Print(LoadText(res::kNotALegend));
            continue;
        }
        // The names are stored before the message goes out, so the palette finds them when it
        // reacts. A missing name becomes empty, which also clears the one from an earlier pick.
        Handover().legendProject = !names->empty() ? (*names)[0] : std::wstring();
        Handover().legendPattern = names->size() > 1 ? (*names)[1] : std::wstring();
        TellPalette(kOpenLegendProjectMessage, 0);
        return;
    }
}

}  // namespace wiremark

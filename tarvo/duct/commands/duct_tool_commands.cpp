// The duct palette's one-shot tools.
#include "tarvo/common/windows/palette_buttons.h"
#include "tarvo/duct/commands/duct_tool_commands.h"

#include "tarvo/common/files/project_file.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/fitting_accessors.h"
#include "tarvo/duct/commands/duct_command_ids.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_palette_host.h"
#include "tarvo/duct/commands/duct_part_checks.h"
#include "tarvo/duct/commands/hopper_incline.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_attr_settings.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/palette/duct_view_picks_merge.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/commands.h"
#include "hostutil/drag/drag_data.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/ui/dialogs.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <vector>

namespace tarvo::duct {
namespace {

constexpr int kLocateNormal = 5100;
// The duct route attribute settings (DuctRootAttr.Ini).
constexpr int kHopperRouteAttributes = 2;

bool IsLibraryPathSeparator(wchar_t c)
{
    return c == L'\\' || c == L'/';
}

void ShowToolRefusal(unsigned textId, host::MessageBoxIcon icon)
{
    (void)host::ShowMessageBox({}, LoadText(textId), LoadText(res::kCaption),
                               host::MessageBoxButtons::Ok, icon);
}

// The pick accepts any part with a link record, whatever its kind. CheckHopperElbow sorts out the
// wrong ones afterwards, so the user is told the reason.
int IsLinkedForHopperPick(host::ObjectId picked)
{
    return LinkFieldsOf(picked).has_value() ? 1 : 0;
}

// The palette object and its window are tested separately, since the object can be there while its
// window is not.
bool DuctPaletteWindowExists()
{
    const CDuctView* palette = DuctPalette();
    return palette != nullptr && palette->Handle().Exists();
}

}  // namespace

// Turns a path into one that starts at the library folder. With the folder "D:\Parts\", the path
// "D:\Parts\Duct\.\a.dwg" becomes "\Duct\a.dwg". A path that is already relative is only
// normalised.
std::optional<std::wstring> LibraryRelativePath(std::wstring_view path,
                                                std::wstring_view libraryFolder)
{
    std::wstring rest(path);
    std::wstring folder(libraryFolder);
    while (!folder.empty() && IsLibraryPathSeparator(folder.back()))
        folder.pop_back();
    // The character after the folder name must be a separator, otherwise "D:\Parts2\a.dwg" would
    // be cut as if it lay in "D:\Parts". It stays whole instead and is refused below for its
    // colon. The size test keeps the index in range.
    if (!folder.empty() && rest.size() > folder.size() &&
        host::StartsWithCaseless(rest, folder) && IsLibraryPathSeparator(rest[folder.size()]))
        rest.erase(0, folder.size());
    if (rest.empty())
        return std::nullopt;
    // Two separators at the start name a root of their own (a server share).
    if (rest.size() >= 2 && IsLibraryPathSeparator(rest[0]) && IsLibraryPathSeparator(rest[1]))
        return std::nullopt;
    std::wstring result;
    std::wstring name;
    // Empty names, from a leading or doubled separator, and "." are dropped, while ".." refuses
    // the whole path. Each kept name is written with a backslash before it, so forward slashes
    // disappear as well.
    const auto takeName = [&]() -> bool {
        if (name == L"..")
            return false;
        if (!name.empty() && name != L".")
            result += L"\\" + name;
        name.clear();
        return true;
    };
    for (const wchar_t c : rest) {
        if (c == L':')
            return std::nullopt;  // a drive, or a stream name: never inside the library
        if (IsLibraryPathSeparator(c)) {
            if (!takeName())
                return std::nullopt;
            continue;
        }
        name += c;
    }
    // No separator follows the last name, so it is taken here. A path of nothing but separators
    // and dots, such as "\.", leaves an empty result and is refused.
    if (!takeName() || result.empty())
        return std::nullopt;
    return result;
}

void QueueAfterMerge()
{
    host::Document* document = host::DocumentManager::Get().Current();
    // The window test matters because rebuilding the sections can open a missing palette by way of
    // DuctView_DrawSections, and a merge should not bring it up.
    if (CSecCtrl::GetLinkedRole(document) == CSecCtrl::kPlanWithSectionsRole &&
        DuctPaletteWindowExists())
        (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", false, true, false);
    // No module of the suite registers the 3D rebuild: it is asked for only when one does, so
    // the merge never ends in an unknown command.
    if (host::CommandStack::Get().Find(L"KX_REMAKE3D") != nullptr)
        (void)ApiComn_sendCommand(L"KX_REMAKE3D", false, true, false);
    (void)ApiComn_sendCommand(L"KX_MERGE_ROUTE_PARTS", false, true, false);
}

}  // namespace tarvo::duct

void DuctView_ApplyHandedOverPart()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    DuctCommandValues& values = DuctCommands();
    // The path is copied and the pending values are cleared before any test, so a hand-over is
    // used up even when it is refused and cannot be applied by a later call.
    const std::wstring path = values.pendingPartPath;
    values.pendingPartPath.clear();
    values.pendingPartFolders.clear();
    CDuctView* palette = DuctPalette();
    if (!DuctPaletteWindowExists() || path.empty())
        return;
    const std::optional<std::wstring> inside =
        LibraryRelativePath(path, project::StandardPartsFolder());
    if (!inside) {
        // The loaded text serves as the format string, so it has to keep exactly one placeholder,
        // for a wide string.
        host::Print(host::Format(LoadText(res::kPartPathRefused).c_str(), path.c_str()));
        return;
    }
    // The path is stored before the palette restores its selection, and the draw button is pressed
    // last, when the palette has been given the new part.
    DuctPaletteGlobals().followedPartPath = *inside;
    (void)palette->RestoreSelectionFromPart();
    DuctView_ShowSizeTableInManager();
    tarvo::bar::PressPaletteButton(tarvo::PaletteKind::Duct, commands::kDrawButton);
}

void DuctView_PickHeight()
{
    using namespace tarvo::duct;
    if (!DuctPaletteWindowExists())
        return;
    // The palette's height pick, as its drag menu asks for it; no drag record: no drag runs.
    (void)host::Send(DuctPalette()->Handle(), DRAGMSG_FREE, 0, 0);
}

void DuctView_HopperIncline()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    PostActivateToDocument();
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current())) {
        ShowToolRefusal(res::kSectionStartRefused, host::MessageBoxIcon::Error);
        return;
    }
    host::ObjectId elbow;
    const std::wstring prompt = LoadText(res::kHopperElbowPrompt);
    // A cancelled pick ends the command silently. A refused elbow below ends it too, after a
    // message; the merge command asks for another part instead.
    if (ApiComn_SingleLocate(&elbow, &IsLinkedForHopperPick, prompt.c_str(), 0) != kLocateNormal ||
        elbow.IsNull())
        return;
    if (const unsigned refusal = CheckHopperElbow(elbow); refusal != 0) {
        ShowToolRefusal(refusal, host::MessageBoxIcon::Error);
        return;
    }
    HopperInclineChoice choice;
    // Up to here nothing in the drawing has been changed, so leaving the dialog without a choice
    // needs no undoing.
    if (!AskHopperInclineChoice(DuctCore_IsRoundShape(elbow) != 0, choice))
        return;
    if (DuctOptions().rvmVariant || ReadOption(L"ATTRTRANSFER") == L"ON")
        DuctCore_LoadRouteAttrIni(kHopperRouteAttributes);
    // The palette is ensured after placing, and then two commands are queued: first the 3D refresh
    // of the hopper parts, then the rebuild of the linked sections.
    PlaceHopperInclineFromChoice(elbow, choice);
    (void)DuctView_EnsureDuctPalette();
    (void)ApiComn_sendCommand(L"KX_DUCT_SLOPE_REFRESH3D", false, true, false);
    (void)ApiComn_sendCommand(L"KX_DUCT_RECONST", false, true, false);
}

void DuctView_SlopeRefresh3D()
{
    using namespace tarvo::duct;
    // The 3D suspension is switched on before the loop and off after it, so the loop must not be
    // left early.
    KxceComn_Suspend3D(1, false);
    // The list is only read here and not emptied; running the command again redraws the same
    // parts. Null ids are passed over.
    for (const host::ObjectId part : DuctCommands().hopperParts)
        if (!part.IsNull())
            DuctCore_Draw3DInPlan(part, 2, 1);
    KxceComn_Suspend3D(0, true);
}

void DuctView_MergeRouteParts()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    PostActivateToDocument();
    // Only a refused part leads to another round. A cancelled pick, a part on a locked layer and
    // an attempted merge, successful or not, all end the command.
    for (;;) {
        const auto pick = host::PickEntity({.prompt = LoadText(res::kMergePartPrompt)});
        if (pick.status != host::Status::Normal || pick.value.entity.IsNull())
            return;
        const host::ObjectId part = pick.value.entity;
        if (KxceComn_CheckEntityLayerLock(part, false) != 0)
            return;
        if (const unsigned refusal = CheckMergePart(part); refusal != 0) {
            ShowToolRefusal(refusal, host::MessageBoxIcon::Information);
            continue;
        }
        std::wstring code;
        (void)GetDuctParaValueById(part, LoadText(res::kDoubleProgramKey), code);
        // CheckMergePart lets only two codes through, so a part that is not the elbow must be the
        // reducer. A further code allowed there would need its own branch here.
        const int merged = host::EqualCaseless(host::Trim(code), commands::kMergeElbowCode)
                               ? DuctView_MergeElbowIntoRoute(part, pick.value.point)
                               : DuctView_MergeReducerIntoRoute(part, pick.value.point);
        // A result of 0 means the merge was done; after any other result no follow-up commands are
        // queued.
        if (merged == 0)
            QueueAfterMerge();
        return;
    }
}

// The palette's top levels reloaded for a new route folder, and its four choices restored from the
// folder path of the part it follows.
#include "tarvo/duct/palette/duct_view.h"

#include "tarvo/common/files/duct_readers.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_library_paths.h"
#include "tarvo/duct/palette/duct_use_list.h"
#include "tarvo/duct/palette/duct_view_cascade_lists.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"
#include "host/ui/message.h"

#include <cstddef>
#include <string>

namespace ids = tarvo::duct::duct_view;
namespace ctl = tarvo::duct::controls;

namespace {

// The row of list whose text (use lists: whose use name) equals text ignoring case; -1 for an
// empty text or none.
int FindRow(const CDuctView& palette, int listId, const std::wstring& text)
{
    if (text.empty())
        return -1;
    const host::WindowHandle list = palette.Item(listId);
    // The first matching row wins when entries repeat.
    for (int row = 0; row < ctl::Count(list); ++row) {
        const std::wstring entry =
            listId == ids::kUseList ? palette.GetUseName(row) : ctl::ItemText(list, row);
        if (host::EqualCaseless(entry, text))
            return row;
    }
    return -1;
}

}  // namespace

void CDuctView::SetRouteFolder(const std::wstring& folder)
{
    // An unchanged folder returns before the mode is compared, so a new bus duct mode alone
    // reloads nothing until the folder changes too.
    if (folder == m_strRouteFolder)
        return;
    m_strRouteFolder = folder;
    tarvo::duct::DuctPaletteValues& values = tarvo::duct::DuctPaletteGlobals();
    const int mode = values.busDuctMode;
    const bool modeChanged = mode != values.recordedBusDuctMode;
    // The mode is recorded before the option is tested: a change seen while the option is off is
    // used up and will not trigger a reload later.
    values.recordedBusDuctMode = mode;
    if (!tarvo::duct::DuctOptions().busDuct || !modeChanged)
        return;
    const std::wstring project = tarvo::duct::PaletteProjectName();
    host::StringList divisions;
    (void)KxPrj_ReadDuctSystems(project.c_str(), divisions, m_strRouteFolder.c_str());
    m_divisionList.Fill(divisions);
    // The first division is chosen, or -1 clears the choice when none was read; the uses below are
    // read for that same first division.
    m_divisionList.Choose(divisions.empty() ? -1 : 0);
    tarvo::duct::ShowModelList(*this, tarvo::duct::DuctPaletteField::Division);
    host::StringList uses;
    if (!divisions.empty())
        (void)KxPrj_ReadDuctUses(project.c_str(), divisions.front().c_str(), uses,
                                 m_strRouteFolder.c_str());
    const std::wstring divisionFolder =
        tarvo::duct::StandardPartsFolder() + m_strRouteFolder + L"\\" +
        (divisions.empty() ? std::wstring() : divisions.front());
    DuctView_FillUseList(this, divisionFolder, L"", uses);
    // Taken only after the use list is filled, because GetUseName reads its rows. Without uses
    // m_strUse keeps its former value.
    if (!uses.empty())
        m_strUse = GetUseName(0);
    // Announced last, so that whatever handles the selection finds the new divisions and uses in
    // place.
    ctl::AnnounceSelection(Handle(), ids::kDivisionList, Item(ids::kDivisionList));
}

int CDuctView::RestoreSelectionFromPart()
{
    // Works on a copy, as stripping rewrites the text and the followed path has to stay as it is.
    std::wstring path = tarvo::duct::DuctPaletteGlobals().followedPartPath;
    if (path.empty())
        return 1;
    DuctView_StripPartsFolder(path);
    const host::StringList parts = host::Split(path, L"\\", false);
    // The path's first two names are the route folder's.
    constexpr int kLevels[] = {ids::kDivisionList, ids::kUseList, ids::kTypeList,
                               ids::kMaterialList};
    constexpr std::size_t kFirstLevelPart = 2;
    // The levels run from the top down, and each row is looked up only after the level above was
    // announced. For R1\R2\DIV\USE, DIV is part 2 and USE part 3; the type level would need part
    // 4, so the loop ends there. A name that is not found also ends it, leaving the lower levels
    // as they are, and the result is still 0.
    for (std::size_t level = 0; level < std::size(kLevels); ++level) {
        const std::size_t part = kFirstLevelPart + level;
        if (part >= parts.size())
            break;
        const int listId = kLevels[level];
        const int row = FindRow(*this, listId, parts[part]);
        if (row < 0)
            break;
        if (row == ctl::Selection(Item(listId)))
            continue;
        // Lists that have a model field are chosen through the model; the others are selected
        // directly in the control.
        if (const tarvo::duct::DuctPaletteField* field = tarvo::duct::ModelField(listId))
            tarvo::duct::ChooseModelRow(*this, *field, row);
        else
            ctl::Select(Item(listId), row);
        ctl::AnnounceSelection(Handle(), listId, Item(listId));
        if (listId == ids::kDivisionList)
            (void)host::Send(Handle(), ids::kRouteStyleRefresh);
    }
    return 0;
}

void DuctView_StripPartsFolder(std::wstring& path)
{
    if (!DuctView_HasPartsSetting())
        return;
    const std::wstring folder = host::ToUpperAscii(tarvo::duct::StandardPartsFolder());
    // Both texts are upper-cased so that the folder matches in any case. The path stays in
    // capitals afterwards, which is why FindRow has to ignore case.
    path = host::ToUpperAscii(path);
    (void)host::ReplaceAll(path, folder, L"");
}

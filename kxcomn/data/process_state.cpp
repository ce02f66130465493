// The one list of the common library's process-wide state and its reset. Exported data keeps its
// documented name and type; it is listed and reset here like the rest.
#include "kxcomn/data/process_state.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/detail/link_info_save.h"
#include "kxcomn/data/detail/part_blocks_state.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/kept_group_indexes.h"
#include "kxcomn/data/route/linked_part_index.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/tables.h"

#include "host/db/color.h"

namespace kxcomn {

// Kept on purpose:
// - the library's resources (resources.cpp): the string table registered once, the language
//   module chosen from the UI language; EndResources ends them where a caller must;
// - the replace reactors (route/replace_reactors.cpp): registered by the loaded modules, which
//   remove them;
// - the connection search's scratch marks (route/connect_points.cpp): emptied by every search.
void ResetProcessState()
{
    // settings.cpp
    KXCE_INIFILE.clear();
    gblComn_lineWeight = host::LineWeight::W000;
    gblComn_ductLineWeight = host::LineWeight::W000;
    gblComn_kikiLineWeight = host::LineWeight::W000;
    gblComn_SlenderLineWeight = host::LineWeight::W000;
    // data_warnings.cpp
    ResetDataWarnings();
    // tables.cpp
    ClearTableCache();
    // layer_names.cpp
    ResetLayerNames();
    // part_blocks_settings.cpp
    detail::PartBlocks() = detail::PartBlockState{};
    gblComn_acedUpdateDisplay = 1;
    // palette_handover.cpp
    close_pLastWnd = {};
    close_bDoHide = false;
    close_Msg = 0;
    close_wParam = 0;
    close_lParam = 0;
    close_pLastWnd2 = {};
    close_bDoHide2 = false;
    close_Msg2 = 0;
    close_wParam2 = 0;
    close_lParam2 = 0;
    close_SendCommand.clear();
    // link_info_save.cpp
    (void)detail::SetLinkInfoSaveHook(nullptr);
    // route/part_groups.cpp, route/route_connection_queries.cpp, route/route_line_blocks.cpp
    sTarvoOptions.clear();
    gblComn_withConnectHeight = false;
    route::SetHiddenLineScale(0.0);
    // route/route_texts.cpp
    route::SetAnnotationShown(true);
    route::SetAnnotationKept(false);
    // route/kept_group_indexes.cpp
    route::DropKeptGroupIndexes();
    // route/linked_part_index.cpp
    route::DropLinkedPartIndexes();
}

}  // namespace kxcomn

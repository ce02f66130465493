// Every export of the add-in interface of Tarvo.arx in one header: an add-in built with the suite
// takes the type of the function it binds by name from here (decltype(&KXAddinGetAttData)).
// Nothing links against the plug-in; the names are looked up in the loaded module at run time.
//
// The exports of this folder and of the engines below it are declared by their own headers, the
// shell's hidden-line and custom-object exports among them. The two the shell declares above this
// folder (the drawing set-up, the dialog bar's menu control) are declared here again, exactly as
// there: a test compiles both declarations together, and any difference fails to build.
#pragma once

#include "tarvo/addin/addin_switch_exports.h"
#include "tarvo/addin/anno_switch_exports.h"
#include "tarvo/addin/custom_object_exports.h"
#include "tarvo/addin/drawing_load_switch.h"
#include "tarvo/addin/duct_fitting_create_exports.h"
#include "tarvo/addin/duct_reducer_exports.h"
#include "tarvo/addin/duct_route_create_exports.h"
#include "tarvo/addin/equipment_create_exports.h"
#include "tarvo/addin/font_menu_exports.h"
#include "tarvo/addin/frame_query_exports.h"
#include "tarvo/addin/handle_exports.h"
#include "tarvo/addin/hide_exports.h"
#include "tarvo/addin/part_create_exports.h"
#include "tarvo/addin/pipe_create_exports.h"
#include "tarvo/addin/pipe_height_exports.h"
#include "tarvo/addin/pipe_query_exports.h"
#include "tarvo/addin/pipe_size_exports.h"
#include "tarvo/addin/preview_exports.h"
#include "tarvo/addin/query_exports.h"
#include "tarvo/addin/route_line_switch_exports.h"
#include "tarvo/addin/route_part_exports.h"
#include "tarvo/addin/route_size_exports.h"
#include "tarvo/addin/spec_exports.h"
#include "tarvo/addin/text_create_exports.h"
#include "tarvo/annotation/anno_modify_commands.h"
#include "tarvo/equipment/tools/route_size_info_export.h"
#include "tarvo/routeedit/section/section_with_exports.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"

class CBarMenuCtrl;

extern "C" {
// The dialog bar's menu control; null without a menu palette (tarvo/common/windows/menu_palette.h).
[[gnu::visibility("default")]] CBarMenuCtrl* KXAddinGetMenuCtrl() noexcept;

// The drawing set-up for an add-in's own drawing (tarvo/app/setup/drawing_setup.h).
[[gnu::visibility("default")]] void KXAddinMakeWaku() noexcept;
}

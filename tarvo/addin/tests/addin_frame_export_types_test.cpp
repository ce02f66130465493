// The add-in frame writes out the types of the exports it binds by name, since an add-in includes
// no header of the main plug-in: each must be exactly the type the plug-in declares, or a bound
// call would pass its arguments wrongly. A difference fails to build.
#include "AddIn/shared/main_plugin_exports.h"
#include "tarvo/addin/addin_interface.h"
#include "tarvo/addin/couple_exports.h"
#include "tarvo/addin/drawing_load_switch.h"
#include "tarvo/addin/duct_rework_exports.h"
#include "tarvo/addin/hide_exports.h"
#include "tarvo/addin/linked_parts_exports.h"
#include "tarvo/addin/part_create_exports.h"
#include "tarvo/addin/perpendicular_export.h"
#include "tarvo/addin/pipe_height_exports.h"
#include "tarvo/addin/pipe_query_exports.h"
#include "tarvo/addin/pipe_size_exports.h"
#include "tarvo/addin/route_search_exports.h"
#include "tarvo/addin/text_create_exports.h"
#include "tarvo/app/double_click_edit.h"
#include "tarvo/app/shared/nozzle_number_export.h"
#include "tarvo/app/shell/addin_hooks.h"
#include "tarvo/app/shell/view_starts.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/pipe/common/part_variables.h"
#include "tarvo/routeedit/section/section_with_exports.h"

#include <type_traits>

namespace {

namespace ex = kxaddin::exports;

static_assert(std::is_same_v<ex::GetIniFileFn, decltype(&KXAddinGetIniFile)>);
static_assert(std::is_same_v<ex::AddinDwgLoadFn, decltype(&KXAddinDwgLoad)>);
static_assert(std::is_same_v<ex::GetConfigDataFn, decltype(&KXAddinGetConfigData)>);
static_assert(std::is_same_v<ex::AddMenuFn, decltype(&KXAddinAddMenu)>);
static_assert(std::is_same_v<ex::GetFontFn, decltype(&KXAddinGetFont)>);
static_assert(std::is_same_v<ex::GetLinkRootFn, decltype(&KXAddinGetLinkRoot)>);
static_assert(std::is_same_v<ex::GetLinkRootExFn, decltype(&KXAddinGetLinkRootEX)>);
static_assert(std::is_same_v<ex::AutoCommParamFn, decltype(&KXAddinAutoCommParam)>);
static_assert(std::is_same_v<ex::MakeKXGroupFn, decltype(&KXAddinMakeKXGroup)>);
static_assert(std::is_same_v<ex::GetAttDataFn, decltype(&KXAddinGetAttData)>);
static_assert(std::is_same_v<ex::GetRtKindFn, decltype(&KXAddinGetRtKind)>);
static_assert(std::is_same_v<ex::GetRootKindFn, decltype(&KXAddinGetRootKind)>);
static_assert(std::is_same_v<ex::GetScaleFn, decltype(&KXAddinGetScale)>);
static_assert(std::is_same_v<ex::GetBmlevelFn, decltype(&KXAddinGetBmlevel)>);
static_assert(std::is_same_v<ex::GetFLHeightFromELHeightFn, decltype(&KXAddinGetFLHeightFromELHeight)>);
static_assert(std::is_same_v<ex::SetConfigFn, decltype(&KxSetConfig)>);
static_assert(std::is_same_v<ex::SetPlusMinusFn, decltype(&KxSetPlusMinus)>);
static_assert(std::is_same_v<ex::ConfigKeitouFn, decltype(&KxConfigKeitou)>);
static_assert(std::is_same_v<ex::GetMenuCtrlFn, decltype(&KXAddinGetMenuCtrl)>);
static_assert(std::is_same_v<ex::SetProjectFn, decltype(&KXAddinSetProject)>);
static_assert(std::is_same_v<ex::GetProjectFn, decltype(&KXAddinGetProject)>);
static_assert(std::is_same_v<ex::UndoHideFn, decltype(&KXAddinUndoHide)>);
static_assert(std::is_same_v<ex::Draw3DsFn, decltype(&KxAddInDraw3Ds)>);
static_assert(std::is_same_v<ex::MakeDxfEntityFn, decltype(&KXAddinMakeDxfEntity)>);
static_assert(std::is_same_v<ex::MakePartsVariableFn, decltype(&_stMakePartsVariable)>);
static_assert(std::is_same_v<ex::GetOHandleNameFn, decltype(&KXAddinGetOHandleName)>);
static_assert(std::is_same_v<ex::DataIndexNozzleNumberFn, decltype(&KXAddinDataIndexNozzleNumber)>);
static_assert(std::is_same_v<ex::CreateTextFn, decltype(&KXAddinCreateText)>);
static_assert(std::is_same_v<ex::IsRootSDFn, decltype(&KXAddinIsRootSD)>);
static_assert(std::is_same_v<ex::ReadMaterialFn, decltype(&KXAddinreadMaterial)>);
static_assert(std::is_same_v<ex::ViewStartFn, decltype(&tessal_viewAnnoStart)>);
static_assert(std::is_same_v<ex::ViewStartFn, decltype(&tessal_viewPipeStart)>);
static_assert(std::is_same_v<ex::ViewStartFn, decltype(&tessal_viewDuctStart)>);
static_assert(std::is_same_v<ex::BusDuctViewStartFn, decltype(&tessal_viewBusDuctStart)>);
static_assert(std::is_same_v<ex::PaletteStartFn, decltype(&tessal_viewWireStart)>);
static_assert(std::is_same_v<ex::PaletteStartFn, decltype(&tessal_viewCRackStart)>);
static_assert(std::is_same_v<ex::PaletteStartFn, decltype(&tessal_viewBoxStart)>);
static_assert(std::is_same_v<ex::CompelWindowCloseFn, decltype(&CompelWindowClose)>);
static_assert(std::is_same_v<ex::SetDoubleClickedFn, decltype(&tessal_Set_gbl_adoiDoubleClick)>);
static_assert(std::is_same_v<ex::SelectAnnotationFn, decltype(&IsSelectAnnotaion)>);
static_assert(std::is_same_v<ex::SetAutoModifyParamFn, decltype(&SetAutoModifyParam)>);
static_assert(std::is_same_v<ex::PartQueryFn, decltype(&tessal_isConnectRoot)>);
static_assert(std::is_same_v<ex::PartQueryFn, decltype(&tessal_SetParamKikiEditData)>);
static_assert(std::is_same_v<ex::PartQueryFn, decltype(&KXAddinPgetPartsType)>);
static_assert(std::is_same_v<ex::RootSearchFn, decltype(&KXAddinRootSearch)>);
static_assert(std::is_same_v<ex::PipeSizeChangeFn, decltype(&KXAddinPipeSizeChange)>);
static_assert(std::is_same_v<ex::PipeHeightChangeFn, decltype(&KXAddinPipeHeightChange)>);
static_assert(std::is_same_v<ex::DuctSizeChangeFn, decltype(&KXAddinDuctSizeChange)>);
static_assert(std::is_same_v<ex::DuctHeightChangeFn, decltype(&KXAddinDuctHeightChange)>);
static_assert(std::is_same_v<ex::GetInitNozzleSetParamFn, decltype(&tessal_GetInitNozzleSetParam)>);
static_assert(std::is_same_v<ex::SetInitNozzleSetParamFn, decltype(&tessal_SetInitNozzleSetParam)>);
static_assert(std::is_same_v<ex::HideFn, decltype(&KXAddinHide)>);
static_assert(std::is_same_v<ex::SectionWithForNozzleFn, decltype(&KXAddinSectionWithForNozzle)>);
static_assert(std::is_same_v<ex::ReflectPlaneNozzleFn, decltype(&KXAddinReflectPlaneNozzle)>);
static_assert(std::is_same_v<ex::GetPipeProjectFn, decltype(&KxGetPipeProject)>);
static_assert(std::is_same_v<ex::PerpendicularFn, decltype(&KXAddin_perpendicular)>);
static_assert(std::is_same_v<ex::IsAnnoInfoPipeSiDrawFn, decltype(&IsAnnoInfoPipeSiDraw)>);
static_assert(std::is_same_v<ex::PipeDialogUpdateFn, decltype(&KxPipeDialogUpdate)>);

}  // namespace

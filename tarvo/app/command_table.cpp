// The command table as data, in the order of the suite's command lists.
#include "tarvo/app/command_table.h"

#include <algorithm>

namespace tarvo {
namespace {

// RegisterStage walks the rows from top to bottom, so within the Main, Customer and Insulation
// stages the row order is the registration order. The stage has to suit the condition: the five
// rows that ask about the Ormund customer stand in Stage::Customer, because the customer is
// decided after Stage::Main. Moved to Main, they would be judged by a value not yet read. Rows are
// grouped by flags: modal, transparent, pick set, no history, then combinations. KX_DRAG_DOC has a
// second role, since reaching it in Stage::Main writes the first "InitApplication" log line.
constexpr CommandRow kCommands[] = {
    {L"KX_DUCT_CONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DUCT_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DUCT_RECONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DUCT_SEIKIKOUPARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_DUCT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_BUSDUCT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_DUCT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_BUSDUCT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_DUCT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_DUCT_S2", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DUCT_VARIABLE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"CHHT", cmdflag::kModal, Condition::Debug, Stage::Main},
    {L"CHSZ", cmdflag::kModal, Condition::Debug, Stage::Main},
    {L"KX_SLOPE_DELTEXT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SLOPE_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SPPIPE_CONNECT", cmdflag::kModal, Condition::SpPipeConnect, Stage::Main},
    {L"KX_MAKE_PIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PARTITION_CHANGE", cmdflag::kModal, Condition::PipePartition, Stage::Main},
    {L"KX_PARTS_CONNECT", cmdflag::kModal, Condition::DrawManager, Stage::Main},
    {L"KX_PIPE_CONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PIPE_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PIPE_PARTITION", cmdflag::kModal, Condition::PipePartition, Stage::Main},
    {L"KX_PIPE_RECONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_RCONNECT", cmdflag::kModal, Condition::RConnect, Stage::Main},
    {L"KX_ROOT_PIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_PLANT", cmdflag::kModal, Condition::PlantLibrary, Stage::Main},
    {L"KX_ROOT_WPIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_PIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_PLANT", cmdflag::kModal, Condition::PlantLibrary, Stage::Main},
    {L"KX_VIEW_WPIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_BPIPE_STAND", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_CRACK_STAND", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DUCT_OTHER", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DUCT_STAND", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_GEN_KIKI_MOVE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KDUCT_STAND", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_DESIGN", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_MOVE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_VARIABLE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_VARIABLE_EDIT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_VARIABLE_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_VARIABLE_OK", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KPIPE_STAND", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PIPE_OTHER", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PIPE_STAND", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_WIRING_OTHER", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_EQUALITY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_REPLACE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_EQUALITY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_SMALLEST_WIDTH", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_STEP_EQUALITY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PARTS_SELECT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ANNOSCALE", cmdflag::kModal, Condition::Always, Stage::First},
    {L"KX_AUTOPARAM", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_WIRING", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PLURAL", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_WIRING", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_WIRING", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_WIRE_ARCDRAW", cmdflag::kModal, Condition::WireArcDraw, Stage::Main},
    {L"KX_WIRE_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_BOX_SLOPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DENRO_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_BOX", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_CRACK", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_DENRO", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_RACK_CONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_RACK_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_RACK_RECONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_BOX", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_CRACK", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_BOX", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_CRACK", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KDUCT_CONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KDUCT_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KDUCT_RECONST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KPIPE_HEIGHT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_KATOU", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_KPIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_KATOU", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_KPIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_KATOU", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VIEW_KPIPE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SLOPE_INDIVIDUAL", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SLOPE_LUMP", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_GUIDELINE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_BDUCT_PARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_BOX_PARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DENRO_PARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DISP_ANGLE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DRAW_MANAGER", cmdflag::kModal, Condition::DrawManager, Stage::Main},
    {L"KX_DUCT_PARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KIKI_PARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MENU", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PIPE_PARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PIPE_WPARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROTATREVISE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_VERNUM", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_WIRE_PARTS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DRAWING_ERASE", cmdflag::kModal, Condition::DrawingErase, Stage::Main},
    {L"KX_DRAW_MNGINIT", cmdflag::kModal, Condition::DrawManager, Stage::Main},
    {L"KX_DWG_DDRAW", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DWG_DRAW", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DWG_DSAVE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DWG_SDRAW", cmdflag::kModal, Condition::Ormund, Stage::Customer},
    {L"KX_INIT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAIN_AWAKU", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAIN_MWAKU", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MAKE_LAYER", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_PLACE_DWG", cmdflag::kModal, Condition::DrawManager, Stage::Main},
    {L"KX_KXF_DWG", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KXF_DXF", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KXF_PURGE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_KXF_STEP2", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ANNO_AUTOMODIFY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ATT_DISPLAY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_BLOCK_TEST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_CHANGE_ALLTEXTHEIGHT", cmdflag::kModal, Condition::Ormund, Stage::Customer},
    {L"KX_CTYP", cmdflag::kModal, Condition::DrawManager, Stage::Main},
    {L"KX_CURR_LAYFILE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_CURR_PRJFILE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DRAG_DOC", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_DRAWING_CHECK", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_FGTP", cmdflag::kModal, Condition::DrawManager, Stage::Main},
    {L"KX_FLOOR", cmdflag::kModal, Condition::Plant3d, Stage::Main},
    {L"KX_GROUP_APED", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_GROUP_MAKE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_GROUP_TEST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_JOSU_AUTOMODIFY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_LAYER_INIT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_LAYER_TEST", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_MANAGER_OFF", cmdflag::kModal, Condition::Always, Stage::First},
    {L"KX_MANAGER_ON", cmdflag::kModal, Condition::Always, Stage::First},
    {L"KX_PASSWORD", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROOT_JOINT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_ROUTE_CONVERT", cmdflag::kModal, Condition::Always, Stage::First},
    {L"KX_RTSTD_STEP", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SCALE_CHGE", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SCALE_STEP", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SECTILE", cmdflag::kModal, Condition::SectionMdi, Stage::Main},
    {L"KX_SIGN_AUTOMODIFY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SSGET", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SSGETG", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_SSGETS", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_WIRE_JOINT", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_WIRE_UNITY", cmdflag::kModal, Condition::Always, Stage::Main},
    {L"KX_TO_QZ", cmdflag::kTransparent, Condition::Always, Stage::First},
    {L"KX_KXF_STEP1", cmdflag::kTransparent, Condition::Always, Stage::Main},
    {L"KX3D", cmdflag::kTransparent, Condition::Debug, Stage::Main},
    {L"KX4D", cmdflag::kTransparent, Condition::Debug, Stage::Main},
    {L"KXGM", cmdflag::kTransparent, Condition::Debug, Stage::Main},
    {L"KXHN", cmdflag::kTransparent, Condition::Debug, Stage::Main},
    {L"KX_BLOCKIN_ERASE", cmdflag::kTransparent, Condition::BlockInErase, Stage::First},
    {L"KX_DUCTPARTS_HATCHING", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DUCTHOPPER_INCLINE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DUCT_CHANGE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DUCT_CURSEC", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DUCT_DIRCHG", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_MERGE_ROUTE_PARTS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CHGE_MULTI", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CHGE_SINGLE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DUCT_HIGHT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DUCT_RTFIX", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DEL_INSULATION", cmdflag::kUsePickSet, Condition::Always, Stage::Insulation},
    {L"KX_MAKE_INSULATION", cmdflag::kUsePickSet, Condition::Always, Stage::Insulation},
    {L"KX_PIPE_CHANGE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_PIPE_CURSEC", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_PIPE_DIRCHG", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_GEN_KIKI_IDOU", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KIKI_COPY", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KIKI_IDOU", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KIKI_CONNECT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KKJOINT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_LIGTH_NUM", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_LUMP_MOVE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_WELBOW_DRAGMOVE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CHECK_CONNECTNO", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CHECK_CONNECTSEC", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_ELEV", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_JOSU", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_JOSUROCATE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_MARK", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_MARKCOPY", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_MARKWRITE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_SIGN", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_SIZE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_STAND", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_ANMODIFY", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_ANMODROT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_ANROCATE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_ATMODIFY", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_AUTOMOVE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_NOTEMOD", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_REVERSEARROW", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_STAND2", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_TNSIZECHG", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANNO_TNSTRETCH", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_VORELKIS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROUTE_EVENVONNECT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_WIRING_CHANGE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_WIRING_LTYPE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_WIRING_PIPE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CHGE_CRACK", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_RACK_CURSEC", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_DENRO", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_VIEW_DENRO", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KDUCT_CHANGE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KDUCT_CURSEC", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CHECK_CONNECTPOINT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DEBUG", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DEBUG_JOB", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KIKI_CIRCUMFERENCE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KPKP", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KPKP0", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KPKP1", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REJOB1", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REJOB2", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REJOB3", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REJOB4", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REJOB5", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REJOB6", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_CLIP", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_CLIPLOC", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_EDIT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_MOVEKIKISETTLE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_WIREGROUPEDHIT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_SEVNONOFF", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_SLOPEELBOW_CONNECT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_BOX_SECTION", cmdflag::kUsePickSet, Condition::Ormund, Stage::Customer},
    {L"KX_BREAK_MARK", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_BREAK_MARKCOM", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_BREAK_MARKD", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_BREAK_MARKS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DEL_BREAKMARK", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_CHANGE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_MNGR", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_REVIVAL", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_RTRB", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_SQUARE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_SQUARE2", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_TWOPOINTS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_HIDE_UPDOWN", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_NEWHIDE_REVIVAL", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_PARTS_REVIVAL", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ROOT_HIDE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_SECTION_WITH", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ADD_ATT1", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_AUTOPIPE", cmdflag::kUsePickSet, Condition::NotOrmund, Stage::Customer},
    {L"KX_AUTOROUTE_REDRAW", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_AUTOROUTE_RUN", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_PIPE_AUTOROUTE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_DUCT_VEDIT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_USER_PARTS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REPORT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ATTREDIT_SEC3D", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ATTR_EDIT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ATTR_EDIT2", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CONVERT_V15", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_GRPPURGE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KXF_INPUT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KXF_OUTPUT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ANAME_BLKS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CRACK_PIPE", cmdflag::kUsePickSet, Condition::OrmundDriven, Stage::Customer},
    {L"KX_EDIT_AUTO", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_EDIT_AUTO45", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_EDIT_AUTOHIGHT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_EDIT_AUTOKIKI", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_EDIT_AUTOPTS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_EDIT_AUTOSIZE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_EDIT_STRETCH", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_ENTITY_KIND", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_INSERT_VALVE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_KIKI_WITHDRAW", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_LINE_SCALE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_NNAME_BLKS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_PACK_MOVE", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_PACK_ROTATION", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_REFEDIT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_SPJOINT", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_SPPARTS", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_SPRDRAW", cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_CHGESCALE_OFF", cmdflag::kNoHistory, Condition::Always, Stage::First},
    {L"KX_CHGESCALE_ON", cmdflag::kNoHistory, Condition::Always, Stage::First},
    {L"KX_WIRE_DIRCHG", cmdflag::kNoHistory, Condition::WireDirChange, Stage::Main},
    {L"KX_WIRE_ENDMARK", cmdflag::kNoHistory, Condition::WireEndMark, Stage::Main},
    {L"KX_PARTS_SPECIAL", cmdflag::kNoHistory, Condition::DrawManager, Stage::Main},
    {L"KX_REG_DWG", cmdflag::kNoHistory, Condition::DrawManager, Stage::Main},
    {L"DBLCLKFILTER", cmdflag::kNoHistory, Condition::Always, Stage::First},
    {L"KX_ANNOSCALE_OFF", cmdflag::kNoHistory, Condition::Always, Stage::First},
    {L"KX_ANNOSCALE_ON", cmdflag::kNoHistory, Condition::Always, Stage::First},
    {L"KX_LINE_NO", cmdflag::kNoHistory | cmdflag::kTransparent, Condition::DrawManager, Stage::Main},
    {L"KX_SECTION_MARK", cmdflag::kNoHistory | cmdflag::kTransparent, Condition::SectionMark, Stage::Main},
    {L"KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES", cmdflag::kNoHistory | cmdflag::kTransparent, Condition::Always, Stage::First},
    {L"KX_DUCT_SLOPE_REFRESH3D", cmdflag::kNoHistory | cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"KX_EDIT_ANNOFL", cmdflag::kNoHistory | cmdflag::kUsePickSet, Condition::DrawManager, Stage::Main},
    {L"KX_EDIT_ANNOSIZE", cmdflag::kNoHistory | cmdflag::kUsePickSet, Condition::DrawManager, Stage::Main},
    {L"KX_EDIT_ANNOVAR", cmdflag::kNoHistory | cmdflag::kUsePickSet, Condition::DrawManager, Stage::Main},
    {L"KX_FAVORITE", cmdflag::kNoHistory | cmdflag::kUsePickSet, Condition::Always, Stage::Main},
    {L"EndMonitor", cmdflag::kNoHistory | cmdflag::kInterruptible | cmdflag::kTransparent, Condition::Always, Stage::First},
    {L"TrimExtend", cmdflag::kNoHistory | cmdflag::kInterruptible | cmdflag::kTransparent, Condition::Always, Stage::First},
};

// This list is the sole way to the rows marked Stage::First, because RegisterStage is not called
// for that stage. Its 14 names match the 14 such rows, and the two must change together: a First
// row missing here is not registered, and a name without a row is skipped without notice. A name
// here whose row belonged to Stage::Main would be offered to the host twice. The order here is the
// registration order, so KX_ROUTE_CONVERT comes first although KX_ANNOSCALE stands higher in the
// table. Conditions still count: KX_BLOCKIN_ERASE needs BLOCK_IN_ERASE to be "ON".
constexpr const wchar_t* kFirst[] = {
    L"KX_ROUTE_CONVERT", L"EndMonitor", L"TrimExtend", L"DBLCLKFILTER", L"KX_MANAGER_ON",
    L"KX_MANAGER_OFF", L"KX_ANNOSCALE", L"KX_ANNOSCALE_ON", L"KX_ANNOSCALE_OFF",
    L"KX_CHGESCALE_ON", L"KX_CHGESCALE_OFF", L"KX_UPDATE_TOOLBAR_OBJECT_PROPERTIES", L"KX_TO_QZ",
    L"KX_BLOCKIN_ERASE",
};

// Being listed here costs a command the redraw flag that AddPlugInCommand otherwise adds:
// KX_MAKE_PIPE goes to the host as plain modal, while KX_MAKE_LAYER gets the flag. The comparison
// there uses local names, so an entry must be spelled as LocalNameOf returns it; for these eight
// the local and global names are equal. Their rows belong to Stage::Main, which runs after the
// list has been copied. A command in Stage::First would gain nothing from an entry, since it is
// registered while the copy is still empty.
constexpr const wchar_t* kRouteMake[] = {
    L"KX_MAKE_PIPE",  L"KX_MAKE_DUCT",  L"KX_MAKE_WIRING", L"KX_MAKE_CRACK",
    L"KX_MAKE_KPIPE", L"KX_MAKE_DENRO", L"KX_MAKE_BOX",    L"KX_MAKE_KATOU",
};

// Pairs a cmdflag bit with the word FlagNames prints for it.
struct FlagName {
    // Meant to hold a single bit. FlagNames tests for a non-zero overlap, so an entry that
    // combined two bits would print its word when just one of them was set.
    unsigned flag;
    // Points to a string literal, so it lives as long as the program and nobody frees it.
    const wchar_t* name;
};
// The order here is the order of the words in the result, however the caller combined the bits.
// kModal has no entry, because the word for it comes from the fallback in FlagNames. A new flag
// needs an entry here for the text and another in the mapping of HostFlags for the host; without
// this one the flag would be missing from the text without any sign of it.
constexpr FlagName kFlagNames[] = {
    {cmdflag::kTransparent, L"TRANSPARENT"}, {cmdflag::kUsePickSet, L"USEPICKSET"},
    {cmdflag::kRedraw, L"REDRAW"},           {cmdflag::kInterruptible, L"INTERRUPTIBLE"},
    {cmdflag::kNoHistory, L"NOHISTORY"},
};

// Pairs a condition with the short mark ConditionMark returns for it.
struct ConditionName {
    // Compared by equality, as a row has exactly one condition; unlike the flags, conditions are
    // not combined.
    Condition condition;
    // An empty string is a proper mark, that of Condition::Always, and not a sign of a missing
    // entry.
    const wchar_t* mark;
};
// The 18 entries cover the same conditions as the cases of ConditionHolds, and a new condition
// needs a place in both. Left out here, it is shown as "?"; left out there, its commands are not
// registered. Some marks begin with another mark, such as "S" and "SP" or "O" and "O2", so code
// that reads them has to compare the whole text. "O" and "NO" are opposites: for a given customer
// setting exactly one of the two conditions holds.
constexpr ConditionName kConditionMarks[] = {
    {Condition::Always, L""},         {Condition::BlockInErase, L"B"},
    {Condition::Debug, L"D"},         {Condition::SectionMdi, L"S"},
    {Condition::PlantLibrary, L"P"},  {Condition::RConnect, L"R"},
    {Condition::Plant3d, L"F"},       {Condition::PipePartition, L"T"},
    {Condition::SectionMark, L"K"},   {Condition::WireDirChange, L"W1"},
    {Condition::WireEndMark, L"W2"},  {Condition::WireArcDraw, L"W3"},
    {Condition::SpPipeConnect, L"SP"}, {Condition::DrawingErase, L"E"},
    {Condition::DrawManager, L"M"},   {Condition::Ormund, L"O"},
    {Condition::OrmundDriven, L"O2"}, {Condition::NotOrmund, L"NO"},
};

}  // namespace

// Hands out a view of the constant array and copies nothing. The rows live as long as the program,
// so the span and pointers to its rows can be kept. RegisterStage goes through the whole span once
// for each stage it is asked for and picks out the rows of that stage.
std::span<const CommandRow> CommandTable()
{
    // The span takes its length from the array type, so adding or removing a row needs no count to
    // be updated.
    return kCommands;
}

// Gives names, not rows. The registration looks up the row of each with FindCommandRow and takes
// the flags and the condition from there, so these are not repeated in the list.
std::span<const wchar_t* const> FirstRegistrations()
{
    // The order of the array is kept, and the registration relies on it for the order of the first
    // commands.
    return kFirst;
}

// The names that RegisterPlugInCommands copies into the registration state. AddPlugInCommand looks
// at that copy and not at this view, so calling this function earlier changes nothing about the
// flags.
std::span<const wchar_t* const> RouteMakeCommandNames()
{
    // The elements are pointers to literals; the copy made by the registration turns them into
    // strings of its own, so its search compares text.
    return kRouteMake;
}

// The local name is the one given to the host beside the global name, and the one AddPlugInCommand
// compares with the route-drawing list. Handlers and rows are found by the global name, so a
// result of this function must not be passed to FindCommandRow or HandlerOf.
std::wstring LocalNameOf(std::wstring_view globalName)
{
    // One command differs: KX_GROUP_MAKE becomes KX_GROUP_AMKE, while KX_MAKE_PIPE stays
    // KX_MAKE_PIPE. The comparison is exact, so other letter case gives the name back unchanged.
    // Both branches build a string, which gives the expression one type and the caller a copy
    // independent of the view passed in.
    return globalName == L"KX_GROUP_MAKE" ? std::wstring(L"KX_GROUP_AMKE")
                                          : std::wstring(globalName);
}

// Searches the rows one after the other, which is enough for the few lookups at registration. The
// pointer refers to the constant table itself, so the caller neither frees it nor has to watch its
// lifetime. Callers must test for null, as RegisterPlugInCommands does before it uses a row.
const CommandRow* FindCommandRow(std::wstring_view globalName)
{
    // With a string view on one side, == compares the characters and not the addresses. Letter
    // case counts: L"EndMonitor" is found, L"ENDMONITOR" is not. The first match wins, so if a
    // name stood in two rows, the second could not be reached here, although RegisterStage would
    // still try to register both.
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const CommandRow& row) { return row.name == globalName; });
    // An iterator at the end points past the last row and must not be dereferenced, so the test
    // comes first and null stands for an unknown name. An empty name also ends here, because no
    // row has one.
    return found != std::end(kCommands) ? &*found : nullptr;
}

// Builds a readable text from the bits by going through kFlagNames. The result depends on which
// value is passed: the flags of a table row lack the redraw flag, while those of a
// RegisteredCommand contain it where AddPlugInCommand added it. KX_DUCT_CHANGE therefore reads
// "USEPICKSET" from its row and "USEPICKSET|REDRAW" from its registration.
std::wstring FlagNames(unsigned flags)
{
    // Starts empty and, while still empty, serves as the sign that no word has been added yet;
    // both the separator and the final fallback depend on that.
    std::wstring names;
    // EndMonitor shows the effect of the fixed order: its row says no history, interruptible,
    // transparent, and the result is "TRANSPARENT|INTERRUPTIBLE|NOHISTORY".
    for (const FlagName& f : kFlagNames) {
        // Bits that have no entry in the list are never looked at, so they leave no trace in the
        // text.
        if ((flags & f.flag) == 0)
            continue;
        // The separator goes before a word, not after it, so the text neither starts nor ends with
        // a bar. A single flag gives its bare word, for example "NOHISTORY" for KX_REG_DWG.
        if (!names.empty())
            names += L'|';
        names += f.name;
    }
    // With none of the five bits set the text is "MODAL" instead of an empty string. The word does
    // not appear beside other flags, although HostFlags starts from Modal for every command.
    // KX_MAKE_PIPE reads "MODAL"; KX_MENU does so from its row, but "REDRAW" once registered.
    return names.empty() ? std::wstring(L"MODAL") : names;
}

// Gives the mark of a condition and does not evaluate it; whether the condition holds at present
// is for ConditionHolds to say. The result points to a literal and is never null, so it can be put
// into a string without a test.
const wchar_t* ConditionMark(Condition condition)
{
    // A linear search, so the entries need not follow the order of the enumeration. Example: the
    // row of KX_CRACK_PIPE has Condition::OrmundDriven and gives "O2"; that of KX_MENU has
    // Condition::Always and gives an empty string.
    for (const ConditionName& c : kConditionMarks)
        if (c.condition == condition)
            return c.mark;
    // Reached when a condition has no entry in kConditionMarks. The question mark keeps that case
    // apart from the empty mark of Condition::Always, so a forgotten entry does not look like an
    // unconditional command.
    return L"?";
}

}  // namespace tarvo

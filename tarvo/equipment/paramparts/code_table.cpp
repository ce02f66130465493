// The code table of the parametric parts this plug-in draws.
#include "tarvo/equipment/paramparts/code_table.h"

#include "partgeom/kit/param_view.h"
#include "partgeom/kit/sketch.h"
#include "tarvo/equipment/paramparts/box_shapes.h"
#include "tarvo/equipment/paramparts/builders/base_plate_box.h"
#include "tarvo/equipment/paramparts/builders/corner_arrow_symbols.h"
#include "tarvo/equipment/paramparts/builders/flanged_lying_bodies.h"
#include "tarvo/equipment/paramparts/builders/flanged_pipe_body.h"
#include "tarvo/equipment/paramparts/builders/flanged_stub.h"
#include "tarvo/equipment/paramparts/builders/flexible_joint.h"
#include "tarvo/equipment/paramparts/builders/hatched_boxes.h"
#include "tarvo/equipment/paramparts/builders/headed_vessels.h"
#include "tarvo/equipment/paramparts/builders/horizontal_vessel.h"
#include "tarvo/equipment/paramparts/builders/lying_bodies.h"
#include "tarvo/equipment/paramparts/builders/module_grid.h"
#include "tarvo/equipment/paramparts/builders/nozzle_casing.h"
#include "tarvo/equipment/paramparts/builders/nozzle_vessels.h"
#include "tarvo/equipment/paramparts/builders/panel_grid.h"
#include "tarvo/equipment/paramparts/builders/pipe_on_stands.h"
#include "tarvo/equipment/paramparts/builders/plain_boxes.h"
#include "tarvo/equipment/paramparts/builders/plate_base_unit.h"
#include "tarvo/equipment/paramparts/builders/process_marks.h"
#include "tarvo/equipment/paramparts/builders/rectangle_symbols.h"
#include "tarvo/equipment/paramparts/builders/simple_bodies.h"
#include "tarvo/equipment/paramparts/builders/single_view_profiles.h"
#include "tarvo/equipment/paramparts/builders/square_round_symbols.h"
#include "tarvo/equipment/paramparts/builders/stem_valves.h"
#include "tarvo/equipment/paramparts/builders/strip_symbols.h"
#include "tarvo/equipment/paramparts/builders/tapered_base_boxes.h"
#include "tarvo/equipment/paramparts/builders/unit_grids.h"
#include "tarvo/equipment/paramparts/builders/upright_cylinders.h"
#include "tarvo/equipment/paramparts/builders/valve_bodies.h"
#include "tarvo/equipment/paramparts/builders/vertical_vessel.h"

#include <array>
#include <string_view>

namespace tarvo::paramparts {
namespace {

// In the order of the shape families; the order carries no meaning, as a code matches one row.
constexpr std::array<CodeRow, 121> kCodeTable{{
    {L"P001", &CallBuilder<&ParamPart_DrawP001>, {0}},
    {L"P301", &CallBuilder<&ParamPart_DrawP001>, {1}},
    {L"P002", &CallBuilder<&ParamPart_DrawP002>, {0}},
    {L"P302", &CallBuilder<&ParamPart_DrawP002>, {1}},
    {L"P602", &CallBuilder<&ParamPart_DrawP002>, {2}},
    {L"P702", &CallBuilder<&ParamPart_DrawP002>, {3}},
    {L"P802", &CallBuilder<&ParamPart_DrawP002>, {4}},
    {L"P003", &CallBuilder<&ParamPart_DrawP003>, {0}},
    {L"P303", &CallBuilder<&ParamPart_DrawP003>, {1}},
    {L"P603", &CallBuilder<&ParamPart_DrawP003>, {2}},
    {L"P703", &CallBuilder<&ParamPart_DrawP003>, {3}},
    {L"P803", &CallBuilder<&ParamPart_DrawP003>, {4}},
    {L"P004", &CallBuilder<&ParamPart_DrawP004>, {}},
    {L"P005", &CallBuilder<&ParamPart_DrawP005>, {}},
    {L"P006", &CallBuilder<&ParamPart_DrawP006>, {}},
    {L"P007", &CallBuilder<&ParamPart_DrawP007>, {0}},
    {L"P307", &CallBuilder<&ParamPart_DrawP007>, {1}},
    {L"P008", &CallBuilder<&ParamPart_DrawP008>, {0}},
    {L"P308", &CallBuilder<&ParamPart_DrawP008>, {1}},
    {L"P013", &CallBuilder<&ParamPart_DrawP013>, {}},
    {L"P113", &CallBuilder<&ParamPart_DrawP113>, {}},
    {L"P014", &CallBuilder<&ParamPart_DrawP014>, {}},
    {L"P114", &CallBuilder<&ParamPart_DrawP114>, {}},
    {L"P021", &CallBuilder<&ParamPart_DrawP021>, {}},
    {L"P022", &CallBuilder<&ParamPart_DrawP022>, {}},
    {L"P009", &CallBuilder<&ParamPart_DrawP009>, {}},
    {L"P010", &CallBuilder<&ParamPart_DrawP010>, {}},
    {L"P011", &CallBuilder<&ParamPart_DrawP011>, {}},
    {L"P012", &CallBuilder<&ParamPart_DrawP012>, {}},
    {L"P015", &CallBuilder<&ParamPart_DrawP015>, {}},
    {L"P016", &CallBuilder<&ParamPart_DrawP016>, {}},
    {L"P017", &CallBuilder<&ParamPart_DrawP017>, {}},
    {L"P018", &CallBuilder<&ParamPart_DrawP018>, {}},
    {L"P019", &CallBuilder<&ParamPart_DrawP019>, {}},
    {L"P020", &CallBuilder<&ParamPart_DrawP020>, {}},
    {L"P023", &CallBuilder<&ParamPart_DrawP023>, {}},
    {L"P024", &CallBuilder<&ParamPart_DrawP024>, {}},
    {L"P241", &CallBuilder<&ParamPart_DrawP241>, {1}},
    {L"P242", &CallBuilder<&ParamPart_DrawP241>, {2}},
    {L"P243", &CallBuilder<&ParamPart_DrawP241>, {3}},
    {L"P244", &CallBuilder<&ParamPart_DrawP241>, {4}},
    {L"P251", &CallBuilder<&ParamPart_DrawP251>, {}},
    {L"P201", &CallBuilder<&ParamPart_DrawP201>, {1}},
    {L"P202", &CallBuilder<&ParamPart_DrawP201>, {2}},
    {L"P211", &CallBuilder<&ParamPart_DrawP211>, {}},
    {L"P212", &CallBuilder<&ParamPart_DrawP212>, {}},
    {L"P213", &CallBuilder<&ParamPart_DrawP213>, {}},
    {L"P221", &CallBuilder<&ParamPart_DrawP221>, {}},
    {L"P252", &CallBuilder<&ParamPart_DrawP252>, {}},
    {L"P253", &CallBuilder<&ParamPart_DrawP253>, {}},
    {L"P254", &CallBuilder<&ParamPart_DrawP254>, {}},
    {L"P255", &CallBuilder<&ParamPart_DrawP255>, {}},
    {L"P025", &CallBuilder<&ParamPart_DrawP025>, {}},
    {L"P026", &CallBuilder<&ParamPart_DrawP026>, {}},
    {L"P027", &CallBuilder<&ParamPart_DrawP027>, {}},
    {L"P327", &CallBuilder<&ParamPart_DrawP327>, {}},
    {L"P256", &CallBuilder<&ParamPart_DrawP256>, {}},
    {L"P271", &CallBuilder<&ParamPart_DrawP271>, {}},
    {L"P360", &CallBuilder<&ParamPart_DrawP360>, {}},
    {L"P361", &CallBuilder<&ParamPart_DrawP361>, {}},
    {L"P362", &CallBuilder<&ParamPart_DrawP362>, {}},
    {L"P028", &CallBuilder<&ParamPart_DrawP028>, {}},
    {L"P029", &CallBuilder<&ParamPart_DrawP029>, {}},
    {L"P030", &CallBuilder<&ParamPart_DrawP030>, {}},
    {L"P031", &CallBuilder<&ParamPart_DrawP031>, {}},
    {L"P032", &CallBuilder<&ParamPart_DrawP032>, {}},
    {L"P033", &CallBuilder<&ParamPart_DrawP033>, {}},
    {L"P034", &CallBuilder<&ParamPart_DrawP034>, {}},
    {L"P035", &CallBuilder<&ParamPart_DrawP035>, {}},
    {L"P132", &CallBuilder<&ParamPart_DrawP132>, {}},
    {L"P351", &CallBuilder<&ParamPart_DrawP351>, {1}},
    {L"P352", &CallBuilder<&ParamPart_DrawP351>, {2}},
    {L"P353", &CallBuilder<&ParamPart_DrawP353>, {}},
    {L"P354", &CallBuilder<&ParamPart_DrawP354>, {}},
    {L"P355", &CallBuilder<&ParamPart_DrawP355>, {}},
    {L"P356", &CallBuilder<&ParamPart_DrawP356>, {}},
    {L"P036", &CallBuilder<&ParamPart_DrawP036>, {}},
    {L"P037", &CallBuilder<&ParamPart_DrawP037>, {}},
    {L"P363", &CallBuilder<&ParamPart_DrawP363>, {}},
    {L"P371", &CallBuilder<&ParamPart_DrawP371>, {}},
    {L"P372", &CallBuilder<&ParamPart_DrawP372>, {}},
    {L"P373", &CallBuilder<&ParamPart_DrawP373>, {}},
    {L"P374", &CallBuilder<&ParamPart_DrawP374>, {}},
    {L"P381", &CallBuilder<&ParamPart_DrawP381>, {}},
    {L"P382", &CallBuilder<&ParamPart_DrawP382>, {}},
    {L"P383", &CallBuilder<&ParamPart_DrawP383>, {}},
    {L"P384", &CallBuilder<&ParamPart_DrawP384>, {}},
    {L"P385", &CallBuilder<&ParamPart_DrawP385>, {}},
    {L"P386", &CallBuilder<&ParamPart_DrawP386>, {}},
    {L"P387", &CallBuilder<&ParamPart_DrawP387>, {}},
    {L"P038", &CallBuilder<&ParamPart_DrawP038>, {0}},
    {L"P338", &CallBuilder<&ParamPart_DrawP038>, {1}},
    {L"P039", &CallBuilder<&ParamPart_DrawP039>, {0}},
    {L"P339", &CallBuilder<&ParamPart_DrawP039>, {1}},
    {L"P042", &CallBuilder<&ParamPart_DrawP042>, {}},
    {L"P043", &CallBuilder<&ParamPart_DrawP043>, {}},
    {L"P391", &CallBuilder<&ParamPart_DrawP391>, {1}},
    {L"P392", &CallBuilder<&ParamPart_DrawP392>, {}},
    {L"P393", &CallBuilder<&ParamPart_DrawP393>, {}},
    {L"P394", &CallBuilder<&ParamPart_DrawP394>, {}},
    {L"P501", &CallBuilder<&ParamPart_DrawP501>, {}},
    {L"P502", &CallBuilder<&ParamPart_DrawP502>, {}},
    {L"P503", &CallBuilder<&ParamPart_DrawP503>, {}},
    {L"P504", &CallBuilder<&ParamPart_DrawP504>, {0, nullptr}},
    {L"P540", &CallBuilder<&ParamPart_DrawP504>, {0, L"CONTINUOUS"}},
    {L"P505", &CallBuilder<&ParamPart_DrawP505>, {}},
    {L"P506", &CallBuilder<&ParamPart_DrawP506>, {}},
    {L"P507", &CallBuilder<&ParamPart_DrawP507>, {}},
    {L"P508", &CallBuilder<&ParamPart_DrawP508>, {}},
    {L"P509", &CallBuilder<&ParamPart_DrawP509>, {}},
    {L"P050", &CallBuilder<&ParamPart_DrawP050>, {1}},
    {L"P650", &CallBuilder<&ParamPart_DrawP050>, {2}},
    {L"P750", &CallBuilder<&ParamPart_DrawP050>, {3}},
    {L"P850", &CallBuilder<&ParamPart_DrawP050>, {4}},
    {L"P510", &CallBuilder<&ParamPart_DrawP510>, {}},
    {L"P511", &CallBuilder<&ParamPart_DrawP511>, {}},
    {L"P512", &CallBuilder<&ParamPart_DrawP512>, {}},
    {L"P513", &CallBuilder<&ParamPart_DrawP513>, {}},
    {L"P514", &CallBuilder<&ParamPart_DrawP514>, {}},
    {L"P515", &CallBuilder<&ParamPart_DrawP515>, {}},
    {L"P516", &CallBuilder<&ParamPart_DrawP516>, {}},
}};

}  // namespace

std::span<const CodeRow> CodeTable()
{
    return kCodeTable;
}

const CodeRow* FindCodeRow(const wchar_t* code)
{
    if (code == nullptr)
        return nullptr;
    const std::wstring_view wanted(code);
    for (const CodeRow& row : kCodeTable)
        if (wanted == row.code)
            return &row;
    return nullptr;
}

}  // namespace tarvo::paramparts

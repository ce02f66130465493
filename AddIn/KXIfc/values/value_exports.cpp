// The property-value functions of the IFC export, exported undecorated under the names the
// property-set tables give after "*" (set name, "_", property name). Each takes the piece's
// object id and answers the one shared result text, valid until the next value; each is a thin
// call of the C++ value of values/*.h, which the add-in's own code calls.
#include "AddIn/KXIfc/values/duct_values.h"
#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/KXIfc/values/outlet_pipe_values.h"
#include "AddIn/KXIfc/values/pipe_part_values.h"
#include "AddIn/KXIfc/values/placement_values.h"
#include "AddIn/KXIfc/values/value_function_table.h"

#include "host/base/result.h"

// Each value also becomes a row of the add-in's own value table, which the set tables' "*name"
// cells are looked up in.
#define KXIFC_VALUE(exportName, value)                                                             \
    namespace {                                                                                    \
    std::wstring exportName##_value(host::ObjectId piece) { return value; }                        \
    const bool exportName##_row = kxifc::AddPropertyValueFunction(L## #exportName,                 \
                                                                  exportName##_value);             \
    }                                                                                              \
    extern "C" [[gnu::visibility("default")]] const wchar_t* exportName(                           \
        host::ObjectId piece) noexcept                                                             \
    {                                                                                              \
        return kxifc::PublishPropertyResult(                                                       \
            host::Guarded(std::wstring(), [&] { return exportName##_value(piece); }));             \
    }

namespace ifc_values = kxifc::value;

// Pipe part values.
KXIFC_VALUE(PipePart_table, ifc_values::PipePart_table(piece))
KXIFC_VALUE(PipePart_view, ifc_values::PipePart_view(piece))
KXIFC_VALUE(PipePart_double_line, ifc_values::PipePart_double_line(piece))
KXIFC_VALUE(PipePart_rotation, ifc_values::PipePart_rotation(piece))
KXIFC_VALUE(PipePart_scale_x, ifc_values::PipePart_scale_x(piece))
KXIFC_VALUE(PipePart_scale_y, ifc_values::PipePart_scale_y(piece))

// Duct values.
KXIFC_VALUE(CircularDuctDamper_fg, ifc_values::DuctDamper_fg(piece))
KXIFC_VALUE(RectangularDuctDamper_fg, ifc_values::DuctDamper_fg(piece))
KXIFC_VALUE(CircularDuctDamper_na, ifc_values::CircularDuctDamper_na(piece))
KXIFC_VALUE(CircularDuctDamper_nb, ifc_values::CircularDuctDamper_na(piece))
KXIFC_VALUE(CircularDuctDamper_box, ifc_values::CircularDuctDamper_na(piece))
KXIFC_VALUE(CircularDuctElbow_na, ifc_values::CircularDuctElbow_na(piece))
KXIFC_VALUE(CircularDuctElbow_nb, ifc_values::CircularDuctElbow_nb(piece))
KXIFC_VALUE(CircularDuctElbow_td, ifc_values::CircularDuctElbow_td(piece))
KXIFC_VALUE(CircularDuctFlexible_da, ifc_values::CircularDuctFlexible_da(piece))
KXIFC_VALUE(CircularDuctFlexible421_da, ifc_values::CircularDuctFlexible_da(piece))
KXIFC_VALUE(CircularDuctFlexible_fg, ifc_values::CircularDuctFlexible_fg(piece))
KXIFC_VALUE(CircularDuctFlexible421_fg, ifc_values::CircularDuctFlexible_fg(piece))
KXIFC_VALUE(CircularDuctFlexible_a2ang, ifc_values::CircularDuctFlexible_a2ang(piece))
KXIFC_VALUE(CircularDuctFlexible_inang, ifc_values::CircularDuctFlexible_inang(piece))
KXIFC_VALUE(CircularDuctFlexible_insx, ifc_values::CircularDuctFlexible_insx(piece))
KXIFC_VALUE(CircularDuctFlexible_insy, ifc_values::CircularDuctFlexible_insy(piece))
KXIFC_VALUE(CircularDuctFlexible_insz, ifc_values::CircularDuctFlexible_insz(piece))
KXIFC_VALUE(CircularDuctFlexible_vsno, ifc_values::CircularDuctFlexible_vsno(piece))
KXIFC_VALUE(CircularDuctStraight_da, ifc_values::CircularDuctStraight_da(piece))
KXIFC_VALUE(CircularDuctStraight_db, ifc_values::CircularDuctStraight_db(piece))
KXIFC_VALUE(CircularDuctStraight_na, ifc_values::CircularDuctStraight_na(piece))
KXIFC_VALUE(CircularDuctStraight_nb, ifc_values::CircularDuctStraight_na(piece))
KXIFC_VALUE(CircularDuctStraight_spal, ifc_values::DuctStraight_spal(piece))
KXIFC_VALUE(RectangularDuctStraight_spal, ifc_values::DuctStraight_spal(piece))
KXIFC_VALUE(RectangularDuctDamper_box, ifc_values::RectangularDuctDamper_box(piece))
KXIFC_VALUE(RectangularDuctElbow_ro, ifc_values::RectangularDuctElbow_ro(piece))
KXIFC_VALUE(RectangularDuctElbow_tw, ifc_values::RectangularDuctElbow_tw(piece))
KXIFC_VALUE(RectangularDuctElbow_th, ifc_values::RectangularDuctElbow_tw(piece))
KXIFC_VALUE(RectangularDuctOther_ha, ifc_values::RectangularDuctOther_ha(piece))
KXIFC_VALUE(RectangularDuctOther_hb, ifc_values::RectangularDuctOther_hb(piece))
KXIFC_VALUE(RectangularDuctOther_wa, ifc_values::RectangularDuctOther_wa(piece))
KXIFC_VALUE(RectangularDuctOther_wb, ifc_values::RectangularDuctOther_wb(piece))
KXIFC_VALUE(RectangularDuctOther_na, ifc_values::RectangularDuctOther_na(piece))
KXIFC_VALUE(RectangularDuctOther_nb, ifc_values::RectangularDuctOther_nb(piece))
KXIFC_VALUE(RectangularDuctOther_fg, ifc_values::RectangularDuctOther_fg(piece))
KXIFC_VALUE(RectangularDuctOther_la, ifc_values::RectangularDuctOther_fg(piece))
KXIFC_VALUE(RectangularDuctOther_lb, ifc_values::RectangularDuctOther_fg(piece))
KXIFC_VALUE(RectangularDuctSCurve_la, ifc_values::RectangularDuctSCurve_la(piece))
KXIFC_VALUE(RectangularDuctSCurve_na, ifc_values::RectangularDuctSCurve_na(piece))
KXIFC_VALUE(RectangularDuctSCurve_nb, ifc_values::RectangularDuctSCurve_nb(piece))
KXIFC_VALUE(RectangularDuctSCurve_nc, ifc_values::RectangularDuctSCurve_nc(piece))
KXIFC_VALUE(RectangularDuctSCurve_ria, ifc_values::RectangularDuctSCurve_ria(piece))
KXIFC_VALUE(RectangularDuctSCurve_rib, ifc_values::RectangularDuctSCurve_ria(piece))
KXIFC_VALUE(RectangularDuctSCurve_za, ifc_values::RectangularDuctSCurve_za(piece))
KXIFC_VALUE(RectangularDuctStraight_ha, ifc_values::RectangularDuctStraight_ha(piece))
KXIFC_VALUE(RectangularDuctStraight_hb, ifc_values::RectangularDuctStraight_hb(piece))
KXIFC_VALUE(RectangularDuctStraight_wa, ifc_values::RectangularDuctStraight_wa(piece))
KXIFC_VALUE(RectangularDuctStraight_wb, ifc_values::RectangularDuctStraight_wb(piece))
KXIFC_VALUE(RectangularDuctStraight_na, ifc_values::RectangularDuctStraight_na(piece))
KXIFC_VALUE(RectangularDuctStraight_nb, ifc_values::RectangularDuctStraight_nb(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_sb,
            ifc_values::RectangularDuctThreeWayJunction_sb(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_sd,
            ifc_values::RectangularDuctThreeWayJunction_sd(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_fgs, ifc_values::ConstantOne(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_fgsb,
            ifc_values::RectangularDuctTwoWayJunction_fgsb(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_fgsc,
            ifc_values::RectangularDuctTwoWayJunction_fgsc(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_rc, ifc_values::RectangularDuctTwoWayJunction_rc(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_sb, ifc_values::RectangularDuctTwoWayJunction_sb(piece))
KXIFC_VALUE(RectangularToCircularDuct_db, ifc_values::RectangularToCircularDuct_db(piece))
KXIFC_VALUE(RectangularToCircularDuct_ha, ifc_values::RectangularToCircularDuct_ha(piece))
KXIFC_VALUE(RectangularToCircularDuct_wa, ifc_values::RectangularToCircularDuct_wa(piece))
KXIFC_VALUE(RectangularToCircularDuct_na, ifc_values::RectangularToCircularDuct_na(piece))
KXIFC_VALUE(RectangularToCircularDuct_sb, ifc_values::RectangularToCircularDuct_sb(piece))
KXIFC_VALUE(RectangularToCircularDuct_zb, ifc_values::RectangularToCircularDuct_zb(piece))
KXIFC_VALUE(DuctCommon_use, ifc_values::DuctCommon_use(piece))

// Constants.
KXIFC_VALUE(CircularDuctDamper_boz, ifc_values::ConstantZero(piece))
KXIFC_VALUE(CircularDuctDamper_fgh, ifc_values::ConstantZero(piece))
KXIFC_VALUE(CircularDuctDamper_td, ifc_values::ConstantZero(piece))
KXIFC_VALUE(DiffuserAnemo_dn, ifc_values::ConstantZero(piece))
KXIFC_VALUE(DiffuserAnemo_ha, ifc_values::ConstantZero(piece))
KXIFC_VALUE(DiffuserEtc_ha, ifc_values::ConstantZero(piece))
KXIFC_VALUE(DiffuserEtc_hb, ifc_values::ConstantZero(piece))
KXIFC_VALUE(DiffuserEtc_ln, ifc_values::ConstantZero(piece))
KXIFC_VALUE(DiffuserNozzle_dn, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_boz, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_fgh, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_th, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_tw, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctStraight_fg, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lxb, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lxd, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lyb, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lyd, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_fgs, ifc_values::ConstantZero(piece))
KXIFC_VALUE(RectangularToCircularDuct_nb, ifc_values::ConstantZero(piece))
KXIFC_VALUE(CircularDuctDamper_bx, ifc_values::ConstantBox150(piece))
KXIFC_VALUE(CircularDuctDamper_by, ifc_values::ConstantBox150(piece))
KXIFC_VALUE(CircularDuctDamper_bz, ifc_values::ConstantBox150(piece))
KXIFC_VALUE(RectangularDuctDamper_bx, ifc_values::ConstantBox150(piece))
KXIFC_VALUE(RectangularDuctDamper_by, ifc_values::ConstantBox150(piece))
KXIFC_VALUE(RectangularDuctDamper_bz, ifc_values::ConstantBox150(piece))

// Placement values.
KXIFC_VALUE(Common_setting_basis_point, ifc_values::Common_setting_basis_point(piece))
KXIFC_VALUE(Common_connecting_point_1, ifc_values::Common_connecting_point(piece, 1))
KXIFC_VALUE(Common_connecting_point_2, ifc_values::Common_connecting_point(piece, 2))
KXIFC_VALUE(Common_connecting_point_3, ifc_values::Common_connecting_point(piece, 3))
KXIFC_VALUE(Common_connecting_point_4, ifc_values::Common_connecting_point(piece, 4))
KXIFC_VALUE(Common_main_vecter, ifc_values::Common_main_vecter(piece))
KXIFC_VALUE(Common_sub_vecter, ifc_values::Common_sub_vecter(piece))
KXIFC_VALUE(CircularDuctElbow_la, ifc_values::CircularDuctElbow_la(piece))
KXIFC_VALUE(CircularDuctElbow_lb, ifc_values::CircularDuctElbow_lb(piece))
KXIFC_VALUE(RectangularDuctElbow_la, ifc_values::RectangularDuctElbow_la(piece))
KXIFC_VALUE(RectangularDuctElbow_lb, ifc_values::RectangularDuctElbow_lb(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_ly, ifc_values::RectangularDuctTwoWayJunction_ly(piece))

// Air outlets.
KXIFC_VALUE(DiffuserAnemo_hb, ifc_values::DiffuserAnemo_hb(piece))
KXIFC_VALUE(DiffuserAnemo_lb, ifc_values::DiffuserAnemo_lb(piece))
KXIFC_VALUE(DiffuserAnemo_lo, ifc_values::DiffuserAnemo_lo(piece))
KXIFC_VALUE(DiffuserAnemo_wb_db, ifc_values::DiffuserAnemo_wb_db(piece))
KXIFC_VALUE(DiffuserAnemo_da, ifc_values::DiffuserAnemo_wb_db(piece))
KXIFC_VALUE(DiffuserAnemo_wo_do, ifc_values::DiffuserAnemo_wo_do(piece))
KXIFC_VALUE(DiffuserNozzle_do, ifc_values::DiffuserNozzle_do(piece))
KXIFC_VALUE(DiffuserNozzle_da, ifc_values::DiffuserNozzle_do(piece))
KXIFC_VALUE(DiffuserNozzle_db, ifc_values::DiffuserNozzle_db(piece))
KXIFC_VALUE(DiffuserNozzle_ha, ifc_values::DiffuserNozzle_ha(piece))
KXIFC_VALUE(DiffuserNozzle_hb, ifc_values::DiffuserNozzle_hb(piece))
KXIFC_VALUE(DiffuserEtc_wo_do, ifc_values::DiffuserEtcParameter(piece, 1))
KXIFC_VALUE(DiffuserEtc_wa, ifc_values::DiffuserEtcParameter(piece, 2))
KXIFC_VALUE(DiffuserEtc_wb, ifc_values::DiffuserEtcParameter(piece, 3))
KXIFC_VALUE(DiffuserEtc_wn, ifc_values::DiffuserEtcParameter(piece, 4))
KXIFC_VALUE(DiffuserEtc_lo, ifc_values::DiffuserEtcParameter(piece, 5))
KXIFC_VALUE(DiffuserEtc_la, ifc_values::DiffuserEtcParameter(piece, 6))
KXIFC_VALUE(DiffuserEtc_lb, ifc_values::DiffuserEtcParameter(piece, 7))

// Pipe pieces.
KXIFC_VALUE(PipeComn_large_material, ifc_values::PipeComn_material(piece, 0))
KXIFC_VALUE(PipeComn_middle_material, ifc_values::PipeComn_material(piece, 1))
KXIFC_VALUE(PipeComn_small_material, ifc_values::PipeComn_material(piece, 2))
KXIFC_VALUE(PipeComn_nominal_outer_size_1, ifc_values::PipeComn_nominal_outer_size(piece, 1))
KXIFC_VALUE(PipeComn_nominal_outer_size_2, ifc_values::PipeComn_nominal_outer_size(piece, 2))
KXIFC_VALUE(PipeComn_nominal_outer_size_3, ifc_values::PipeComn_nominal_outer_size(piece, 3))
KXIFC_VALUE(PipeComn_nominal_outer_size_4, ifc_values::PipeComn_nominal_outer_size(piece, 4))

// The property-value functions of the IFC export, exported undecorated under the names the
// property-set tables give after "*" (set name, "_", property name). Each takes the piece's
// object id and answers the one shared result text, valid until the next value; each is a thin
// call of the C++ value of values/*.h, which the add-in's own code calls.
#include "AddIn/KXIfc/values/duct_values.h"
#include "AddIn/KXIfc/values/export_piece_state.h"
#include "AddIn/KXIfc/values/outlet_pipe_values.h"
#include "AddIn/KXIfc/values/placement_values.h"

#define KXIFC_VALUE(exportName, value)                                                            \
    extern "C" [[gnu::visibility("default")]] const wchar_t* exportName(host::ObjectId piece)     \
        noexcept                                                                                  \
    {                                                                                             \
        try {                                                                                     \
            return kxifc::PublishPropertyResult(value);                                           \
        } catch (...) {                                                                           \
            return kxifc::PublishPropertyResult(std::wstring());                                  \
        }                                                                                         \
    }

namespace v = kxifc::value;

// Duct values.
KXIFC_VALUE(CircularDuctDamper_fg, v::DuctDamper_fg(piece))
KXIFC_VALUE(RectangularDuctDamper_fg, v::DuctDamper_fg(piece))
KXIFC_VALUE(CircularDuctDamper_na, v::CircularDuctDamper_na(piece))
KXIFC_VALUE(CircularDuctDamper_nb, v::CircularDuctDamper_na(piece))
KXIFC_VALUE(CircularDuctDamper_box, v::CircularDuctDamper_na(piece))
KXIFC_VALUE(CircularDuctElbow_na, v::CircularDuctElbow_na(piece))
KXIFC_VALUE(CircularDuctElbow_nb, v::CircularDuctElbow_nb(piece))
KXIFC_VALUE(CircularDuctElbow_td, v::CircularDuctElbow_td(piece))
KXIFC_VALUE(CircularDuctFlexible_da, v::CircularDuctFlexible_da(piece))
KXIFC_VALUE(CircularDuctFlexible421_da, v::CircularDuctFlexible_da(piece))
KXIFC_VALUE(CircularDuctFlexible_fg, v::CircularDuctFlexible_fg(piece))
KXIFC_VALUE(CircularDuctFlexible421_fg, v::CircularDuctFlexible_fg(piece))
KXIFC_VALUE(CircularDuctFlexible_a2ang, v::CircularDuctFlexible_a2ang(piece))
KXIFC_VALUE(CircularDuctFlexible_inang, v::CircularDuctFlexible_inang(piece))
KXIFC_VALUE(CircularDuctFlexible_insx, v::CircularDuctFlexible_insx(piece))
KXIFC_VALUE(CircularDuctFlexible_insy, v::CircularDuctFlexible_insy(piece))
KXIFC_VALUE(CircularDuctFlexible_insz, v::CircularDuctFlexible_insz(piece))
KXIFC_VALUE(CircularDuctFlexible_vsno, v::CircularDuctFlexible_vsno(piece))
KXIFC_VALUE(CircularDuctStraight_da, v::CircularDuctStraight_da(piece))
KXIFC_VALUE(CircularDuctStraight_db, v::CircularDuctStraight_db(piece))
KXIFC_VALUE(CircularDuctStraight_na, v::CircularDuctStraight_na(piece))
KXIFC_VALUE(CircularDuctStraight_nb, v::CircularDuctStraight_na(piece))
KXIFC_VALUE(CircularDuctStraight_spal, v::DuctStraight_spal(piece))
KXIFC_VALUE(RectangularDuctStraight_spal, v::DuctStraight_spal(piece))
KXIFC_VALUE(RectangularDuctDamper_box, v::RectangularDuctDamper_box(piece))
KXIFC_VALUE(RectangularDuctElbow_ro, v::RectangularDuctElbow_ro(piece))
KXIFC_VALUE(RectangularDuctElbow_tw, v::RectangularDuctElbow_tw(piece))
KXIFC_VALUE(RectangularDuctElbow_th, v::RectangularDuctElbow_tw(piece))
KXIFC_VALUE(RectangularDuctOther_ha, v::RectangularDuctOther_ha(piece))
KXIFC_VALUE(RectangularDuctOther_hb, v::RectangularDuctOther_hb(piece))
KXIFC_VALUE(RectangularDuctOther_wa, v::RectangularDuctOther_wa(piece))
KXIFC_VALUE(RectangularDuctOther_wb, v::RectangularDuctOther_wb(piece))
KXIFC_VALUE(RectangularDuctOther_na, v::RectangularDuctOther_na(piece))
KXIFC_VALUE(RectangularDuctOther_nb, v::RectangularDuctOther_nb(piece))
KXIFC_VALUE(RectangularDuctOther_fg, v::RectangularDuctOther_fg(piece))
KXIFC_VALUE(RectangularDuctOther_la, v::RectangularDuctOther_fg(piece))
KXIFC_VALUE(RectangularDuctOther_lb, v::RectangularDuctOther_fg(piece))
KXIFC_VALUE(RectangularDuctSCurve_la, v::RectangularDuctSCurve_la(piece))
KXIFC_VALUE(RectangularDuctSCurve_na, v::RectangularDuctSCurve_na(piece))
KXIFC_VALUE(RectangularDuctSCurve_nb, v::RectangularDuctSCurve_nb(piece))
KXIFC_VALUE(RectangularDuctSCurve_nc, v::RectangularDuctSCurve_nc(piece))
KXIFC_VALUE(RectangularDuctSCurve_ria, v::RectangularDuctSCurve_ria(piece))
KXIFC_VALUE(RectangularDuctSCurve_rib, v::RectangularDuctSCurve_ria(piece))
KXIFC_VALUE(RectangularDuctSCurve_za, v::RectangularDuctSCurve_za(piece))
KXIFC_VALUE(RectangularDuctStraight_ha, v::RectangularDuctStraight_ha(piece))
KXIFC_VALUE(RectangularDuctStraight_hb, v::RectangularDuctStraight_hb(piece))
KXIFC_VALUE(RectangularDuctStraight_wa, v::RectangularDuctStraight_wa(piece))
KXIFC_VALUE(RectangularDuctStraight_wb, v::RectangularDuctStraight_wb(piece))
KXIFC_VALUE(RectangularDuctStraight_na, v::RectangularDuctStraight_na(piece))
KXIFC_VALUE(RectangularDuctStraight_nb, v::RectangularDuctStraight_nb(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_sb, v::RectangularDuctThreeWayJunction_sb(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_sd, v::RectangularDuctThreeWayJunction_sd(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_fgs, v::ConstantOne(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_fgsb, v::RectangularDuctTwoWayJunction_fgsb(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_fgsc, v::RectangularDuctTwoWayJunction_fgsc(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_rc, v::RectangularDuctTwoWayJunction_rc(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_sb, v::RectangularDuctTwoWayJunction_sb(piece))
KXIFC_VALUE(RectangularToCircularDuct_db, v::RectangularToCircularDuct_db(piece))
KXIFC_VALUE(RectangularToCircularDuct_ha, v::RectangularToCircularDuct_ha(piece))
KXIFC_VALUE(RectangularToCircularDuct_wa, v::RectangularToCircularDuct_wa(piece))
KXIFC_VALUE(RectangularToCircularDuct_na, v::RectangularToCircularDuct_na(piece))
KXIFC_VALUE(RectangularToCircularDuct_sb, v::RectangularToCircularDuct_sb(piece))
KXIFC_VALUE(RectangularToCircularDuct_zb, v::RectangularToCircularDuct_zb(piece))
KXIFC_VALUE(DuctCommon_use, v::DuctCommon_use(piece))

// Constants.
KXIFC_VALUE(CircularDuctDamper_boz, v::ConstantZero(piece))
KXIFC_VALUE(CircularDuctDamper_fgh, v::ConstantZero(piece))
KXIFC_VALUE(CircularDuctDamper_td, v::ConstantZero(piece))
KXIFC_VALUE(DiffuserAnemo_dn, v::ConstantZero(piece))
KXIFC_VALUE(DiffuserAnemo_ha, v::ConstantZero(piece))
KXIFC_VALUE(DiffuserEtc_ha, v::ConstantZero(piece))
KXIFC_VALUE(DiffuserEtc_hb, v::ConstantZero(piece))
KXIFC_VALUE(DiffuserEtc_ln, v::ConstantZero(piece))
KXIFC_VALUE(DiffuserNozzle_dn, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_boz, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_fgh, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_th, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctDamper_tw, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctStraight_fg, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lxb, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lxd, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lyb, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctThreeWayJunction_lyd, v::ConstantZero(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_fgs, v::ConstantZero(piece))
KXIFC_VALUE(RectangularToCircularDuct_nb, v::ConstantZero(piece))
KXIFC_VALUE(CircularDuctDamper_bx, v::ConstantBox150(piece))
KXIFC_VALUE(CircularDuctDamper_by, v::ConstantBox150(piece))
KXIFC_VALUE(CircularDuctDamper_bz, v::ConstantBox150(piece))
KXIFC_VALUE(RectangularDuctDamper_bx, v::ConstantBox150(piece))
KXIFC_VALUE(RectangularDuctDamper_by, v::ConstantBox150(piece))
KXIFC_VALUE(RectangularDuctDamper_bz, v::ConstantBox150(piece))

// Placement values.
KXIFC_VALUE(Common_setting_basis_point, v::Common_setting_basis_point(piece))
KXIFC_VALUE(Common_connecting_point_1, v::Common_connecting_point(piece, 1))
KXIFC_VALUE(Common_connecting_point_2, v::Common_connecting_point(piece, 2))
KXIFC_VALUE(Common_connecting_point_3, v::Common_connecting_point(piece, 3))
KXIFC_VALUE(Common_connecting_point_4, v::Common_connecting_point(piece, 4))
KXIFC_VALUE(Common_main_vecter, v::Common_main_vecter(piece))
KXIFC_VALUE(Common_sub_vecter, v::Common_sub_vecter(piece))
KXIFC_VALUE(CircularDuctElbow_la, v::CircularDuctElbow_la(piece))
KXIFC_VALUE(CircularDuctElbow_lb, v::CircularDuctElbow_lb(piece))
KXIFC_VALUE(RectangularDuctElbow_la, v::RectangularDuctElbow_la(piece))
KXIFC_VALUE(RectangularDuctElbow_lb, v::RectangularDuctElbow_lb(piece))
KXIFC_VALUE(RectangularDuctTwoWayJunction_ly, v::RectangularDuctTwoWayJunction_ly(piece))

// Air outlets.
KXIFC_VALUE(DiffuserAnemo_hb, v::DiffuserAnemo_hb(piece))
KXIFC_VALUE(DiffuserAnemo_lb, v::DiffuserAnemo_lb(piece))
KXIFC_VALUE(DiffuserAnemo_lo, v::DiffuserAnemo_lo(piece))
KXIFC_VALUE(DiffuserAnemo_wb_db, v::DiffuserAnemo_wb_db(piece))
KXIFC_VALUE(DiffuserAnemo_da, v::DiffuserAnemo_wb_db(piece))
KXIFC_VALUE(DiffuserAnemo_wo_do, v::DiffuserAnemo_wo_do(piece))
KXIFC_VALUE(DiffuserNozzle_do, v::DiffuserNozzle_do(piece))
KXIFC_VALUE(DiffuserNozzle_da, v::DiffuserNozzle_do(piece))
KXIFC_VALUE(DiffuserNozzle_db, v::DiffuserNozzle_db(piece))
KXIFC_VALUE(DiffuserNozzle_ha, v::DiffuserNozzle_ha(piece))
KXIFC_VALUE(DiffuserNozzle_hb, v::DiffuserNozzle_hb(piece))
KXIFC_VALUE(DiffuserEtc_wo_do, v::DiffuserEtcParameter(piece, 1))
KXIFC_VALUE(DiffuserEtc_wa, v::DiffuserEtcParameter(piece, 2))
KXIFC_VALUE(DiffuserEtc_wb, v::DiffuserEtcParameter(piece, 3))
KXIFC_VALUE(DiffuserEtc_wn, v::DiffuserEtcParameter(piece, 4))
KXIFC_VALUE(DiffuserEtc_lo, v::DiffuserEtcParameter(piece, 5))
KXIFC_VALUE(DiffuserEtc_la, v::DiffuserEtcParameter(piece, 6))
KXIFC_VALUE(DiffuserEtc_lb, v::DiffuserEtcParameter(piece, 7))

// Pipe pieces.
KXIFC_VALUE(PipeComn_large_material, v::PipeComn_material(piece, 0))
KXIFC_VALUE(PipeComn_middle_material, v::PipeComn_material(piece, 1))
KXIFC_VALUE(PipeComn_small_material, v::PipeComn_material(piece, 2))
KXIFC_VALUE(PipeComn_nominal_outer_size_1, v::PipeComn_nominal_outer_size(piece, 1))
KXIFC_VALUE(PipeComn_nominal_outer_size_2, v::PipeComn_nominal_outer_size(piece, 2))
KXIFC_VALUE(PipeComn_nominal_outer_size_3, v::PipeComn_nominal_outer_size(piece, 3))
KXIFC_VALUE(PipeComn_nominal_outer_size_4, v::PipeComn_nominal_outer_size(piece, 4))

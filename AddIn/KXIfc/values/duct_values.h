// The property values of duct pieces: dampers, elbows, flexible ducts, straight ducts,
// S-curves, branch pieces, transitions and the duct use. Each takes the piece and answers its
// value text (empty: no value); the exports of value_exports.cpp hand them to the writer.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxifc::value {

// Empty for kind 1 and once the piece's three materials are held; "0" for a name without a known
// mark.
std::wstring DuctDamper_fg(host::ObjectId piece);
std::wstring CircularDuctDamper_na(host::ObjectId piece);
std::wstring CircularDuctElbow_na(host::ObjectId piece);
std::wstring CircularDuctElbow_nb(host::ObjectId piece);
std::wstring CircularDuctElbow_td(host::ObjectId piece);
std::wstring CircularDuctFlexible_da(host::ObjectId piece);
std::wstring CircularDuctFlexible_fg(host::ObjectId piece);
std::wstring CircularDuctFlexible_a2ang(host::ObjectId piece);
std::wstring CircularDuctFlexible_inang(host::ObjectId piece);
// insx and insy answer "0.000000" when no origin point is found; insz is an attribute's own text.
std::wstring CircularDuctFlexible_insx(host::ObjectId piece);
std::wstring CircularDuctFlexible_insy(host::ObjectId piece);
std::wstring CircularDuctFlexible_insz(host::ObjectId piece);
std::wstring CircularDuctFlexible_vsno(host::ObjectId piece);
std::wstring CircularDuctStraight_da(host::ObjectId piece);
std::wstring CircularDuctStraight_db(host::ObjectId piece);
std::wstring CircularDuctStraight_na(host::ObjectId piece);
std::wstring DuctStraight_spal(host::ObjectId piece);
// Half of L2 less 75, with the sign dropped.
std::wstring RectangularDuctDamper_box(host::ObjectId piece);
std::wstring RectangularDuctElbow_ro(host::ObjectId piece);
std::wstring RectangularDuctElbow_tw(host::ObjectId piece);
// The sizes and lengths answer "0" for a straight piece and for a code that is no branch; fg
// answers empty text there and "0" for a branch.
std::wstring RectangularDuctOther_ha(host::ObjectId piece);
std::wstring RectangularDuctOther_hb(host::ObjectId piece);
std::wstring RectangularDuctOther_wa(host::ObjectId piece);
std::wstring RectangularDuctOther_wb(host::ObjectId piece);
std::wstring RectangularDuctOther_na(host::ObjectId piece);
std::wstring RectangularDuctOther_nb(host::ObjectId piece);
std::wstring RectangularDuctOther_fg(host::ObjectId piece);
// The six S-curve values give empty text unless the code is LJD11E, LJD112 or LJD113D. LJD11E and
// LJD112 read a number only for na and nb and answer "0" for the rest.
std::wstring RectangularDuctSCurve_la(host::ObjectId piece);
std::wstring RectangularDuctSCurve_na(host::ObjectId piece);
std::wstring RectangularDuctSCurve_nb(host::ObjectId piece);
std::wstring RectangularDuctSCurve_nc(host::ObjectId piece);
std::wstring RectangularDuctSCurve_ria(host::ObjectId piece);
std::wstring RectangularDuctSCurve_za(host::ObjectId piece);
// Sizes come from an attribute for a straight piece and from the parameter list otherwise; na and
// nb are "0" for codes other than LJD110.
std::wstring RectangularDuctStraight_ha(host::ObjectId piece);
std::wstring RectangularDuctStraight_hb(host::ObjectId piece);
std::wstring RectangularDuctStraight_wa(host::ObjectId piece);
std::wstring RectangularDuctStraight_wb(host::ObjectId piece);
std::wstring RectangularDuctStraight_na(host::ObjectId piece);
std::wstring RectangularDuctStraight_nb(host::ObjectId piece);
// A branch share whose width sum is 0 is "0".
std::wstring RectangularDuctThreeWayJunction_sb(host::ObjectId piece);
std::wstring RectangularDuctThreeWayJunction_sd(host::ObjectId piece);
// The two flags and rc are empty for a code other than LJD140, LJD150 and LJD151; sb does not look
// at the code.
std::wstring RectangularDuctTwoWayJunction_fgsb(host::ObjectId piece);
std::wstring RectangularDuctTwoWayJunction_fgsc(host::ObjectId piece);
std::wstring RectangularDuctTwoWayJunction_rc(host::ObjectId piece);
std::wstring RectangularDuctTwoWayJunction_sb(host::ObjectId piece);
// The transition values are "0" for a code other than LJD111 and LJD411.
std::wstring RectangularToCircularDuct_db(host::ObjectId piece);
std::wstring RectangularToCircularDuct_ha(host::ObjectId piece);
std::wstring RectangularToCircularDuct_wa(host::ObjectId piece);
std::wstring RectangularToCircularDuct_na(host::ObjectId piece);
std::wstring RectangularToCircularDuct_sb(host::ObjectId piece);
std::wstring RectangularToCircularDuct_zb(host::ObjectId piece);
// The number for the use text, "0" for one not listed; letter case does not count.
std::wstring DuctCommon_use(host::ObjectId piece);

// The constant members.
std::wstring ConstantZero(host::ObjectId piece);
std::wstring ConstantOne(host::ObjectId piece);
std::wstring ConstantBox150(host::ObjectId piece);

}  // namespace kxifc::value

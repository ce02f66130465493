// The wiring floor the multiple-wiring tests and jobs share: two panels ("P-1" and "P-2,P-3"), a
// pull box passed through (ETAT 3), three tees, a junction symbol with a hatch and runs of pieces
// whose trunk numbers are "-", "", "3", "12" or missing, all members of one route group. A
// straight run of five pieces joins the second tee to the third, with a piece beyond the third.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"

namespace wirebundle_test {

struct WiringFloor {
    host::ObjectId panel1, panel2, pullBox, tee1, tee2, tee3, junction;
    host::ObjectIdList runToBox, runToTee, runToJunction, branchUp, runToPanel2, runOfFive,
        beyondTee3;
    host::ObjectId group;
};

WiringFloor BuildWiringFloor(kxcomn_test::RouteDrawingBuilder& builder);

}  // namespace wirebundle_test

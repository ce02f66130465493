// The head of a variable duct fitting's parameter list (part label, programs, arms, code, view,
// material, angle) followed by its size-table items: the list the parts dialog builds for a
// fitting, and the header the damper writer starts from. The fitting's kind and part values are
// passed in.
#pragma once

#include "host/base/text.h"

#include <array>
#include <string>

namespace tarvo::duct {

struct BaseParaPart {
    int fittingKind = 3;   // as DuctParts_GetFittingKind numbers them (3 hopper)
    int shape = 0;         // 1 rectangular, anything else round
    int vsNo = 0;          // the representation type
    int materialFlag = 0;  // written for LJD421 only
    int screenValue = 0;   // a "D001" part: not 0 for the insect screen
    bool rvm = false;      // the customer variant RVM formats the sizes with 10 decimals
    bool blankLabel = false;  // the label item is written empty
    // A hopper's kept arm and slope values ("ARM1:" .. "ODIZ:", eleven texts), written in place
    // of its computed arm and slope items when not empty.
    host::StringList savedHopperItems;
    // The size-table rows after the first: names and value texts, pairwise.
    host::StringList sizeNames;
    host::StringList sizeValues;
};

}  // namespace tarvo::duct

// Appends the items to list: label, "単線PG:" with the kind name, "単線角度:0.0",
// "単線倍率:1.000000", 直付二又 (二又 for the fork codes), "髭有無:無", the kind's arm items
// from arms (degrees), ARML, 複線PG, VsNo, 材質, 複線角度 (the angle brought once into -360 to
// 360), "複線倍率:1.0" and one item per size row. A kind of no family is written as a hopper.
void DuctParts_MakeBaseParaList(host::StringList& list, std::wstring code, double angleDeg,
                                const std::array<double, 4>& arms,
                                const tarvo::duct::BaseParaPart& part);
// 1 for the fork codes LJD140, LJD14A, LJD150, LJD151, LJD440, LJD450, LJD170 and LJD470
// (ignoring case), else 0.
int DuctParts_IsForkFitting(std::wstring code);

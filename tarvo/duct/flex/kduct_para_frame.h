// What the flexible-duct parameter writers share: the fitting a calculator drew (its groups
// freed as soon as the writer has what it needs), the start values of a record and the record
// writer into the engine's current parameter list over the duct writers' rows and size blocks.
// Only the flexible-duct writers include this.
#pragma once

#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/params/para_header.h"
#include "tarvo/duct/params/size_blocks.h"

#include <span>

namespace tarvo::duct::flex {

// A calculator's outcome; its groups are freed by Free or at the end of the scope.
class DrawnFitting {
public:
    DrawnFitting() = default;
    ~DrawnFitting();
    DrawnFitting(const DrawnFitting&) = delete;
    DrawnFitting& operator=(const DrawnFitting&) = delete;

    void Free();
    FittingCalcResult result;
};

// Part name by shape (0 round), single-line program, branch form and whisker.
HeaderValues FlexStartValues(int shape, unsigned rectangularNameId, unsigned roundNameId,
                             unsigned singleProgramId, int branchForm, int whisker);

// The rows, then the size items of the block codes gives the fitting's code, into the engine's
// current parameter list; code and VsNo are the fitting's. Returns 0.
int WriteFlexPara(std::span<const HeaderRow> rows, std::span<const CodeBlock> codes,
                  HeaderValues& values, const FittingCalcResult& fitting, int update);

}  // namespace tarvo::duct::flex

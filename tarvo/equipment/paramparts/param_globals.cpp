// The process-wide values of the parametric-part builders.
#include "tarvo/equipment/paramparts/param_globals.h"

double gblParam_baseLength = tarvo::paramparts::kBaseLength;
double gblParam_symbolFactor = tarvo::paramparts::kSymbolFactor;

namespace tarvo::paramparts {

void ResetParamGlobals()
{
    gblParam_baseLength = kBaseLength;
    gblParam_symbolFactor = kSymbolFactor;
}

}  // namespace tarvo::paramparts

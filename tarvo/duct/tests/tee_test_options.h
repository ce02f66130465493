// Tee options the tee calculator tests start from.
#pragma once

#include "tarvo/duct/fitting/tee_geometry.h"

namespace tarvo_test {

// A rectangular tee: split 0 direct, else split; tee kind as given.
inline tarvo::duct::TeeOptions RectangularTee(int split, int kind = 0)
{
    tarvo::duct::TeeOptions tee;
    tee.rectangular = true;
    tee.split = split;
    tee.teeKind = kind;
    return tee;
}

}  // namespace tarvo_test

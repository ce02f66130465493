// The sine and cosine of one angle at once, for loops that need both of many angles.
#pragma once

#include <cmath>

namespace host {

// Bit for bit std::sin's and std::cos's: the C library's combined call reduces the angle once
// where it has one.
inline void SineAndCosine(double angleRad, double& sine, double& cosine)
{
#if defined(__GLIBC__)
    ::sincos(angleRad, &sine, &cosine);
#else
    sine = std::sin(angleRad);
    cosine = std::cos(angleRad);
#endif
}

}  // namespace host

// Generator records of sample rectangular fittings the double-line redraw draws (elbow LJD120, tee
// LJD140, cross LJD170, reducer LJD110), and the size items a parameter list carries them in.
// Shared by the redraw tests and the redraw benchmark.
#pragma once

#include "host/base/text.h"

#include <iterator>
#include <string>
#include <vector>

namespace tarvo_test {

inline const std::vector<double> kSampleElbowRecord = {400, 300, 300, 250, 100, 120,
                                                       300, 90,  50,  -99999, 30, 30};
inline const std::vector<double> kSampleTeeRecord = {300, 200, 150, 150, 200, 200, -99999,
                                                     0,   600, 10,  -5,  90,  100, 25,
                                                     25,  25,  25,  25,  25,  0,   0};
inline const std::vector<double> kSampleCrossRecord = {
    300, 200, 150, 150, 200, 200, 120, 120, -99999, -99999, 90, 90, 0,  0,
    150, 150, 0,   0,   0,   750, 25,  25,  25,     25,     20, 20, 20, 20};
inline const std::vector<double> kSampleReducerRecord = {400, 300, 600, 300, 100, 500,
                                                         25,  25,  -50, 25,  25,  1};

// Size items in list order from record values: the generators read them by position, whatever
// their keys.
inline host::StringList FittingSizeItems(const std::vector<double>& values)
{
    static const wchar_t* const kKeys[] = {
        L"W1:", L"H1:", L"W2:", L"H2:", L"L1:", L"L2:", L"L3:", L"L4:", L"l1:", L"l2:",
        L"l3:", L"l4:", L"A1:", L"A2:", L"A3:", L"A4:", L"F1:", L"F2:", L"F3:", L"F4:",
        L"f1:", L"f2:", L"f3:", L"f4:", L"SL1:", L"SL2:", L"B:", L"OR:", L"SC:", L"Q:"};
    host::StringList items;
    for (std::size_t i = 0; i < values.size() && i < std::size(kKeys); ++i)
        items.push_back(kKeys[i] + std::to_wstring(values[i]));
    return items;
}

}  // namespace tarvo_test

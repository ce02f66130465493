// Golden view tables: cases of a part code drawn with its parameters in one view, the result and
// the elements expected in block order, read from a text file in tests/data and compared with
// what the library draws.
#pragma once

#include "partgeom/kit/sketch.h"

#include <filesystem>
#include <string>
#include <vector>

namespace partgeom::testing {

struct GoldenView {
    std::string name;
    std::wstring code;
    int view = 0;
    std::vector<double> params;  // padded with 0 to 20 values
    int result = 0;
    std::vector<std::string> elements;  // one line per element
    int line = 0;                       // where the case starts in its file
};

// The cases of tests/data/<file>; a malformed table fails the test that reads it.
std::vector<GoldenView> ReadGoldenViews(const std::string& file);

// The elements of the sketch as the tables write them: kind, layer ("-" none), linetype ("-"
// none), then the coordinates.
std::vector<std::string> DescribeSketch(const kit::Sketch& sketch);

// Puts the sample installation's standard linetype file under the test's host root, where the
// library's linetypes are loaded from into a drawing that lacks them.
void ProvideStandardLinetypes();

// Compares each expected line with the element drawn, numbers within 1e-9; an angle may be
// written in degrees ("131deg").
void ExpectElements(const std::vector<std::string>& expected, const kit::Sketch& sketch);

}  // namespace partgeom::testing

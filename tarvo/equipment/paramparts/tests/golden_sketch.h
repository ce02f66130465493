// Golden sketch tables: cases of a routine or code called with its arguments, the result and the
// elements expected in block order, read from a text file and compared with what is drawn.
#pragma once

#include "partgeom/kit/sketch.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tarvo::paramparts::testing {

struct GoldenCase {
    std::string name;
    std::vector<std::string> call;  // the words of the call: routine or code and arguments
    int result = 0;
    std::vector<std::string> elements;  // one line per element
    int line = 0;                       // where the case starts in its file
};

// The cases of a table; a malformed table fails the test that reads it.
std::vector<GoldenCase> ReadGoldenCases(const std::filesystem::path& file);

// The argument after the word `key` in the call, as a number.
double CallValue(const GoldenCase& golden, const std::string& key);

// The elements of sketch as the table writes them: kind, layer, linetype, coordinates (%g).
std::vector<std::string> DescribeSketch(const partgeom::kit::Sketch& sketch);

// Compares each expected line with the element drawn, numbers within 1e-9.
void ExpectSketch(const GoldenCase& golden, const partgeom::kit::Sketch& sketch);

std::filesystem::path ParamPartsData();

}  // namespace tarvo::paramparts::testing

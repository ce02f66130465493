// The flexible joint P387: a body of diameter d (2) between two flanges of diameter F (0), L (1)
// long, both body ends hatched in the pattern the main settings file names for flexible joints.
// Views 1, 2, 5 and 6 the side, 3 and 4 the end, 7 and 8 the joint seen at 45 degrees; any other
// view draws nothing. No size is tested; it always answers 0.
#pragma once

#include <string>

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP387(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);

namespace tarvo::paramparts {

// The hatch pattern of flexible joints: [環境設定] フレキシブル継手 of the main settings file,
// "ANSI37" when it is empty.
std::wstring FlexibleJointPattern();

}  // namespace tarvo::paramparts

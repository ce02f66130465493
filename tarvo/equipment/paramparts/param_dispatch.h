// The dispatcher of parametric parts: a part code, its parameters and a view number reach the
// code's builder, whose sketch is appended to the block; every other code goes to the
// parametric-part library.
#pragma once

#include "host/db/ids.h"

namespace partgeom::kit {
class ParamView;
}

namespace tarvo::paramparts {

// Sets the two process-wide values, then draws the view of the code into the open block
// definition: the builder's result (0 drawn, with the sketch appended; non-zero refused, with
// nothing appended), or for a code outside the table the library's.
int DrawParamPart(const wchar_t* partCode, host::ObjectId blockDefinition,
                  const partgeom::kit::ParamView& params, double scale, int view);

}  // namespace tarvo::paramparts

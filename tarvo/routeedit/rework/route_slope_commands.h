// KX_SLOPE_INDIVIDUAL (勾配個別) and KX_SLOPE_LUMP (勾配一括): the user picks the start pipe, the
// part connected to it and, for the single slope, the end pipe; the run found from there is
// sloped through the command's "勾配設定" dialog. A run the search cannot find starts the command
// again. Main thread only.
#pragma once

namespace tarvo::routeedit {

void SlopeIndividualCommand();
void SlopeLumpCommand();

}  // namespace tarvo::routeedit

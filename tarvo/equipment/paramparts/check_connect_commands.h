// The connection-point check commands: KX_CHECK_CONNECTNO marks the connection point of a typed
// number on a picked part; KX_CHECK_CONNECTSEC marks, in the drawing paired with the current one
// (a plan and its section drawing), the point of the corresponding object that has the number of
// the picked part's point nearest to the pick. Each keeps one mark and erases it when it ends.
#pragma once

namespace tarvo::paramparts {

void CheckConnectNumberCommand();
void CheckConnectSectionCommand();

}  // namespace tarvo::paramparts

// The readers of the 45-degree connection state that the route preview's rise and drop kinds
// hand to their placers. Main thread only.
#pragma once

// While a connection is under way: out := its direction - 3. 0.
int KDuctCore_GetConnect45Offset(int& out);
// While a connection is under way: out := its direction - 1; flag := 1 unless the first segment
// is being built (then 0). 0.
int KDuctCore_GetConnect45Side(int& out, int& flag);

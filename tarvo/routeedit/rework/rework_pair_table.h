// Whether a route search carries on from one part into the adjacent one, by their symbol codes.
#pragma once

// 1 (continue) or 0 (stop). With both switches 0 every pair continues. A non-zero firstSwitch
// takes the first stop table, else a non-zero secondSwitch the second; the second table's tee
// row depends on the start part's VsNo. Pairs a table does not list continue.
int ReworkPairContinues(int firstSwitch, int secondSwitch, int startCode, int nextCode,
                        int startVsNo);

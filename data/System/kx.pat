; Hatch patterns of the host: "*NAME, description", then one family line per set of parallel
; lines: angle, base x, base y, offset along the lines, offset across them[, dash, gap, ...].
; Lengths are at pattern scale 1 (drawing units).
*ANSI31, single lines at 45 degrees, 3.175 apart
45, 0,0, 0,3.175
*ANSI37, lines at 45 and 135 degrees, 3.175 apart
45, 0,0, 0,3.175
135, 0,0, 0,3.175
*ANSI33, lines at 45 degrees, 6.35 apart, with a dashed line between each pair
45, 0,0, 0,6.35
45, 0,3.175, 3.175,6.35, 3.175,-1.5875
*NET, horizontal and vertical lines 3.175 apart
0, 0,0, 0,3.175
90, 0,0, 0,3.175

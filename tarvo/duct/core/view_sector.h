// The 45-degree sector a direction falls in, by the view a part is drawn in.
#pragma once

// 0, 2, 4 and 6 for exactly 0, 90, 180 and 270 degrees; between them 1, 3, 5 and 7 for the views
// 1 and 2 (plan views) and 0 for any other view. angle is taken in 0 to 360; 360 counts as 0.
int GetViewSector(int view, double angle);

// The cable-rack part view-direction table: the file the main settings name ([環境設定]
// ｹｰﾌﾞﾙﾗｯｸ部品視方向ﾃｰﾌﾞﾙ), rows "view|angle|new view|rotation", held as 6 views x 8 sectors of 45
// degrees, and the look-up of a counterpart's view and rotation. Process-wide, loaded on first use
// and kept once its first entry holds a view. Main thread only.
#pragma once

namespace tarvo::rack {

// Reads the file into the table: "#" lines, lines of 3 characters or fewer, rows of fewer than
// four fields and rows outside the table (view outside 1 to 6, angle below 0 or 360 and more)
// are skipped. 0; -1 when the settings key is missing or the file cannot be read (the table
// stays as it was).
int LoadRackViewTable();

// The view and rotation of the counterpart of a piece in view number viewNumber at angleDeg.
// False for a view number outside 1 to 6. Without useTable (or 0), and while no table file could
// be read, the duct rule (DuctCore_GetPartViewNo, with mode and secondAngle). With it the table
// that was read, whichever rows it holds, by sector (0, 2, 4, 6
// exactly on the axes, 1, 3, 5, 7 between them for views 1 and 2, else 0): an entry with a view
// gives it; otherwise sector 0 gives false and another sector the entry before it, whatever it
// holds. The table is read again while its first entry holds no view.
bool GetRackPartViewNo(int viewNumber, double angleDeg, int mode, int& view, double& rotation,
                       const double* secondAngle = nullptr, const int* useTable = nullptr);

// Empties the table, as at load.
void ResetRackViewTable();

}  // namespace tarvo::rack

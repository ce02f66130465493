// The file names of the parts tables of duct fittings ("エルボ９０゜.csv", "Ｔ字管.csv", ...),
// chosen from a fitting's kind and angles. The names are texts of the plug-in's string table;
// the reader of a table and the folder it lives in belong to the callers. Every chooser returns
// 0 and only forms the name when name is given. Main thread only.
#pragma once

#include <string>

// d = |a - b| in degrees. flag set, bus-duct route kind: 135 and 225 "エルボ４５゜.csv", else
// "内角エルボ.csv". flag set, duct route kind: with a current fitting code and d 90 or 270
// "台形ダクト.csv" for LJD120T (any case), else "内角エルボ.csv"; otherwise LJD120T
// "台形ダクト.csv", d 135 or 225 "エルボ４５゜.csv", else "エルボ９０゜.csv". flag clear: elbow
// kinds 1 and 2 "エルボ.csv", else by d as the last rule.
int DuctCore_GetElbowTableName(int flag, double angleA, double angleB, std::wstring* name,
                               int elbowKind);

// mounted: "片側分岐.csv" (oneSided) or "直付分岐（ヒョットコ）.csv"; else collar
// "Ｔカラー（ドン付）.csv"; else the gaps between the three legs (angles rounded half up) decide:
// (180, 90, 90), (90, 180, 90) or (90, 90, 180) "Ｔ字管.csv", any other "Ｙ字管.csv". kind is not
// used.
int DuctCore_GetBranchTableName(int mounted, int oneSided, int collar, int kind, double angle1,
                                double angle2, double angle3, std::wstring* name);

// flag set "３方分岐.csv", else "クロス管.csv".
int DuctCore_GetCrossTableName(int flag, std::wstring* name);

// flag set: "角丸変形.csv" in the slope-disposition mode with a transition choice not 0, else
// "拡大縮小.csv"; flag clear: "丸角変形.csv" in the mode with a choice not 2, else
// "レジューサ.csv".
int DuctCore_GetReducerTableName(int flag, std::wstring* name);

// "経路接続.csv" whatever the flag.
int DuctCore_GetRouteJointTableName(int flag, std::wstring* name);

// flag set "Ｓ形（垂直）.csv", else "レジューサ.csv".
int DuctCore_GetSOffsetTableName(int flag, std::wstring* name);

// flag set "丸角変形.csv", else "角丸変形.csv".
int DuctCore_GetTransitionTableName(int flag, std::wstring* name);

// The file names of the flexible-duct engine's fitting size tables ("エルボ９０゜.csv",
// "Ｔ字管.csv", ...) by a fitting's shape and arm directions. The names are texts of the
// plug-in's string table, reloaded on every call. Every look-up returns 0 and writes the name
// only when name is given. Main thread only.
#pragma once

#include <string>

// d = |angle1 - angle2|; 135 and 225 are 45-degree elbows. Rectangular (shape 1): "エルボ４５゜.csv"
// or "エルボ９０゜.csv" by d. Round: elbow types 1 and 2 "エルボ.csv", others by d.
int KDuctCore_GetElbowTableName(int rectangular, double angle1, double angle2, std::wstring* name,
                                int elbowType);
// Rectangular: "片側分岐.csv" (one-sided) or "直付分岐（ヒョットコ）.csv". Round: arm gaps of 90,
// 90 and 180 in any order make a tee, "Ｔカラー（ドン付）.csv" with the collar flag, else
// "Ｔ字管.csv"; any other gaps "Ｙ字管.csv". unused is not read.
int KDuctCore_GetBranchTableName(int rectangular, int oneSided, int collar, int unused,
                                 double arm1Deg, double arm2Deg, double arm3Deg,
                                 std::wstring* name);
// The branch entry's rule by form. Round: "Ｔ字管.csv" for gaps of 90, 90 and 180 in any order,
// else "Ｙ字管.csv". Rectangular direct (branchForm 0): "直付分岐（ヒョットコ）.csv" with collar 0,
// else "Ｔカラー（ドン付）.csv". Rectangular forked: branch type 2 with those gaps "両側分岐.csv",
// otherwise "片側分岐.csv".
int KDuctCore_GetBranchFormTableName(int rectangular, int branchForm, int branchType, int collar,
                                     double arm1Deg, double arm2Deg, double arm3Deg,
                                     std::wstring* name);
// "３方分岐.csv" or "クロス管.csv".
int KDuctCore_GetCrossTableName(int rectangular, std::wstring* name);
// "拡大縮小.csv" or "レジューサ.csv".
int KDuctCore_GetReducerTableName(int rectangular, std::wstring* name);
// "丸角変形.csv" or "角丸変形.csv".
int KDuctCore_GetShapeTransitionTableName(int rectangular, std::wstring* name);
// "Ｓ形（垂直）.csv" or "レジューサ.csv".
int KDuctCore_GetSShapeTableName(int rectangular, std::wstring* name);
// "経路接続.csv" for both shapes.
int KDuctCore_GetRouteJointTableName(int rectangular, std::wstring* name);

// Loads the part table: the type folders of the flexible-duct library's rectangular and round
// categories (the first two in display order) and their titles, the S303 of each type's table.
void KDuctCore_LoadPartTable();
// The title of the type folder named folder (caseless) in the rectangular (rectangular 1) or the
// round list, loading the part table first when both lists are empty; empty when not listed.
std::wstring KDuctCore_GetTypeTitle(int rectangular, const std::wstring& folder);

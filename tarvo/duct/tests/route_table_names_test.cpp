// The parts-table names of duct fittings by kind and angles.
#include "tarvo/duct/core/route_table_names.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

// Checks how the table file name of a duct fitting is chosen from its kind, its angles and the
// palette's global options. The tests run rows of cases through the choosers, which return 0 and
// write the name through a pointer. The elbow and reducer choosers also read global state, so each
// of their cases sets that state before the call.
class RouteTableNamesTest : public TarvoTest {};

TEST_F(RouteTableNamesTest, ElbowTablesByAngleRouteKindAndCode)
{
    struct Case {
        const char* name;
        int busDuct;
        const wchar_t* code;
        int flag;
        double a, b;
        int elbowKind;
        const wchar_t* table;
    };
    // The angle is the difference of the two directions, where 135 and 225 both mean a 45 degree
    // bend. With the flag set, a code ending in T wins over the angle, except on bus duct, where
    // the code is ignored. With the flag clear, elbow kinds 1 and 2 take the plain elbow table,
    // and kinds 0 and 3 go by the angle.
    const Case cases[] = {
        {"45 degrees on a duct route", 0, L"LJD120", 1, 0, 135, 0, L"エルボ４５゜.csv"},
        {"45 degrees the other way", 0, L"LJD120", 1, 225, 0, 0, L"エルボ４５゜.csv"},
        {"the trapezoid code whatever the angle", 0, L"LJD120T", 1, 0, 135, 0, L"台形ダクト.csv"},
        {"the trapezoid code in any case", 0, L"ljd120t", 1, 0, 45, 0, L"台形ダクト.csv"},
        {"90 degrees with the trapezoid code", 0, L"LJD120T", 1, 0, 90, 0, L"台形ダクト.csv"},
        {"90 degrees with another code", 0, L"LJD120", 1, 0, 90, 0, L"内角エルボ.csv"},
        {"270 degrees with another code", 0, L"LJD120", 1, 270, 0, 0, L"内角エルボ.csv"},
        {"90 degrees without a code", 0, L"", 1, 0, 90, 0, L"エルボ９０゜.csv"},
        {"60 degrees without a code", 0, L"", 1, 0, 60, 0, L"エルボ９０゜.csv"},
        {"bus duct, 90 degrees", 1, L"", 1, 0, 90, 0, L"内角エルボ.csv"},
        {"bus duct, d 45", 1, L"", 1, 0, 45, 0, L"内角エルボ.csv"},
        {"bus duct, d 135", 1, L"LJD120T", 1, 0, 135, 0, L"エルボ４５゜.csv"},
        {"flag clear, elbow kind 1", 0, L"LJD120T", 0, 0, 135, 1, L"エルボ.csv"},
        {"flag clear, elbow kind 2", 1, L"", 0, 0, 90, 2, L"エルボ.csv"},
        {"flag clear, 45 degrees", 0, L"LJD120T", 0, 0, 135, 0, L"エルボ４５゜.csv"},
        {"flag clear, 90 degrees", 0, L"", 0, 0, 90, 3, L"エルボ９０゜.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctPaletteGlobals().busDuctMode = c.busDuct;
        duct::DuctOptions().elbowCode = c.code;
        // The old text shows that the name is really replaced, as the return value is 0 in every
        // case.
        std::wstring name = L"old";
        EXPECT_EQ(DuctCore_GetElbowTableName(c.flag, c.a, c.b, &name, c.elbowKind), 0);
        EXPECT_EQ(name, c.table);
        // The name is optional: a null pointer still gives 0.
        EXPECT_EQ(DuctCore_GetElbowTableName(c.flag, c.a, c.b, nullptr, c.elbowKind), 0);
    }
}

TEST_F(RouteTableNamesTest, BranchTablesByMountingCollarAndLegGaps)
{
    struct Case {
        const char* name;
        int mounted, oneSided, collar;
        double a1, a2, a3;
        const wchar_t* table;
    };
    // Mounting is decided first, then the collar, and only then the legs. Gaps of 90, 90 and 180
    // in any order make a T, with the last gap running round through 360. Legs at 0.4, 89.5 and
    // 269.6 round to 0, 90 and 270, giving gaps of 90, 180 and 90. Legs at 0, 45 and 180 leave 45,
    // 135 and 180, so they make a Y.
    const Case cases[] = {
        {"mounted on one side", 1, 1, 1, 0, 90, 180, L"片側分岐.csv"},
        {"mounted directly", 1, 0, 1, 0, 90, 180, L"直付分岐（ヒョットコ）.csv"},
        {"a collar", 0, 0, 1, 0, 90, 180, L"Ｔカラー（ドン付）.csv"},
        {"gaps 90, 180, 90", 0, 0, 0, 0, 90, 270, L"Ｔ字管.csv"},
        {"gaps 180, 90, 90", 0, 0, 0, 0, 180, 270, L"Ｔ字管.csv"},
        {"gaps 90, 90, 180", 0, 0, 0, 0, 90, 180, L"Ｔ字管.csv"},
        {"legs rounded half up", 0, 0, 0, 0.4, 89.5, 269.6, L"Ｔ字管.csv"},
        {"legs at 0, 45, 180", 0, 0, 0, 0, 45, 180, L"Ｙ字管.csv"},
        {"legs at 0, 120, 240", 0, 0, 0, 0, 120, 240, L"Ｙ字管.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring name = L"old";
        EXPECT_EQ(DuctCore_GetBranchTableName(c.mounted, c.oneSided, c.collar, 7, c.a1, c.a2, c.a3,
                                              &name),
                  0);
        EXPECT_EQ(name, c.table);
    }
}

TEST_F(RouteTableNamesTest, ReducerTablesFollowTheSlopeDispositionMode)
{
    struct Case {
        const char* name;
        bool mode;
        int choice;
        int flag;
        const wchar_t* table;
    };
    // Within the mode, choice 1 replaces the table for a set flag and choice 0 the one for a clear
    // flag. Other pairs, such as choice 2 with a clear flag, fall back to the tables used outside
    // the mode, where the choice has no effect.
    const Case cases[] = {
        {"outside the mode, flag set", false, 1, 1, L"拡大縮小.csv"},
        {"outside the mode, flag clear", false, 0, 0, L"レジューサ.csv"},
        {"in the mode, choice 1, flag set", true, 1, 1, L"角丸変形.csv"},
        {"in the mode, choice 0, flag set", true, 0, 1, L"拡大縮小.csv"},
        {"in the mode, choice 0, flag clear", true, 0, 0, L"丸角変形.csv"},
        {"in the mode, choice 2, flag clear", true, 2, 0, L"レジューサ.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctEngine().slopeDisposition = {c.mode, c.choice};
        std::wstring name = L"old";
        EXPECT_EQ(DuctCore_GetReducerTableName(c.flag, &name), 0);
        EXPECT_EQ(name, c.table);
    }
}

TEST_F(RouteTableNamesTest, TheOtherFittingsByTheirFlag)
{
    struct Case {
        const char* name;
        int (*choose)(int, std::wstring*);
        const wchar_t* set;
        const wchar_t* clear;
    };
    // The route joint has one table whatever the flag. The transition's two tables are also used
    // by the reducer in its mode, but with the flag the other way round.
    const Case cases[] = {
        {"cross", DuctCore_GetCrossTableName, L"３方分岐.csv", L"クロス管.csv"},
        {"route joint", DuctCore_GetRouteJointTableName, L"経路接続.csv", L"経路接続.csv"},
        {"S offset", DuctCore_GetSOffsetTableName, L"Ｓ形（垂直）.csv", L"レジューサ.csv"},
        {"transition", DuctCore_GetTransitionTableName, L"丸角変形.csv", L"角丸変形.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring name;
        EXPECT_EQ(c.choose(1, &name), 0);
        EXPECT_EQ(name, c.set);
        // The same string is passed again, so the name for a set flag has to be overwritten, not
        // added to.
        EXPECT_EQ(c.choose(0, &name), 0);
        EXPECT_EQ(name, c.clear);
        EXPECT_EQ(c.choose(1, nullptr), 0);
    }
}

}  // namespace
}  // namespace tarvo::testing

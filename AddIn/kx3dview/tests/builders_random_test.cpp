// Every builder over a table of random parameter sets (a fixed seed, with zeros, half turns,
// negatives and values that are not finite mixed in): no crash, no report of the sanitizers the
// test program is built with, and every mesh returned holds finite points only.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/tests/builder_checks.h"

#include "host/db/entity.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <string>

namespace kx3d {
namespace {

using RandomSizes = std::vector<double>;

// One row of the table. build indexes its values without a check, so arity must be greater than
// the highest index the lambda uses: makePillar reads v[6] and so needs 7.
struct RandomBuilder {
    const char* name;
    int arity;
    int sets;  // solids are slow to model: fewer of them
    std::function<ElementEntity(const RandomSizes&, const MeshSteps&)> build;
};

// The rows draw from one shared generator in table order. Adding, moving or resizing a row
// therefore changes the values that the rows after it receive, and a failure seen at one set
// number may move to another.
const RandomBuilder kRandomBuilders[] = {
    {"makeCylinder", 2, 12,
     [](const RandomSizes& v, const MeshSteps&) { return makeCylinder(v[0], v[1]); }},
    {"makeCurveCylinder", 3, 12,
     [](const RandomSizes& v, const MeshSteps&) { return makeCurveCylinder(v[0], v[1], v[2]); }},
    {"makeCurveSquarePillar", 4, 12,
     [](const RandomSizes& v, const MeshSteps&) {
         return makeCurveSquarePillar(v[0], v[1], v[2], v[3]);
     }},
    {"makePillar", 7, 12,
     [](const RandomSizes& v, const MeshSteps&) {
         // Six values become three corners in the plane z = 0, and the seventh is passed after the
         // corner list.
         return makePillar({{v[0], v[1], 0}, {v[2], v[3], 0}, {v[4], v[5], 0}}, v[6], 0);
     }},
    {"makeSphere", 1, 12, [](const RandomSizes& v, const MeshSteps&) { return makeSphere(v[0]); }},
    {"makeSquarePillar", 3, 12,
     [](const RandomSizes& v, const MeshSteps&) { return makeSquarePillar(v[0], v[1], v[2]); }},
    {"makeCone", 3, 12,
     [](const RandomSizes& v, const MeshSteps&) { return makeCone(v[0], v[1], v[2]); }},
    {"makeSquareCone", 4, 8,
     [](const RandomSizes& v, const MeshSteps&) { return makeSquareCone(v[0], v[1], v[2], v[3]); }},
    {"makeOctagonPillar", 3, 12,
     [](const RandomSizes& v, const MeshSteps&) { return makeOctagonPillar(v[0], v[1], v[2]); }},
    {"makeHalfSphere", 2, 200,
     [](const RandomSizes& v, const MeshSteps& s) { return makeHalfSphere(v[0], v[1], s); }},
    {"makeCircleToCircle", 3, 200,
     [](const RandomSizes& v, const MeshSteps& s) {
         return makeCircleToCircle(v[0], v[1], v[2], s);
     }},
    {"makeSquareCircleTransition", 7, 200,
     [](const RandomSizes& v, const MeshSteps& s) {
         // The last value is reduced to 1 or 0. A NaN compares false and so gives 0.
         return makeSquareCircleTransition(v[0], v[1], v[2], v[3], v[4], v[5], v[6] > 0 ? 1 : 0, s);
     }},
    {"makeDuctFlange", 3, 200,
     [](const RandomSizes& v, const MeshSteps&) { return makeDuctFlange(v[0], v[1], v[2]); }},
    {"makeHopper", 7, 200,
     [](const RandomSizes& v, const MeshSteps&) {
         return makeHopper(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
     }},
    {"makeCurveDuct", 7, 200,
     [](const RandomSizes& v, const MeshSteps& s) {
         // Mostly meshes: equal sizes would model a solid each time.
         return makeCurveDuct({v[0], v[1], v[2] + 1, v[3], v[4], v[5], v[6]}, s);
     }},
    {"makeCurveDuct2", 7, 200,
     [](const RandomSizes& v, const MeshSteps&) {
         return makeCurveDuct2({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
     }},
    {"makeCurveDuct3", 7, 200,
     [](const RandomSizes& v, const MeshSteps&) {
         return makeCurveDuct3({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
     }},
    {"makeCurveDuct4", 11, 200,
     [](const RandomSizes& v, const MeshSteps&) {
         // The first seven values fill the braced argument and the other four are passed
         // separately, in the order drawn.
         return makeCurveDuct4({v[0], v[1], v[2], v[3], v[4], v[5], v[6]}, v[7], v[8], v[9], v[10]);
     }},
    {"makeCurveDuct5", 7, 200,
     [](const RandomSizes& v, const MeshSteps&) {
         return makeCurveDuct5({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
     }},
    {"makeCurveDuct6", 11, 200,
     [](const RandomSizes& v, const MeshSteps&) {
         // The threshold 500 is the middle of the ordinary range -200 to 1200, so 1 and 0 come up
         // about equally often.
         return makeCurveDuct6({v[0], v[1], v[2], v[3], v[4], v[5], v[6]}, v[7], v[8], v[9],
                               v[10] > 500 ? 1 : 0);
     }},
    {"makeCurveDuct7", 9, 200,
     [](const RandomSizes& v, const MeshSteps&) {
         return makeCurveDuct7({v[0], v[1], v[2], v[3], v[4], v[5], v[6]}, v[7], v[8]);
     }},
    {"makeTaikoDuct", 7, 200,
     [](const RandomSizes& v, const MeshSteps& s) {
         return makeTaikoDuct(v[0], v[1], v[2], v[3], v[4], v[5], v[6], s);
     }},
    {"makeSDuct", 7, 200,
     [](const RandomSizes& v, const MeshSteps& s) {
         return makeSDuct(v[0], v[1], v[2], v[3], v[4], v[5], v[6], s);
     }},
    {"makeTDuct", 11, 200,
     [](const RandomSizes& v, const MeshSteps& s) {
         return makeTDuct({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]}, s);
     }},
};

// Sizes mostly in a drawing's range, with the edge values of the formulas mixed in.
double RandomSize(std::mt19937& random)
{
    // Thirteen values, picked with equal chance once an edge value is due. Both signs of zero are
    // listed because they compare equal but can differ in results such as atan2 or a division.
    static const double kEdges[] = {0.0,
                                    -0.0,
                                    90.0,
                                    180.0,
                                    360.0,
                                    -45.0,
                                    1e-9,
                                    5.0,
                                    4.9,
                                    1e7,
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity()};
    // Both ends are included, so one draw in ten takes an edge value. A set of seven values then
    // has about a 48 percent chance (0.9 to the seventh power) of holding no edge value, which
    // leaves enough ordinary sets for builders to succeed.
    std::uniform_int_distribution<int> pick(0, 9);
    if (pick(random) == 0)
        return kEdges[std::uniform_int_distribution<size_t>(0, std::size(kEdges) - 1)(random)];
    // About one ordinary value in seven is negative, since 200 of the 1400 units lie below zero.
    return std::uniform_real_distribution<double>(-200, 1200)(random);
}

// Runs the table row by row. A builder may refuse a set by returning null; whatever it does return
// must be either a finite mesh or an entity with a solid model.
TEST(BuildersOnRandomSizes, NoBuilderFailsAndEveryMeshIsFinite)
{
    // The fixed seed makes a failure repeatable with the same standard library. The engine's
    // sequence is fixed by the C++ standard but the distributions' algorithms are not, so another
    // library may draw other sizes from it.
    std::mt19937 random(20240917);
    // The third entry passes zero and negative step counts, so builders that use the steps must
    // cope with them.
    const MeshSteps stepsToTry[] = {{32, 20, 5}, {7, 3, 7}, {0, -5, 0}};
    for (const RandomBuilder& builder : kRandomBuilders) {
        // Names the builder in a failure message; the set number alone would not tell which row
        // failed.
        SCOPED_TRACE(builder.name);
        int made = 0;
        for (int set = 0; set < builder.sets; ++set) {
            RandomSizes values;
            for (int i = 0; i < builder.arity; ++i)
                values.push_back(RandomSize(random));
            // The step choices rotate with the set number: sets 0, 3 and 6 use the first, sets 1,
            // 4 and 7 the second. A row with 12 sets uses each choice four times.
            const MeshSteps& steps = stepsToTry[set % std::size(stepsToTry)];
            const ElementEntity built = builder.build(values, steps);
            // A refusal is a valid answer to random sizes, so it is skipped and not counted.
            if (built == nullptr)
                continue;
            ++made;
            if (const host::PolygonMesh* mesh = test::MeshOf(built)) {
                EXPECT_TRUE(test::AllFinite(*mesh)) << "set " << set;
                // A grid needs two rows and two columns to span a single face.
                EXPECT_GE(mesh->MSize(), 2);
                EXPECT_GE(mesh->NSize(), 2);
            } else {
                // SolidOf gives null both for an entity of another type and for a solid without a
                // model, so this one check covers both.
                EXPECT_NE(test::SolidOf(built), nullptr) << "set " << set;
            }
        }
        // The table reaches past the refusals.
        EXPECT_GT(made, 0);
    }
}

}  // namespace
}  // namespace kx3d

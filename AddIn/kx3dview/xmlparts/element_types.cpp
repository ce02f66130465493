/*
 * Ties the name of an XML element kind to the names of its values and to a small function that
 * hands those values to a shape builder. The position of a name in an entry's list is the index at
 * which that entry's function finds the value in the element's parameters, so the list and the
 * function must be changed together. Functions for the bent ducts first gather their seven common
 * sizes through one helper, and kinds with equal values share a name list. The mesh steps come
 * from the caller and are passed on just to the builders that take them.
 */
#include "AddIn/kx3dview/xmlparts/element_types.h"

#include "host/db/entity.h"

namespace kx3d {

namespace {

using XmlPrim = Cxmlparts::PrimParts;

// The seven sizes of a bent duct in the builder's order, from the values read in the order
// InWidth, InHeight, OutWidth, OutHeight, then angle, diffHeight and radius at the given places.
BentDuctSizes BentSizes(const XmlPrim& e, int angleAt = 4, int diffAt = 5, int radiusAt = 6)
{
    // Nothing checks the count here: the element must already hold a value for every name of its
    // entry, including the ones missing in the XML, or the indexing runs past the end.
    const auto& v = e.parameters;
    // The braces fill the members by position, so this order must stay that of BentDuctSizes.
    return {v[0], v[1], v[2], v[3], v[angleAt], v[diffAt], v[radiusAt]};
}

// Shared by several bends directly and by others through BentDuctNamesThen. Its order matches the
// default places in BentSizes: Angle at 4, DiffHeight at 5, InsideRadius at 6.
const std::vector<const wchar_t*> kBentDuctNames{
    L"InWidth", L"InHeight", L"OutWidth", L"OutHeight", L"Angle", L"DiffHeight", L"InsideRadius"};

// The common names keep places 0 to 6 and the added ones start at 7, so BentSizes works unchanged
// on the longer list. Just pointers are copied, which is enough for string literals because they
// live as long as the program.
std::vector<const wchar_t*> BentDuctNamesThen(std::initializer_list<const wchar_t*> more)
{
    std::vector<const wchar_t*> names = kBentDuctNames;
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

// Hopper, TaikoDuct and SDuct all index by this order, with Length at 4 and the two gaps at 5 and
// 6; moving a name here means changing all three functions.
const std::vector<const wchar_t*> kOffsetNames{L"InWidth",     L"InHeight", L"OutWidth",
                                               L"OutHeight",   L"Length",   L"YGapOfCenter",
                                               L"ZGapOfCenter"};

}  // namespace

// The span views a static table that is not changed after it is built, so callers may keep it
// while the program runs.
std::span<const ElementType> ElementTypes()
{
    // Built on the first call, copying the shared name lists above. That call must therefore come
    // after this file's constants are initialised, not from a static initialiser in another file.
    static const std::vector<ElementType> kTypes{
        {L"Cylinder",
         {L"Radius", L"Length"},
         [](const XmlPrim& e, const MeshSteps&) {
             return makeCylinder(e.parameters[0], e.parameters[1]);
         }},
        {L"CurveCylinder",
         {L"Radius", L"CurveR", L"Angle"},
         [](const XmlPrim& e, const MeshSteps&) {
             return makeCurveCylinder(e.parameters[0], e.parameters[1], e.parameters[2]);
         }},
        {L"CurveSquarePillar",
         {L"Width", L"Height", L"CurveR", L"Angle"},
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             return makeCurveSquarePillar(v[0], v[1], v[2], v[3]);
         }},
        {L"Pillar",
         {L"Length"},
         [](const XmlPrim& e, const MeshSteps&) {
             // Unlike the other entries, this one also needs the element's bottom, which must be
             // filled in before the function is called.
             return makePillar(e.bottom, e.parameters[0], 0.0);
         }},
        {L"Sphere",
         {L"Radius"},
         [](const XmlPrim& e, const MeshSteps&) { return makeSphere(e.parameters[0]); }},
        {L"SquarePillar",
         {L"Width", L"Height", L"Length"},
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             return makeSquarePillar(v[0], v[1], v[2]);
         }},
        {L"HalfSphere",
         {L"LongRadius", L"ShortRadius"},
         [](const XmlPrim& e, const MeshSteps& s) {
             return makeHalfSphere(e.parameters[0], e.parameters[1], s);
         }},
        {L"Cone",
         {L"Radius", L"Length", L"OptionalLength"},
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             return makeCone(v[0], v[1], v[2]);
         }},
        {L"SquareCone",
         {L"Width", L"Height", L"Length", L"OptionalLength"},
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             return makeSquareCone(v[0], v[1], v[2], v[3]);
         }},
        {L"CurveDuct", kBentDuctNames,
         [](const XmlPrim& e, const MeshSteps& s) { return makeCurveDuct(BentSizes(e), s); }},
        {L"CurveDuct2", kBentDuctNames,
         [](const XmlPrim& e, const MeshSteps&) { return makeCurveDuct2(BentSizes(e)); }},
        {L"CurveDuct3", kBentDuctNames,
         [](const XmlPrim& e, const MeshSteps&) { return makeCurveDuct3(BentSizes(e)); }},
        // Read with InsideRadius fifth and Angle seventh.
        {L"CurveDuct4",
         {L"InWidth", L"InHeight", L"OutWidth", L"OutHeight", L"InsideRadius", L"DiffHeight",
          L"Angle", L"Length1", L"Length2", L"FLength1", L"FLength2"},
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             // With InsideRadius 100 at place 4 and Angle 90 at place 6, the arguments 6, 5, 4 put
             // 90 in the angle's position and 100 in the radius's. The default places would swap
             // the two without any error.
             return makeCurveDuct4(BentSizes(e, 6, 5, 4), v[7], v[8], v[9], v[10]);
         }},
        {L"CurveDuct5", kBentDuctNames,
         [](const XmlPrim& e, const MeshSteps&) { return makeCurveDuct5(BentSizes(e)); }},
        {L"CurveDuct6",
         BentDuctNamesThen({L"OutSideRadius", L"InLength", L"OutLength", L"SwingNo"}),
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             // Places 7 to 10 are the four added names in the order listed above: OutSideRadius,
             // InLength, OutLength, SwingNo.
             return makeCurveDuct6(BentSizes(e), v[7], v[8], v[9], v[10]);
         }},
        // OutSideRadius is read but this bend does not use it.
        {L"CurveDuct7", BentDuctNamesThen({L"OutSideRadius", L"InLength", L"OutLength"}),
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             // Starts at 8 because OutSideRadius holds place 7; dropping that name from the list
             // would shift both lengths down by one.
             return makeCurveDuct7(BentSizes(e), v[8], v[9]);
         }},
        {L"Hopper", kOffsetNames,
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             return makeHopper(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
         }},
        // The offset ducts take the gap across before the length.
        {L"TaikoDuct", kOffsetNames,
         [](const XmlPrim& e, const MeshSteps& s) {
             const auto& v = e.parameters;
             // For Length 500 and YGapOfCenter 80 the builder gets 80, then 500, where makeHopper
             // gets 500, then 80 from the same list.
             return makeTaikoDuct(v[0], v[1], v[2], v[3], v[5], v[4], v[6], s);
         }},
        {L"SDuct", kOffsetNames,
         [](const XmlPrim& e, const MeshSteps& s) {
             const auto& v = e.parameters;
             return makeSDuct(v[0], v[1], v[2], v[3], v[5], v[4], v[6], s);
         }},
        {L"TDuct",
         {L"InWidth", L"InHeight", L"OutWidth1", L"OutHeight1", L"OutWidth2", L"OutHeight2",
          L"Radius1", L"Radius2", L"YGapOfCenter", L"ZGapOfCenter1", L"ZGapOfCenter2"},
         [](const XmlPrim& e, const MeshSteps& s) {
             const auto& v = e.parameters;
             // All eleven values go over in the order of the names, so that order must also be the
             // member order of the builder's argument.
             return makeTDuct({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]},
                              s);
         }},
        // The circle's centre gaps are given from the circle's side: negated for the builder.
        {L"SquareToCircle",
         {L"InWidth", L"InHeight", L"OutDiameter", L"Length", L"YGapOfCenter", L"ZGapOfCenter"},
         [](const XmlPrim& e, const MeshSteps& s) {
             const auto& v = e.parameters;
             // The builder takes the diameter first, then width and height, whichever end is
             // round, hence v[2] ahead of v[0] and v[1]. A YGapOfCenter of 50 arrives as -50, and
             // the 0 tells this direction from CircleToSquare's 1.
             return makeSquareCircleTransition(v[2], v[0], v[1], v[3], -v[4], -v[5], 0, s);
         }},
        {L"CircleToSquare",
         {L"InDiameter", L"OutWidth", L"OutHeight", L"Length", L"YGapOfCenter", L"ZGapOfCenter"},
         [](const XmlPrim& e, const MeshSteps& s) {
             const auto& v = e.parameters;
             // Here the diameter is already the first value, so the places run straight through
             // and the gaps keep their sign.
             return makeSquareCircleTransition(v[0], v[1], v[2], v[3], v[4], v[5], 1, s);
         }},
        {L"DuctFlange",
         {L"Width", L"Height", L"Length"},
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             return makeDuctFlange(v[0], v[1], v[2]);
         }},
        {L"CircleToCircle",
         {L"InDiameter", L"OutDiameter", L"Length"},
         [](const XmlPrim& e, const MeshSteps& s) {
             const auto& v = e.parameters;
             return makeCircleToCircle(v[0], v[1], v[2], s);
         }},
        // The builder's first size is the element's Height.
        {L"OctagonPillar",
         {L"Width", L"Height", L"Length"},
         [](const XmlPrim& e, const MeshSteps&) {
             const auto& v = e.parameters;
             // Width 300, Height 200 and Length 1000 are passed as 200, 300, 1000.
             return makeOctagonPillar(v[1], v[0], v[2]);
         }},
    };
    return kTypes;
}

}  // namespace kx3d

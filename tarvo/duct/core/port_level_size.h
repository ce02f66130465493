// Level and size at a port of a duct fitting: a route continued from a reducer, tee, cross or
// elbow port leaves with that port's own size and height, worked out from the fitting's symbol
// kind, its double-line program, its representation number (VsNo) and its size items. Levels
// follow the stored route height (the bottom of a rectangular duct, the centre of a round one).
// Queries only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// The level at the free port of fitting nearest picked, with the port's W, H and D texts ("%f";
// sizes a rule does not give are 0). level is the fitting's level; rectangular 1 for a
// rectangular route, 0 round. Without a picked point, or for a symbol kind without a rule, the
// level comes back unchanged and the texts are untouched; a port without a rule gives an empty
// level and empty texts.
std::wstring DuctCore_GetPortLevelAndSize(host::ObjectId fitting, int rectangular,
                                          const std::wstring& level, std::wstring& width,
                                          std::wstring& height, std::wstring& diameter,
                                          const host::Point3d* picked);

// The rules of the inline fittings (elbows, reducers, hoppers, variants 0 to 5), of the tees
// (variants 0 to 2) and of the crosses (W and H only; D untouched).
std::wstring DuctCore_CalcPortSizeInline(int variant, int rectangular, host::ObjectId fitting,
                                         const std::wstring& level, std::wstring& width,
                                         std::wstring& height, std::wstring& diameter,
                                         const host::Point3d& picked);
std::wstring DuctCore_CalcPortSizeTee(int variant, int rectangular, host::ObjectId fitting,
                                      const std::wstring& level, std::wstring& width,
                                      std::wstring& height, std::wstring& diameter,
                                      const host::Point3d& picked);
std::wstring DuctCore_CalcPortSizeCross(host::ObjectId fitting, const std::wstring& level,
                                        std::wstring& width, std::wstring& height,
                                        std::wstring& diameter, const host::Point3d& picked);

// For a fitting in VsNo 1 or 2 whose ports are all connected: the smaller end's size (round: the
// smaller of D1 and D2; rectangular: W1 and H1 when W2 >= W1, else W2 and H2). Writes nothing
// otherwise.
void DuctCore_CalcReducerMinSize(int rectangular, host::ObjectId fitting, std::wstring& width,
                                 std::wstring& height, std::wstring& diameter,
                                 const host::Point3d& picked);

namespace tarvo::duct {

// The two engines' port rules differ in two rows: the flexible-duct engine writes the level "%f"
// and gives a fully connected reducer no smaller-end size.
enum class PortRules { Duct, Flexible };
// DuctCore_GetPortLevelAndSize by the rules of either engine.
std::wstring PortLevelAndSizeBy(PortRules rules, host::ObjectId fitting, int rectangular,
                                const std::wstring& level, std::wstring& width,
                                std::wstring& height, std::wstring& diameter,
                                const host::Point3d* picked);

// The index of the port of fitting that a route continued from picked leaves from: the free
// connection point nearest picked (the nearest when none is free), 0 the first; -1 when the
// fitting has no connection points there.
int ChosenPortIndex(host::ObjectId fitting, const host::Point3d& picked);

}  // namespace tarvo::duct

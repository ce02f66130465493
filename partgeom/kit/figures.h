// The figures that parametric part builders share: side views of boxes standing on the insertion
// level or centred on it, the views of a body lying along X, a centred rectangle, the end view of
// a cylinder, hatches, a polar point, the mirror of views 4 and 6 and two size tables. Each
// drawing routine appends to a sketch and answers 0 drawn or 1 refused; a refusal appends nothing.
//
// Sizes: W along plan X, D along plan Y, H the height; the elevations take S = D as their
// horizontal size in views 3 and 4 and S = W in views 5 and 6 (views as the dispatcher numbers
// them). Every visible line is "CONTINUOUS", the outline a polyline on the hidden-line layer,
// points on the connection and snap layers in their index order.
#pragma once

#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <cstddef>
#include <vector>

namespace partgeom::kit {
class Sketch;
class ParamView;
struct Element;
}  // namespace partgeom::kit

// A box standing on y = 0 with its connection points at half height. Point kind 0 (and any kind
// but 1 and 2): the base centre and the four side middles of the plan; 1: the base centre and the
// eight quarter points of the plan's sides; 2: kind 0 and a sixth point at the top.
int ParamPart_DrawBoxElevation(int view, double width, double depth, double height,
                               partgeom::kit::Sketch& sketch, int pointKind);
// A box on a base line running out by margin on both sides (any margin is drawn); one connection
// point and three snap points.
int ParamPart_DrawPlinthElevation(int view, double width, double depth, double height,
                                  double margin, partgeom::kit::Sketch& sketch);
// A box centred on the origin; one connection point and three snap points.
int ParamPart_DrawCentredBoxElevation(int view, double width, double depth, double height,
                                      partgeom::kit::Sketch& sketch);
// The box of ParamPart_DrawBoxElevation with one connection point at the top centre.
int ParamPart_DrawTopConnectElevation(int view, double width, double depth, double height,
                                      partgeom::kit::Sketch& sketch);
// A box from y = -1 to y = H with, for mark kinds 1 and 2, an axis arrow and its letter.
int ParamPart_DrawAxisElevation(int view, double width, double depth, double height, int markKind,
                                partgeom::kit::Sketch& sketch);
// A body lying along X, length L from -c, width B, one unit longer at both ends; view 2 mirrors y,
// view 6 mirrors x. 1 when L or B is not positive.
int ParamPart_DrawLyingBodyView(double length, double width, double offset,
                                partgeom::kit::Sketch& sketch, int view);
// A rectangle a by b about the origin with one connection point there.
int ParamPart_DrawCentredRect(double width, double depth, partgeom::kit::Sketch& sketch);
// A circle of diameter d about the origin, again on the hidden-line layer, and a connection point.
int ParamPart_DrawCircleMark(double diameter, partgeom::kit::Sketch& sketch);

// A hatch of one external loop (one bulge per vertex). Only "ANSI31" is drawn: any other pattern
// name becomes "ANSI31" at five times the scale.
void ParamPart_AddHatch(partgeom::kit::Sketch& sketch, const std::vector<host::Point2d>& vertices,
                        const std::vector<double>& bulges, const wchar_t* patternName,
                        double scale);
// The base point moved by distance at the angle from base toward `toward` plus angleDeg.
void ParamPart_PolarPoint(host::Point2d& out, const host::Point2d& base,
                          const host::Point2d& toward, double angleDeg, double distance);
// Transforms the element by the matrix in views 4 and 6 only (builders pass the mirror about the
// block's Y axis, MirrorAboutYAxis).
void ParamPart_TransformForView(int view, const host::Matrix3d& matrix,
                                partgeom::kit::Element& element);
// The step size for the value at index: 20, 24, 27, 30, 36 or 38 from 6 up, else 0.
void ParamPart_LookupStepSize(int index, const partgeom::kit::ParamView& params, double& size);
// Pipe and flange outside diameters of a nominal size in millimetres.
void ParamPart_PipeFlangeDiameters(double nominalSize, double& pipeDiameter,
                                   double& flangeDiameter);

namespace partgeom::kit {

// The mirror about the block's Y axis (through (0, -100000) and (0, 100000)).
host::Matrix3d MirrorAboutYAxis();
// Carries every element from index `first` on by the matrix (a similarity of the plane: a
// rotation, a mirror, a move); the elements before it stay as they are.
void TransformElements(Sketch& sketch, const host::Matrix3d& matrix, std::size_t first = 0);
// ParamPart_TransformForView for every element from index `first` on.
void TransformForView(int view, Sketch& sketch, std::size_t first = 0);

// The standard scale of "ANSI31" section hatches: baseLength / 3.175 in a drawing of INSUNITS 4
// (millimetres), else baseLength / 0.125.
double StandardHatchScale(double baseLength, int insunits);
// The same for the working drawing (no working drawing: as one without INSUNITS 4).
double StandardHatchScale(double baseLength);

}  // namespace partgeom::kit

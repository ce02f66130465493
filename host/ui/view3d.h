// A 3D view drawn into a picture: a parallel camera (eye, target, up, field width and height)
// and triangles drawn with hidden surfaces removed (a depth buffer), flat-lit by how squarely
// they face the eye. Windows that show 3D models keep their scene as triangles and render here.
#pragma once

#include "host/export.h"
#include "host/geom/point_vector.h"
#include "host/ui/image.h"

#include <vector>

namespace host {

struct Camera3d {
    Point3d eye{-1, -1, 1};
    Point3d target{0, 0, 0};
    Vector3d up{0, 0, 1};
    double fieldWidth = 10;   // world units across the picture
    double fieldHeight = 10;  // world units down the picture
};

// One triangle of the scene with its colour.
struct Triangle3d {
    Point3d a, b, c;
    Rgba color{200, 200, 200, 255};
};

// The camera's screen axes: right, up (made square to the view direction) and the view direction
// (eye to target), all unit length. False when the camera is degenerate: eye on the target, an
// up vector along the view direction or of no length; the axes are then left unchanged.
HOST_API bool CameraAxes(const Camera3d& camera, Vector3d& right, Vector3d& up, Vector3d& forward);

// Where a world point lands in a picture of width x height pixels (x right, y down; pixel
// centres at +0.5) and its depth along the view direction. False for a degenerate camera or a
// field of no size.
HOST_API bool ProjectToPixel(const Camera3d& camera, int width, int height, const Point3d& p,
                             double& x, double& y, double& depth);

// The triangles drawn over background: nearer surfaces hide farther ones, each triangle shaded by
// the cosine of its normal with the view direction (never below 40 percent). A degenerate camera
// or field gives the background alone.
HOST_API Bitmap RenderTriangles(const Camera3d& camera, const std::vector<Triangle3d>& triangles,
                                int width, int height, Rgba background = {0, 0, 0, 255});

}  // namespace host

// Drawing a ventilation division by points: the point loop of the 区画設定 flow and the polyline
// operations it uses, each made under a write lock of the current document, and the pick of an
// existing division for 属性参照. Main thread only.
#pragma once

#include "AddIn/KxKXCAL/ventilation/kanki_room_record.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class cKXCAL_ComFunc;

// Asks for vertices until the figure is done: two points and Enter give a closed rectangle from
// the first point, more points and Enter a closed polygon, the first point clicked again (third
// point or later) an open polyline ending on it; "U" takes the last vertex back. False when
// Enter comes before the second point, the input is cancelled (a figure drawn so far stays) or
// a vertex cannot be made (message 126, the figure erased).
bool Kanki_DrawDivision(int kind, host::ObjectId& division);
// The first vertex makes the polyline on the kind's layer (line weight by layer, default
// colour); later ones are appended. False when the polyline cannot be made or opened.
bool Kanki_AddDivisionVertex(const host::Point3d& point, int kind, host::ObjectId& division);
// Replaces a polyline of two or more vertices by the closed axis-parallel rectangle over its
// first two, on the same layer; the id names the new polyline. False when it cannot.
bool Kanki_MakeRectangleDivision(host::ObjectId& division);
// 1 when the polyline is now closed, else 0.
int Kanki_CloseDivision(host::ObjectId division);
// Removes the last vertex; the last one left erases the figure (the id made null). False when
// there is none or it cannot be opened.
bool Kanki_RemoveLastVertex(host::ObjectId& division);
// The last vertex (z 0); false, point all zero, when there is none.
bool Kanki_GetLastVertex(host::ObjectId division, host::Point3d& point);
// The polyline's area in m² (drawing units are mm); 0 when it is no polyline.
double Kanki_DivisionAreaM2(host::ObjectId division);
// Asks for a division of the kind until one is picked (another layer: message 129 or 130 and
// the question again) and reads its record into a cleared record of that kind. False when the
// pick ends otherwise or the record cannot be read (message 128 or 131).
bool Kanki_PickDivision(int kind, cKXCAL_ComFunc& calc, KankiRoomRecord& record,
                        host::ObjectId& division);

// The part block builder: the block definition that holds one part's 3D model, made from a part
// drawing file or from an XML part definition read on a worker thread, the fitting colour, the
// solid of a girder or column from its section outline, and a few block and layer operations.
// The builder is the build context: its database is the target, its 3D layer the target layer,
// its block name the pending block (emptied once built), its block definition the one built
// last. Main thread only, but for the XML read.
#pragma once

#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class BlockReference;
class Database;
class Document;
class Entity;
class Line;
class Solid3d;
class Color;
}  // namespace host

namespace kx3d {

class C3dPartContext;
class Ckx2dparts;

// "0" when |value| < 0.01, else "%.*g" with 15 significant digits.
std::wstring numberText(double value);

// Makes the pending block (and its copy "%s_%lx" in the open 3D document, an old copy erased
// first) as empty definitions based at the origin; true at once without a pending name. A refusal
// prints text 171 and answers false.
bool createPartBlocks(C3dPartContext& builder);

// The pending block from a part drawing (".dwg" and ".kxp" are read from the ".dxf" beside them,
// ".dxf" as it is; other names refused): its entities take their layer's colour and go on the
// target layer; layers the insertion brought and no block uses are erased again. False on any
// refusal or failed read, nothing added.
bool blockFromPartDrawing(C3dPartContext& builder, const std::wstring& path);

// The pending block from the XML part definition the builder names (its shapeDefinition), with
// the part's parameter values; read on the worker thread. True when at least one element was
// made. A definition that cannot be read, or yields no elements, creates no definition and is
// named on the command line with the part's handle.
bool blockFromXmlDefinition(C3dPartContext& builder,
                            const std::map<std::wstring, std::wstring, std::less<>>& parameters,
                            const host::Color& partColour, const std::wstring& partHandle = {});

// The part's colour shifted by the settings' elbow offset (the flexible-duct offset for material
// 1 or 2), clamped, subtracted instead when adding changed nothing; false (entity untouched) when
// a ByLayer or ByBlock part's layer is missing from the builder's drawing.
bool fittingColour(const C3dPartContext& builder, host::Entity& entity, const Ckx2dparts& part);
// The same arithmetic on red, green and blue values.
struct Rgb3 {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb3&) const = default;
};
Rgb3 FittingColourOf(const Rgb3& colour, int material);

// The outline's lines turned by roll whole degrees about Z around a0, with a closing line when
// the last point lies more than 0.05 from the first.
std::vector<std::unique_ptr<host::Line>> MemberOutlineLines(const std::vector<host::Point3d>& outline,
                                                            const host::Point3d& a0,
                                                            double rollDegrees);
// The turn about the axis a girder from a0 to a1 gets: 270 when its plan angle in whole degrees
// is from 90 up to 270, else 90.
int GirderTurnDegrees(const host::Point3d& a0, const host::Point3d& a1);
// A girder (alongAxis) or column solid of the section outline, drawn in plan at a0's height and
// turned by roll whole degrees about Z around a0, false when none could be extruded. A column's
// outline rises from a0 by the distance to a1. A girder's outline has x across the axis and y up
// (its depth hangs below a0): it is stood across the axis, runs level from a0 for the distance
// to a1 in a1's plan direction and is lifted by the height.
bool memberSolid(double height, std::unique_ptr<host::Solid3d>& solid,
                 const std::vector<host::Point3d>& outline, const host::Point3d& a0,
                 const host::Point3d& a1, double rollDegrees, bool alongAxis);

// The entity's layer name and colour; the layer record is copied from the source document's
// drawing into the working drawing when that lacks it.
void copyLayerToWorkingDrawing(host::ObjectId entity, host::Document& source,
                               std::wstring& layerName, host::Color& colour);
// 0, or -1 when the working drawing has no such layer.
int setLayerFrozenLocked(const std::wstring& layerName, bool frozen, bool locked);
// The object when it is a block definition (else closed again).
host::Opened<host::BlockRecord> openBlockRecord(host::ObjectId id, host::OpenMode mode);
host::Opened<host::BlockRecord> blockRecordByName(host::Database& db, const std::wstring& name,
                                                  host::OpenMode mode);
// Every entity of the reference's definition: colour ByBlock, line weight and linetype ByBlock,
// layer "ByBlock" where the drawing has one.
void makeContentByBlock(const host::BlockReference& reference);

// The body of makePartsFromXML: with a drawing, the display context is made and dropped again
// (it looks KxShowDisp3D up once); nothing is built.
void makePartsFromXML(host::Database* db, const std::wstring& partXml,
                      const std::wstring& parameterXml);
// The command: prompts for the two names (texts 161 and 162), then the body on the current
// drawing; nothing on a cancelled prompt.
void MakePartsFromXmlCommand();

}  // namespace kx3d

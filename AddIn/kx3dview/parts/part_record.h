// Ckx2dparts: the in-memory record of one plan part (a block reference of a route piece, fitting,
// piece of equipment or program part), read in one go from the reference and its extended data,
// with the connection points and centre line of its block definition and the slots in which the
// conversions leave the 3D shape they chose. Main thread only; nothing here writes the drawing.
#pragma once

#include "AddIn/kx3dview/tables/fix_parts.h"

#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"
#include "host/geom/scale3d.h"

#include <optional>
#include <string>
#include <vector>

namespace host {
class BlockReference;
class BlockRecord;
class Database;
class DbObject;
class Entity;
}  // namespace host

namespace kx3d {

// Fitting parameter key to value, shape parameter key to value: the same map as attributes.
using ParameterMap = AttributeMap;

// The shape parameter under which the library-fitting conversion keeps the plan's representation
// number (1 plan, 2 its mirror image, ...) for the part definitions.
inline constexpr wchar_t kPlanRepresentationKey[] = L"PlanVsNo";

class Ckx2dparts {
public:
    struct ConnectInfo {
        host::Point3d worldPoint;
        host::Point3d blockPoint;
        host::Point3d connectedWorldPoint;
        host::Point3d connectedBlockPoint;
        std::wstring connectedHandle;  // empty: the point connects to nothing
    };

    Ckx2dparts() = default;
    Ckx2dparts(host::Database* database, std::wstring handle);

    // read, readConnections and the connection matching on the reference, opened once.
    bool load();
    // Link fields, attributes, parameters, position, layer, rotation, colour and version. False
    // without a link record or with an empty first link field.
    bool read(const host::BlockReference& reference);
    // Connection points and centre-line points; false when the definition cannot be read.
    bool readConnections(const host::BlockReference& reference);

    std::wstring attribute(std::wstring_view id) const;
    double attributeNumber(std::wstring_view id) const;
    std::wstring parameter(std::wstring_view key) const;
    bool hasParameter(std::wstring_view key) const;
    const std::wstring& handleText() const { return m_handle; }
    // The reference found by handle, opened for read; empty when it is none (or erased).
    host::Opened<host::BlockReference> openReference() const;
    // The reference's definition opened for read (the reference closed again); empty on failure.
    host::Opened<host::BlockRecord> openDefinition() const;
    // The part's object id by handle; null when the database lacks it.
    host::ObjectId objectId() const;
    // The key among the parameters of the part connected at connection index.
    bool connectedParameter(int index, std::wstring_view key, std::wstring& value) const;

    int floorHeight() const;
    // A round or rectangular part whose first two points coincide in plan (or that has fewer),
    // a cable-rack riser, or the pipe palette's riser symbol.
    bool isVertical() const;
    bool insulationThickness(double& out) const;
    std::wstring pipeTableFile() const;
    // The record on the command line.
    void print() const;

    // Kind and rule tests, neighbour corrections (part_tests.cpp).
    bool isEquipmentPart() const;
    bool isPipePart() const;
    bool isDuctPart() const;
    bool isSingleLine() const;
    bool isRoundPart() const;
    bool isRectangularDuct() const;
    bool hasRotate3d() const;
    bool isRouteEndPiece() const;
    // Whether the duct piece at the connection converts on its own and has the other shape.
    // A part met again while its own question is still open answers false, which ends the
    // chain between two duct pieces connected to each other.
    bool neighbourIsOtherDuctPiece(int index) const;
    double connectionHeightOffset(int index) const;
    // The length of a sloped route piece along its slope plane; sets the tilt to 0 unless the
    // part carries KX_SLOPE3D. False, length unchanged, for parts it gives no length.
    bool trimLength(double& length);
    // A point turned by the neighbour's KX_ROTATE3D (mode 0 or 1 choose A or B for the neighbour
    // versions 5 and 6).
    bool rotateByNeighbour(const std::wstring& handle, host::Point3d& out, int mode,
                           const host::Point3d& a, const host::Point3d& b) const;
    bool rotatedEndPoint(int index, host::Point3d& out) const;
    // The point turned about the neighbour's rotation (mode 1: at the base height first; mode
    // 2: only for neighbour versions 5 and 6). False, point unchanged, when nothing turns it.
    bool rotatePointByNeighbour(const std::wstring& handle, host::Point3d& point, int mode) const;
    bool usesVariedColour() const;

    // The conversions that prepare the record for the 3D builder (convert/).
    bool findPartDrawing();
    bool convParamRow();
    std::wstring materialSizeValue(const std::wstring& size, int column) const;
    // The material table materialSizeValue reads ("SGP-RT.csv"); empty without a material.
    std::wstring materialTableName() const;
    // Why materialSizeValue gave nothing for the size of a pipe part of kind what ("pipe
    // fitting"): no size, no material in its link record, or a size the table lacks.
    std::wstring materialSizeMissing(const wchar_t* what, const std::wstring& size) const;
    bool convTugite();
    bool convStraightPiece();
    bool convVerticalPiece();
    bool convKakuDuct();
    bool convMaruDuctSlope();
    void applyShiftParameter();
    // The pipe route's own fittings (pipe_fittings.cpp): a single-line elbow, tee, cross,
    // reducer, valve or other in-line part without fitting parameters gets its body from the
    // outside diameters its sizes have in the pipe's material table, the legs running from its
    // insertion point to its connection points on the centre lines its height and height
    // reference give. False, record unchanged but for a
    // log line, for a part that is no such fitting or whose sizes the table lacks.
    bool convPipeFitting();
    // The riser symbol of the pipe palette (part name "RBS-..."): whatever its plan points, it
    // stands vertical (pipe_risers.cpp).
    bool isPipeRiser() const;
    // The riser as a vertical pipe at its insertion point from its lower to its upper height,
    // with a level stub to each linked pipe piece ending at one of its points.
    bool convPipeRiser();
    // Equipment as the box of its sizes, or of its plan outline, standing on its height
    // (equipment_boxes.cpp); false for other parts and for equipment without sizes or outline.
    bool convEquipmentBox();
    // The part-to-3D dispatch (part_dispatch.cpp): the conversions in their fixed order, the
    // first that accepts the part ends it. trace, when given, gets the name of every try.
    bool dispatch(host::StringList* trace = nullptr);

    // Attribute and 3D parameter access (part_params.cpp).
    bool getAttrNumber(std::wstring_view id, double& out) const;
    bool getAttrText(std::wstring_view id, std::wstring& out) const;
    bool setParamNumber(const std::wstring& name, double value);
    bool has3DPartFile(const std::wstring& name) const;
    // The 3D parameters of a generated equipment part from its parameter table and aliases.
    bool loadEquipmentParams();

    // Cable-rack risers and sloped racks (rack_pieces.cpp).
    bool isSizedRackPiece() const;
    bool prepareRackPiece(bool& endType);
    bool takeLinkVersion();
    bool readRackDefinition();
    bool rackSizeFromAttributes();
    bool rackGeometryFromConnections();
    bool verticalRackFromConnections();

    // Table-driven sizing (table_sizing.cpp).
    bool isRacewayPart() const;
    bool isRacewayStraightRun() const;
    bool sizeRacewayPart();
    bool sizeFromSsp1();
    bool sizeStraightRun();
    bool sizeDxfEquipment();
    // Sets point.z from the nearest port's elevation attribute, or by the reference point.
    bool pointElevation(host::Point3d& point, const host::Point3d& reference) const;

    // The matrix that places the 3D part (placement_transform.cpp); none for a version the
    // version table lacks or a "$VER" of fewer than four fields (the part is then skipped).
    std::optional<host::Matrix3d> placementTransform() const;
    host::Vector3d baseOffset() const;
    host::Vector3d sectionCentreOffset() const;
    // From the route's height (S401) to the section centre the 3D part is built about: half the
    // section height (S122) up for a rectangular duct part, whose S401 is its bottom; nothing for
    // a round part (S401 its centre), another kind, a part turned by its own 3D rotation, a
    // rise elbow (placed at its level leg's centre) or a piece placed on its section's centre.
    host::Vector3d heightReferenceOffset() const;

    host::Database* database = nullptr;
    std::wstring layer;
    host::Point3d position;
    double rotation = 0.0;
    host::Scale3d scale{1.0, 1.0, 1.0};
    int version = 1;
    bool versionGiven = false;  // set when the link fields gave the version (rack pieces)
    bool shown = true;          // the on/off byte; cleared for a rack riser
    double tilt = 0.0;
    int slopeDirection = 0;  // 0 level, 1 falling, 2 rising (from a neighbouring slope end)
    host::Color colour;
    bool madeFromFittingLibrary = false;
    bool builtFromXml = false;
    host::StringList linkFields;
    AttributeMap attributes;
    ParameterMap parameters;
    std::vector<host::Point3d> centrePoints;
    std::vector<ConnectInfo> connections;
    std::wstring modelFileName;
    std::wstring shapeName;
    ParameterMap shapeParameters;
    std::wstring equipmentTableLine;  // the first line of the equipment parameter table
    bool connectionPass = false;  // the connection pass fits the piece between its neighbours
    bool directionFlag = false;   // cleared for a rack riser the connection pass placed
    int offsetDirection = 0;      // 0, 1 or 2: the sign of a neighbour's "$P04" under "$P03" SE
    bool sectionCentred = false;  // placed on its section's centre (a piece between rise elbows)

private:
    // read without the rebuild pass's kept reads.
    bool readAnew(const host::BlockReference& reference);
    void correctFittingPosition(const host::BlockReference& reference);
    std::wstring m_handle;
};

// The handle text of an object id; empty when it cannot be opened.
std::wstring HandleTextOf(host::ObjectId id);
// Opened for read; empty on any failure.
host::Opened<host::DbObject> OpenObjectForRead(host::ObjectId id);
host::Opened<host::Entity> OpenEntityForRead(host::ObjectId id);

}  // namespace kx3d

// Forward declarations of the drawing database's types, for headers that only name them.
#pragma once

#include <vector>

namespace host {

// Names the database's types without defining them, which is enough for pointers, references and
// function declarations. ObjectIdList is a vector of a type still incomplete here, so code that
// makes or reads such a list must include ObjectId's definition first.
class Handle;
class ObjectId;
using ObjectIdList = std::vector<ObjectId>;
struct SelectionSetName;
struct CodedValue;
class ClassInfo;
class TypedObject;
class Database;
class DbObject;
class Entity;
class Curve;
class Color;
class ObjectReactor;
class DatabaseReactor;
class DxfRecord;
class SymbolTable;
class SymbolRecord;
class BlockTable;
class BlockRecord;
class LayerTable;
class LayerRecord;
class LinetypeTable;
class LinetypeRecord;
class TextStyleTable;
class TextStyleRecord;
class DimStyleTable;
class DimStyleRecord;
class RegAppTable;
class RegAppRecord;
class ViewTable;
class ViewRecord;
class UcsTable;
class UcsRecord;
class ViewportTable;
class ViewportRecord;
class Dictionary;
class XRecord;
class Group;
class Layout;
class Line;
class Circle;
class PointEntity;
struct SummaryInfo;
template <class T>
class Opened;

}  // namespace host

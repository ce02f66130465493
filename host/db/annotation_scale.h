// Annotation scales: the drawing's list of scales ("ACAD_SCALELIST" in the named-object
// dictionary), the current annotation scale (CANNOSCALE), and the scales an annotative object is
// shown at.
//
// An object is annotative when it carries the "AcadAnnotative" extended data. The scales it has
// are entries of the dictionary "ACDB_ANNOTATIONSCALES" inside "AcDbContextDataManager" of its
// extension dictionary, each an XRecord pointing at the scale {340}; the entry "ALLSCALES" there
// ({290}) says it is shown at every scale. Everything is plain DXF, so it survives a save.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/base/result.h"
#include "host/db/ids.h"
#include "host/db/object.h"
#include "host/export.h"

namespace host {

class Database;

// One scale: paper units to drawing units ("1:50" is 1 paper unit to 50 drawing units).
class HOST_API AnnotationScale final : public DbObject {
public:
    AnnotationScale() = default;
    AnnotationScale(std::wstring_view name, double paperUnits, double drawingUnits);
    ~AnnotationScale() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const std::wstring& ScaleName() const { return m_name; }
    double PaperUnits() const { return m_paperUnits; }
    double DrawingUnits() const { return m_drawingUnits; }
    // Drawing units per paper unit (50 for "1:50").
    double Factor() const { return m_paperUnits > 0.0 ? m_drawingUnits / m_paperUnits : 1.0; }
    // InvalidInput for an empty name or units that are not above zero.
    Status Set(std::wstring_view name, double paperUnits, double drawingUnits);

    // Subclass "AcDbScale": 70, 300 name, 140 paper units, 141 drawing units, 290 unit scale.
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    AnnotationScale(const AnnotationScale&) = default;
    std::wstring m_name;
    double m_paperUnits = 1.0;
    double m_drawingUnits = 1.0;
};

// The scale list of one drawing. A handle on the database: cheap to make, valid while the
// database lives.
class HOST_API AnnotationScaleCollection {
public:
    // None when the drawing has no scale list and create is false. Creating adds the list and
    // the scale "1:1".
    static std::optional<AnnotationScaleCollection> Of(Database& db, bool create = false);

    ObjectId DictionaryId() const { return m_dictionary; }
    // The scales in the list's order.
    ObjectIdList Scales() const;
    // The scale of this name (names compare ignoring case); KeyNotFound.
    Result<ObjectId> Find(std::wstring_view name) const;
    // The scale's name; empty when the id is not one of the list's scales.
    std::wstring NameOf(ObjectId scale) const;
    // Adds a scale; DuplicateKey when the name is taken, InvalidInput for a bad name or units.
    Result<ObjectId> Add(std::wstring_view name, double paperUnits, double drawingUnits);

    // The scale CANNOSCALE names; KeyNotFound when the list has no scale of that name.
    Result<ObjectId> Current() const;
    // Makes the scale current (CANNOSCALE); KeyNotFound when it is not one of the list's.
    Status MakeCurrent(ObjectId scale);

private:
    AnnotationScaleCollection(Database& db, ObjectId dictionary) : m_db(&db), m_dictionary(dictionary) {}
    Database* m_db;
    ObjectId m_dictionary;
};

// The annotative flag. Setting needs the object open for write and in a database (the
// "AcadAnnotative" application is registered when missing).
HOST_API bool IsAnnotative(const DbObject& object);
HOST_API Status SetAnnotative(DbObject& object, bool annotative);

// The scales the object has, in the order they were added.
HOST_API ObjectIdList ScaleContextsOf(const DbObject& object);
HOST_API bool HasScaleContext(const DbObject& object, ObjectId scale);
// Adds the scale to the object (open for write, in the scale's database); Ok when it has it
// already. WrongKind when the id is not an annotation scale.
HOST_API Status AddScaleContext(DbObject& object, ObjectId scale);
// KeyNotFound when the object lacks the scale.
HOST_API Status RemoveScaleContext(DbObject& object, ObjectId scale);

// Shown at every scale, whatever scales the object has. Setting needs write; clearing an object
// that never had it set is Ok.
HOST_API bool AllScalesVisible(const DbObject& object);
HOST_API Status SetAllScalesVisible(DbObject& object, bool visible);

}  // namespace host

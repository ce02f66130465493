// Annotation scales: the scale object, the drawing's scale list and the scales of annotative
// objects.
#include "host/db/annotation_scale.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"

#include <algorithm>

namespace host {

namespace {

constexpr std::wstring_view kScaleList = L"ACAD_SCALELIST";
constexpr std::wstring_view kAnnotativeApp = L"AcadAnnotative";
constexpr std::wstring_view kContextManager = L"AcDbContextDataManager";
constexpr std::wstring_view kScaleContexts = L"ACDB_ANNOTATIONSCALES";
constexpr std::wstring_view kAllScales = L"ALLSCALES";

// Both tests ask for greater than zero, so a NaN, which compares false with everything, is refused
// along with zero and negative units.
bool UnitsValid(double paper, double drawing)
{
    return paper > 0.0 && drawing > 0.0;
}

// The dictionary under key in the dictionary parent; made when create is set (parent then needs
// to be writable, which this opens it for).
Result<ObjectId> SubDictionary(ObjectId parent, std::wstring_view key, bool create)
{
    {
        // The read open lives in this inner scope, so it has ended before the same dictionary is
        // opened for write below.
        auto dict = OpenForRead<Dictionary>(parent);
        if (!dict)
            return dict.status();
        if (auto found = dict->GetAt(key)) {
            // A key that holds something else is left alone: it is not ours to replace.
            if (OpenForRead<Dictionary>(*found))
                return *found;
            return Status::WrongKind;
        }
        if (!create)
            return Status::KeyNotFound;
    }
    auto dict = OpenForWrite<Dictionary>(parent);
    if (!dict)
        return dict.status();
    return dict->SetAt(key, std::make_unique<Dictionary>());
}

// The object's scale-context dictionary: extension dictionary / context manager / scales.
Result<ObjectId> ContextDictionary(const DbObject& object)
{
    // A pure lookup: both levels are asked for with create off, so reading an object's scales
    // never adds dictionaries to it. A missing level comes back as KeyNotFound.
    const ObjectId ext = object.ExtensionDictionary();
    if (ext.IsNull())
        return Status::KeyNotFound;
    auto manager = SubDictionary(ext, kContextManager, false);
    if (!manager)
        return manager.status();
    return SubDictionary(*manager, kScaleContexts, false);
}

Result<ObjectId> MakeContextManager(DbObject& object)
{
    if (!object.IsWriteEnabled())
        return Status::NotOpenForWrite;
    // This runs on each add, also for objects that have the dictionary already. It must come
    // before ExtensionDictionary() is read, as the manager is filed under that id.
    if (Status s = object.CreateExtensionDictionary(); s != Status::Ok)
        return s;
    return SubDictionary(object.ExtensionDictionary(), kContextManager, true);
}

// A null id answers for an entry that is no XRecord, for one without a 340 and for a 340 that
// holds no id. Only the first 340 counts.
ObjectId ScaleOfEntry(ObjectId entry)
{
    auto record = OpenForRead<XRecord>(entry);
    if (!record)
        return {};
    for (const CodedValue& cv : record->Data())
        if (cv.code == 340)
            return IdOf(cv.value).value_or(ObjectId{});
    return {};
}

}  // namespace

// ---- The scale object.

AnnotationScale::AnnotationScale(std::wstring_view name, double paperUnits, double drawingUnits)
    : m_name(name), m_paperUnits(paperUnits), m_drawingUnits(drawingUnits)
{
}

AnnotationScale::~AnnotationScale() = default;

const ClassInfo& AnnotationScale::Type()
{
    // The function-local static registers the class on the first call and gives the same
    // description on later ones.
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbScale", L"SCALE", &DbObject::Type(), &CreateInstance<AnnotationScale>});
    return info;
}

std::unique_ptr<DbObject> AnnotationScale::Clone() const
{
    // The copy constructor is private, which std::make_unique could not reach, hence the plain
    // new.
    return std::unique_ptr<DbObject>(new AnnotationScale(*this));
}

Status AnnotationScale::Set(std::wstring_view name, double paperUnits, double drawingUnits)
{
    // The input is checked before PrepareToModify, so a refused call leaves the object as it was
    // and does not mark it as changed.
    if (name.empty() || !UnitsValid(paperUnits, drawingUnits))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_name = name;
    m_paperUnits = paperUnits;
    m_drawingUnits = drawingUnits;
    return Status::Ok;
}

void AnnotationScale::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    // The 100 marker opens this class's section and must follow the base fields; ReadDxfFields
    // finds the values again by this same name.
    out.push_back({100, std::wstring(L"AcDbScale")});
    out.push_back({70, std::int16_t{0}});
    out.push_back({300, m_name});
    out.push_back({140, m_paperUnits});
    out.push_back({141, m_drawingUnits});
    // Derived on each write from the units: 1:1 and 2:2 give 1, 1:50 gives 0. ReadDxfFields does
    // not read it back, so the units alone decide.
    out.push_back({290, static_cast<std::int16_t>(m_paperUnits == m_drawingUnits ? 1 : 0)});
}

Status AnnotationScale::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbScale");
    if (auto name = section.Text(300))
        m_name = *name;
    // A missing unit counts as 1, so a record with only 141 = 50 reads as 1:50. Both values are
    // checked together before either member changes.
    const double paper = section.Real(140).value_or(1.0);
    const double drawing = section.Real(141).value_or(1.0);
    // A file with units that make no scale keeps its name at 1:1 rather than dividing by zero.
    if (UnitsValid(paper, drawing)) {
        m_paperUnits = paper;
        m_drawingUnits = drawing;
    }
    return Status::Ok;
}

// ---- The drawing's list.

std::optional<AnnotationScaleCollection> AnnotationScaleCollection::Of(Database& db, bool create)
{
    const ObjectId named = db.NamedObjectsDictionaryId();
    if (named.IsNull())
        return std::nullopt;
    // The first lookup never creates, which tells an existing list from a new one: only a new list
    // gets the "1:1" entry below.
    if (auto list = SubDictionary(named, kScaleList, false))
        return AnnotationScaleCollection(db, *list);
    if (!create)
        return std::nullopt;
    // This can still fail with create set, for instance when the key holds something other than a
    // dictionary; the caller then gets no collection.
    auto list = SubDictionary(named, kScaleList, true);
    if (!list)
        return std::nullopt;
    AnnotationScaleCollection collection(db, *list);
    (void)collection.Add(L"1:1", 1.0, 1.0);
    return collection;
}

ObjectIdList AnnotationScaleCollection::Scales() const
{
    // Entries that do not open as an AnnotationScale are left out, and a list that cannot be
    // opened gives an empty result rather than an error. Find and NameOf both build on this
    // filter.
    ObjectIdList out;
    auto dict = OpenForRead<Dictionary>(m_dictionary);
    if (!dict)
        return out;
    for (const auto& [key, id] : dict->Entries())
        if (OpenForRead<AnnotationScale>(id))
            out.push_back(id);
    return out;
}

Result<ObjectId> AnnotationScaleCollection::Find(std::wstring_view name) const
{
    for (ObjectId id : Scales())
        if (auto scale = OpenForRead<AnnotationScale>(id); scale && EqualCaseless(scale->ScaleName(), name))
            return id;
    return Status::KeyNotFound;
}

std::wstring AnnotationScaleCollection::NameOf(ObjectId scale) const
{
    // Membership is tested first, so a scale object outside this list gets an empty name even
    // though it has one of its own.
    for (ObjectId id : Scales())
        if (id == scale)
            return OpenForRead<AnnotationScale>(id)->ScaleName();
    return {};
}

Result<ObjectId> AnnotationScaleCollection::Add(std::wstring_view name, double paperUnits,
                                                double drawingUnits)
{
    if (name.empty() || !UnitsValid(paperUnits, drawingUnits))
        return Status::InvalidInput;
    // Find ignores case, so a name that differs from an existing one only in case is a duplicate
    // too.
    if (Find(name))
        return Status::DuplicateKey;
    auto dict = OpenForWrite<Dictionary>(m_dictionary);
    if (!dict)
        return dict.status();
    // Entries are keyed "A0", "A1", ... as drawings keep them; the name lives in the scale.
    std::wstring key;
    // The count is only the first guess, as removals leave gaps. With "A0" and "A2" present the
    // count is 2, "A2" is taken, and the new entry becomes "A3".
    for (std::size_t n = dict->Count();; ++n) {
        key = L"A" + std::to_wstring(n);
        if (!dict->Has(key))
            break;
    }
    return dict->SetAt(key, std::make_unique<AnnotationScale>(name, paperUnits, drawingUnits));
}

Result<ObjectId> AnnotationScaleCollection::Current() const
{
    // A missing CANNOSCALE becomes an empty name and goes through the same search. Add refuses
    // empty names, so no scale made there can match it.
    auto value = m_db->HeaderVar(L"CANNOSCALE");
    const std::wstring name = value ? TextOf(value->value).value_or(L"") : L"";
    return Find(name);
}

Status AnnotationScaleCollection::MakeCurrent(ObjectId scale)
{
    // The header variable stores the name, not the id, and Current searches by it again. A scale
    // without a name therefore cannot be made current.
    const std::wstring name = NameOf(scale);
    if (name.empty())
        return Status::KeyNotFound;
    return m_db->SetHeaderVar(L"CANNOSCALE", CodedValue{2, name});
}

// ---- Annotative objects.

bool IsAnnotative(const DbObject& object)
{
    const CodedList data = object.XData(kAnnotativeApp);
    // {1001 app} {1000 "AnnotativeData"} {1002 "{"} {1070 1} {1070 flag} {1002 "}"}
    int shorts = 0;
    for (const CodedValue& cv : data) {
        // The first 1070 is skipped and the second is the flag: 1, 1 reads as annotative and 1, 0
        // as not. Data with fewer than two of them reads as not annotative.
        if (cv.code == 1070 && ++shorts == 2)
            return IntOf(cv.value).value_or(0) != 0;
    }
    return false;
}

Status SetAnnotative(DbObject& object, bool annotative)
{
    if (!object.IsWriteEnabled())
        return Status::NotOpenForWrite;
    Database* db = object.GetDatabase();
    if (db == nullptr)
        return Status::InvalidInput;
    // The extended data below is filed under this application name, which the drawing must have
    // registered first. That is why an object outside a database is refused above.
    if (Status s = RegisterApp(*db, kAnnotativeApp); s != Status::Ok)
        return s;
    // Switching off rewrites the same layout with a flag of 0 instead of removing the data, and
    // IsAnnotative reads that as false.
    return object.SetXData({{1001, std::wstring(kAnnotativeApp)},
                            {1000, std::wstring(L"AnnotativeData")},
                            {1002, std::wstring(L"{")},
                            {1070, std::int16_t{1}},
                            {1070, static_cast<std::int16_t>(annotative ? 1 : 0)},
                            {1002, std::wstring(L"}")}});
}

ObjectIdList ScaleContextsOf(const DbObject& object)
{
    ObjectIdList out;
    auto contexts = ContextDictionary(object);
    if (!contexts)
        return out;
    auto dict = OpenForRead<Dictionary>(*contexts);
    if (!dict)
        return out;
    // Entries that lead to no scale are skipped, so callers never see a null id in the list.
    for (const auto& [key, entry] : dict->Entries())
        if (ObjectId scale = ScaleOfEntry(entry); !scale.IsNull())
            out.push_back(scale);
    return out;
}

bool HasScaleContext(const DbObject& object, ObjectId scale)
{
    const ObjectIdList scales = ScaleContextsOf(object);
    return std::find(scales.begin(), scales.end(), scale) != scales.end();
}

Status AddScaleContext(DbObject& object, ObjectId scale)
{
    if (!object.IsWriteEnabled())
        return Status::NotOpenForWrite;
    // An id means something only in its own drawing, so a scale of another database is refused
    // before anything is added.
    if (object.GetDatabase() == nullptr || !object.GetDatabase()->OwnsId(scale))
        return Status::InvalidInput;
    if (auto opened = OpenForRead<AnnotationScale>(scale); !opened)
        return opened.status();
    // Tested before the dictionaries are made: adding a scale twice leaves one entry and does not
    // touch the object.
    if (HasScaleContext(object, scale))
        return Status::Ok;
    auto manager = MakeContextManager(object);
    if (!manager)
        return manager.status();
    auto contexts = SubDictionary(*manager, kScaleContexts, true);
    if (!contexts)
        return contexts.status();
    auto dict = OpenForWrite<Dictionary>(*contexts);
    if (!dict)
        return dict.status();
    // The same key text "*" is passed for each scale. The readers here go by the 340 inside the
    // record and never by the key.
    auto added = dict->SetAt(L"*", std::make_unique<XRecord>(CodedList{{340, scale}}));
    return added.status();
}

Status RemoveScaleContext(DbObject& object, ObjectId scale)
{
    if (!object.IsWriteEnabled())
        return Status::NotOpenForWrite;
    auto contexts = ContextDictionary(object);
    if (!contexts)
        return Status::KeyNotFound;
    auto dict = OpenForWrite<Dictionary>(*contexts);
    if (!dict)
        return dict.status();
    // Returning straight after Remove matters: the loop must not go on over entries that have just
    // changed. Only the entry goes; its dictionaries stay, even when empty.
    for (const auto& [key, entry] : dict->Entries())
        if (ScaleOfEntry(entry) == scale)
            return dict->Remove(entry);
    return Status::KeyNotFound;
}

bool AllScalesVisible(const DbObject& object)
{
    const ObjectId ext = object.ExtensionDictionary();
    if (ext.IsNull())
        return false;
    // "ALLSCALES" sits in the context manager itself, beside the scales dictionary and not in it,
    // so ContextDictionary is no help here.
    auto manager = SubDictionary(ext, kContextManager, false);
    if (!manager)
        return false;
    auto dict = OpenForRead<Dictionary>(*manager);
    // A manager that does not open is turned into KeyNotFound, so one test below covers both that
    // and a missing entry.
    auto entry = dict ? dict->GetAt(kAllScales) : Result<ObjectId>(Status::KeyNotFound);
    if (!entry)
        return false;
    auto record = OpenForRead<XRecord>(*entry);
    if (!record)
        return false;
    for (const CodedValue& cv : record->Data())
        if (cv.code == 290)
            return IntOf(cv.value).value_or(0) != 0;
    return false;
}

Status SetAllScalesVisible(DbObject& object, bool visible)
{
    if (!object.IsWriteEnabled())
        return Status::NotOpenForWrite;
    // Clearing a flag that already reads as off returns before MakeContextManager, which would
    // otherwise give the object dictionaries just to store a 0.
    if (!visible && !AllScalesVisible(object))
        return Status::Ok;
    auto manager = MakeContextManager(object);
    if (!manager)
        return manager.status();
    auto dict = OpenForWrite<Dictionary>(*manager);
    if (!dict)
        return dict.status();
    auto added = dict->SetAt(
        kAllScales, std::make_unique<XRecord>(CodedList{{290, static_cast<std::int16_t>(visible ? 1 : 0)}}));
    return added.status();
}

}  // namespace host

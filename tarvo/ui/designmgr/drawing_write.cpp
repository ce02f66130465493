// Selecting, basing and writing objects as a drawing file.
#include "tarvo/ui/designmgr/drawing_write.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/extents.h"

namespace tarvo::ui {

// Takes objects from a selection in the working drawing to a file of their own. A caller first
// selects, then offers the returned lower-left corner as the fallback of the base point prompt,
// and last passes the ids and the base to the write. The three functions share no state, so the
// caller may add ids between the steps, as the registration does with its connection points. A
// nullopt from either of the first two means that the caller should stop.
std::optional<ObjectsToWrite> SelectObjectsToWrite()
{
    host::Database* db = host::WorkingDatabase();
    host::SelectionSetName name;
    if (db == nullptr || host::SelectionGet(L"", nullptr, nullptr, nullptr, name) !=
                             host::Status::Normal)
        return std::nullopt;
    ObjectsToWrite objects;
    host::Extents3d box;
    const host::SelectionSet picked(name);
    for (const host::ObjectId id : picked.Ids()) {
        auto entity = db->OpenForRead<host::Entity>(id);
        if (!entity)
            continue;  // an object that cannot be had is left out
        if (auto extents = entity->GeomExtents())
            box.AddExtents(*extents);
        objects.ids.push_back(id);
    }
    if (objects.ids.empty())
        return std::nullopt;
    // The box stays invalid when no picked object had extents; the origin then serves as the
    // default base point.
    objects.lowerLeft = box.IsValid() ? box.Min() : host::Point3d::kOrigin;
    return objects;
}

std::optional<host::Point3d> AskBasePoint(const host::Point3d& fallback)
{
    const auto answer = host::PromptPoint({.prompt = L"\n配置原点を指示: "});
    // None is Enter and has to be tested before the general check below, which would otherwise
    // treat it as a cancel.
    if (answer.status == host::Status::None)
        return fallback;
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

host::Result<std::wstring> WriteObjectsAsDrawing(const host::ObjectIdList& ids,
                                                 const host::Point3d& base,
                                                 const std::wstring& chosenPath)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return host::Error{host::Status::InvalidInput, L"no drawing is open"};
    auto copy = db->Wblock(ids, base);
    if (!copy)
        return copy.error();
    std::wstring target = chosenPath;
    // Only the text from the last dot on is compared: "A\part.DWG" becomes "A\part.dxf", while
    // "v1.2\part" yields ".2\part" and keeps its name.
    const std::size_t dot = target.rfind(L'.');
    const bool dwgName =
        dot != std::wstring::npos && host::EqualCaseless(target.substr(dot), L".dwg");
    if (dwgName)
        target = target.substr(0, dot) + L".dxf";
    host::dxf::WriteOptions options;
    options.significantDigits = 16;
    auto written = host::dxf::Write(*copy, host::PathArg(target).Resolve(), options);
    if (!written)
        return written.error();
    if (dwgName)
        host::Print(host::Format(L"\nDWG 形式では保存できないため %s に DXF 形式で保存しました。",
                                 target.c_str()));
    // This can differ from chosenPath, so a caller that needs the file must use the returned path.
    return target;
}

}  // namespace tarvo::ui

#include "host/app/picture_views.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/db/view_records.h"
#include "host/editor/model_viewports.h"
#include "host/editor/sysvars.h"
#include "host/editor/view.h"
#include "host/editor/zoomed_view.h"
#include "host/geom/matrix.h"

#include <cstdio>
#include <string>
#include <vector>

namespace host {
namespace {

// One job writes its pictures on the main thread; the notes live as long as it does.
std::vector<std::wstring>& Notes()
{
    static std::vector<std::wstring> notes;
    return notes;
}

std::wstring Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return FromUtf8(text);
}

}  // namespace

Result<std::size_t> WriteNotedDrawingPicture(const Database& db, const DrawingPicture& picture,
                                             const std::filesystem::path& file)
{
    // The window comes from the writing: measuring a large drawing again would cost as much as
    // drawing it.
    Extents2d window;
    auto written = WriteDrawingPicture(db, picture, file, &window);
    if (written) {
        // A picture turned out of the plan shows its window in the turned view's coordinates.
        const Vector3d& d = picture.viewDirection;
        if (window.IsValid() && picture.panes.empty() &&
            !ViewTurn(d).IsEqualTo(Matrix3d::Identity()))
            Notes().push_back(L"turned " + Number(d.x) + L" " + Number(d.y) + L" " + Number(d.z) +
                              L" " + PathToText(file));
        if (window.IsValid())
            Notes().push_back(L"drawing " + Number(window.Min().x) + L" " +
                              Number(window.Min().y) + L" " + Number(window.Max().x) + L" " +
                              Number(window.Max().y) + L" " + PathToText(file));
        else
            NoteWindowPicture(file);  // nothing drawn: no view to measure in
    }
    return written;
}

std::vector<PicturePane> ModelViewportPanes()
{
    std::vector<PicturePane> panes;
    const auto viewports = ModelViewports();
    if (viewports.size() < 2 || GetVarInt(L"TILEMODE") != 1)
        return panes;
    for (const ModelViewport& viewport : viewports) {
        auto record = OpenForRead<ViewportRecord>(viewport.record);
        const auto view = ModelViewportView(viewport.number);
        if (!record || !view)
            continue;
        // Each viewport pictured on its own view, as a designer sees it on screen.
        panes.push_back({record->LowerLeft(), record->UpperRight(), view->direction,
                         record->FrozenLayers(), PaneView{ViewPictureCentre(*view), view->height}});
    }
    return panes;
}

bool PictureCurrentLayout(const Database& db, DrawingPicture& picture)
{
    if (GetVarInt(L"TILEMODE") != 0)
        return false;
    auto paper = OpenForRead<BlockRecord>(db.PaperSpaceId());
    if (!paper)
        return false;
    picture.block = db.PaperSpaceId();
    picture.viewDirection = Vector3d(0, 0, 1);
    picture.frozenLayers.clear();
    picture.panes.clear();
    picture.sheetViewports.clear();
    for (ObjectId id : paper->EntityIds()) {
        auto viewport = OpenForRead<Viewport>(id);
        if (!viewport || viewport->Number() == 1 || !viewport->IsOn())
            continue;
        const Point3d& c = viewport->CenterPoint();
        const double halfWidth = viewport->Width() / 2, halfHeight = viewport->Height() / 2;
        ViewParams view;
        view.center = viewport->ViewCenter();
        view.height = viewport->ViewHeight();
        view.direction = viewport->ViewDirection();
        view.target = viewport->ViewTarget();
        view.twistRad = viewport->TwistRad();
        // A plan view's twist turns the model on paper: its centre is given turned as well.
        const bool turned = view.twistRad != 0.0 && view.direction.x == 0.0 &&
                            view.direction.y == 0.0 && view.direction.z > 0.0;
        Point2d centre = ViewPictureCentre(view);
        if (turned) {
            const Point3d p = Matrix3d::Rotation(view.twistRad, Vector3d(0, 0, 1)) *
                              Point3d(centre.x, centre.y, 0);
            centre = Point2d(p.x, p.y);
        }
        picture.sheetViewports.push_back(
            {Extents2d({c.x - halfWidth, c.y - halfHeight}, {c.x + halfWidth, c.y + halfHeight}),
             view.direction, viewport->FrozenLayers(), PaneView{centre, view.height},
             turned ? view.twistRad : 0.0});
    }
    return true;
}

void NoteWindowPicture(const std::filesystem::path& file)
{
    Notes().push_back(L"window " + PathToText(file));
}

void NoteCopiedPicture(const std::filesystem::path& from, const std::filesystem::path& file)
{
    // A note ends in its file; the last note of from may be led by a turned view's note of it.
    const std::wstring source = L" " + PathToText(from);
    std::vector<std::wstring> copies;
    for (auto note = Notes().rbegin(); note != Notes().rend(); ++note) {
        if (!note->ends_with(source))
            continue;
        const bool turned = note->starts_with(L"turned ");
        if (!copies.empty() && !turned)
            break;
        copies.insert(copies.begin(),
                      note->substr(0, note->size() - source.size()) + L" " + PathToText(file));
        if (turned)
            break;
    }
    if (copies.empty())
        NoteWindowPicture(file);
    Notes().insert(Notes().end(), copies.begin(), copies.end());
}

void NotePicturesBeside(const std::vector<std::filesystem::path>& sources,
                        const std::filesystem::path& file)
{
    NoteWindowPicture(file);
    // A tab between the two names: either may hold spaces.
    for (const std::filesystem::path& source : sources)
        Notes().push_back(L"part " + PathToText(file) + L"\t" + PathToText(source));
}

bool WritePictureViews(const std::filesystem::path& listing)
{
    std::wstring text;
    for (const std::wstring& note : Notes())
        text += note + L"\n";
    return WriteTextFile(listing, text, TextEncoding::Utf8) == Status::Ok;
}

}  // namespace host

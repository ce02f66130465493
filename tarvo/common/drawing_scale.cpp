// The program's annotation scales and the frame scale made an annotation scale.
#include "tarvo/common/drawing_scale.h"

#include "kxcomn/data/annotation_scaling.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/records/frame_records.h"

#include "host/base/numbers.h"
#include "host/db/annotation_scale.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"

#include <vector>

namespace tarvo {

namespace {

// Builds scale names from the program's prefix, takes their units from the configuration or a
// default, and keeps the working drawing's scale list in step with them. SetDrawingAnnotationScale
// first lets EnsureAnnotationScales add or correct the fixed scales, then looks up the scale of
// the drawing's frame and adds it if the list lacks it. The step, display and equipment factors
// are plain arithmetic on a drawing scale and touch no drawing. ScaleChange hands out one
// process-wide pair of values.
std::wstring ProgramScaleName(std::wstring_view number)
{
    return std::wstring(kProgramScalePrefix) + std::wstring(number);
}

}  // namespace

ScaleUnits ProgramScaleUnits(std::wstring_view name, double defaultDrawing)
{
    ScaleUnits units{1.0, defaultDrawing};
    const std::wstring key(name);
    const std::wstring value = KxComn_readConfig(nullptr, L"ANNOSCALE", key.c_str());
    const auto colon = value.find(L':');
    // A value without a colon counts as no entry: paper stays 1 and drawing stays the default.
    // "1:50" gives paper 1 and drawing 50.
    if (colon == std::wstring::npos)
        return units;
    units.paper = host::WtoF(value.substr(0, colon));
    units.drawing = host::WtoF(value.substr(colon + 1));
    return units;
}

int ScaleStep(double scale)
{
    if (scale >= 1 && scale < 10)
        return 7;
    if (scale >= 10 && scale < 20)
        return 6;
    if (scale >= 20 && scale < 30)
        return 5;
    if (scale >= 30 && scale < 50)
        return 4;
    if (scale >= 50 && scale < 100)
        return 3;
    if (scale >= 100 && scale < 200)
        return 2;
    return 1;
}

// 50 gives 62.5, 150 stays 150 and 200 gives 160; a scale below 1 takes the 0.8 branch too.
double DisplayFactor(double scale)
{
    if ((scale >= 1 && scale < 30) || (scale >= 100 && scale < 200))
        return scale;
    if (scale >= 30 && scale < 100)
        return 1.25 * scale;
    return 0.8 * scale;
}

double EquipmentScale(std::wstring_view sscl, double scale)
{
    if (sscl.empty())
        return 1.0;
    std::vector<std::wstring_view> entries;
    for (std::size_t start = 0;;) {
        const auto comma = sscl.find(L',', start);
        entries.push_back(
            sscl.substr(start, comma == std::wstring_view::npos ? comma : comma - start));
        if (comma == std::wstring_view::npos)
            break;
        start = comma + 1;
    }
    const auto step = static_cast<std::size_t>(ScaleStep(scale));
    // Scale 50 is step 3, so "100,80,60,40" yields the entry 60 and the result 60 x 0.01 x 50 =
    // 30.
    const double entry = entries.size() > step ? host::WtoF(entries[step - 1]) : 1.0;
    return entry * 0.01 * scale;
}

ScaleChangeValues& ScaleChange()
{
    static ScaleChangeValues values;
    return values;
}

int EnsureAnnotationScales()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return -1;
    auto list = host::AnnotationScaleCollection::Of(*db, true);
    if (!list)
        return -1;
    host::Document* doc = host::DocumentManager::Get().Of(*db);
    const host::ObjectId current = list->Current().ValueOr(host::ObjectId{});
    bool regen = false;
    for (const int n : kProgramScaleNumbers) {
        const std::wstring name = ProgramScaleName(std::to_wstring(n));
        const ScaleUnits units = ProgramScaleUnits(name, n);
        const auto found = list->Find(name);
        if (!found) {
            (void)list->Add(name, units.paper, units.drawing);
            continue;
        }
        {
            // The inner scope closes this read access before the same scale is opened for write
            // below.
            const auto scale = host::OpenForRead<host::AnnotationScale>(*found);
            if (!scale ||
                (scale->PaperUnits() == units.paper && scale->DrawingUnits() == units.drawing))
                continue;
        }
        // Only a scale that needs correcting gets this far, so the document is not locked for a
        // mere comparison. A database without a document is written without a lock.
        std::optional<host::DocumentLock> lock;
        if (doc != nullptr)
            lock.emplace(*doc);
        if (auto scale = host::OpenForWrite<host::AnnotationScale>(*found)) {
            const std::wstring ownName = scale->ScaleName();
            if (scale->Set(ownName, units.paper, units.drawing) == host::Status::Ok &&
                *found == current)
                regen = true;
        }
    }
    // Done once after the loop, and only when the corrected scale is the current one.
    if (regen && doc != nullptr)
        doc->Regen();
    return 0;
}

}  // namespace tarvo

int SetDrawingAnnotationScale(bool makeCurrent)
{
    using namespace tarvo;
    if (EnsureAnnotationScales() != 0)
        return -1;
    std::wstring text;
    if (GetDrawingFrameScale(nullptr, &text, nullptr) == -1)
        return -1;
    host::Database* db = host::WorkingDatabase();
    auto list = host::AnnotationScaleCollection::Of(*db, true);
    const std::wstring name = ProgramScaleName(text);
    // The frame text "50" is found here, because the fixed scales were just ensured. "75" is not
    // one of them, so on first use it is added below and 1 is returned without making it current.
    if (list->Find(name)) {
        // Through the system variable, so the editor reactors hear the change.
        if (makeCurrent)
            (void)host::SetVarString(L"CANNOSCALE", name);
        (void)host::SetVarInt(L"MSLTSCALE", 0);
        return 0;
    }
    const ScaleUnits units = ProgramScaleUnits(name, host::WtoF(text));
    (void)list->Add(name, units.paper, units.drawing);
    return 1;
}

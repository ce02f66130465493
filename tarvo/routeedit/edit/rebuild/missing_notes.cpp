// The automatic notes of a route piece placed again where a lump change left them out.
#include "tarvo/routeedit/edit/rebuild/missing_notes.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/size_text.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/duct/core/route_kind_lookups.h"

#include <string>
#include <vector>

namespace {

// Narrows the global note switches to the notes a part lacks, lets the ordinary pipe or duct note
// writer run under them, and puts the switches back on leaving the scope. A switch that is off
// stays off; one that is on survives only if its flag is null or 0. The writers are not told which
// notes to place, so the narrowing has to come before the call.
bool MissingNoteWanted(bool on, const int* flag)
{
    return on && (flag == nullptr || *flag == 0);
}

}  // namespace

void AddMissingNotes(host::ObjectId part, const int* pipeSize, const int* pipeHeight,
                     const int* pipeReference, const int* ductSize, const int* ductHeight,
                     const int* ductUse)
{
    using tarvo::annotation::ScopedValue;
    std::vector<host::Point3d> ends;
    host::ObjectId id = part;
    if (KxComn_GetConnectPoint(id, ends, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        ends.size() < 2)
        return;
    CAttributeData attributes;
    const auto value = [&](const wchar_t* key) { return attributes.GetValueAttID(part, key); };
    const int kind = GetLinkRouteKind(part);
    if (kind == 1) {
        AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
        // Either flag holds the height note back: a height flag of 0 with a reference flag of 1
        // still places none.
        const bool heightFlag = (pipeHeight != nullptr && *pipeHeight != 0) ||
                                (pipeReference != nullptr && *pipeReference != 0);
        const ScopedValue<bool> size(pipe.sizeEntry, MissingNoteWanted(pipe.sizeEntry, pipeSize));
        const ScopedValue<bool> height(pipe.heightEntry, pipe.heightEntry && !heightFlag);
        // The switches are read after narrowing, so this leaves when no note remains wanted; the
        // scoped values restore them on this path too.
        if (!pipe.sizeEntry && !pipe.heightEntry)
            return;
        const std::wstring reference = value(L"$TCB");
        // TOP gives 0, BOP gives 2 and other text gives -1.
        const int code = reference == L"TOP" ? 0 : reference == L"BOP" ? 2 : -1;
        (void)PipeComn_MakeSizeHeightNote(part, ends[0], ends[1], value(L"S120").c_str(),
                                          value(L"S401").c_str(), code, nullptr, nullptr);
        return;
    }
    // Besides the route kind, the duct's link kind must be 0; other ducts get no notes here.
    if (kind != 2 || DuctCore_GetLinkKind(part) != 0)
        return;
    DuctNoteSettings& duct = DuctNote_Settings();
    const ScopedValue<bool> size(duct.SizeNoteOn, MissingNoteWanted(duct.SizeNoteOn, ductSize));
    const ScopedValue<bool> height(duct.HeightNoteOn,
                                   MissingNoteWanted(duct.HeightNoteOn, ductHeight));
    const ScopedValue<bool> use(duct.UseNoteOn, MissingNoteWanted(duct.UseNoteOn, ductUse));
    if (!duct.SizeNoteOn && !duct.HeightNoteOn && !duct.UseNoteOn)
        return;
    // Just MARU selects the non-rectangular form; any other value is handled as rectangular.
    const bool rectangular = value(L"S016") != L"MARU";
    (void)tarvo::duct::MakeSizeText(part, ends[0], ends[1], rectangular, value(L"S120"),
                                    value(L"S121"), value(L"S122"), value(L"S401"),
                                    value(L"S303"), false);
}

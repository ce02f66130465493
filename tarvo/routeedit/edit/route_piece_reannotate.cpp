// Re-annotation of a route piece with note items switched off.
#include "tarvo/routeedit/edit/route_piece_reannotate.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/annotation_settings.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/piece/size_text.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/duct/core/route_kind_lookups.h"

#include "host/geom/point_vector.h"

#include <string>

namespace {

constexpr int kPipeFamily = 1;
constexpr int kDuctFamily = 2;

// The six switches, kept and put back on every way out.
class SavedNoteSwitches {
public:
    // Both settings are copied whole, but the destructor writes back just the six switches. Any
    // other setting changed during the note build keeps its new value.
    SavedNoteSwitches() : m_pipe(AutoAnno_Settings().pipe), m_duct(DuctNote_Settings()) {}
    ~SavedNoteSwitches()
    {
        AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
        pipe.sizeEntry = m_pipe.sizeEntry;
        pipe.heightEntry = m_pipe.heightEntry;
        pipe.cop = m_pipe.cop;
        DuctNoteSettings& duct = DuctNote_Settings();
        duct.SizeNoteOn = m_duct.SizeNoteOn;
        duct.HeightNoteOn = m_duct.HeightNoteOn;
        duct.UseNoteOn = m_duct.UseNoteOn;
    }
    SavedNoteSwitches(const SavedNoteSwitches&) = delete;
    SavedNoteSwitches& operator=(const SavedNoteSwitches&) = delete;

private:
    const AutoAnnoNoteSettings m_pipe;
    const DuctNoteSettings m_duct;
};

// It can clear an item but not set one: an item that is off in the settings stays off even when
// its flag is zero.
void SwitchOff(bool& item, const int* flag)
{
    if (flag != nullptr && *flag != 0)
        item = false;
}

// Height reference of the note by $TCB: 0 top, 2 bottom, -1 otherwise.
int HeightReference(const std::wstring& tcb)
{
    // The match is exact and depends on case, so "top" or an empty value gives -1.
    if (tcb == L"TOP")
        return 0;
    return tcb == L"BOP" ? 2 : -1;
}

}  // namespace

void ReAnnotateRoutePiece(host::ObjectId part, const RouteNoteSuppression& suppress)
{
    // This has to come before the first SwitchOff, or the switched-off values would be the ones
    // saved and put back. It lives to the end of the function, so the note is built with the items
    // still off.
    const SavedNoteSwitches saved;
    AutoAnnoNoteSettings& pipe = AutoAnno_Settings().pipe;
    SwitchOff(pipe.sizeEntry, suppress.pipeSize);
    SwitchOff(pipe.heightEntry, suppress.pipeHeight);
    SwitchOff(pipe.cop, suppress.pipeCentreHeight);
    DuctNoteSettings& duct = DuctNote_Settings();
    SwitchOff(duct.SizeNoteOn, suppress.ductSize);
    SwitchOff(duct.HeightNoteOn, suppress.ductHeight);
    SwitchOff(duct.UseNoteOn, suppress.ductUse);

    const int family = GetLinkRouteKind(part);
    int linkKind = DuctCore_GetLinkKind(part);
    // The two point sources are not mixed: a piece with one length mark and three connection marks
    // uses the first two connection marks and drops the length mark.
    std::vector<host::Point3d> line = tarvo::MarksOn(part, KXLENGTH_LAYER);
    if (line.size() < 2)
        line = tarvo::MarksOn(part, KXCONECT_LAYER);
    // This can lengthen the list but not shorten it, which makes line[0] and line[1] valid below.
    // A piece without any marks gets the origin for both.
    line.resize(std::max<std::size_t>(line.size(), 2));  // the origin for those missing

    CAttributeData attributes;
    const auto value = [&](const wchar_t* id) { return attributes.GetValueAttID(part, id); };
    // The strings behind the c_str pointers are temporaries that live until the note call returns,
    // so they must be passed within that one expression. A family other than these two falls
    // through without a note.
    if (family == kPipeFamily) {
        (void)PipeComn_MakeSizeHeightNote(part, line[0], line[1], value(L"S120").c_str(),
                                          value(L"S401").c_str(), HeightReference(value(L"$TCB")),
                                          nullptr, &linkKind);
    } else if (family == kDuctFamily) {
        const int rectangular = DuctCore_IsRoundShape(part) != 0 ? 0 : 1;
        (void)DuctCore_MakeSizeText(part, line[0], line[1], rectangular, value(L"S120"),
                                    value(L"S121"), value(L"S122"), value(L"S401"),
                                    value(L"S303"), &linkKind);
    }
}

// The pipe palette window and the pipe drawing of KX_MAKE_PIPE.
#include "tarvo/pipe/common/pipe_drawing.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/app/shell/palette_registry.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/editor/prompts.h"
#include "host/ui/framework.h"

#include <memory>
#include <variant>

bool pipePaletteInteractive = true;

namespace tarvo::pipe {
namespace {

constexpr wchar_t kPipePaletteTitle[] = L"配管";
constexpr wchar_t kNextPointPrompt[] = L"\n次の点:";
// Route kind 1 (pipe) with empty system, kind and construction.
constexpr wchar_t kPipeLinkRecord[] = L"1|||";

// The palette's window; what it shows belongs to the palette's own module.
class PipePalette : public host::Window {
public:
    ~PipePalette() override;
};

PipePalette::~PipePalette() = default;

struct PipeDrawingRecord {
    std::vector<PipeDrawingCall> calls;
    host::ObjectIdList recorded;
};

PipeDrawingRecord& PipeDrawingState()
{
    static PipeDrawingRecord state;
    return state;
}

bool OpenPipePalette()
{
    auto palette = std::make_unique<PipePalette>();
    if (!palette->Create({.text = kPipePaletteTitle}))
        return false;
    (void)palette->Handle().Show(host::ShowCommand::Show);
    RegisterPalette(PaletteKind::Pipe, std::move(palette));
    return true;
}

// One straight pipe piece from one point to the next; null when the block cannot be made.
host::ObjectId DrawPipePiece(const host::Point3d& from, const host::Point3d& to)
{
    host::Line line(from, to);
    host::ObjectId id;
    double length = 0.0;
    if (RuleComn_rootBlock(&line, from, to, &id, &length) != 0 || id.IsNull())
        return {};
    (void)hostutil::WriteXDataStrings(id, kxcomn::kLinkApp, host::StringList{kPipeLinkRecord});
    (void)hostutil::WriteXDataStrings(
        id, kxcomn::kAttributeApp,
        host::StringList{L"1|RT|1|", std::wstring(kxcomn::kLengthId) + L"|" +
                                         host::Format(L"%.0f", length) + L"|1|0|99|1|"});
    return id;
}

class PipeRouteDrawing {
public:
    explicit PipeRouteDrawing(PipeDrawingCall& call) : m_call(call) {}

    // One sample at point: a piece from the last point when the two differ.
    void Sample(const host::Point3d& point)
    {
        if (m_last && !m_last->IsEqualTo(point)) {
            const host::ObjectId piece = DrawPipePiece(*m_last, point);
            if (!piece.IsNull())
                m_call.pieces.push_back(piece);
        }
        m_last = point;
    }
    const std::optional<host::Point3d>& Last() const { return m_last; }

private:
    PipeDrawingCall& m_call;
    std::optional<host::Point3d> m_last;
};

}  // namespace

void ViewPipe()
{
    if (host::Window* palette = FindPalette(PaletteKind::Pipe);
        palette != nullptr && !palette->Handle().IsNull()) {
        (void)palette->Handle().Show(host::ShowCommand::Show);
        return;
    }
    (void)OpenPipePalette();
}

void MakePipe()
{
    PipeDrawingCall call;
    call.automaticPoints = CDrag::GetAutoPoints();
    call.automaticIds = CDrag::GetAutoObjIDs();
    call.interactive = pipePaletteInteractive;
    CDrag::ClearAuto();

    DragVoidFunc move = nullptr;
    DragVoidFunc ok = nullptr;
    CDrag::GetNotifyFunc(&move, &ok, nullptr, nullptr);
    PipeRouteDrawing drawing(call);
    dragdata data;
    for (std::size_t i = 0; i < call.automaticPoints.size(); ++i) {
        data.point = data.samplePoint = call.automaticPoints[i];
        if (i < call.automaticIds.size() && !call.automaticIds[i].IsNull()) {
            data.locate.id = call.automaticIds[i];
            data.locate.ids.push_back(call.automaticIds[i]);
            data.locate.points.push_back(data.point);
        }
        drawing.Sample(data.point);
        if (move != nullptr)
            move(&data);
    }
    // A route drawn onto another route ends there: the engine makes the branch.
    const bool endsOnRoute = call.automaticPoints.size() >= 2 && !call.automaticIds.empty() &&
                             !call.automaticIds.back().IsNull();
    // Further points come from the user until Enter or Esc; an Esc the notifications sent on the
    // command line has already cancelled the prompt.
    if (!endsOnRoute) {
        for (;;) {
            host::PromptOptions options;
            options.prompt = kNextPointPrompt;
            options.basePoint = drawing.Last();
            const auto answer = host::PromptPoint(options);
            if (answer.status != host::Status::Normal)
                break;
            drawing.Sample(answer.value);
        }
    }
    PipeDrawingState().recorded = call.pieces;
    const bool drew = !call.pieces.empty();
    PipeDrawingState().calls.push_back(std::move(call));
    if (drew && ok != nullptr) {
        data.point = data.samplePoint = *drawing.Last();
        ok(&data);
    }
}

const std::vector<PipeDrawingCall>& PipeDrawingCalls()
{
    return PipeDrawingState().calls;
}

void ClearPipeDrawingCalls()
{
    PipeDrawingState().calls.clear();
    PipeDrawingState().recorded.clear();
}

const host::ObjectIdList& RecordedPipePieces()
{
    return PipeDrawingState().recorded;
}

}  // namespace tarvo::pipe

int ShowPipeViewOnce()
{
    if (!tarvo::PaletteWindow(tarvo::PaletteKind::Pipe).IsNull())
        return 0;
    return tarvo::pipe::OpenPipePalette() ? 1 : 0;
}

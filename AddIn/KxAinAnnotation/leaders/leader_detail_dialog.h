// The modal dialog 引出詳細 (resource 205): the leader spacing, arrow type, arrow size and
// correction angle of the leader annotation, which the palette does not show. The arrow types
// offered are 黒丸, 白丸, 矢印, 片矢印 (only with the half-arrow option), ﾃｨｯｸ and なし; the stored
// index is the list position.
#pragma once

#include "AddIn/KxAinAnnotation/palette/annotation_settings.h"

#include "host/base/text.h"
#include "host/ui/dialog.h"

namespace kxannotation {

host::StringList ArrowTypeNames(bool halfArrow);

class CLeaderDetail : public host::Dialog {
public:
    CLeaderDetail(const LeaderSettings& settings, bool halfArrow, host::Window* parent);
    ~CLeaderDetail() override;

    bool OnInit() override;
    void OnAccept() override;
    const LeaderSettings& Settings() const { return m_settings; }

private:
    LeaderSettings m_settings;
    bool m_halfArrow;
};

// Runs the dialog over settings; true, with settings changed, when it ended with OK. Cancel
// changes nothing.
bool RunLeaderDetails(LeaderSettings& settings, bool halfArrow, host::Window* parent);

}  // namespace kxannotation

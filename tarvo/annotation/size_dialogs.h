// The five modeless dialogs of the size and elevation notes, one per kind of annotated piece:
// AnnotationSize1 pipes (3100), AnnotationSize2 rectangular ducts (3200), AnnotationSize3 round
// ducts (3300), AnnotationSize4 wiring (3400) and AnnotationElev elevations (3600). Each shows up
// to ten columns, one per item, with its value and suffix, the leader check with the direction
// radios and "詳細"; it owns the drag that places the notes and answers its messages. Enter and
// Esc do not close it; each class reopens where its last window was. Main thread only.
#pragma once

#include "tarvo/annotation/size_dialog_templates.h"
#include "tarvo/annotation/size_items.h"

#include "host/ui/dialog.h"
#include "host/ui/geometry_px.h"

// The top-left corner a dialog class last had, kept until the plug-in is unloaded.
struct AnnoDialogPosition {
    bool kept = false;
    host::PointPx topLeft{};
};

class AnnoSizeDialog : public host::Dialog {
public:
    ~AnnoSizeDialog() override;

    int ItemKind() const { return m_itemKind; }
    const AnnoDialogColumns& Columns() const { return m_columns; }

    // Empties every column (suffixes "FL" in the elevation dialog), clears direction and
    // leader flag.
    void ResetColumns();
    // Shows the item's value in the column and enables its controls.
    void SetColumn(int column, const AnnoSizeItem& item);
    // Runs the placing drag with a new preview block; its definition is erased afterwards. 1.
    int StartDrag();

    bool OnInit() override;
    void OnAccept() override {}
    void OnDismiss() override {}
    void ExchangeData(host::DataExchange& exchange) override;
    host::LResult OnMessage(host::Message& m) override;

protected:
    AnnoSizeDialog(host::DialogTemplate dialogTemplate, const tarvo::anno_size::SizeDialogIds& ids,
                   int itemKind, AnnoDialogPosition& position, host::Window* parent);

private:
    host::LResult OnDragMessage(host::Message& m);
    void OnCommand(int id);
    void OpenSettings();
    void EnableDirection(bool on);

    const tarvo::anno_size::SizeDialogIds& m_ids;
    int m_itemKind;
    AnnoDialogPosition& m_position;
    AnnoDialogColumns m_columns;
};

class AnnotationSize1 final : public AnnoSizeDialog {
public:
    explicit AnnotationSize1(host::Window* parent = nullptr);
    static AnnoDialogPosition& Position();
};
class AnnotationSize2 final : public AnnoSizeDialog {
public:
    explicit AnnotationSize2(host::Window* parent = nullptr);
    static AnnoDialogPosition& Position();
};
class AnnotationSize3 final : public AnnoSizeDialog {
public:
    explicit AnnotationSize3(host::Window* parent = nullptr);
    static AnnoDialogPosition& Position();
};
class AnnotationSize4 final : public AnnoSizeDialog {
public:
    explicit AnnotationSize4(host::Window* parent = nullptr);
    static AnnoDialogPosition& Position();
};
class AnnotationElev final : public AnnoSizeDialog {
public:
    explicit AnnotationElev(host::Window* parent = nullptr);
    static AnnoDialogPosition& Position();
};

// Forgets the five remembered positions.
void AnnoPlace_ForgetDialogPositions();

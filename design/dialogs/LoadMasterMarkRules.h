#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The member-model picker: a location choice, a one-column grid of the
// models of that location, nine span-type buttons, the picture of the
// model, a label and an accept button. The "Select Model" dialog and the
// model page of the design main window drive these rules on their own
// controls; the state here is what the controls show.
namespace LoadMasterMarkRules {

constexpr int SpanTypeCount = 9;
constexpr int GridRowHeight = 18;

// "Roof", "Ceiling", "Wall", "Floor", "Special" and their letters.
QStringList LocationNames();
QString LocationLetter(int Index);
int LocationIndexOf(const QString& Letter);
// The caption of span type k (1..9) as the dialog writes it.
QString SpanTypeCaption(int K);

struct PickerState {
    // what the picker is given
    QString SystemPath;
    QString Spans;   // a member's spans from the takeoff: the span type follows from them
    QStringList Marks, Descriptions, Pictures, Locations;
    bool AskBrackets = false;
    bool ByDescription = false;
    bool BracketsUnanswered = false;
    bool DefaultFloor = true;
    bool EndsSupported = false;

    // the models shown, row r of the grid being entry r of each
    QStringList WorkMarks, WorkDescriptions, WorkPictures;

    // the controls
    int LocationIndex = 3;
    QStringList GridRows;
    int GridRow = 0;
    int RememberedRow = 0;
    int GridWidth = 441;
    int GridHeight = 4;
    bool GridScrollBar = false;
    std::array<bool, SpanTypeCount> SpanVisible{};
    std::array<bool, SpanTypeCount> SpanChecked{};
    bool SpanTypeBoxVisible = true;
    QString PictureFile;     // empty: the picture is cleared
    QString Label;
    bool OkEnabled = false;
    bool BracketsVisible = false;
    int BracketsIndex = -1;  // 0 "Yes", 1 "No", -1 no answer
    bool SettingUp = true;
};

bool IsStudOrPost(const QString& Text);

// The checked span type (1..9) in the order 1, 2, 7, 3, 4, 8, 5, 6, 9;
// 0 when none is checked.
int CheckedSpanType(const PickerState& S);
// The span type a member's spans give (1..9), 0 when none; the buttons
// set as the derivation sets them.
void DeriveSpanType(const QString& Spans, std::array<bool, SpanTypeCount>& Checked);

// A: the grid for the chosen location.
void SelectModelDoLocationSelectClick(PickerState& S);
// B: the model of the grid's current row.
void SelectModelDoModelStringGridClick(PickerState& S);
// C: the picture of a grid row.
void SelectModelLoadPicture(PickerState& S, int Row);
void SelectModelDoClearPicture(PickerState& S);
void SelectModelDoSSSelectClick(PickerState& S);
// D: the picker on a master mark (or with ByDescription a description);
// gives the grid row.
int SelectModelDoFormShow(PickerState& S, const QString& SearchText);
// The Up (-1) and Down (+1) keys and the mouse wheel on the grid.
void MoveGridRow(PickerState& S, int Step);

// E: accepting the choice. The user answers the new-model warning "No":
// the dialog closes as cancelled and the mark keeps its model.
enum class OkResult { Refused, Accepted, Cancelled };
struct OkAnswer {
    QString MasterMark;
    QString DefaultMarkPrefix;
    bool EndsSupported = false;
    bool StudOrPost = false;
};
// CurrentMasterMark: the model the mark has now (empty for a new mark).
OkResult SelectModelDoOkBtnClick(PickerState& S, const QString& CurrentMasterMark, OkAnswer& Answer);

// The default prefix of new marks of a model: "VANRDEFAULTMARK.TXT" of
// the program folder, section "Mark", key the model description; "B".
QString DefaultMarkPrefix(const QString& SystemPath, const QString& ModelDescription);

} // namespace LoadMasterMarkRules

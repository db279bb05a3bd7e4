#include "design/dialogs/LoadMasterMarkRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"

#include <QFileInfo>

namespace LoadMasterMarkRules {

namespace {

// The orders in which the buttons are tested (span types 1..9).
constexpr std::array<int, SpanTypeCount> CheckedOrder{1, 2, 7, 3, 4, 8, 5, 6, 9};
constexpr std::array<int, SpanTypeCount> FilterOrder{1, 3, 5, 2, 7, 4, 8, 6, 9};

QString field(const QString& Entry, int K) { return KelvraCompString::ExtractCommaWord(Entry, K); }

int firstChecked(const PickerState& S, const std::array<int, SpanTypeCount>& Order)
{
    for (int k : Order)
        if (S.SpanChecked[k - 1])
            return k;
    return 0;
}

void tell(const QString& Text) { newkelvrawerr::KELVRAShowMessage(Text); }

// The picture of span type k of a row's pictures entry, when it exists.
QString pictureOf(const PickerState& S, const QString& Entry, int K)
{
    const QString name = field(Entry, K);
    QString path;
    if (name.isEmpty() || !SuitePaths::resolveInside(S.SystemPath, QStringLiteral("BMP/") + name, &path))
        return QString();
    return QFileInfo::exists(path) ? path : QString();
}

} // namespace

QStringList LocationNames()
{
    return {QStringLiteral("Roof"), QStringLiteral("Ceiling"), QStringLiteral("Wall"), QStringLiteral("Floor"),
            QStringLiteral("Special")};
}

QString LocationLetter(int Index)
{
    static const QString letters = QStringLiteral("RCWFS");
    return Index >= 0 && Index < letters.size() ? QString(letters.at(Index)) : QString();
}

int LocationIndexOf(const QString& Letter)
{
    for (int i = 0; i < 5; ++i)
        if (LocationLetter(i) == Letter)
            return i;
    return -1;
}

QString SpanTypeCaption(int K)
{
    static const QStringList captions{
        QStringLiteral("Single Span"),
        QStringLiteral("Single Span && Overhang"),
        QStringLiteral("Continous Span (2 spans)"),
        QStringLiteral("Continous Span && Overhang"),
        QStringLiteral("Continous Span (3 spans)"),
        QStringLiteral("Continous Span (3 spans) && Overhang"),
        QStringLiteral("Single Span && Overhang Both Ends"),
        QStringLiteral("Continous Span && Overhang Both Ends"),
        QStringLiteral("Continous Span (3 spans) && Overhang Both Ends"),
    };
    return captions.value(K - 1);
}

bool IsStudOrPost(const QString& Text)
{
    const QString upper = Text.toUpper();
    return upper.contains(QLatin1String("STUD")) || upper.contains(QLatin1String("POST"));
}

int CheckedSpanType(const PickerState& S) { return firstChecked(S, CheckedOrder); }

void DeriveSpanType(const QString& Spans, std::array<bool, SpanTypeCount>& Checked)
{
    const QStringList words = Spans.split(u' ', Qt::SkipEmptyParts);
    const int n = words.size();
    const int F = n ? KelvraCompString::Str_to_Int(words.first()) : 0;
    const int L = n ? KelvraCompString::Str_to_Int(words.last()) : 0;
    const bool fPos = F >= 1, lPos = L >= 1;
    const bool fNeg = F < 0, lNeg = L < 0;
    const bool oneNegative = fNeg != lNeg;
    Checked.fill(false);
    // each rule in this order sets its button; a later one checked wins
    const std::pair<int, bool> rules[] = {
        {1, n == 1},
        {3, n == 2 && fPos && lPos},
        {5, n > 2 && fPos && lPos},
        {2, n == 2 && (fNeg || lNeg)},
        {7, n == 3 && fNeg && lNeg},
        {4, n == 3 && oneNegative},
        {8, n == 4 && (fNeg || lNeg)},
        {6, n > 3 && oneNegative},
        {9, n == 5 && fNeg && lNeg},
    };
    for (const auto& [k, on] : rules)
        if (on) {
            Checked.fill(false);
            Checked[k - 1] = true;
        }
}

void SelectModelDoClearPicture(PickerState& S) { S.PictureFile.clear(); }

void SelectModelDoLocationSelectClick(PickerState& S)
{
    // 1, 2
    S.WorkMarks.clear();
    S.WorkDescriptions.clear();
    S.WorkPictures.clear();
    const QString letter = LocationLetter(S.LocationIndex);
    const int filterType = firstChecked(S, FilterOrder);
    for (int m = 0; m < S.Marks.size(); ++m) {
        if (S.Locations.value(m) != letter)
            continue;
        if (!S.Spans.trimmed().isEmpty() && (filterType == 0 || field(S.Marks.at(m), filterType).isEmpty()))
            continue;
        S.WorkMarks.append(S.Marks.at(m));
        S.WorkDescriptions.append(S.Descriptions.value(m));
        S.WorkPictures.append(S.Pictures.value(m));
    }
    // 3, 4
    S.GridRows = S.WorkDescriptions;
    S.RememberedRow = 0;
    S.GridRow = 0;
    const int rows = S.GridRows.size();
    if (rows < 9) {
        S.GridWidth = 441;
        S.GridHeight = rows * (GridRowHeight + 1) + 4;
        S.GridScrollBar = false;
    } else {
        S.GridWidth = 458;
        S.GridHeight = 154;
        S.GridScrollBar = true;
    }
    // 5, 6
    S.SpanVisible.fill(false);
    S.Label = QStringLiteral("No member selected");
    SelectModelDoClearPicture(S);
    if (rows > 0) {
        S.RememberedRow = 0;
        S.GridRow = 0;
        SelectModelDoModelStringGridClick(S);
    }
}

void SelectModelDoModelStringGridClick(PickerState& S)
{
    if (S.WorkMarks.isEmpty()) {
        S.Label = QStringLiteral("No model selected");
        S.OkEnabled = false;
        SelectModelDoClearPicture(S);
        return;
    }
    const int row = std::clamp(S.GridRow, 0, int(S.WorkMarks.size()) - 1);
    S.Label = S.WorkDescriptions.at(row);
    S.OkEnabled = true;
    if (S.Spans.trimmed().isEmpty()) {
        S.SpanChecked.fill(false);
        int visible = 0, only = 0;
        for (int k = 1; k <= SpanTypeCount; ++k) {
            S.SpanVisible[k - 1] = !field(S.WorkMarks.at(row), k).isEmpty();
            if (S.SpanVisible[k - 1]) {
                ++visible;
                only = k;
            }
        }
        if (visible == 1)
            S.SpanChecked[only - 1] = true;
    }
    SelectModelLoadPicture(S, row);
    S.BracketsVisible = S.AskBrackets && !IsStudOrPost(S.Label);
}

void SelectModelLoadPicture(PickerState& S, int Row)
{
    SelectModelDoClearPicture(S);
    if (Row < 0 || Row >= S.WorkPictures.size())
        return;
    const QString& entry = S.WorkPictures.at(Row);
    const int k = CheckedSpanType(S);
    if (k != 0) {
        S.PictureFile = pictureOf(S, entry, k);
        return;
    }
    for (int t = 1; t <= SpanTypeCount; ++t) {
        const QString file = pictureOf(S, entry, t);
        if (!file.isEmpty()) {
            S.PictureFile = file;
            return;
        }
    }
}

void SelectModelDoSSSelectClick(PickerState& S)
{
    if (!S.SettingUp)
        SelectModelLoadPicture(S, S.GridRow);
}

namespace {

// The grid row whose description is Description, made the current one.
int takeRowOf(PickerState& S, const QString& Description)
{
    const int row = std::max<int>(0, S.WorkDescriptions.indexOf(Description));
    S.RememberedRow = row;
    S.GridRow = row;
    return row;
}

} // namespace

int SelectModelDoFormShow(PickerState& S, const QString& SearchText)
{
    // 1
    if (!S.BracketsVisible || S.BracketsUnanswered)
        S.BracketsIndex = -1;
    else
        S.BracketsIndex = S.EndsSupported ? 0 : 1;
    // 2
    if (!S.Spans.trimmed().isEmpty())
        DeriveSpanType(S.Spans, S.SpanChecked);
    // 3
    int row = 0;
    bool found = false;
    if (!SearchText.isEmpty()) {
        if (S.ByDescription) {
            for (int m = 0; m < S.Descriptions.size(); ++m)
                if (S.Descriptions.at(m) == SearchText) {
                    found = true;
                    S.LocationIndex = LocationIndexOf(S.Locations.value(m));
                    SelectModelDoLocationSelectClick(S);
                    row = takeRowOf(S, SearchText);
                    SelectModelDoModelStringGridClick(S);
                }
        } else {
            for (int m = 0; m < S.Marks.size() && !found; ++m)
                for (int k = 1; k <= SpanTypeCount && !found; ++k)
                    if (field(S.Marks.at(m), k) == SearchText) {
                        found = true;
                        S.LocationIndex = LocationIndexOf(S.Locations.value(m));
                        SelectModelDoLocationSelectClick(S);
                        row = takeRowOf(S, S.Descriptions.value(m));
                        SelectModelDoModelStringGridClick(S);
                        if (S.Spans.trimmed().isEmpty()) {
                            S.SpanChecked.fill(false);
                            S.SpanChecked[k - 1] = true;
                        }
                        SelectModelLoadPicture(S, row);
                    }
        }
    }
    // 4
    if (!found) {
        S.LocationIndex = S.DefaultFloor ? 3 : 0;
        SelectModelDoLocationSelectClick(S);
        SelectModelDoModelStringGridClick(S);
        row = S.GridRow;
    }
    return row;
}

void MoveGridRow(PickerState& S, int Step)
{
    const int target = S.GridRow + Step;
    if (S.GridRows.isEmpty() || target < 0 || target >= S.GridRows.size())
        return;
    S.RememberedRow += Step;
    S.GridRow = target;
    SelectModelDoModelStringGridClick(S);
    S.RememberedRow = S.GridRow;
}

QString DefaultMarkPrefix(const QString& SystemPath, const QString& ModelDescription)
{
    TKXIniFile ini(SystemPath + QStringLiteral("VANRDEFAULTMARK.TXT"));
    return ini.ReadString(QStringLiteral("Mark"), ModelDescription, QStringLiteral("B"));
}

OkResult SelectModelDoOkBtnClick(PickerState& S, const QString& CurrentMasterMark, OkAnswer& Answer)
{
    // 1
    if (S.Label == QLatin1String("No member selected") || S.WorkMarks.isEmpty()) {
        tell(QStringLiteral("Select a member before continuing."));
        return OkResult::Refused;
    }
    // 2
    QString chosen;
    if (S.ByDescription) {
        chosen = S.Label;
    } else {
        const int k = CheckedSpanType(S);
        if (k == 0) {
            tell(QStringLiteral("Select a span condition before continuing."));
            return OkResult::Refused;
        }
        chosen = field(S.WorkMarks.value(S.GridRow), k);
    }
    // 3
    if (S.BracketsVisible && S.BracketsIndex < 0) {
        tell(QStringLiteral("Please select if the ends of the member are supported by brackets."));
        return OkResult::Refused;
    }
    // 4
    OkAnswer answer;
    answer.DefaultMarkPrefix = DefaultMarkPrefix(S.SystemPath, S.Label);
    // 5
    if (chosen != CurrentMasterMark && !CurrentMasterMark.isEmpty()) {
        const TModalResult reply = newkelvrawerr::KELVRAMessageDlg(
            QStringLiteral("You are trying to load a new model for the current member.\nThis will result in all of "
                           "your design parameters (including applied reactions and penetrations) being reset.\nDo "
                           "you wish to continue loading the selected model?"),
            mtConfirmation, mbYes | mbNo | mbCancel, 0);
        if (reply == mrCancel)
            return OkResult::Refused;
        if (reply != mrYes)
            return OkResult::Cancelled;
    }
    answer.MasterMark = chosen;
    // 6
    if (S.BracketsVisible) {
        answer.EndsSupported = S.BracketsIndex == 0;
        answer.StudOrPost = false;
    } else {
        answer.EndsSupported = false;
        answer.StudOrPost = IsStudOrPost(S.Label);
    }
    Answer = answer;
    return OkResult::Accepted;
}

} // namespace LoadMasterMarkRules

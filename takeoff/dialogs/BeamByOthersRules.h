#pragma once

#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TakeoffUtilities.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TTakeoffData;

// The rules of the beam by others dialog that need no window.
namespace BeamByOthersRules {

constexpr int LongBeamLength = 12000; // mm: the warning from here on
constexpr int NoLineMark = 99999999;

// The total of the span text's words, each taken positive (mm).
int BeamLength(const QString& SpanText);
bool LongBeam(int Length);
// The floor beam's total length: its spans with the bearings at both ends
// added, each taken positive (mm). A line drawn on past a support is no
// overhang: the beam stops on that support unless its end is set to
// overhang. Leaves the floor-beam cursor on the beam; 0 when there is none.
int TotalLength(MaterialCodeTypeSet mct, TTakeoffData& Job, int LineMark, int Floor, const QString& SystemPath);
// The smallest whole number of the line marks; NoLineMark when none.
int RenumberTarget(const QStringList& LineMarks);
// A typed mark as stored: upper case without blanks.
QString NormaliseMark(const QString& Typed);
// The message when the mark is taken by another member (the design file
// read only when asked); empty when it is free or the member's own.
QString TakenMessage(const TTakeoffData& Job, const QString& Mark, const QString& OwnMark, const QString& FPath,
                     const QString& FName, bool ReadDesignFile);

// The completion of a typed description from the list: the text up to the
// caret matched, without regard to case, as the start of the first item.
struct Completion {
    QString Text;
    int Caret = 0;          // the caret: after the typed part
    int SelectionLength = 0; // the completed part after it
};
Completion CompleteDescription(const QStringList& Items, const QString& Text, int Caret);

inline const QString LongBeamWarning = QStringLiteral("WARNING : Beam longer than 12m");
inline const QString SuppliedByOthersNowMessage =
    QStringLiteral("This item will now be selected as \"Item to be supplied by others\".");
inline const QString PenetrationsTooBigMessage =
    QStringLiteral("One or more penetrations are too big for the selected size. Select another size.");
inline const QString NoMarkMessage = QStringLiteral("No Mark has been entered.");

// The size chain of a specified beam by others: the timber, the panel of a
// manufactured timber with its codes, the panel of the other timbers with
// grades, widths and depths, and the treatment. The lists come from the
// timber database of SystemPath and the size file of the same folder.
struct TimberChain {
    using TimberSelection = TakeoffUtilities::TimberSelection;
    MaterialCodeTypeSet Mct = mct_Australia;
    QString SystemPath;
    int State = 0;               // the client's state
    QDate Today = QDate::currentDate();

    TimberSelection VanrSelectTimber;
    TimberSelection VanrIBeamPanel;
    TimberSelection VanrIBeamCodeEdit;
    TimberSelection VanrLVLPanel;
    TimberSelection FinishGradePanel;
    TimberSelection VanrGradeEdit;
    TimberSelection VanrWidthEdit;
    TimberSelection VanrDepthEdit;
    TimberSelection LOSPTreatedEdit;
    TimberSelection TreatmentclassSelect;

    // A new timber: the panel it needs and its lists; the timber's default
    // grade selected when it is offered.
    void TimberChange();
    // The widths with at least one available size for the grade and the
    // treatment, the width shown kept when still listed, then the depths.
    void GradeChange();
    // The depths whose size is available, the depth shown kept when listed.
    void WidthChange();
    // The class list follows the treatment check box, then the grade change.
    void TreatmentClick();
    // The treatments of the timber and grade.
    void FillTreatments();
    int TreatmentClass() const;
    // A member of Length mm of the chosen size is longer than it can be
    // ordered (the lookup warns by itself).
    bool TooLongForStock(int Length, bool UseMaximumStockLengths, int OverrideMaximumStockLength) const;

private:
    bool sizeAvailable(const QString& Depth, const QString& Width) const;
};

} // namespace BeamByOthersRules

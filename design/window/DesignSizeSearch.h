#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDesignData;
class TKelvraCompCalcData;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;
class TNewLumoraTimberSize;

namespace DesignMainFunctionUnit {
class DesignMainView;
}

// The status window of a long design run: its caption, four lines and the
// Cancel button. The window's own kind shows the shared status window; this
// one shows nothing and is never cancelled.
class SearchStatus {
public:
    virtual ~SearchStatus() = default;
    virtual void Show(const QString& /*Caption*/, bool /*ShowCancel*/) {}
    virtual void WriteLine(int /*Line*/, const QString& /*Text*/) {}
    virtual bool CancelHit() { return false; }
    // Lets the status window repaint and its Cancel be pressed.
    virtual void ProcessMessages() {}
    virtual void Free() {}
};

// The calculation of one candidate size held in the mark; false when the
// member was not calculated (the calculation has said why). The pass flag
// of the mark tells whether the candidate passes.
using CandidateCalculation = std::function<bool(TDesignData& Mark, TKelvracompData& Model)>;

// "Design Member" and "Design Range of Timber" of the design main window,
// on its current mark.
namespace DesignSizeSearch {

inline const QString TakeoffMarkRefusal =
    QStringLiteral("This mark has been drawn in Takeoff. Sizes can only be changed from within Takeoff.");
inline const QString NotCalculatedLine = QStringLiteral("MEMBER NOT CALCULATED.");
inline const QString NotEnoughInformation =
    QStringLiteral("Not enough information has been entered to calculate the current member.\n"
                   "Check the member status box for further information.");
inline const QString NoSizesFound = QStringLiteral("No sizes were found to work for ");

// What a search works on: the current mark with its member model, the
// job's settings and header, the timber sizes, the window's view and the
// status window.
struct SizeSearchJob {
    QString SystemPath;
    TDesignData& Mark;
    TKelvracompData& Model;
    const TLumoraSystemData& SystemData;
    TLumoraClientdata& ClientData;
    TNewLumoraTimberSize& TimberSizes;
    DesignMainFunctionUnit::DesignMainView& View;
    SearchStatus& Status;
    // empty: the mark calculation with the job's inputs
    CandidateCalculation Calculate;
};

// The mark calculation of a candidate with the job's inputs: the header's
// material code and floor-dynamics method, the current job, the
// penetration-location check unless it is switched off.
CandidateCalculation MarkCalculation(const QString& SystemPath, const TLumoraSystemData& SystemData,
                                     const TLumoraClientdata& ClientData, bool CheckPenetrationLocation);
// The same for the job FPath + FName.
CandidateCalculation MarkCalculation(const QString& SystemPath, const TLumoraClientdata& ClientData,
                                     const QString& FPath, const QString& FName, bool CheckPenetrationLocation);

// The number-of-members edit of the layout in use changed to Value (the
// I-joist edit when the I-joist panel is shown): stored, the data changed,
// the mark designed and its cross-section drawn. Nothing while a mark is
// being shown.
void NumberOfChanged(SizeSearchJob& Job, int Value);

// The search proper: for the timber and grade chosen, fewer members
// before more (I-joists 1 to 4 over the code list; solid timber 1 to 6,
// the widths in list order and within a width its depths in list order),
// the first passing candidate kept. True when a size passed.
bool AutoSelectTimberSize(SizeSearchJob& Job);

// "Design Member": the search inside the status window, the former size
// (and the lists showing it) put back when nothing passed or the search
// was cancelled before a pass, the mark designed again at the end.
// True when a size was found.
bool VanrAutoSelTimbClick(SizeSearchJob& Job);

// "Design Range of Timber": refused for a mark drawn in the takeoff and a
// mark that cannot be calculated; otherwise "Design A Range Of Timbers"
// with the job's timber cost file, and on OK the mark shown again (its
// model display kept). True when a size was adopted.
bool DesignRangeTimberClick(SizeSearchJob& Job, QStringList& RoofLoadWidthList, TKelvraCompCalcData& CalcData);

} // namespace DesignSizeSearch

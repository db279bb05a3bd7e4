#pragma once

#include "launcher/PrintReportChoice.h"

#include <QString>
#include <QStringList>

#include <functional>

class KXCanvas;
class PrintRunPages;
class TKELVRAPrinter;

// The order schedules' source and what their costs show.
enum class OrderSource { Combined, FromVantrees, FromYard };
struct OrderCosts {
    bool Buy = false;
    bool MarkedUp = false;
};

// The sections printed by companion programs, which may be missing.
enum class CompanionSection { ConnectionDetails, Bracing, TieDown };

enum class TakeoffPlanKind { Bearer, FloorJoist, FloorSheet, Service };
enum class TakeoffScheduleKind {
    MemberSchedule,
    BracketSchedule,
    ServiceSchedule,
    PenetrationSchedule,
    OrderSchedule,
    OrderByOthers
};

// Where a printout draws: the printer's page canvas (mode 'P') or the
// measuring canvas (mode 'S', which only tells whether there are rows),
// and the number added to the page numbers of its title blocks.
struct PrintRunPage {
    KXCanvas* Canvas = nullptr;
    KXCanvas* MeasuringCanvas = nullptr;
    TKELVRAPrinter* Printer = nullptr;
    int PageNumberOffset = 0;
    QChar Mode = u'P';
};

// The printouts and checks a whole-job run calls, each owned by the
// program of its document. The run decides the order, the pages and the
// offsets; the printouts draw.
class WholeJobPrintouts {
public:
    virtual ~WholeJobPrintouts() = default;

    // selecting the run's printer ("Print": the A4 printer, "Print PDF" the
    // PDF printer); false when it cannot be selected
    virtual bool SelectPrinter(bool PdfPrinter) = 0;
    // the checks that stop the run with their own message
    virtual bool CheckServicesThroughSolidTimber() = 0;
    virtual bool CheckOkToPrint() = 0;
    virtual bool CanPrintToScale(bool& PrintToScale) = 0;
    // whether a page template uses takeoff variables (a level template)
    virtual bool TemplateUsesTakeoffVariables(const QString& Name) = 0;
    // page templates, for Level; the current user's signature only when
    // ShowSignature (the settings' own choice is never changed)
    virtual void PrintStandardDocuments(const QStringList& Names, int Level, bool ShowSignature,
                                        const PrintRunPage& Page) = 0;
    virtual void PrintDesignMemberSchedule(const PrintRunPage& Page) = 0;
    virtual void PrintDesignMarksOfTakeoff(const PrintRunPage& Page) = 0;
    virtual void PrintReactionSummary(bool Factored, const PrintRunPage& Page) = 0;
    virtual void PrintSelectedSchedule(const PrintRunPage& Page) = 0;
    virtual void PrintConnectionSchedule(const PrintRunPage& Page) = 0;
    virtual void PrintBracingForceSummary(const PrintRunPage& Page) = 0;
    virtual void PrintAllTieDownMarks(const PrintRunPage& Page) = 0;
    // whether a companion program's printout is there; Why says what is not
    virtual bool Available(CompanionSection Section, QString& Why)
    {
        Q_UNUSED(Section);
        Q_UNUSED(Why);
        return true;
    }
    // the takeoff, level by level (counted from 1)
    virtual bool LevelHasPlan(int Level, TakeoffPlanKind Kind) = 0;
    virtual void DisplayPlan(int Level, TakeoffPlanKind Kind, bool PrintToScale, const PrintRunPage& Page) = 0;
    // a schedule of the level; in mode 'S' only whether it has rows
    virtual bool DisplaySchedule(int Level, TakeoffScheduleKind Kind, OrderSource Source, OrderCosts Costs,
                                 bool ShowItemUnitCost, bool Barcodes, const PrintRunPage& Page) = 0;
    // the certification template of "Forms" (printed for Level), or the
    // built-in page
    virtual bool CertificationTemplateExists() = 0;
    virtual void PrintCertificationTemplate(int Level, const QString& TotalPages, bool ShowSignature,
                                            const PrintRunPage& Page) = 0;
    virtual void PrintCertificationPage(int LastPageNumber, bool ShowSignature, const PrintRunPage& Page) = 0;
    // "WARRANTY.PDF" of the program folder opened as a document
    virtual void OpenWarranty() = 0;
    // the printer's paper set to A4 for the A4 part (paper code 9)
    virtual void SetA4Paper() = 0;
    // one A3 site issue plan: with Print a print job of its own (on the A3
    // printer), with Print PDF a page of the open job of Pages (begun with
    // the first sheet when nothing was printed before)
    virtual void PrintA3Sheet(int Level, bool PdfPrinter, PrintRunPages& Pages) = 0;
    // the job header's detailer and print date for the run
    virtual void SetDetailerAndPrintDate(const QString& Designer, TDateTime PrintDate) = 0;
    // the print font of the settings set on the canvases
    virtual void SetPrintFont(const PrintRunPage& Page) = 0;
};

// The run's page operations on the printer object, apart so that a test
// can record them: a job begun, a new page in an orientation, the end.
class PrintRunPages {
public:
    virtual ~PrintRunPages() = default;
    virtual bool Printing() const = 0;
    virtual int PageNumber() const = 0;
    // false: "Error setting printer." (the job still begins)
    virtual bool BeginDoc(bool Landscape) = 0;
    virtual bool NewPage(bool Landscape) = 0;
    virtual void EndDoc() = 0;
    virtual KXCanvas& Canvas() = 0;
    virtual TKELVRAPrinter* Printer() = 0;
};

// What a run says back.
enum class PrintRunOutcome {
    Printed,      // printing began (and ended)
    KeepDialog,   // a check with its message: the dialog stays open
    CloseDialog,  // a check of a printout stopped the run: the dialog closes
    Failed,       // a printout failed; the job was ended and the failure reported
};

namespace WholeJobPrintRun {

inline const QString NoLevelMessage =
    QStringLiteral("You have selected to print Takeoff items, but haven't selected and levels to print.");
inline const QString NothingMessage = QStringLiteral("You have not selected anything to print.");
inline const QString CertificationAloneMessage =
    QStringLiteral("A Certification Page can not be printed out without other documents.");
inline const QString PrinterErrorMessage = QStringLiteral("Error setting printer.");
// the printer paper code of A4
inline constexpr int A4PaperCode = 9;

struct Hooks {
    // line 1 of the status window
    std::function<void(const QString&)> Status;
    // a message box
    std::function<void(const QString&)> Message;
};

} // namespace WholeJobPrintRun

// The whole-job print run: the checks, then every chosen document in the
// fixed order into one print job (the A3 sheets after it, or in it with
// Print PDF). MeasuringCanvas takes the printer's resolution and font.
PrintRunOutcome PrintWholeJobReport(WholeJobPrintouts& Printouts, PrintRunPages& Pages, KXCanvas& MeasuringCanvas,
                                    const PrintReportInputs& In, const WholeJobPrintRun::Hooks& Hooks);

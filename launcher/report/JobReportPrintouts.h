#pragma once

#include "launcher/report/WholeJobPrintRun.h"

#include "core/print/TKELVRAPrinter.h"
#include "dialogs/TakeoffDialogServices.h"
#include "model/takeoff/TakeoffOutputs.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class KXCanvas;
class TKXImageInput;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;
class TTakeoffSystemdata;

// What the printouts of a whole-job run read: the job and its settings,
// the printer object, the measuring canvas and the installation.
struct JobReportContext {
    QString SystemPath;
    QString JobPath; // ending in '/'
    QString JobName;
    TLumoraSystemData* SystemData = nullptr;
    TLumoraClientdata* ClientData = nullptr;
    TTakeoffData* TakeoffData = nullptr; // none: a job without a takeoff
    TTakeoffSystemdata* TakeoffSettings = nullptr;
    TKELVRAPrinter* Printer = nullptr;
    KXCanvas* MeasuringCanvas = nullptr;
    // the hidden picture panel the design marks are drawn through
    TKXImageInput* MemberPicture = nullptr;
    int VanrUserID = 0;
    bool UseInVantreesOffice = false;
    QString CertifyingEngineer;
    QString CertifyingEngineerPosition;
};

// The page operations of a run on the printer object: the job begun and
// each new page in its orientation, on the selected printer's paper.
class PrinterRunPages final : public PrintRunPages {
public:
    explicit PrinterRunPages(TKELVRAPrinter& Printer) : m_printer(Printer) {}

    bool Printing() const override { return m_printer.Printing(); }
    int PageNumber() const override { return m_printer.PageNumber(); }
    bool BeginDoc(bool Landscape) override;
    bool NewPage(bool Landscape) override;
    void EndDoc() override;
    KXCanvas& Canvas() override { return m_printer.GetCanvas(); }
    TKELVRAPrinter* Printer() override { return &m_printer; }

private:
    // the selected printer's mode, copied when the job begins, turned to
    // the orientation; false when it cannot be read
    bool modeFor(bool Landscape, TDeviceMode& Mode);

    TKELVRAPrinter& m_printer;
    std::optional<TDeviceMode> m_mode;
};

// The printouts of the suite's programs as a whole-job run calls them.
class JobReportPrintouts final : public WholeJobPrintouts {
public:
    explicit JobReportPrintouts(const JobReportContext& Context);
    ~JobReportPrintouts() override;

    bool SelectPrinter(bool PdfPrinter) override;
    bool CheckServicesThroughSolidTimber() override;
    bool CheckOkToPrint() override;
    bool CanPrintToScale(bool& PrintToScale) override;
    bool TemplateUsesTakeoffVariables(const QString& Name) override;
    void PrintStandardDocuments(const QStringList& Names, int Level, bool ShowSignature,
                                const PrintRunPage& Page) override;
    void PrintDesignMemberSchedule(const PrintRunPage& Page) override;
    void PrintDesignMarksOfTakeoff(const PrintRunPage& Page) override;
    void PrintReactionSummary(bool Factored, const PrintRunPage& Page) override;
    void PrintSelectedSchedule(const PrintRunPage& Page) override;
    void PrintConnectionSchedule(const PrintRunPage& Page) override;
    void PrintBracingForceSummary(const PrintRunPage& Page) override;
    void PrintAllTieDownMarks(const PrintRunPage& Page) override;
    bool Available(CompanionSection Section, QString& Why) override;
    bool LevelHasPlan(int Level, TakeoffPlanKind Kind) override;
    void DisplayPlan(int Level, TakeoffPlanKind Kind, bool PrintToScale, const PrintRunPage& Page) override;
    bool DisplaySchedule(int Level, TakeoffScheduleKind Kind, OrderSource Source, OrderCosts Costs,
                         bool ShowItemUnitCost, bool Barcodes, const PrintRunPage& Page) override;
    bool CertificationTemplateExists() override;
    void PrintCertificationTemplate(int Level, const QString& TotalPages, bool ShowSignature,
                                    const PrintRunPage& Page) override;
    void PrintCertificationPage(int LastPageNumber, bool ShowSignature, const PrintRunPage& Page) override;
    void OpenWarranty() override;
    void SetA4Paper() override;
    void PrintA3Sheet(int Level, bool PdfPrinter, PrintRunPages& Pages) override;
    void SetDetailerAndPrintDate(const QString& Designer, TDateTime PrintDate) override;
    void SetPrintFont(const PrintRunPage& Page) override;

    // how "WARRANTY.PDF" is opened (the desktop's opener by default)
    void SetDocumentOpener(std::function<bool(const QString&)> Opener) { m_opener = std::move(Opener); }

private:
    QList<TSchedulePointer>& memberSchedule();
    TakeoffDialogContext takeoffContext() const;

    JobReportContext m_context;
    struct Own;
    std::unique_ptr<Own> m_own;
    std::function<bool(const QString&)> m_opener;
};

#pragma once

#include "core/load/Kelvraatyp.h"
#include "core/print/NewKelvraGraf.h"
#include "legacy/KelvraCompOutput/KelvraCompScheduleUnit.h"
#include "legacy/common/LegacyDialogHost.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TClientData;
class TKELVRAPrinter;
class TKelvraSystemData;
class TKelvracompData;
class TSteelProp;
class TSystemData;
class TTimberProp;

namespace KelvraCompOutPutDialogs {

// The page the schedule is laid out for: the printer's, or with no
// printer to ask the PDF target's A4 page at its resolution.
struct PrinterPage {
    int Width = 0;
    int Height = 0;
    int PixelsPerInch = 0;
};
PrinterPage PrinterPageOf(TKELVRAPrinter* Printer);
// The PDF target's A4 page (portrait unless Landscape).
PrinterPage A4Page(bool Landscape = false);

// What the member schedule dialog is given, borrowed for its life.
struct ScheduleDialogInputs {
    TSystemData& SystemSettings;
    TKelvraSystemData& Settings;
    TClientData& JobDetails;
    TKelvracompData& Member;
    TTimberProp& Timber;
    TSteelProp& Steel;
    QString SystemPath;
    QString DataBaseSystemPath;
    bool MarksFromList = false;
    bool FrameSummary = false;
    QStringList Marks;
    QString Mark; // the frame's mark in the frame-summary mode
    LegacyDialogs::DialogHost Host;
};

namespace ScheduleMessages {
inline const QString AllSaved = QStringLiteral("All Schedules have been saved.");
inline const QString FramePrinted = QStringLiteral("Frame now printed.");
QString Overwrite(const QString& FileName);
} // namespace ScheduleMessages

// The member schedule dialog's rules without a window: the schedule list,
// the page drawn for the screen with its click targets, pages and
// schedules, the column widths on screen and in printer pixels, printing,
// the DXF export of every schedule, and the frame-summary mode.
class ScheduleDialogRules
{
public:
    using Widths = KelvraCompScheduleUnit::TScheduleWidths;
    // The schedule notes editor for a mark; true on OK.
    using EditNotes = std::function<bool(const QString& Mark)>;
    // The cross-section drawing chooser; true on OK with the file chosen.
    using PickDXF = std::function<bool(QString& FileName)>;
    // The save dialog in Folder with the proposed name; empty when
    // cancelled.
    using ChooseFile = std::function<QString(const QString& Folder, const QString& Proposed)>;

    explicit ScheduleDialogRules(const ScheduleDialogInputs& Inputs, TKELVRAPrinter* Printer = nullptr);
    ~ScheduleDialogRules();
    ScheduleDialogRules(const ScheduleDialogRules&) = delete;
    ScheduleDialogRules& operator=(const ScheduleDialogRules&) = delete;

    void SetEditNotes(EditNotes Edit) { m_editNotes = std::move(Edit); }
    void SetPickDXF(PickDXF Pick) { m_pickDXF = std::move(Pick); }
    void SetChooseFile(ChooseFile Choose) { m_chooseFile = std::move(Choose); }

    // Builds the schedule list (schedule mode); the error mark says why not.
    void Create();
    const QString& ErrorMark() const { return m_errorMark; }
    // The opening over a view of that size: page and schedule 1, the
    // heading, the DXF folder, the stored widths turned to the screen, the
    // Z planes, the first drawing.
    void FormShow(int ViewWidth, int ViewHeight);
    // Stores the widths (in printer pixels) and the printer's resolution.
    void Close();

    // drawing
    void Draw();
    const QImage& Image() const { return ScreenBMp; }
    int ScreenPixelsPerInch() const { return m_screenPpi; }
    const PrinterPage& Page() const { return m_page; }

    // widths (screen pixels; -1: the drawing chooses them)
    const Widths& ScreenWidths() const { return m_widths; }
    void SetScreenWidths(const Widths& W) { m_widths = W; }
    const Widths& DrawnWidths() const { return m_drawn; }
    int FirstColumnOffset() const { return m_firstOffset; }
    Widths PrinterWidths() const;
    Widths ScreenWidthsOf(const Widths& Printer, int StoredPixelsPerInch) const;
    void ResetWidths();
    // The header's sections: offset, mark, picture, size, description.
    std::array<int, 5> HeaderSections() const;
    void HeaderDragged(int Section, int NewWidth);
    void Resize(int ViewWidth, int ViewHeight);

    // pages and schedules
    int PageNumber() const { return m_page1; }
    int PageCount() const { return m_pageCount; }
    int ScheduleNumber() const { return m_schedule; }
    int ScheduleCount() const { return m_scheduleCount; }
    bool PageButtonsVisible() const { return m_pageCount > 1; }
    bool PreviousPageEnabled() const { return m_page1 > 1; }
    bool NextPageEnabled() const { return m_page1 < m_pageCount; }
    bool ScheduleButtonsVisible() const { return m_scheduleCount > 1; }
    bool PreviousScheduleEnabled() const { return m_schedule > 1; }
    bool NextScheduleEnabled() const { return m_schedule < m_scheduleCount; }
    void NextPage();
    void PreviousPage();
    void NextSchedule();
    void PreviousSchedule();

    // heading and options
    QString Heading() const;
    void UpdateHeading(const QString& Text);
    bool PrintBorder() const;
    void SetPrintBorder(bool S);
    bool ShowCrossSections() const;
    void SetShowCrossSections(bool S);

    // clicks on the page
    enum class Target { None, Note, CrossSection };
    Target TargetAt(QPoint Point, QString* Mark = nullptr);
    void Click(QPoint Point);
    const QStringList& NoteMarks() const { return SearchPtrList; }
    const QStringList& CrossSectionMarks() const { return XSectPtrList; }
    const TselectRectList& NoteRects() const { return StartNoteSearchPtr; }
    const TselectRectList& CrossSectionRects() const { return StartXSectPtr; }

    // output
    bool Print();
    QString DXFFolder;
    // The file of schedule n in the DXF folder; empty, with the reason in
    // Error, when the name does not stay inside the folder.
    QString DXFFileName(int Schedule, QString* Error = nullptr) const;
    // Every schedule to its DXF file; false when one could not be written
    // (reported) and the export stopped.
    bool SaveAllAsDXF();

    // frame-summary mode
    bool FrameSummary() const { return m_in.FrameSummary; }
    const QStringList& ZPlanes() const { return m_zPlanes; }
    int ZPlaneIndex = 0;
    bool ShowFrameReactions() const { return m_showReactions; }
    void ToggleFrameReactions();
    QString FrameReactionsCaption() const;
    bool PrintFrame();

private:
    void rebuild();
    void drawOnce(int Width, int Height, int PageBottom, int& DrawnHeight, int& DrawnRight);
    void drawFrame(int Width, int Height, int& NeededWidth, int& NeededHeight);
    void showMessage(const QString& Text) const;
    bool writeDXF(int Schedule, const QString& FileName);
    int toPrinter(int W) const;

    ScheduleDialogInputs m_in;
    TKELVRAPrinter* m_printer = nullptr;
    PrinterPage m_page;
    KelvraCompScheduleUnit::TMembSched* m_list = nullptr;
    QString m_errorMark;
    int m_scheduleCount = 1;
    int m_schedule = 1;
    int m_page1 = 1;
    int m_pageCount = 1;
    int m_viewWidth = 0;
    int m_viewHeight = 0;
    int m_screenPpi = 96;
    Widths m_widths;
    Widths m_drawn;
    int m_firstOffset = 0;
    int m_drawnHeight = 0;
    int m_drawnWidth = 0;
    QImage ScreenBMp;
    TselectRectList StartNoteSearchPtr;
    TselectRectList StartXSectPtr;
    QStringList SearchPtrList;
    QStringList XSectPtrList;
    QStringList m_zPlanes;
    bool m_showReactions = false;
    EditNotes m_editNotes;
    PickDXF m_pickDXF;
    ChooseFile m_chooseFile;
};

} // namespace KelvraCompOutPutDialogs

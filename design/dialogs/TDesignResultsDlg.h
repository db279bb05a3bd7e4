#pragma once

#include "core/load/Kelvraatyp.h"
#include "design/window/DesignPrintCommands.h"

#include <QDialog>
#include <QImage>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class QPushButton;
class QScrollArea;
class TDesignData;
class TKELVRAPrinter;
class TKXImageInput;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;
class TTakeoffData;

// The design result of the current mark (its heading, member picture with
// the input values, loads and verdict lines) drawn on a screen canvas, or
// a PDF page, from Loc (TopX, TopY); Loc comes back with TopY at the last
// line drawn and BotX at the widest extent. Picture already shows the
// mark's values (may be none).
void DrawDesignResult(KXCanvas& Canvas, KXPdfDocument* PDFDocument, PrintLocRec& Loc, const QString& SystemPath,
                      TTakeoffData* TakeoffData, const TLumoraClientdata& ClientData, bool CheckPenetrationLocations,
                      TKXImageInput* Picture, const TLumoraSystemData& SystemData, TKelvracompData& CompData,
                      TDesignData& DesignData);

// "Result": the design result of the current mark as a scrollable page;
// prints it, prints the reaction summary of the job and opens the detailed
// member results of the mark.
class TResultsDlg final : public QDialog {
    Q_OBJECT
public:
    // A page never needs more drawing passes than this to reach its size.
    static constexpr int MaxDrawPasses = 4;

    TResultsDlg(QWidget* Parent, const QString& Path, TDesignData& DesignData, TTakeoffData* TakeoffJob,
                bool CheckPenetrationLocations, TLumoraClientdata& ClientData, TLumoraSystemData& SystemData,
                TKelvracompData& CompData);
    ~TResultsDlg() override;

    QPushButton* OkBtn = nullptr;
    QPushButton* PrintBtn = nullptr;
    QPushButton* PrintReactionSummaryBtn = nullptr;
    QPushButton* ViewDetailedCalcsBtn = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    TKXImageInput* KXImageInput1 = nullptr;

    const QImage& Bitmap() const { return m_bitmap; }
    // the drawing passes of the last DrawPage
    int LastPasses() const { return m_lastPasses; }

    // Draws the page into the bitmap until its size no longer grows.
    void DrawPage();
    void PrintBtnClick();
    void PrintReactionSummaryBtnClick();
    void ViewDetailedCalcsBtnClick();

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    // One pass; the size the page wants.
    QSize drawOnce();

    QString m_path;
    TDesignData& m_designData;
    TTakeoffData* m_takeoff;
    bool m_checkPenetrations;
    TLumoraClientdata& m_clientData;
    TLumoraSystemData& m_systemData;
    TKelvracompData& m_compData;
    DummyCanvas m_dummy;
    QImage m_bitmap;
    int m_lastPasses = 0;
    bool m_shown = false;
};

// Shows the view modally (maximised) with Printer as the program-wide
// printer object while it is open; the previous one is put back after.
// True when closed with Ok.
bool ShowResultsDlg(QWidget* Owner, const QString& Path, TDesignData& DesignData, TTakeoffData* TakeoffJob,
                    bool CheckPenetrationLocations, TKELVRAPrinter* Printer, TLumoraClientdata& ClientData,
                    TLumoraSystemData& SystemData, TKelvracompData& CompData);

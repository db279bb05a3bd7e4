#pragma once

#include "core/load/Kelvraatyp.h"

#include <QChar>
#include <QDateTime>
#include <QString>

class KXCanvas;
class KXPdfDocument;
class TKELVRAPrinter;
class TKelvraSystemData;

// The frame of the member-design calculation pages: the border inside the
// margins, the title block with the company, page, date and engineer lines
// and the logo, and the job file's path under the border.
namespace KelvraCompBorderUnit {

// The ".KJX" footnote under the border.
inline const QString JobFileExtension = QStringLiteral(".KJX");

// What the title block reads of the running PrintOutBorder.
struct TBorderInputs {
    TKELVRAPrinter* Printer = nullptr;
    KXPdfDocument* PDF = nullptr;
    int PageHeight = 0;
    int PageWidth = 0;
    int PageOffset = 0;
    QChar Device = u'P';
    bool PageAndDate = true;
    QString RefNo;
    QString JobText;
    QString StartupPath;
    const TKelvraSystemData* Settings = nullptr;
    bool TodaysDate = true;
    // the clock the date and time lines read; tests fix it
    QDateTime Now;
};

PrintLocRec CreateRect(int TopX, int TopY, int BotX, int BotY);
int SetTextAboutCentre(const KXCanvas& Canvas, int CentreX, const QString& Text);

// Prints the title block into Header and lowers its BotY to the bottom of
// what it printed.
void PrintHeader(KXCanvas& Canvas, PrintLocRec& Header, QChar Device, const TBorderInputs& In);

// Draws the page frame and gives in Content the room left for the page.
void PrintOutBorder(TKELVRAPrinter* Printer, KXCanvas& Canvas, KXPdfDocument* PDF, int StartX, int StartY,
                    int PageHeight, int PageWidth, int PageOffset, QChar Device, bool DrawBorder, bool PageAndDate,
                    const QString& RefNo, const QString& JobText, const QString& StartupPath,
                    const TKelvraSystemData& Settings, bool TodaysDate, PrintLocRec& Content,
                    const QDateTime& Now = QDateTime());

} // namespace KelvraCompBorderUnit

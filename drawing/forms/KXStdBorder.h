#pragma once

#include "drawing/kit/KXDc.h"
#include "drawing/kit/KXMath.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class TClientData;
class TKelvraSystemData;
class TLumoraClientdata;
class TLumoraSystemData;
class TKELVRAPrinter;
class KXPdfDocument;

// The standard border of a front page: a frame around the printable area
// and the title block of the user's company with a page reference. Lengths
// are points.
class TKXStdBorder {
public:
    TKXStdBorder(const QString& ASystemPath, const TKelvraSystemData& AKelvraSystemData,
                 const TClientData& AClientData);

    // The frame inside ABounds and the title block above it. The number
    // shown is PageNumber.
    void Draw(TKXDC& ADC, const TKXRect& ABounds);

    bool ShowPageRef() const { return _ShowPageRef; }
    void SetShowPageRef(bool Value) { _ShowPageRef = Value; }
    QString Reference() const { return _Reference; }
    void SetReference(const QString& Value) { _Reference = Value; }
    int StartPageNumber() const { return _StartPageNumber; }
    void SetStartPageNumber(int Value) { _StartPageNumber = Value; }
    int PageNumber() const { return _PageNumber; }
    void SetPageNumber(int Value) { _PageNumber = Value; }
    double RoundRadius() const { return _RoundRadius; }

    // "d/m/yyyy" and "h:nn am" whatever the machine's locale.
    static QString DateText(const QDate& ADate);
    static QString TimeText(const QTime& ATime);
    // The clock the page reference reads; tests fix it.
    static std::function<QDateTime()>& Clock();

    // The page reference lines, in order.
    QStringList PageRefLines() const;
    // The title block's detail lines, in order.
    QStringList CompanyDetailLines() const;

    // Texts and switches, as read from the settings and the job.
    double _LeftMargin = 0;
    double _RightMargin = 0;
    bool _ShowPageNumbers = false;
    bool _ShowDate = false;
    bool _ShowTime = false;
    bool _ShowPageRef = true;
    bool _PrintColor = false;
    bool _PrintRoundBorder = false;
    QString _Company, _Address, _SubHeading, _State, _PostCode, _Phone, _Fax, _Mobile, _Email;
    QString _RegNo;
    QString _LogoFileName;
    QString _PageLetter;
    QString _UserString;
    QString _Reference;
    QString _Job;

private:
    void DrawHeader(TKXDC& ADC, const TKXRect& T);

    double _RoundRadius = 0;
    TKXFont _PageRefFont{QStringLiteral("Arial"), 8};
    TKXFont _CompanyNameFont{QStringLiteral("Arial"), 16};
    TKXFont _SubheadingFont{QStringLiteral("Arial"), 8};
    TKXFont _CompanyDetailsFont{QStringLiteral("Arial"), 8};
    TKXFont _JobDetailsFont{QStringLiteral("Arial"), 8};
    TKXPen _Pen{0, 1};
    TKXSolidBrush _Brush{0};
    int _StartPageNumber = 0;
    int _PageNumber = 0;
};

// Arguments of the supplier's border routine, which the takeoff outputs
// supply; the program installs it, as the drawing layer links nothing above.
struct PrintOutBorderCall {
    TKELVRAPrinter* Printer = nullptr;
    KXPdfDocument* PdfDocument = nullptr;
    QPainter* Canvas = nullptr;
    int Height = 0;
    int Width = 0;
    int PageNumber = 0;
    QString SystemPath;
    const TLumoraClientdata* ClientData = nullptr;
    const TLumoraSystemData* SystemData = nullptr;
    // The printable area inside the border, given back; not used here.
    TKXRect* Loc = nullptr;
};

namespace KXStdBorder {
using PrintOutBorderRoutine = std::function<void(const PrintOutBorderCall&)>;
// Installs the routine and gives back the one before. The default reports
// through the message helpers that the supplier's border is not available.
PrintOutBorderRoutine setPrintOutBorder(PrintOutBorderRoutine routine);
inline const QString MissingBorderMessage = QStringLiteral("The supplier's page border is not available.");
} // namespace KXStdBorder

// The supplier's border: hands the page to the installed routine.
class TVANRStdBorder {
public:
    TVANRStdBorder(const QString& ASystemPath, const TLumoraClientdata* LumoraClientdata,
                   const TLumoraSystemData* LumoraSystemData);
    // The routine takes the page size from the printer or the document.
    void Draw(TKELVRAPrinter* APrinter, QPainter* ACanvas, int pageNumber);
    void Draw(KXPdfDocument* APdfDocument, QPainter* ACanvas, int pageNumber);
    void Draw(QPainter* ACanvas, int AHeight, int AWidth, int pageNumber);

private:
    void call(PrintOutBorderCall c);
    QString _SystemPath;
    const TLumoraClientdata* _PSCD;
    const TLumoraSystemData* _PSSD;
};

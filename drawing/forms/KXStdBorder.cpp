/*
 * Draws the standard frame and header of a printed page, and forwards other border requests to a
 * replaceable routine. TKXStdBorder takes its texts and switches from the settings and job data
 * when built; Draw then paints the frame and calls DrawHeader, which relies on the pen and corner
 * radius set just before. The header places the page reference block, the company column, the logo
 * and a closing rule, each position depending on what was measured earlier. TVANRStdBorder paints
 * nothing itself: its Draw overloads pack their arguments into a call record for the installed
 * routine.
 */
#include "drawing/forms/KXStdBorder.h"

#include "core/controls/PromptHandler.h"
#include "model/jobs/KelvraCompClientData.h"
#include "model/settings/KelvraCompProgramSystemData.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

double mmToPoints(double mm)
{
    // 25.4 mm and 72 points both make an inch, so 10 mm gives about 28.35 points.
    return mm / 25.4 * 72.0;
}

// TColor holds red in the low byte, so 0x0000FF is red, not blue.
constexpr TColor Green = 0x008000;
constexpr TColor Red = 0x0000FF;

KXStdBorder::PrintOutBorderRoutine& routine()
{
    // Built on first use and shared by all callers; until another routine is installed, a border
    // request shows the error prompt.
    static KXStdBorder::PrintOutBorderRoutine r = [](const PrintOutBorderCall&) {
        PromptRequest request;
        request.type = mtError;
        request.text = KXStdBorder::MissingBorderMessage;
        showPrompt(request);
    };
    return r;
}

} // namespace

TKXStdBorder::TKXStdBorder(const QString& ASystemPath, const TKelvraSystemData& S, const TClientData& AClientData)
{
    _LeftMargin = mmToPoints(S.GetLeftMargin());
    _RightMargin = mmToPoints(S.GetRightMargin());
    _ShowPageNumbers = S.GetPageNumbers();
    _ShowDate = S.GetShowDateOnPrintOuts();
    _ShowTime = S.GetShowTimeOnPrintOuts();
    _PrintColor = S.GetPrintColor();
    _PrintRoundBorder = S.GetRoundBorders();
    _Company = S.GetCompany();
    _Address = S.GetAddress();
    _SubHeading = S.GetSubHeading();
    _State = S.GetState();
    _PostCode = S.GetPostCode();
    _Phone = S.GetPhone();
    _Fax = S.GetFax();
    _Mobile = S.GetMobile();
    _Email = S.Getemail();
    _RegNo = S.GetPractNumber();
    _LogoFileName = S.GetCompanyBMP(ASystemPath);
    _PageLetter = S.GetPageLetter();
    _UserString = QStringLiteral("Engineer : ") + S.GetUser();
    _Reference = AClientData.GetRefNo();
    _Job = AClientData.GetJobStr();
    _CompanyNameFont.setStyle(fontStyleBit(fsBold));
    _JobDetailsFont.setStyle(fontStyleBit(fsBold));
}

// Returned by reference so that a caller can put in another clock, such as a fixed time.
std::function<QDateTime()>& TKXStdBorder::Clock()
{
    static std::function<QDateTime()> clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

QString TKXStdBorder::DateText(const QDate& ADate)
{
    // Day first and unpadded: 5 March 2024 gives 5/3/2024.
    return QStringLiteral("%1/%2/%3").arg(ADate.day()).arg(ADate.month()).arg(ADate.year());
}

QString TKXStdBorder::TimeText(const QTime& ATime)
{
    // Hours 0 and 12 both show as 12: 00:05 gives "12:05 am", 13:05 gives "1:05 pm".
    const int h = ATime.hour() % 12 == 0 ? 12 : ATime.hour() % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h)
        .arg(ATime.minute(), 2, 10, QLatin1Char('0'))
        .arg(ATime.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QStringList TKXStdBorder::PageRefLines() const
{
    // Read once, so the date and time lines come from the same instant even around midnight.
    const QDateTime now = Clock()();
    QStringList lines;
    if (_ShowPageNumbers)
        lines << QStringLiteral("Page : ") + _PageLetter + QString::number(_PageNumber);
    if (_ShowDate)
        lines << QStringLiteral("Date : ") + DateText(now.date());
    if (_ShowTime)
        lines << QStringLiteral("Time : ") + TimeText(now.time());
    lines << _UserString;
    if (!_RegNo.isEmpty())
        lines << QStringLiteral("Reg. No. : ") + _RegNo;
    return lines;
}

QStringList TKXStdBorder::CompanyDetailLines() const
{
    QStringList lines;
    if (!_Address.isEmpty() || !_State.isEmpty() || !_PostCode.isEmpty())
        lines << _Address + QLatin1Char(' ') + _State + QLatin1Char(' ') + _PostCode;
    // Phone and fax share a line when both are set; one alone gets its own line, and neither adds
    // none. Mobile and email follow the same pattern below.
    if (!_Phone.isEmpty() && !_Fax.isEmpty())
        lines << QStringLiteral("Phone : ") + _Phone + QStringLiteral("    Fax : ") + _Fax;
    else if (!_Phone.isEmpty())
        lines << QStringLiteral("Phone : ") + _Phone;
    else if (!_Fax.isEmpty())
        lines << QStringLiteral("Fax : ") + _Fax;
    if (!_Mobile.isEmpty() && !_Email.isEmpty())
        lines << QStringLiteral("Mobile : ") + _Mobile + QStringLiteral("     EMail : ") + _Email;
    else if (!_Mobile.isEmpty())
        lines << QStringLiteral("Mobile : ") + _Mobile;
    else if (!_Email.isEmpty())
        lines << QStringLiteral("Email : ") + _Email;
    return lines;
}

void TKXStdBorder::Draw(TKXDC& ADC, const TKXRect& B)
{
    _Pen.setColour(_PrintColor ? Green : 0);
    if (_PrintRoundBorder) {
        // Kept in a member because DrawHeader needs it to clear the corner with the logo; a height
        // of 840 gives a radius of 28.
        _RoundRadius = B.Height / 30.0;
        ADC.DrawRoundRectangle(B.X, B.Y, B.Width, B.Height, _RoundRadius, _Pen);
    } else {
        ADC.DrawRectangle(B.X, B.Y, B.Width, B.Height, _Pen);
    }
    // Must come after the frame, since the header's rule uses the pen colour and the logo uses the
    // radius set above.
    DrawHeader(ADC, TKXRect{B.X, B.Y - 4, B.Width, 290});
}

void TKXStdBorder::DrawHeader(TKXDC& ADC, const TKXRect& T)
{
    TKXStringFormat format;
    TKXRect box;
    // Starts at the header's top, so with the page reference off only the company column and logo
    // decide where the rule goes.
    double R = T.Y;
    if (_ShowPageRef) {
        const QStringList lines = PageRefLines();
        format.setAlignHoriz(KXDc::TKXAlignHoriz_Far);
        format.setWordWrap(false);
        // Measured right-aligned at the header's right edge just to find the block's left edge and
        // bottom. It is then drawn left-aligned from L - 35, so all lines start in one column.
        ADC.MeasureString(box, lines, T.X + T.Width, T.Y, 0, 0, _PageRefFont, &format);
        const double L = box.X;
        R = box.Y + box.Height;
        format.setAlignHoriz(KXDc::TKXAlignHoriz_Near);
        _Brush.setColour(0);
        ADC.DrawStringList(lines, L - 35, box.Y + 5, 0, 0, _PageRefFont, &_Brush, &format);
        if (!_Reference.isEmpty()) {
            _PageRefFont.setStyle(fontStyleBit(fsBold));
            ADC.DrawString(QStringLiteral("Reference : ") + _Reference, L - 35, R + 5, 0, 0, _PageRefFont, &_Brush,
                           &format);
            // The font is a member used again for the next page's lines, so bold must not stay on.
            _PageRefFont.setStyle(0);
        }
    }

    // The company column: each block below the one before; an empty text
    // has no box and moves nothing.
    const double x0 = T.X + T.Width * 0.25;
    // The column is the middle half of the header: with X 0 and width 600 it runs from 150 to 450.
    const double w0 = T.Width * 0.5;
    double y = T.Y + 5;
    double minX = x0;
    format.setAlignHoriz(KXDc::TKXAlignHoriz_Centre);
    format.setWordWrap(true);
    auto block = [&](const QString& text, const TKXFont& font) {
        if (text.isEmpty())
            return;
        ADC.DrawString(text, x0, y, w0, 0, font, &_Brush, &format);
        // Measured with the same position, width and format as the draw, so that y is the real
        // bottom of the text and minX its leftmost edge, which limits the logo.
        ADC.MeasureString(box, text, x0, y, w0, 0, font, &format);
        y = box.Y + box.Height;
        minX = std::min(minX, box.X);
    };
    _Brush.setColour(_PrintColor ? Red : 0);
    block(_Company, _CompanyNameFont);
    // A subheading of blanks only would otherwise take up a line.
    if (!_SubHeading.trimmed().isEmpty())
        block(_SubHeading, _SubheadingFont);
    _Brush.setColour(0);
    block(TKXDC::GetString(CompanyDetailLines()), _CompanyDetailsFont);
    if (!_Job.isEmpty())
        block(QStringLiteral("Job : ") + _Job, _JobDetailsFont);

    if (!_LogoFileName.isEmpty() && QFileInfo::exists(_LogoFileName)) {
        TKXImage logo;
        // The size checks also guard the divisions below against zero.
        if (logo.LoadFromFile(_LogoFileName) && logo.Width() > 0 && logo.Height() > 0) {
            // A rounded corner's arc lies r * (1 - 1/sqrt(2)) in from both sides at its midpoint.
            // With radius 28 that is about 8.2, plus 1 for clearance; a square corner needs only
            // the 1.
            const double i = _PrintRoundBorder ? (1.0 - 1.0 / std::sqrt(2.0)) * _RoundRadius + 1.0 : 1.0;
            const double sx = (minX - i) / logo.Width();
            const double sy = (y - i) / logo.Height();
            // no room left of the text or above its bottom: no logo
            if (sx > 0 && sy > 0) {
                // The smaller scale keeps proportions and fits both ways. With i 1, minX 101, y 51
                // and a 200 by 50 logo, the scales are 0.5 and 1, so it is drawn 100 by 25.
                const double f = std::min(sx, sy);
                ADC.DrawImage(i, i, logo.Width() * f, logo.Height() * f, logo);
                y = std::max(y, i + logo.Height() * f);
            }
        }
    }
    // The rule goes 5 below whichever reaches lower, the company column with its logo or the
    // measured page reference lines.
    y = std::max(y, R) + 5;
    ADC.DrawLine(T.X, y, T.X + T.Width, y, _Pen);
}

namespace KXStdBorder {
PrintOutBorderRoutine setPrintOutBorder(PrintOutBorderRoutine r)
{
    // The former routine is handed back so that the caller can restore it later.
    PrintOutBorderRoutine before = routine();
    routine() = std::move(r);
    return before;
}
} // namespace KXStdBorder

TVANRStdBorder::TVANRStdBorder(const QString& ASystemPath, const TLumoraClientdata* LumoraClientdata,
                               const TLumoraSystemData* LumoraSystemData)
    : _SystemPath(ASystemPath), _PSCD(LumoraClientdata), _PSSD(LumoraSystemData)
{
}

void TVANRStdBorder::call(PrintOutBorderCall c)
{
    TKXRect loc;
    c.SystemPath = _SystemPath;
    c.ClientData = _PSCD;
    c.SystemData = _PSSD;
    // Points to a local, so the routine may use Loc only during the call and must not keep it.
    c.Loc = &loc;
    // An empty routine can be installed; calling it would throw, so the request is then dropped
    // without a message.
    if (routine())
        routine()(c);
}

void TVANRStdBorder::Draw(TKELVRAPrinter* APrinter, QPainter* ACanvas, int pageNumber)
{
    PrintOutBorderCall c;
    c.Printer = APrinter;
    c.Canvas = ACanvas;
    c.PageNumber = pageNumber;
    call(c);
}

void TVANRStdBorder::Draw(KXPdfDocument* APdfDocument, QPainter* ACanvas, int pageNumber)
{
    PrintOutBorderCall c;
    c.PdfDocument = APdfDocument;
    c.Canvas = ACanvas;
    c.PageNumber = pageNumber;
    call(c);
}

// Height comes before width here; both are int, so swapped arguments would compile unnoticed.
void TVANRStdBorder::Draw(QPainter* ACanvas, int AHeight, int AWidth, int pageNumber)
{
    PrintOutBorderCall c;
    c.Canvas = ACanvas;
    c.Height = AHeight;
    c.Width = AWidth;
    c.PageNumber = pageNumber;
    call(c);
}

/*
 * Lays out the table of a job's selected connections, on printed pages or on the screen. For each
 * selected connection the catalogue record is looked up, the notes and cost are gathered into a
 * row, and only then are the columns measured, because the widest text in any row sets their
 * width. Drawing follows from top to bottom, with a single y position carried through title block,
 * headings and rows. Missing files are no error: the table simply has less in it.
 */
#include "OlderBrivane.h"

#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/print/TKELVRAPrinter.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/settings/LumoraSystemDataClass.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <algorithm>

namespace OlderBrivane {

using ConnectionsDataClass::TConnectRec;

// The file is a plain run of records of one size, with no header. A piece at the end too short for
// a record is ignored: with a size of 100, a file of 250 bytes would give two records. A file that
// cannot be opened gives an empty list.
QList<TConnectRec> ReadCatalogue(const QString& SystemPath)
{
    QList<TConnectRec> list;
    QFile file(SuitePaths::resolve(SystemPath, ConnectionsDataClass::OldestConnectFile));
    if (!file.open(QIODevice::ReadOnly))
        return list;
    const QByteArray bytes = file.readAll();
    const int size = ConnectionsDataClass::OldestRecordSize;
    for (qsizetype pos = 0; pos + size <= bytes.size(); pos += size)
        list.append(ConnectionsDataClass::readOldestConnectRec(QByteArrayView(bytes).sliced(pos, size)));
    return list;
}

// The name may be the connection's name or its file name, and upper and lower case count as
// different. The first match in file order wins. With no match the caller gets a default record,
// not an error.
TConnectRec FindConnection(const QList<TConnectRec>& Catalogue, const QString& Name)
{
    for (const TConnectRec& r : Catalogue)
        if (QString(r.ConnectName) == Name || QString(r.FName) == Name)
            return r;
    return TConnectRec{};
}

namespace {

// The file is opened anew for each lookup. A missing file, section or key reads as "0", so no cost
// and a cost of zero look the same to the caller.
double costOf(const QString& CostFolder, const QString& Section, const QString& Name)
{
    const TKXIniFile ini(SuitePaths::resolve(CostFolder, CostFile));
    return KelvraCompString::Str_to_Real(ini.ReadString(Section, Name, QStringLiteral("0")));
}

} // namespace

double UnitCost(const QString& CostFolder, const QString& ConnectName)
{
    return costOf(CostFolder, QStringLiteral("Cost"), ConnectName);
}

double CostPerBox(const QString& CostFolder, const QString& ConnectName)
{
    return costOf(CostFolder, QStringLiteral("Cost Per Box"), ConnectName);
}

// Only the first capacity option is used. A count of 6 with the nail text "X" gives "Use 6 X"; a
// count of zero or less gives no line.
QString FixingLine(const TConnectRec& Rec)
{
    const auto& option = Rec.BracketCapacityRecord[0];
    if (option.NumberOfNails <= 0)
        return {};
    return QStringLiteral("Use ") + QString::number(option.NumberOfNails) + u' ' + QString(option.Nail);
}

namespace {

int textW(const KXCanvas& c, const QString& t)
{
    return NewKelvraGraf::GetMyTextWidth(c, t);
}

// The height of a capital H serves as the line height for the whole layout, whatever the text.
int textH(const KXCanvas& c)
{
    return NewKelvraGraf::GetMyTextHeight(c, QStringLiteral("H"));
}

void setBold(KXCanvas& c, bool bold)
{
    // The font is changed on a copy, so it has to be set again to take effect.
    QFont f = c.font();
    f.setBold(bold);
    c.setFont(f);
}

void hline(KXCanvas& c, int x1, int x2, int y)
{
    c.moveTo(x1, y);
    c.lineTo(x2, y);
}

// The picture of a connection: "CONNECT/" + its name as ".jpg", else the
// file under its own name there (a metafile, drawn where Qt reads it).
// Names come from the job's file: only paths inside the picture folder.
QImage pictureOf(const QString& DataFolder, const QString& FName)
{
    if (FName.isEmpty())
        return {};
    const QString folder = SuitePaths::resolve(DataFolder, PictureFolder);
    const QString suffix = QFileInfo(FName).suffix();
    // Takes off the last suffix and its dot: "A.wmf" is 5 - 3 - 1 = 1 character long without it,
    // so "A.jpg" is tried first.
    const QString base = suffix.isEmpty() ? FName : FName.left(FName.size() - suffix.size() - 1);
    QString path;
    QImage image;
    // A picture that exists but does not load is no end to the search; the file's own name is
    // tried next.
    if (SuitePaths::resolveInside(folder, base + QStringLiteral(".jpg"), &path) && QFileInfo(path).isFile()
        && image.load(path))
        return image;
    if (SuitePaths::resolveInside(folder, FName, &path) && QFileInfo(path).isFile() && image.load(path))
        return image;
    return {};
}

// The title block of the older layout; its bottom.
int TitleBlock(KXCanvas& c, int left, int top, int right, int page, int offset, const TLumoraSystemData* s,
               const TLumoraClientdata* job)
{
    // Kept so that the colour set for the title block does not carry over into the table.
    const QPen keep = c.pen();
    if (s && s->GetPrintInColor()) {
        QPen teal = keep;
        teal.setColor(QColor(0, 128, 128));
        c.setPen(teal);
    }
    const int H = textH(c);
    int y = top;
    auto line = [&](const QString& t) {
        c.textOut(left, y, t);
        y += H;
    };
    // With an offset of 4 the first page is numbered 5, so the schedule can follow other printed
    // pages.
    line(QStringLiteral("Page %1").arg(page + offset));
    line(QStringLiteral("Date: ") + QDate::currentDate().toString(QStringLiteral("d/M/yyyy")));
    line(QStringLiteral("Ref: ") + (job ? job->GetReference() : QString()));
    if (s) {
        line(QStringLiteral("Reg No: ") + s->GetUserDetailsRegNo());
        line(s->GetUserDetailsCompany());
        line(QStringLiteral("Phone: ") + s->GetUserDetailsPhone() + QStringLiteral("  Fax: ") + s->GetUserDetailsFax()
             + QStringLiteral("  Mobile: ") + s->GetMobile());
        line(QStringLiteral("Email: ") + s->GetEmailaddress_());
    } else {
        for (const QString& t : NeutralContactBlock)
            line(t);
    }
    line(QStringLiteral("Job: ") + (job ? job->GetJobName() : QString()));
    y += H / 2;
    hline(c, left, right, y);
    c.setPen(keep);
    // One line below the rule, where the headings start.
    return y + H;
}

// One line of the table, gathered before any drawing. The picture name comes from the selection
// and not from the record, so a picture can be found even when the catalogue has no match.
struct Row {
    QString mark;
    TConnectRec rec;
    QStringList notes;
    QString picture;
};

} // namespace

void PrintConnectionSchedule(KXCanvas& Canvas, int& Height, int PageOffset, const TLumoraSystemData* Settings,
                             const TLumoraClientdata* Job, TKELVRAPrinter* Printer, const QString& CostFolder,
                             const QString& DataFolder, const TSelectedDetails& Selected, QChar Mode, int& Width)
{
    KXCanvas& c = Canvas;
    // Mode 'P' without a printer draws the table in one piece, with no title block and no page
    // breaks.
    const bool paged = Mode == u'P' && Printer;
    const int W = textW(c, QStringLiteral("W"));
    const int H = textH(c);
    // With nothing selected, the screen shows a message and printing draws nothing at all.
    if (Selected.entries().isEmpty()) {
        if (Mode == u'S') {
            const QFont keep = c.font();
            QFont f = keep;
            f.setBold(true);
            f.setPointSize(12);
            c.setFont(f);
            const int y = 2 * H;
            c.textOut(3 * W, y, NoConnectionsSelected);
            // Measured while the bold 12 point font is still set, as the message was drawn with
            // it.
            Width = 3 * W + textW(c, NoConnectionsSelected) + 3 * W;
            Height = y + textH(c) + 3 * H;
            c.setFont(keep);
        }
        return;
    }
    const QList<TConnectRec> catalogue = ReadCatalogue(DataFolder);
    const bool showCost = Settings && Settings->GetShowCost();
    QList<Row> rows;
    for (const ConnectionsDataClass::TConnectDetails& d : Selected.entries()) {
        Row r;
        r.mark = d.SelectedMarks;
        // The marks may end in a comma: "A1,A2," is shown as "A1,A2".
        if (r.mark.endsWith(u','))
            r.mark.chop(1);
        r.rec = FindConnection(catalogue, d.ConnectFName);
        const QString fixing = FixingLine(r.rec);
        if (!fixing.isEmpty())
            r.notes.append(fixing);
        if (!QString(r.rec.Notes).isEmpty())
            r.notes.append(r.rec.Notes);
        if (!d.Notes.isEmpty())
            r.notes.append(d.Notes);
        // The cost is looked up under the catalogue's name. It becomes a note only when it is not
        // zero and the settings ask for costs; 2.5 is shown as "Cost = $2.50".
        const double cost = UnitCost(CostFolder, r.rec.ConnectName);
        if (cost != 0.0 && showCost)
            r.notes.append(QStringLiteral("Cost = $") + QString::number(cost, 'f', 2));
        r.picture = d.ConnectFName;
        rows.append(r);
    }

    const int pageW = paged ? Printer->GetPageWidth() : 0;
    const int pageH = paged ? Printer->GetPageHeight() : 0;
    int a = 0, b = 0, n = 0;
    // The headings are drawn bold, so they are measured bold; the cells are measured in the normal
    // weight they are drawn in.
    setBold(c, true);
    a = textW(c, QStringLiteral("MARK"));
    b = textW(c, QStringLiteral("CONNECTION"));
    n = textW(c, QStringLiteral("NOTES"));
    setBold(c, false);
    for (const Row& r : rows) {
        a = std::max(a, textW(c, r.mark));
        b = std::max(b, textW(c, r.rec.ConnectName));
        for (const QString& t : r.notes)
            n = std::max(n, textW(c, t));
    }
    const int markX = 3 * W;
    const int connX = markX + a + 2 * W;
    const int pictX = connX + b + 2 * W;
    // On paper the picture takes a quarter of the page width less six W: for a page 1000 wide and
    // W = 10 that is 940 / 4 = 235. On the screen there is no page to go by.
    const int pictW = paged ? (pageW - 6 * W) / 4 : 15 * W;
    const int notesX = pictX + pictW + 2 * W;
    const int right = notesX + n;
    int page = 1;
    int y = 0;
    // Works on y and page by reference, so it can be called again for each new page. With pages, y
    // restarts from the title block; on the screen it starts at 0.
    auto headings = [&] {
        if (paged)
            y = TitleBlock(c, markX, 0, std::max(right, pageW - 3 * W), page, PageOffset, Settings, Job);
        hline(c, markX - W, right + W, y);
        y += H / 2;
        setBold(c, true);
        c.textOut(markX, y, QStringLiteral("MARK"));
        c.textOut(connX, y, QStringLiteral("CONNECTION"));
        c.textOut(pictX, y, QStringLiteral("CONNECTION PICTURE"));
        c.textOut(notesX, y, QStringLiteral("NOTES"));
        setBold(c, false);
        y += H + H / 2;
        hline(c, markX - W, right + W, y);
        y += H / 2;
    };
    headings();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        c.textOut(markX, y, r.mark);
        c.textOut(connX, y, r.rec.ConnectName);
        int notesY = y;
        for (const QString& t : r.notes) {
            c.textOut(notesX, notesY, t);
            notesY += H;
        }
        const QImage picture = pictureOf(DataFolder, r.picture);
        if (!picture.isNull())
            c.stretchDraw(QRect(pictX, y, pictW, pictW), picture);
        // The row is as high as its tallest part, and the square for the picture is reserved even
        // without one. With y = 100, H = 20, three notes and a width of 150, the largest of 120,
        // 160 and 250 is 250, plus 10.
        y = std::max({y + H, notesY, y + pictW}) + H / 2;
        hline(c, markX - W, right + W, y);
        y += H / 2;
        // The last row starts no new page, which would hold headings and nothing else.
        if (paged && i + 1 < rows.size() && y > pageH - 2 * H) {
            hline(c, markX - W, right + W, y);
            Printer->NewPage();
            // Counted before the headings are drawn, because the title block prints the number.
            ++page;
            headings();
        }
    }
    hline(c, markX - W, right + W, y);
    // Only the screen needs the size. In other modes Width and Height keep the values the caller
    // gave them.
    if (Mode == u'S') {
        Width = right + 3 * W;
        Height = y + 3 * H;
    }
}

} // namespace OlderBrivane

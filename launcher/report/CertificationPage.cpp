/*
 * Builds the wording of a certification page and draws it from top to bottom on a canvas. The
 * functions of the CertificationPage namespace only turn job data into strings;
 * PrintCertificationPage sets these below one another, between its own titles, job lines and
 * signature line. One position, loc, runs through the whole drawing: a line starts where the one
 * before it ended, so the order of the calls is the order on the page. Client and system data are
 * tested for null, and what depends on them is then left out or empty.
 */
#include "launcher/report/CertificationPage.h"

#include "core/print/KXCanvas.h"
#include "core/print/NewKelvraGraf.h"
#include "core/text/TDateTime.h"
#include "model/jobs/LumoraClientDataClass.h"
#include "model/member/TDesignData.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "printouts/TakeOffPrintUnit.h"

#include <QFileInfo>
#include <QFont>
#include <QImage>

#include <algorithm>
#include <array>

using namespace NewKelvraGraf;

namespace CertificationPage {

// The time of day in PrintDate drops out with the change to a calendar date. 5 March 2024 gives
// "5/3/2024", and a value that makes no valid date gives an empty text.
QString DateText(double PrintDate)
{
    const QDate d = DateTimeValue::toDate(PrintDate);
    if (!d.isValid())
        return QString();
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

QString CategoryList(bool One, bool Two, bool Three)
{
    QStringList found;
    if (One)
        found << QStringLiteral("1");
    if (Two)
        found << QStringLiteral("2");
    if (Three)
        found << QStringLiteral("3");
    if (found.isEmpty())
        return QString();
    if (found.size() == 1)
        return found.front();
    // The last digit has to leave the list before the join, or it would appear twice. For all
    // three categories takeLast gives "3", the join gives "1 2", and the result is "1 2 & 3".
    const QString last = found.takeLast();
    return found.join(u' ') + QStringLiteral(" & ") + last;
}

// An empty result means that there is no line to print. With no marks file the label is returned
// even when the structure type is empty or there is no client data.
QString StructuralCategoryLine(const CertificationPageJob& Job)
{
    const QString base = Job.JobPath + Job.JobName;
    // Either file is enough to let the marks decide; the header's structure type is then not
    // looked at, even if no mark has a usable category.
    const bool marksFile = QFileInfo::exists(base + QStringLiteral(".VNR")) || QFileInfo::exists(base + QStringLiteral(".NVNR"));
    if (!marksFile) {
        const QString type = Job.ClientData ? Job.ClientData->GetStructureTypeString_() : QString();
        return QStringLiteral("Structural Category : ") + type;
    }
    // every mark read once, with the category it was stored with
    TDesignData marks;
    // Four places let the category itself be the index; place 0 stays unused. Marks with the
    // categories 3, 1, 3 and 0 set places 1 and 3 and give "1 & 3". The range test below also
    // keeps the index inside the array.
    std::array<bool, 4> present{};
    for (const TDesignRecord& r : marks.LoadAllRecords(Job.JobPath, Job.JobName)) {
        if (r.StructuralCategory >= 1 && r.StructuralCategory <= 3)
            present[static_cast<std::size_t>(r.StructuralCategory)] = true;
    }
    const QString list = CategoryList(present[1], present[2], present[3]);
    return list.isEmpty() ? QString() : QStringLiteral("Structural Category : ") + list;
}

// The leading spaces indent the continuation lines, as each entry is printed as one line. An empty
// engineer entry still takes up its line.
QStringList CertificationLines(const CertificationPageJob& Job)
{
    return {
        QStringLiteral("(a) Vantree Timber Pty Ltd certifies that the design criteria adopted (strength, serviceability"),
        QStringLiteral("     and dynamics) are in accordance with standard engineering and relevant Australian "),
        QStringLiteral("     Standards and comply in every respect to the Building Code of Australia."),
        QStringLiteral("     Australian Standards and references used include:"),
        QStringLiteral("       * AS 1684 Residential timber-framed construction"),
        QStringLiteral("       * AS/NZS 1170 Structural Design Actions"),
        QStringLiteral("       * AS 1720.1 Timber structures Part 1: Design methods"),
        QStringLiteral("       * AS 4055 Wind loads for houses"),
        QStringLiteral("       * AS/NZS 4357 Structural laminated veneer lumber"),
        QStringLiteral("       * AS/NZS 4063 Timber-Stress-graded-In-grade strength and stiffness evaluation"),
        QStringLiteral("       * GLTAA \u2013 Unified Design Criteria"),
        QStringLiteral("(b) Vantree Timber Pty Ltd certifies that the sizes given by Lumora are valid"),
        QStringLiteral("     for member type and design inputs specified by the user for installation in"),
        QStringLiteral("     accordance with AS 1684, product literature published by Vantree Timber and"),
        QStringLiteral("     information contained within the product."),
        QStringLiteral("(c) Vantree Timber Pty Ltd cannot accept liability for loss or damage, either"),
        QStringLiteral("     direct or consequential, arising from the use of this product in an application "),
        QStringLiteral("     consistent with the input data."),
        Job.CertifyingEngineer,
        Job.CertifyingEngineerPosition,
    };
}

// The company is returned as entered; trimming serves only the test for blank. With no client data
// there is no detailer to fall back on, so even a blank company is returned.
QString SpecifierName(const CertificationPageJob& Job)
{
    const QString company = Job.SystemData ? Job.SystemData->GetUserDetailsCompany() : QString();
    if (!company.trimmed().isEmpty() || !Job.ClientData)
        return company;
    return Job.ClientData->GetDetailerName();
}

QStringList SpecifierLines()
{
    return {
        QStringLiteral("We confirm that :"),
        QStringLiteral("1) As the Specifier, we confirm after taking all reasonable steps, that the loadings,"),
        QStringLiteral("    spacings and other details used to calculate the attached members are correct"),
        QStringLiteral("    for this project"),
        QStringLiteral("2) The Project Builder is responsible for the installation of the attached members"),
        QStringLiteral("    which are to be installed in accordance with the details and  recommendations"),
        QStringLiteral("    provided by Vantree Timber Pty. Ltd."),
    };
}

} // namespace CertificationPage

namespace {

using namespace CertificationPage;

// Starts from the canvas's current font, so its family stays. Text widths hold only for the font
// they were measured in, so measure after this call.
void setFont(KXCanvas& canvas, int points, bool bold)
{
    QFont f = canvas.font();
    f.setPointSize(points);
    f.setBold(bold);
    canvas.setFont(f);
}

// Only the space character counts as blank here, not a tab or a line break. The copy is needed
// because remove changes its string.
bool isBlank(const QString& s)
{
    return QString(s).remove(u' ').isEmpty();
}

// The picture fitted into Box with its aspect kept: a box relatively
// wider than the picture loses width on the right, else height at the top.
QRect fitSignature(const QRect& box, const QSize& picture)
{
    if (picture.isEmpty() || box.isEmpty())
        return box;
    QRect r = box;
    const double boxAspect = double(box.width()) / double(box.height());
    const double pictureAspect = double(picture.width()) / double(picture.height());
    if (boxAspect > pictureAspect) {
        // A box of 200 by 40 has the aspect 5 and a picture of 300 by 100 has 3, so the width
        // becomes 40 * 3 = 120 with the left edge kept. The limit of 1 keeps a very narrow picture
        // from vanishing.
        r.setWidth(std::max(1, int(double(box.height()) * pictureAspect + 0.5)));
    } else {
        const int h = std::max(1, int(double(box.width()) / pictureAspect + 0.5));
        // QRect's bottom is the last row inside it, hence the + 1. A box of 200 by 100 and a
        // picture of 400 by 100 give h = 50, so the top becomes bottom - 49.
        r.setTop(box.bottom() - h + 1);
    }
    return r;
}

} // namespace

PrintLocRec PrintCertificationPage(KXCanvas& Canvas, int PageNumberOffset, int LastPageNumber, bool ShowSignature,
                                   TKELVRAPrinter* Printer, const CertificationPageJob& Job)
{
    const TLumoraClientdata* client = Job.ClientData;
    const TLumoraSystemData* system = Job.SystemData;
    const PrintLocRec area =
        TakeOffPrintUnit::PrintOutBorder(Printer, nullptr, &Canvas, Job.PageHeight, Job.PageWidth, PageNumberOffset, Job.SystemPath, client, system);
    // the text position: GotoTxy moves down from the lower of TopY and BotY
    PrintLocRec loc;
    // Both corners start at the area's upper left corner, so that BotY does not push the first
    // line down.
    loc.TopX = area.TopX;
    loc.TopY = area.TopY;
    loc.BotX = area.TopX;
    loc.BotY = area.TopY;
    const int areaWidth = area.BotX - area.TopX;
    const auto centred = [&](const QString& text) {
        loc.TopX = area.TopX + areaWidth / 2 - GetMyTextWidth(Canvas, text) / 2;
        loc.TopY = GotoTxy(Canvas, loc, text);
    };
    const auto line = [&](const QString& text, const QString& align = QString()) {
        loc.TopY = GotoTxy(Canvas, loc, text, align);
    };

    // 1. the titles
    line(QString());
    setFont(Canvas, 14, true);
    centred(QStringLiteral("VANTREE TIMBER - LUMORA"));
    centred(QStringLiteral("BEAM DESIGN CRITERIA & ASSUMPTIONS"));

    // 2. the text column
    setFont(Canvas, 10, false);
    loc.TopX = area.TopX;
    line(QString());
    // Measured after the change to 10 points, as the margins are counted in this width. With W =
    // 12 the text column keeps 48 pixels free on both sides.
    const int W = GetMyTextWidth(Canvas, QStringLiteral("W"));
    const int H = GetMyTextHeight(Canvas, QStringLiteral("H"));
    const int column = area.TopX + 4 * W;
    const int rightLimit = area.BotX - 4 * W;
    loc.TopX = column;
    // The width is counted from where loc stands at the call, so a text that starts further right
    // gets a narrower column and still ends at limit.
    const auto wrapped = [&](const QString& text, int limit) {
        PrintNotes(text, true, Canvas, limit - loc.TopX, loc);
    };

    // 3. the job lines, colons in one column
    const bool sa = client && client->GetState(false) == SA;
    const QString date = DateText(client ? client->GetPrintDate() : 0.0);
    line(QStringLiteral("                        Date : ") + date, QStringLiteral("|:"));
    // Skips a line without a value, so that no bare label is printed. The client's name goes
    // through line directly and is printed even when blank.
    const auto jobLine = [&](const QString& label, const QString& value, bool when) {
        if (when && !isBlank(value))
            line(label + value, QStringLiteral(":"));
    };
    if (client) {
        jobLine(QStringLiteral("Reference : "), client->GetReference(), true);
        line(QStringLiteral("       Client : ") + client->GetClientName(), QStringLiteral(":"));
        jobLine(QStringLiteral("Property Title : "), client->GetJobPropertyTitle(), sa);
        jobLine(QStringLiteral("Job Address : "), client->GetJobAddress(), true);
        jobLine(QStringLiteral("Building Classification : "), client->GetBuildingClassification(), sa);
        jobLine(QStringLiteral("Building Type/Use : "), client->GetBuildingType(), sa);
    }
    // Stands outside the test for client because the marks alone can supply the categories.
    const QString category = StructuralCategoryLine(Job);
    if (!category.isEmpty())
        line(category, QStringLiteral(":"));
    if (client)
        jobLine(QStringLiteral("Job Description : "), client->GetJobName(), true);

    // 4. scope, 5. notes
    if (sa)
        wrapped(QStringLiteral("Scope of software : Lumora is a structure analysis program which allows designers, "
                               "engineers & building practitioners to design floor/roof system with Lumora Wood "
                               "Products range and other selected materials listed in AS1720.1."),
                rightLimit);
    if (client && !client->GetNotes().isEmpty()) {
        const QString label = QStringLiteral("Note : ");
        // The label is drawn without moving loc down, so that the note can start beside it. TopX
        // is moved past the label for the note and put back to the column afterwards.
        ShowText(Canvas, column, loc.TopY, label);
        loc.TopX = column + GetMyTextWidth(Canvas, label);
        wrapped(client->GetNotes(), area.BotX - 6 * W);
        loc.TopX = column;
    }

    // 6. the pages covered
    line(QString());
    wrapped(QStringLiteral("The following computational pages and schedule, page numbers 2 - ")
                + QString::number(LastPageNumber) + QStringLiteral(" have been designed using LUMORA Version ")
                + QString::number(Job.VersionNumber, 'f', 2) + QStringLiteral(" software."),
            rightLimit);
    line(QString());

    // 7. the documents used
    if (client && !isBlank(client->GetSupportingDocumentsTitle(1))) {
        // Reached only when the first document has a title; titles in places 2 to 4 alone bring up
        // no list.
        wrapped(QStringLiteral("The documents listed below have been used to prepare these computational pages and "
                               "schedule"),
                rightLimit);
        line(QString());
        std::array<QStringList, 3> columns;
        for (int i = 1; i <= 4; ++i) {
            // A document without a title is dropped from all three columns together, so the rows
            // stay level.
            if (isBlank(client->GetSupportingDocumentsTitle(i)))
                continue;
            columns[0] << client->GetSupportingDocumentsTitle(i);
            columns[1] << client->GetSupportingDocumentsReference(i);
            columns[2] << client->GetSupportingDocumentsDate(i);
        }
        const std::array<QString, 3> heads = {QStringLiteral("Title"), QStringLiteral("Reference & Page No."),
                                              QStringLiteral("Date")};
        const int top = loc.TopY;
        int x = column;
        int bottom = top;
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // Each column starts at the same top with its own copy of the position; loc moves on
            // only afterwards, to below the longest column.
            PrintLocRec at = loc;
            at.TopX = x;
            at.TopY = top;
            setFont(Canvas, 10, true);
            int widest = GetMyTextWidth(Canvas, heads[c]);
            at.TopY = GotoTxy(Canvas, at, heads[c]);
            setFont(Canvas, 10, false);
            for (const QString& entry : columns[c]) {
                widest = std::max(widest, GetMyTextWidth(Canvas, entry));
                at.TopY = GotoTxy(Canvas, at, entry);
            }
            bottom = std::max(bottom, int(at.TopY));
            // With x = 100, W = 10 and a widest text of 180, the next column starts at 300. The
            // heading was measured in bold, as it is drawn.
            x += widest + 2 * W;
        }
        loc.TopY = bottom;
        line(QString());
    }

    // 8. the certification
    setFont(Canvas, 10, true);
    line(QStringLiteral("Certification"));
    setFont(Canvas, 10, false);
    line(QString());
    for (const QString& text : CertificationLines(Job))
        line(text);

    // 9. the specifier
    setFont(Canvas, 10, true);
    line(QStringLiteral("Specifier : ") + SpecifierName(Job));
    setFont(Canvas, 10, false);
    line(QString());
    for (const QString& text : SpecifierLines())
        line(text);

    // 10. to 12. the signature line
    for (int i = 0; i < 3; ++i)
        line(QString());
    const QString dateText = QStringLiteral("Date : ") + date;
    if (ShowSignature) {
        const int lineHeight = GetMyTextHeight(Canvas, QStringLiteral("H"));
        // The box spans the difference between the short and the long row of dots and is two text
        // heights taller than the line. QRect counts its second corner as inside, hence each - 1.
        QRect box(QPoint(column + GetMyTextWidth(Canvas, QStringLiteral("Signature : ...")), loc.TopY),
                  QPoint(column + GetMyTextWidth(Canvas, QStringLiteral("Signature : ................................................."))
                             - 1,
                         loc.TopY + lineHeight + 2 * H - 1));
        const QImage picture(system ? system->GetCurrUserSignatureFile() : QString());
        if (!picture.isNull())
            Canvas.stretchDraw(fitSignature(box, picture.size()), picture);
        // The label comes after the picture, so the picture can't cover it. The date is placed by
        // the width of the text that the other branch prints, which gives it the same position in
        // both.
        ShowText(Canvas, column, loc.TopY, QStringLiteral("Signature :"));
        loc.TopX = column
            + GetMyTextWidth(Canvas, QStringLiteral("Signature : ....................................................       "));
        line(dateText);
        loc.TopX = column;
    } else {
        line(QStringLiteral("Signature : ....................................................       ") + dateText);
    }
    return loc;
}

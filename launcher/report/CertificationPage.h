#pragma once

#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

class KXCanvas;
class TKELVRAPrinter;
class TLumoraClientdata;
class TLumoraSystemData;

// What the built-in certification page reads of the run: the job header,
// the settings, the job's folder and name (its design marks), the program
// folder, the suite's version and the installation's certifying engineer.
struct CertificationPageJob {
    const TLumoraClientdata* ClientData = nullptr;
    const TLumoraSystemData* SystemData = nullptr;
    QString SystemPath;
    QString JobPath; // ending in '/'
    QString JobName;
    double VersionNumber = 0.0;
    QString CertifyingEngineer;
    QString CertifyingEngineerPosition;
    // the page's size in the canvas's pixels; 0 takes the printer's page
    int PageHeight = 0;
    int PageWidth = 0;
};

namespace CertificationPage {

// The page's job date: day/month/year without leading zeros.
QString DateText(double PrintDate);

// The structural-category line of the job: from the header's structure
// type when the job has no design marks file, else from the categories 1
// to 3 its marks carry (empty when none carries one).
QString StructuralCategoryLine(const CertificationPageJob& Job);

// "1", "2 & 3", "1 2 & 3" ... of the categories present (index 1 to 3).
QString CategoryList(bool One, bool Two, bool Three);

// The fixed lines of the certification (a) to (c), then the engineer's two.
QStringList CertificationLines(const CertificationPageJob& Job);
// Who the "Specifier : " line names: the company of the user details, or,
// when that is blank, the job header's detailer (the designer the print
// run writes there, whom every other page's title block names as the
// specifier).
QString SpecifierName(const CertificationPageJob& Job);
// The specifier's confirmation under "We confirm that :".
QStringList SpecifierLines();

} // namespace CertificationPage

// Draws the certification page on Canvas, the canvas of the current
// printer page: the border and title block numbered with PageNumberOffset,
// the job lines, the coverage of pages 2 to LastPageNumber, the documents
// used, the certification and the signature line (with the current user's
// signature picture when ShowSignature). Gives where the page's text ended.
PrintLocRec PrintCertificationPage(KXCanvas& Canvas, int PageNumberOffset, int LastPageNumber, bool ShowSignature,
                                   TKELVRAPrinter* Printer, const CertificationPageJob& Job);

#pragma once

#include "takeoff/a3/A3Drawing.h"
#include "takeoff/a3/A3PageLayout.h"

#include "core/load/Kelvraatyp.h"

#include <QDate>
#include <QImage>
#include <QPolygon>
#include <QString>
#include <QStringList>

class KXCanvas;
class TLumoraClientdata;
class TLumoraSystemData;

// The frame and title block of a Site Issue Plan sheet: sheet and revision
// numbers, job, specifier, company details, product logo, definitions and
// installation notes, along the bottom of the frame or down its right side,
// with narrower variants for portrait A3 sheets. Drawn the same way on any
// canvas (recorded sheet background, printer page, PDF page).

// One text of the block; PrintOver2Lines when it is printed as two lines
// (First and Second hold the halves then).
struct PrintString {
    QString Text;
    bool PrintOver2Lines = false;
    QString First;
    QString Second;
};

// The texts of the block for one sheet. Groups hold only their non-empty
// lines except the sheet column, which keeps its four places.
struct A3TitleTexts {
    QList<PrintString> Job;        // "Job : ", "At : "
    QStringList Sheet;             // "Sheet", "k of n", "Rev.", amendment number; empty when not printed
    QList<PrintString> Specifier;  // specifier, reference, date, scale
    QList<PrintString> Company;    // company, subheading, address, phone/fax, mobile/email
    QList<int> CompanyPoints;      // the point size of each company line
    QStringList DisclaimerLong;
    QStringList DisclaimerShort;
};

namespace A3TitleBlock {

// The neutral wording of definition (a), the two lines of the long form;
// an installation may give its own (DrawA3TitleBlock's `definitionA`).
QStringList DefaultDefinitionA();

A3TitleTexts BuildA3TitleTexts(int sheet, TLumoraSystemData& suite, const TLumoraClientdata& job,
                               const TA3PageLayoutRecord& layout, const QDate& today,
                               const QStringList& definitionA = DefaultDefinitionA());

void FillA3DisclaimerLong(QStringList& lines, const QStringList& definitionA = DefaultDefinitionA());
void FillA3DisclaimerShort(QStringList& lines, const QStringList& definitionA = DefaultDefinitionA());

// The installation notes as printed in one column: one note a line, notes 5
// and 7 broken in two; `portraitA3` picks the breaks of the portrait A3
// sheet, otherwise those of large sheets.
QStringList A3NoteColumnLines(bool portraitA3);
// The installation notes as lines of whole notes joined by one blank.
QString A3Note(int number);

// Two halves at a blank near the middle (see the sheet's rules).
void SplitA3Text(const QString& text, QString& first, QString& second);

// Measures `s` on `canvas`; with maxWidth > 0 a wider text is split and
// marked PrintOver2Lines. Adds its height (both lines) to `height` and
// keeps the largest width in `width`.
void MeasureA3PrintString(KXCanvas& canvas, PrintString& s, int maxWidth, int& height, int& width);

enum class A3Align { Centred, Colon, Plain };
// Prints `s` (both lines when split) at `loc` and moves loc.TopY down. For
// colon alignment `first` fixes the tab position in loc.tab.
void PrintA3PrintString(KXCanvas& canvas, const PrintString& s, PrintLocRec& loc, A3Align align, bool first = false);

// 4 dots at 300 dpi, at least 1: max(1, round(dots / 300 * dpi)).
int A3PenWidth(const KXCanvas& canvas, int dots);

// "New Lumora.wmf" in the program folder, else "LMRLOGO.WMF", as vectors
// (Svg) with its size at 300 dpi; empty when neither exists or it cannot be
// read.
A3Metafile LoadA3ProductLogo(const QString& programFolder);

// Draws the frame and title block of `sheet` inside `frame` on `target`
// (`measure` takes the target's font and resolution for measuring). Gives
// the frame rectangle; `clipRegion` becomes the frame's four corners. With
// registerGraphics the product logo is added to `graphics` as a fixed graphic
// of kind Other (only when a logo was drawn).
TRect DrawA3TitleBlock(KXCanvas& target, KXCanvas& measure, int sheet, QPolygon& clipRegion, TA3GraphicList& graphics,
                       TLumoraSystemData& suite, const TLumoraClientdata& job, const TA3PageLayoutRecord& layout,
                       const QString& programFolder, bool registerGraphics, const PrintLocRec& frame,
                       const QDate& today = QDate::currentDate(),
                       const QStringList& definitionA = DefaultDefinitionA());

} // namespace A3TitleBlock

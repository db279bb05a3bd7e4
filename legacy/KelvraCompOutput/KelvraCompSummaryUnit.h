#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"

#include <QString>
#include <QStringList>

#include <array>

class KXCanvas;
class KXPdfDocument;
class TClientData;
class TKELVRAPrinter;
class TKelvraCompCalcData;
class TKelvraSystemData;
class TKelvracompData;
class TSystemData;

// The member reaction reports: the support reactions of every load
// combination of the job's members, factored with each member's design
// method or unfactored, vertical and lateral, with the axial load where a
// member has one.
namespace KelvraCompSummaryUnit {

// The reaction tables hold this many supports; a span text with more
// words reports its first MaxSupports supports only.
constexpr int MaxSupports = 10;
constexpr int MaxCombinations = 15;

using TReactionTable = std::array<std::array<double, MaxCombinations + 1>, MaxSupports + 1>; // [support][LC], 1-based

// One member of the report; the records are singly linked.
struct TMember {
    QString Mark;   // at most 15 characters
    QString Length; // the span text
    TReactionTable ActualXReactions{};
    TReactionTable ActualYReactions{};
    TReactionTable ElasticXReactions{};
    TReactionTable ElasticYReactions{};
    int Plys = 0;
    int NumCombs = 0;
    QChar Mat = u'T';
    bool PrintCalcs = false;
    bool Manufactured = false;
    bool AnalyseOnly = false;
    bool DesignInLS = false;
    int Height = 0;
    int Thk = 0;
    QString Grade;
    QString Timber;
    QString SizeString;
    std::array<double, MaxCombinations + 1> ActualAxial{};
    std::array<double, MaxCombinations + 1> ElasticAxial{};
    std::array<QString, MaxCombinations + 1> HeadLabel{};
    TMember* next = nullptr;
};

// The member list of the marks (all marks of the job in the print order
// of the settings when Marks is none), the member file read once. None
// when there are no marks.
TMember* SetupSummaryPointers(TSystemData& DesignSettings, TKelvraCompCalcData& CalcData, TKelvracompData& MemberData,
                              const QString& DataBasePath, const TKelvraSystemData& Settings,
                              const QStringList* Marks, TKelvraApplication* Application,
                              const TKelvraScreen* Screen);

// Frees every record; List is none afterwards.
void DisposeSummaryPointers(TMember*& List);

// The span text without the support markers "1", "r" and "R".
QString StripOutRigidSupports(const QString& SpanText);
// The support columns of a span text: its words after stripping plus 1,
// less one for each cantilever (negative) span, at most MaxSupports.
int SupportColumns(const QString& SpanText);
// The size column's lines of a member.
QStringList SizeLines(const TMember& Member);

// Prints the report from Loc (in print mode Loc's bottom-right holds the
// page width and height). Mode 'P' prints pages with border and headings
// on the printer or PDF; any other mode draws once on OutCanvas. Afterwards
// Loc's right is the table's right end and its bottom the lowest point.
void PrintOutReactions(TKELVRAPrinter* Printer, KXPdfDocument* PDF, KXCanvas& OutCanvas, KXCanvas& MeasureCanvas,
                       PrintLocRec& Loc, QChar Mode, const TMember* List, const TClientData* ClientData,
                       int& FirstPageOffset, const QString& ProgramPath, const TKelvraSystemData& Settings,
                       bool Unfactored);

} // namespace KelvraCompSummaryUnit

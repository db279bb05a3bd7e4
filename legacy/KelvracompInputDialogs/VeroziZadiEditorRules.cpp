/*
 * Turns the choices made in a member's load editor into box texts, load variable rows and
 * captions. placeUDLVariable takes apart the box codes that udlBoxCode makes, so both must keep
 * the same numbering. The names offered to the user come from LoadVariableTable, and
 * CheckLoadVarInUse finds a code by comparing with that same table. Frame load cases travel as
 * comma text, written by frameLoadsText and split by frameLoadsOf. Nothing is kept here between
 * calls; the results live in the caller's boxes and in TKelvracompData.
 */
#include "legacy/KelvracompInputDialogs/VeroziZadiEditorRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/LoadVariables.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

namespace KelvracompInputDialogs {

using namespace KelvraCompString;

namespace {

// The order here is the order of the list on screen. A variable added here must also lie in one of
// the code ranges searched by CheckLoadVarInUse, or choosing it has no effect.
constexpr Variables ListedVariables[] = {rdl, r2dl, bdl, cdl, ufdl, lfdl, wdl, fll, fl2,
                                         bll, FPL, PL1, PL2, BPL, sl1, sl2, sl3};

QString nameOf(Variables Code)
{
    return LoadVariableTable[Code].Name.toQString();
}

} // namespace

int udlBoxCode(int List, int Box)
{
    return List * 10 + Box;
}

bool placeUDLVariable(int Code, const QString& Variable, UDLBoxes& List1, UDLBoxes& List2,
                      TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    // One is taken off before dividing because box 10 ends on a round ten: code 20 gives list 1,
    // box 10, and code 21 gives list 2, box 1.
    const int list = (Code - 1) / 10;
    const int box = Code - list * 10;
    if ((list != 1 && list != 2) || box < 1 || box > 10)
        return false;
    if (box == 1) {
        newkelvrawerr::KELVRAShowMessage(Variable == QLatin1String("RLL")
                                             ? QStringLiteral("Unable to place RLL variable in current edit box.")
                                             : QStringLiteral("Unable to place wind variable in current edit box."),
                                         Application, Screen);
        return false;
    }
    (list == 1 ? List1 : List2)[box - 1] = Variable;
    return true;
}

QStringList loadVariableNames()
{
    QStringList names;
    for (const Variables code : ListedVariables)
        names << nameOf(code);
    names << QStringLiteral("Clear");
    return names;
}

QStringList loadUnitNames()
{
    return {QStringLiteral("kPa"), QStringLiteral("kN"), QStringLiteral("kg/m^2")};
}

bool loadVariableInUse(Variables Code)
{
    // The ranges rest on the order of the Variables enumerators, so moving one changes the answer.
    return (Code >= FPL && Code <= BPL) || (Code >= fll && Code <= wdl) || (Code >= sl1 && Code <= sl3);
}

bool CheckLoadVarInUse(TKelvracompData& CompData, const QString& Name, int Row, TKelvraApplication* Application,
                       const TKelvraScreen* Screen)
{
    if (Name == QLatin1String("Clear")) {
        CompData.PutLoadVariableArrayCode(Row, Zspare11);
        CompData.PutLoadVariableArrayDescription(Row, QString());
        CompData.PutLoadVariableArrayUnits(Row, kPa);
        CompData.PutLoadVariableArrayvalue(Row, 0);
        return false;
    }
    Variables code = Zspare11;
    bool found = false;
    for (int c = FPL; c <= wdl && !found; ++c) {
        if (nameOf(static_cast<Variables>(c)) == Name) {
            code = static_cast<Variables>(c);
            found = true;
        }
    }
    for (int c = sl1; c <= sl3 && !found; ++c) {
        if (nameOf(static_cast<Variables>(c)) == Name) {
            code = static_cast<Variables>(c);
            found = true;
        }
    }
    // An unknown name leaves the row as it was.
    if (!found)
        return false;
    // The row itself is skipped, so choosing its present variable again is no clash.
    for (int other = 1; other <= 8; ++other) {
        if (other != Row && CompData.GetLoadVariableArrayCode(other) == code) {
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("Variable ") + Name
                                                 + QStringLiteral(" is already in use.\nSelect another variable"),
                                             Application, Screen);
            CompData.PutLoadVariableArrayCode(Row, Zspare11);
            return false;
        }
    }
    if (CompData.GetLoadVariableArrayCode(Row) != code)
        CompData.PutLoadVariableArrayCode(Row, code);
    return true;
}

QString frameLCCaption(const TKelvracompData& CompData, int LC)
{
    const QString heading = CompData.GetUserDefinedLoadCombHeading(LC, false);
    const QString loads = CompData.GetFrameLoads(LC);
    return loads.isEmpty() ? heading + QStringLiteral(" : No loads selected")
                           : heading + QStringLiteral(" consists of ") + loads;
}

QStringList frameLoadsOf(const TKelvracompData& CompData, int LC)
{
    QStringList loads;
    const QString text = CompData.GetFrameLoads(LC);
    // Fields count from 1, and the comma at the end yields the empty field that stops the loop:
    // "2,5," gives "2" and "5".
    for (int i = 1;; ++i) {
        const QString field = ExtractCommaWord(text, i);
        if (field.isEmpty())
            break;
        loads << field;
    }
    return loads;
}

QString frameLoadsText(const QStringList& Ticked)
{
    QString text;
    for (const QString& load : Ticked)
        text += load + QLatin1Char(',');
    return text;
}

bool notchAvailable(double Pitch, const QString& Spans)
{
    if (Pitch <= 0)
        return false;
    const int words = WordCnt(Spans);
    if (words == 0)
        return false;
    // Spans "-900 4000" and "4000 -900" both qualify; a negative span between two others does not
    // count. With a single span both tests read the same word.
    return Str_to_Int(ExtractWords(1, 1, Spans)) < 0 || Str_to_Int(ExtractWords(words, 1, Spans)) < 0;
}

} // namespace KelvracompInputDialogs

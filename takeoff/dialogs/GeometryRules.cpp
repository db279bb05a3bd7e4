/*
 * Lists a member's 18 variables, derives from them how the fields of its picture are edited,
 * checks the entered values and writes them into the design mark. The functions share no state:
 * the result of variables() is handed on together with the panel's fields, and the two are matched
 * by name, a field's varName against a variable's codeName. Both fieldRules and store ask
 * twoDecimalFields which fields keep decimals, so the edit and the stored value agree. store does
 * not call validate, so a caller that wants zeros refused has to run validate first.
 */
#include "takeoff/dialogs/GeometryRules.h"

#include "core/files/SuitePaths.h"
#include "core/load/LoadVariables.h"
#include "core/maths/RealToInt.h"
#include "dialogs/PictureItemState.h"
#include "model/member/TDesignData.h"
#include "model/member/TKelvracompData.h"

namespace GeometryRules {

namespace {

// Only the searched name is put in upper case, so a codeName has to be upper case already to
// match. The first match wins, and null means no variable has the name. The pointer leads into
// Vars and lasts only as long as that list stays unchanged.
const Variable* variableNamed(const QList<Variable>& Vars, const QString& VarName)
{
    const QString name = VarName.toUpper();
    for (const Variable& v : Vars) {
        if (v.codeName == name)
            return &v;
    }
    return nullptr;
}

} // namespace

QList<Variable> variables(const TKelvracompData& Member)
{
    QList<Variable> vars;
    // The numbers start at 1 while the list starts at 0, so vars[0] is number 1. store hands the
    // number, not the list position, back to the design mark.
    for (int i = 1; i <= 18; ++i) {
        Variable v;
        v.number = i;
        v.code = Member.GetVariableArrayCode(i);
        v.codeName = LoadVariables::variableName(v.code);
        v.description = Member.GetVariableArrayDescription(i);
        v.value = Member.GetVariableArrayvalue(i);
        v.units = Member.GetVariableArrayUnits(i);
        vars.append(v);
    }
    return vars;
}

QString pictureFile(const QString& SystemPath, const QString& MasterMark)
{
    // the master mark comes from the job's design file
    QString path;
    // A mark of M1 asks for BMP/M1.PCT below SystemPath. A refusal becomes an empty string, which
    // the caller has to tell apart from a path.
    if (!SuitePaths::resolveInside(SystemPath, QStringLiteral("BMP/") + MasterMark + QStringLiteral(".PCT"), &path))
        return {};
    return path;
}

QString missingPictureMessage(const QString& Path)
{
    return QStringLiteral("File not found : ") + Path + QStringLiteral("\n") + QStringLiteral("Re-install LUMORA.");
}

bool locked(const QString& VarName)
{
    // SPN may stand anywhere in the name, so SPN1 is locked too, while the overhang names have to
    // match exactly. The test is case sensitive.
    return VarName.contains(QStringLiteral("SPN")) || VarName == QStringLiteral("OHL")
        || VarName == QStringLiteral("OHR");
}

QStringList rlwList(const QList<Field>& Fields, const QList<Variable>& Vars)
{
    QStringList list;
    for (const Variable& v : Vars) {
        const QString d = v.description.toUpper();
        // The three words may come in any order and any case, so "Width of roof load" counts as
        // well.
        if (!d.contains(QStringLiteral("ROOF")) || !d.contains(QStringLiteral("LOAD"))
            || !d.contains(QStringLiteral("WIDTH")))
            continue;
        for (int f = 0; f < Fields.size(); ++f) {
            if (Fields[f].varName == v.codeName) {
                // Field 3 and variable 7 give "3 7 Roof Load Width". The description comes last
                // because it has spaces itself; a reader may split at the first two spaces only.
                list.append(QString::number(f) + u' ' + QString::number(v.number) + u' ' + v.description);
                break;
            }
        }
    }
    return list;
}

QList<int> twoDecimalFields(const QList<Field>& Fields, const QList<Variable>& Vars)
{
    QList<int> out;
    for (const Variable& v : Vars) {
        // The range test rests on the order of the Variables enumeration, so a code put between
        // lw0 and ls2 joins in. The same codes given in other units are left out.
        if (v.code < lw0 || v.code > ls2 || (v.units != m && v.units != m_2))
            continue;
        for (int f = 0; f < Fields.size(); ++f) {
            if (Fields[f].varName == v.codeName) {
                out.append(f);
                break;
            }
        }
    }
    return out;
}

QList<NumEditRules> fieldRules(const QList<Field>& Fields, const QList<Variable>& Vars)
{
    const QList<int> metres = twoDecimalFields(Fields, Vars);
    QList<NumEditRules> out;
    out.reserve(Fields.size());
    for (int f = 0; f < Fields.size(); ++f) {
        const Field& field = Fields[f];
        DesignMainFunctionUnit::PictureItemState item;
        item.varName = field.varName;
        item.IsCaption = field.isCaption;
        item.MinValue = field.minValue;
        item.UpperBound = field.upperBound;
        if (metres.contains(f))
            item.Decimals = 2;
        // Captions get an entry too, so out[f] belongs to Fields[f].
        out.append(DesignMainFunctionUnit::PictureFieldRules(item));
    }
    return out;
}

Refusal validate(const QList<Field>& Fields, const QList<Variable>& Vars)
{
    Refusal r;
    for (int f = 0; f < Fields.size(); ++f) {
        const Field& field = Fields[f];
        // Locked fields are passed over because they cannot be filled in here. Only exactly 0
        // counts as not entered: 0.5 or -5 goes through, since no bounds are tested.
        if (field.isCaption || field.locked || field.value != 0.0)
            continue;
        r.refused = true;
        r.field = f;
        if (field.varName == QStringLiteral("SPC"))
            r.message = QStringLiteral("The member spacing has not been entered.");
        else if (field.varName == QStringLiteral("PITCH"))
            r.message = QStringLiteral("The pitch has not been entered.");
        else if (const Variable* v = variableNamed(Vars, field.varName))
            r.message = QStringLiteral("The ") + v->description + QStringLiteral(" has not been entered.");
        // The first open field ends the search. A name without a variable leaves the message
        // empty, so callers have to test refused and not the text.
        return r;
    }
    return r;
}

void store(const QList<Field>& Fields, const QList<Variable>& Vars, TDesignData& DesignData)
{
    const QList<int> metres = twoDecimalFields(Fields, Vars);
    for (int f = 0; f < Fields.size(); ++f) {
        const Field& field = Fields[f];
        // Only captions are passed over; the values of locked fields are written as well.
        if (field.isCaption)
            continue;
        // Spacing and pitch have setters of their own in the design mark and are no numbered
        // dimension, so they are tested before the variables are searched.
        if (field.varName == QStringLiteral("SPC")) {
            if (field.value != DesignData.GetSpacing()) {
                DesignData.PutDataChanged(true);
                DesignData.PutSpacing(RealToInt::roundHalfEvenToInt(field.value));
            }
        } else if (field.varName == QStringLiteral("PITCH")) {
            if (field.value != DesignData.GetPitch()) {
                DesignData.PutDataChanged(true);
                DesignData.PutPitch(field.value);
            }
        } else if (const Variable* v = variableNamed(Vars, field.varName)) {
            // The flag is only raised here, never cleared, so one differing field is enough. The
            // value itself is written below whether it differs or not.
            if (field.value != v->value)
                DesignData.PutDataChanged(true);
            // a load width of 2.45 m stays 2.45 m; millimetres are whole
            DesignData.PutDimensionValues(v->number, metres.contains(f) ? field.value
                                                                        : RealToInt::roundHalfEvenToInt(field.value));
        }
    }
}

} // namespace GeometryRules

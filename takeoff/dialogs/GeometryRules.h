#pragma once

#include "core/controls/NumEditRules.h"
#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QString>
#include <QStringList>

class TDesignData;
class TKelvracompData;

// The geometry dialog without its window: which picture layout a member
// model has, which fields its variables give, what OK refuses and what it
// stores into the design mark.
namespace GeometryRules {

// One field of the picture panel, as the dialog reads it back.
struct Field {
    QString varName;
    bool isCaption = false;
    bool locked = false; // disableEdit
    double value = 0.0;
    // the bounds the picture's layout gives the field
    int minValue = 0;
    int upperBound = 0;
};

// One member variable (number 1 to 18) of the member record.
struct Variable {
    int number = 0;
    Variables code = spn;
    QString codeName; // the variable-name table's name of the code
    QString description;
    double value = 0.0;
    TDimensionUnits units = mm_;
};

QList<Variable> variables(const TKelvracompData& Member);
// The layout of the model: SystemPath + "BMP/" + master mark + ".PCT";
// empty when the master mark would lead out of the program folder.
QString pictureFile(const QString& SystemPath, const QString& MasterMark);
QString missingPictureMessage(const QString& Path);
// Spans and overhangs come from the plan and are never edited here.
bool locked(const QString& VarName);
// The roof load width variables: "field-index number description" for the
// first field named after each.
QStringList rlwList(const QList<Field>& Fields, const QList<Variable>& Vars);
// The first field of each load width or spacing (codes 4 to 10) given in
// m or m², which shows 2 decimals.
QList<int> twoDecimalFields(const QList<Field>& Fields, const QList<Variable>& Vars);
// The rules of each field's edit, one per field, as the design window gives
// them to a member's picture: the pitch (kept in degrees as a real number)
// and the fields of twoDecimalFields take real numbers, the latter shown
// with 2 decimals; all other fields whole numbers. All keep to the layout's
// bounds.
QList<NumEditRules> fieldRules(const QList<Field>& Fields, const QList<Variable>& Vars);

struct Refusal {
    bool refused = false;
    int field = -1;
    QString message; // may be empty: refused all the same
};
// The first field that is open, not a caption and still 0.
Refusal validate(const QList<Field>& Fields, const QList<Variable>& Vars);
// Spacing (rounded), pitch and the dimension values into the mark: rounded
// to whole numbers, but those of the fields of metres (twoDecimalFields)
// as entered; the mark is marked changed where a value differs.
void store(const QList<Field>& Fields, const QList<Variable>& Vars, TDesignData& DesignData);

} // namespace GeometryRules

/*
 * Moves the added plates and steel parts of a member between its steel record and rows of seven
 * texts, fills in derived cells, and works out the section and deflection figures. Rows come from
 * FromMember, are changed by CalcPlate, ChooseSection and Toggle, and go back through WriteBack.
 * CalcDeflections takes its section from the member's record rather than from the rows, so edited
 * rows must be written back before it is called. Save and Restore bracket such edits with a copy
 * of the parts.
 */
#include "legacy/KelvracompInputDialogs/CompositeSteelSectionRules.h"

#include "core/load/CombinationTotals.h"
#include "core/load/TKelvraCompCalcData.h"
#include "core/text/KelvraCompString.h"
#include "engine/driver/MemberCalculation.h"
#include "engine/steel/KELVRAsdes.h"
#include "model/materials/KelvraCompSteel.h"
#include "model/materials/KelvraCompSteelClass.h"
#include "model/member/TKelvracompData.h"

#include <cmath>

namespace KelvracompInputDialogs::CompositeSteelSectionRules {

using KelvraCompString::Str_to_Int;

namespace {

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

SectionRows FromMember(TKelvracompData& Member)
{
    const TSteelRecord& s = Member.GetSteelRecord();
    SectionRows rows;
    // Rows count parts from 0 while the record's arrays count parts and plate fields from 1, hence
    // the k + 1 here and in the functions below.
    for (int k = 0; k < PartCount; ++k) {
        const SteelSect& a = s.AdditionalSteelSect[k + 1];
        // A part without a name shows seven empty cells, so its stored zeros and flags do not
        // appear as "0" and "False".
        if (a.SectionName.isEmpty())
            rows.Steel[k] = QStringList(7);
        else
            rows.Steel[k] = {a.SectionName, a.SectSize, a.SectGrade, QString::number(a.X), QString::number(a.Y),
                             QLatin1String(a.Flip == 1 ? "True" : "False"),
                             QLatin1String(a.RotateXAxis == 1 ? "True" : "False")};
        QStringList plate;
        for (int f = 1; f <= 5; ++f)
            plate.append(QString::number(s.AdditionalSect[f][k + 1]));
        // The last two cells are derived, not stored; they stay empty until CalcPlate fills them.
        plate << QString() << QString();
        rows.Plates[k] = plate;
    }
    return rows;
}

void WriteBack(const SectionRows& Rows, TKelvracompData& Member)
{
    TSteelRecord& s = Member.GetSteelRecord();
    for (int k = 0; k < PartCount; ++k) {
        // Only the five stored fields go back; the derived cells 5 and 6 are left out. value()
        // yields an empty text for a missing cell, so a short row cannot be read out of range.
        for (int f = 1; f <= 5; ++f)
            s.AdditionalSect[f][k + 1] = Str_to_Int(Rows.Plates[k].value(f - 1));
        const QStringList& r = Rows.Steel[k];
        SteelSect& a = s.AdditionalSteelSect[k + 1];
        a.SectionName = r.value(0);
        a.SectSize = r.value(1);
        a.SectGrade = r.value(2);
        a.X = blank(r.value(3)) ? 0 : Str_to_Int(r.value(3));
        a.Y = blank(r.value(4)) ? 0 : Str_to_Int(r.value(4));
        // Only the exact text "True" sets a flag; an empty cell, as in a cleared row, gives 0.
        a.Flip = r.value(5) == QLatin1String("True") ? 1 : 0;
        a.RotateXAxis = r.value(6) == QLatin1String("True") ? 1 : 0;
    }
    Member.PutDesignInfoChanged(true);
}

void CalcPlate(QStringList& Row)
{
    while (Row.size() < 7)
        Row.append(QString());
    if (blank(Row[2]))
        Row[2] = QStringLiteral("0");
    if (blank(Row[3]))
        Row[3] = QStringLiteral("0");
    const long long b = Str_to_Int(Row[2]), d = Str_to_Int(Row[3]);
    if (b != 0 && d != 0) {
        // Rectangle formula b·d³/12, scaled to 10^6 mm^4. B = 100 and D = 200 give a CSA of 20000
        // and 66.667 here. The factors are turned into doubles first, so the cube is not formed in
        // integers.
        const double ixx = double(b) * double(d) * double(d) * double(d) / 12.0 / 1000000.0;
        if (!std::isfinite(ixx)) {
            for (QString& cell : Row)
                cell = QStringLiteral("0");
            return;
        }
        Row[5] = QString::number(b * d);
        Row[6] = QString::number(ixx, 'f', 3);
    } else {
        // A zero B or D means no plate, so both derived cells show "0" instead of keeping figures
        // from earlier dimensions.
        Row[5] = QStringLiteral("0");
        Row[6] = QStringLiteral("0");
    }
}

void ChooseSection(QStringList& Row, const QString& Name, const QString& DataBasePath)
{
    // The code below indexes up to cell 6, so a short row is padded first.
    while (Row.size() < 7)
        Row.append(QString());
    if (Name == AllClear) {
        Row = QStringList(7);
        return;
    }
    Row[0] = Name;
    QStringList sizes, grades;
    KelvraCompSteel::GetSteelSectionSizes(DataBasePath, Name, sizes);
    // The sort compares text, not numbers: "100" comes before "75". The first size is therefore
    // the first in text order. An empty list gives an empty cell through value(0).
    sizes.sort();
    Row[1] = sizes.value(0);
    // The grades are looked up for the size just chosen, so Row[1] must be set before this call.
    KelvraCompSteel::GetSteelSizeGrades(DataBasePath, Name, Row[1], grades);
    grades.sort();
    Row[2] = grades.value(0);
    // Offsets and flags already entered survive a change of section; only blank cells get
    // defaults.
    for (int c : {3, 4})
        if (blank(Row[c]))
            Row[c] = QStringLiteral("0");
    for (int c : {5, 6})
        if (blank(Row[c]))
            Row[c] = QStringLiteral("False");
}

QString Toggle(const QString& Cell) { return QLatin1String(Cell == QLatin1String("True") ? "False" : "True"); }

SteelCompositeParts CompositeParts(const TSteelRecord& Steel)
{
    SteelCompositeParts parts;
    // Shifts the record's 1-based indices to the 0-based arrays of the result, taking six plate
    // fields where the rows store five.
    for (int f = 0; f < 6; ++f)
        for (int k = 0; k < PartCount; ++k)
            parts.AdditionalSect[std::size_t(f)][std::size_t(k)] = Steel.AdditionalSect[f + 1][k + 1];
    for (int k = 0; k < PartCount; ++k) {
        const SteelSect& a = Steel.AdditionalSteelSect[k + 1];
        parts.AdditionalSteelSect[std::size_t(k)] = {a.SectionName, a.SectSize, a.SectGrade, a.X, a.Y, a.Flip,
                                                     a.RotateXAxis};
    }
    return parts;
}

DeflectionResults CalcDeflections(SectionRows& Rows, TKelvracompData& Member, TKelvraCompCalcData& CalcData,
                                  TSteelProp& Prop, const QString& DataBasePath, const MessageHost& Host)
{
    DeflectionResults out;
    for (QStringList& row : Rows.Plates)
        CalcPlate(row);

    // the composite section
    const TSteelRecord& s = Member.GetSteelRecord();
    SteelCompositeParts parts = CompositeParts(s);
    Prop.Load(DataBasePath, s.SectionName, s.SectSize, s.SectGrade, s.NumberOf, true, &parts);
    out.IxxLabel = QString::number(Prop.GetSD_Ixx() / 1000000.0, 'f', 2) + QStringLiteral("x10^6 mm^4");

    // the analysis
    bool xOn = false, yOn = false, halted = false;
    // Prop must already hold the composite section, since the analysis is handed it. The call
    // reports through xOn and halted, which are tested below before any result is used.
    MemberCalculation::CalculateMember(mct_Australia, false, false, false, false, false, false, false, 0, 0, xOn, yOn,
                                       halted, Member, &Prop, nullptr, CalcData, DataBasePath, QString(), QString(),
                                       QString(), Host.application, Host.screen, nullptr);
    // the headings of the combinations as the analysis set them
    for (int c = 1; c <= DeflectionColumns; ++c)
        out.Headings[std::size_t(c - 1)] = CalcData.XHeadingLabel[c] != NONE
            ? Member.GetUserDefinedLoadCombHeading(CalcData.XHeadingLabelNum[c], false)
            : QString();
    out.Halted = halted;
    TDynamicLoadData* loads = CalcData.GetXDynamicLoadData().get();
    const ContSpanRec* spans = CalcData.GetPcontSpans_(1);
    const TMemData* md = CalcData.GetXPMDta();
    // an analysis without design leaves no steel data; the deflection
    // check reads none
    const TSteelData noSteelData{};
    const TSteelData* sd = CalcData.GetXPSDta() ? CalcData.GetXPSDta() : &noSteelData;
    // Without usable results each column reads "0.00", while the headings, the Ixx label and the
    // halted flag set above are still returned.
    if (halted || !xOn || !loads || !spans || !md) {
        for (QString& d : out.Deflections)
            d = QString::number(0.0, 'f', 2);
        return out;
    }
    const bool limitState = Member.GetDesignInLimitState(false);
    const QString design = limitState ? QStringLiteral("LS1") : QStringLiteral("PS1");
    const int n = std::min<int>(loads->GetNumOfCombinations(limitState, false), intlcLast);
    const int spanCount = std::clamp(int(spans->NumSpans), 1, 9);
    // A negative entry in Cont_span marks a cantilever. The span number is clamped to 1..9 to keep
    // the index in range.
    auto cantilever = [&](int sn) { return spans->Cont_span[std::clamp(sn, 1, 9)] < 0; };
    for (int c = 1; c <= n; ++c) {
        double cantMax = 0, ratio = 0, maxDef = 0;
        CombinationTotals::SetDefLimits(c, 1, design, *loads, cantMax, ratio, maxDef);
        // Outside limit state design, a zero maximum or ratio is replaced by 10 and 300. In limit
        // state a zero stays, and a zero limit makes the figure below zero as well.
        if (!limitState) {
            if (maxDef == 0)
                maxDef = 10;
            if (ratio == 0)
                ratio = 300;
        }
        double largest = 0;
        PointList* points = CalcData.GetXPNstartLoc_(c);
        if (points) {
            for (PointRec& p : *points) {
                // Points at positive distances always count. A point at exactly 0 counts only if
                // its own span is a cantilever, and one at a negative distance only if the last
                // span is. With three spans, a point at -500 is skipped unless the third is a
                // cantilever.
                const bool counted = p.dist > 0 || (p.dist == 0 && cantilever(p.SN))
                                     || (p.dist < 0 && cantilever(spanCount));
                if (!counted)
                    continue;
                const bool inCantilever = cantilever(p.SN);
                const double limit = inCantilever ? cantMax : maxDef;
                bool stop = false;
                if (inCantilever)
                    KELVRAsdes::Check_Steel_Deflection(c, p, cantMax, 1, *spans, *md, *sd, *loads, stop);
                else
                    KELVRAsdes::Check_Steel_Deflection(c, p, maxDef, ratio, *spans, *md, *sd, *loads, stop);
                            // Ends the scan for this combination only, before this point is
                            // counted; the largest value found so far is kept.
                            if (stop)
                    break;
                // The stored value is scaled by the same limit that was passed to the check: 0.8
                // with a limit of 10 becomes 8.00.
                const double v = p.IntAct[Deflect].Values[80 + c] * limit;
                // Compares sizes but keeps the sign, so -12 beats 8 and is shown as "-12.00".
                if (std::abs(v) > std::abs(largest))
                    largest = v;
            }
        }
        if (c <= DeflectionColumns)
            out.Deflections[std::size_t(c - 1)] = QString::number(largest, 'f', 2);
    }
    // With fewer combinations than columns the rest are still empty here; two combinations leave
    // columns three to five to be filled with "0.00".
    for (QString& d : out.Deflections)
        if (d.isEmpty())
            d = QString::number(0.0, 'f', 2);
    return out;
}

SavedParts Save(TKelvracompData& Member)
{
    const TSteelRecord& s = Member.GetSteelRecord();
    return {s.AdditionalSect, s.AdditionalSteelSect};
}

void Restore(const SavedParts& Saved, TKelvracompData& Member)
{
    TSteelRecord& s = Member.GetSteelRecord();
    // Puts back the two arrays only; the changed flag that WriteBack sets on the member is not
    // touched.
    s.AdditionalSect = Saved.Plates;
    s.AdditionalSteelSect = Saved.Steel;
}

} // namespace KelvracompInputDialogs::CompositeSteelSectionRules

#include "model/member/KelvraCompMemberDataTransfer.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/TKXReadError.h"
#include "core/text/KelvraCompString.h"
#include "core/text/TextConversionError.h"
#include "model/materials/KelvraCompTimber.h"
#include "model/member/MemberFileImage.h"

#include <QDateTime>
#include <QObject>

#include <stdexcept>

using KELVRAcompconstants::InitBeamDetails;
using KELVRAcompconstants::lc12;
using KELVRAcompconstants::rectMult;

namespace KelvraCompMemberDataTransfer {

namespace {

// Counts stored in a mark; a count outside 0..limit is damage.
qint32 readCount(TKXReader& reader, qint32 limit, const char* what)
{
    const qint32 n = reader.ReadInteger();
    if (n < 0 || n > limit)
        throw TKXReadError(QObject::tr("%1 count %2 outside 0..%3").arg(QLatin1String(what)).arg(n).arg(limit));
    return n;
}

qint16 readSmallInt(TKXReader& reader)
{
    const qint32 n = reader.ReadInteger();
    if (n < -32768 || n > 32767)
        throw TKXReadError(QObject::tr("value %1 does not fit a 16-bit field").arg(n));
    return static_cast<qint16>(n);
}

void writeRestraints(TKXWriter& w, const TRestraintData& r)
{
    w.WriteString(r.Top);
    w.WriteString(r.Bottom);
    w.WriteString(r.XRestAxis);
    w.WriteString(r.YRestAxis);
    w.WriteFloat(r.G13X);
    w.WriteFloat(r.G13Y);
    w.WriteFloat(r.G13Bend);
    w.WriteBoolean(r.SetRestraintatdescretelocations);
    if (!r.SetRestraintatdescretelocations)
        return;
    w.WriteBoolean(r.BottomResLocatetAtTopResOnly);
    for (qint32 v : {r.TopLeftOffSet, r.TopRightOffSet, r.BottomLeftOffSet, r.BottomRightOffSet,
                     r.TopLeftEndSpacing, r.TopRightEndSpacing, r.TopInternalSpacing, r.BottomLeftEndSpacing,
                     r.BottomRightEndSpacing, r.BottomInternalSpacing})
        w.WriteInteger(v);
    w.WriteString(r.TopAdditional);
    w.WriteString(r.BottomAdditional);
    w.WriteBoolean(r.RetraintsAtPointsofCFSelect);
    w.WriteBoolean(r.TopUsingPurlinBridging);
    w.WriteBoolean(r.BottomUsingPurlinBridging);
    for (const TPurlinBridgingRecord* b : {&r.TopPurlinBridgingRecord, &r.BottomPurlinBridgingRecord}) {
        w.WriteInteger(b->NumberOfBridging);
        w.WriteBoolean(b->SpansAreLapped);
        w.WriteString(b->BridgingDetailsTo);
    }
}

void readRestraints(TKXReader& rd, TRestraintData& r)
{
    r.Top = rd.ReadString();
    r.Bottom = rd.ReadString();
    r.XRestAxis = rd.ReadString();
    r.YRestAxis = rd.ReadString();
    r.G13X = rd.ReadFloat();
    r.G13Y = rd.ReadFloat();
    r.G13Bend = rd.ReadFloat();
    r.SetRestraintatdescretelocations = rd.ReadBoolean();
    if (!r.SetRestraintatdescretelocations)
        return;
    r.BottomResLocatetAtTopResOnly = rd.ReadBoolean();
    for (qint32* v : {&r.TopLeftOffSet, &r.TopRightOffSet, &r.BottomLeftOffSet, &r.BottomRightOffSet,
                      &r.TopLeftEndSpacing, &r.TopRightEndSpacing, &r.TopInternalSpacing, &r.BottomLeftEndSpacing,
                      &r.BottomRightEndSpacing, &r.BottomInternalSpacing})
        *v = rd.ReadInteger();
    r.TopAdditional = rd.ReadString();
    r.BottomAdditional = rd.ReadString();
    r.RetraintsAtPointsofCFSelect = rd.ReadBoolean();
    r.TopUsingPurlinBridging = rd.ReadBoolean();
    r.BottomUsingPurlinBridging = rd.ReadBoolean();
    for (TPurlinBridgingRecord* b : {&r.TopPurlinBridgingRecord, &r.BottomPurlinBridgingRecord}) {
        b->NumberOfBridging = rd.ReadInteger();
        b->SpansAreLapped = rd.ReadBoolean();
        b->BridgingDetailsTo = rd.ReadString();
    }
}

void writeLoad(TKXWriter& w, const TBeamLoads& l)
{
    w.WriteString(l.LR_LCase.toQString());
    w.WriteString(l.LR_LType.toQString());
    w.WriteString(l.LR_UDLVarible.toQString());
    w.WriteString(l.LR_UserUDL);
    w.WriteString(l.LR_Magnitude);
    w.WriteString(l.LR_Locs);
    w.WriteString(l.LR_LocsY);
    w.WriteBoolean(l.LR_Calculate);
    w.WriteBoolean(l.LR_SpareBool);
    w.WriteString(l.LR_EndOffsets);
}

// The part of a formula from its first "[" to the first "]" after it is
// dropped, unless the group is a minimum or maximum group ("[<", "[>").
QString withoutSquareBracketGroup(QString formula)
{
    if (!formula.contains(u'[') || formula.contains(QLatin1String("[>")) || formula.contains(QLatin1String("[<")))
        return formula;
    const qsizetype open = formula.indexOf(u'[');
    const qsizetype close = formula.indexOf(u']', open);
    if (close >= 0)
        formula.remove(open, close - open + 1);
    return formula;
}

bool isAxialCode(const QString& word)
{
    return word.size() == 2 && (word[0] == u'A' || word[0] == u'S') && (word[1] == u'F' || word[1] == u'U');
}

void readLoad(TKXReader& rd, TBeamLoads& l)
{
    l.LR_LCase = rd.ReadString();
    l.LR_LType = rd.ReadString();
    l.LR_UDLVarible = rd.ReadString();
    l.LR_UserUDL = rd.ReadString();
    l.LR_Magnitude = rd.ReadString();
    l.LR_Locs = rd.ReadString();
    l.LR_LocsY = rd.ReadString();
    l.LR_Calculate = rd.ReadBoolean();
    l.LR_SpareBool = rd.ReadBoolean();
    l.LR_EndOffsets = rd.ReadString();

    // point and axial loads of older files name no application code: they
    // are applied to the member as axial, ultimate ("AU")
    const QString type = l.LR_LType.toQString().toUpper();
    if (type != QLatin1String("P") && type != QLatin1String("A"))
        return;
    QString magnitude = l.LR_Magnitude;
    const qsizetype quote = magnitude.indexOf(u'\'');
    if (quote >= 0)
        magnitude.truncate(quote);
    magnitude = withoutSquareBracketGroup(magnitude);
    if (KelvraCompString::WordCnt(magnitude) > 1
        && !isAxialCode(KelvraCompString::ExtractWords(1, 1, magnitude).trimmed()))
        l.LR_Magnitude = QStringLiteral("AU ") + l.LR_Magnitude;
}

void writeFactors(TKXWriter& w, const TLoadModFactors& f, int d, int c)
{
    w.WriteFloat(f[d][c][1]);
    w.WriteFloat(f[d][c][2]);
}

} // namespace

void WriteMark(TKXWriter& w, const TBeamDetails& m)
{
    w.WriteString(m.BM_Mark.toQString());
    w.WriteString(m.LD_Mark.toQString());
    w.WriteString(m.Description);
    w.WriteString(m.Note);
    w.WriteString(m.MemberTypeMark.toQString());
    w.WriteString(m.BM_lengthXAxis);
    w.WriteString(m.BM_lengthYAxis);
    w.WriteBoolean(m.UseKelvraDLDLoadStructure);
    w.WriteBoolean(m.ImportFrame);

    if (m.ImportFrame) {
        w.WriteString(m.FrameSourceFile);
        w.WriteInteger(m.FrameSourceFileType);
        w.WriteString(m.FrameElementsToDesign);
        w.WriteString(m.FrameElementsStressValues);
        w.WriteString(m.FrameCriticalElements);
        w.WriteFloat(m.FrameCreepFactor);
        w.WriteString(m.FrameLabel);
        w.WriteString(m.FrameDescription);
        for (bool b : {m.ShowVertDeflection, m.ShowHorzDeflection, m.ShowNodeActions, m.ShowAxialAtNode,
                       m.ShowShearAtNode, m.ShowMomentAtNode})
            w.WriteBoolean(b);
        for (int lc = intlcFirst; lc <= intlcLast; ++lc)
            w.WriteString(m.FrameLoads[lc]);
    } else {
        w.WriteInteger(m.Spacing);
        w.WriteFloat(m.Pitch);
        w.WriteFloat(m.WSP);
        w.WriteFloat(m.WSU);
        w.WriteFloat(m.WSS);
        w.WriteBoolean(m.Cyclonic);
        for (double v : {m.CPT1Cyc, m.CPT1NonCyc, m.CPT2Cyc, m.CPT2NonCyc, m.CPT3Cyc, m.CPT3NonCyc, m.CPT4Cyc,
                         m.CPT4NonCyc})
            w.WriteFloat(v);

        // the used variables stand at the front; the area-supported
        // equation (FrameLabel) rides on the first description
        qint32 v = 0;
        for (const VariableRecord& r : m.VariableArray.VarArray)
            v += r.Code != Zspare11 ? 1 : 0;
        if (v == 0 && !m.FrameLabel.isEmpty())
            v = 1;
        w.WriteInteger(v);
        for (int i = 1; i <= v; ++i) {
            const VariableRecord& r = m.VariableArray.VarArray[i];
            w.WriteVariable(r.Code);
            w.WriteString(i == 1 && !m.FrameLabel.isEmpty() ? r.Description + u'|' + m.FrameLabel : r.Description);
            w.WriteFloat(r.value);
            w.WriteDimensionUnits(r.Units);
        }
        qint32 lv = 0;
        for (const TLoadVariableRecord& r : m.LoadVariableArray.VarArray)
            lv += r.Code != Zspare11 ? 1 : 0;
        w.WriteInteger(lv);
        for (int i = 1; i <= lv; ++i) {
            const TLoadVariableRecord& r = m.LoadVariableArray.VarArray[i];
            w.WriteVariable(r.Code);
            w.WriteString(r.Description);
            w.WriteFloat(r.value);
            w.WriteLoadUnits(r.Units);
        }

        if (!m.UseKelvraDLDLoadStructure) {
            const TVeroziZadiData& d = m.LoadData;
            w.WriteString(d.DefaultUdl1);
            w.WriteString(d.DefaultUdl2);
            // a record holds at most 100 loads per axis
            const int nx = qBound(0, d.NumberOfLoadsX, TLoadArray::High);
            const int ny = qBound(0, d.NumberOfLoadsY, TLoadArray::High);
            w.WriteInteger(nx);
            for (int i = 1; i <= nx; ++i)
                writeLoad(w, d.XLoadArray[i]);
            w.WriteInteger(ny);
            for (int i = 1; i <= ny; ++i)
                writeLoad(w, d.YLoadArray[i]);
            w.WriteBoolean(d.AnalyseLoadsOnly);
        }
        w.WriteBoolean(m.Spare);
        w.WriteInteger(m.CriticalStud);
        w.WriteInteger(static_cast<qint32>(m.StudStressCriticalFactors.size()));
        for (double f : m.StudStressCriticalFactors)
            w.WriteFloat(f);
    }

    w.WriteString(m.G13Equations);
    w.WriteInteger(m.NumElementstoformGrid);
    writeRestraints(w, m.RestraintsXAxis);
    writeRestraints(w, m.RestraintsYAxis);

    for (int c = intlcFirst; c <= intlcLast; ++c) {
        for (int d = 1; d <= 3; ++d) {
            writeFactors(w, m.UserDefinedLoadModFactors, d, c);
            writeFactors(w, m.AppliedLoadModFactors, d, c);
        }
        w.WriteString(m.UserDefinedLoadCombHeading[c]);
        w.WriteString(m.AppliedLoadCombHeading[c]);
        for (int k = 1; k <= 2; ++k) {
            w.WriteFloat(m.UserDefinedK1[lc12(c, k)]);
            w.WriteFloat(m.AppliedK1[lc12(c, k)]);
        }
        w.WriteBoolean(m.UserDefinedModifyLCombByPitch[c]);
        w.WriteFloat(m.ActualAxialLoad[c]);
        w.WriteFloat(m.ElasticAxialLoad[c]);
        for (int r = 1; r <= 10; ++r) {
            w.WriteFloat(m.GravityActualReacts[r][c]);
            w.WriteFloat(m.LateralActualReacts[r][c]);
            w.WriteFloat(m.GravityElasticReacts[r][c]);
            w.WriteFloat(m.LateralElasticReacts[r][c]);
        }
        w.WriteFloat(m.UserDefinedDeflectionArray[lc12(c, 1)]);
        w.WriteFloat(m.UserDefinedDeflectionArray[lc12(c, 2)]);
        w.WriteFloat(m.AppliedDeflectionArray[lc12(c, 1)]);
        w.WriteFloat(m.AppliedDeflectionArray[lc12(c, 2)]);
        w.WriteFloat(m.UserDefinedCantDeflectionLimit[c]);
        w.WriteBoolean(m.UserDefinedApplyLoadsToOtherMembers[c]);
        w.WriteFloat(m.AppliedCantDeflectionLimit[c]);
        w.WriteBoolean(m.AppliedApplyLoadsToOtherMembers[c]);
        if (!m.UseKelvraDLDLoadStructure) {
            for (int d = 1; d <= 3; ++d)
                writeFactors(w, m.ReactionsLoadModFactors, d, c);
            w.WriteString(m.ReactionsLoadCombHeading[c]);
            w.WriteFloat(m.ReactionsK1[lc12(c, 1)]);
            w.WriteFloat(m.ReactionsK1[lc12(c, 2)]);
            w.WriteBoolean(m.ReactionsModifyLCombByPitch[c]);
            w.WriteFloat(m.ReactionsDeflectionArray[lc12(c, 1)]);
            w.WriteFloat(m.ReactionsDeflectionArray[lc12(c, 2)]);
            w.WriteFloat(m.ReactionsCantDeflectionLimit[c]);
            w.WriteBoolean(m.ReactionsApplyLoadsToOtherMembers[c]);
            for (int load = 1; load <= 15; ++load) {
                w.WriteFloat(m.ReactionMultiplier[rectMult(load, c, LA_Xaxis_)]);
                w.WriteFloat(m.ReactionMultiplier[rectMult(load, c, LA_Yaxis_)]);
            }
        }
    }

    w.WriteBoolean(m.PrintToSched);
    w.WriteBoolean(m.PrintToComps);
    w.WriteString(m.XSectPath);
    w.WriteString(m.XSectFName);
    w.WriteString(m.Bearing);
    w.WriteString(m.BitMap);
    w.WriteInteger(m.MemberLocation);
    w.WriteBoolean(m.ApplyAditionalPointLoad);
    w.WriteBoolean(m.CalculatedOkXAxis);
    w.WriteBoolean(m.CalculatedOkYAxis);
    w.WriteBoolean(m.CalculationQuerry);
    w.WriteDateTime(m.DateMarkAdded);
    w.WriteDateTime(m.DateMarkLastEdited);
    w.WriteInteger(m.MarkDeisgnMethod);
    w.WriteString(m.Lumora_Timber_List_File);
    w.WriteString(m.DisplayOnScheduleNumber);
    w.WriteFloat(m.MemberRotation);
    w.WriteBoolean(m.MarkDeleted);
    w.WriteString(m.topRestraintMark.toQString());
    w.WriteString(m.bottomRestraintMark.toQString());
    w.WriteChar(m.topRestraintSource);
    w.WriteChar(m.bottomRestraintSource);
    w.WriteInteger(m.SpacingY);
    w.WriteBoolean(m.IsColumn);
    w.WriteString(m.NaturalFrequencyFactors);
    w.WriteString(m.CrossingStr);
    w.WriteBoolean(m.Show_f_F_inSchedule);
    w.WriteBoolean(m.ApplyRibbonPlate);
    w.WriteFloat(m.Maxf_F);
    w.WriteString(m.Maxf_FFrom);
    w.WriteFloat(m.MaxDynamics);
    w.WriteFloat(m.MaxDeflection);
    w.WriteString(m.MaxDeflectionFrom);
    w.WriteChar(m.mat);

    if (m.mat == u'T') {
        const TTimberRecord& t = m.TimberRecord;
        w.WriteInteger(t.Depth);
        w.WriteInteger(t.Width);
        w.WriteInteger(t.NumberOf);
        w.WriteString(t.Grade);
        w.WriteString(t.Timber);
        w.WriteInteger(t.CrossDepth_);
        w.WriteInteger(t.CrossWidth_);
        w.WriteInteger(t.CrossSpacing_);
        w.WriteInteger(t.CrossLocation_);
        w.WriteString(t.CrossGrade_);
        w.WriteBoolean(t.CheckDynamics_);
        w.WriteString(t.ConnectionName);
        w.WriteInteger(t.EMC);
        w.WriteInteger(t.StructuralApplication);
        w.WriteString(t.DuctHole);
        w.WriteString(t.RoundHole);
        w.WriteString(t.SquareHole);
        w.WriteBoolean(t.PoleShaved);
        w.WriteInteger(t.numCant);
        w.WriteFloat(t.NotchDepth);
        w.WriteInteger(t.NotchLength);
        w.WriteString(t.NotchLocation);
        w.WriteString(t.SupportingMemberGrade);
        w.WriteString(t.FaciaDepth);
        w.WriteString(t.FaciaWidth);
        w.WriteString(t.FaciaGrade);
        w.WriteBoolean(t.Treated);
        w.WriteInteger(t.TreatementClass);
    } else if (m.mat == u'S') {
        const TSteelRecord& s = m.SteelRecord;
        w.WriteString(s.SectionName);
        w.WriteString(s.SectSize);
        w.WriteString(s.SectGrade);
        w.WriteInteger(s.NumberOf);
        // present sections are taken to stand at the front
        qint32 a = 0;
        for (int col = 1; col <= 4; ++col)
            a += (s.AdditionalSect[3][col] != 0 && s.AdditionalSect[4][col] != 0) ? 1 : 0;
        w.WriteInteger(a);
        for (int col = 1; col <= a; ++col)
            for (int i = 1; i <= 6; ++i)
                w.WriteInteger(s.AdditionalSect[i][col]);
        qint32 b = 0;
        for (const SteelSect& sect : s.AdditionalSteelSect)
            b += sect.SectionName.isEmpty() ? 0 : 1;
        w.WriteInteger(b);
        for (int i = 1; i <= b; ++i) {
            const SteelSect& sect = s.AdditionalSteelSect[i];
            w.WriteString(sect.SectionName);
            w.WriteString(sect.SectSize);
            w.WriteString(sect.SectGrade);
            w.WriteInteger(sect.X);
            w.WriteInteger(sect.Y);
            w.WriteInteger(sect.Flip);
            w.WriteInteger(sect.RotateXAxis);
        }
        for (int i = 1; i <= 10; ++i) {
            w.WriteInteger(s.WebStiffners[1][i]);
            w.WriteInteger(s.WebStiffners[2][i]);
        }
        w.WriteBoolean(s.AlwaysUseWebStiffners);
        w.WriteInteger(s.WebDepth);
        w.WriteInteger(s.WebThick);
        w.WriteString(s.InternalWebStiffners);
        for (double v : {s.OverRideKt, s.OverRideKl, s.OverRideKr, s.OverRideBM, s.SpareOverRide2, s.SpareOverRide3,
                         s.SpareOverRide4, s.SpareOverRide5, s.SpareOverRide6, s.SpareOverRide7, s.SpareOverRide8,
                         s.SpareOverRide9, s.SpareOverRide10})
            w.WriteFloat(v);
    }
}

void ReadMark(TKXReader& rd, TBeamDetails& m)
{
    InitBeamDetails(m);
    m.BM_Mark = rd.ReadString();
    m.LD_Mark = rd.ReadString();
    m.Description = rd.ReadString();
    m.Note = rd.ReadString();
    m.MemberTypeMark = rd.ReadString();
    m.BM_lengthXAxis = rd.ReadString();
    m.BM_lengthYAxis = rd.ReadString();
    m.UseKelvraDLDLoadStructure = rd.ReadBoolean();
    m.ImportFrame = rd.ReadBoolean();

    if (m.ImportFrame) {
        m.FrameSourceFile = rd.ReadString();
        m.FrameSourceFileType = rd.ReadInteger();
        m.FrameElementsToDesign = rd.ReadString();
        m.FrameElementsStressValues = rd.ReadString();
        m.FrameCriticalElements = rd.ReadString();
        m.FrameCreepFactor = rd.ReadFloat();
        m.FrameLabel = rd.ReadString();
        m.FrameDescription = rd.ReadString();
        for (bool* b : {&m.ShowVertDeflection, &m.ShowHorzDeflection, &m.ShowNodeActions, &m.ShowAxialAtNode,
                        &m.ShowShearAtNode, &m.ShowMomentAtNode})
            *b = rd.ReadBoolean();
        for (int lc = intlcFirst; lc <= intlcLast; ++lc)
            m.FrameLoads[lc] = rd.ReadString();
    } else {
        m.Spacing = rd.ReadInteger();
        m.Pitch = rd.ReadFloat();
        m.WSP = rd.ReadFloat();
        m.WSU = rd.ReadFloat();
        m.WSS = rd.ReadFloat();
        m.Cyclonic = rd.ReadBoolean();
        for (double* v : {&m.CPT1Cyc, &m.CPT1NonCyc, &m.CPT2Cyc, &m.CPT2NonCyc, &m.CPT3Cyc, &m.CPT3NonCyc,
                          &m.CPT4Cyc, &m.CPT4NonCyc})
            *v = rd.ReadFloat();

        const qint32 v = readCount(rd, 18, "variable");
        for (int i = 1; i <= v; ++i) {
            VariableRecord& r = m.VariableArray.VarArray[i];
            r.Code = rd.ReadVariable();
            r.Description = rd.ReadString();
            r.value = rd.ReadFloat();
            r.Units = rd.ReadDimensionUnits();
            const qsizetype bar = r.Description.indexOf(u'|');
            if (bar >= 0) {
                m.FrameLabel = r.Description.mid(bar + 1);
                r.Description.truncate(bar);
            }
        }
        const qint32 lv = readCount(rd, 8, "load variable");
        for (int i = 1; i <= lv; ++i) {
            TLoadVariableRecord& r = m.LoadVariableArray.VarArray[i];
            r.Code = rd.ReadVariable();
            r.Description = rd.ReadString();
            r.value = rd.ReadFloat();
            r.Units = rd.ReadLoadUnits();
        }

        if (!m.UseKelvraDLDLoadStructure) {
            TVeroziZadiData& d = m.LoadData;
            d.DefaultUdl1 = rd.ReadString();
            d.DefaultUdl2 = rd.ReadString();
            d.NumberOfLoadsX = readCount(rd, TLoadArray::High, "X load");
            for (int i = 1; i <= d.NumberOfLoadsX; ++i)
                readLoad(rd, d.XLoadArray[i]);
            d.NumberOfLoadsY = readCount(rd, TLoadArray::High, "Y load");
            for (int i = 1; i <= d.NumberOfLoadsY; ++i)
                readLoad(rd, d.YLoadArray[i]);
            d.AnalyseLoadsOnly = rd.ReadBoolean();
        }
        m.Spare = rd.ReadBoolean();
        m.CriticalStud = rd.ReadInteger();
        const qint32 k = rd.ReadInteger();
        if (k < 0)
            throw TKXReadError(QObject::tr("stud count %1 is negative").arg(k));
        // no room is reserved up front: a damaged count ends at the data's end
        for (qint32 i = 0; i < k; ++i)
            m.StudStressCriticalFactors.push_back(rd.ReadFloat());
    }

    m.G13Equations = rd.ReadString();
    m.NumElementstoformGrid = rd.ReadInteger();
    readRestraints(rd, m.RestraintsXAxis);
    readRestraints(rd, m.RestraintsYAxis);

    for (int c = intlcFirst; c <= intlcLast; ++c) {
        for (int d = 1; d <= 3; ++d) {
            m.UserDefinedLoadModFactors[d][c][1] = rd.ReadFloat();
            m.UserDefinedLoadModFactors[d][c][2] = rd.ReadFloat();
            m.AppliedLoadModFactors[d][c][1] = rd.ReadFloat();
            m.AppliedLoadModFactors[d][c][2] = rd.ReadFloat();
        }
        m.UserDefinedLoadCombHeading[c] = rd.ReadString();
        m.AppliedLoadCombHeading[c] = rd.ReadString();
        for (int k = 1; k <= 2; ++k) {
            m.UserDefinedK1[lc12(c, k)] = rd.ReadFloat();
            m.AppliedK1[lc12(c, k)] = rd.ReadFloat();
        }
        m.UserDefinedModifyLCombByPitch[c] = rd.ReadBoolean();
        m.ActualAxialLoad[c] = rd.ReadFloat();
        m.ElasticAxialLoad[c] = rd.ReadFloat();
        for (int r = 1; r <= 10; ++r) {
            m.GravityActualReacts[r][c] = rd.ReadFloat();
            m.LateralActualReacts[r][c] = rd.ReadFloat();
            m.GravityElasticReacts[r][c] = rd.ReadFloat();
            m.LateralElasticReacts[r][c] = rd.ReadFloat();
        }
        m.UserDefinedDeflectionArray[lc12(c, 1)] = rd.ReadFloat();
        m.UserDefinedDeflectionArray[lc12(c, 2)] = rd.ReadFloat();
        m.AppliedDeflectionArray[lc12(c, 1)] = rd.ReadFloat();
        m.AppliedDeflectionArray[lc12(c, 2)] = rd.ReadFloat();
        m.UserDefinedCantDeflectionLimit[c] = rd.ReadFloat();
        m.UserDefinedApplyLoadsToOtherMembers[c] = rd.ReadBoolean();
        m.AppliedCantDeflectionLimit[c] = rd.ReadFloat();
        m.AppliedApplyLoadsToOtherMembers[c] = rd.ReadBoolean();
        if (!m.UseKelvraDLDLoadStructure) {
            for (int d = 1; d <= 3; ++d) {
                m.ReactionsLoadModFactors[d][c][1] = rd.ReadFloat();
                m.ReactionsLoadModFactors[d][c][2] = rd.ReadFloat();
            }
            m.ReactionsLoadCombHeading[c] = rd.ReadString();
            m.ReactionsK1[lc12(c, 1)] = rd.ReadFloat();
            m.ReactionsK1[lc12(c, 2)] = rd.ReadFloat();
            m.ReactionsModifyLCombByPitch[c] = rd.ReadBoolean();
            m.ReactionsDeflectionArray[lc12(c, 1)] = rd.ReadFloat();
            m.ReactionsDeflectionArray[lc12(c, 2)] = rd.ReadFloat();
            m.ReactionsCantDeflectionLimit[c] = rd.ReadFloat();
            m.ReactionsApplyLoadsToOtherMembers[c] = rd.ReadBoolean();
            for (int load = 1; load <= 15; ++load) {
                m.ReactionMultiplier[rectMult(load, c, LA_Xaxis_)] = rd.ReadFloat();
                m.ReactionMultiplier[rectMult(load, c, LA_Yaxis_)] = rd.ReadFloat();
            }
        }
    }

    m.PrintToSched = rd.ReadBoolean();
    m.PrintToComps = rd.ReadBoolean();
    m.XSectPath = rd.ReadString();
    m.XSectFName = rd.ReadString();
    m.Bearing = rd.ReadString();
    m.BitMap = rd.ReadString();
    m.MemberLocation = readSmallInt(rd);
    m.ApplyAditionalPointLoad = rd.ReadBoolean();
    m.CalculatedOkXAxis = rd.ReadBoolean();
    m.CalculatedOkYAxis = rd.ReadBoolean();
    m.CalculationQuerry = rd.ReadBoolean();
    m.DateMarkAdded = rd.ReadDateTime();
    m.DateMarkLastEdited = rd.ReadDateTime();
    m.MarkDeisgnMethod = readSmallInt(rd);
    m.Lumora_Timber_List_File = rd.ReadString();
    m.DisplayOnScheduleNumber = rd.ReadString();
    m.MemberRotation = rd.ReadFloat();
    m.MarkDeleted = rd.ReadBoolean();
    m.topRestraintMark = rd.ReadString();
    m.bottomRestraintMark = rd.ReadString();
    m.topRestraintSource = rd.ReadChar();
    m.bottomRestraintSource = rd.ReadChar();
    m.SpacingY = rd.ReadInteger();
    m.IsColumn = rd.ReadBoolean();
    m.NaturalFrequencyFactors = rd.ReadString();
    m.CrossingStr = rd.ReadString();
    m.Show_f_F_inSchedule = rd.ReadBoolean();
    m.ApplyRibbonPlate = rd.ReadBoolean();
    m.Maxf_F = rd.ReadFloat();
    m.Maxf_FFrom = rd.ReadString();
    m.MaxDynamics = rd.ReadFloat();
    m.MaxDeflection = rd.ReadFloat();
    m.MaxDeflectionFrom = rd.ReadString();
    m.mat = rd.ReadChar();

    if (m.mat == u'T') {
        TTimberRecord& t = m.TimberRecord;
        t.Depth = rd.ReadInteger();
        t.Width = rd.ReadInteger();
        t.NumberOf = rd.ReadInteger();
        t.Grade = rd.ReadString();
        t.Timber = rd.ReadString();
        t.CrossDepth_ = rd.ReadInteger();
        t.CrossWidth_ = rd.ReadInteger();
        t.CrossSpacing_ = rd.ReadInteger();
        t.CrossLocation_ = rd.ReadInteger();
        t.CrossGrade_ = rd.ReadString();
        t.CheckDynamics_ = rd.ReadBoolean();
        t.ConnectionName = rd.ReadString();
        t.EMC = rd.ReadInteger();
        t.StructuralApplication = rd.ReadInteger();
        t.DuctHole = rd.ReadString();
        t.RoundHole = rd.ReadString();
        t.SquareHole = rd.ReadString();
        t.PoleShaved = rd.ReadBoolean();
        t.numCant = readSmallInt(rd);
        t.NotchDepth = rd.ReadFloat();
        t.NotchLength = rd.ReadInteger();
        t.NotchLocation = rd.ReadString();
        t.SupportingMemberGrade = rd.ReadString();
        t.FaciaDepth = rd.ReadString();
        t.FaciaWidth = rd.ReadString();
        t.FaciaGrade = rd.ReadString();
        t.Treated = rd.ReadBoolean();
        t.TreatementClass = rd.ReadInteger();
    } else if (m.mat == u'S') {
        TSteelRecord& s = m.SteelRecord;
        s.SectionName = rd.ReadString();
        s.SectSize = rd.ReadString();
        s.SectGrade = rd.ReadString();
        s.NumberOf = rd.ReadInteger();
        const qint32 a = readCount(rd, 4, "additional plate");
        for (int col = 1; col <= a; ++col)
            for (int i = 1; i <= 6; ++i)
                s.AdditionalSect[i][col] = rd.ReadInteger();
        const qint32 b = readCount(rd, 4, "additional section");
        for (int i = 1; i <= b; ++i) {
            SteelSect& sect = s.AdditionalSteelSect[i];
            sect.SectionName = rd.ReadString();
            sect.SectSize = rd.ReadString();
            sect.SectGrade = rd.ReadString();
            sect.X = rd.ReadInteger();
            sect.Y = rd.ReadInteger();
            sect.Flip = rd.ReadInteger();
            sect.RotateXAxis = rd.ReadInteger();
        }
        for (int i = 1; i <= 10; ++i) {
            s.WebStiffners[1][i] = rd.ReadInteger();
            s.WebStiffners[2][i] = rd.ReadInteger();
        }
        s.AlwaysUseWebStiffners = rd.ReadBoolean();
        s.WebDepth = rd.ReadInteger();
        s.WebThick = rd.ReadInteger();
        s.InternalWebStiffners = rd.ReadString();
        for (double* v : {&s.OverRideKt, &s.OverRideKl, &s.OverRideKr, &s.OverRideBM, &s.SpareOverRide2,
                          &s.SpareOverRide3, &s.SpareOverRide4, &s.SpareOverRide5, &s.SpareOverRide6,
                          &s.SpareOverRide7, &s.SpareOverRide8, &s.SpareOverRide9, &s.SpareOverRide10})
            *v = rd.ReadFloat();
    }

    // files of older versions kept the crossing member in the timber record
    if (m.CrossingStr.isEmpty()) {
        if (m.mat == u'T') {
            const TTimberRecord& t = m.TimberRecord;
            m.CrossingStr = QString::number(t.CrossDepth_) + u' ' + QString::number(t.CrossWidth_) + u' '
                + QString::number(t.CrossSpacing_) + u' ' + QString::number(t.CrossLocation_) + u' '
                + t.CrossGrade_;
            if (m.NaturalFrequencyFactors.isEmpty())
                m.NaturalFrequencyFactors = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0");
            m.NaturalFrequencyFactors += t.CheckDynamics_ ? QStringLiteral(" 1") : QStringLiteral(" 0");
        } else {
            m.CrossingStr = QStringLiteral("0");
        }
    }
}

namespace {

bool isDashMark(const QString& name)
{
    return name.contains(u'-');
}

QString openErrorText(const QString& file)
{
    return QStringLiteral("An error occured while opening ") + file
        + QStringLiteral("\nData has not been fully loaded.\nto Ignore last Mark, save and try again");
}

// Opens the file for the reading routines; a damaged header is reported as
// the opening error.
bool openForReading(MemberFileImage& image, MaterialCodeTypeSet mct, const QString& path, const QString& name,
                    const MessageHost& host, bool& refused)
{
    switch (image.open(mct, path, name, host, refused)) {
    case MemberFileImage::OpenResult::Opened:
        return true;
    case MemberFileImage::OpenResult::Failed:
        newkelvrawerr::KELVRAShowMessage(openErrorText(image.file()), host.application, host.screen);
        return false;
    default:
        return false;
    }
}

} // namespace

QString CheckCurrentAxis(const TLoadArray& loads, int count)
{
    QString result;
    const int n = qBound(0, count, TLoadArray::High);
    for (int i = 1; i <= n; ++i) {
        const QString& magnitude = loads[i].LR_Magnitude;
        // reactions carry their one-character number after the tag, axial
        // loads none
        for (const auto& [tag, skip] : {std::pair{QStringLiteral("R>"), 3}, std::pair{QStringLiteral("A>"), 2}}) {
            QString text = magnitude;
            while (text.contains(tag)) {
                QString prefix, reference, rest;
                GetReactStr(text, tag, prefix, reference, rest);
                result += reference.mid(skip) + u' ';
                text = rest;
            }
        }
    }
    return result;
}

void GetReactStr(const QString& input, const QString& tag, QString& prefix, QString& reference, QString& rest)
{
    const qsizetype at = input.indexOf(tag);
    prefix = at > 0 ? input.left(at) : QString();
    const QString remaining = at >= 0 ? input.mid(at) : input;
    static const QString ends = QStringLiteral("+-*/@')");
    // the tag itself is not searched for an end character
    qsizetype end = -1;
    for (qsizetype i = at >= 0 ? tag.size() : 0; i < remaining.size(); ++i) {
        if (ends.contains(remaining[i])) {
            end = i;
            break;
        }
    }
    reference = end >= 0 ? remaining.left(end) : remaining;
    rest = end >= 0 ? remaining.mid(end) : QString();
}

void MoveItemInList(QStringList* list, int from, int to)
{
    if (!list || from < 0 || from >= list->size())
        return;
    const QString item = list->takeAt(from);
    list->insert(qBound(0, to, static_cast<int>(list->size())), item);
}

bool CirculiarReference(const QString& X, const QString& Y, const QStringList& pairs, QString& path)
{
    path.clear();
    QString y = Y;
    // the chain of first pairs holds no circle of its own; the bound only
    // guards against a damaged pair list
    for (qsizetype step = 0; step <= pairs.size(); ++step) {
        const QString prefix = y + u' ';
        const auto it = std::find_if(pairs.begin(), pairs.end(),
                                     [&](const QString& p) { return p.startsWith(prefix); });
        if (it == pairs.end())
            return false;
        path += y + QStringLiteral(", ");
        const QString z = it->mid(prefix.size());
        if (z == X) {
            path += X;
            return true;
        }
        y = z;
    }
    return false;
}

bool SetStringListinCalculationOrder(QStringList& M, QStringList& R, QStringList* p1, QStringList* p2,
                                     QStringList* p3, const MessageHost& host)
{
    const int n = static_cast<int>(M.size());
    QStringList pairs;
    const auto moveAll = [&](int from, int to) {
        for (QStringList* l : {&M, &R, p1, p2, p3})
            if (l && l->size() == n)
                MoveItemInList(l, from, to);
    };
    // every move adds a pair; the bound keeps a damaged file from looping
    const qsizetype maxMoves = static_cast<qsizetype>(n) * n + 16;
    int i = 0;
    while (i < n) {
        const QStringList words = R[i].split(u' ', Qt::SkipEmptyParts);
        const int wc = static_cast<int>(words.size());
        bool restart = false;
        int j = 0;
        bool moved = false;
        while (j < wc) {
            const QString& w = words[j];
            const int index = static_cast<int>(M.indexOf(w));
            if (index <= i) {
                if (moved) {
                    restart = true;  // the last word needs no move: start over at i
                    break;
                }
                ++j;
                continue;
            }
            QString chain;
            if (CirculiarReference(M[i], w, pairs, chain)) {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("A circuliar loading condition was found (i.e. Reaction 1 from B1 is applied to "
                                   "B2, while Reaction 2 from B2 is applied to B1).\nCheck the actions from one "
                                   "member to another for the following list of members: \n")
                        + chain,
                    host.application, host.screen);
                return false;
            }
            if (pairs.size() >= maxMoves)
                return false;
            pairs.append(M[i] + u' ' + w);
            const QString wName = w;
            moveAll(index, i);
            for (int d = 1;; ++d) {
                const int k = static_cast<int>(M.indexOf(wName + u'-' + QString::number(d)));
                if (k < 1)
                    break;
                moveAll(k, i + d);
            }
            moved = true;
            j = wc - 1;
        }
        if (!restart)
            ++i;
    }
    return true;
}

bool GetAllMarks(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host,
                 bool& refused, bool reportCircularity, bool withSizes, int orderMode, QStringList* scheduleNumbers,
                 QStringList* references, QStringList* status, QStringList* descriptions, QStringList* marks,
                 const QString& dataBasePath)
{
    MemberFileImage image;
    if (!openForReading(image, mct, path, name, host, refused))
        return false;

    QStringList ownReferences, ownMarks, dates;
    if (!references && orderMode == OrderForCalculation)
        references = &ownReferences;
    if (!marks)
        marks = &ownMarks;
    for (QStringList* l : {scheduleNumbers, references, status, descriptions, marks})
        if (l)
            l->clear();

    bool ok = true;
    auto work = KELVRAcompconstants::CreateBeamDetails();
    QString scheduleNumber;
    int k = 0;
    try {
        while (image.next(*work)) {
            ++k;
            const TBeamDetails& m = *work;
            if (m.MarkDeleted)
                continue;
            const QString markName = m.BM_Mark.toQString();
            marks->append(markName);
            dates.append(QString::number(m.DateMarkLastEdited, 'f', 8) + u';' + markName);
            if (descriptions)
                descriptions->append(withSizes ? SetSizeString(mct, m, dataBasePath) + QStringLiteral(", ")
                                                     + m.Description
                                               : m.Description);
            if (status)
                status->append(m.CalculationQuerry ? QStringLiteral("2")
                                                   : (m.CalculatedOkXAxis ? QStringLiteral("0") : QStringLiteral("1")));
            if (scheduleNumbers) {
                // a dash mark is listed under the number of the mark before it
                if (!isDashMark(markName))
                    scheduleNumber = m.DisplayOnScheduleNumber;
                scheduleNumbers->append(m.PrintToSched ? scheduleNumber : QStringLiteral("-1"));
            }
            if (references)
                references->append(CheckCurrentAxis(m.LoadData.XLoadArray, m.LoadData.NumberOfLoadsX) + u' '
                                   + CheckCurrentAxis(m.LoadData.YLoadArray, m.LoadData.NumberOfLoadsY));
        }
    } catch (const TKXReadError& e) {
        if (image.trailingData()) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("The member file ") + image.file() + QStringLiteral(" is damaged: ") + e.message()
                    + QStringLiteral(".\nOnly the counted marks are listed, and the file will not be saved over."),
                host.application, host.screen);
        } else {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("[1] An error has occured while reading mark data ") + work->BM_Mark.toQString()
                    + QStringLiteral(" @ Item ") + QString::number(k + 1) + QStringLiteral(" of a possible ")
                    + QString::number(image.count())
                    + QStringLiteral("\nThe erroneous member data will be omitted and may need to be re-entered"),
                host.application, host.screen);
        }
        ok = false;
    }

    try {
        switch (orderMode) {
        case OrderByName:
            KelvraCompString::SetStringListInOrder(*marks, scheduleNumbers, references, status, descriptions);
            break;
        case OrderForCalculation:
            if (!SetStringListinCalculationOrder(*marks, *references, scheduleNumbers, status, descriptions, host)
                && reportCircularity) {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("A circuliar loading condition was found (i.e. Reaction 1 from B1 is applied to "
                                   "B2, while Reaction 2 from B2 is applied to B1). Check all loading conditions."),
                    host.application, host.screen);
            }
            break;
        case OrderByLastEdit:
            KelvraCompString::SetStringListInOrderByDateTime(dates, *marks, scheduleNumbers, references, status,
                                                             descriptions);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // an ordering that cannot be done leaves the file order
    }
    return ok;
}

bool LoadMemberData(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host,
                    bool showError, const QString& mark, TBeamDetails& record)
{
    MemberFileImage image;
    bool refused = false;
    if (!openForReading(image, mct, path, name, host, refused))
        return false;
    try {
        while (image.next(record)) {
            if (!record.MarkDeleted && record.BM_Mark.toQString() == mark)
                return true;
        }
    } catch (const TKXReadError&) {
        if (showError)
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("[3] An error has occured reading in mark ") + mark,
                                             host.application, host.screen);
    }
    return false;
}

FindResult FindLiveMark(MaterialCodeTypeSet mct, const QString& path, const QString& fileName,
                        const MessageHost& host, const QString& mark, TBeamDetails& record)
{
    MemberFileImage image;
    bool refused = false;
    if (!openForReading(image, mct, path, fileName, host, refused))
        return FindResult::Unopened;
    try {
        while (image.next(record))
            if (!record.MarkDeleted && record.BM_Mark.toQString() == mark)
                return FindResult::Found;
    } catch (const TKXReadError&) {
        return FindResult::ReadError;
    }
    return FindResult::Missing;
}

FindResult ForEachLiveMark(MaterialCodeTypeSet mct, const QString& path, const QString& fileName,
                           const MessageHost& host, const std::function<void(const TBeamDetails&)>& visit)
{
    MemberFileImage image;
    bool refused = false;
    if (!openForReading(image, mct, path, fileName, host, refused))
        return FindResult::Unopened;
    auto record = KELVRAcompconstants::CreateBeamDetails();
    try {
        while (image.next(*record))
            if (!record->MarkDeleted)
                visit(*record);
    } catch (const TKXReadError&) {
        return FindResult::ReadError;
    }
    return FindResult::Found;
}

double CombinationOfMark(const TBeamDetails& m, bool axial, int r, int c, TAppliedCombinationValues& values)
{
    if (c < intlcFirst || c > intlcLast || (!axial && (r < 1 || r > 10)))
        return 0.0;
    if (!m.AppliedApplyLoadsToOtherMembers[c]) {
        values.Heading.clear();
        return 0.0;
    }
    values.Heading = m.AppliedLoadCombHeading[c];
    values.CantDeflectionLimit = m.AppliedCantDeflectionLimit[c];
    values.DeflectionRatio = m.AppliedDeflectionArray[lc12(c, 2)];
    values.DeflectionLimit = m.AppliedDeflectionArray[lc12(c, 1)];
    values.K1LimitState = m.AppliedK1[lc12(c, 1)];
    values.K1WorkingStress = m.AppliedK1[lc12(c, 2)];
    values.Factor3Other = m.AppliedLoadModFactors[3][c][2];
    values.Factor3Dead = m.AppliedLoadModFactors[3][c][1];
    values.Factor2Other = m.AppliedLoadModFactors[2][c][2];
    values.Factor2Dead = m.AppliedLoadModFactors[2][c][1];
    values.Factor1Other = m.AppliedLoadModFactors[1][c][2];
    values.Factor1Dead = m.AppliedLoadModFactors[1][c][1];
    return axial ? -m.ElasticAxialLoad[c] : m.GravityElasticReacts[r][c];
}

namespace {

double fromOtherMark(MaterialCodeTypeSet mct, const QString& mark, const QString& requestingMember,
                     TAppliedCombinationValues& values, const MessageHost& host, const QString& fileName,
                     const QString& path, bool warn, int r, int c, bool axial)
{
    if (c < intlcFirst || c > intlcLast || (!axial && (r < 1 || r > 10)))
        return 0.0;
    auto work = KELVRAcompconstants::CreateBeamDetails();
    switch (FindLiveMark(mct, path, fileName, host, mark, *work)) {
    case FindResult::Unopened:
        return 0.0;
    case FindResult::ReadError:
        newkelvrawerr::KELVRAShowMessage(
            (axial ? QStringLiteral("An error has occured while retrieving axial load data for ")
                   : QStringLiteral("An error has occured while retrieving reaction data for "))
                + mark + u'.',
            host.application, host.screen);
        return 0.0;
    case FindResult::Missing:
        if (warn)
            newkelvrawerr::KELVRAShowMessage(
                (axial ? QStringLiteral("Warning. The axial loads for mark ")
                       : QStringLiteral("Warning. The reactions for mark "))
                    + mark + QStringLiteral(" could not be found on the file.\nCheck the loading patterns for member ")
                    + requestingMember,
                host.application, host.screen);
        return 0.0;
    case FindResult::Found:
        break;
    }
    return CombinationOfMark(*work, axial, r, c, values);
}

} // namespace

double GetReactFromfile(MaterialCodeTypeSet mct, const QString& mark, const QString& requestingMember,
                        TAppliedCombinationValues& values, const MessageHost& host, const QString& fileName,
                        const QString& path, bool warn, int r, int c)
{
    return fromOtherMark(mct, mark, requestingMember, values, host, fileName, path, warn, r, c, false);
}

double GetAxialFromfile(MaterialCodeTypeSet mct, const QString& mark, const QString& requestingMember,
                        TAppliedCombinationValues& values, const MessageHost& host, const QString& fileName,
                        const QString& path, bool warn, int c)
{
    return fromOtherMark(mct, mark, requestingMember, values, host, fileName, path, warn, 1, c, true);
}

bool SaveMemberData(MaterialCodeTypeSet mct, const QString& path, const QString& name, const MessageHost& host,
                    TBeamDetails& S, bool* written, bool eightBitStrings)
{
    if (written)
        *written = false;
    const QString markName = S.BM_Mark.toQString();
    const TDateTime now = DateTimeValue::fromDateTime(QDateTime::currentDateTime());
    const TDateTime today = DateTimeValue::fromDate(QDate::currentDate());

    // the default models ("KelvraCompModel.SYS") belong to the older
    // family, whose texts are 8-bit
    const bool eightBit = eightBitStrings || name.contains(QLatin1String(".SYS"), Qt::CaseInsensitive);
    MemberFileImage image;
    bool refused = false;
    const MemberFileImage::OpenResult opened = image.open(mct, path, name, host, refused);
    if (opened == MemberFileImage::OpenResult::Missing) {
        // a new member file holding S is started; no file was rewritten,
        // so the result is false
        S.DateMarkAdded = today;
        S.DateMarkLastEdited = today;
        const bool made = MemberFileWriting::replaceFile(
            image.file(), MemberFileWriting::header(1) + MemberFileWriting::encodeMark(S, eightBit), host);
        if (written)
            *written = made;
        return false;
    }
    auto work = KELVRAcompconstants::CreateBeamDetails();
    QString reason;
    if (opened == MemberFileImage::OpenResult::Refused)
        reason = QObject::tr("it could not be brought to the current version");
    else if (opened == MemberFileImage::OpenResult::Failed)
        reason = image.error();
    else if (!image.readAll(*work))
        reason = image.trailingData()
            ? image.error()
            : QObject::tr("mark %1 of %2: %3").arg(image.failedAt()).arg(image.count()).arg(image.error());
    if (!reason.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(MemberFileWriting::refusedSaveText(image.file(), reason), host.application,
                                         host.screen);
        return false;
    }

    const QList<MemberFileImage::Record>& records = image.records();
    bool exists = false;
    for (const MemberFileImage::Record& r : records)
        exists = exists || (!r.deleted && r.name == markName);

    // unchanged records are copied as runs of bytes straight from the file read
    const int n = static_cast<int>(records.size());
    const qint32 count = n + (exists ? 0 : 1);
    const QByteArray header = MemberFileWriting::header(count);
    QByteArray encoded;
    QList<QByteArrayView> pieces{header};
    int runStart = 0;
    const auto endRun = [&](int last) {
        pieces.append(image.recordRange(runStart, last));
        runStart = last + 1;
    };
    if (exists) {
        S.DateMarkLastEdited = now;
        encoded = MemberFileWriting::encodeMark(S, eightBit);
        for (int i = 0; i < n; ++i) {
            if (!records[i].deleted && records[i].name == markName) {
                endRun(i - 1);
                pieces.append(encoded);
                runStart = i + 1;
            }
        }
        endRun(n - 1);
    } else {
        S.DateMarkAdded = today;
        S.DateMarkLastEdited = now;
        encoded = MemberFileWriting::encodeMark(S, eightBit);
        // X-n goes after X-(n-1), X-1 after X; without its predecessor, at the end
        int after = n - 1;
        if (isDashMark(markName)) {
            const qsizetype dash = markName.indexOf(u'-');
            const QString base = markName.left(dash);
            const int number = KelvraCompString::Str_to_Int(markName.mid(dash + 1));
            const QString predecessor = number == 1 ? base : base + u'-' + QString::number(number - 1);
            for (int i = 0; i < n; ++i) {
                if (!records[i].deleted && records[i].name == predecessor) {
                    after = i;
                    break;
                }
            }
        }
        endRun(after);
        pieces.append(encoded);
        endRun(n - 1);
    }
    const bool rewritten = MemberFileWriting::replaceFile(image.file(), pieces, host);
    if (written)
        *written = rewritten;
    return rewritten;
}

QString SetTimberNameStr(const QString& timber, const QString& grade, bool gradeFirst)
{
    if (timber.compare(grade, Qt::CaseInsensitive) == 0)
        return grade;
    return gradeFirst ? grade + u' ' + timber : timber + u' ' + grade;
}

QString SetSizeString(MaterialCodeTypeSet mct, const TBeamDetails& mark, const QString& dataBasePath)
{
    if (mark.mat == u'T') {
        const TTimberRecord& t = mark.TimberRecord;
        if (t.Timber.isEmpty())
            return QStringLiteral("No section selected");
        if (KelvraCompTimber::GetTimberRoundTimber(mct, dataBasePath, t.Timber))
            return QString::number(t.Depth) + u'-' + QString::number(t.Width) + u' '
                + SetTimberNameStr(t.Timber, t.Grade, true);
        QString text = KelvraCompTimber::GetTimberManufactured(mct, dataBasePath, t.Timber)
            ? SetTimberNameStr(t.Timber, t.Grade, false)
            : QString::number(t.Depth) + u'x' + QString::number(t.Width) + u' '
                + SetTimberNameStr(t.Timber, t.Grade, true);
        if (t.NumberOf > 1)
            text = QString::number(t.NumberOf) + u'/' + text;
        return text;
    }
    if (mark.mat == u'S' && !mark.SteelRecord.SectionName.isEmpty()) {
        const TSteelRecord& s = mark.SteelRecord;
        QString text = s.SectSize + u' ' + s.SectGrade + u' ' + s.SectionName;
        if (s.NumberOf > 1)
            text = QString::number(s.NumberOf) + u'/' + text;
        return text;
    }
    return QStringLiteral("No section selected");
}

} // namespace KelvraCompMemberDataTransfer

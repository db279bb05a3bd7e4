#pragma once

#include "core/controls/KELVRACreateWindowUnit.h"
#include "core/load/Kelvraatyp.h"
#include "core/load/LoadEngineContext.h"
#include "core/load/LoadLists.h"
#include "engine/timber/KelvraCompTimbIBeamModule.h"

#include <QString>
#include <QStringList>

#include <memory>

class TDynamicLoadData;
class TKelvracompData;
class TSteelProp;
class TTimberProp;

// The loads of one axis applied along the member: member data and design
// values, spans and calculation points, pitch variables, wind, restraints,
// birdsmouth notches at cantilever supports, I-beam web holes, all loads at
// all points through the load engine, then the support reactions and axial
// loads of every combination stored on the member.
namespace LoadApplication {

// What one axis is applied with; nothing is owned.
struct ApplyInput {
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    TKelvracompData* CompData = nullptr;
    TSteelProp* SteelProp = nullptr;
    TTimberProp* TimberProp = nullptr;
    int Axis = 1;                      // 1 X, 2 Y; anything else is X
    bool Design = true;
    bool DesignInLimitState = false;
    bool LLDefOnly = false;
    bool CalcBearing = false;
    bool UseHalfLay = false;
    bool ReverseRestraints = false;
    bool ImportFrame = false;
    bool FrameLoadsTapered = false;
    QString DataBaseSystemPath;
    QString SpanText;
    TKelvraApplication* Application = nullptr;
    const TKelvraScreen* Screen = nullptr;
};

// The records of the axis, replaced here.
struct AxisRecords {
    std::unique_ptr<TMemData>* MemData = nullptr;
    std::unique_ptr<TResData>* ResData = nullptr;
    std::unique_ptr<ContSpanRec>* ContSpans = nullptr;
    std::unique_ptr<TCalcLoadReduct>* LoadReduct = nullptr;
    VariablesArray* DesignValues = nullptr;
    TCurLoadList* Loads = nullptr;
    NotchList* Notches = nullptr;
    PointList* Points = nullptr;
    WorkStressRec* BasicWS = nullptr;
    TDynamicLoadData* ThisAxisLoadData = nullptr;
    TDynamicLoadData* OtherAxisLoadData = nullptr;
    KelvraCompTimbIBeamModule::THoleTable* HolePositions = nullptr;
    LoadEngineContext* Engine = nullptr;
};

bool ApplyTheLoads(const ApplyInput& in, AxisRecords& rec, bool& HolePositionsSet, bool& Halted,
                   bool& ReportHolePositions);

// A birdsmouth notch over a cantilever support (CantileverLength and
// Location in mm). A notch deeper than a third of the member asks whether
// to cut it to a third; Yes stores that depth on the member, No gives false.
bool SetUpNotchData(NotchList& Notches, const TMemData& MemData, TKelvracompData& CompData, int Spacing,
                    int CantileverLength, int Location, TKelvraApplication* Application,
                    const TKelvraScreen* Screen);

// A stored reaction is refreshed when the new one moves by more than
// 0.05 kN, or 5 % of the new value up to 0.2 kN.
bool ReactionDifferent(double Old, double New);

// Each pitch-dependent width or spacing variable named in a magnitude is
// replaced by its value text ("NAME value" lines).
void ReplacePitchVariables(TCurLoadList& Loads, const QStringList& PitchVariables);
QString ReplacePitchVariablesInText(const QString& Text, const QStringList& PitchVariables);

// True, with Name taken off the front of Text, when Text starts with Name.
bool IsFunc(const QString& Name, QString& Text);

// Stores the reactions of every combination and, about X (then Y on top),
// the axial loads at the member's end on the member.
void StoreReactionsAndAxials(LoadEngineContext& Engine, TKelvracompData& CompData, const TMemData& MemData,
                             const TDynamicLoadData& LoadData, const PointList& Points, int Axis,
                             bool DesignInLimitState);

} // namespace LoadApplication

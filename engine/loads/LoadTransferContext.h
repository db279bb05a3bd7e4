#pragma once

#include "core/load/Kelvraatyp.h"
#include "model/member/MessageHost.h"

#include <QString>

#include <optional>

class TKelvracompData;
class LoadModelMarks;
class ReferencedMembers;

// What one gravity and lateral transfer of a member shares between its
// routines: the member, the design method, the pitch text, the job's load
// model and the folders. Made by the transfer, handed down by reference.
struct LoadTransferContext {
    TKelvracompData* CompData = nullptr;
    MaterialCodeTypeSet MaterialCodeType = mct_Australia;
    bool LimitState = false;
    QString DType1 = QStringLiteral("PS1"); // strength combinations
    QString DType2 = QStringLiteral("PS1"); // serviceability combinations
    int StrengthType = 1;                   // design type of the strength factors
    int ServiceType = 1;
    QString DeflectionProfile;
    QString PitchText;                      // empty for an unpitched member
    const LoadModelMarks* LoadModel = nullptr;
    QString DataBaseSystemPath;
    QString LastDataPath;
    QString LastFileName;
    MessageHost Host;
    int CurrentElement = 0;
    // the settings' axial-reactions-positive-down switch; read from the
    // program folder's settings the first time an axial reference needs it
    std::optional<bool> AxialReactsPosDown;
    ReferencedMembers* References = nullptr; // other members' results, read once each

    void SetDesignMethod(bool limitState)
    {
        LimitState = limitState;
        DType1 = limitState ? QStringLiteral("LS1") : QStringLiteral("PS1");
        DType2 = limitState ? QStringLiteral("LS2") : QStringLiteral("PS1");
        StrengthType = limitState ? 2 : 1;
        ServiceType = limitState ? 3 : 1;
    }
};

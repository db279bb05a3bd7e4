#pragma once

#include "dialogs/SuiteProgramHandOver.h"

#include <QObject>
#include <QString>

class TDesignData;
class TKelvracompData;
class TLumoraClientdata;
class TLumoraSystemData;

namespace DesignMainFunctionUnit {

class DesignMainView;

// The hand-over to the connection selector for a bracket of the current
// mark, through the suite's hand-over helper, which also watches the
// selector's process.
class ConnectionSelectorWait : public QObject {
    Q_OBJECT
public:
    explicit ConnectionSelectorWait(QObject* Parent = nullptr);

    SuiteProgramHandOver HandOver;
    // Set once the selector has finished, until the return takes it.
    bool Finished = false;
    bool Answered = false;
};

// The three size values of "BracketsLink.Dta", from the timber panel shown
// on the layout in use: the I-beam depth (0 for solid timber, 200 when
// neither panel is shown), the width of one member times the number of
// members, and that number.
int GetBracketTimberDepth(const DesignMainView& View, const QString& SystemPath, const TLumoraClientdata& ClientData);
int GetBracketTimberWidth(const DesignMainView& View, const QString& SystemPath, const TLumoraClientdata& ClientData);
int GetBracketNumberOf(const DesignMainView& View);

// Writes "BracketsLink.Dta" (section "Program": Design, ReactUp, ReactDown,
// TimberDepth, TimberWidth, LastFilePath, LastFileName, other keys of an
// older file kept), deletes an old "SelectedConnect.dta" and starts the
// connection selector. Started: the window is disabled and
// RunningConnection set. A selector that cannot start is reported with the
// starter's missing-program message, the request file is deleted and the
// window stays enabled.
bool RunConnectionSelector(TDesignData& Mark, const TLumoraSystemData& SystemData, const QString& SystemPath,
                           const TLumoraClientdata& ClientData, DesignMainView& View, ConnectionSelectorWait& Wait);

// The return from the selector, run by the window's one-second timer while
// RunningConnection is set. False while the selector runs. Then the window
// is enabled again; when the selector answered, the bracket of
// "SelectedConnect.dta" (section "1": key "1" the name, key "2" its index,
// default 1) goes into the mark and the mark is designed. A selector that
// ended without removing its request answered nothing: its request and any
// answer are deleted and the mark keeps its bracket.
bool ConnectionSelectorReturn(ConnectionSelectorWait& Wait, TDesignData& Mark, TKelvracompData& Model,
                              const QString& SystemPath, const TLumoraSystemData& SystemData,
                              const TLumoraClientdata& ClientData, DesignMainView& View);

} // namespace DesignMainFunctionUnit

#pragma once

#include "model/jobs/LumoraProgramConstants.h"
#include "model/takeoff/TakeoffOutputs.h"

#include <QString>
#include <QStringList>

class TLumoraSystemData;

// Shows the members whose timber has an updated replacement and asks
// whether to take the replacements. The job and client dialogs install one
// for the life of the program; tests script it.
class UpdatedTimberChooser {
public:
    virtual ~UpdatedTimberChooser() = default;
    // The list is the chooser's to change: the decisions it holds on true
    // are what the job applies.
    virtual bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString& SystemPath,
                                      MaterialCodeTypeSet MaterialCodeType,
                                      const TLumoraSystemData* LumoraSystemData) = 0;
};

// The installed chooser (not owned), or nullptr; installing gives back the
// previous one.
UpdatedTimberChooser* updatedTimberChooser();
UpdatedTimberChooser* setUpdatedTimberChooser(UpdatedTimberChooser* chooser);
// Through the installed chooser; without one nobody can accept, so the
// updates are declined (false).
bool ShowUpdatedTimberDlg(TUpDatedTimberRecordArray& List, const QString& SystemPath,
                          MaterialCodeTypeSet MaterialCodeType, const TLumoraSystemData* LumoraSystemData);

// What a caller of the job reader asks of the reading and of the work done
// once the files are read. The default asks only for what every load
// does: the end-blocking upgrade question and the removal of the autosave
// files.
struct TakeoffLoadFinish {
    // Folders, settings, client data and material code type; the takeoff
    // settings are needed for the layouts and the schedule rebuild. The
    // walls and the sub-floor read their wall types from the two database
    // folders.
    TakeoffOutputContext Context;
    // A canvas was given to lay out joists and sheets on.
    bool Layouts = false;
    // The walls, elements and sub-floor are read without deriving skins,
    // design data or layouts from them, and no layout is run afterwards.
    bool LoadDataOnly = false;
    // A wall type missing from the wall-type tables is reported while the
    // job is read.
    bool Showerror = false;
    QStringList* AllMarkList = nullptr;
    bool CheckUpdatedTimbers = false;
    bool CheckSizesAreOK = false;
    // The client's state for the updated-timber rules.
    int ClientState = 0;
};

// The texts of the finishing step.
inline constexpr const char* CutToLengthBlockingQuestion =
    "Cut To Length Blocking is now set as part of the joist end condition.\n"
    "Do you wish (where applicable) to set the end blocking to cut to length blocking?";
inline constexpr const char* UnsuitableSizesMessage =
    "There are sizes unsuitable in this job. Pressing the re-calculate button will re-calculate all marks and "
    "check that the selected sizes are ok.";

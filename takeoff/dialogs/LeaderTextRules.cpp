/*
 * Moves a leader's text, font and show flag between the job's text data and a Values copy, with
 * the arrow ratio held in the settings instead. The text data's getters and setters take no mark
 * or floor, so load and store must first select the leader with SetLeader.
 */
#include "takeoff/dialogs/LeaderTextRules.h"

#include "model/settings/TakeoffSystemDataClass.h"
#include "model/takeoff/TTakeOffTextData.h"
#include "model/takeoff/TTakeoffData.h"

#include <algorithm>
#include <cmath>

namespace LeaderTextRules {

double clampArrowRatio(double Ratio)
{
    // std::clamp would pass NaN straight through, and infinity would become 1.5; both give the
    // neutral 1.0 instead.
    if (!std::isfinite(Ratio))
        return 1.0;
    return std::clamp(Ratio, MinArrowRatio, MaxArrowRatio);
}

bool load(TTakeoffData& Job, const TTakeoffSystemdata& Settings, int Mark, int Floor, Values& Out)
{
    TTakeOffTextData& texts = Job.GetTextData();
    if (!texts.SetLeader(Mark, Floor))
        return false;
    Out.text = texts.GetLeaderText_();
    texts.GetFont(Out.font);
    Out.showLeader = texts.GetShowLeader();
    Out.arrowRatio = clampArrowRatio(Settings.GetArrowRatio());
    return true;
}

bool store(TTakeoffData& Job, TTakeoffSystemdata& Settings, int Mark, int Floor, const Values& In)
{
    TTakeOffTextData& texts = Job.GetTextData();
    // Leaving here keeps the settings' ratio unchanged too.
    if (!texts.SetLeader(Mark, Floor))
        return false;
    texts.PutLeaderText(In.text);
    texts.PutShowLeader(In.showLeader);
    texts.PutFont(In.font);
    Settings.PutArrowRatio(clampArrowRatio(In.arrowRatio));
    return true;
}

void cancel(TTakeoffData& Job, int Mark, int Floor, bool NewLeader)
{
    if (NewLeader)
        Job.GetTextData().DeleteLeader(Mark, Floor);
}

QString appendNoteReference(const QString& Text, const QString& NoteName)
{
    return Text + u'~' + NoteName + u'~';
}

} // namespace LeaderTextRules

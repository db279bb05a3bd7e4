#pragma once

#include "core/files/KXFont.h"

#include <QString>

class TTakeoffData;
class TTakeoffSystemdata;

// The leader text dialog without its window: what it shows of a leader and
// what OK and Cancel do to it.
namespace LeaderTextRules {

constexpr double MinArrowRatio = 0.5;
constexpr double MaxArrowRatio = 1.5;

struct Values {
    QString text;
    KXFont font;
    bool showLeader = false;
    double arrowRatio = 1.0;
};

// The leader of that mark on the floor and the settings' arrow ratio;
// false when the floor has no such leader.
bool load(TTakeoffData& Job, const TTakeoffSystemdata& Settings, int Mark, int Floor, Values& Out);
// Text, show flag and font into the leader, the arrow ratio (kept within
// its range) into the settings; false when the leader has gone.
bool store(TTakeoffData& Job, TTakeoffSystemdata& Settings, int Mark, int Floor, const Values& In);
// A new leader goes again when its dialog is cancelled.
void cancel(TTakeoffData& Job, int Mark, int Floor, bool NewLeader);
// The note reference appended at the end of the text, without a blank.
QString appendNoteReference(const QString& Text, const QString& NoteName);
double clampArrowRatio(double Ratio);

} // namespace LeaderTextRules

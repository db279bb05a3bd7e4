#pragma once

#include <QChar>
#include <QPoint>
#include <QString>

// What the move line dialog makes of the keys typed while it is open: an
// offset "dx,dy", an angle and a distance "angle distance", or an arrow key
// and a distance.
class MoveLineRules {
public:
    QString typed;     // shown as typed
    QString direction; // the arrow and a blank; empty when none
    int angle = 0;     // of the direction, in degrees

    // "-" and digits are always taken, "," only without a direction,
    // backspace takes the last character off; anything else is ignored.
    void typeChar(QChar c);
    void typeBlank() { typed += u' '; }
    // An arrow key (Qt key code) sets the direction while at most one word
    // and no "," have been typed; true when the key was taken.
    bool arrowKey(int key);

    struct Result {
        bool error = false;
        QString message; // shown when error
        QPoint offset;   // whole millimetres
    };
    Result accept() const;
};

// Typed input of the plan editor: keys, direction arrows, pairs, lengths,
// counts and distances.

#include "takeoff/editor/TPlanEditorState.h"

#include "core/load/newkelvrapars.h"
#include "core/maths/KelvraCompMath.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/TTakeoffData.h"

#include <QtGlobal>

#include <cmath>

// Looks the key up in a fixed table and gives its arrow and an angle in degrees, counted
// anticlockwise from +X. The four corner keys give the diagonals, so Page Up is 45 and End is 225.
// Arrow and Angle are written on a match alone; on false they keep what the caller put in them.
bool TPlanEditorState::directionKey(int Key, QChar& Arrow, int& Angle)
{
    struct Direction {
        int key;
        char16_t arrow;
        int angle;
    };
    static constexpr Direction table[] = {
        {Qt::Key_PageUp, u'\u2197', 45}, {Qt::Key_PageDown, u'\u2198', 315}, {Qt::Key_End, u'\u2199', 225},
        {Qt::Key_Home, u'\u2196', 135},  {Qt::Key_Left, u'\u2190', 180},     {Qt::Key_Up, u'\u2191', 90},
        {Qt::Key_Right, u'\u2192', 0},   {Qt::Key_Down, u'\u2193', 270},
    };
    for (const Direction& d : table) {
        if (d.key == Key) {
            Arrow = QChar(d.arrow);
            Angle = d.angle;
            return true;
        }
    }
    return false;
}

namespace {

// The value of a typed formula before it is made whole; 0 when it gives none.
double typedValue(const QString& Text)
{
    // The parser reports the kind of its first result in the first letter of NumType, and that
    // letter decides whether the value is read from IV or RV, both at index 1. NumType is tested
    // for being empty first because at(0) needs a character.
    ParseResultRec result;
    const VariablesArray variables{};
    if (newkelvrapars::expand(Text.trimmed(), variables, result, false) < 1 || result.NumType.isEmpty())
        return 0.0;
    return result.NumType.at(0).toUpper() == u'I' ? double(result.IV[1]) : result.RV[1];
}

} // namespace

// Returns the first field whose value is out of range, or an empty string when all of them fit.
// The fields are cut the way typedPair cuts them: at commas if there is one, otherwise at blanks.
// Real results are tested here before EvaluateTypedNumber rounds them to an int, since afterwards
// the excess could no longer be seen.
QString TPlanEditorState::TooLargeField(const QString& Text)
{
    const QStringList fields = Text.contains(u',') ? Text.split(u',') : Text.simplified().split(u' ');
    for (const QString& field : fields) {
        const double value = typedValue(field);
        // A NaN compares false with everything, so the range test by itself would let it through.
        if (!std::isfinite(value) || std::abs(value) > MaxTypedValue)
            return field.trimmed();
    }
    return QString();
}

// Returns the part of the text that does not parse to exactly one value, or an empty string when
// all of it can be read. Too many parts make the whole text the culprit: "45 2400 7" has three
// words and "1,2,3" has two commas, and both come back entire.
QString TPlanEditorState::UnreadableField(const QString& Text)
{
    // A text without a comma is one value or an angle and a length: a third
    // blank-separated word would be left unread.
    if ((!Text.contains(u',') && KelvraCompString::WordCnt(Text) > 2) || Text.count(u',') > 1)
        return Text.simplified();
    const QStringList fields = Text.contains(u',') ? Text.split(u',') : Text.simplified().split(u' ');
    for (const QString& f : fields) {
        const QString field = f.trimmed();
        if (field.isEmpty())
            continue; // an empty field reads as 0, as it always has
        ParseResultRec result;
        const VariablesArray variables{};
        if (newkelvrapars::expand(field, variables, result, false) != 1)
            return field;
    }
    return QString();
}

// Gives the words that error messages use for what is being typed. The array prompts are looked at
// before the mode, because a post array has its own question at each step. The reference point is
// a co-ordinate like others, so it leaves the switch and is named by the tests below.
QString TPlanEditorState::TypedFieldName() const
{
    const bool arrayInput = Mode == dmPostArray || (Mode == dmPostArea && PostAreaClosed);
    if (arrayInput) {
        switch (ArrayPrompt) {
        case TArrayPrompt::Columns:
            return QStringLiteral("number of columns");
        case TArrayPrompt::Rows:
            return QStringLiteral("number of rows");
        case TArrayPrompt::ColumnSpacing:
            return QStringLiteral("distance between columns");
        case TArrayPrompt::RowSpacing:
            return QStringLiteral("distance between rows");
        case TArrayPrompt::ReferencePoint:
            break;
        }
    }
    if (Mode == dmOffset)
        return QStringLiteral("offset distance");
    if (AwaitingFirstPoint || Mode == dmMove || Mode == dmMovePoints)
        return QStringLiteral("co-ordinate");
    return QStringLiteral("length or co-ordinate");
}

// Turns a formula into whole millimetres or a count: an integer result is taken as it is, a real
// one is rounded. The result 0 stands both for a typed zero and for text that gives no value, so
// callers cannot tell these apart. enterPressed therefore turns unreadable text away before this
// is called.
int TPlanEditorState::EvaluateTypedNumber(const QString& Text)
{
    ParseResultRec result;
    const VariablesArray variables{};
    if (newkelvrapars::expand(Text.trimmed(), variables, result, false) < 1 || result.NumType.isEmpty())
        return 0;
    if (result.NumType.at(0).toUpper() == u'I')
        return result.IV[1];
    return KelvraCompMath::RoundReal(result.RV[1]);
}

// Collects characters into TypedInput; nothing is evaluated until enterPressed. While KeyPreview
// is off the key is dropped, at most with a hint.
void TPlanEditorState::keyPress(QChar Key)
{
    if (!KeyPreview) {
        // with no command a co-ordinate typed would be lost without a word:
        // the prompt says where it should go
        if (Mode == dmNone && (Key.isDigit() || QStringLiteral(",-+").contains(Key)))
            host.setHint(QString::fromLatin1(NoCommandTakesTypingHint), QString());
        return;
    }
    if (Key == QChar(0x1B)) {
        escape();
        return;
    }
    if (Key == QChar(0x08)) {
        // With nothing typed this asks for left(-1), which gives the whole string, here still
        // empty, so no guard is needed.
        setInput(TypedInput.left(TypedInput.size() - 1));
        ShowDrawingHint();
        return;
    }
    // enterPressed reads this flag, clears it and ignores that one call.
    if (Key == u' ')
        BlankTyped = true;
    // Every character is shown as typed, a stray letter or period too:
    // Enter refuses a text holding one (refusedCharacterMessage), where
    // leaving it out would read "12x,0" as 12,0 and "2.5" as 25.
    if (Key.isPrint())
        setInput(TypedInput + Key);
    ShowDrawingHint();
}

// Scans the text for the first character that the present prompt does not take and builds the
// message about it; an empty result means that all characters are accepted. Counts take digits
// alone, so "2*3" is refused at the "*", while a spacing takes it as a sum. Commas and blanks pass
// just where a pair makes sense, which keeps pairs out of the count and spacing prompts.
QString TPlanEditorState::refusedCharacterMessage(const QString& Text) const
{
    const bool arrayInput = Mode == dmPostArray || (Mode == dmPostArea && PostAreaClosed);
    const bool counts = arrayInput && (ArrayPrompt == TArrayPrompt::Columns || ArrayPrompt == TArrayPrompt::Rows);
    const bool distances =
        arrayInput && (ArrayPrompt == TArrayPrompt::ColumnSpacing || ArrayPrompt == TArrayPrompt::RowSpacing);
    const QString taken = counts      ? QStringLiteral("0123456789")
                          : distances ? QStringLiteral("*+-/0123456789")
                                      : QStringLiteral(" *+,-/0123456789");
    for (QChar c : Text) {
        if (taken.contains(c))
            continue;
        const QString accepted = counts      ? QStringLiteral("digits only")
                                 : distances ? QStringLiteral("whole millimetres, with + - * / for sums")
                                             : QStringLiteral("whole millimetres, with a comma or a blank between X "
                                                              "and Y and + - * / for sums");
        return QStringLiteral("The %1 \"%2\" cannot be read: \"%3\" is not part of a number. Type %4.")
            .arg(TypedFieldName(), Text.trimmed(), QString(c), accepted);
    }
    return QString();
}

// Handles the keys that are commands and not text. Escape, Delete and Enter work whether or not
// KeyPreview is on; Shift and the direction keys need it.
void TPlanEditorState::keyDown(int Key)
{
    if (Key == Qt::Key_Shift && KeyPreview) {
        ShiftHeld = true;
        return;
    }
    if (Key == Qt::Key_Escape) {
        escape();
        return;
    }
    if (Key == Qt::Key_Delete) {
        // Without a selection the key does nothing, so deleteSelection is not called with nothing
        // to delete.
        if (SelectedLine >= 0 || SelectedLeader >= 0 || SelectedDimension >= 0 || MultiSelection)
            deleteSelection();
        return;
    }
    if (Key == Qt::Key_Backspace) {
        // Passed on as the control character, so that erasing follows the same KeyPreview rule as
        // typing.
        keyPress(QChar(0x08));
        return;
    }
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        enterPressed();
        return;
    }
    QChar arrow;
    int angle = 0;
    // A direction has to be chosen before the length. Once something is typed these keys are
    // ignored, so the direction cannot change halfway through a number. The angle then waits in
    // DirectionAngle until enterPressed uses or clears it.
    if (KeyPreview && TypedInput.isEmpty() && directionKey(Key, arrow, angle)) {
        DirectionAngle = angle;
        host.setDirectionLabel(QString(arrow) + QLatin1Char(' '));
    }
}

// Does not ask for KeyPreview as keyDown does: if typing is switched off while Shift is held, the
// flag must still fall when the key is released.
void TPlanEditorState::keyUp(int Key)
{
    if (Key == Qt::Key_Shift)
        ShiftHeld = false;
}

// Checks the typed text and hands it on. The tests run from characters to size to syntax, and the
// first that fails shows its message, clears the input and returns, leaving a chosen direction in
// place for the next try. Text that passes goes to typedPair, to the current array prompt or to
// typedSingle. Empty text passes the tests too and counts as the single value 0.
void TPlanEditorState::enterPressed()
{
    if (BlankTyped) {
        // A blank also presses the focused button: that press is not Enter.
        BlankTyped = false;
        return;
    }
    const QString text = TypedInput;
    const QString refused = refusedCharacterMessage(text);
    if (!refused.isEmpty()) {
        message(refused);
        setInput(QString());
        ShowDrawingHint();
        return;
    }
    const QString tooLarge = TooLargeField(text);
    if (!tooLarge.isEmpty()) {
        // it would wrap to some small length no one typed
        message(QStringLiteral("The number %1 is too large for a plan. Values of up to %2 mm can be typed.")
                    .arg(tooLarge)
                    .arg(MaxTypedValue));
        setInput(QString());
        ShowDrawingHint();
        return;
    }
    const QString unreadable = UnreadableField(text);
    if (!text.trimmed().isEmpty() && !unreadable.isEmpty()) {
        message(QStringLiteral("The %1 \"%2\" cannot be read: \"%3\" is not a number or a sum of numbers.")
                    .arg(TypedFieldName(), text.trimmed(), unreadable));
        setInput(QString());
        ShowDrawingHint();
        return;
    }
    // A comma makes a pair only if something follows it: "1200,300" and ",300" are pairs, while
    // "1200," is the single value 1200. Without a comma, two words make a pair, as in "45 2400".
    const bool pair = (text.contains(u',') && !text.section(u',', 1, 1).trimmed().isEmpty())
        || KelvraCompString::WordCnt(text) == 2;
    // Set when the input did not suit the command and a message said so. The direction arrow and
    // its angle then survive for the next entry.
    bool stopped = false;
    if (pair) {
        if (Mode == dmOffset) {
            message(QStringLiteral("When offsetting an element, you only need to enter the perpendicular distance."));
            stopped = true;
        } else if (Modifier == pmTrackAlongLine) {
            message(TrackStep == 1   ? QStringLiteral("Select a line to track along first.")
                    : TrackStep == 2 ? QStringLiteral("Select either end of the selected line to track from.")
                                     : QStringLiteral("When tracking along the line, you only need to enter the "
                                                      "distance to move along the line."));
            stopped = true;
        } else {
            typedPair(text);
        }
    } else {
        if (Mode == dmMovePoints) {
            message(QStringLiteral("When moving points you must specify an X and Y value, seperated by a comma."));
            stopped = true;
        } else {
            const bool arrayInput = Mode == dmPostArray || (Mode == dmPostArea && PostAreaClosed);
            if (arrayInput && ArrayPrompt != TArrayPrompt::ReferencePoint) {
                // The value is stored before it is tested. A refused one does no more than show
                // the message, because without NextArrayPrompt the same question stays open and
                // the next entry overwrites it.
                const int value = EvaluateTypedNumber(text);
                switch (ArrayPrompt) {
                case TArrayPrompt::Columns:
                    ArrayColumns = value;
                    if (value > 0)
                        NextArrayPrompt();
                    else
                        message(QStringLiteral("The number of columns must be equal to or greater than 1"));
                    break;
                case TArrayPrompt::Rows:
                    ArrayRows = value;
                    if (value > 0)
                        NextArrayPrompt();
                    else
                        message(QStringLiteral("The number of rows must be equal to or greater than 1"));
                    break;
                case TArrayPrompt::ColumnSpacing:
                    ColumnSpacing = value;
                    // A negative spacing is accepted and runs the array the other way; 0 would put
                    // the columns on top of each other.
                    if (value != 0)
                        NextArrayPrompt();
                    else
                        message(QStringLiteral("The distance between columns can not be 0"));
                    break;
                case TArrayPrompt::RowSpacing:
                    RowSpacing = value;
                    if (value != 0)
                        NextArrayPrompt();
                    else
                        message(QStringLiteral("The distance between rows can not be 0"));
                    break;
                case TArrayPrompt::ReferencePoint:
                    break;
                }
            } else if (arrayInput) {
                // a single value is no reference point
            } else if (Modifier == pmTrackAlongLine && TrackStep != 3) {
                // A distance along the line means something at step 3 alone, once the line and the
                // end to start from are chosen.
                message(TrackStep == 1 ? QStringLiteral("Select a line to track along first.")
                                       : QStringLiteral("Select either end of the selected line to track from."));
                stopped = true;
            } else {
                typedSingle(text);
            }
        }
    }
    // The text is used up whether it was accepted or not. The direction is dropped below unless
    // the entry was stopped, so it serves one length and the next segment starts without it.
    setInput(QString());
    if (!stopped) {
        host.setDirectionLabel(QString());
        DirectionAngle.reset();
    }
    ShowDrawingHint();
}

// Works out an offset from the two values and gives it to whichever operation is waiting. Two
// words without a comma are an angle in degrees and a length: "30 2000" gives 2000 * 0.866 = 1732
// and 2000 * 0.5 = 1000, so (1732, 1000). With a comma they are X and Y as typed.
void TPlanEditorState::typedPair(const QString& Text)
{
    QPoint offset;
    if (!Text.contains(u',') && KelvraCompString::WordCnt(Text) == 2) {
        const QStringList words = Text.simplified().split(u' ');
        const double angle = KelvraCompString::Str_to_Real(words.at(0));
        const int length = EvaluateTypedNumber(words.at(1));
        offset = QPoint(KelvraCompMath::RoundReal(KelvraCompMath::DCos(angle) * length),
                        KelvraCompMath::RoundReal(KelvraCompMath::DSin(angle) * length));
    } else {
        offset = QPoint(EvaluateTypedNumber(Text.section(u',', 0, 0)), EvaluateTypedNumber(Text.section(u',', 1, 1)));
    }
    // The track modifiers come before the mode, so that a pair typed during tracking moves the
    // tracked point and does not answer the command underneath.
    if (Modifier == pmTrackToStart || Modifier == pmTrackToEnd) {
        AcceptRelativePoint(offset);
    } else if (Mode == dmMove) {
        MoveSelection(offset);
    } else if (Mode == dmMovePoints) {
        // While the points are still being picked there is nothing settled to move, so the pair is
        // dropped.
        if (!MovePointsPicking)
            movePoints(offset);
    } else if (AwaitingFirstPoint) {
        // The first point of a run is given absolutely; a post or outlet
        // copy takes the pair as an offset from the copied element.
        StartPoint = offset;
        AcceptPoint(StartPoint, host.toScreen(StartPoint).x(), host.toScreen(StartPoint).y(), false);
    } else {
        AcceptRelativePoint(offset);
    }
}

// Uses one number as a distance; what it measures depends on the mode, and the order of the tests
// decides. A length needs a direction, which comes from a direction key if one was pressed and
// otherwise from where the pointer lies.
void TPlanEditorState::typedSingle(const QString& Text)
{
    // The part before the comma is taken so that "1200," reads as 1200.
    const int value = EvaluateTypedNumber(Text.section(u',', 0, 0));
    // Tested before any mode, so Enter with nothing typed, or a typed 0, finishes the operation.
    if (value == 0) {
        EndDrawingOperation();
        return;
    }
    if (Mode == dmOffset) {
        OffsetDistance = value;
        // The distance is all that is typed for an offset, so key input is switched off both here
        // and in the host; the two must agree.
        KeyPreview = false;
        host.setKeyPreview(false);
        return;
    }
    if (Modifier == pmTrackAlongLine) {
        alongLineDistance(value);
        return;
    }
    if (AwaitingFirstPoint) {
        message(QStringLiteral("Enter a start X and Y co-ordinate"));
        return;
    }
    if (DirectionAngle) {
        AcceptRelativePoint(QPoint(KelvraCompMath::RoundReal(KelvraCompMath::DCos(*DirectionAngle) * value),
                                   KelvraCompMath::RoundReal(KelvraCompMath::DSin(*DirectionAngle) * value)));
        return;
    }
    const QPoint pointer = host.pointerPosition();
    const QPoint last = lastScreenPoint();
    const int dX = pointer.x() - last.x();
    const int dY = pointer.y() - last.y();
    // The longer of the two pointer distances picks the axis, and a tie goes to X. With the last
    // point at (300, 200) and the pointer at (320, 90), dX is 20 and dY is -110: the pointer is
    // above, so 1500 becomes the offset (0, 1500).
    if (std::abs(dX) < std::abs(dY))
        AcceptRelativePoint(QPoint(0, dY < 0 ? value : -value)); // screen Y runs downwards
    else
        AcceptRelativePoint(QPoint(dX < 0 ? -value : value, 0)); // on the last point: towards +X
}

// Adds the offset to StartPoint and commits the segment between them, except in move mode, where
// the offset itself is what counts. The plan is enlarged first if the new end lies outside it.
void TPlanEditorState::AcceptRelativePoint(const QPoint& Offset)
{
    if (Mode == dmMove) {
        MoveSelection(Offset);
        return;
    }
    const QPoint q = StartPoint + Offset;
    TTakeoffData& job = host.job();
    if (q.x() > job.GetExtentX() || q.x() < job.GetMinX() || q.y() > job.GetExtentY() || q.y() < job.GetMinY()) {
        // Each limit is the outer one of the old limit and the new point, so the sides that were
        // not crossed stay put. With a right limit of 10000, a point at X 12000 moves that limit
        // to 12000 and leaves the left one alone.
        job.PutExtentXY_(std::max(q.x(), job.GetExtentX()), std::max(q.y(), job.GetExtentY()),
                         std::min(q.x(), job.GetMinX()), std::min(q.y(), job.GetMinY()));
        host.rescale();
    }
    CommitSegment(StartPoint, q);
    // Tracking to an end needs the point just reached, so it is kept apart from the segment.
    if (Modifier == pmTrackToEnd)
        TrackEndPoint = q;
}

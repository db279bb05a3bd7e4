/*
 * Checks a member's loads and converts lists of ten UDL values between comma text and edit boxes.
 * CheckLoads first settles the cases that don't use the load table, then gathers the variable
 * values once and runs the X rows and the Y rows through CheckCurrentAxis, which evaluates the
 * magnitudes with the formula parser. The load factors come last, after the loads themselves have
 * passed. BreakUDLString and CombineUDLString are opposites, and the latter validates each box
 * before joining. Failures are reported by message and by return value.
 */
#include "legacy/KelvracompInputDialogs/KelvraSetLoads.h"

#include "core/controls/newkelvrawerr.h"
#include "core/load/newkelvrapars.h"
#include "core/text/KelvraCompString.h"
#include "model/member/TKelvracompData.h"

#include <QStringView>

#include <algorithm>

namespace KelvracompInputDialogs {

namespace {

using KelvraCompString::Strip;

// Highest row number read for one axis. Rows are numbered from 1, so a load array must be
// indexable from 1 to 100.
constexpr int kRowsPerAxis = 100;

bool blankText(const QString& text)
{
    return Strip(u'A', u' ', text).isEmpty();
}

// The blank-separated words of a text.
QList<QStringView> wordsOf(const QString& text)
{
    // The words are views into the caller's text, which must stay alive and unchanged while they
    // are used.
    QList<QStringView> words;
    const QStringView all(text);
    qsizetype start = -1;
    // Runs one step past the end so that a word at the very end is closed too; the size test comes
    // first and keeps all[i] in range. "SU 5  7" gives "SU", "5" and "7": the second blank finds
    // no open word and adds nothing.
    for (qsizetype i = 0; i <= all.size(); ++i) {
        const bool blank = i == all.size() || all[i] == u' ';
        if (blank && start >= 0) {
            words.append(all.mid(start, i - start));
            start = -1;
        } else if (!blank && start < 0) {
            start = i;
        }
    }
    return words;
}

// The variable values that the load formulas of one member read here.
VariablesArray loadVariables(const TKelvracompData& CompData)
{
    VariablesArray values;
    // Everything starts at 1.0, so a variable without a value here doesn't turn a product into
    // zero and get its row refused.
    values.fill(1.0);
    double longest = 1.0;
    // Held in a named variable because wordsOf returns views into it; a temporary would be gone
    // before the loop reads them.
    const QString spans = CompData.GetBM_lengthXAxis();
    for (const QStringView word : wordsOf(spans))
        longest = std::max(longest, static_cast<double>(KelvraCompString::Str_to_Int(word.toString())));
    // The longest span counts, and never less than 1: "4000 6000" gives 6000, an empty text 1.
    values[spn] = longest;
    // A spacing of 0 means the 1.0 stays, for the same reason.
    if (CompData.GetSpacing() != 0)
        values[spc] = CompData.GetSpacing();
    // The member's variable entries are numbered from 1 to 18. Codes outside the two ranges are
    // skipped and never used as an index. A value of 0 is copied as it is, so a formula multiplied
    // by it will be refused.
    for (int i = 1; i <= 18; ++i) {
        const int code = CompData.GetVariableArrayCode(i);
        if ((code >= lw0 && code <= larea) || (code >= lw4 && code <= ls8))
            values[code] = CompData.GetVariableArrayvalue(i);
    }
    return values;
}

// One axis of the load table, checked row by row.
class CheckCurrentAxis
{
public:
    // Keeps references to the load data and the values, so both must outlive the checker.
    CheckCurrentAxis(bool showMessages, bool skipCompleteness, const TVeroziZadiData& loadData,
                     const VariablesArray& values, TKelvraApplication* application, const TKelvraScreen* screen)
        : m_show(showMessages), m_skipCompleteness(skipCompleteness), m_loadData(loadData), m_values(values),
          m_application(application), m_screen(screen)
    {
    }

    // Goes on after a bad row, so one run reports the bad rows of the whole axis. Found is only
    // ever set to true, never cleared; the caller has to start it at false.
    bool operator()(int Count, const TLoadArray& Rows, bool& Found, const QString& AxisText)
    {
        m_axisText = AxisText;
        bool ok = true;
        // Bounds a count that doesn't fit the array: -1 becomes 0 and no row is read, 250 becomes
        // 100.
        const int rows = std::clamp(Count, 0, kRowsPerAxis);
        for (int r = 1; r <= rows; ++r) {
            if (!checkRow(r, Rows[r], Found))
                ok = false;
        }
        return ok;
    }

private:
    void tell(const QString& text) const
    {
        if (m_show)
            newkelvrawerr::KELVRAShowMessage(text, m_application, m_screen);
    }
    // Returns false so that a check can report and leave in a single return statement.
    bool fail(const QString& text) const
    {
        tell(text);
        return false;
    }
    // The axis text brings its own leading blank: row 3 reads "3 about the X-Axis".
    QString at(int r) const { return QString::number(r) + m_axisText; }

    // Result 1 of a formula word, or false when the word does not evaluate.
    bool evaluate(QStringView word, double& first) const
    {
        ParseResultRec result;
        // A return of 0 from expand means failure, and first is then left untouched.
        if (newkelvrapars::expand(word, m_values, result, false) == 0)
            return false;
        first = newkelvrapars::GetRealResult(1, result);
        return true;
    }
    // False both for a word that doesn't evaluate and for one that gives 0, which is why
    // zeroMessage names both causes.
    bool nonZero(QStringView word) const
    {
        double first = 0.0;
        return evaluate(word, first) && first != 0.0;
    }
    QString zeroMessage(const TBeamLoads& row, int r) const
    {
        return QStringLiteral("The Magnitude ") + row.LR_Magnitude + QStringLiteral(" in row number ") + at(r)
            + QStringLiteral(" is invalid or returns a zero result.");
    }

    bool checkRow(int r, const TBeamLoads& row, bool& Found) const
    {
        // The order of tests below matters. Marks such as WIND, RLL, R> and A> are dealt with
        // before the parser sees the text, and only then does the number of words decide how the
        // magnitude is judged.
        const QString lc = row.LR_LCase.toQString();
        const QString type = row.LR_LType.toQString();
        // A blank row passes without setting Found, so gaps in the table are allowed while a table
        // of nothing but blank rows still counts as having no loads.
        if (blankText(lc + type + row.LR_Magnitude + row.LR_Locs))
            return true;
        Found = true;

        // A working copy that gets cut and altered; messages quote row.LR_Magnitude, the text as
        // entered.
        QString m = row.LR_Magnitude;
        QString bracket;
        newkelvrapars::GetSquareBracketString(m, bracket);
        // An apostrophe starts a remark that runs to the end: "5.5 'roof" leaves "5.5 ".
        const qsizetype remark = m.indexOf(u'\'');
        if (remark >= 0)
            m.truncate(remark);

        if (!m_skipCompleteness && !checkComplete(r, row, lc, type, m))
            return false;

        if (m.contains(u"WIND") && lc == u"A")
            return fail(QStringLiteral("The variable \"WIND\" can not be applied to all load combinations."));

        if (m.contains(u"RLL")) {
            if (lc == u"A")
                return fail(QStringLiteral("The variable \"RLL\" can not be applied to all load combinations."));
            // A "*" is taken as the sign that a width or area is given: "RLL*3" passes silently,
            // "RLL" brings the notice. The notice is no failure, and the row passes in both cases.
            if (!m.contains(u'*')) {
                // shown whether or not the caller asked for messages
                newkelvrawerr::KELVRAShowMessage(
                    type == u"U"
                        ? QStringLiteral("No load width has been defined for the RLL to act on.  KELVRAcomp will "
                                         "assume a width of 1 m.")
                        : QStringLiteral("No area has been defined for the RLL to act on.  KELVRAcomp will assume "
                                         "an area of 1.0 m2."),
                    m_application, m_screen);
            }
            return true;
        }

        // Loads taken from another member are judged by type and LC only; their formula isn't
        // evaluated here. If both marks occur, the reaction wording is used.
        if (m.contains(u"R>") || m.contains(u"A>")) {
            const bool reaction = m.contains(u"R>");
            if (type == u"U") {
                return fail(reaction
                                ? QStringLiteral("When applying a reaction load from another member, the \"TYPE\" of "
                                                 "load must be a point load (\"P\"), axial load (\"A\") or Moment "
                                                 "(\"M\"). This is in error in row number ")
                                      + at(r)
                                : QStringLiteral("When applying an axial load from another member, the \"TYPE\" of "
                                                 "load must be a point load (\"P\"), axial load (\"A\") or Moment "
                                                 "(\"M\").  This is in error in row number ")
                                      + at(r));
            }
            if (lc != u"A" && lc != u"H" && lc != u"M") {
                const QString load = reaction ? QStringLiteral("a reaction load") : QStringLiteral("an axial load");
                return fail(QStringLiteral("When applying ") + load
                            + QStringLiteral(" from another member, the \"LC\" must be set to ALL \"A\".  This is in "
                                             "error in row number ")
                            + at(r));
            }
            return true;
        }

        // The parser reads WIND as 0 (the calculation puts the wind pressure
        // in its place first); here it counts 1.0 like the other variables.
        m.replace(QLatin1String("WIND"), QLatin1String("1"), Qt::CaseSensitive);
        // These views point into m, so m must not be changed below.
        const QList<QStringView> words = wordsOf(m);
        if (words.size() == 1) {
            if (!nonZero(words.front()))
                return fail(zeroMessage(row, r));
            return true;
        }
        // No word is left, for instance when the magnitude was a remark alone and the completeness
        // tests were skipped.
        if (words.size() < 2)
            return true;

        // Several values make a trapezoid, and 0 is a fair value at one of its ends, so the words
        // only have to evaluate: "0 5" is accepted. The first bad word ends the loop, but the
        // locations are still tested, so a row can give two messages.
        if (type == u"U") {
            bool ok = true;
            for (const QStringView word : words) {
                double first = 0.0;
                if (!evaluate(word, first)) {
                    tell(QStringLiteral("The Magnitude ") + row.LR_Magnitude + QStringLiteral(" in row number ")
                         + at(r) + QStringLiteral(" is invalid result."));
                    ok = false;
                    break;
                }
            }
            const int locations = KelvraCompString::WordCnt(row.LR_Locs);
            // One location fewer than values is needed: "2 4 2" needs two. Two values may also go
            // with an empty location text.
            const bool enough = locations >= words.size() - 1 || (words.size() == 2 && row.LR_Locs.isEmpty());
            if (!enough) {
                tell(QStringLiteral("There is not enough locations to produce the trapeziod load \"")
                     + row.LR_Magnitude + QStringLiteral(" in row number ") + at(r) + u'.');
                ok = false;
            }
            return ok;
        }

        if (type == u"P" || type == u"A" || type == u"M") {
            const QStringView mode = words.front();
            // Accepts exactly AU, AF, SU and SF, in capitals.
            const bool modeWord = mode.size() == 2 && (mode[0] == u'A' || mode[0] == u'S')
                && (mode[1] == u'U' || mode[1] == u'F');
            if (!modeWord) {
                const QString loads
                    = type == u"M" ? QStringLiteral("multiple moments") : QStringLiteral("multiple point loads");
                return fail(QStringLiteral("When applying ") + loads
                            + QStringLiteral(" the first entry in the magnitude must be a 2 character word, with the "
                                             "first character to be either \"A\" or \"S\" and the 2nd character to "
                                             "be either \"U\" or \"F\""));
            }
            // Starts at 1 to pass over the mode word: in "SU 5 7" the values 5 and 7 are tested,
            // and each must be other than 0.
            for (qsizetype k = 1; k < words.size(); ++k) {
                if (!nonZero(words[k]))
                    return fail(zeroMessage(row, r));
            }
            return true;
        }

        // Reached only when completeness was skipped, since checkComplete refuses types other than
        // U, P, A and M.
        for (const QStringView word : words) {
            if (!nonZero(word))
                return fail(zeroMessage(row, r));
        }
        return true;
    }

    // The tests that only a load table meant for a calculation must pass.
    bool checkComplete(int r, const TBeamLoads& row, const QString& lc, const QString& type, const QString& m) const
    {
        static const QStringList cases = {
            QStringLiteral("A"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
            QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
            QStringLiteral("9"), QStringLiteral("10"), QStringLiteral("H"), QStringLiteral("M"),
        };
        if (blankText(lc))
            return fail(QStringLiteral("No LC has been entered in row number ") + at(r));
        // Tested ahead of the list, where "1" is missing, so that the user is told to write "A"
        // instead of getting the general message.
        if (lc == u"1") {
            return fail(QStringLiteral("The LC in row number ") + at(r)
                        + QStringLiteral(" must be applied to all load combinations.\nReplace \"1\" with \"A\"."));
        }
        if (!cases.contains(lc))
            return fail(QStringLiteral("The LC in row number ") + at(r) + QStringLiteral(" must be A,2,3,4,5,6,7,8"));
        if (type != u"U" && type != u"P" && type != u"A" && type != u"M")
            return fail(QStringLiteral("The Type in row number ") + at(r) + QStringLiteral(" must be U,P,A or M"));
        const QString source = row.LR_UDLVarible.toQString();
        // A row that takes its values from a default list needs that list to hold something.
        if (source == u"UDL1" && blankText(m_loadData.DefaultUdl1)) {
            return fail(QStringLiteral("Default UDL 1 has been used in row ") + at(r)
                        + QStringLiteral(" but no values have been entered for this UDL."));
        }
        if (source == u"UDL2" && blankText(m_loadData.DefaultUdl2)) {
            return fail(QStringLiteral("Default UDL 2 has been used in row ") + at(r)
                        + QStringLiteral(" but no values have been entered for this UDL."));
        }
        // Here m has already lost its remark, so a remark alone counts as no magnitude.
        if (blankText(m))
            return fail(QStringLiteral("No Magnitude has been entered in row number ") + at(r));
        return true;
    }

    bool m_show;
    bool m_skipCompleteness;
    const TVeroziZadiData& m_loadData;
    const VariablesArray& m_values;
    TKelvraApplication* m_application;
    const TKelvraScreen* m_screen;
    QString m_axisText;
};

// The first combination whose factor the member gives as 0, with its message.
bool checkFactors(bool ShowMessages, bool DesignInLimitState, const TKelvracompData& CompData,
                  TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    // True means the factor is exactly 0, which stands for "not set", and that the message has
    // been given. Method 1 is permissible stress, 2 strength and 3 serviceability; part 1 is dead
    // load and 2 live load.
    const auto unset = [&](int method, int lc, int part) {
        if (CompData.GetUserDefinedLoadModFactors(method, lc, part) != 0.0)
            return false;
        if (ShowMessages) {
            const QString kind = part == 1 ? QStringLiteral("Dead") : QStringLiteral("Live");
            const QString set = method == 1   ? QStringLiteral(" for Permissible Stress has not been set.")
                                : method == 2 ? QStringLiteral(" for Limit State Strength has not been set.")
                                              : QStringLiteral(" for Limit State Servicibility has not been set.");
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("The load modifacation factor for ") + kind
                                                 + QStringLiteral(" Loads for Load Combination ")
                                                 + QString::number(lc) + set,
                                             Application, Screen);
        }
        return true;
    };
    for (int i = intlcFirst; i <= intlcLast; ++i) {
        if (DesignInLimitState) {
            // The || chain stops at the first unset factor, so a single message appears. With i =
            // 1 only (3, 1, 1) is tested; with i = 2 it is (2, 2, 2), (3, 2, 1) and (3, 2, 2) in
            // that order.
            if ((i > 1 && unset(2, i, 2)) || unset(3, i, 1) || (i > 1 && unset(3, i, 2)))
                return false;
        } else {
            if (unset(1, i, 1) || (i > 1 && unset(1, i, 2)))
                return false;
        }
    }
    return true;
}

} // namespace

bool CheckLoads(bool ShowMessages, bool SkipCompleteness, const TVeroziZadiData& LoadData, bool DesignInLimitState,
                const TKelvracompData& CompData, TKelvraApplication* Application, const TKelvraScreen* Screen)
{
    // Members with this load structure pass at once; neither table nor factors are looked at.
    if (CompData.GetUseKelvraDLDLoadStructure())
        return true;
    // With an imported frame the load table is not read. One non-blank frame load among the
    // combinations is enough, and the factors must still be set.
    if (CompData.GetImportFrame()) {
        bool anyChosen = false;
        for (int i = intlcFirst; i <= intlcLast && !anyChosen; ++i)
            anyChosen = !CompData.GetFrameLoads(i).trimmed().isEmpty();
        if (!anyChosen) {
            if (ShowMessages) {
                newkelvrawerr::KELVRAShowMessage(
                    QStringLiteral("You have not selected any loads from the frame file to be applied.  Select "
                                   "which loads that you wish to apply."),
                    Application, Screen);
            }
            return false;
        }
        return checkFactors(ShowMessages, DesignInLimitState, CompData, Application, Screen);
    }

    // Declared ahead of the checker, which holds a reference to it.
    const VariablesArray values = loadVariables(CompData);
    CheckCurrentAxis check(ShowMessages, SkipCompleteness, LoadData, values, Application, Screen);
    bool foundX = false;
    bool foundY = false;
    // A failure about the X-axis ends the check, so messages for the Y rows appear only once the X
    // rows pass.
    if (!check(LoadData.NumberOfLoadsX, LoadData.XLoadArray, foundX, QStringLiteral(" about the X-Axis")))
        return false;
    if (!check(LoadData.NumberOfLoadsY, LoadData.YLoadArray, foundY, QStringLiteral(" about the Y-Axis")))
        return false;
    // Without the completeness demand an empty table is acceptable and the factors aren't tested.
    if (SkipCompleteness)
        return true;
    // Blank rows count like no rows at all, and loads about one axis are enough.
    if ((LoadData.NumberOfLoadsX == 0 && LoadData.NumberOfLoadsY == 0) || (!foundX && !foundY)) {
        if (ShowMessages)
            newkelvrawerr::KELVRAShowMessage(QStringLiteral("No loads have been defined about either axis."),
                                             Application, Screen);
        return false;
    }
    return checkFactors(ShowMessages, DesignInLimitState, CompData, Application, Screen);
}

void BreakUDLString(const QString& UDLList, UDLBoxes& Boxes)
{
    // Fields are numbered from 1 and boxes from 0. A blank field becomes "0", as the second one
    // does in "5,,3", so that no box is left empty.
    for (int i = 0; i < 10; ++i) {
        Boxes[static_cast<std::size_t>(i)] = KelvraCompString::ExtractCommaWord(UDLList, i + 1);
        if (blankText(Boxes[static_cast<std::size_t>(i)]))
            Boxes[static_cast<std::size_t>(i)] = QStringLiteral("0");
    }
}

namespace {

// True when the box fails; the box is left in capitals, a blank one as "0".
bool CheckEditBox(QString& Box, int Index, bool ShowMessages)
{
    // Capitals come first because WIND and RLL are searched for case-sensitively further down.
    Box = Box.toUpper();
    bool number = false;
    // Only the flag is wanted: a plain number passes without going through the parser. Blank text
    // isn't a number and falls through to the next test.
    Box.toDouble(&number);
    if (number)
        return false;
    if (blankText(Box)) {
        Box = QStringLiteral("0");
        return false;
    }
    VariablesArray ones;
    // With every variable at 1.0 the parser serves to test whether the text can be read. The
    // outcome is judged by its error text, so a formula that yields 0 passes here, unlike in the
    // load table.
    ones.fill(1.0);
    ParseResultRec result;
    // WIND stands for the wind pressure, which the parser alone reads as 0
    QString formula = Box;
    formula.replace(QLatin1String("WIND"), QLatin1String("1"), Qt::CaseSensitive);
    newkelvrapars::expand(formula, ones, result, false);
    QString message;
    // A parser error takes precedence. The next two tests apply to value 1 alone: "RLL" there is
    // refused, while as value 2 it isn't stopped by them.
    if (!result.ParsErrMsg.isEmpty())
        message = QStringLiteral("The UDL value ") + Box + QStringLiteral(" is not a valid number or variable.");
    else if (Index == 1 && Box.contains(u"WIND"))
        message = QStringLiteral("The variable \"WIND\" can not be used as the first UDL number.");
    else if (Index == 1 && Box.contains(u"RLL"))
        message = QStringLiteral("The variable \"RLL\" can not be used as the first UDL number.");
    if (message.isEmpty())
        return false;
    if (ShowMessages)
        newkelvrawerr::KELVRAShowMessage(message);
    return true;
}

} // namespace

QString CombineUDLString(UDLBoxes& Boxes, bool& Err, bool ShowMessages)
{
    // Stops at the first failing box and returns an empty text with Err set, so callers should
    // look at Err. Boxes already passed keep their tidied text, those after the failure are
    // untouched.
    for (int i = 0; i < 10; ++i) {
        if (CheckEditBox(Boxes[static_cast<std::size_t>(i)], i + 1, ShowMessages)) {
            Err = true;
            return {};
        }
    }
    Err = false;
    // Ten fields are always joined: boxes "5", "" and "rll" at the front begin the result with
    // "5,0,RLL".
    QStringList fields(Boxes.begin(), Boxes.end());
    return fields.join(u',');
}

void SetLCHeadingLabels(const TKelvracompData& CompData, UDLBoxes& Labels)
{
    // Box i takes heading i + 1, the numbering that CheckEditBox uses for the values.
    for (int i = 0; i < 10; ++i)
        Labels[static_cast<std::size_t>(i)] = CompData.GetUserDefinedLoadCombHeading(i + 1, false);
}

} // namespace KelvracompInputDialogs

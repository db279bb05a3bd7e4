#pragma once

#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

// Hands a question over to another program of the suite: the caller writes
// the program's link file into the program folder, starts the program
// without waiting, and picks up the answer file that the program leaves.
// The helper watches the started program: it has answered when it removed
// its link file; a program that ended and left the link file behind has
// answered nothing, and the helper removes the stale link file itself.
class SuiteProgramHandOver : public QObject {
    Q_OBJECT
public:
    struct LinkKey {
        QString Section;
        QString Ident;
        QString Value;
    };

    explicit SuiteProgramHandOver(QObject* parent = nullptr);
    ~SuiteProgramHandOver() override;

    // Writes Keys into LinkFile (other keys of the file stay), deletes
    // AnswerFile, starts ExeName from SystemPath through the program starter
    // and watches it. A program that cannot be started removes the link
    // file again and gives false, with no message.
    bool Start(const QString& SystemPath, const QString& ExeName, const QString& LinkFile,
               const QList<LinkKey>& Keys, const QString& AnswerFile);

    // True from a successful start until the program has finished.
    bool Running() const { return m_running; }

    // One look at the program (the watch timer and the caller's repaints
    // call it): when the link file is gone, or the program ended, the
    // hand-over is over and Finished is signalled once.
    void Check();

    // The answer: the value of Section/Ident of the answer file, read once;
    // the file is deleted. None when there is no answer file.
    std::optional<QString> TakeIniAnswer(const QString& Section, const QString& Ident);
    // The values of several keys of Section, in the order of Idents, read
    // at once before the file is deleted.
    std::optional<QStringList> TakeIniAnswers(const QString& Section, const QStringList& Idents);

    // How often the running program is looked at (ms).
    static constexpr int WatchInterval = 250;

    // True when the process ProcessId (as a starter gave it) has ended;
    // false for 0, a process the starter could not tell.
    static bool ProcessEnded(qint64 ProcessId);

signals:
    // The program finished: Answered when it removed its link file itself.
    void Finished(bool Answered);

private:
    bool programEnded() const;

    QTimer m_watch;
    QString m_systemPath;
    QString m_linkFile;
    QString m_answerFile;
    qint64 m_processId = 0;
    bool m_running = false;
};

namespace SuiteProgramHandOverRoutines {

// The snow-load calculator's exchange files.
inline constexpr const char* SnowCalculatorExe = "Nevasko.exe";
inline constexpr const char* SnowRegionFile = "Countrycode.txt";
inline constexpr const char* SnowAnswerFile = "Nevasko.txt";
// The connection selector's.
inline constexpr const char* ConnectionsLinkFile = "BracketsLink.Dta";
inline constexpr const char* ConnectionsAnswerFile = "SelectedConnect.dta";

QString SnowCalculatorMissingMessage();

// Starts the snow-load calculator for the region of the material code and
// state number (TState number): writes "Countrycode.txt", deletes an old
// "Nevasko.txt"; false (with its message) when the calculator is missing,
// false without one when it could not be started.
// With ProcessId, the started calculator's process id is given there (0
// when the starter cannot tell), so that the caller can see it end.
bool StartSnowCalculator(const QString& SystemPath, MaterialCodeTypeSet MaterialCode, int StateNumber,
                         qint64* ProcessId = nullptr);

// The snow-load answer: the first line of "Nevasko.txt" as a number (0 for
// text that is not one), the file deleted; none while there is no answer.
std::optional<double> TakeSnowAnswer(const QString& SystemPath);

// Starts the connection selector ExeName ("LUMORACONNECTIONS.EXE") with
// "BracketsLink.Dta" (section "Program": "TakeOff" 1, "ReactUp" 0,
// "ReactDown" 0) through HandOver.
bool StartConnectionSelector(SuiteProgramHandOver& HandOver, const QString& SystemPath, const QString& ExeName);

// The bracket chosen: section "1" key "1" of "SelectedConnect.dta".
std::optional<QString> TakeConnectionAnswer(SuiteProgramHandOver& HandOver);

} // namespace SuiteProgramHandOverRoutines

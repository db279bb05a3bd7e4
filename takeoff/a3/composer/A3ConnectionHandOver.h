#pragma once

#include "dialogs/SuiteProgramHandOver.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// "Connection Detail..." of the Site Issue Plan composer: the I-joist
// details program is started with its link file, and the details chosen
// there come back in its answer file. While it runs the composer waits;
// the wait ends with the answer, or when the program ends without one.
class A3ConnectionHandOver : public QObject {
    Q_OBJECT
public:
    static inline const QString ProgramExe = QStringLiteral("LUMORASPANZA.EXE");
    static inline const QString LinkFile = QStringLiteral("ConnectionLink.Dta");
    static inline const QString AnswerFile = QStringLiteral("SelectedConnection.DTA");
    // How often the answer is looked for (ms).
    static constexpr int AnswerInterval = 1000;
    // Looks after the program removed its link file and before giving up
    // on an answer.
    static constexpr int LooksAfterLink = 3;

    explicit A3ConnectionHandOver(const QString& systemPath, QObject* parent = nullptr);

    // Deletes an old answer, writes the link file ("Program" "TakeOff=1")
    // and starts the program. A program that is missing or cannot start is
    // reported (its link file removed) and gives false.
    bool Start();
    bool Waiting() const { return m_waiting; }

    // One look for the answer (the timer's tick): when the answer file is
    // there its names are read, it is deleted and the wait ends.
    void Poll();

    // The values of section "Selected", keys "1", "2", ... up to the first
    // empty one.
    static QStringList ReadAnswer(const QString& file);

signals:
    // The details chosen (none when nothing was chosen); the wait is over.
    void Answered(const QStringList& names);
    // The wait is over, with or without an answer.
    void Ended();

private:
    void finish(bool answered, const QStringList& names);

    QString m_systemPath;
    SuiteProgramHandOver m_handOver;
    QTimer m_timer;
    bool m_waiting = false;
    bool m_programDone = false;
    int m_looksLeft = 0;
};

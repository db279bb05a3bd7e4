#pragma once

// A table of writers run on a disk that fills up part way: each save must
// say so, keep the old file byte for byte and leave no temporary file.
#include "testsupport/FullDisk.h"
#include "testsupport/ScriptedPrompts.h"
#include "testsupport/TestFolder.h"

#include <QDir>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace FullDiskWriters {

// What a save gave: its result (none for a routine that returns nothing)
// and the message it left, in lastError() or through the prompt handler.
struct Outcome {
    std::optional<bool> saved;
    QString message;
};

struct Writer {
    const char* name;
    // Lays the good file down through the writer itself and gives its name
    // relative to the folder.
    std::function<QString(const TestFolder&)> prepare;
    // Saves something else over it.
    std::function<Outcome(const TestFolder&)> save;
    // A text the report of the failure holds.
    QString reported;
};

inline QString lastPrompt(const ScriptedPrompts& prompts)
{
    return prompts.asked().isEmpty() ? QString() : prompts.asked().last().text;
}

inline void expectEachKeepsItsFile(const QList<Writer>& writers)
{
    for (const Writer& w : writers) {
        for (long long room : {0LL, 7LL}) {
            SCOPED_TRACE(std::string(w.name) + ", room " + std::to_string(room));
            TestFolder folder;
            ScriptedPrompts quiet;
            const QString file = w.prepare(folder);
            const QByteArray before = folder.read(file);
            ASSERT_FALSE(before.isEmpty());
            const QStringList files = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

            Outcome outcome;
            {
                FullDisk disk(room);
                outcome = w.save(folder);
            }
            if (outcome.saved) {
                EXPECT_FALSE(*outcome.saved);
            }
            EXPECT_TRUE(outcome.message.contains(w.reported)) << outcome.message.toStdString();
            EXPECT_EQ(folder.read(file), before);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), files);
            EXPECT_TRUE(saveTemporaries(folder.path()).isEmpty());
        }
    }
}

} // namespace FullDiskWriters

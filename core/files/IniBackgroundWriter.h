#pragma once

#include "core/files/FreshIniText.h"
#include "core/files/IniDocument.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// The writes of a fresh ini batch applied to its document on a thread of
// their own, while the caller goes on producing them; at the end the same
// thread saves the file (through IniFileCache and so the atomic-save
// helper). A job save writes tens of thousands of keys, and the caller has
// a value stream to build meanwhile.
//
// Writes are handed over in blocks, in the order they were made, and kept
// as a FreshIniText, so the file and the document end exactly as the same
// calls made in place would leave them.
// Only the owner's thread calls the member functions.
class IniBackgroundWriter {
public:
    explicit IniBackgroundWriter(QString fileName);
    ~IniBackgroundWriter();   // cancels a batch still running
    IniBackgroundWriter(const IniBackgroundWriter&) = delete;
    IniBackgroundWriter& operator=(const IniBackgroundWriter&) = delete;

    void writeValue(const QString& section, const QString& key, const QString& value);
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& key);

    // Stops the thread once every write is applied and gives the document.
    IniDocument takeDocument();
    // Lets the thread save the document as the whole file once every write
    // is applied; wait() then gives the outcome.
    void saveInBackground();
    // Waits for the save; false with `error` set when it failed.
    bool wait(QString* error);
    // Drops every write; nothing is saved.
    void cancel();

private:
    struct Op {
        enum class Kind { Write, Erase, Delete } kind = Kind::Write;
        QString section;
        QString key;
        QString value;
    };
    enum class End { None, Return, Save, Cancel };

    void add(Op op);
    void handOver();
    void finish(End end);
    void run();

    QString m_fileName;
    std::vector<Op> m_local;   // the owner's writes not yet handed over

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Op> m_queue;   // handed over, not yet taken by the thread
    End m_end = End::None;

    // the thread's own until it ends
    FreshIniText m_text;
    bool m_saved = false;
    bool m_failed = false;
    QString m_error;

    std::thread m_thread;
};

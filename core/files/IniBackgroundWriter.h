#pragma once

#include "core/files/FreshIniText.h"
#include "core/files/IniDocument.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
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
    // A batch over `document` (the file as it was read): the writes edit it
    // as an IniDocument, and the save goes through IniFileCache::update.
    IniBackgroundWriter(QString fileName, IniDocument document);
    ~IniBackgroundWriter();   // cancels a batch still running
    IniBackgroundWriter(const IniBackgroundWriter&) = delete;
    IniBackgroundWriter& operator=(const IniBackgroundWriter&) = delete;

    void writeValue(QStringView section, QStringView key, QStringView value);
    void eraseSection(QStringView section);
    void deleteKey(QStringView section, QStringView key);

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
    // Writes travel as their characters, copied into a block of the
    // owner's that is handed over whole: no string is shared between the
    // threads, nor allocated per write.
    struct Op {
        enum class Kind { Write, Erase, Delete } kind = Kind::Write;
        qsizetype sectionLength = 0;
        qsizetype keyLength = 0;
        qsizetype valueLength = 0;
    };
    struct Block {
        std::vector<Op> ops;
        std::vector<char16_t> chars;   // each op's section, key and value in turn
    };
    enum class End { None, Return, Save, Cancel };

    void add(Op::Kind kind, QStringView section, QStringView key, QStringView value);
    void handOver();
    void finish(End end);
    void run();
    void apply(const Block& block);

    QString m_fileName;
    Block m_local;   // the owner's writes not yet handed over

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Block> m_queue;   // handed over, not yet taken by the thread
    std::vector<Block> m_spare;   // emptied by the thread, for the owner to fill again
    End m_end = End::None;

    // the thread's own until it ends
    std::optional<FreshIniText> m_text;      // a fresh batch
    std::optional<IniDocument> m_document;   // a batch over a file read
    bool m_saved = false;
    bool m_failed = false;
    QString m_error;

    std::thread m_thread;
};

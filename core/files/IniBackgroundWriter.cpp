/*
 * Packs writes, erasures and deletions into blocks on the owner's thread and applies them in the
 * same order on a thread of its own. Full blocks pass through m_queue under m_mutex, and run()
 * applies them to m_document if one was given, otherwise to m_text; the owner must leave both
 * alone until the thread is joined. The work ends through takeDocument(), through
 * saveInBackground() and then wait(), or through cancel(), and nothing may be added after that.
 */
#include "core/files/IniBackgroundWriter.h"

#include "core/files/IniFileCache.h"

#include <new>

namespace {

// Large enough that handing over costs nothing next to the writes, small
// enough that the thread starts at once.
constexpr std::size_t BlockOps = 256;
constexpr std::size_t BlockChars = 16 * 1024;

} // namespace

IniBackgroundWriter::IniBackgroundWriter(QString fileName)
    : m_fileName(std::move(fileName))
{
    m_text.emplace();
    m_local.ops.reserve(BlockOps);
    m_local.chars.reserve(BlockChars);
    // Started last: run() may use m_text at once, and an exception from reserve() with the thread
    // already running would end the program.
    m_thread = std::thread([this] { run(); });
}

IniBackgroundWriter::IniBackgroundWriter(QString fileName, IniDocument document)
    : m_fileName(std::move(fileName))
    , m_document(std::move(document))
{
    m_local.ops.reserve(BlockOps);
    m_local.chars.reserve(BlockChars);
    m_thread = std::thread([this] { run(); });
}

IniBackgroundWriter::~IniBackgroundWriter()
{
    if (m_thread.joinable())
        cancel();
}

void IniBackgroundWriter::add(Op::Kind kind, QStringView section, QStringView key, QStringView value)
{
    Op op;
    op.kind = kind;
    op.sectionLength = section.size();
    op.keyLength = key.size();
    op.valueLength = value.size();
    m_local.ops.push_back(op);
    std::vector<char16_t>& chars = m_local.chars;
    // The texts lie end to end and only their lengths part them: A, x and 10 become "Ax10" with 1,
    // 1 and 2. apply() cuts them in the same order.
    for (const QStringView text : {section, key, value})
        chars.insert(chars.end(), text.utf16(), text.utf16() + text.size());
    // Tested once the operation is in, so none is split over two blocks, and a long value may take
    // a block past BlockChars.
    if (m_local.ops.size() >= BlockOps || chars.size() >= BlockChars)
        handOver();
}

void IniBackgroundWriter::writeValue(QStringView section, QStringView key, QStringView value)
{
    add(Op::Kind::Write, section, key, value);
}

void IniBackgroundWriter::eraseSection(QStringView section)
{
    add(Op::Kind::Erase, section, {}, {});
}

void IniBackgroundWriter::deleteKey(QStringView section, QStringView key)
{
    add(Op::Kind::Delete, section, key, {});
}

void IniBackgroundWriter::handOver()
{
    if (m_local.ops.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(m_local));
        if (!m_spare.empty()) {
            m_local = std::move(m_spare.back());
            m_spare.pop_back();
        } else {
            m_local = Block();
        }
    }
    m_wake.notify_one();
    // Done after the lock is released, so that the thread does not wait for an allocation.
    m_local.ops.reserve(BlockOps);
    m_local.chars.reserve(BlockChars);
}

void IniBackgroundWriter::finish(End end)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The last block and the end go in under one lock, so run() cannot see the end without the
        // writes before it.
        if (end != End::Cancel && !m_local.ops.empty())
            m_queue.push_back(std::move(m_local));
        m_end = end;
    }
    m_local = Block();
    m_wake.notify_one();
}

void IniBackgroundWriter::apply(const Block& block)
{
    const char16_t* at = block.chars.data();
    for (const Op& op : block.ops) {
        const QStringView section(at, op.sectionLength);
        const QStringView key(at + op.sectionLength, op.keyLength);
        const QStringView value(at + op.sectionLength + op.keyLength, op.valueLength);
        at += op.sectionLength + op.keyLength + op.valueLength;
        if (m_document) {
            switch (op.kind) {
            case Op::Kind::Write:
                m_document->writeValue(section.toString(), key.toString(), value.toString());
                break;
            case Op::Kind::Erase:
                m_document->eraseSection(section.toString());
                break;
            case Op::Kind::Delete:
                m_document->deleteKey(section.toString(), key.toString());
                break;
            }
            continue;
        }
        switch (op.kind) {
        case Op::Kind::Write:
            m_text->writeValue(section, key, value);
            break;
        case Op::Kind::Erase:
            m_text->eraseSection(section);
            break;
        case Op::Kind::Delete:
            m_text->deleteKey(section, key);
            break;
        }
    }
}

void IniBackgroundWriter::run()
{
    std::vector<Block> blocks;
    for (;;) {
        End end = End::None;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            // the blocks applied last time go back to the owner
            for (Block& b : blocks) {
                // Clearing keeps the room of both vectors for the owner's next operations.
                b.ops.clear();
                b.chars.clear();
                m_spare.push_back(std::move(b));
            }
            blocks.clear();
            // The condition is also tested before sleeping, so a notification sent while blocks
            // were being applied is not missed.
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_end != End::None; });
            blocks.swap(m_queue);
            end = m_end;
        }
        if (end == End::Cancel)
            return;
        // everything before the end was handed over with it
        try {
            for (const Block& b : blocks) {
                if (m_failed)
                    break;
                apply(b);
            }
        } catch (const std::bad_alloc&) {
            // From here on blocks are still taken but no longer applied, until the owner gives an
            // end. The exception must not leave run(), as that would end the program.
            m_failed = true;
            m_error = QStringLiteral("The file \"%1\" could not be written: out of memory").arg(m_fileName);
        }
        if (end == End::Return)
            return;
        if (end == End::Save) {
            if (!m_failed) {
                try {
                    if (m_document) {
                        // as a batch in place ends: the file is read again
                        // under its lock and never written over unread
                        m_saved = IniFileCache::update(
                            m_fileName,
                            [this](IniDocument& doc) {
                                doc = std::move(*m_document);
                                return true;
                            },
                            &m_error);
                    } else {
                        // The text is encoded here too, off the owner's thread.
                        m_saved = IniFileCache::replaceBytes(m_fileName, m_text->toBytes(), &m_error);
                    }
                } catch (const std::bad_alloc&) {
                    m_error = QStringLiteral("The file \"%1\" could not be written: out of memory").arg(m_fileName);
                }
            }
            return;
        }
    }
}

IniDocument IniBackgroundWriter::takeDocument()
{
    finish(End::Return);
    // Once joined, the thread's results can be read without the lock. A thread can be joined only
    // once, so this call cannot follow wait() or be repeated.
    m_thread.join();
    if (m_failed)
        throw std::bad_alloc(); // as the same writes made in place would
    if (m_document) {
        IniDocument doc = std::move(*m_document);
        m_document.reset();
        return doc;
    }
    return m_text->takeDocument();
}

void IniBackgroundWriter::saveInBackground()
{
    finish(End::Save);
}

bool IniBackgroundWriter::wait(QString* error)
{
    // An end must have been given before, as run() returns on nothing else. A second call skips
    // the join and gives the same result.
    if (m_thread.joinable())
        m_thread.join();
    if (!m_saved && error)
        *error = m_error;
    return m_saved;
}

void IniBackgroundWriter::cancel()
{
    // Blocks the thread has already taken are still applied; queued ones are dropped. A Save not
    // yet picked up is replaced as well, so wait() has to come before the destructor.
    finish(End::Cancel);
    m_thread.join();
}

#include "core/files/IniBackgroundWriter.h"

#include "core/files/IniFileCache.h"

#include <new>

namespace {

// Large enough that handing over costs nothing next to the writes, small
// enough that the thread starts at once.
constexpr std::size_t BlockSize = 256;

} // namespace

IniBackgroundWriter::IniBackgroundWriter(QString fileName)
    : m_fileName(std::move(fileName))
{
    m_local.reserve(BlockSize);
    m_thread = std::thread([this] { run(); });
}

IniBackgroundWriter::~IniBackgroundWriter()
{
    if (m_thread.joinable())
        cancel();
}

void IniBackgroundWriter::add(Op op)
{
    m_local.push_back(std::move(op));
    if (m_local.size() >= BlockSize)
        handOver();
}

void IniBackgroundWriter::writeValue(const QString& section, const QString& key, const QString& value)
{
    add({Op::Kind::Write, section, key, value});
}

void IniBackgroundWriter::eraseSection(const QString& section)
{
    add({Op::Kind::Erase, section, QString(), QString()});
}

void IniBackgroundWriter::deleteKey(const QString& section, const QString& key)
{
    add({Op::Kind::Delete, section, key, QString()});
}

void IniBackgroundWriter::handOver()
{
    if (m_local.empty())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queue.empty())
            m_queue.swap(m_local);
        else
            m_queue.insert(m_queue.end(), std::make_move_iterator(m_local.begin()),
                           std::make_move_iterator(m_local.end()));
    }
    m_local.clear();
    m_local.reserve(BlockSize);
    m_wake.notify_one();
}

void IniBackgroundWriter::finish(End end)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (end != End::Cancel) {
            m_queue.insert(m_queue.end(), std::make_move_iterator(m_local.begin()),
                           std::make_move_iterator(m_local.end()));
        }
        m_end = end;
    }
    m_local.clear();
    m_wake.notify_one();
}

void IniBackgroundWriter::run()
{
    std::vector<Op> block;
    bool& failed = m_failed;
    for (;;) {
        End end = End::None;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return !m_queue.empty() || m_end != End::None; });
            block.swap(m_queue);
            end = m_end;
        }
        if (end == End::Cancel)
            return;
        // everything before the end was handed over with it
        try {
            for (Op& op : block) {
                if (failed)
                    break;
                switch (op.kind) {
                case Op::Kind::Write:
                    m_text.writeValue(op.section, op.key, op.value);
                    break;
                case Op::Kind::Erase:
                    m_text.eraseSection(op.section);
                    break;
                case Op::Kind::Delete:
                    m_text.deleteKey(op.section, op.key);
                    break;
                }
            }
        } catch (const std::bad_alloc&) {
            failed = true;
            m_error = QStringLiteral("The file \"%1\" could not be written: out of memory").arg(m_fileName);
        }
        block.clear();
        if (end == End::Return)
            return;
        if (end == End::Save) {
            if (!failed) {
                try {
                    m_saved = IniFileCache::replaceBytes(m_fileName, m_text.toBytes(), &m_error);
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
    m_thread.join();
    if (m_failed)
        throw std::bad_alloc(); // as the same writes made in place would
    return m_text.takeDocument();
}

void IniBackgroundWriter::saveInBackground()
{
    finish(End::Save);
}

bool IniBackgroundWriter::wait(QString* error)
{
    if (m_thread.joinable())
        m_thread.join();
    if (!m_saved && error)
        *error = m_error;
    return m_saved;
}

void IniBackgroundWriter::cancel()
{
    finish(End::Cancel);
    m_thread.join();
}

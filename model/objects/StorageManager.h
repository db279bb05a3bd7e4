#pragma once

#include "core/text/TDateTime.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>
#include <memory>
#include <vector>

class TStgManager;
class TStgObject;

// Raised by a stream operation the compound file cannot take (a stream
// past 2 GB in a file of 512-byte sectors), after its message was shown.
class EStgError : public std::runtime_error {
public:
    explicit EStgError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Compound files (a tree of named storages, like folders, and streams,
// like files) through libgsf. libgsf reads and writes whole files, so the
// manager reads the tree into memory when the root is opened and writes
// it back whole (to a temporary file renamed over the old one) when the
// root is closed or Flush() is called after a change. A manager set
// read-only never writes, creates nothing and refuses every change.
//
// Paths join element names with "\"; the root's path is "\".
namespace StorageManager {

// The file starts with the compound-file signature.
bool IsStructuredStorage(const QString& fileName);
// A compound file whose header gives 4096-byte sectors.
bool IsExStructuredStorage(const QString& fileName);
// The last "\"-separated element.
QString WipePathFromName(const QString& path);
// Splits at every separator, keeping empty pieces between separators and
// a non-empty rest.
void ExtractWords(const QString& text, QChar separator, QStringList& list);

} // namespace StorageManager

// One stream, usable as a byte stream with a position.
class TStrmObject {
public:
    enum SeekOrigin { soBeginning, soCurrent, soEnd };

    TStrmObject(TStgObject* owner, const QString& name);

    TStgObject* Owner() const { return FOwner; }
    TStgObject* Root() const;
    const QString& StrmName() const { return FStrmName; }
    QString PathName() const;
    qint64 StrmSize() const { return m_data->size(); }
    qint64 position() const { return m_pos; }

    // A count below 1 reads (writes) nothing. Write and SetSize raise
    // EStgError for a stream past 2 GB in a file of 512-byte sectors.
    qint64 Read(char* buffer, qint64 count);
    qint64 Write(const char* buffer, qint64 count);
    qint64 Seek(qint64 offset, SeekOrigin origin);
    void SetSize(qint64 newSize);
    // Copies `count` bytes (all that remain when count is 0) from the
    // position to `destination`; both move on.
    qint64 CopyTo(TStrmObject& destination, qint64 count);
    // A stream without owner on the same contents.
    std::unique_ptr<TStrmObject> Clone() const;
    // The 1-based position of `str` (as UTF-16 text, the form of the model
    // streams, or else as UTF-8) in the contents, 0 when absent; the
    // stream is left at 0.
    int SearchPos(const QString& str);

    QByteArray contents() const { return *m_data; }
    QDateTime createdUtc() const { return m_created; }
    QDateTime modifiedUtc() const { return m_modified; }
    void setTimesUtc(const QDateTime& created, const QDateTime& modified)
    {
        m_created = created;
        m_modified = modified;
    }
    void setContents(const QByteArray& bytes);

    // The element's times in local time, 0 when the file holds none. A
    // compound file keeps a creation and a modification time per element
    // and no access time, so LastAccessedTime is always 0.
    TDateTime ModifiedTime() const;
    TDateTime CreatedTime() const;
    TDateTime LastAccessedTime() const { return 0.0; }

private:
    friend class TStgObject;
    void markChanged();
    void checkSize(qint64 newSize) const;

    TStgObject* FOwner;
    QString FStrmName;
    std::shared_ptr<QByteArray> m_data;
    qint64 m_pos = 0;
    QDateTime m_created; // UTC; invalid when the file holds none
    QDateTime m_modified;
};

// One storage with its child storages and streams (owned, in the order
// of the file, new ones at the end).
class TStgObject {
public:
    TStgObject(TStgObject* owner, const QString& name);

    TStgObject* Owner() const { return FOwner; }
    TStgObject* Root();
    const QString& StgName() const { return FStgName; }
    QString PathName() const;
    int StorageCount() const { return static_cast<int>(m_storages.size()); }
    int StreamCount() const { return static_cast<int>(m_streams.size()); }
    TStgObject* StgObjs(int index) const { return m_storages.at(static_cast<size_t>(index)).get(); }
    TStrmObject* StrmObjs(int index) const { return m_streams.at(static_cast<size_t>(index)).get(); }
    // Names are found without regard to letter case, as the compound file
    // itself compares them.
    int StgIndexOf(const QString& name) const;
    int StrmIndexOf(const QString& name) const;
    TStgObject* storage(const QString& name) const;
    TStrmObject* stream(const QString& name) const;

    // Create and list a child; none when a storage or stream of that name
    // exists (a stream replaces a stream of its name).
    TStrmObject* CreateStream(const QString& pwcsName);
    TStgObject* CreateStorage(const QString& pwcsName);
    // Copies all contents into `stgDest`.
    bool CopyTo(TStgObject& stgDest) const;
    // Moves (or copies) an element into `stgDest` under `pwcsNewName`; a
    // taken name gets "~" put in front until it is free.
    bool MoveElementTo(bool copy, const QString& pwcsName, const QString& pwcsNewName, TStgObject& stgDest);
    bool DestroyElement(const QString& pwcsName);
    bool RenameElement(const QString& pwcsOldName, const QString& pwcsNewName);
    void DeleteAllElements();
    void ListUpStorages(QStringList& List) const;
    void ListUpStreams(QStringList& List) const;
    // Sets the times of the child storage or stream `AName`; an invalid
    // time leaves that time as it was. False when there is no such child.
    bool SetElementTimes(const QString& AName, const QDateTime& ctime, const QDateTime& mtime,
                         const QDateTime& atime);

    // As for a stream; a new storage is created and modified now.
    TDateTime ModifiedTime() const;
    TDateTime CreatedTime() const;
    TDateTime LastAccessedTime() const { return 0.0; }
    QDateTime createdUtc() const { return m_created; }
    QDateTime modifiedUtc() const { return m_modified; }
    void setTimesUtc(const QDateTime& created, const QDateTime& modified)
    {
        m_created = created;
        m_modified = modified;
    }

    bool changed() const { return m_changed; }
    void setChanged(bool value) { m_changed = value; }

private:
    friend class TStrmObject;
    friend class TStgManager;
    void markChanged();

    TStgObject* FOwner;
    QString FStgName;
    std::vector<std::unique_ptr<TStgObject>> m_storages;
    std::vector<std::unique_ptr<TStrmObject>> m_streams;
    bool m_changed = false;      // kept on the root
    bool m_largeSectors = false; // kept on the root: 4096-byte sectors
    QDateTime m_created;         // UTC; invalid when the file holds none
    QDateTime m_modified;
};

class TStgManager {
public:
    using OpenEvent = std::function<void(const QString& name)>;
    using RenameEvent = std::function<void(const QString& oldName, const QString& newName)>;

    TStgManager();
    ~TStgManager();
    TStgManager(const TStgManager&) = delete;
    TStgManager& operator=(const TStgManager&) = delete;

    bool UseExStorageFunction() const { return p_UseExStorageFunction; }
    void setUseExStorageFunction(bool value) { p_UseExStorageFunction = value; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool value) { m_readOnly = value; }
    const QString& lastError() const { return m_lastError; }

    const QString& FileName() const { return FFileName; }
    TStgObject* RootStorage() const { return FRootStorage.get(); }
    TStgObject* CurrentStorage() const { return FCurrentStorage; }
    TStrmObject* CurrentStream() const { return FCurrentStream; }
    QString CurrentStorageName() const;
    QString CurrentStreamName() const;
    qint64 CurrentStreamSize() const;

    // Opens the compound file, or (not read-only) starts a new one when
    // the file does not exist. A file that exists but is no readable
    // compound file gives false and leaves the file alone.
    bool OpenRoot(const QString& AFileName);
    // Writes back a changed tree, then frees it.
    bool CloseRoot();
    // Writes the tree back when it changed since it was read or written.
    bool Flush();
    bool OpenStorage(const QString& StgName);
    void CloseStorage();
    bool OpenStream(const QString& StrmName);
    void CloseStream();
    void GetStorageList(QStringList& List) const;
    void GetStreamList(QStringList& List) const;
    void GetStorageListAll(QStringList& List) const;
    void GetStreamListAll(QStringList& List) const;
    bool RenameElement(const QString& NewName);
    bool DeleteElement();
    bool CopyElement(TStgObject* stgDest, const QString& DestPath);
    bool MoveElement(TStgObject* stgDest, const QString& DestPath);
    void FindStorage(TStgObject* BaseStg, const QString& AName, QStringList& List) const;
    void FindStream(TStgObject* BaseStg, const QString& AName, QStringList& List) const;
    void Grep(TStgObject* BaseStg, const QString& AName, QStringList& List) const;

    bool IsAncestorStg(TStgObject* ancestor, TStgObject* stg) const;
    bool HasSameElement(const QString& name, TStgObject* stg) const;

    OpenEvent OnOpenRoot, OnOpenStorage, OnOpenStream, OnCloseRoot, OnCloseStorage, OnCloseStream, OnDeleteElement;
    RenameEvent OnRenameElement, OnCopyElement, OnMoveElement;

private:
    void ClearStgStrm();
    // Walks one path element from `stg`; throws the walk's message.
    void ChangeStorage(const QString& name, TStgObject*& stg, bool create);
    TStgObject* walk(const QStringList& elements, bool create);
    bool copyOrMove(TStgObject* stgDest, const QString& DestPath, bool move);
    void fire(const OpenEvent& event, const QString& name) const;
    void fire(const RenameEvent& event, const QString& a, const QString& b) const;
    bool fail(const QString& message);

    bool p_UseExStorageFunction = false;
    bool CanEventOccur = true;
    bool m_readOnly = false;
    bool m_largeSectors = false;
    QString FFileName;
    std::unique_ptr<TStgObject> FRootStorage;
    TStgObject* FCurrentStorage = nullptr;
    TStrmObject* FCurrentStream = nullptr;
    QString m_lastError;
};

#include "model/objects/ReadZMObject.h"

#include "model/objects/StorageManager.h"
#include "model/objects/ZMObject.h"
#include "model/objects/ZMProgress.h"
#include "model/objects/ZMXmlWriter.h"

#include <QFile>
#include <QObject>

#include <cmath>

namespace {

constexpr int InitialStack = 20;
constexpr int StackGrowth = 4;

} // namespace

ReadZMObjectClass::ReadZMObjectClass(void*, ZMObjectClass* parent) : p_stack(InitialStack, nullptr)
{
    p_stack[0] = parent;
}

ReadZMObjectClass::~ReadZMObjectClass()
{
    // objects of elements left open by an interrupted parse
    for (int i = p_stackIndex; i >= 1; --i)
        delete p_stack[static_cast<size_t>(i)];
    p_stackIndex = 0;
}

std::unique_ptr<ZMObjectClass> ReadZMObjectClass::takeTopObject()
{
    if (!m_finishedTop)
        return nullptr;
    p_topObject = nullptr;
    return std::move(m_finishedTop);
}

void ReadZMObjectClass::Push(ZMObjectClass* obj)
{
    ++p_stackIndex;
    if (p_stackIndex >= stackCapacity())
        p_stack.resize(p_stack.size() + StackGrowth, nullptr);
    p_stack[static_cast<size_t>(p_stackIndex)] = obj;
    if (p_stackIndex == 1)
        p_topObject = obj;
}

void ReadZMObjectClass::Pop()
{
    if (p_stackIndex >= 1) {
        FCurrentObject = p_stack[static_cast<size_t>(p_stackIndex)];
        p_stack[static_cast<size_t>(p_stackIndex)] = nullptr;
        --p_stackIndex;
    } else {
        FCurrentObject = nullptr;
    }
}

void ReadZMObjectClass::ConvertAttributes(ZMObjectClass*, const QString& name, const QString& value,
                                          QString& outName, QString& outValue)
{
    outName = name;
    outValue = value;
}

void ReadZMObjectClass::UpdateObject(ZMObjectClass*) { }

void ReadZMObjectClass::ProcessAttributes(ZMObjectClass* obj, const ZMXmlAttributes& atts)
{
    for (qsizetype i = 0; i < atts.count(); ++i) {
        QString name;
        QString value;
        ConvertAttributes(obj, atts.name(i), atts.value(i), name, value);
        obj->RestoreAttribute(name, value);
    }
}

void ReadZMObjectClass::ProcessRecordAttributes(ZMObjectClass* obj, const QString& recordName,
                                                const ZMXmlAttributes& atts)
{
    for (qsizetype i = 0; i < atts.count(); ++i)
        obj->RestoreRecord(recordName, i == 0, atts.name(i), atts.value(i));
}

void ReadZMObjectClass::OnStartElement(const QString& localName, const ZMXmlAttributes& atts)
{
    if (m_skipDepth > 0) {
        ++m_skipDepth;
        return;
    }
    ZMObjectClass* enclosing = p_stack[static_cast<size_t>(p_stackIndex)];
    if (p_stackIndex > 0 && !enclosing) {
        // inside a record: nothing can take this element
        skipElement();
        return;
    }
    const QString name = p_stackIndex > 0 ? classReferencePrefix + localName : localName;
    if (const ZMClassInfo* info = ZMObjectClass::GetClassReferenceByName(name)) {
        std::unique_ptr<ZMObjectClass> obj(info->create(enclosing));
        FCurrentObject = nullptr; // an object whose attributes fail is freed here
        ProcessAttributes(obj.get(), atts);
        FCurrentObject = obj.get();
        Push(obj.release());
        return;
    }
    FCurrentObject = nullptr;
    if (!enclosing) {
        // a root that is no class, with no parent to take its attributes
        skipElement();
        return;
    }
    ProcessRecordAttributes(enclosing, localName, atts);
    Push(nullptr);
}

void ReadZMObjectClass::OnEndElement(const QString&)
{
    if (m_skipDepth > 0) {
        --m_skipDepth;
        return;
    }
    Pop();
    if (!FCurrentObject)
        return;
    std::unique_ptr<ZMObjectClass> finished(FCurrentObject);
    UpdateObject(finished.get());
    finished->RestoreXMLDone();
    ZMObjectClass* parent = p_stack[static_cast<size_t>(p_stackIndex)];
    if (p_stackIndex >= 1 && parent) {
        parent->RestoreObject(std::move(finished));
    } else if (p_stackIndex == 0) {
        m_finishedTop = std::move(finished);
    }
}

void ReadZMModelObjectClass::OnStartElement(const QString& localName, const ZMXmlAttributes& atts)
{
    const bool wasSkipping = skipping();
    const int depth = stackIndex();
    // the element that failed is left out with everything inside it
    auto leaveOut = [&](const QString& why) {
        if (wasSkipping || stackIndex() != depth)
            return false;
        m_skipped.append(QObject::tr("%1: %2").arg(localName, why));
        skipElement();
        return true;
    };
    try {
        ReadZMObjectClass::OnStartElement(localName, atts);
    } catch (const ZMObjectError& e) {
        if (!leaveOut(e.message()))
            throw;
    } catch (const EConvertError& e) {
        if (!leaveOut(e.message()))
            throw;
    }
}

void ReadZMModelObjectClass::OnEndElement(const QString& localName)
{
    ReadZMObjectClass::OnEndElement(localName);
    if (!FProgress || streamSize() <= 0)
        return;
    const qint64 at = GetCurrentParsePosition();
    if (at < 0)
        return;
    const int position = static_cast<int>(std::lround(double(at) / double(streamSize()) * 100.0));
    if (position != FProgress->Position()) {
        FProgress->setPosition(position);
        FProgress->Update();
    }
}

namespace {

std::unique_ptr<ReadZMObjectClass> readStream(const QByteArray& stream, ReadZMObject::ReaderFactory factory,
                                              void* data, ZMProgressClass* progress, ZMObjectClass* parent,
                                              const QString& prefix, const char* encoding)
{
    std::unique_ptr<ReadZMObjectClass> reader =
        factory ? factory(data, parent) : ReadZMObject::createReadZMObject(data, parent);
    reader->classReferencePrefix = prefix;
    if (progress) {
        progress->setMin(0);
        progress->setMax(100);
    }
    reader->FProgress = progress;
    ReadXMLObject::ReadObjectFromXMLStream(stream, *reader, encoding);
    return reader;
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

std::unique_ptr<ReadZMObjectClass> readDocument(const QString& fileName, const QByteArray& bytes,
                                                ReadZMObject::ReaderFactory factory, void* data,
                                                ZMProgressClass* progress, ZMObjectClass* parent,
                                                const QString& prefix, QString* error)
{
    try {
        return readStream(bytes, factory, data, progress, parent, prefix, nullptr);
    } catch (const ZMXmlParseError& e) {
        if (!e.isInvalidToken()) {
            setError(error, QObject::tr("The file %1 is not a readable model: %2").arg(fileName, e.message()));
            return nullptr;
        }
    }
    // an 8-bit file written in the Windows code page without a declaration
    try {
        return readStream(ReadXMLObject::ConvertStreamToUTF8(bytes), factory, data, progress, parent, prefix,
                          "UTF-8");
    } catch (const ZMXmlParseError& e) {
        setError(error, QObject::tr("The file %1 is not a readable model: %2").arg(fileName, e.message()));
        return nullptr;
    }
}

} // namespace

namespace ReadZMObject {

std::unique_ptr<ReadZMObjectClass> createReadZMObject(void* data, ZMObjectClass* parent)
{
    return std::make_unique<ReadZMObjectClass>(data, parent);
}

std::unique_ptr<ReadZMObjectClass> createReadZMModelObject(void* data, ZMObjectClass* parent)
{
    return std::make_unique<ReadZMModelObjectClass>(data, parent);
}

std::unique_ptr<ReadZMObjectClass> ReadZMObjectFromXMLStream(const QByteArray& stream, ReaderFactory factory,
                                                             void* data, ZMProgressClass* progress,
                                                             ZMObjectClass* parent, const QString& prefix)
{
    return readStream(stream, factory, data, progress, parent, prefix, nullptr);
}

std::unique_ptr<ReadZMObjectClass> ReadZMObjectFromXMLFile(const QString& fileName, ReaderFactory factory,
                                                           void* data, ZMProgressClass* progress,
                                                           ZMObjectClass* parent, const QString& prefix,
                                                           QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QObject::tr("The file %1 could not be opened: %2").arg(fileName, file.errorString()));
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    return readDocument(fileName, bytes, factory, data, progress, parent, prefix, error);
}

std::unique_ptr<ReadZMObjectClass> ReadZMObjectFromStructuredStorage(const QString& fileName,
                                                                     ReaderFactory factory, void* data,
                                                                     ZMProgressClass* progress,
                                                                     ZMObjectClass* parent, const QString& prefix,
                                                                     QString* error)
{
    if (!StorageManager::IsStructuredStorage(fileName))
        return ReadZMObjectFromXMLFile(fileName, factory, data, progress, parent, prefix, error);

    TStgManager manager;
    manager.setUseExStorageFunction(true);
    manager.setReadOnly(true);
    if (!manager.OpenRoot(fileName)) {
        setError(error, manager.lastError());
        return nullptr;
    }
    if (!manager.OpenStream(QStringLiteral("model"))) {
        setError(error, QObject::tr("The file %1 holds no model stream.").arg(fileName));
        return nullptr;
    }
    const QByteArray bytes = manager.CurrentStream()->contents();
    manager.CloseRoot();
    return readDocument(fileName, bytes, factory, data, progress, parent, prefix, error);
}

} // namespace ReadZMObject

#include "model/objects/ZMModel.h"

#include "core/files/AtomicSave.h"
#include "model/objects/ZMObjectError.h"
#include "model/objects/ZMStream.h"
#include "model/objects/ZMXmlWriter.h"

#include <QFile>
#include <QObject>

const ZMClassInfo ZMModelClass::ClassInfo{"ZMModelClass", &ZMObjectClass::ClassInfo,
                                          [](ZMObjectClass* parent) -> ZMObjectClass* { return new ZMModelClass(parent); }};

void ZMModelClass::SaveToXML(ZMXmlWriter& writer, ZMProgressClass* progress, const QString& name)
{
    RenumberComponents();
    const QString element = name.isEmpty() ? className() : name;
    ZMXmlAttributes attributes;
    SaveXMLAttributes(attributes);
    writer.startElement(element, attributes);
    SaveXMLObjects(writer, progress);
    writer.endElement(element);
}

QByteArray ZMModelClass::toXmlDocument(ZMProgressClass* progress)
{
    ZMXmlWriter writer;
    writer.startDocument();
    SaveToXML(writer, progress);
    writer.endDocument();
    return writer.toUtf16();
}

QByteArray ZMModelClass::toBinary()
{
    RenumberComponents();
    QByteArray bytes;
    ZMStreamWriter out(bytes);
    SaveIt(out);
    return bytes;
}

bool ZMModelClass::writeFile(const QString& fileName, const QByteArray& bytes, QString* error)
{
    QString why;
    if (!AtomicSave::saveFile(fileName, bytes, &why)) {
        if (error)
            *error = QObject::tr("The file %1 could not be written: %2").arg(fileName, why);
        return false;
    }
    return true;
}

bool ZMModelClass::SaveToFile(const QString& fileName, ZMProgressClass* progress, QString* error)
{
    try {
        return writeFile(fileName, toXmlDocument(progress), error);
    } catch (const ZMObjectError& e) {
        if (error)
            *error = QObject::tr("The file %1 could not be written: %2").arg(fileName, e.message());
        return false;
    }
}

bool ZMModelClass::SaveToFileStream(const QString& fileName, ZMProgressClass*, QString* error)
{
    try {
        return writeFile(fileName, toBinary(), error);
    } catch (const ZMObjectError& e) {
        if (error)
            *error = QObject::tr("The file %1 could not be written: %2").arg(fileName, e.message());
        return false;
    }
}

std::unique_ptr<ZMModelClass> ZMModelClass::LoadFromFileStream(const QString& fileName, ZMProgressClass*,
                                                               QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QObject::tr("The file %1 could not be opened: %2").arg(fileName, file.errorString());
        return nullptr;
    }
    const QByteArray bytes = file.readAll();
    try {
        ZMStreamReader in(bytes);
        std::unique_ptr<ZMObjectClass> root = RestoreFromStream(in, nullptr, true);
        if (!root->isA(ZMModelClass::ClassInfo))
            throw ZMObjectError(QObject::tr("it holds a %1, not a model").arg(root->className()));
        return std::unique_ptr<ZMModelClass>(static_cast<ZMModelClass*>(root.release()));
    } catch (const ZMObjectError& e) {
        if (error)
            *error = QObject::tr("The file %1 could not be read: %2").arg(fileName, e.message());
        return nullptr;
    }
}

#include "model/materials/KelvraCompSteel.h"

#include "core/files/AtomicSave.h"
#include "core/controls/PromptHandler.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/text/KelvraCompString.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace KelvraCompSteel {

const char* const IndexFileName = "SteelSec.Dta";
const char* const SteelSectionsKey = "Steel Sections";
const char* const SizeFileSuffix = "_Prop.Dta";

namespace {

const QString SteelSections = QLatin1String(SteelSectionsKey);

const char* const shapeNames[] = {
    "Equal Angle", "Universal Beam", "Universal Column", "Parallel Flange Channel",
    "Circular Hollow Section", "CF C or Z section", "Rect Hollow Section", "Square Hollow Section",
    "Inverted T Section", "Unequal Angle", "Special", "Mild Steel Flat", "Tapered Flange Beam",
    "Lite STeel Beam", "Top Hat",
};

void showMessage(const QString& text)
{
    PromptRequest request;
    request.type = mtInformation;
    request.text = text;
    request.buttons = mbOK;
    showPrompt(request);
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// File letters name a file in the data-base folder: a separator or drive
// colon in them would reach a file elsewhere.
bool plainLetters(const QString& letters)
{
    return !letters.contains(QLatin1Char('/')) && !letters.contains(QLatin1Char('\\'))
        && !letters.contains(QLatin1Char(':'));
}

// Whether every record of `bytes` reads as a record of the layout.
bool allPlausible(const QByteArray& bytes, int recordSize, int format)
{
    if (bytes.size() % recordSize != 0)
        return false;
    for (int offset = 0; offset < bytes.size(); offset += recordSize)
        if (!SectData::plausible(bytes, offset, format))
            return false;
    return true;
}

SizeFileFormat formatOf(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return SizeFileFormat::Format1; // and converts to an empty file
    const bool current = allPlausible(bytes, SectData::RecordSize, 0);
    const bool format1 = allPlausible(bytes, SectData::Format1Size, 1);
    const bool format2 = allPlausible(bytes, SectData::Format2Size, 2);
    // a length that fits both the current and an older layout is told by the
    // names: only records of the current layout have names of plain characters
    bool latin = true;
    for (int offset = 0; current && offset < bytes.size(); offset += SectData::RecordSize)
        latin = latin && SectData::latinName(bytes, offset);
    if (current && ((!format1 && !format2) || latin))
        return SizeFileFormat::Current;
    if (format1)
        return SizeFileFormat::Format1;
    if (format2)
        return SizeFileFormat::Format2;
    return current ? SizeFileFormat::Current : SizeFileFormat::Damaged;
}

bool readBytes(const QString& fileName, QByteArray& bytes)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

QString damagedMessage(const QString& fileName, qint64 size)
{
    return QStringLiteral("The steel size file %1 is damaged: its %2 bytes do not hold whole size records "
                          "of any known layout. The file has been left as it is.")
        .arg(QFileInfo(fileName).fileName())
        .arg(size);
}

// The records of the type's file after bringing it up to date; false after a
// message when it cannot be read.
bool currentRecords(const QString& Path, const QString& SectionName, QVector<SECT_DATA>& records,
    QString& fileName, const QString& readError)
{
    records.clear();
    if (!UpdateSteelSizeProperties(Path, SectionName))
        return false;
    const QString letters = GetSteelSectionLetter(Path, SectionName);
    if (letters.isEmpty())
        return false;
    fileName = steelSizeFileName(Path, letters);
    if (!QFile::exists(fileName))
        return false;
    QString why;
    if (!readSizeFile(fileName, records, &why)) {
        showMessage(why.isEmpty() ? readError : why);
        records.clear();
        return false;
    }
    return true;
}

double sortValue(const SECT_DATA& r, int key)
{
    double value = 0;
    switch (key) {
    case 0: value = r.SD_depth; break;
    case 1: value = r.SD_Mass; break;
    case 2: value = r.SD_Ixx; break;
    case 3: value = r.SD_width; break;
    default: break;
    }
    // compared as written with two decimals
    return std::nearbyint(value * 100.0) / 100.0;
}

} // namespace

SizeFileFormat detectSizeFileFormat(const QString& fileName)
{
    QByteArray bytes;
    if (!QFile::exists(fileName))
        return SizeFileFormat::Missing;
    if (!readBytes(fileName, bytes))
        return SizeFileFormat::Damaged;
    return formatOf(bytes);
}

bool readSizeFile(const QString& fileName, QVector<SECT_DATA>& records, QString* why)
{
    records.clear();
    if (!QFile::exists(fileName))
        return true;
    QByteArray bytes;
    if (!readBytes(fileName, bytes)) {
        if (why)
            why->clear();
        return false;
    }
    const SizeFileFormat format = formatOf(bytes);
    switch (format) {
    case SizeFileFormat::Current:
        for (int offset = 0; offset < bytes.size(); offset += SectData::RecordSize)
            records.append(SectData::decode(bytes, offset));
        return true;
    case SizeFileFormat::Format1:
        for (int offset = 0; offset < bytes.size(); offset += SectData::Format1Size)
            records.append(SectData::decodeOld(bytes, offset, 1));
        return true;
    case SizeFileFormat::Format2:
        for (int offset = 0; offset < bytes.size(); offset += SectData::Format2Size)
            records.append(SectData::decodeOld(bytes, offset, 2));
        return true;
    default:
        if (why)
            *why = damagedMessage(fileName, bytes.size());
        return false;
    }
}

bool writeSizeFile(const QString& fileName, const QVector<SECT_DATA>& records)
{
    QByteArray all;
    all.reserve(records.size() * SectData::RecordSize);
    bool ok = true;
    for (const SECT_DATA& r : records) {
        QByteArray one;
        ok = SectData::encode(r, one) && ok;
        all.append(one);
    }
    if (!ok)
        return false;
    return AtomicSave::saveFile(fileName, all);
}

std::unique_ptr<TKXIniFile> OpenSteelSectFile(const QString& Path)
{
    return std::make_unique<TKXIniFile>(SuitePaths::resolve(Path, QLatin1String(IndexFileName)));
}

QString steelSizeFileName(const QString& Path, const QString& Letters)
{
    return SuitePaths::resolve(Path, Letters + QLatin1String(SizeFileSuffix));
}

QString GetSteelSectionLetterFromFile(const QString& IndexFile, const QString& SectionName)
{
    if (blank(SectionName))
        return {};
    const QString letters = TKXIniFile(IndexFile).ReadString(SteelSections, SectionName, QString()).left(4);
    return plainLetters(letters) ? letters : QString();
}

QString GetSteelSectionLetter(const QString& Path, const QString& SectionName)
{
    return GetSteelSectionLetterFromFile(SuitePaths::resolve(Path, QLatin1String(IndexFileName)), SectionName);
}

int GetVersionNumber(const QString& FileName)
{
    switch (detectSizeFileFormat(FileName)) {
    case SizeFileFormat::Format1: return 1;
    case SizeFileFormat::Format2: return 2;
    default: return 0;
    }
}

bool UpdateSteelSizeProperties(const QString& Path, const QString& SectionName)
{
    const QString letters = GetSteelSectionLetter(Path, SectionName);
    if (letters.isEmpty())
        return true;
    const QString fileName = steelSizeFileName(Path, letters);
    QByteArray bytes;
    if (!QFile::exists(fileName))
        return true;
    if (!readBytes(fileName, bytes)) {
        showMessage(QStringLiteral("Error reading ") + SectionName + QStringLiteral(" section sizes."));
        return false;
    }
    const SizeFileFormat format = formatOf(bytes);
    if (format == SizeFileFormat::Current)
        return true;
    if (format == SizeFileFormat::Damaged) {
        showMessage(damagedMessage(fileName, bytes.size()));
        return false;
    }
    QVector<SECT_DATA> records;
    readSizeFile(fileName, records);
    // the old file stays until the converted one is complete
    if (!writeSizeFile(fileName, records)) {
        showMessage(QStringLiteral("Error Writing ") + SectionName + QStringLiteral("."));
        return false;
    }
    return true;
}

SECT_DATA GetSteelSizeProperties(const QString& Path, const QString& SectionName, const QString& SizeName)
{
    QVector<SECT_DATA> records;
    QString fileName;
    currentRecords(Path, SectionName, records, fileName,
        QStringLiteral("Error reading ") + SizeName + QLatin1Char(' ') + SectionName + QLatin1Char('.'));
    for (const SECT_DATA& r : records)
        if (r.SD_name == SizeName)
            return r;
    return {};
}

SECT_DATA GetSteelSizePropertiesFromFile(const QString& SizeFile, const QString& SizeName)
{
    QVector<SECT_DATA> records;
    QString why;
    if (!readSizeFile(SizeFile, records, &why)) {
        showMessage(why.isEmpty() ? QStringLiteral("Error reading ") + SizeName + QStringLiteral(" from file ")
                + SizeFile + QLatin1Char('.')
                                  : why);
        return {};
    }
    for (const SECT_DATA& r : records)
        if (r.SD_name == SizeName)
            return r;
    return {};
}

SteelType GetSteelTypeMarkFromFile(const QString& IndexFile, const QString& SectionName)
{
    if (blank(SectionName))
        return NotDef;
    const int type = TKXIniFile(IndexFile).ReadInteger(SectionName, QStringLiteral("Type"), -1);
    if (type < 1 || type > 15)
        return NotDef;
    return static_cast<SteelType>(type - 1);
}

SteelType GetSteelTypeMark(const QString& Path, const QString& SectionName)
{
    return GetSteelTypeMarkFromFile(SuitePaths::resolve(Path, QLatin1String(IndexFileName)), SectionName);
}

void GetAllSteelSizesFromFile(const QString& IndexFile, QStringList& List)
{
    TKXIniFile(IndexFile).ReadSection(SteelSections, List);
}

void GetAllSteelSizes(const QString& Path, QStringList& List)
{
    GetAllSteelSizesFromFile(SuitePaths::resolve(Path, QLatin1String(IndexFileName)), List);
}

void GetSteelSectionSizes(const QString& Path, const QString& SectionName, QStringList& List)
{
    List.clear();
    QVector<SECT_DATA> records;
    QString fileName;
    currentRecords(Path, SectionName, records, fileName,
        QStringLiteral("Error reading ") + SectionName + QStringLiteral(" section sizes."));
    for (const SECT_DATA& r : records)
        List.append(r.SD_name);
}

void GetSteelSectionSizesFromFile(const QString& SizeFile, QStringList& List)
{
    List.clear();
    QVector<SECT_DATA> records;
    QString why;
    if (!readSizeFile(SizeFile, records, &why)) {
        showMessage(why.isEmpty() ? QStringLiteral("Error reading ") + SizeFile + QStringLiteral(" file.") : why);
        return;
    }
    for (const SECT_DATA& r : records)
        List.append(r.SD_name);
}

void GetSteelSizeGrades(const QString& Path, const QString& SectionName, const QString& SizeName, QStringList& List)
{
    List.clear();
    QVector<SECT_DATA> records;
    QString fileName;
    currentRecords(Path, SectionName, records, fileName,
        QStringLiteral("Error reading ") + SectionName + QLatin1Char(' ') + SizeName
            + QStringLiteral(" section grades."));
    for (const SECT_DATA& r : records) {
        if (r.SD_name != SizeName)
            continue;
        for (const QString& g : r.GradeLabels)
            if (!g.isEmpty())
                List.append(g);
        return;
    }
}

void StoreSteelSizeProperties(const QString& Path, const QString& SectionName, const SECT_DATA& Record)
{
    const QString letters = GetSteelSectionLetter(Path, SectionName);
    if (letters.isEmpty())
        return;
    if (!UpdateSteelSizeProperties(Path, SectionName))
        return;
    const QString fileName = steelSizeFileName(Path, letters);
    const QString writeError = QStringLiteral("Error Writing ") + Record.SD_name + QLatin1Char(' ') + SectionName
        + QLatin1Char('.');
    QVector<SECT_DATA> records;
    QString why;
    if (!readSizeFile(fileName, records, &why)) {
        showMessage(why.isEmpty() ? writeError : why);
        return;
    }
    auto it = std::find_if(records.begin(), records.end(),
        [&](const SECT_DATA& r) { return r.SD_name == Record.SD_name; });
    if (it != records.end())
        *it = Record;
    else
        records.append(Record);
    if (!writeSizeFile(fileName, records))
        showMessage(writeError);
}

bool StoreNewSteelSection(const QString& Path, const QString& SectionName, const QString& Letters,
    const QString& ShapeName)
{
    auto index = OpenSteelSectFile(Path);
    QStringList names;
    index->ReadSection(SteelSections, names);
    for (const QString& name : names) {
        if (name.compare(SectionName.trimmed(), Qt::CaseInsensitive) == 0) {
            showMessage(SectionName + QStringLiteral(" already exists."));
            return false;
        }
    }
    if (!plainLetters(Letters)) {
        showMessage(QStringLiteral("The file letters ") + Letters + QStringLiteral(" cannot be used in a file name."));
        return false;
    }
    // the letters as they are read back (4 characters) name one file whatever
    // their case
    for (const QString& name : names) {
        if (index->ReadString(SteelSections, name, QString()).left(4).compare(Letters.left(4), Qt::CaseInsensitive)
            == 0) {
            showMessage(QStringLiteral("The file letters ") + Letters + QStringLiteral(" are already used for ")
                + name + QStringLiteral(" sections."));
            return false;
        }
    }
    index->WriteString(SteelSections, SectionName, Letters);
    const SteelType type = steelTypeOfShapeName(ShapeName);
    if (type != NotDef)
        index->WriteInteger(SectionName, QStringLiteral("Type"), static_cast<int>(type) + 1);
    return true;
}

void DeleteSteelSectionSize(const QString& Path, const QString& SectionName, const QString& SizeName)
{
    QVector<SECT_DATA> records;
    QString fileName;
    if (!currentRecords(Path, SectionName, records, fileName,
            QStringLiteral("Error reading ") + SizeName + QLatin1Char(' ') + SectionName + QLatin1Char('.')))
        return;
    QVector<SECT_DATA> kept;
    for (const SECT_DATA& r : records)
        if (r.SD_name != SizeName)
            kept.append(r);
    if (kept.isEmpty()) {
        DeleteSteelSection(Path, SectionName);
        return;
    }
    if (!writeSizeFile(fileName, kept))
        showMessage(QStringLiteral("Error Writing ") + SizeName + QLatin1Char(' ') + SectionName + QLatin1Char('.'));
}

void DeleteSteelSection(const QString& Path, const QString& SectionName)
{
    const QString letters = GetSteelSectionLetter(Path, SectionName);
    if (!letters.isEmpty())
        QFile::remove(steelSizeFileName(Path, letters));
    auto index = OpenSteelSectFile(Path);
    index->EraseSection(SectionName);
    QStringList names;
    index->ReadSection(SteelSections, names);
    QStringList values;
    for (const QString& name : names)
        values.append(index->ReadString(SteelSections, name, QString()));
    index->EraseSection(SteelSections);
    for (int i = 0; i < names.size(); ++i)
        if (names.at(i).compare(SectionName.trimmed(), Qt::CaseInsensitive) != 0)
            index->WriteString(SteelSections, names.at(i), values.at(i));
}

void SetSteelFileInOrder(const QString& Path, const QString& SectionName, int Key)
{
    QVector<SECT_DATA> records;
    QString fileName;
    if (!currentRecords(Path, SectionName, records, fileName,
            QStringLiteral("Error reading ") + SectionName + QStringLiteral(" section sizes.")))
        return;
    std::stable_sort(records.begin(), records.end(),
        [Key](const SECT_DATA& a, const SECT_DATA& b) { return sortValue(a, Key) < sortValue(b, Key); });
    if (!writeSizeFile(fileName, records))
        showMessage(QStringLiteral("Error Writing ") + SectionName + QLatin1Char('.'));
}

QString steelShapeName(SteelType type)
{
    const int i = static_cast<int>(type);
    return i >= 0 && i < 15 ? QLatin1String(shapeNames[i]) : QStringLiteral("Not Defined");
}

SteelType steelTypeOfShapeName(const QString& shapeName)
{
    for (int i = 0; i < 15; ++i)
        if (shapeName == QLatin1String(shapeNames[i]))
            return static_cast<SteelType>(i);
    return NotDef;
}

} // namespace KelvraCompSteel

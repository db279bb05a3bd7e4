/*
 * Loads a model library into four parallel string lists and encodes models back into the same byte
 * layout. A load stamps the file and answers from a process-wide cache while that stamp still
 * fits; otherwise it reads and parses the whole file and hands the lists over only after the last
 * counted entry. The cache is shared between threads under one mutex. The loader and
 * WriteModelList must keep the same field order, since the stream holds bare values without field
 * names.
 */
#include "model/member/LumoraModelList.h"

#include "core/files/FileStamp.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"

#include <QFile>
#include <QHash>

#include <mutex>

namespace LumoraModelList {

namespace {

// the smallest entry: 29 empty strings of a tag and a length byte each
constexpr qint64 SmallestEntryBytes = 58;

// A library read whole, kept while its file keeps its stamp: the pickers
// and every calculation of a size search read the same file.
struct ParsedLibrary {
    FileStamp stamp;
    // Index n stands for the same model in the four lists.
    QStringList marks, descriptions, locations, pictures;
};

// Held for the lookup and for the insert, not while a file is parsed, so a slow read does not
// block other callers. Two threads may then parse the same file, and the later insert replaces the
// earlier.
std::mutex& cacheMutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, ParsedLibrary>& cache()
{
    static QHash<QString, ParsedLibrary> c;
    return c;
}

} // namespace

bool LoadAllLumoraModels(const QString& Path, QStringList& Marks, QStringList& Descriptions,
                         MaterialCodeTypeSet MaterialCodeType, QStringList& Locations, QStringList& Pictures,
                         QString* Error)
{
    Marks.clear();
    Descriptions.clear();
    Locations.clear();
    Pictures.clear();
    const QString file =
        SuitePaths::resolve(Path, MaterialCodeType == mct_Australia ? ModelListFile : ModelListFileNZ);
    // Taken before the first byte is read, so the comparison after the parse covers the whole
    // read.
    const FileStamp stamp = FileStamp::ofFile(file);
    {
        std::lock_guard lock(cacheMutex());
        const auto hit = cache().constFind(file);
        if (hit != cache().constEnd() && stamp.exists && hit->stamp == stamp) {
            Marks = hit->marks;
            Descriptions = hit->descriptions;
            Locations = hit->locations;
            Pictures = hit->pictures;
            return true;
        }
    }
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly)) {
        if (Error)
            *Error = QStringLiteral("The model library ") + file + QStringLiteral(" could not be opened.");
        return false;
    }
    const QByteArray bytes = device.readAll();
    // Filled apart from the caller's lists, so damage halfway through leaves those empty instead
    // of partly filled.
    QStringList marks, descriptions, locations, pictures;
    try {
        TKXReader reader(bytes);
        // In a file of 5800 bytes a count of 101 is refused, as 101 * 58 = 5858, while 100 passes.
        // The product is taken in 64 bits because a large count would overflow 32.
        const qint32 count = reader.ReadInteger();
        // a count the bytes left cannot hold is a damaged file, not a reason to allocate
        if (count < 0 || qint64(count) * SmallestEntryBytes > bytes.size())
            throw TKXReadError(QStringLiteral("The model count %1 does not fit the file.").arg(count));
        for (qint32 n = 0; n < count; ++n) {
            TLumoraMemberList entry;
            entry.Description = reader.ReadString();
            entry.Location = reader.ReadString();
            QString markText;
            QString pictureText;
            for (int k = 0; k < SpanTypes; ++k) {
                entry.Marks[k] = reader.ReadString();
                entry.MarkDescription[k] = reader.ReadString();
                entry.MarkPicture[k] = reader.ReadString();
                // An empty mark still adds its comma, so position k is kept: "A", "" and "B" begin
                // the text as "A,,B,".
                markText += entry.Marks[k] + QLatin1Char(',');
                pictureText += entry.MarkPicture[k] + QLatin1Char(',');
            }
            marks.append(markText);
            descriptions.append(entry.Description);
            locations.append(entry.Location);
            pictures.append(pictureText);
        }
    } catch (const TKXReadError& e) {
        if (Error)
            *Error = QStringLiteral("The model library ") + file + QStringLiteral(" could not be read: ")
                + e.message();
        return false;
    }
    Marks = marks;
    Descriptions = descriptions;
    Locations = locations;
    Pictures = pictures;
    {
        std::lock_guard lock(cacheMutex());
        // a file that changed while it was read is read again next time
        if (FileStamp::ofFile(file) == stamp)
            cache().insert(file, {stamp, marks, descriptions, locations, pictures});
    }
    return true;
}

QByteArray WriteModelList(const QList<TLumoraMemberList>& Models)
{
    QByteArray bytes;
    {
        TKXWriter writer(&bytes);
        writer.WriteInteger(qint32(Models.size()));
        for (const TLumoraMemberList& m : Models) {
            writer.WriteString(m.Description);
            writer.WriteString(m.Location);
            for (int k = 0; k < SpanTypes; ++k) {
                writer.WriteString(m.Marks[k]);
                writer.WriteString(m.MarkDescription[k]);
                writer.WriteString(m.MarkPicture[k]);
            }
        }
    }
    return bytes;
}

QString ModelLibraryName(MaterialCodeTypeSet mct, bool RunFromRoofProgram)
{
    // The roof flag outweighs the material code, which is not looked at when the flag is set.
    if (RunFromRoofProgram)
        return QStringLiteral("ZODODOREFENNARA");
    return mct == mct_NewZealand ? QStringLiteral("ZODODORENZ") : QStringLiteral("ZODODORE");
}

} // namespace LumoraModelList

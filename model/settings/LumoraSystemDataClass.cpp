#include "model/settings/LumoraSystemDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "model/settings/FontRecords.h"
#include "model/settings/PrinterSelection.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace LumoraSystemDataClass {
namespace {

template <typename Io, typename Rec>
void mapLastFile(const Io& io, int at, Rec& e)
{
    io.string(at, e.Path1);
    io.string(at + 256, e.Path2);
    io.string(at + 512, e.Name);
}

template <typename Io, typename Rec>
void mapSysData(const Io& io, Rec& d)
{
    io.string(0, d.LastFileName);
    io.string(256, d.LastFilePath1);
    io.string(512, d.LastFilePath2);
    mapFontRec(io, 768, d.FontRec);
    io.string(1036, d.UserDetails.Company);
    io.string(1036 + 256, d.UserDetails.SubHeading);
    io.string(1036 + 512, d.UserDetails.Address);
    io.string(1036 + 768, d.UserDetails.State);
    io.string(1036 + 789, d.UserDetails.PostCode);
    io.string(1036 + 800, d.UserDetails.Phone);
    io.string(1036 + 821, d.UserDetails.Fax);
    io.string(1036 + 842, d.UserDetails.RegNo);
    io.string(1036 + 863, d.UserDetails.UserStr);
    io.boolean(1920, d.PrintInColor);
    io.boolean(1921, d.ShowCost);
    io.boolean(1922, d.ShowUnitCost);
    io.integer(1932, d.NumConnectCol);
    io.integer(1936, d.SchedMarkWidth);
    io.integer(1940, d.SchedSizeWidth);
    io.integer(1944, d.SchedWidth);
    io.integer(1948, d.SchedPictWidth);
    io.boolean(1972, d.Spare);
    io.string(1973, d.emailaddress);
    for (int i = 1; i <= 4; ++i)
        mapLastFile(io, 2229 + TLastFileEntry::RecordSize * (i - 1), d.LastFiles[i]);
    io.boolean(5308, d.ShowPostByOthers);
    io.string(5309, d.Mobile);
    io.boolean(5565, d.PrintToScale);
    io.integer(5568, d.PrintScale);
    io.string(5572, d.CurrentTimberCostProfile);
    io.boolean(5828, d.SnapInternalLines);
    io.string(5829, d.Suburb);
    for (int i = 5; i <= 10; ++i)
        mapLastFile(io, 5870 + TLastFileEntry::RecordSize * (i - 5), d.LastFiles2[i]);
    io.boolean(10478, d.BracketsAsBoxes);
    io.boolean(10479, d.ShowElevations);
    io.boolean(10480, d.AutoSaveTakeoffData);
    io.integer(10484, d.AutoSaveDelay);
    io.string(10488, d.CurrentPrinter);
    io.boolean(10744, d.CalcExactBlockingLength);
    io.string(10745, d.A3Printer);
    io.boolean(11001, d.DetermineCuttingSchedule);
    for (int i = 1; i <= 4; ++i)
        io.integer(11004 + 4 * (i - 1), d.NotUsed[i]);
    mapFontRec(io, 11020, d.A3ScheduleFontRec);
    io.string(11288, d.DataBaseSystemPath);
    for (int i = 0; i < NailCount; ++i)
        io.integer(11544 + 4 * i, d.MinNumNails[i]);
    for (int i = 0; i < NailCount; ++i)
        io.string(11948 + 256 * i, d.NailDescription[i]);
    io.string(37804, d.VantreeCustomerNumber);
    io.string(37820, d.VantreeCustomerNumberSourceFile);
    io.string(38076, d.XMLFileLocation);
    io.real(38332, d.DefaultCostIncreaseEdit);
    io.boolean(38340, d.ShowSnapAssistantpopup);
    for (int i = 1; i <= 10; ++i)
        io.string(38341 + 256 * (i - 1), d.UserList[i]);
    io.string(40901, d.SawFileLocation);
    for (int i = 1; i <= 10; ++i)
        io.string(41157 + 256 * (i - 1), d.UserSignatureFile[i]);
    for (int i = 1; i <= 10; ++i)
        io.string(43717 + 21 * (i - 1), d.UserRegNo[i]);
    io.string(43927, d.OrdanoOrderFileLocation);
    io.string(44183, d.CurrUserSignatureFile);
    io.string(44439, d.Ordano_Branch_ID);
    io.string(44695, d.VantreeLoadPathDocNumber);
    io.string(44716, d.EngineerRegNo);
    io.boolean(44737, d.CheckForUpdates);
    io.integer(44740, d.AutoUpdateNumberOfDaysEdit);
    io.string(44744, d.SalesStaffUserID);
    io.string(45000, d.OrdanoQuoteFileLocation);
    io.boolean(45256, d.DoSpellCheck);
    io.string(45257, d.SawTD2FileLocation);
    io.string(45513, d.PDFPrinter);
}

const char* const StandardNails[4] = {"3.15x35 nails", "3.75x35 nails", "3.75x40 nails", "3.75x50 nails"};

// The entry of the last-file list with the given number, 1 to 10.
TLastFileEntry& lastFile(TSysData& d, int i)
{
    return i <= 4 ? d.LastFiles[i] : d.LastFiles2[i];
}

const TLastFileEntry& lastFile(const TSysData& d, int i)
{
    return i <= 4 ? d.LastFiles[i] : d.LastFiles2[i];
}

// A stored folder as a path of this system, letter case as on disk.
QString localFolder(const QString& stored)
{
    return SuitePaths::resolve(QString(), stored);
}

bool deviceOf(const QString& path, dev_t& device)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &info) != 0)
        return false;
    device = info.st_dev;
    return true;
}

// lstat: the entry itself, a symbolic link not followed.
bool isRealFolder(const QString& path)
{
    struct stat info {};
    const QByteArray native = QFile::encodeName(path);
    return ::lstat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The last job and the jobs of the last-file list are names of files in
// their folders; a stored name that would lead out of its folder (or names
// an absolute path) is dropped with a message, so no command opens, saves
// or deletes a file elsewhere under it.
void dropNamesOutsideTheirFolders(TSysData& d)
{
    auto keep = [](const QString& folder, const QString& name) {
        QString error;
        if (name.isEmpty() || SuitePaths::resolveInside(folder, name, nullptr, &error))
            return true;
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    };
    if (!keep(d.LastFilePath1.toQString() + d.LastFilePath2.toQString(), d.LastFileName.toQString())) {
        d.LastFileName = "";
        d.LastFilePath1 = "";
        d.LastFilePath2 = "";
    }
    for (int i = 1; i <= 10; ++i) {
        TLastFileEntry& e = lastFile(d, i);
        if (!keep(e.Path1.toQString() + e.Path2.toQString(), e.Name.toQString()))
            e = TLastFileEntry();
    }
}

} // namespace

void readSysData(const RecordImage& image, TSysData& data)
{
    mapSysData(RecordReader{image}, data);
}

void writeSysData(const TSysData& data, RecordImage& image)
{
    mapSysData(RecordWriter{image}, data);
}

bool OnAnotherFileSystem(const QString& folder, const QString& otherFolder)
{
    dev_t a = 0;
    dev_t b = 0;
    return deviceOf(folder, a) && deviceOf(otherFolder, b) && a != b;
}

bool EmptyLocalDataBaseCopy(const QString& SystemPath)
{
    QString root = SuitePaths::resolve(SystemPath, TempDatabaseFolder);
    while (root.endsWith(QLatin1Char('/')) && root.size() > 1)
        root.chop(1);
    // The copy itself must be a folder, not a link to one elsewhere.
    if (!isRealFolder(root))
        return true;

    // The folders breadth-first, the copy itself first.
    QStringList folders{root};
    for (int i = 0; i < folders.size(); ++i) {
        const QDir dir(folders[i]);
        const QFileInfoList subs = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo& sub : subs) {
            if (isRealFolder(sub.filePath()))
                folders.append(sub.filePath());
        }
    }

    bool complete = true;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Files, and links of every kind (to files or folders) as links.
        const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        for (const QFileInfo& entry : entries) {
            if (isRealFolder(entry.filePath()))
                continue;
            if (!QFile::remove(entry.filePath()))
                complete = false;
        }
    }
    for (auto it = folders.crbegin(); it != folders.crend(); ++it) {
        if (!QDir().rmdir(*it))
            complete = false;
    }
    return complete;
}

} // namespace LumoraSystemDataClass

using namespace LumoraSystemDataClass;

TLumoraSystemData::TLumoraSystemData(const QString& Path, PrinterSelection* CurrPrinter)
{
    load(Path, CurrPrinter);
}

void TLumoraSystemData::load(const QString& Path, PrinterSelection* CurrPrinter)
{
    RecordImage image(TSysData::RecordSize);
    TSysData fresh;
    if (image.loadFile(SuitePaths::resolve(Path, FileName))) {
        readSysData(image, fresh);
        dropNamesOutsideTheirFolders(fresh);
        SysData = fresh;
        m_image = image;
        if (SysData.NailDescription[0].isEmpty()) {
            for (int i = 0; i < 4; ++i) {
                SysData.NailDescription[i] = StandardNails[i];
                SysData.MinNumNails[i] = SysData.NotUsed[i + 1];
            }
        }
        SetCurrentPrinter(CurrPrinter);
        if (SysData.AutoUpdateNumberOfDaysEdit == 0) {
            SysData.AutoUpdateNumberOfDaysEdit = 7;
            SysData.CheckForUpdates = true;
        }
        if (SysData.SalesStaffUserID.isEmpty())
            SysData.SalesStaffUserID = DefaultSalesStaffUserID;
        return;
    }

    SysData = fresh;
    m_image = image;
    SysData.FontRec.FR_name = "Arial";
    SysData.FontRec.FR_size = 8;
    SysData.FontRec.FR_style = 0;
    SysData.FontRec.FR_Color = 0;
    SysData.A3ScheduleFontRec = SysData.FontRec;
    SysData.A3ScheduleFontRec.FR_size = 7;
    if (CurrPrinter)
        SysData.CurrentPrinter = CurrPrinter->currentPrinterName();
    SysData.SnapInternalLines = false;
    SysData.CheckForUpdates = true;
    SysData.AutoUpdateNumberOfDaysEdit = 7;
    SysData.SalesStaffUserID = DefaultSalesStaffUserID;
}

bool TLumoraSystemData::Save(const QString& Path, PrinterSelection* CurrPrinter)
{
    Q_UNUSED(CurrPrinter);
    RecordImage image = m_image;
    writeSysData(SysData, image);
    if (!image.saveFile(SuitePaths::resolve(Path, FileName), &m_lastError))
        return false;
    m_image = image;
    return true;
}

void TLumoraSystemData::PutLastFileName(const QString& FPath, const QString& FName)
{
    SysData.LastFileName = FName;
    SysData.LastFilePath1 = firstPart(FPath);
    SysData.LastFilePath2 = secondPart(FPath);

    const QString wanted = FPath + FName;
    int found = 0;
    for (int n = 1; n <= 10 && found == 0; ++n) {
        const TLastFileEntry& e = lastFile(SysData, n);
        const QString stored = e.Path1.toQString() + e.Path2.toQString() + e.Name.toQString();
        if (stored.compare(wanted, Qt::CaseInsensitive) == 0)
            found = n;
    }
    // Found at n: entries 1..n-1 move down over it; otherwise the oldest goes.
    const int last = found != 0 ? found : 10;
    for (int i = last; i > 1; --i)
        lastFile(SysData, i) = lastFile(SysData, i - 1);

    TLastFileEntry& first = lastFile(SysData, 1);
    first.Path1 = SysData.LastFilePath1;
    first.Path2 = SysData.LastFilePath2;
    first.Name = FName;
}

void TLumoraSystemData::RemoveLastFile(const QString& FPath, const QString& FName)
{
    const QString wanted = FPath + FName;
    for (int n = 1; n <= 10;) {
        const TLastFileEntry& e = lastFile(SysData, n);
        const QString stored = e.Path1.toQString() + e.Path2.toQString() + e.Name.toQString();
        if (e.Name.toQString().isEmpty() || stored.compare(wanted, Qt::CaseInsensitive) != 0) {
            ++n;
            continue;
        }
        for (int i = n; i < 10; ++i)
            lastFile(SysData, i) = lastFile(SysData, i + 1);
        lastFile(SysData, 10) = TLastFileEntry();
    }
}

void TLumoraSystemData::GetLastFile(int I, QString& FPath, QString& FName) const
{
    if (I < 1 || I > 10) {
        FPath.clear();
        FName.clear();
        return;
    }
    const TLastFileEntry& e = lastFile(SysData, I);
    FPath = e.Path1.toQString() + e.Path2.toQString();
    FName = e.Name.toQString();
}

bool TLumoraSystemData::SetCurrentPrinter(PrinterSelection* CurrPrinter)
{
    if (!CurrPrinter || CurrPrinter->printerNames().isEmpty())
        return false;
    const QString stored = SysData.CurrentPrinter.toQString();
    if (CurrPrinter->printerNames().contains(stored)) {
        CurrPrinter->selectPrinter(stored);
        return true;
    }
    SysData.CurrentPrinter = CurrPrinter->currentPrinterName();
    return false;
}

namespace {

bool selectStored(PrinterSelection* printer, const QString& name)
{
    if (!printer || !printer->printerNames().contains(name))
        return false;
    printer->selectPrinter(name);
    return true;
}

} // namespace

bool TLumoraSystemData::SetA3Printer(PrinterSelection* CurrPrinter)
{
    if (selectStored(CurrPrinter, SysData.A3Printer))
        return true;
    SetCurrentPrinter(CurrPrinter);
    return false;
}

bool TLumoraSystemData::SetPDFPrinter(PrinterSelection* CurrPrinter)
{
    if (selectStored(CurrPrinter, SysData.PDFPrinter))
        return true;
    SetCurrentPrinter(CurrPrinter);
    return false;
}

void TLumoraSystemData::GetFontRec(KXFont& S) const
{
    FontRecords::toFont(SysData.FontRec, S);
}

void TLumoraSystemData::PutFontRec(const KXFont& S)
{
    SysData.FontRec = FontRecords::fromFont(S);
}

void TLumoraSystemData::GetA3ScheduleFontRec(KXFont& S)
{
    if (S.name.isEmpty())
        SysData.A3ScheduleFontRec = SysData.FontRec;
    FontRecords::toFont(SysData.A3ScheduleFontRec, S);
}

void TLumoraSystemData::PutA3ScheduleFontRec(const KXFont& S)
{
    SysData.A3ScheduleFontRec = FontRecords::fromFont(S);
}

int TLumoraSystemData::GetMinNumNails_(const QString& Nail) const
{
    for (int i = 0; i < NailCount; ++i) {
        if (SysData.NailDescription[i].toQString() == Nail)
            return SysData.MinNumNails[i];
    }
    return 0;
}

void TLumoraSystemData::PutMinNumNails_(const QString& Nail, int S)
{
    int used = 0;
    for (int i = 0; i < NailCount; ++i) {
        if (SysData.NailDescription[i].toQString() == Nail) {
            SysData.MinNumNails[i] = S;
            return;
        }
        if (!SysData.NailDescription[i].isEmpty())
            ++used;
    }
    // The new nail goes at the index that equals the number of listed nails.
    if (used >= NailCount)
        return;
    SysData.NailDescription[used] = Nail;
    SysData.MinNumNails[used] = S;
}

QString TLumoraSystemData::GetDataBaseSystemPath(const QString& SystemPath, bool ReturnOrigionalDataBasePath) const
{
    const QString stored = SysData.DataBaseSystemPath.toQString();
    if (stored.isEmpty())
        return SystemPath;
    const QString folder = localFolder(stored);
    if (!QFileInfo(folder).isDir())
        return SystemPath;
    if (ReturnOrigionalDataBasePath)
        return stored;
    if (!OnAnotherFileSystem(folder, SystemPath))
        return stored;
    return SuitePaths::resolve(SystemPath, TempDatabaseFolder);
}

QString TLumoraSystemData::GetUserFromList(int Pos) const
{
    return SysData.UserList.contains(Pos) ? SysData.UserList[Pos].toQString() : QString();
}

void TLumoraSystemData::PutUserInList(int Pos, const QString& S)
{
    if (SysData.UserList.contains(Pos))
        SysData.UserList[Pos] = S;
}

QString TLumoraSystemData::GetUserSignatureFileInList(int pos) const
{
    return SysData.UserSignatureFile.contains(pos) ? SysData.UserSignatureFile[pos].toQString() : QString();
}

void TLumoraSystemData::PutUserSignatureFileInList(int pos, const QString& S)
{
    if (SysData.UserSignatureFile.contains(pos))
        SysData.UserSignatureFile[pos] = S;
}

QString TLumoraSystemData::GetUserRegNoInList(int pos) const
{
    return SysData.UserRegNo.contains(pos) ? SysData.UserRegNo[pos].toQString() : QString();
}

void TLumoraSystemData::PutUserRegNoInList(int pos, const QString& S)
{
    if (SysData.UserRegNo.contains(pos))
        SysData.UserRegNo[pos] = S;
}

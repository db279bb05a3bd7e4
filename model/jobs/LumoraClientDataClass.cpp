/*
 * Keeps the header record of a job in memory and moves it to and from disk: client details,
 * takeoff defaults, nail choices and cost profiles. QuickLoad reads the header through readHeader
 * as a stream of typed values and turns to readFixedRecord when the head is not such a stream;
 * Load builds on it and fills in what a job still lacks. Save and PrepareSave both pass through
 * prepareSave and then writeHeader, whose order of values readHeader has to match.
 * ClientdataRecord is the shared state, and m_failedJob, set when a header could not be read,
 * stops a later save from replacing that file.
 */
#include "model/jobs/LumoraClientDataClass.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/AtomicSave.h"
#include "core/files/KelvraFileCopy.h"
#include "core/files/ReferenceFileScope.h"
#include "core/files/SuitePaths.h"
#include "core/files/TKXIniFile.h"
#include "core/files/TKXReadError.h"
#include "core/files/TKXReader.h"
#include "core/files/TKXWriter.h"
#include "core/load/FixedString.h"
#include "core/text/KelvraCompString.h"
#include "model/jobs/JobFileNames.h"
#include "model/materials/KelvraComp_LumoraTimberSize.h"
#include "model/settings/LumoraSystemDataClass.h"
#include "model/settings/TakeoffShortCutNoteUnit.h"
#include "model/settings/TakeoffSystemDataClass.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QtEndian>

namespace LumoraClientDataClass {

namespace {

// A cost profile name read from a job names one file of its profile
// folder; a name that would lead anywhere else is refused with a message.
bool isProfileFileName(const QString& name)
{
    // An empty name means that no profile was chosen, so it is turned down without a message; the
    // other refusals below tell the user.
    if (name.isEmpty())
        return false;
    QString error;
    if (!SuitePaths::resolveInside(QString(), name, nullptr, &error)) {
        newkelvrawerr::KELVRAShowMessage(error);
        return false;
    }
    // The name is later joined to a profile folder, so a separator or a drive colon is refused
    // even where the path would resolve: "sub/costs" does not name a file directly in that folder.
    if (name == QLatin1String(".") || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1Char(':'))) {
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("The file name \"%1\" is not the name of a cost profile, so it is not used.").arg(name));
        return false;
    }
    return true;
}

// Builds the path of any file that belongs to a job: the header and the kept cost profile copies
// differ only in the suffix added to FName. Loading, saving and the cost profile getters all use
// it, so they agree on where a job's files are.
QString jobFile(const QString& FPath, const QString& FName, const QString& suffix)
{
    return SuitePaths::resolve(FPath, FName + suffix);
}

// Runs one later item of the stream; a value that is missing or of another
// kind ends the item, and `defaults` sets what it could not read.
template <typename Body, typename Defaults>
bool readStep(Body&& body, Defaults&& defaults)
{
    // Only TKXReadError is caught; any other exception leaves the function and ends the whole
    // read.
    try {
        body();
        return true;
    } catch (const TKXReadError&) {
        // The body may already have set some of its targets when it failed, so the defaults have
        // to reset each value that must not stay half read.
        defaults();
        return false;
    }
}

// The order and kinds here are matched by readMaterial. StructuralCategory is not written, because
// the material getters set it from the job's StructureType each time a material is asked for.
void writeMaterial(TKXWriter& w, const TTimberPropertiesRecord& m)
{
    w.WriteString(m.Material);
    w.WriteString(m.Grade);
    w.WriteString(m.Depth);
    w.WriteString(m.Width);
    w.WriteInteger(m.NumberOf);
    w.WriteString(m.GlueLamFinishGrade);
    w.WriteBoolean(m.LOSPTreaded);
    w.WriteInteger(m.TreatmentClass);
}

// Fills m field by field, so a failure keeps what was read before it.
void readMaterial(TKXReader& r, TTimberPropertiesRecord& m)
{
    m.Material = r.ReadString();
    m.Grade = r.ReadString();
    m.Depth = r.ReadString();
    m.Width = r.ReadString();
    m.NumberOf = r.ReadInteger();
    m.GlueLamFinishGrade = r.ReadString();
    m.LOSPTreaded = r.ReadBoolean();
    // The class is written as an integer but held in one byte. The mask keeps the low eight bits:
    // 2 stays 2, while a damaged 258 also becomes 2 and -1 becomes 255.
    m.TreatmentClass = static_cast<quint8>(r.ReadInteger() & 0xFF);
}

// Serves both the joist and the rafter defaults. BlockingLOSPTreated and BlockingTreatmentClass
// are not part of the stream, so a record read back has whatever those two fields held before
// readJoistData ran.
void writeJoistData(TKXWriter& w, const TDefaultJoistData& d)
{
    w.WriteInteger(d.DefaultBearingDistance);
    w.WriteBoolean(d.DefaultApplyEndBlocking);
    w.WriteInteger(d.NewDefaultBlockingMaterialSelection);
    w.WriteString(d.BlockingMaterial);
    w.WriteString(d.BlockingGrade_);
    w.WriteString(d.BlockingDepth);
    w.WriteString(d.BlockingWidth);
    w.WriteString(d.DefaultJoisthangerName);
    w.WriteInteger(d.DefaultSpacing);
    w.WriteBoolean(d.DefaultJoistOverSupport);
    w.WriteInteger(d.DefaultJoistOverSupportNumberOf);
    w.WriteInteger(d.DefaultAlignJoistFromOutSide);
    w.WriteBoolean(d.DefaultApplyInternalBlocking);
    w.WriteBoolean(d.DefaultBlockingAt1800);
    w.WriteBoolean(d.DefaultBlockingEvery2ndJoist);
    w.WriteBoolean(d.DefaultFirstJoistAtJoistSpacing);
    w.WriteInteger(d.DefaultFirstJoistOffSetDistance);
    w.WriteInteger(d.DefaultFirstJoistAlignment);
    w.WriteString(d.DefaultSpecificBlockingMaterial);
}

// Takes the values in the order writeJoistData puts them down. A read error passes through to the
// caller with the earlier fields already assigned; readHeader answers that by raising its error
// flag, after which Load fills the defaults from a profile.
void readJoistData(TKXReader& r, TDefaultJoistData& d)
{
    d.DefaultBearingDistance = r.ReadInteger();
    d.DefaultApplyEndBlocking = r.ReadBoolean();
    d.NewDefaultBlockingMaterialSelection = r.ReadInteger();
    d.BlockingMaterial = r.ReadString();
    d.BlockingGrade_ = r.ReadString();
    d.BlockingDepth = r.ReadString();
    d.BlockingWidth = r.ReadString();
    d.DefaultJoisthangerName = r.ReadString();
    d.DefaultSpacing = r.ReadInteger();
    d.DefaultJoistOverSupport = r.ReadBoolean();
    d.DefaultJoistOverSupportNumberOf = r.ReadInteger();
    d.DefaultAlignJoistFromOutSide = static_cast<quint8>(r.ReadInteger() & 0xFF);
    d.DefaultApplyInternalBlocking = r.ReadBoolean();
    d.DefaultBlockingAt1800 = r.ReadBoolean();
    d.DefaultBlockingEvery2ndJoist = r.ReadBoolean();
    d.DefaultFirstJoistAtJoistSpacing = r.ReadBoolean();
    d.DefaultFirstJoistOffSetDistance = r.ReadInteger();
    d.DefaultFirstJoistAlignment = r.ReadInteger();
    d.DefaultSpecificBlockingMaterial = r.ReadString();
}

// The two model names are counted 8-bit texts in memory but go out as ordinary strings, the same
// as the other texts in the stream.
void writeSubFloorData(TKXWriter& w, const TDefaultSubFloorData& d)
{
    w.WriteBoolean(d.DefaultExternalIGWallSystem);
    w.WriteBoolean(d.DefaultExternalPlaceBearerAlongBoundary);
    w.WriteBoolean(d.DefaultExternalUseIGPier);
    w.WriteBoolean(d.DefaultInternalUseIGPier);
    w.WriteInteger(d.DefaultExternalPierSpacing);
    w.WriteInteger(d.DefaultInternalPierSpacing);
    w.WriteString(d.DefaultExternalModel.toQString());
    w.WriteString(d.DefaultInternalModel.toQString());
}

void readSubFloorData(TKXReader& r, TDefaultSubFloorData& d)
{
    d.DefaultExternalIGWallSystem = r.ReadBoolean();
    d.DefaultExternalPlaceBearerAlongBoundary = r.ReadBoolean();
    d.DefaultExternalUseIGPier = r.ReadBoolean();
    d.DefaultInternalUseIGPier = r.ReadBoolean();
    d.DefaultExternalPierSpacing = r.ReadInteger();
    d.DefaultInternalPierSpacing = r.ReadInteger();
    // the 8-bit counted texts keep their first 100 characters
    d.DefaultExternalModel = r.ReadString();
    d.DefaultInternalModel = r.ReadString();
}

// Older files have no item 23: a profile is taken as kept with the job when
// its name holds the job's folder and name, or, without a name, when the
// job's copy exists.
bool keptWithJob(const QString& profile, const QString& FPath, const QString& FName, const QString& copySuffix)
{
    // With a name present the disk is not consulted: the name alone decides, and the comparison
    // heeds upper and lower case.
    if (!profile.isEmpty())
        return profile.contains(JobFileNames::LumoraChangeFileExt(FPath + FName, QString()), Qt::CaseSensitive);
    return QFileInfo::exists(jobFile(FPath, FName, copySuffix));
}

// A text of UTF-16LE code units at offset, ending at the first NUL or at the
// end of its field.
QString fixedText(const QByteArray& record, int offset, int width)
{
    // The slice must lie wholly inside the record. That holds because readFixedRecord pads a short
    // file to FixedRecordSize before it asks for the first field.
    return fixedFieldText(QByteArrayView(record).sliced(offset, width));
}

} // namespace

// The sequence of writes is the file format: the values carry no names, so one added, dropped or
// moved here shifts what readHeader gets for those after it. Change both functions together. Write
// errors are not reported here; the callers learn of them from FlushBuffer.
void writeHeader(TKXWriter& w, const TClientdataRecord& rec)
{
    w.WriteInteger(FileVersion);
    for (const QString* s : {&rec.ClientName, &rec.ClientAddress, &rec.JobName, &rec.JobAddress, &rec.Reference,
                             &rec.Notes})
        w.WriteString(*s);
    // Both subscripts count from 1, giving 4 times 3 = 12 texts, with the second subscript running
    // fastest. readHeader and readFixedRecord walk the table the same way.
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            w.WriteString(rec.SupportingDocuments[i][j]);
    w.WriteString(rec.DefaultLoadProfile);
    w.WriteString(rec.DefaultExternalWall);
    w.WriteString(rec.DefaultInternalWall);
    w.WriteInteger(rec.OldBracketPriceList);
    w.WriteBoolean(rec.UseMaximumStockLengths);
    w.WriteInteger(rec.OverrideMaximumStockLength);
    w.WriteString(rec.TakeoffDefaultDataProfile);
    w.WriteBoolean(rec.Include3_15x35NailsInOrderSchedule);
    w.WriteBoolean(rec.Include3_75x35NailsInOrderSchedule);
    w.WriteBoolean(rec.Include3_75x40NailsInOrderSchedule);
    w.WriteBoolean(rec.Include3_75x50NailsInOrderSchedule);
    w.WriteInteger(rec.State);
    w.WriteString(rec.ClientNumber);
    // item 10
    w.WriteInteger(static_cast<qint32>(rec.IncludeNailsAndScrews.size()));
    // The flags and the labels each follow their own count, so the two lists need not have the
    // same length for the file to be readable.
    for (const bool include : rec.IncludeNailsAndScrews)
        w.WriteBoolean(include);
    w.WriteInteger(static_cast<qint32>(rec.NailAndScrewLabel.size()));
    for (const QString& label : rec.NailAndScrewLabel)
        w.WriteString(label);
    w.WriteInteger(rec.StructureType);
    w.WriteString(rec.PurchaseOrderNumber);
    w.WriteBoolean(rec.DeliverToJobAddress);
    w.WriteDateTime(rec.DeliveryDate);
    w.WriteFloat(rec.TimberCostIncrease);
    w.WriteBoolean(rec.Preliminary);
    w.WriteBoolean(rec.Ammendment);
    w.WriteString(rec.AmmendmentNumber);
    w.WriteString(rec.TimberCostProfile);
    w.WriteString(rec.BracketCostProfile);
    // item 19
    writeMaterial(w, rec.JoistDefaultMaterial);
    // These four materials go out in the order joist, floor beam, rafter, roof beam, and
    // readHeader loops over them in that order too.
    writeMaterial(w, rec.FloorBeamDefaultMaterial);
    writeMaterial(w, rec.RafterDefaultMaterial);
    writeMaterial(w, rec.RoofBeamDefaultMaterial);
    w.WriteString(rec.BuildersNotes);
    // item 21
    writeJoistData(w, rec.DefaultJoistData);
    writeJoistData(w, rec.DefaultRafterData);
    writeSubFloorData(w, rec.DefaultSubFloorData);
    w.WriteBoolean(rec.SpecifyIBeamHoles);
    w.WriteBoolean(rec.UseTimberCostProfileSavedWithFile);
    w.WriteBoolean(rec.UseBracketCostProfileSavedWithFile);
    w.WriteInteger(rec.Blank);
    w.WriteString(rec.DetailerName);
    w.WriteInteger(rec.SupplyRandomBlockingLengths);
    w.WriteInteger(rec.SupplyRandomBlockingLengthValue);
    // item 27: the second value is a place holder of older versions
    w.WriteBoolean(rec.AutoSelectIBeamsToSaw);
    // readHeader takes this 0 into CutIBeamsTo for the moment and then replaces it with the real
    // choice, which is written further down. Leaving the 0 out would shift the values after it.
    w.WriteInteger(0);
    w.WriteString(rec.ClientContact);
    w.WriteString(rec.ClientEmail);
    w.WriteString(rec.ClientFax);
    w.WriteString(rec.BuilderName);
    w.WriteFloat(rec.MetalCostIncrease);
    w.WriteFloat(rec.OverAllCostIncrease);
    w.WriteInteger(rec.CutIBeamsTo);
    w.WriteString(rec.JobPropertyTitle);
    w.WriteString(rec.BuildingClassification);
    w.WriteString(rec.BuildingType);
    w.WriteInteger(rec.MaterialCodeType);
    // Only the bearing distance and the joist hanger name of the floor beam defaults are stored.
    w.WriteInteger(rec.DefaultFloorBeamData.DefaultBearingDistance);
    w.WriteString(rec.DefaultFloorBeamData.DefaultJoisthangerName);
    w.WriteBoolean(rec.Copyright);
    w.WriteBoolean(rec.UseEuroCodeDynamicCheckEquations);
    w.WriteString(rec.JobDataBaseNumber);
}

// Reads the values in writeHeader's order and reports trouble in two ways. An error in the head,
// up to ClientNumber, is thrown, which tells QuickLoad to try the fixed record instead. After the
// head a failed item gets its default, and the checks at the end may return false with a reason in
// why, which QuickLoad treats as damage. Either way rec may be partly filled, so pass a scratch
// record. why may be null.
bool readHeader(TKXReader& r, TClientdataRecord& rec, const QString& FPath, const QString& FName,
                bool& errorReadingDefaultJoistData, QString* why)
{
    // the head, items 1 to 9
    const qint32 version = r.ReadInteger();
    for (QString* s : {&rec.ClientName, &rec.ClientAddress, &rec.JobName, &rec.JobAddress, &rec.Reference,
                       &rec.Notes})
        *s = r.ReadString();
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            rec.SupportingDocuments[i][j] = r.ReadString();
    rec.DefaultLoadProfile = r.ReadString();
    rec.DefaultExternalWall = r.ReadString();
    rec.DefaultInternalWall = r.ReadString();
    rec.OldBracketPriceList = r.ReadInteger();
    rec.UseMaximumStockLengths = r.ReadBoolean();
    rec.OverrideMaximumStockLength = r.ReadInteger();
    rec.TakeoffDefaultDataProfile = r.ReadString();
    rec.Include3_15x35NailsInOrderSchedule = r.ReadBoolean();
    rec.Include3_75x35NailsInOrderSchedule = r.ReadBoolean();
    rec.Include3_75x40NailsInOrderSchedule = r.ReadBoolean();
    rec.Include3_75x50NailsInOrderSchedule = r.ReadBoolean();
    // Just the low byte is kept, and unlike readFixedRecord this path does not compare the state
    // with TAS.
    rec.State = static_cast<TState>(r.ReadInteger() & 0xFF);
    rec.ClientNumber = r.ReadString();

    // From here on every item is a step of its own; the items that could
    // not be read are counted.
    int missedItems = 0;
    // Gives each item after the head its own recovery, so a stream that ends early still yields a
    // usable record. The count matters only at the end, where the file's version decides whether
    // missed items are acceptable.
    auto readItem = [&](auto&& body, auto&& defaults) {
        if (!readStep(body, defaults))
            ++missedItems;
    };
    readItem(
        [&] {
            // counts come from the file: values are read one by one, so a
            // damaged count meets the end of the data instead of a huge list
            QList<bool> flags;
            // A count of zero or less gives an empty list.
            for (qint32 n = r.ReadInteger(); n > 0; --n)
                flags.append(r.ReadBoolean());
            QStringList labels;
            for (qint32 m = r.ReadInteger(); m > 0; --m)
                labels.append(r.ReadString());
            // The lists are handed over only when both have been read. If the labels break off,
            // the flags already collected are dropped and the step below sets both lists, so flags
            // from the file are not paired with labels from elsewhere.
            rec.IncludeNailsAndScrews = flags;
            rec.NailAndScrewLabel = labels;
        },
        [&] {
            // The four flags read in the head stand in for the missing list, which is why the head
            // has to be read first.
            rec.IncludeNailsAndScrews = {rec.Include3_15x35NailsInOrderSchedule,
                                         rec.Include3_75x35NailsInOrderSchedule,
                                         rec.Include3_75x40NailsInOrderSchedule,
                                         rec.Include3_75x50NailsInOrderSchedule};
            rec.NailAndScrewLabel = OlderNailLabels;
        });
    // The fallback of 1 is also what Load gives a new job and what readFixedRecord sets.
    readItem([&] { rec.StructureType = static_cast<quint8>(r.ReadInteger() & 0xFF); },
             [&] { rec.StructureType = 1; });
    readItem([&] { rec.PurchaseOrderNumber = r.ReadString(); }, [&] { rec.PurchaseOrderNumber.clear(); });
    readItem([&] { rec.DeliverToJobAddress = r.ReadBoolean(); }, [&] { rec.DeliverToJobAddress = false; });
    readItem([&] { rec.DeliveryDate = r.ReadDateTime(); }, [&] { rec.DeliveryDate = 0.0; });
    readItem([&] { rec.TimberCostIncrease = r.ReadFloat(); }, [&] { rec.TimberCostIncrease = 0.0; });
    readItem([&] { rec.Preliminary = r.ReadBoolean(); }, [&] { rec.Preliminary = false; });
    // The flag and its number form one item: if the number cannot be read, the flag is taken back
    // as well, so a job is not marked as amended without its number.
    readItem(
        [&] {
            rec.Ammendment = r.ReadBoolean();
            rec.AmmendmentNumber = r.ReadString();
        },
        [&] {
            rec.Ammendment = false;
            rec.AmmendmentNumber.clear();
        });
    readItem(
        [&] {
            rec.TimberCostProfile = r.ReadString();
            rec.BracketCostProfile = r.ReadString();
        },
        [&] {
            rec.TimberCostProfile.clear();
            rec.BracketCostProfile.clear();
        });
    // item 19: a material cut short keeps what was read of it
    for (TTimberPropertiesRecord* m : {&rec.JoistDefaultMaterial, &rec.FloorBeamDefaultMaterial,
                                       &rec.RafterDefaultMaterial, &rec.RoofBeamDefaultMaterial})
        readItem([&] { readMaterial(r, *m); }, [] {});
    readItem([&] { rec.BuildersNotes = r.ReadString(); }, [&] { rec.BuildersNotes.clear(); });
    // Joists, rafters and sub floor are one step. If the rafter data breaks off, the joist data
    // just read stays in rec, but the error flag goes up and Load then overwrites the defaults it
    // finds in a profile or in the settings.
    readItem(
        [&] {
            readJoistData(r, rec.DefaultJoistData);
            readJoistData(r, rec.DefaultRafterData);
            readSubFloorData(r, rec.DefaultSubFloorData);
            errorReadingDefaultJoistData = false;
        },
        [&] { errorReadingDefaultJoistData = true; });
    readItem([&] { rec.SpecifyIBeamHoles = r.ReadBoolean(); }, [&] { rec.SpecifyIBeamHoles = false; });
    // The fallback looks at the two profile names, so this item has to come after the one that
    // reads them.
    readItem(
        [&] {
            rec.UseTimberCostProfileSavedWithFile = r.ReadBoolean();
            rec.UseBracketCostProfileSavedWithFile = r.ReadBoolean();
        },
        [&] {
            rec.UseTimberCostProfileSavedWithFile =
                keptWithJob(rec.TimberCostProfile, FPath, FName, TimberCostCopySuffix);
            rec.UseBracketCostProfileSavedWithFile =
                keptWithJob(rec.BracketCostProfile, FPath, FName, BracketCostCopySuffix);
        });
    readItem([&] { rec.Blank = r.ReadInteger(); }, [&] { rec.Blank = 0; });
    readItem([&] { rec.DetailerName = r.ReadString(); }, [&] { rec.DetailerName.clear(); });
    readItem(
        [&] {
            rec.SupplyRandomBlockingLengths = r.ReadInteger();
            rec.SupplyRandomBlockingLengthValue = r.ReadInteger();
        },
        [&] {
            rec.SupplyRandomBlockingLengths = 0;
            rec.SupplyRandomBlockingLengthValue = 0;
        });
    // Remembers whether CutIBeamsTo holds a value from the file or just the fallback; the later
    // cut item needs to know this when its own value is missing.
    bool cutToReadWithItem27 = false;
    readItem(
        [&] {
            rec.AutoSelectIBeamsToSaw = r.ReadBoolean();
            rec.CutIBeamsTo = static_cast<TCutToType>(r.ReadInteger() & 0xFF);
            cutToReadWithItem27 = true;
        },
        [&] {
            rec.AutoSelectIBeamsToSaw = false;
            rec.CutIBeamsTo = Stock_Length;
        });
    readItem(
        [&] {
            rec.ClientContact = r.ReadString();
            rec.ClientEmail = r.ReadString();
            rec.ClientFax = r.ReadString();
            rec.BuilderName = r.ReadString();
        },
        [&] {
            rec.ClientContact.clear();
            rec.ClientEmail.clear();
            rec.ClientFax.clear();
            rec.BuilderName.clear();
        });
    readItem([&] { rec.MetalCostIncrease = r.ReadFloat(); }, [&] { rec.MetalCostIncrease = 0.0; });
    readItem([&] { rec.OverAllCostIncrease = r.ReadFloat(); }, [&] { rec.OverAllCostIncrease = 0.0; });
    // Replaces the value taken with item 27 whenever this item is present. When it is missing, the
    // earlier value is a list position: 0 becomes Cut_To_Length, 2 becomes Stock_Length and 1
    // stays as read. A current file has 0 at item 27 and its real choice here, so the translation
    // is not reached for it.
    readItem([&] { rec.CutIBeamsTo = static_cast<TCutToType>(r.ReadInteger() & 0xFF); },
             [&] {
                 if (!cutToReadWithItem27) {
                     rec.CutIBeamsTo = Stock_Length;
                     return;
                 }
                 // older files kept a place in the list "Cut To Length",
                 // "Next 100mm", "Stock Length"
                 if (rec.CutIBeamsTo == 0)
                     rec.CutIBeamsTo = Cut_To_Length;
                 else if (rec.CutIBeamsTo == 2)
                     rec.CutIBeamsTo = Stock_Length;
             });
    readItem(
        [&] {
            rec.JobPropertyTitle = r.ReadString();
            rec.BuildingClassification = r.ReadString();
            rec.BuildingType = r.ReadString();
        },
        [&] {
            rec.JobPropertyTitle.clear();
            rec.BuildingClassification.clear();
            rec.BuildingType.clear();
        });
    // The code type also picks which profile file fillDefaultDataFromProfile opens; without it a
    // job counts as Australian.
    readItem([&] { rec.MaterialCodeType = static_cast<MaterialCodeTypeSet>(r.ReadInteger() & 0xFF); },
             [&] { rec.MaterialCodeType = mct_Australia; });
    readItem(
        [&] {
            rec.DefaultFloorBeamData.DefaultBearingDistance = r.ReadInteger();
            rec.DefaultFloorBeamData.DefaultJoisthangerName = r.ReadString();
        },
        [&] { rec.DefaultFloorBeamData = TDefaultFloorBeamData{}; });
    readItem([&] { rec.Copyright = r.ReadBoolean(); }, [&] { rec.Copyright = false; });
    // A missing value means true here, as in Init and readFixedRecord, unlike the other flags of
    // this part of the stream, which fall back to false or to a test of the profiles.
    readItem([&] { rec.UseEuroCodeDynamicCheckEquations = r.ReadBoolean(); },
             [&] { rec.UseEuroCodeDynamicCheckEquations = true; });
    readItem([&] { rec.JobDataBaseNumber = r.ReadString(); }, [&] { rec.JobDataBaseNumber.clear(); });

    // A file that stops short of its data's end was not read whole.
    if (!r.atEnd() && version <= WholeFileVersion) {
        // Bytes left over are an error only up to WholeFileVersion. A higher version may carry
        // further items behind the last one known here, and these are passed over.
        if (why)
            *why = QObject::tr("bytes are left after its last item at byte %1").arg(r.position());
        return false;
    }
    // From WholeFileVersion on a file has to hold every item, so one missed item means damage and
    // the load is refused. Below that version a missing item is expected, and the defaults set
    // above are the answer.
    if (version >= WholeFileVersion && missedItems > 0) {
        if (why)
            *why = QObject::tr("%n of its items could not be read", nullptr, missedItems);
        return false;
    }
    return true;
}

namespace {

// A text a person typed: no control character but line breaks and tabs,
// and every surrogate in a pair.
bool plausibleText(const QString& text)
{
    // Walks UTF-16 code units, not characters. U+1F600, stored as D83D DE00, passes as a pair and
    // moves the index by two; D83D alone, or DE00 without a high half before it, is refused.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x20 && c != u'\r' && c != u'\n' && c != u'\t')
            return false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        // Whatever surrogate gets this far has no partner. FFFE and FFFF are not characters, and
        // FFFF is what a run of FF bytes turns into.
        if (c.isSurrogate() || c.unicode() == 0xFFFF || c.unicode() == 0xFFFE)
            return false;
    }
    return true;
}

} // namespace

// Reads the older layout, in which each field sits at a fixed byte offset. Since almost any bytes
// could be cut up this way, the result is accepted only if the state is in range and the texts
// look typed. rec is reset first and is already filled when a refusal comes, so on false its
// content must not be used. why may be null.
bool readFixedRecord(const QByteArray& bytes, TClientdataRecord& rec, QString* why)
{
    auto refuse = [&](const QString& what) {
        if (why)
            *why = what;
        return false;
    };
    if (bytes.isEmpty())
        return refuse(QObject::tr("the file is empty"));
    // A header stream cut inside its head begins with its version and its
    // first text: no older record does.
    const auto byteAt = [&](qsizetype i) { return i < bytes.size() ? quint8(bytes.at(i)) : quint8(0); };
    // Without this test a damaged value stream would be cut up as a fixed record. It looks for an
    // 8-bit integer marker, a version of 1 or FileVersion, and then either the end of the file or
    // the marker of a string value.
    if (byteAt(0) == vaInt8 && (byteAt(1) == 1 || byteAt(1) == FileVersion) &&
        (bytes.size() == 2 || QList<quint8>{vaString, vaLString, vaWString, vaUTF8String}.contains(byteAt(2))))
        return refuse(QObject::tr("it ends inside the head of its values"));
    // A shorter file is filled up with zero bytes, so the offsets below stay inside the buffer and
    // the missing fields read as empty texts and zeros. Bytes beyond FixedRecordSize are not
    // copied.
    QByteArray record(FixedRecordSize, '\0');
    const bool whole = bytes.size() >= FixedRecordSize;
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), FixedRecordSize), record.data());

    rec = TClientdataRecord{};
    // Widths are in bytes: 512 bytes hold up to 256 UTF-16 code units.
    rec.ClientName = fixedText(record, 0, 512);
    rec.ClientAddress = fixedText(record, 512, 512);
    rec.JobName = fixedText(record, 1024, 512);
    rec.JobAddress = fixedText(record, 1536, 512);
    rec.Reference = fixedText(record, 2048, 202);
    // The notes take two neighbouring fields, 2250 to 2761 and 2762 to 3273, joined into one text.
    // Each half ends at its own first NUL.
    rec.Notes = fixedText(record, 2250, 512) + fixedText(record, 2762, 512);
    // The documents start right behind the notes. Twelve fields of 512 bytes are 6144 bytes, and
    // 3274 + 6144 = 9418, the offset of the load profile below.
    int offset = 3274;
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 3; ++j) {
            rec.SupportingDocuments[i][j] = fixedText(record, offset, 512);
            offset += 512;
        }
    }
    rec.DefaultLoadProfile = fixedText(record, 9418, 512);
    rec.DefaultExternalWall = fixedText(record, 9930, 512);
    rec.DefaultInternalWall = fixedText(record, 10442, 512);
    // The last wall text ends at 10954, but the number starts at 10956, the next multiple of four.
    // In the same way three bytes are passed over between the flag at 10960 and the number at
    // 10964.
    rec.OldBracketPriceList = qFromLittleEndian<qint32>(record.constData() + 10956);
    rec.UseMaximumStockLengths = record[10960] != 0;
    rec.OverrideMaximumStockLength = qFromLittleEndian<qint32>(record.constData() + 10964);
    rec.TakeoffDefaultDataProfile = fixedText(record, 10968, 512);
    // In a file cut short these bytes may be just the zero filling, so the four nail choices are
    // then taken as on instead of being switched off by it.
    rec.Include3_15x35NailsInOrderSchedule = !whole || record[11480] != 0;
    rec.Include3_75x35NailsInOrderSchedule = !whole || record[11481] != 0;
    rec.Include3_75x40NailsInOrderSchedule = !whole || record[11482] != 0;
    rec.Include3_75x50NailsInOrderSchedule = !whole || record[11483] != 0;
    rec.State = static_cast<TState>(static_cast<quint8>(record[11484]));

    // what the older record did not hold
    rec.StructureType = 1;
    rec.UseEuroCodeDynamicCheckEquations = true;

    // Compares the raw byte with the last valid state. This is a strong sign that the bytes are no
    // such record, so it comes before the texts are looked at.
    if (quint8(record[11484]) > TAS)
        return refuse(QObject::tr("it names no state"));
    // Pointers, so that the texts are checked in place. One bad text refuses the whole record, as
    // the offsets are then most likely cutting through other data.
    QList<const QString*> texts{&rec.ClientName, &rec.ClientAddress, &rec.JobName, &rec.JobAddress, &rec.Reference,
                                &rec.Notes, &rec.DefaultLoadProfile, &rec.DefaultExternalWall,
                                &rec.DefaultInternalWall, &rec.TakeoffDefaultDataProfile};
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 3; ++j)
            texts.append(&rec.SupportingDocuments[i][j]);
    for (const QString* t : std::as_const(texts))
        if (!plausibleText(*t))
            return refuse(QObject::tr("it holds characters that are not text"));
    return true;
}

} // namespace LumoraClientDataClass

using namespace LumoraClientDataClass;

namespace {

// These prefixes are part of the key names in the profile files, "GetDefaultRafterData." included.
// With a changed prefix the keys would no longer be found and the fallback values would be used
// without any message.
const QString DefaultJoistPrefix = QStringLiteral("DefaultJoistData.");
const QString DefaultRafterPrefix = QStringLiteral("GetDefaultRafterData.");
const QString DefaultSubFloorPrefix = QStringLiteral("DefaultSubFloorData.");

// The default joist or rafter data of a default-data profile; each value
// keeps the present one when its key is missing.
void readProfileJoistData(const TKXIniFile& ini, const QString& section, const QString& prefix,
                          TDefaultJoistData& d)
{
    auto key = [&](const char* name) { return prefix + QLatin1String(name); };
    d.DefaultBearingDistance = ini.ReadInteger(section, key("DefaultBearingDistance"), d.DefaultBearingDistance);
    d.DefaultApplyEndBlocking = ini.ReadBool(section, key("DefaultApplyEndBlocking"), d.DefaultApplyEndBlocking);
    // Unlike the other values, a missing key gives -1 here and not the present selection.
    d.NewDefaultBlockingMaterialSelection = ini.ReadInteger(section, key("NewDefaultBlockingMaterialSelection"), -1);
    d.DefaultJoisthangerName = ini.ReadString(section, key("DefaultJoisthangerName"), d.DefaultJoisthangerName);
    d.DefaultSpacing = ini.ReadInteger(section, key("DefaultSpacing"), d.DefaultSpacing);
    d.DefaultJoistOverSupport = ini.ReadBool(section, key("DefaultJoistOverSupport"), d.DefaultJoistOverSupport);
    d.DefaultJoistOverSupportNumberOf =
        ini.ReadInteger(section, key("DefaultJoistOverSupportNumberOf"), d.DefaultJoistOverSupportNumberOf);
    d.DefaultAlignJoistFromOutSide = static_cast<quint8>(
        ini.ReadInteger(section, key("DefaultAlignJoistFromOutSide"), d.DefaultAlignJoistFromOutSide) & 0xFF);
    // The key in the file ends in an underscore, though the field does not.
    d.DefaultApplyInternalBlocking =
        ini.ReadBool(section, key("DefaultApplyInternalBlocking_"), d.DefaultApplyInternalBlocking);
    d.DefaultBlockingAt1800 = ini.ReadBool(section, key("DefaultBlockingAt1800"), d.DefaultBlockingAt1800);
    d.DefaultFirstJoistAtJoistSpacing =
        ini.ReadBool(section, key("DefaultFirstJoistAtJoistSpacing"), d.DefaultFirstJoistAtJoistSpacing);
    d.DefaultFirstJoistOffSetDistance =
        ini.ReadInteger(section, key("DefaultFirstJoistOffSetDistance"), d.DefaultFirstJoistOffSetDistance);
    d.DefaultFirstJoistAlignment =
        ini.ReadInteger(section, key("DefaultFirstJoistAlignment"), d.DefaultFirstJoistAlignment);
}

void readProfileSubFloorData(const TKXIniFile& ini, const QString& section, TDefaultSubFloorData& d)
{
    auto key = [&](const char* name) { return DefaultSubFloorPrefix + QLatin1String(name); };
    d.DefaultExternalIGWallSystem = ini.ReadBool(section, key("DefaultExternalIGWallSystem"), d.DefaultExternalIGWallSystem);
    d.DefaultExternalPlaceBearerAlongBoundary = ini.ReadBool(
        section, key("DefaultExternalPlaceBearerAlongBoundary"), d.DefaultExternalPlaceBearerAlongBoundary);
    d.DefaultExternalUseIGPier = ini.ReadBool(section, key("DefaultExternalUseIGPier"), d.DefaultExternalUseIGPier);
    d.DefaultInternalUseIGPier = ini.ReadBool(section, key("DefaultInternalUseIGPier"), d.DefaultInternalUseIGPier);
    d.DefaultExternalPierSpacing =
        ini.ReadInteger(section, key("DefaultExternalPierSpacing"), d.DefaultExternalPierSpacing);
    d.DefaultInternalPierSpacing =
        ini.ReadInteger(section, key("DefaultInternalPierSpacing"), d.DefaultInternalPierSpacing);
    // the model names are kept under the joist prefix
    d.DefaultExternalModel = ini.ReadString(section, DefaultJoistPrefix + QStringLiteral("DefaultExternalModel"),
                                            d.DefaultExternalModel.toQString());
    d.DefaultInternalModel = ini.ReadString(section, DefaultJoistPrefix + QStringLiteral("DefaultInternalModel"),
                                            d.DefaultInternalModel.toQString());
}

// The settings' joist or rafter defaults, except the blocking treatment.
void copyJoistDefaults(const TDefaultJoistData& from, TDefaultJoistData& to)
{
    // The two treatment fields are saved and put back around a plain assignment, so a field added
    // to TDefaultJoistData later is copied along with the rest unless it is kept aside here too.
    const bool treated = to.BlockingLOSPTreated;
    const qint32 treatmentClass = to.BlockingTreatmentClass;
    to = from;
    to.BlockingLOSPTreated = treated;
    to.BlockingTreatmentClass = treatmentClass;
}

} // namespace

// Puts the object back to a header that has not been loaded, with the nail choices on and the
// materials given their starting finish grade and treatment class. Load does not call it: for a
// job without a header Load sets its own starting values.
void TLumoraClientdata::Init(bool UseInVantreesOffice)
{
    Q_UNUSED(UseInVantreesOffice);
    TClientdataRecord& r = ClientdataRecord;
    r = TClientdataRecord{};
    r.Include3_15x35NailsInOrderSchedule = true;
    r.Include3_75x35NailsInOrderSchedule = true;
    r.Include3_75x40NailsInOrderSchedule = true;
    r.Include3_75x50NailsInOrderSchedule = true;
    r.UseTimberCostProfileSavedWithFile = false;
    r.UseBracketCostProfileSavedWithFile = false;
    r.OldBracketPriceList = -1;
    for (TTimberPropertiesRecord* m : {&r.JoistDefaultMaterial, &r.FloorBeamDefaultMaterial, &r.RafterDefaultMaterial,
                                       &r.RoofBeamDefaultMaterial}) {
        m->TreatmentClass = 2;
        m->GlueLamFinishGrade = QStringLiteral("B");
    }
    r.SpecifyIBeamHoles = true;
    r.Copyright = false;
    r.UseEuroCodeDynamicCheckEquations = true;
    r.AutoSelectIBeamsToSaw = true;
    r.CutIBeamsTo = Stock_Length;
    // With the mark gone, a save for a job whose load had failed is no longer refused by
    // prepareSave.
    m_failedJob.clear();
}

// The identity of a job for m_failedJob: the absolute path of its header file. A job reached
// through a relative folder and through the full path to it thus gives the same key.
QString TLumoraClientdata::jobKey(const QString& FPath, const QString& FName)
{
    return QFileInfo(jobFile(FPath, FName, HeaderSuffix)).absoluteFilePath();
}

// Reads the header into a fresh record and takes it over only on success, so after a failure
// ClientdataRecord still holds what it held before. A missing header is not an error: it gives an
// empty record and true. On false m_lastError holds the reason and m_failedJob names the job.
// ErrorReadingDefaultJoistDate is changed only by a successful read.
bool TLumoraClientdata::QuickLoad(const QString& FPath, const QString& FName, bool& ErrorReadingDefaultJoistDate)
{
    TClientdataRecord fresh;
    const QString fileName = jobFile(FPath, FName, HeaderSuffix);
    if (!QFileInfo::exists(fileName)) {
        ClientdataRecord = fresh;
        m_failedJob.clear();
        return true;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly) || QFileInfo(fileName).isDir()) {
        m_lastError = QObject::tr("The job header %1 could not be opened: %2").arg(fileName, file.errorString());
        m_failedJob = jobKey(FPath, FName);
        return false;
    }

    // Also marks the job as failed, so that prepareSave will not write the record in memory over a
    // header that could not be understood.
    auto damaged = [&](const QString& why) {
        m_lastError = QObject::tr("The job header %1 is damaged and could not be read: %2").arg(fileName, why);
        m_failedJob = jobKey(FPath, FName);
        return false;
    };
    // Worked on as a copy, so the caller's flag stays as it was if the read fails. A fixed record
    // leaves the flag at the value the caller passed in.
    bool errorReadingDefaults = ErrorReadingDefaultJoistDate;
    try {
        TKXReader reader(&file, TKXReader::DefaultBufferSize);
        QString why;
        // False means the head was a value stream but the rest was not whole; that is final. Only
        // a thrown TKXReadError leads on to the fixed record.
        if (!readHeader(reader, fresh, FPath, FName, errorReadingDefaults, &why))
            return damaged(why);
    } catch (const TKXReadError&) {
        // not a value stream: the older fixed record
        errorReadingDefaults = ErrorReadingDefaultJoistDate;
        // The reader has already taken bytes from the file, and the fixed record counts its
        // offsets from the first byte.
        if (!file.seek(0)) {
            m_lastError = QObject::tr("The job header %1 could not be read: %2").arg(fileName, file.errorString());
            m_failedJob = jobKey(FPath, FName);
            return false;
        }
        const QByteArray bytes = file.read(FixedRecordSize);
        // A failed read can hand back fewer bytes without any other sign. Without this check they
        // would pass for a short record and be filled up with zeros.
        if (file.error() != QFileDevice::NoError) {
            m_lastError = QObject::tr("The job header %1 could not be read: %2").arg(fileName, file.errorString());
            m_failedJob = jobKey(FPath, FName);
            return false;
        }
        QString why;
        if (!readFixedRecord(bytes, fresh, &why))
            return damaged(why);
    }
    ClientdataRecord = std::move(fresh);
    ErrorReadingDefaultJoistDate = errorReadingDefaults;
    m_failedJob.clear();
    return true;
}

// Loads a job for work, or sets starting values when it has no header yet. It goes beyond
// QuickLoad: it may ask the user questions, copy reference files and even save the header. It
// returns false only when an existing header could not be read, and the record then keeps its
// former content.
bool TLumoraClientdata::Load(const QString& FPath, const QString& FName, const QString& SystemPath,
                             const TLumoraSystemData& LumoraSystemData, int VanrUserID, bool UseInVantreesOffice,
                             bool CheckUserName)
{
    const QString working = LumoraSystemData.GetDataBaseSystemPath(SystemPath, false);
    const QString shared = LumoraSystemData.GetDataBaseSystemPath(SystemPath, true);
    // The working folder is then the local copy of a data base on another
    // file system: emptied so that reference files are fetched afresh.
    if (working != shared)
        LumoraSystemDataClass::EmptyLocalDataBaseCopy(SystemPath);

    TClientdataRecord& r = ClientdataRecord;
    if (QFileInfo::exists(jobFile(FPath, FName, HeaderSuffix))) {
        bool errorReadingDefaults = false;
        if (!QuickLoad(FPath, FName, errorReadingDefaults))
            return false;
        // Has to follow QuickLoad, since the profile name and the code type that pick the defaults
        // come from the header just read.
        if (errorReadingDefaults)
            fillDefaultDataFromProfile(SystemPath, working, shared, UseInVantreesOffice);
        if (r.OldBracketPriceList >= 0) {
            // price lists 0 to 5 were those of VIC to TAS
            const qint64 state = qint64(r.OldBracketPriceList) + 1;
            // List 0 gives state 1 and list 5 gives state 6, but only for user ID 1; other users
            // get ALL. The sum is made in 64 bits, so the largest 32-bit list number does not
            // overflow.
            r.State = VanrUserID == 1 ? static_cast<TState>(state & 0xFF) : ALL;
            r.OldBracketPriceList = -1;
        }
        if (CheckUserName) {
            if (r.UseTimberCostProfileSavedWithFile && GetTimberCostProfileToUse({}, {}, FPath, FName).isEmpty())
                r.TimberCostProfile.clear();
            // The empty data base paths do no harm because the kept copy is looked up in the job
            // folder. When it is missing, the getter has already told the user and cleared the
            // flag; clearing the name as well leaves the job without a bracket profile.
            if (r.UseBracketCostProfileSavedWithFile && GetBracketCostProfileToUse({}, {}, FPath, FName).isEmpty())
                r.BracketCostProfile.clear();
        }
    } else {
        r = TClientdataRecord{};
        r.UseMaximumStockLengths = true;
        // One flag for each label, all off, so the two lists start with the same length.
        r.IncludeNailsAndScrews = QList<bool>(OlderNailLabels.size(), false);
        r.NailAndScrewLabel = OlderNailLabels;
        r.StructureType = 1;
        r.TimberCostProfile = DefaultCostProfile;
        r.BracketCostProfile = DefaultCostProfile;
        r.State = ALL;
    }
    // Needed for the branch without a header, which does not go through QuickLoad and so would
    // leave an earlier failure mark standing.
    m_failedJob.clear();

    TakeoffShortCutNoteUnit::CopyShortCutNoteToLocalComputerDrive(SystemPath, working, shared);
    // Also covers a new job and a header with another negative number: after Load the old price
    // list is always -1 and is not turned into a state a second time.
    r.OldBracketPriceList = -1;

    const QString user = LumoraSystemData.GetUserDetailsUserStr_();
    // A job without a name takes the current user without a question. This changes the record in
    // memory only; the header file gets the name with the next save.
    if (r.DetailerName.isEmpty())
        r.DetailerName = user;
    if (r.DetailerName != user && CheckUserName) {
        const QString question = QStringLiteral("The person who was working on this job is ") + r.DetailerName
            + QStringLiteral(". Do you wish to change this name to your name?");
        if (newkelvrawerr::KELVRAMessageDlg(question, mtInformation, mbYes | mbNo, 0) == mrYes) {
            r.DetailerName = user;
            // User ID 0 keeps prepareSave from asking about cost profiles in the middle of a load.
            // If the save fails, the user sees the reason, the new name stays in memory and Load
            // still succeeds.
            if (!Save(FPath, FName, working, shared, SystemPath, 0))
                newkelvrawerr::KELVRAShowMessage(m_lastError);
        }
    }
    PrintDate = DateTimeValue::fromDate(QDate::currentDate());
    return true;
}

// Replaces the joist, rafter and sub floor defaults after the header's own could not be read. The
// job's default-data profile comes first, the takeoff settings second.
void TLumoraClientdata::fillDefaultDataFromProfile(const QString& SystemPath, const QString& DataBaseSystemPath,
                                                   const QString& OrigionalDataBaseSystemPath,
                                                   bool UseInVantreesOffice)
{
    TClientdataRecord& r = ClientdataRecord;
    const QString profileFile = r.MaterialCodeType == mct_NewZealand ? LoadProfileFileNZ : LoadProfileFile;
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                           profileFile);
    const TKXIniFile ini(SuitePaths::resolve(DataBaseSystemPath, profileFile));
    // The section that lists the profiles is asked for a key named like the job's profile.
    // NoProfile is the answer when there is no such key, so a deleted or renamed profile leads to
    // the settings below.
    const QString profile = ini.ReadString(AllDefaultProfilesSection, r.TakeoffDefaultDataProfile, NoProfile);
    if (profile != NoProfile) {
        const QString& section = r.TakeoffDefaultDataProfile;
        // The values sit in a section named after the profile; joists and rafters share it and are
        // told apart by their prefix.
        readProfileJoistData(ini, section, DefaultJoistPrefix, r.DefaultJoistData);
        readProfileSubFloorData(ini, section, r.DefaultSubFloorData);
        readProfileJoistData(ini, section, DefaultRafterPrefix, r.DefaultRafterData);
        return;
    }

    // no such profile: the takeoff settings' defaults
    TTakeoffSystemdata settings;
    settings.Load(SystemPath, UseInVantreesOffice);
    // The blocking treatment already in the record survives the copy; see copyJoistDefaults.
    copyJoistDefaults(settings.GetDefaultJoistData_(), r.DefaultJoistData);
    copyJoistDefaults(settings.GetDefaultRafterData_(), r.DefaultRafterData);
    const TDefaultSubFloorData& from = settings.GetDefaultSubFloorData_();
    TDefaultSubFloorData& to = r.DefaultSubFloorData;
    to.DefaultExternalIGWallSystem = from.DefaultExternalIGWallSystem;
    to.DefaultExternalPlaceBearerAlongBoundary = from.DefaultExternalPlaceBearerAlongBoundary;
    to.DefaultExternalUseIGPier = from.DefaultExternalUseIGPier;
    to.DefaultInternalUseIGPier = from.DefaultInternalUseIGPier;
    to.DefaultExternalPierSpacing = from.DefaultExternalPierSpacing;
    to.DefaultInternalPierSpacing = from.DefaultInternalPierSpacing;
    to.DefaultExternalModel = from.DefaultExternalModel;
    to.DefaultInternalModel = from.DefaultInternalModel;
}

// Gives the header as bytes instead of writing the file. It is not free of side effects:
// prepareSave may ask the user, copy cost profiles into the job folder and change the record. If
// prepareSave refuses, bytes is left as it was.
bool TLumoraClientdata::PrepareSave(const QString& FPath, const QString& FName, const QString& DataBaseSystemPath,
                                    const QString& OrigionalDataBaseSystemPath, int VanrUserID, QByteArray& bytes)
{
    if (!prepareSave(FPath, FName, DataBaseSystemPath, OrigionalDataBaseSystemPath, VanrUserID))
        return false;
    bytes.clear();
    TKXWriter writer(&bytes, TKXWriter::DefaultBufferSize);
    writeHeader(writer, ClientdataRecord);
    return writer.FlushBuffer();
}

// Writes the header straight to the job folder or, when that lies on another file system, by way
// of the program folder. On false m_lastError tells why. Cost profile copies made by prepareSave
// stay in the job folder even if the header then cannot be written.
bool TLumoraClientdata::Save(const QString& FPath, const QString& FName, const QString& DataBaseSystemPath,
                             const QString& OrigionalDataBaseSystemPath, const QString& SystemPath, int VanrUserID)
{
    if (!prepareSave(FPath, FName, DataBaseSystemPath, OrigionalDataBaseSystemPath, VanrUserID))
        return false;
    // A job on another file system than the program is written in the
    // program folder first and then copied into the job folder.
    const bool viaSystemFolder = LumoraSystemDataClass::OnAnotherFileSystem(SuitePaths::resolve(FPath, QString()),
                                                                            SuitePaths::resolve(SystemPath, QString()));
    const QString target = jobFile(FPath, FName, HeaderSuffix);
    if (!viaSystemFolder)
        return writeHeaderFile(target);

    const QString local = jobFile(SystemPath, FName, HeaderSuffix);
    if (!writeHeaderFile(local))
        return false;
    // The local header is removed only after the copy has succeeded; on failure it stays behind as
    // the one file with the newest data, and the message names it.
    if (!KelvraFileCopy::CopyFile(local, target)) {
        // the copy's message tells the user where the header still is
        m_lastError = KelvraFileCopy::copyErrorText(local, target);
        return false;
    }
    QFile::remove(local);
    return true;
}

// The step shared by both ways of saving. It refuses a job whose header failed to load and offers
// to keep the chosen cost profiles with the job. It has to run before writeHeader, because it
// changes the profile names and flags that are written. A profile that cannot be copied does not
// stop the save.
bool TLumoraClientdata::prepareSave(const QString& FPath, const QString& FName, const QString& DataBaseSystemPath,
                                    const QString& OrigionalDataBaseSystemPath, int VanrUserID)
{
    // Only the job that failed is blocked: the same record may still be saved under another folder
    // or name.
    if (!m_failedJob.isEmpty() && m_failedJob == jobKey(FPath, FName)) {
        m_lastError = QObject::tr("The job header %1 was not loaded, so it is not saved over.")
                          .arg(jobFile(FPath, FName, HeaderSuffix));
        return false;
    }

    TClientdataRecord& r = ClientdataRecord;
    // A profile that is already kept, or that was never chosen, is not offered again.
    const bool offerTimber = !r.UseTimberCostProfileSavedWithFile && !r.TimberCostProfile.isEmpty();
    const bool offerBracket = !r.UseBracketCostProfileSavedWithFile && !r.BracketCostProfile.isEmpty();
    // The test of the user ID and of the offers comes first, so the question appears only when
    // there is something to copy. One answer covers both profiles.
    if (VanrUserID == 1 && (offerTimber || offerBracket)
        && newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to save the cost profile with the current job?"),
                                           mtInformation, mbYes | mbNo, 0) == mrYes) {
        // A profile counts as kept only once its copy is in the job folder;
        // the job's earlier copy is replaced in one step by the copy.
        auto keep = [&](const QString& folder, QString& profile, const QString& suffix, bool& keptFlag) {
            // The name can come from a job file, so it is checked before it becomes part of a
            // source path. A refused name leaves the profile and its flag unchanged.
            if (!isProfileFileName(profile))
                return;
            const QString name = folder + profile;
            KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath,
                                                                   name);
            const QString source = SuitePaths::resolve(DataBaseSystemPath, name);
            if (QFileInfo(source).isFile() && KelvraFileCopy::CopyFile(source, jobFile(FPath, FName, suffix))) {
                // Name and flag change only after the copy is in place. Were the flag set earlier,
                // a failed copy would leave a header that points to a file the job folder does not
                // have.
                profile = FName + suffix;
                keptFlag = true;
            }
        };
        if (offerTimber)
            keep(TimberCostFolder, r.TimberCostProfile, TimberCostCopySuffix, r.UseTimberCostProfileSavedWithFile);
        if (offerBracket)
            keep(BracketCostFolder, r.BracketCostProfile, BracketCostCopySuffix,
                 r.UseBracketCostProfileSavedWithFile);
    }
    return true;
}

// Writes the record through a temporary state that AtomicSave puts in place only on success. Used
// for the header in the job folder and for the local one in the program folder alike.
bool TLumoraClientdata::writeHeaderFile(const QString& fileName)
{
    QString why;
    const bool saved = AtomicSave::saveWith(fileName, [&](QIODevice& file) {
        TKXWriter writer(&file, TKXWriter::DefaultBufferSize);
        writeHeader(writer, ClientdataRecord);
        // The writer buffers its output, so the last values reach the file here, and a write error
        // shows up here. The result tells AtomicSave whether the new file may replace the old one.
        return writer.FlushBuffer();
    }, &why);
    // a failed save (a full disk included) leaves the old header as it was
    if (!saved) {
        m_lastError = QObject::tr("The job header %1 could not be saved: %2").arg(fileName, why);
        return false;
    }
    return true;
}

// Finds the timber cost file for the job and, unlike the bracket getter, ends with the fallback
// profile when the choice is unusable. It can change the record: a missing kept copy clears the
// flag, and the fallback overwrites the profile name. A later save would write these changes.
QString TLumoraClientdata::GetTimberCostProfileToUse(const QString& DataBaseSystemPath,
                                                     const QString& OrigionalDataBaseSystemPath,
                                                     const QString& FPath, const QString& FName)
{
    TClientdataRecord& r = ClientdataRecord;
    QString result;
    if (r.UseTimberCostProfileSavedWithFile) {
        // For a kept profile the path comes from the job's folder and name; the stored profile
        // name is not used, and so needs no check.
        result = jobFile(FPath, FName, TimberCostCopySuffix);
        if (!ReferenceFileScope::isFile(result)) {
            newkelvrawerr::KELVRAShowMessage(
                QStringLiteral("The timber costs saved with the file can not be found.\nPlease select another cost "
                               "profile from the Client Details window.\n"));
            result.clear();
            r.UseTimberCostProfileSavedWithFile = false;
        }
    } else if (isProfileFileName(r.TimberCostProfile)) {
        const QString name = TimberCostFolder + r.TimberCostProfile;
        KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, name);
        result = SuitePaths::resolve(DataBaseSystemPath, name);
    }
    // Catches a refused or empty name, a missing kept copy and a profile that is not in the data
    // base folder. The fallback path itself is not tested, so a caller can still get the name of a
    // file that does not exist.
    if (result.isEmpty() || !ReferenceFileScope::isFile(result)) {
        result = SuitePaths::resolve(DataBaseSystemPath, TimberCostFolder + FallbackTimberCostProfile);
        r.TimberCostProfile = FallbackTimberCostProfile;
    }
    return result;
}

// Returns the bracket cost file, or an empty text when there is none; no fallback profile is put
// in its place. Callers have to allow for the empty result.
QString TLumoraClientdata::GetBracketCostProfileToUse(const QString& DataBaseSystemPath,
                                                      const QString& OrigionalDataBaseSystemPath,
                                                      const QString& FPath, const QString& FName)
{
    TClientdataRecord& r = ClientdataRecord;
    if (r.UseBracketCostProfileSavedWithFile) {
        const QString result = jobFile(FPath, FName, BracketCostCopySuffix);
        if (ReferenceFileScope::isFile(result))
            return result;
        newkelvrawerr::KELVRAShowMessage(
            QStringLiteral("The bracket costs saved with the file can not be found.\nPlease select another cost "
                           "profile from the Client Details window."));
        // With the flag cleared, the next call looks for the stored name in the data base folder
        // and the message is not repeated for the missing copy.
        r.UseBracketCostProfileSavedWithFile = false;
        return {};
    }
    if (!isProfileFileName(r.BracketCostProfile))
        return {};
    const QString name = BracketCostFolder + r.BracketCostProfile;
    KelvraComp_LumoraTimberSize::CheckIfDataBaseFileExists(DataBaseSystemPath, OrigionalDataBaseSystemPath, name);
    // The path is returned without a test that the file is there; only the kept copy above is
    // tested.
    return SuitePaths::resolve(DataBaseSystemPath, name);
}

QString TLumoraClientdata::GetStructureTypeString_() const
{
    return KelvraCompString::Int_to_Str(ClientdataRecord.StructureType);
}

// The category is not stored with a material, so it is copied from StructureType at each call;
// this is why the four material getters are not const. What they return is a copy, and changing it
// does not touch the job. Code that reads the record's materials directly may see an older
// category.
TTimberPropertiesRecord TLumoraClientdata::GetJoistDefaultMaterial()
{
    ClientdataRecord.JoistDefaultMaterial.StructuralCategory = ClientdataRecord.StructureType;
    return ClientdataRecord.JoistDefaultMaterial;
}

TTimberPropertiesRecord TLumoraClientdata::GetFloorBeamDefaultMaterial()
{
    ClientdataRecord.FloorBeamDefaultMaterial.StructuralCategory = ClientdataRecord.StructureType;
    return ClientdataRecord.FloorBeamDefaultMaterial;
}

TTimberPropertiesRecord TLumoraClientdata::GetRafterDefaultMaterial()
{
    ClientdataRecord.RafterDefaultMaterial.StructuralCategory = ClientdataRecord.StructureType;
    return ClientdataRecord.RafterDefaultMaterial;
}

TTimberPropertiesRecord TLumoraClientdata::GetRoofBeamDefaultMaterial()
{
    ClientdataRecord.RoofBeamDefaultMaterial.StructuralCategory = ClientdataRecord.StructureType;
    return ClientdataRecord.RoofBeamDefaultMaterial;
}

// A first subscript without an entry gives an empty text, and putSupportingDocument ignores such a
// subscript instead of adding an entry.
QString TLumoraClientdata::supportingDocument(int I, int J) const
{
    return ClientdataRecord.SupportingDocuments.contains(I) ? ClientdataRecord.SupportingDocuments[I][J] : QString();
}

void TLumoraClientdata::putSupportingDocument(int I, int J, const QString& S)
{
    if (ClientdataRecord.SupportingDocuments.contains(I))
        ClientdataRecord.SupportingDocuments[I][J] = S;
}

// Replaces the labels and switches all flags off. Choices made for the former list are lost, even
// for labels that appear in both, so set the flags again afterwards.
void TLumoraClientdata::PutNailAndScrewList_(const QStringList& List)
{
    ClientdataRecord.NailAndScrewLabel = List;
    ClientdataRecord.IncludeNailsAndScrews = QList<bool>(List.size(), false);
}

bool TLumoraClientdata::NailAndScrewInList(const QString& S) const
{
    return ClientdataRecord.NailAndScrewLabel.contains(S, Qt::CaseSensitive);
}

// Positions count from 0. A label that is not in the list also gives 0, the same as the first
// label; NailAndScrewInList tells the two cases apart.
int TLumoraClientdata::GetNailAndScrewPosition(const QString& S) const
{
    const qsizetype i = ClientdataRecord.NailAndScrewLabel.indexOf(S);
    return i < 0 ? 0 : static_cast<int>(i);
}

// A position outside the flag list counts as not included, which also covers a header whose flag
// list is shorter than its label list.
bool TLumoraClientdata::GetIncludeNailAndScrew(int Pos) const
{
    const QList<bool>& flags = ClientdataRecord.IncludeNailsAndScrews;
    return Pos >= 0 && Pos < flags.size() && flags[Pos];
}

// A position outside the list is ignored; the list does not grow.
void TLumoraClientdata::PutIncludeNaleAndScrew(int Pos, bool S)
{
    QList<bool>& flags = ClientdataRecord.IncludeNailsAndScrews;
    if (Pos >= 0 && Pos < flags.size())
        flags[Pos] = S;
}

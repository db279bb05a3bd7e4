#pragma once

#include "core/load/KelvraCommonTypes.h"
#include "core/load/Kelvraatyp.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>

// The hot spots of one group of I-joist detail drawings (roof, floor,
// special or Ivarta) and the details a job has chosen, each with its file:
// the group files "Roofdata.sys", "flordata.sys", "specialdata.sys" and
// "IvartaData.sys" in the program folder and a job's "<job>.WPZ" beside
// its header. Both are value streams: the layout version 1, a count, then
// the records.

// One hot spot on a group picture.
struct TRectangleData {
    TRect CoOrd;          // on the picture canvas as it was when drawn
    qint16 OrigDepth = 0; // that canvas's height
    qint16 OrigWidth = 0; // and width
    qint16 SearchNum = 0; // 1-based place in the list
    qint16 DetailNum = 0; // the number users see
    QString DetailName;
    QString DXFFile; // file name inside the program's "DXF/" folder
    QString Notes;
    QStringList Further; // the older typed files' four further texts, carried as read
    friend bool operator==(const TRectangleData&, const TRectangleData&) = default;
};

// One detail chosen for a job.
struct TSelectedRecord {
    QString ConnectFName; // the chosen detail's DXFFile
    QString Notes;
    bool Roof_ = false;
    bool Floor = false;
    bool Special = false;
    bool Ivarta = false;
    friend bool operator==(const TSelectedRecord&, const TSelectedRecord&) = default;
};

// The upgrade of files written in the earlier fixed-record layout. The
// file converters install their routines here; until then each says the
// upgrade failed with the converters' own message.
namespace BearixUpgrades {
// Rewrites the four group files of Folder in the current layout; true
// when all were converted.
using GroupUpgrade = std::function<bool(const QString& Folder)>;
// Rewrites Folder + JobName + ".WPZ" in the current layout.
using SelectedUpgrade = std::function<bool(const QString& Folder, const QString& JobName)>;
void setGroupUpgrade(GroupUpgrade upgrade);       // nullptr puts the default back
void setSelectedUpgrade(SelectedUpgrade upgrade); // nullptr puts the default back
bool UpdateBearixDataFile(const QString& Folder);
bool UpdateBearixSelectedDataFile(const QString& Folder, const QString& JobName);
} // namespace BearixUpgrades

// The selectable rectangles of a picture (the drawing layer's list).
using TselectRectList = std::list<TselectRect>;

class TDetailsData {
public:
    void Init();
    void DisposeRectangleRec();
    TRectangleData* CreateNewRectangleRec();

    // The group file of the first flag set in the order roof, floor,
    // Ivarta, special ("" with none).
    static QString GroupFileName(bool Roof, bool Floor, bool Special, bool Ivarta);

    // Loads the group's hot spots and empties StartSearchRec. A file the
    // current layout cannot read goes once through the upgrade and is read
    // again; when it still cannot be read the group stays empty, a message
    // names the file and loadError() tells why. False then.
    bool Load(bool Roof, bool Floor, bool Special, bool Ivarta, TselectRectList& StartSearchRec,
              const QString& SystemPath);
    // Replaces the group file whole. A group whose file did not load is not
    // written over. False with lastError() on failure.
    bool Save(bool Roof, bool Floor, bool Special, bool Ivarta, const QString& SystemPath);
    const QString& loadError() const { return m_loadError; }
    const QString& lastError() const { return m_lastError; }
    // Takes a group read elsewhere (the older typed files) in place of
    // Load: the list, the group flags, no cursor and no load error.
    void TakeGroup(bool Roof, bool Floor, bool Special, bool Ivarta, QList<TRectangleData> Records);

    // The stream of the current layout, and its reader (raises TKXReadError
    // on a stream it cannot take whole).
    QByteArray Encode() const;
    static QList<TRectangleData> Decode(const QByteArray& Bytes);

    void AddNewRectangleData(const TRect& S, int I, int J, int K, int Num, const QString& Name, const QString& DXF,
                             const QString& N);
    void RemoveRectangleData(int ID);
    void PutDXFFile(const QString& S);
    void PutDetailNum(int S);
    void PutDetailName(const QString& S);
    void PutCoOrd(const TRect& S);

    int GetNumRectangles() const { return static_cast<int>(m_list.size()); }
    TRect GetCoOrd() const { return cur().CoOrd; }
    int GetOrigDepth() const { return cur().OrigDepth; }
    int GetOrigWidth() const { return cur().OrigWidth; }
    int GetSearchNum() const { return cur().SearchNum; }
    int GetDetailNum() const { return cur().DetailNum; }
    QString GetDetailName() const { return cur().DetailName; }
    QString GetNotes() const { return cur().Notes; }
    // The cursor's drawing; with ConvertToWMF its ".WMF" twin's name when
    // that file lies in SystemPath's "DXF/" folder.
    QString GetDXFFile(bool ConvertToWMF, const QString& SystemPath) const;

    bool GetRoofPict() const { return RoofPict; }
    bool GetFloorPict() const { return FloorPict; }
    bool GetSpecialPict() const { return SpecialPict; }
    bool GetIvartaPict() const { return IvartaPict; }

    bool SetDataToStart();
    bool SetNextPointer();
    bool SetSearchNum(int ID);
    bool SetDetailNum(int I);
    bool SetDXFFile(const QString& FName);
    // The number already belongs to another drawing.
    bool DoesIDExists(int I, const QString& DXFFName) const;
    // The detail numbers, ascending, each once.
    void BuildListOfDetailNum(QStringList& S) const;

    const QList<TRectangleData>& records() const { return m_list; }

private:
    const TRectangleData& cur() const;
    TRectangleData& cur();
    bool readFile(const QString& path);

    QList<TRectangleData> m_list;
    qsizetype m_cursor = -1;
    bool RoofPict = false;
    bool FloorPict = false;
    bool SpecialPict = false;
    bool IvartaPict = false;
    QString m_loadError;
    QString m_lastError;
    QString m_unreadFile; // a group file that did not load, never saved over
};

class TSelectedData {
public:
    // Loads FPath + FName + ".WPZ" (empty without one) and normalises the
    // group flags. A file the current layout cannot read goes once through
    // the upgrade; still unreadable, the selection stays empty, a message
    // names the file and loadError() tells why. False then.
    bool Load(const QString& FPath, const QString& FName, const QString& SystemPath);
    // Replaces the ".WPZ" whole; a file that did not load is not written
    // over. False with lastError() on failure.
    bool Save(const QString& FPath, const QString& FName);
    const QString& loadError() const { return m_loadError; }
    const QString& lastError() const { return m_lastError; }

    QByteArray Encode() const;
    static QList<TSelectedRecord> Decode(const QByteArray& Bytes);
    // The flag rules applied to every record read.
    static void Normalise(TSelectedRecord& R);

    void DisposeSD();
    TSelectedRecord* AddSD();
    void AddConnection(const QString& FName, const QString& Notes, bool Roof, bool Floor, bool Special, bool Ivarta);
    void RemoveConnection(const QString& FName, bool Roof, bool Floor, bool Special, bool Ivarta);
    bool SetToStart();
    bool SetNextPointer();
    TSelectedRecord GetRecord() const;
    void DeleteRecord(const QString& FName);
    // Removes the first record of that exact name that belongs to the
    // given group.
    void DeleteRecordOfGroup(const QString& FName, bool Roof, bool Floor, bool Special, bool Ivarta);
    bool FindDetail(const QString& FName, bool Roof, bool Floor, bool Special, bool Ivarta);
    QString GetNote() const;

    int count() const { return static_cast<int>(m_list.size()); }
    const QList<TSelectedRecord>& records() const { return m_list; }

private:
    bool readFile(const QString& path);
    QList<TSelectedRecord> m_list;
    qsizetype m_cursor = -1;
    QString m_loadError;
    QString m_lastError;
    QString m_unreadFile;
};

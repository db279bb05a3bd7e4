#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The windows and the library the plan imports reach outside the editor's
// rules. The main window installs the real ones; tests script them. Each
// default says that the service is missing and answers as a cancel or a
// failure would, never as a success.

class PlanImportDialogs {
public:
    virtual ~PlanImportDialogs() = default;

    // The open-file dialog: the file chosen, or "" when cancelled. Filter
    // is the suite's "description|patterns" text.
    virtual QString chooseImportFile(const QString& InitialDir, const QString& Filter,
                                     const QString& DefaultExt) = 0;

    // "Define External Walls". WallList holds one text per external wall:
    // the building number, x1 y1 x2 y2 and optionally the frame width;
    // walls of one building are consecutive. On OK (true) every entry is
    // replaced by the wall type name chosen for it, ReferenceList (when
    // given) by the "Is line shown" index ("0" outside of wall frame, "1"
    // outside of building), and BuildingList receives "1" (import) or "0"
    // per building in order. False when cancelled; the lists are then not
    // to be used.
    virtual bool ShowDefineBraktonExtWallDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                                             const QString& OrigionalDataBaseSystemPath, QStringList& WallList,
                                             QStringList* ReferenceList, QStringList& BuildingList,
                                             bool FromBraktonFile) = 0;
};

// Says that the dialogs are missing and answers as a cancel.
class MissingPlanImportDialogs final : public PlanImportDialogs {
public:
    QString chooseImportFile(const QString& InitialDir, const QString& Filter, const QString& DefaultExt) override;
    bool ShowDefineBraktonExtWallDlg(const QString& SystemPath, const QString& DataBaseSystemPath,
                                     const QString& OrigionalDataBaseSystemPath, QStringList& WallList,
                                     QStringList* ReferenceList, QStringList& BuildingList,
                                     bool FromBraktonFile) override;
};

// The other firm's wall-file converter: turns the wall file at Path into
// the sectioned wall text of the same name with the extension ".job" in
// the same folder; 0 on success, -1 on any failure (the ".job" file then
// does not exist).
class WallFileConverter {
public:
    virtual ~WallFileConverter() = default;
    virtual int IMPORTBQXFILE(const QByteArray& Path) = 0;
};

// The converter library BqxToX: the path, in the file system's encoding,
// is handed on as Windows-1252.
class BqxToXWallFileConverter final : public WallFileConverter {
public:
    int IMPORTBQXFILE(const QByteArray& Path) override;

    static BqxToXWallFileConverter& instance();
};

// The converter is not part of this build: every conversion fails.
class MissingWallFileConverter final : public WallFileConverter {
public:
    int IMPORTBQXFILE(const QByteArray& Path) override;
};

namespace PlanImportServices {
// The texts the missing services show.
extern const QString DialogsMissingMessage;
} // namespace PlanImportServices

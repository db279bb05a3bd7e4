#pragma once

#include "model/takeoff/TakeoffUtilities.h"

#include <QString>

#include <memory>

class TLumoraClientdata;
class TNewLumoraTimberSize;

// The six values the blocking material picker edits.
struct BlockingMaterialValues {
    QString material;
    QString grade; // the product code of a manufactured timber
    QString depth; // empty for a manufactured timber
    QString width;
    bool treated = false;
    int treatmentClass = 0; // 0 "H2", 1 "H3", 2 "H2S", -1 untreated

    friend bool operator==(const BlockingMaterialValues&, const BlockingMaterialValues&) = default;
};

// The blocking (or parallel support) material picker without its window:
// the timbers of the job's size list available in the client's state, and
// a manufactured timber's codes or another timber's grades, widths and
// depths, each kept in a TimberSelection that the window shows.
class BlockingMaterialRules {
public:
    using TimberSelection = TakeoffUtilities::TimberSelection;

    BlockingMaterialRules(QString SystemPath, QString TimberListName, QString DataBasePath,
                          QString SharedDataBasePath, const TLumoraClientdata& ClientData, bool BlockingMode);
    ~BlockingMaterialRules();

    QString caption() const;
    // Loads the size list and shows the incoming values (the first of a
    // list where a value is not listed).
    void open(const BlockingMaterialValues& In);
    void close();
    void timberClick();
    void widthClick();
    void gradeClick();
    BlockingMaterialValues ok() const;

    TimberSelection VanrSelectTimber;
    TimberSelection VanrIBeamPanel;
    TimberSelection VanrIBeamCodeEdit;
    TimberSelection VanrLVLPanel;
    TimberSelection VanrDepthEdit;
    TimberSelection VanrWidthEdit;
    TimberSelection VanrGradeEdit;
    TimberSelection LOSPTreatedEdit;
    TimberSelection TreatmentclassSelect;

private:
    MaterialCodeTypeSet mct() const;
    int state() const;

    QString m_systemPath;
    QString m_timberListName;
    QString m_dataBasePath;
    QString m_sharedDataBasePath;
    const TLumoraClientdata& m_client;
    bool m_blockingMode;
    std::unique_ptr<TNewLumoraTimberSize> m_sizes;
};

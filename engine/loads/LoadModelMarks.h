#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

// A live-load case of a load mark.
struct LiveLoadCaseData {
    QString Magnitude;    // blank-separated values
    QString Location;
    bool ApplyLocation = false;
};

// What the load transfer reads of one mark of the job's load model.
struct LoadMarkData {
    QString Mark;
    double DeadLoadMagnitudeSum = 0.0;
    QString LiveLoad;     // the area live load
    QList<LiveLoadCaseData> LiveLoadCases;

    double GetDeadLoadMagnitudeSum() const { return DeadLoadMagnitudeSum; }
    bool GetHasLiveLoad() const { return !LiveLoad.trimmed().isEmpty(); }
    int GetNumberOfLiveLoadCases() const { return static_cast<int>(LiveLoadCases.size()); }
    // some word of case k's magnitude is a non-zero number
    bool GetHasLiveLoadCase(int k) const;
    bool GetHasLoad() const;
    // Throws std::out_of_range outside 1 .. the number of cases.
    const LiveLoadCaseData& GetLiveLoadCase(int k) const;
};

// The marks of a job's load model, taken once per transfer. Kept apart
// from the object model's classes, whose geometry records clash with the
// load engine's.
class LoadModelMarks {
public:
    // The job's model (FileName: the job's file); none, with the reason,
    // when the model file exists but cannot be read.
    static std::unique_ptr<LoadModelMarks> LoadFromFile(const QString& FileName, const QString& DataBaseSystemPath,
                                                        QString* error = nullptr);

    void Add(const LoadMarkData& mark) { m_marks.append(mark); }
    // none when the mark does not exist
    const LoadMarkData* GetLoadDataByMark(const QString& mark) const;

private:
    QList<LoadMarkData> m_marks;
};

/*
 * Builds a plain copy of a job's load model so that loads can be looked up by their mark.
 * LoadFromFile reads the model, copies what is needed of each mark into a LoadMarkData and drops
 * the model on return; the queries then work on the copied values alone. Cases are numbered from 1
 * in the queries but from 0 in the list beneath.
 */
#include "engine/loads/LoadModelMarks.h"

#include "core/text/KelvraCompString.h"
#include "model/loads/VeroziZadiModel.h"

bool LoadMarkData::GetHasLiveLoadCase(int k) const
{
    if (k < 1 || k > GetNumberOfLiveLoadCases())
        return false;
    // One non-zero word is enough: "0 2.5" counts as a load, "0 0" and an empty text do not.
    const QStringList words = LiveLoadCases[k - 1].Magnitude.split(u' ', Qt::SkipEmptyParts);
    for (const QString& w : words)
        if (KelvraCompString::Str_to_Real(w) != 0.0)
            return true;
    return false;
}

bool LoadMarkData::GetHasLoad() const
{
    if (DeadLoadMagnitudeSum != 0.0 || GetHasLiveLoad())
        return true;
    for (int k = 1; k <= GetNumberOfLiveLoadCases(); ++k)
        if (GetHasLiveLoadCase(k))
            return true;
    return false;
}

const LiveLoadCaseData& LoadMarkData::GetLiveLoadCase(int k) const
{
    if (k < 1 || k > GetNumberOfLiveLoadCases())
        throw std::out_of_range("live-load case");
    return LiveLoadCases[k - 1];
}

std::unique_ptr<LoadModelMarks> LoadModelMarks::LoadFromFile(const QString& FileName,
                                                             const QString& DataBaseSystemPath, QString* error)
{
    const auto model = VeroziZadiModel::LoadVeroziZadiModelFromFile(FileName, DataBaseSystemPath, false, error);
    if (!model)
        return nullptr;
    auto marks = std::make_unique<LoadModelMarks>();
    for (int i = 1; i <= model->numberOfLoadData(); ++i) {
        const VeroziZadiDataClass* d = model->GetLoadData(i);
        LoadMarkData m;
        m.Mark = d->mark();
        m.DeadLoadMagnitudeSum = d->GetDeadLoadMagnitudeSum();
        m.LiveLoad = d->liveLoad();
        for (int k = 1; k <= d->GetNumberOfLiveLoadCases(); ++k) {
            const LiveLoadClass* c = d->GetLiveLoadCase(k);
            m.LiveLoadCases.append({c->magnitude(), c->location(), c->applyLocation()});
        }
        marks->Add(m);
    }
    return marks;
}

// The search stops at the first match, and letter case counts. The result points into the list, so
// a later Add can invalidate it.
const LoadMarkData* LoadModelMarks::GetLoadDataByMark(const QString& mark) const
{
    for (const LoadMarkData& m : m_marks)
        if (m.Mark == mark)
            return &m;
    return nullptr;
}

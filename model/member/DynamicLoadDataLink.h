#pragma once

#include "core/load/TDynamicLoadData.h"
#include "model/member/MarkLoadData.h"

// Hands the load engine's dynamic load data of one axis to loading and
// saving the current mark (TKelvracompData::LoadAMark, SaveCurrentMark).
class DynamicLoadDataLink final : public MarkLoadData
{
public:
    explicit DynamicLoadDataLink(TDynamicLoadData& data)
        : m_data(data)
    {
    }

    void ClearData() override { m_data.ClearData(); }
    bool Load(const QString& path, const QString& name, LoadAxis axis, const QString& mark) override
    {
        return m_data.Load(path, name, mark, axis);
    }
    bool Save(const QString& path, const QString& name, LoadAxis axis, const QString& mark) override
    {
        return m_data.Save(path, name, mark, axis);
    }
    void DeleteMark(const QString& path, const QString& name, const QString& mark) override
    {
        m_data.DeleteMark(path, name, mark);
    }
    QString lastError() const override { return m_data.lastError(); }

private:
    TDynamicLoadData& m_data;
};

/*
 * Builds the sorted source list behind the picker and turns a clicked row into a source and its
 * label; Fill comes before Click, because rows index the list it builds.
 */
#include "drawing/forms/KelvraFrontSelectVariableNameRules.h"

#include "drawing/forms/KelvraFrontDataClass.h"

#include <algorithm>

const QString KelvraFrontSelectVariableNameRules::NoVariableSelected = QStringLiteral("No variable selected");

void KelvraFrontSelectVariableNameRules::Fill(TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath)
{
    m_items.clear();
    m_selected = nullptr;
    m_label.clear();
    for (int i = 0; i < AKelvraFrontData.GetDataSourceCount(); ++i)
        if (KelvraFrontDataSource* s = AKelvraFrontData.GetDataSource(i, ADatabaseSystemPath))
            m_items.append(s);
    // A stable sort keeps sources whose descriptions differ only in case in the front data's
    // order: "Area" from index 0 stays ahead of "area" from index 3.
    std::stable_sort(m_items.begin(), m_items.end(), [](const KelvraFrontDataSource* a, const KelvraFrontDataSource* b) {
        return QString::compare(a->Description, b->Description, Qt::CaseInsensitive) < 0;
    });
}

void KelvraFrontSelectVariableNameRules::Click(int ARow)
{
    m_label = NoVariableSelected;
    m_selected = nullptr;
    if (ARow < 0 || ARow >= m_items.size())
        return;
    m_selected = m_items[ARow];
    m_label = m_selected->Name + QStringLiteral(", ") + m_selected->Description;
}

#pragma once

#include <QList>
#include <QString>

class KelvraFrontDataSource;
class TKelvraFrontData;

// What the data-source picker shows and picks, without a window: the
// front data's sources by description, sorted without regard to case, and
// the label under the list.
class KelvraFrontSelectVariableNameRules {
public:
    static const QString NoVariableSelected;

    // Lists every source of the front data, freshly updated.
    void Fill(TKelvraFrontData& AKelvraFrontData, const QString& ADatabaseSystemPath);
    const QList<KelvraFrontDataSource*>& Items() const { return m_items; }
    // A click on row ARow (-1: nothing selected).
    void Click(int ARow);
    QString Label() const { return m_label; }
    KelvraFrontDataSource* SelectedDataSource() const { return m_selected; }

private:
    QList<KelvraFrontDataSource*> m_items;
    KelvraFrontDataSource* m_selected = nullptr;
    QString m_label;
};

#pragma once

#include <QString>
#include <QStringList>

class TKelvracompData;

// One element group of an imported plane frame made into a beam: spans
// from the frame joints, member loads, joint loads at free ends and the
// end actions of the frame analysis as beam loads per combination, all in
// the member's X-axis load list.
namespace FrameDesignInfo {

constexpr int MaxGroupLoads = 100;

class FrameGroupBuilder {
public:
    FrameGroupBuilder(TKelvracompData& CompData, bool Design);

    // False when a member of the group is neither parallel nor
    // perpendicular to X (with a message when designing).
    bool SetFrameDesignInfo(int Group, bool& FrameLoadsTapered);

    bool ReverseRestraints() const { return m_reverse; }
    const QStringList& Nodes() const { return m_nodes; }
    int LoadsOffered() const { return m_offered; }

    void InserPointToList(int Member);
    bool CheckPointIsCant(int Member, int JointWord) const;
    int GetOrientation(int Member) const;
    void AddLoadToList(int LC, const QString& LoadType, const QString& Magnitude, const QString& Variable,
                       const QString& Locations);

private:
    TKelvracompData& m_comp;
    bool m_design = true;
    bool m_reverse = false;
    QStringList m_nodes;
    int m_offered = 0;
    int m_kept = 0;
};

} // namespace FrameDesignInfo

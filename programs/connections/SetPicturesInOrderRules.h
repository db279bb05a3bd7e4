#pragma once

#include "programs/connections/ConnectionPictureList.h"

#include <QString>
#include <QStringList>

// The order of the pictures as the Set Order Of Pictures dialog edits it:
// one line per picture, its file name + ", " + its bracket's name.
class SetPicturesInOrderRules {
public:
    inline static const QString NoPictures = QStringLiteral("Generate a list of pictures first");

    // The lines of the list, the first selected. An empty list says
    // NoPictures and leaves the dialog's buttons off.
    void open(const QString& SystemPath, const ConnectionPictureList::TConnectDataList& Start);
    bool ButtonsEnabled() const { return !m_names.isEmpty(); }
    const QStringList& Lines() const { return m_lines; }
    const QStringList& Names() const { return m_names; }
    int Selected = -1;

    // The selected line one place up or down (not past an end); it stays
    // selected. False when it could not move.
    bool up();
    bool down();
    // Writes "PORDER.SYS" in the order shown and deletes "CONNDATA.SYS".
    // The names are kept apart from the lines, so a picture whose name
    // holds a comma keeps its whole name. False (reported) on a failed write.
    bool ok(const QString& SystemPath);

private:
    bool move(int to);

    QStringList m_lines;
    QStringList m_names;
};

/*
 * Holds a list of pictures whose order the user changes one step at a time, and writes the result
 * out. open fills two parallel lists, display lines and bare file names, and the moves keep them
 * and the selection in step. ok then hands over only the names.
 */
#include "programs/connections/SetPicturesInOrderRules.h"

#include "core/controls/newkelvrawerr.h"
#include "core/files/SuitePaths.h"
#include "model/takeoff/ConnectionsDataClass.h"

#include <QFileInfo>
#include <QHash>

void SetPicturesInOrderRules::open(const QString& SystemPath, const ConnectionPictureList::TConnectDataList& Start)
{
    m_lines.clear();
    m_names.clear();
    // Stays -1 when the list is empty, which makes every later move return false.
    Selected = -1;
    if (Start.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(NoPictures);
        return;
    }
    QHash<QString, QString> bracketOf;
    if (QFileInfo::exists(SuitePaths::resolve(SystemPath, ConnectionsDataClass::ConnectDataFile))) {
        TConnectionDesignData catalogue;
        QList<ConnectionsDataClass::TConnectRec> records;
        catalogue.ReadAll(SystemPath, records);
        for (const auto& rec : std::as_const(records)) {
            const QString key = rec.FName.toQString().toLower();
            if (!bracketOf.contains(key))
                bracketOf.insert(key, rec.ConnectName.toQString());
        }
    }
    for (const auto& node : Start) {
        // The folder is dropped for display and saving, but the bracket lookup below uses the full
        // node name, as the catalogue key does.
        const QString name = QFileInfo(node.Name).fileName();
        m_names.append(name);
        m_lines.append(name + QStringLiteral(", ") + bracketOf.value(node.Name.toLower()));
    }
    Selected = 0;
}

bool SetPicturesInOrderRules::move(int to)
{
    if (Selected < 0 || to < 0 || to >= m_lines.size())
        return false;
    // Both lists must get the same move, or the saved order would differ from the one shown.
    m_lines.move(Selected, to);
    m_names.move(Selected, to);
    Selected = to;
    return true;
}

bool SetPicturesInOrderRules::up()
{
    return move(Selected - 1);
}

bool SetPicturesInOrderRules::down()
{
    return move(Selected + 1);
}

bool SetPicturesInOrderRules::ok(const QString& SystemPath)
{
    QString error;
    if (!ConnectionPictureList::WritePictureOrder(SystemPath, m_names, &error)) {
        newkelvrawerr::KELVRAShowMessage(QStringLiteral("The order of the pictures could not be saved: ") + error);
        return false;
    }
    return true;
}

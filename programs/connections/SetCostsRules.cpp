/*
 * Builds the rows of costs for one cost profile, writes edited rows back and switches between
 * profiles. FillGrid joins the picture list to the bracket catalogue, then adds the nail and screw
 * boxes, reading costs for the profile held in m_profile. SaveBracketCosts writes to that same
 * profile, so ChooseProfile has to save the shown rows before it changes m_profile and fill the
 * grid again afterwards.
 */
#include "programs/connections/SetCostsRules.h"

#include "core/files/SuitePaths.h"
#include "core/text/KelvraCompString.h"
#include "model/takeoff/ConnectionsDataClass.h"
#include "programs/connections/ConnectionPictureList.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

QString money(double value)
{
    return KelvraCompString::Real_to_str(value, 0.0, 2, 2);
}

} // namespace

SetCostsRules::SetCostsRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                             const QString& OrigionalDataBaseSystemPath, int VanrUserID)
    : m_systemPath(SystemPath)
    , m_db(DataBaseSystemPath)
    , m_master(OrigionalDataBaseSystemPath)
    , m_user(VanrUserID)
{
    // The order counts: the list supplies the first profile, and FillGrid reads costs by that
    // profile. With an empty list the default profile is used.
    LoadBracketCostProfileList(m_db, m_master, m_profiles);
    m_profile = m_profiles.value(0, ConnectionsDataClass::DefaultCostProfile);
    FillGrid();
}

void SetCostsRules::FillGrid()
{
    m_rows.clear();
    TConnectCostData costs(m_systemPath, m_db, m_master, QString(), m_profile, false, m_user);
    ConnectionPictureList::TConnectDataList pictures;
    ConnectionPictureList::LoadList(m_systemPath, pictures);

    QHash<QString, QString> bracketOf;
    if (QFileInfo::exists(SuitePaths::resolve(m_systemPath, ConnectionsDataClass::ConnectDataFile))) {
        TConnectionDesignData catalogue;
        QList<ConnectionsDataClass::TConnectRec> records;
        catalogue.ReadAll(m_systemPath, records);
        for (const auto& rec : std::as_const(records)) {
            // Lower case makes the match between picture and catalogue names ignore case. When
            // several records share a picture, the first one names the bracket.
            const QString key = rec.FName.toQString().toLower();
            if (!bracketOf.contains(key))
                bracketOf.insert(key, rec.ConnectName.toQString());
        }
    }
    // one row per bracket, however many pictures show it
    QSet<QString> seen;
    QList<std::pair<QString, QString>> kept;   // picture, bracket
    for (const auto& node : std::as_const(pictures)) {
        // A picture the catalogue does not know yields an empty bracket. All such pictures share
        // one entry in seen, and that entry is dropped in the row loop below.
        const QString bracket = bracketOf.value(node.Name.toLower());
        if (seen.contains(bracket))
            continue;
        seen.insert(bracket);
        kept.append({node.Name.trimmed(), bracket});
    }
    // Sorting comes after the duplicates are gone, so a bracket's place follows the first picture
    // met for it. If "z.bmp" and then "a.bmp" show the same bracket, its row sorts under "z.bmp".
    std::sort(kept.begin(), kept.end());
    for (const auto& [picture, bracket] : std::as_const(kept)) {
        if (bracket.trimmed().isEmpty())
            continue;
        m_rows.append(Row{bracket, money(costs.GetCost(bracket)), money(costs.GetCostPerBox(bracket))});
    }
    const TNailAndScrewDataClass nails(m_systemPath);
    for (const auto& kind : nails.NailAndScrewData()) {
        for (qsizetype b = 0; b < kind.NumberPerBox.size(); ++b) {
            // A count of zero or less marks a box size that is not in use, so it gets no row.
            if (kind.NumberPerBox.at(b) <= 0)
                continue;
            // This text is both the row's name and the key of its cost; SaveBracketCosts stores
            // under the same name, so changing the format would miss costs already stored.
            const QString box = kind.SizeofBox.value(b) + u' ' + kind.Description;
            m_rows.append(Row{box, money(costs.GetCost(box)), NoBoxCost});
        }
    }
}

bool SetCostsRules::SaveBracketCosts(const QList<Row>& Shown)
{
    TConnectCostData costs(m_systemPath, m_db, m_master, QString(), m_profile, false, m_user);
    for (const Row& row : Shown) {
        costs.PutCost(row.Name, KelvraCompString::Str_to_Real(row.Cost));
        // A nail box shows "-" here, which is no amount and must not be parsed and stored as one.
        if (row.PerBoxEditable())
            costs.PutCostPerBox(row.Name, KelvraCompString::Str_to_Real(row.PerBox));
    }
    return costs.Free(true, m_profile);
}

bool SetCostsRules::ChooseProfile(const QString& Text, const QList<Row>& Shown, bool ByUser)
{
    const QString name = Text.trimmed();
    // Choosing the current profile again succeeds without saving or reloading, so edits in the
    // grid stay as they are. Blank text is refused unless the current name is itself empty.
    if (name.isEmpty() || name == m_profile)
        return name == m_profile;
    // Must run while m_profile still names the old profile, or the edits would land in the new
    // one. A failed save stops the switch, leaving profile and rows unchanged.
    if (ByUser && !SaveBracketCosts(Shown))
        return false;
    if (!m_profiles.contains(name)) {
        if (!AddBracketCostProfile(m_db, m_master, name)) {
            // The profile stays, but its rows are read again, including any edits just saved.
            FillGrid();
            return false;
        }
        m_profiles.append(name);
    }
    m_profile = name;
    FillGrid();
    return true;
}

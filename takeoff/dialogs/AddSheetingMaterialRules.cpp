/*
 * Keeps one sheeting material loaded for editing and guards the move away from it. Choose and Exit
 * go through StoreLoaded first, which validates the fields and puts them into the data object, and
 * they load another name only if that succeeds. DeleteLoaded skips that step, since the material's
 * fields go with it. The loaded name, its values and the read-only flag change together, and
 * Finish is the last call.
 */
#include "takeoff/dialogs/AddSheetingMaterialRules.h"

#include "core/controls/newkelvrawerr.h"

#include <algorithm>

namespace {

void sortEntries(QStringList& entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

} // namespace

AddSheetingMaterialRules::AddSheetingMaterialRules(const QString& SystemPath, const QString& DataBaseSystemPath,
                                                   const QString& OrigionalDataBaseSystemPath, bool UserList)
    : m_systemPath(SystemPath)
    , m_dataBase(DataBaseSystemPath)
    , m_shared(OrigionalDataBaseSystemPath)
    , m_userList(UserList)
    , m_data(SystemPath, DataBaseSystemPath, OrigionalDataBaseSystemPath)
{
    m_data.GetAllSheetingMaterial(m_entries, UserList);
    // Sorted before the first load, so the material shown at opening is the top entry of the list.
    sortEntries(m_entries);
    if (!m_entries.isEmpty())
        load(m_entries.first());
}

void AddSheetingMaterialRules::load(const QString& Name)
{
    m_loaded = Name;
    SheetingMaterialFields v;
    bool fromUser = true;
    // The lookup fills v by reference, so a failed one is reset to zero sizes. An unknown name
    // then counts as the user's own and can be edited.
    if (!m_data.GetSheetingMaterialData(Name, v.Length, v.Width, v.Thickness, v.ProductCode, fromUser)) {
        v = SheetingMaterialFields();
        fromUser = true;
    }
    m_values = v;
    m_readOnly = m_userList && !fromUser;
}

QString AddSheetingMaterialRules::Validate(const QString& Name, const SheetingMaterialFields& Fields)
{
    // The first size that is zero or negative is the one reported. The product code may stay
    // empty.
    if (Fields.Length <= 0)
        return QStringLiteral("The length of ") + Name + QStringLiteral(" has not been entered.");
    if (Fields.Width <= 0)
        return QStringLiteral("The width of ") + Name + QStringLiteral(" has not been entered.");
    if (Fields.Thickness <= 0)
        return QStringLiteral("The thickness of ") + Name + QStringLiteral(" has not been entered.");
    return {};
}

bool AddSheetingMaterialRules::StoreLoaded(const SheetingMaterialFields& Fields)
{
    if (m_loaded.isEmpty())
        return true;
    if (m_readOnly)
        return true;   // a program material in the user's mode is not changed
    const QString why = Validate(m_loaded, Fields);
    if (!why.isEmpty()) {
        newkelvrawerr::KELVRAShowMessage(why);
        return false;
    }
    m_data.PutSheetingMaterialData(m_loaded, Fields.Length, Fields.Width, Fields.Thickness, Fields.ProductCode,
                                   m_userList);
    m_values = Fields;
    return true;
}

bool AddSheetingMaterialRules::Choose(const QString& Name, const SheetingMaterialFields& Fields)
{
    if (!StoreLoaded(Fields))
        return false;
    load(Name);
    return true;
}

bool AddSheetingMaterialRules::Exit(const QString& Text, const SheetingMaterialFields& Fields)
{
    if (!StoreLoaded(Fields))
        return false;
    const QString name = Text.trimmed();
    if (name.isEmpty()) {
        // A blank name falls back to the first entry, or to an empty state when the list has none.
        if (m_entries.isEmpty()) {
            m_loaded.clear();
            m_values = SheetingMaterialFields();
            m_readOnly = false;
            return true;
        }
        load(m_entries.first());
        return true;
    }
    const auto same = std::find_if(m_entries.cbegin(), m_entries.cend(),
                                   [&](const QString& e) { return e.compare(name, Qt::CaseInsensitive) == 0; });
    if (same != m_entries.cend()) {
        // The listed spelling is loaded, not the typed one, so a difference in letter case makes
        // no second entry.
        load(*same);
        return true;
    }
    // The new name joins the drop-down here, but its sizes reach m_data with the next StoreLoaded.
    // Its zero sizes fail Validate, so they must be filled in before another material can be
    // chosen.
    m_entries.append(name);
    sortEntries(m_entries);
    load(name);
    return true;
}

bool AddSheetingMaterialRules::DeleteLoaded()
{
    if (m_loaded.isEmpty() || m_readOnly)
        return false;
    if (newkelvrawerr::KELVRAMessageDlg(QStringLiteral("Do you wish to delete ") + m_loaded + QStringLiteral("?"),
                                        mtInformation, mbYes | mbNo, 0) != mrYes)
        return false;
    m_data.RemoveMaterialFromList(m_loaded);
    m_entries.removeAll(m_loaded);
    // Cleared before the next load, so deleting the last entry leaves nothing loaded.
    m_loaded.clear();
    m_values = SheetingMaterialFields();
    m_readOnly = false;
    if (!m_entries.isEmpty())
        load(m_entries.first());
    return true;
}

bool AddSheetingMaterialRules::Finish()
{
    return m_data.Free(m_systemPath, m_dataBase, m_shared, true);
}
